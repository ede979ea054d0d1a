/*
 * Shows auxiliary windows, either as native windows or as ImGui windows inside the main one, and
 * decides which of them gets Escape, Tab and close requests. The state lives in the context's
 * memory. show_content draws a window and, when it is embedded, records it with the frame number;
 * the aux_windows queries read that record and ignore entries older than the previous frame, so a
 * window no longer shown drops out by itself. keyboard_window works on the finished frame, so it
 * has to run after the windows are drawn.
 */
#include "app/shell/aux_window.h"

#include <imgui.h>

#include <algorithm>

namespace tavro::shell {
namespace {

gui::Id mem(std::string_view name) { return gui::id(name); }

std::vector<DrawnWindow>& drawn(gui::Context& ui) {
  return ui.memory().get_or_insert<std::vector<DrawnWindow>>(mem(ids::DRAWN));
}

}  // namespace

namespace aux_window {

// This id is compared with layer ids in front() and window_under_pointer(), so it must stay equal
// to the hash of the name from embedded_name. The title can then change without making a new
// window.
gui::Id embedded_id(std::string_view key) { return gui::id("###window " + std::string(key)); }
gui::Id native_id(std::string_view key) { return gui::id_pair("auxiliary window", key); }

namespace {
// The ImGui window name whose id is embedded_id(key): ImGui restarts the hash at "###".
std::string embedded_name(const std::string& title, std::string_view key) {
  return title + "###window " + std::string(key);
}

// Requests and chords are kept in the main context's memory, while keys are read from the window's
// own context `w`. The sources are tried in turn, so a close by the window manager leaves a
// waiting request untouched.
void native_body(gui::Context& main, gui::Context& w, gui::Id window, bool wm_close, bool& close,
                 const Content& content) {
  bool c = wm_close;
  if (!c) c = frame::take_close_request(main, window, main.frame_number());
  if (!c) {
    if (auto chords = close_chord_pressed(main)) c = input::consume_chords(w, *chords);
  }
  close = close || c;
  // Read before the content is drawn: an Escape that ends text input or shuts a popup there must
  // not close the window as well.
  const bool hold = w.wants_text_input() || w.popup_open();
  content(w);
  // Has to precede hold_keyboard, since take_escape refuses once the keyboard is marked as held in
  // this frame.
  if (input::take_escape(w, hold)) close = true;
  input::hold_keyboard(w);
}
}  // namespace

// Returns whether the content ran, which is not the same as `open`: a collapsed window is open but
// returns false. `open` is only ever lowered here. When show_native reports that nothing was
// shown, the embedded form is drawn in the same frame.
bool show_content(gui::Context& ui, std::string_view key, const std::string& title,
                  gui::Vec2 default_size, bool& open, std::optional<gui::Vec2> placement,
                  const Content& content) {
  const bool native = frame::separate_windows(ui) && ui.can_open_windows();
  if (!open) return false;
  const std::uint64_t now = ui.frame_number();
  bool ran = false;
  if (native) {
    const gui::Id window = native_id(key);
    frame::aux_window_shown(ui, window, now);
    frame::own_windows(ui, window, now);
    bool close = false;
    const bool shown =
        ui.show_native(window, title, default_size, [&](gui::Context& w, bool wm_close) {
          native_body(ui, w, window, wm_close, close, [&](gui::Context& inner) {
            content(inner);
            ran = true;
          });
        });
    if (shown) {
      if (close) open = false;
      return ran;
    }
  }
  const gui::Id window = embedded_id(key);
  // Taken before the content runs, for the same reason as in native_body.
  const bool hold = ui.wants_text_input() || ui.popup_open();
  const std::string name = embedded_name(title, key);
  // The size is only a first default that the user can change, while a given placement is forced
  // on every frame it is passed.
  ImGui::SetNextWindowSize({default_size.x, default_size.y}, ImGuiCond_FirstUseEver);
  if (placement)
    ImGui::SetNextWindowPos({placement->x, placement->y}, ImGuiCond_Always, {0.0F, 0.0F});
  bool local_open = true;
  if (ImGui::Begin(name.c_str(), &local_open, ImGuiWindowFlags_NoCollapse)) {
    ui.access().add(gui::make_node(window, gui::Role::Window, title));
    ui.access().push_parent(window);
    content(ui);
    ui.access().pop_parent();
    ran = true;
  }
  // ImGui needs End even when Begin returned false.
  ImGui::End();
  // A window shown anew takes the keyboard from the main window.
  frame::track_aux_window(ui, window, hold, true, local_open);
  if (!local_open) open = false;
  return ran;
}

// Leaves a request that the window picks up when it is next drawn; a second request replaces one
// still waiting.
void close_front(gui::Context& ui) {
  if (auto front = aux_windows::front(ui)) {
    ui.memory().put(mem(ids::TO_CLOSE), CloseRequest{*front, ui.frame_number()});
  }
}

void set_close_chords(gui::Context& ui, std::vector<Chord> chords) {
  ui.memory().put(mem(ids::CLOSE_CHORDS), std::move(chords));
}

// Returns the stored chords whether or not they are pressed; the caller tests them with
// consume_chords.
std::optional<std::vector<Chord>> close_chord_pressed(const gui::Context& ui) {
  return ui.memory().copy<std::vector<Chord>>(mem(ids::CLOSE_CHORDS));
}

}  // namespace aux_window

namespace frame {

bool separate_windows(const gui::Context& ui) {
  const bool* v = ui.memory().get<bool>(mem(ids::SEPARATE));
  return v != nullptr && *v;
}
void set_separate_windows(gui::Context& ui, bool separate) {
  ui.memory().put(mem(ids::SEPARATE), separate);
}

// A request from frame 10 is good up to frame 12; at 13, 10 + 2 < 13 and it is ignored. One meant
// for another window stays in place for that window to take.
bool take_close_request(gui::Context& ui, gui::Id window, std::uint64_t frame) {
  const CloseRequest* r = ui.memory().get<CloseRequest>(mem(ids::TO_CLOSE));
  if (r == nullptr || r->window != window || r->frame + 2 < frame) return false;
  ui.memory().remove(mem(ids::TO_CLOSE));
  return true;
}

// True when the window was absent in the previous frame: last shown in 10, it is not opening at 11
// but is at 12. The call also stores the frame, so it must be made in each frame the window is
// shown.
bool aux_window_shown(gui::Context& ui, gui::Id window, std::uint64_t frame) {
  const gui::Id key = gui::id(window, "shown");
  const std::uint64_t* last = ui.memory().get<std::uint64_t>(key);
  const bool opening = last == nullptr || *last + 1 < frame;
  ui.memory().put(key, frame);
  return opening;
}

void own_windows(gui::Context& ui, gui::Id window, std::uint64_t frame) {
  auto& list = ui.memory().get_or_insert<std::vector<std::pair<gui::Id, std::uint64_t>>>(
      mem(ids::OWN_WINDOWS));
  // Removes stale windows and this window's earlier entry, so each window is listed once, with its
  // latest frame.
  std::erase_if(list, [&](const auto& e) { return e.second + 1 < frame || e.first == window; });
  list.emplace_back(window, frame);
}

void set_keyboard_window(gui::Context& ui, std::optional<gui::Id> window) {
  if (window) {
    ui.memory().put(mem(ids::KEYBOARD), *window);
  } else {
    ui.memory().remove(mem(ids::KEYBOARD));
  }
}

// A close request wins over Escape, and Escape reaches only the front window, so one press closes
// one window. With no window recorded as open yet, the caller counts as the front one.
bool track_aux_window(gui::Context& ui, gui::Id window, bool hold, bool manage, bool& open) {
  const std::uint64_t now = ui.frame_number();
  if (take_close_request(ui, window, now)) {
    open = false;
  } else if (open) {
    const auto front = aux_windows::front(ui);
    const bool is_front = !front || *front == window;
    if (is_front && input::take_escape(ui, hold)) open = false;
  }
  auto& list = drawn(ui);
  if (manage) {
    // Pruning comes before the `known` test, so a window that returns after a gap counts as new
    // and takes the keyboard: last drawn in 10, it is dropped at 12.
    std::erase_if(list, [&](const DrawnWindow& d) { return d.frame + 1 < now; });
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const DrawnWindow& d) { return d.window == window; });
    if (!known) set_keyboard_window(ui, window);
  }
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const DrawnWindow& d) { return d.window == window; });
  if (it == list.end()) {
    list.push_back(DrawnWindow{window, now, open});
  } else {
    it->frame = now;
    // A window closed in this frame is stored as not open, so the queries leave it out at once.
    it->open = open;
  }
  return open;
}

}  // namespace frame

