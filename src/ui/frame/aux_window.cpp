#include "ui/frame/aux_window.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/pointer.h"

namespace tavro::ui::frame {
namespace {

toolkit::Id mem(std::string_view name) { return toolkit::id(name); }

// An Escape press that closes windows: without Ctrl or Command (Alt and Shift do not matter).
bool closing_escape(const toolkit::InputEvent& e) {
  const auto* k = std::get_if<toolkit::KeyEvent>(&e);
  return k != nullptr && k->pressed && k->key == toolkit::keys::ESCAPE && !k->modifiers.ctrl &&
         !k->modifiers.command && !k->modifiers.mac_cmd;
}
bool escape_pressed(const toolkit::Context& ui) {
  const auto& events = ui.input().events();
  return std::any_of(events.begin(), events.end(), closing_escape);
}

// The native window that last had input and has not lost the focus since.
struct FocusedNative {
  toolkit::Id window = 0;
};
const toolkit::Id FOCUSED_NATIVE = toolkit::id("auxiliary window focused");
const toolkit::Id NATIVE_SURFACES = toolkit::id("auxiliary window surfaces");

std::vector<DrawnWindow>& drawn(toolkit::Context& ui) {
  return ui.memory().get_or_insert<std::vector<DrawnWindow>>(mem(ids::DRAWN));
}

}  // namespace

namespace aux_window {

toolkit::Id embedded_id(std::string_view key) {
  return toolkit::id("###window " + std::string(key));
}
toolkit::Id native_id(std::string_view key) { return toolkit::id_pair("auxiliary window", key); }

namespace {
// The ImGui window name whose id is embedded_id(key): ImGui restarts the hash at "###".
std::string embedded_name(const std::string& title, std::string_view key) {
  return title + "###window " + std::string(key);
}

constexpr float NATIVE_MARGIN = 10;

void note_focus(toolkit::Context& main, const toolkit::Context& w, toolkit::Id window) {
  bool input = false;
  bool lost = false;
  for (const auto& e : w.input().events()) {
    if (const auto* k = std::get_if<toolkit::KeyEvent>(&e); k != nullptr && k->pressed)
      input = true;
    if (const auto* b = std::get_if<toolkit::PointerButtonEvent>(&e); b != nullptr && b->pressed) {
      input = true;
    }
    if (std::holds_alternative<toolkit::FocusLost>(e)) {
      lost = true;
      input = false;
    }
  }
  if (input) {
    main.memory().put(FOCUSED_NATIVE, FocusedNative{window});
  } else if (lost) {
    const auto* f = main.memory().get<FocusedNative>(FOCUSED_NATIVE);
    if (f != nullptr && f->window == window) main.memory().remove(FOCUSED_NATIVE);
  }
}

void native_body(toolkit::Context& main, toolkit::Context& w, toolkit::Id window, bool wm_close,
                 bool& close, const Content& content) {
  note_focus(main, w, window);
  bool c = wm_close;
  if (!c) c = frame::take_close_request(main, window, main.frame_number());
  if (!c) {
    if (auto chords = close_chord_pressed(main)) c = input::consume_chords(w, *chords);
  }
  close = close || c;
  // A field of this window being edited does not keep Escape from closing it; an open list or
  // menu does.
  const bool hold = w.popup_open();
  // The content stands inside a margin, in an area that scrolls both ways once the window is
  // smaller than it (each bar only while its direction overflows).
  const toolkit::Viewport vp = toolkit::main_viewport();
  toolkit::set_cursor_screen_pos({vp.pos.x + NATIVE_MARGIN, vp.pos.y + NATIVE_MARGIN});
  window_frame::scrolled_body({vp.size.x - 2 * NATIVE_MARGIN, vp.size.y - 2 * NATIVE_MARGIN},
                              [&] { content(w); });
  // The window's own backdrop beneath an open context menu and its pointer shape.
  toolkit::context_menu_backdrop(w);
  toolkit::pointer_surfaces(w);
  if (const auto* surfaces = main.memory().get<frame::Surfaces>(NATIVE_SURFACES);
      surfaces != nullptr && *surfaces) {
    (*surfaces)(w);
  }
  if (input::take_escape(w, hold)) close = true;
  input::hold_keyboard(w);
}

toolkit::Rect main_screen() {
  const toolkit::Viewport vp = toolkit::main_viewport();
  return {{vp.pos.x, vp.pos.y}, {vp.pos.x + vp.size.x, vp.pos.y + vp.size.y}};
}
}  // namespace

bool show_content(toolkit::Context& ui, std::string_view key, const std::string& title,
                  toolkit::Vec2 default_size, bool& open, Placement placement,
                  const Content& content, bool claims_keyboard) {
  const bool native = frame::separate_windows(ui) && ui.can_open_windows();
  if (!open) return false;
  const std::uint64_t now = ui.frame_number();
  bool ran = false;
  if (native) {
    const toolkit::Id window = native_id(key);
    frame::aux_window_shown(ui, window, now);
    frame::own_windows(ui, window, now);
    bool close = false;
    const bool shown =
        ui.show_native(window, title, default_size, [&](toolkit::Context& w, bool wm_close) {
          native_body(ui, w, window, wm_close, close, [&](toolkit::Context& inner) {
            content(inner);
            ran = true;
          });
        });
    if (shown) {
      if (close) open = false;
      return ran;
    }
  }
  const toolkit::Id window = embedded_id(key);
  // Escape closes the window also while one of its own fields is being edited (one press, not
  // one to leave the field and another to close); a field of another window, an open list or
  // menu, or a question in front keeps it.
  const bool foreign_field = ui.wants_text_input() && toolkit::text_input_layer(ui) != window;
  const bool hold = foreign_field || ui.popup_open() || ui.modal_open();
  const bool opening = !frame::recently_drawn(ui, window);
  // Tab starts afresh in a window shown anew.
  if (opening) ui.memory().remove(toolkit::id(window, "tab target"));
  const std::string name = embedded_name(title, key);
  const toolkit::Rect screen = main_screen();
  const auto first = first_position(placement, screen, default_size);
  toolkit::set_next_window_size({default_size.x, default_size.y}, toolkit::Cond::FirstUseEver);
  // Placed once: a place the toolkit remembers (this run or an earlier one) stands.
  if (first) {
    toolkit::set_next_window_pos({first->pos.x, first->pos.y}, toolkit::Cond::FirstUseEver,
                                 {first->pivot.x, first->pivot.y});
  }
  if (placement.held) {
    toolkit::set_next_window_pos({placement.held->min.x, placement.held->min.y},
                                 toolkit::Cond::Always);
    toolkit::set_next_window_size({placement.held->width(), placement.held->height()},
                                  toolkit::Cond::Always);
  }
  bool local_open = true;
  // The embedded window's own content area does not scroll: a body that needs it scrolls itself.
  constexpr toolkit::WindowFlags FLAGS = toolkit::WindowFlags::NoCollapse |
                                         toolkit::WindowFlags::NoScrollbar |
                                         toolkit::WindowFlags::NoScrollWithMouse;
  if (toolkit::begin_window(name.c_str(), &local_open, FLAGS)) {
    if (opening && first) {
      const toolkit::Vec2 pos = toolkit::window_pos();
      const toolkit::Vec2 size = toolkit::window_size();
      if (off_screen({{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}}, screen)) {
        toolkit::set_window_pos(
            {first->pos.x - first->pivot.x * size.x, first->pos.y - first->pivot.y * size.y});
        ui.request_repaint();
      }
    }
    const toolkit::Vec2 at = toolkit::window_pos();
    const toolkit::Vec2 extent = toolkit::window_size();
    ui.access().add(toolkit::make_node(window, toolkit::Role::Window, title, {},
                                       {{at.x, at.y}, {at.x + extent.x, at.y + extent.y}}));
    ui.access().push_parent(window);
    content(ui);
    ui.access().pop_parent();
    ran = true;
  }
  toolkit::end_window();
  // A window shown anew takes the keyboard from the main window when it claims it.
  frame::track_aux_window(ui, window, hold, claims_keyboard, local_open);
  if (!local_open) open = false;
  return ran;
}

void close_front(toolkit::Context& ui) {
  if (!frame::request_close_focused(ui)) frame::request_close_front(ui);
}

void close_window(toolkit::Context& ui, toolkit::Id window) {
  ui.memory().put(mem(ids::TO_CLOSE), CloseRequest{window, ui.frame_number()});
}

void set_close_chords(toolkit::Context& ui, std::vector<Chord> chords) {
  ui.memory().put(mem(ids::CLOSE_CHORDS), std::move(chords));
}

std::optional<std::vector<Chord>> close_chord_pressed(const toolkit::Context& ui) {
  return ui.memory().copy<std::vector<Chord>>(mem(ids::CLOSE_CHORDS));
}

}  // namespace aux_window

namespace window_frame {

void scrolled_body(toolkit::Vec2 area, const std::function<void()>& body) {
  constexpr float SMALLEST = 64;
  const toolkit::Vec2 size{std::isfinite(area.x) ? std::max(SMALLEST, area.x) : SMALLEST,
                           std::isfinite(area.y) ? std::max(SMALLEST, area.y) : SMALLEST};
  toolkit::begin_child("##aux_scroll", size, false, toolkit::WindowFlags::HorizontalScrollbar);
  body();
  toolkit::end_child();
}

}  // namespace window_frame

namespace frame {

bool separate_windows(const toolkit::Context& ui) {
  const bool* v = ui.memory().get<bool>(mem(ids::SEPARATE));
  return v != nullptr && *v;
}
void set_separate_windows(toolkit::Context& ui, bool separate) {
  ui.memory().put(mem(ids::SEPARATE), separate);
}

bool take_close_request(toolkit::Context& ui, toolkit::Id window, std::uint64_t frame) {
  const CloseRequest* r = ui.memory().get<CloseRequest>(mem(ids::TO_CLOSE));
  if (r == nullptr || r->window != window || r->frame + 2 < frame) return false;
  ui.memory().remove(mem(ids::TO_CLOSE));
  return true;
}

bool aux_window_shown(toolkit::Context& ui, toolkit::Id window, std::uint64_t frame) {
  const toolkit::Id key = toolkit::id(window, "shown");
  const std::uint64_t* last = ui.memory().get<std::uint64_t>(key);
  const bool opening = last == nullptr || *last + 1 < frame;
  ui.memory().put(key, frame);
  return opening;
}

void own_windows(toolkit::Context& ui, toolkit::Id window, std::uint64_t frame) {
  auto& list = ui.memory().get_or_insert<std::vector<std::pair<toolkit::Id, std::uint64_t>>>(
      mem(ids::OWN_WINDOWS));
  std::erase_if(list, [&](const auto& e) { return e.second + 1 < frame || e.first == window; });
  list.emplace_back(window, frame);
}

void set_keyboard_window(toolkit::Context& ui, std::optional<toolkit::Id> window) {
  if (window) {
    ui.memory().put(mem(ids::KEYBOARD), *window);
  } else {
    ui.memory().remove(mem(ids::KEYBOARD));
  }
}

bool track_aux_window(toolkit::Context& ui, toolkit::Id window, bool hold, bool manage,
                      bool& open) {
  const std::uint64_t now = ui.frame_number();
  if (take_close_request(ui, window, now)) {
    open = false;
  } else if (open && !hold && escape_pressed(ui)) {
    // The layer order is asked only when there is an Escape to hand out.
    const auto front = aux_windows::front(ui);
    const bool is_front = !front || *front == window;
    if (is_front && input::take_escape(ui, hold)) open = false;
  }
  auto& list = drawn(ui);
  if (manage) {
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
    it->open = open;
  }
  return open;
}

bool recently_drawn(const toolkit::Context& ui, toolkit::Id window) {
  const auto* list = ui.memory().get<std::vector<DrawnWindow>>(mem(ids::DRAWN));
  if (list == nullptr) return false;
  return std::any_of(list->begin(), list->end(), [&](const DrawnWindow& d) {
    return d.window == window && d.open && d.frame + 1 >= ui.frame_number();
  });
}

bool request_close_focused(toolkit::Context& ui) {
  const auto* focused = ui.memory().get<FocusedNative>(FOCUSED_NATIVE);
  const auto* own =
      ui.memory().get<std::vector<std::pair<toolkit::Id, std::uint64_t>>>(mem(ids::OWN_WINDOWS));
  if (focused == nullptr || own == nullptr) return false;
  for (const auto& [window, frame] : *own) {
    if (frame + 1 >= ui.frame_number() && window == focused->window) {
      aux_window::close_window(ui, window);
      ui.request_repaint();
      return true;
    }
  }
  return false;
}

bool request_close_front(toolkit::Context& ui) {
  if (auto front = aux_windows::front(ui)) {
    aux_window::close_window(ui, *front);
    ui.request_repaint();
    return true;
  }
  return false;
}

void set_native_surfaces(toolkit::Context& ui, Surfaces surfaces) {
  ui.memory().put(NATIVE_SURFACES, std::move(surfaces));
}

}  // namespace frame

namespace input {

bool keyboard_held(const toolkit::Context& ui) {
  const HeldMark* m = ui.memory().get<HeldMark>(toolkit::keyboard_held_id(ui.window_id()));
  return m != nullptr && m->held && m->frame == ui.frame_number();
}

void hold_keyboard(toolkit::Context& ui) {
  ui.memory().put(toolkit::keyboard_held_id(ui.window_id()), HeldMark{ui.frame_number(), true});
}

bool take_escape(toolkit::Context& ui, bool hold) {
  if (hold || keyboard_held(ui)) return false;
  return ui.input().consume_if(closing_escape) > 0;
}

bool consume_chords(const toolkit::Context& ui, const std::vector<Chord>& chords) {
  return std::any_of(chords.begin(), chords.end(),
                     [&](const Chord& c) { return ui.input().key_pressed(c.key, c.modifiers); });
}

TabDirection tab_direction(const toolkit::Context& ui) {
  for (const auto& e : ui.input().events()) {
    const auto* k = std::get_if<toolkit::KeyEvent>(&e);
    if (k == nullptr || !k->pressed || k->key != toolkit::keys::TAB) continue;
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

std::vector<toolkit::Id> open_now(const toolkit::Context& ui) {
  std::vector<toolkit::Id> out;
  const auto* list = ui.memory().get<std::vector<DrawnWindow>>(mem(ids::DRAWN));
  if (list == nullptr) return out;
  for (const auto& d : *list) {
    if (d.open && d.frame + 1 >= ui.frame_number()) out.push_back(d.window);
  }
  return out;
}

bool any_open(const toolkit::Context& ui) { return !open_now(ui).empty(); }

std::optional<toolkit::Id> keyboard_window_open(const toolkit::Context& ui) {
  const toolkit::Id* k = ui.memory().get<toolkit::Id>(mem(ids::KEYBOARD));
  if (k == nullptr) return std::nullopt;
  auto open = open_now(ui);
  if (std::find(open.begin(), open.end(), *k) == open.end()) return std::nullopt;
  return *k;
}

std::optional<toolkit::Id> window_under_pointer(const toolkit::Context& ui) {
  auto p = ui.input().pointer();
  if (!p) return std::nullopt;
  auto layer = ui.layer_at(*p);
  if (!layer) return std::nullopt;
  auto open = open_now(ui);
  if (std::find(open.begin(), open.end(), layer->id) == open.end()) return std::nullopt;
  return layer->id;
}

std::optional<toolkit::Id> front(const toolkit::Context& ui) {
  auto open = open_now(ui);
  if (open.empty()) return std::nullopt;
  std::optional<toolkit::Id> best;
  for (const auto& layer : ui.paint_order()) {
    if (std::find(open.begin(), open.end(), layer.id) != open.end()) best = layer.id;
  }
  return best ? best : std::optional<toolkit::Id>(open.back());
}

}  // namespace aux_windows

namespace {

// The focusable widgets of the main window's panels in the order they were drawn: those of its
// background and middle layers that are no auxiliary window.
std::vector<toolkit::Id> main_window_focusable(const toolkit::Context& ui) {
  const auto open = aux_windows::open_now(ui);
  std::vector<toolkit::Id> panels;
  for (const auto& layer : ui.paint_order()) {
    if (layer.order != toolkit::LayerOrder::Background &&
        layer.order != toolkit::LayerOrder::Middle)
      continue;
    if (std::find(open.begin(), open.end(), layer.id) == open.end()) panels.push_back(layer.id);
  }
  std::vector<toolkit::Id> list;
  for (const auto& w : ui.widgets_now()) {
    if (w.focusable && w.enabled &&
        std::find(panels.begin(), panels.end(), w.layer) != panels.end())
      list.push_back(w.id);
  }
  return list;
}

// While the focus Tab moved to a panel's widget is drawn, Space and Enter went to that widget
// (they reach no shortcut), and Escape puts the focus away, giving the keys back to the
// shortcuts.
void panel_focus_keys(toolkit::Context& ui) {
  if (ui.popup_open() || !toolkit::panel_focus_shown(ui)) return;
  for (const toolkit::KeyCode key :
       {toolkit::keys::SPACE, toolkit::keys::ENTER, toolkit::keys::KP_ENTER})
    ui.input().consume_key(key, {});
  if (ui.input().consume_key(toolkit::keys::ESCAPE, {}) > 0) {
    toolkit::hide_focus(ui);
    ui.memory().remove(toolkit::tab_target_id(toolkit::Context::background_layer()));
    ui.request_repaint();
  }
}

}  // namespace

void keyboard_window(toolkit::Context& ui) {
  if (auto press = ui.input().press_position()) {
    if (auto layer = ui.layer_at(*press)) {
      auto open = aux_windows::open_now(ui);
      if (std::find(open.begin(), open.end(), layer->id) != open.end()) {
        frame::set_keyboard_window(ui, layer->id);
      } else if (layer->order == toolkit::LayerOrder::Background ||
                 layer->order == toolkit::LayerOrder::Middle) {
        frame::set_keyboard_window(ui, std::nullopt);
      }
    }
  }
  panel_focus_keys(ui);
  const auto direction = input::tab_direction(ui);
  if (direction == input::TabDirection::None) return;
  std::optional<toolkit::Id> window;
  if (ui.modal_open()) {
    // A question holds the keyboard: Tab walks its buttons and fields, unless it reads every
    // key itself.
    if (toolkit::modal_reads_keys_now(ui)) return;
    window = toolkit::front_modal_layer(ui);
  } else {
    window = aux_windows::keyboard_window_open(ui);
    if (!window) window = aux_windows::window_under_pointer(ui);
  }
  std::vector<toolkit::Id> list;
  if (window) {
    for (const auto& w : ui.widgets_now()) {
      if (w.layer == *window && w.focusable && w.enabled) list.push_back(w.id);
    }
  } else if (!ui.popup_open()) {
    // The main window holds the keyboard: Tab walks the panels' widgets as they were drawn (the
    // tool bar, the areas, the status row), the board among them.
    window = toolkit::Context::background_layer();
    list = main_window_focusable(ui);
  }
  if (!window || list.empty()) return;
  // The widget Tab moved to last, for a widget whose focus the toolkit keeps under an id of its
  // own (a number field's text, say).
  const toolkit::Id last_id = toolkit::tab_target_id(*window);
  const toolkit::Id focused = ui.focused_widget();
  const auto* last = ui.memory().get<toolkit::Id>(last_id);
  auto it = std::find(list.begin(), list.end(), focused);
  if (last == nullptr && !ui.wants_text_input() && !toolkit::focus_drawn(ui)) {
    // The first Tab in a window shown anew starts at its first widget, unless a field is being
    // edited or the focus is drawn round a widget: the one the toolkit keeps for the keyboard
    // out of sight is not skipped.
    it = list.end();
  } else if (it == list.end() && focused != 0 && last != nullptr) {
    it = std::find(list.begin(), list.end(), *last);
  }
  const auto n = static_cast<std::ptrdiff_t>(list.size());
  std::ptrdiff_t next = 0;
  if (it == list.end()) {
    next = direction == input::TabDirection::Forward ? 0 : n - 1;
  } else {
    const auto at = it - list.begin();
    next = direction == input::TabDirection::Forward ? (at + 1) % n : (at - 1 + n) % n;
  }
  ui.input().consume_key(toolkit::keys::TAB, {});
  ui.input().consume_key(toolkit::keys::TAB, toolkit::shift_only());
  ui.release_text_focus();
  ui.request_focus(list[static_cast<std::size_t>(next)]);
  ui.memory().put(last_id, list[static_cast<std::size_t>(next)]);
  ui.request_repaint();
}

}  // namespace tavro::ui::frame
