/*
 * Turns SDL events into the program's own input events and keeps a log of them for one frame.
 * translate makes an event or rejects it, and push adds it to the log while updating state that
 * outlasts the frame: pointer position, held buttons, keys down and modifiers. Readers scan the
 * log, the consume methods remove entries from it, and end_frame empties it.
 */
#include "app/gui/input.h"

#include <SDL.h>

#include <algorithm>

namespace tavro::gui {

// translate passes SDL's key symbols through unchanged, so comparisons with these constants work
// only while the values are equal.
static_assert(keys::TAB == SDLK_TAB && keys::ESCAPE == SDLK_ESCAPE && keys::F10 == SDLK_F10 &&
              keys::ENTER == SDLK_RETURN && keys::SPACE == SDLK_SPACE);

void InputLog::push(InputEvent event) {
  std::visit(
      [this](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, PointerMoved>) {
          pointer_ = e.position;
        } else if constexpr (std::is_same_v<T, PointerButtonEvent>) {
          pointer_ = e.position;
          // One bit per button: an enumerator of value 2 gives mask 4, set on press and cleared on
          // release without touching the others.
          const unsigned bit = 1U << static_cast<unsigned>(e.button);
          held_ = e.pressed ? (held_ | bit) : (held_ & ~bit);
        } else if constexpr (std::is_same_v<T, KeyEvent>) {
          modifiers_ = e.modifiers;
          // Erasing first keeps each key in the list at most once, even when auto-repeat sends
          // many presses.
          std::erase(keys_down_, e.key);
          if (e.pressed) keys_down_.push_back(e.key);
        } else if constexpr (std::is_same_v<T, FocusLost>) {
          // Releases that happen while another window has the focus may never arrive, so
          // everything held is let go here.
          held_ = 0;
          keys_down_.clear();
          modifiers_ = {};
        }
      },
      event);
  // Comes after the visit because the move empties the event that the visit reads.
  events_.push_back(std::move(event));
}

void InputLog::end_frame() { events_.clear(); }

// Removes every matching press, auto-repeats included, and returns how many there were. Releases
// stay in the log, and key_down is unaffected.
int InputLog::consume_key(KeyCode key, Modifiers mods) {
  return consume_if([&](const InputEvent& e) {
    const auto* k = std::get_if<KeyEvent>(&e);
    return k != nullptr && k->pressed && k->key == key && k->modifiers == mods;
  });
}

int InputLog::consume_if(const std::function<bool(const InputEvent&)>& pred) {
  const auto before = events_.size();
  std::erase_if(events_, pred);
  return static_cast<int>(before - events_.size());
}

// Leaves the log as it is, but finds nothing once consume_key has taken the same key and
// modifiers.
bool InputLog::key_pressed(KeyCode key, Modifiers mods) const {
  return std::any_of(events_.begin(), events_.end(), [&](const InputEvent& e) {
    const auto* k = std::get_if<KeyEvent>(&e);
    return k != nullptr && k->pressed && k->key == key && k->modifiers == mods;
  });
}

bool InputLog::key_down(KeyCode key) const {
  return std::find(keys_down_.begin(), keys_down_.end(), key) != keys_down_.end();
}

std::optional<Vec2> InputLog::press_position() const {
  // The earliest press in the frame decides, whichever button it was.
  for (const auto& e : events_) {
    if (const auto* b = std::get_if<PointerButtonEvent>(&e); b != nullptr && b->pressed) {
      return b->position;
    }
  }
  return std::nullopt;
}

std::vector<std::shared_ptr<const DroppedFile>> InputLog::dropped_files() const {
  std::vector<std::shared_ptr<const DroppedFile>> out;
  for (const auto& e : events_) {
    if (const auto* d = std::get_if<FileDropped>(&e)) out.push_back(d->file);
  }
  return out;
}

namespace {
Modifiers from_sdl_mods(Uint16 m) {
  Modifiers mods;
  mods.alt = (m & KMOD_ALT) != 0;
  mods.ctrl = (m & KMOD_CTRL) != 0;
  mods.shift = (m & KMOD_SHIFT) != 0;
  mods.mac_cmd = false;
  // Shortcuts written against command therefore follow Ctrl.
  mods.command = mods.ctrl;
  return mods;
}
std::optional<PointerButton> from_sdl_button(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return PointerButton::Primary;
    case SDL_BUTTON_RIGHT:
      return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    case SDL_BUTTON_X1:
      return PointerButton::Extra1;
    case SDL_BUTTON_X2:
      return PointerButton::Extra2;
    default:
      return std::nullopt;
  }
}
}  // namespace

std::optional<InputEvent> translate(const SDL_Event& event, float scale) {
  // Written as a negation so that NaN is caught along with zero and negative scales.
  if (!(scale > 0.0F)) scale = 1.0F;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyEvent{.key = event.key.keysym.sym,
                      .pressed = event.type == SDL_KEYDOWN,
                      .repeat = event.key.repeat != 0,
                      .modifiers = from_sdl_mods(event.key.keysym.mod)};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_MOUSEMOTION:
      // Window pixels become logical points: at scale 1.5, x = 300 gives 200. The wheel's delta
      // below is not a position and stays unscaled.
      return PointerMoved{{event.motion.x / scale, event.motion.y / scale}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      auto b = from_sdl_button(event.button.button);
      // A button with no PointerButton counterpart yields no event at all.
      if (!b) return std::nullopt;
      return PointerButtonEvent{.button = *b,
                                .pressed = event.type == SDL_MOUSEBUTTONDOWN,
                                .position = {event.button.x / scale, event.button.y / scale},
                                .modifiers = from_sdl_mods(static_cast<Uint16>(SDL_GetModState()))};
    }
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
      return std::nullopt;
    case SDL_DROPFILE: {
      if (event.drop.file == nullptr) return std::nullopt;
      // The path is copied, so the event does not depend on SDL's string, which is not freed here.
      auto file =
          std::make_shared<DroppedFile>(DroppedFile{std::filesystem::path(event.drop.file)});
      return FileDropped{std::move(file)};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace tavro::gui