namespace input {

// A mark counts only in the frame that set it, so nobody has to clear it.
bool keyboard_held(const gui::Context& ui) {
  const HeldMark* m = ui.memory().get<HeldMark>(gui::keyboard_held_id(ui.window_id()));
  return m != nullptr && m->held && m->frame == ui.frame_number();
}

void hold_keyboard(gui::Context& ui) {
  ui.memory().put(gui::keyboard_held_id(ui.window_id()), HeldMark{ui.frame_number(), true});
}

// Consumes the key, so whoever asks first in a frame keeps the others from acting on the same
// press.
bool take_escape(gui::Context& ui, bool hold) {
  if (hold || keyboard_held(ui)) return false;
  return ui.input().consume_key(gui::keys::ESCAPE, {}) > 0;
}

// Only tests the chords; the key events stay in the input for other readers.
bool consume_chords(const gui::Context& ui, const std::vector<Chord>& chords) {
  return std::any_of(chords.begin(), chords.end(),
                     [&](const Chord& c) { return ui.input().key_pressed(c.key, c.modifiers); });
}

// The first plain Tab or Shift+Tab decides. Tab with another modifier is passed over, which leaves
// combinations such as Ctrl+Tab alone.
TabDirection tab_direction(const gui::Context& ui) {
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<gui::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || k->key != gui::keys::TAB) continue;
    if (k->modifiers.none()) return TabDirection::Forward;
    if (k->modifiers.shift && !k->modifiers.alt && !k->modifiers.command && !k->modifiers.mac_cmd &&
        !k->modifiers.ctrl) {
      return TabDirection::Backward;
    }
  }
  return TabDirection::None;
}

}  // namespace input

namespace aux_windows {

std::vector<gui::Id> open_now(const gui::Context& ui) {
  std::vector<gui::Id> out;
  const auto* list = ui.memory().get<std::vector<DrawnWindow>>(mem(ids::DRAWN));
  if (list == nullptr) return out;
  for (const auto& d : *list) {
    // The previous frame still counts, because a window later in the drawing order hasn't been
    // recorded yet in this one.
    if (d.open && d.frame + 1 >= ui.frame_number()) out.push_back(d.window);
  }
  return out;
}

bool any_open(const gui::Context& ui) { return !open_now(ui).empty(); }

std::optional<gui::Id> keyboard_window_open(const gui::Context& ui) {
  const gui::Id* k = ui.memory().get<gui::Id>(mem(ids::KEYBOARD));
  if (k == nullptr) return std::nullopt;
  auto open = open_now(ui);
  // The stored id can outlive its window; it is then ignored rather than removed.
  if (std::find(open.begin(), open.end(), *k) == open.end()) return std::nullopt;
  return *k;
}

std::optional<gui::Id> window_under_pointer(const gui::Context& ui) {
  auto p = ui.input().pointer();
  if (!p) return std::nullopt;
  auto layer = ui.layer_at(*p);
  if (!layer) return std::nullopt;
  auto open = open_now(ui);
  if (std::find(open.begin(), open.end(), layer->id) == open.end()) return std::nullopt;
  return layer->id;
}

std::optional<gui::Id> front(const gui::Context& ui) {
  auto open = open_now(ui);
  if (open.empty()) return std::nullopt;
  std::optional<gui::Id> best;
  // The last match wins, so the walk relies on a back-to-front order. An open window missing from
  // the paint order falls back to the one recorded last.
  for (const auto& layer : ui.paint_order()) {
    if (std::find(open.begin(), open.end(), layer.id) != open.end()) best = layer.id;
  }
  return best ? best : std::optional<gui::Id>(open.back());
}

}  // namespace aux_windows

// A press on an auxiliary window gives it the keyboard, and one on a background or middle layer
// gives it back to the main window. A press on any other layer changes nothing. Tab then moves the
// focus within the chosen window.
void keyboard_window(gui::Context& ui) {
  if (auto press = ui.input().press_position()) {
    if (auto layer = ui.layer_at(*press)) {
      auto open = aux_windows::open_now(ui);
      if (std::find(open.begin(), open.end(), layer->id) != open.end()) {
        frame::set_keyboard_window(ui, layer->id);
      } else if (layer->order == gui::LayerOrder::Background ||
                 layer->order == gui::LayerOrder::Middle) {
        frame::set_keyboard_window(ui, std::nullopt);
      }
    }
  }
  if (ui.modal_open()) return;
  const auto direction = input::tab_direction(ui);
  if (direction == input::TabDirection::None) return;
  auto window = aux_windows::keyboard_window_open(ui);
  if (!window) window = aux_windows::window_under_pointer(ui);
  // With no keyboard window and none under the pointer, Tab is left unconsumed, as it is when the
  // window has no usable widget.
  if (!window) return;
  std::vector<gui::Id> list;
  for (const auto& w : ui.widgets_now()) {
    if (w.layer == *window && w.focusable && w.enabled) list.push_back(w.id);
  }
  if (list.empty()) return;
  const gui::Id focused = ui.focused_widget();
  const auto it = std::find(list.begin(), list.end(), focused);
  // Signed, so that stepping back from the first widget can go below zero before it wraps: with 3
  // widgets, (0 - 1 + 3) % 3 gives 2, and forward from 2 gives 0.
  const auto n = static_cast<std::ptrdiff_t>(list.size());
  std::ptrdiff_t next = 0;
  if (it == list.end()) {
    next = direction == input::TabDirection::Forward ? 0 : n - 1;
  } else {
    const auto at = it - list.begin();
    next = direction == input::TabDirection::Forward ? (at + 1) % n : (at - 1 + n) % n;
  }
  ui.input().consume_key(gui::keys::TAB, {});
  ui.input().consume_key(gui::keys::TAB, gui::shift_only());
  // Text focus is let go first so that the old field doesn't hold on to the keyboard when the new
  // widget gets it.
  ui.release_text_focus();
  ui.request_focus(list[static_cast<std::size_t>(next)]);
  ui.request_repaint();
}

}  // namespace tavro::shell
