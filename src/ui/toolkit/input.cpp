/*
 * Turns SDL events into the log's own event types and keeps, beside the frame's list of them,
 * input state that outlasts the frame. translate() maps one SDL event, passing keys through
 * key_press_event(), which swaps copy, cut and paste shortcuts for events of their own. push()
 * updates the pointer, held buttons, held keys and modifiers, then stores the event. Consuming or
 * clearing events leaves that state alone, so a key whose press was consumed still reads as down.
 */
#include "ui/toolkit/input.h"

#include <SDL.h>

#include <algorithm>

namespace tavro::ui::toolkit {

// The header writes these codes as plain numbers and only forward-declares SDL_Event; a mismatch
// with SDL's values stops the build here.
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
          // One bit per button, numbered by the enum: Middle is 2, so its bit is 4. With Primary
          // held (1), pressing Middle gives 5 and releasing it gives 1 again.
          const unsigned bit = 1U << static_cast<unsigned>(e.button);
          held_ = e.pressed ? (held_ | bit) : (held_ & ~bit);
        } else if constexpr (std::is_same_v<T, KeyEvent>) {
          modifiers_ = e.modifiers;
          // Erasing first keeps a key in the list at most once, however many auto-repeat presses
          // arrive, so a single release clears it.
          std::erase(keys_down_, e.key);
          if (e.pressed) keys_down_.push_back(e.key);
        } else if constexpr (std::is_same_v<T, CopyEvent> || std::is_same_v<T, CutEvent> ||
                             std::is_same_v<T, PasteEvent>) {
          modifiers_ = e.modifiers;
          // These events stand for presses, so the key counts as held. Its release arrives as a
          // KeyEvent, which removes it above.
          std::erase(keys_down_, e.key);
          keys_down_.push_back(e.key);
        } else if constexpr (std::is_same_v<T, FocusLost>) {
          // Releases made while another window has the focus may never arrive, so everything held
          // is dropped now. The pointer's position stays.
          held_ = 0;
          keys_down_.clear();
          modifiers_ = {};
        }
      },
      event);
  // The move comes last because the visitor above reads the event by reference.
  events_.push_back(std::move(event));
}

void InputLog::end_frame() { events_.clear(); }

// The match is exact: from_sdl_mods() sets both ctrl and command for Ctrl, so a Ctrl chord needs
// ctrl_only(), and {.ctrl = true} alone matches no translated key.
int InputLog::consume_key(KeyCode key, Modifiers mods) {
  return consume_if([&](const InputEvent& e) {
    const auto* k = std::get_if<KeyEvent>(&e);
    return k != nullptr && k->pressed && k->key == key && k->modifiers == mods;
  });
}

// Compacts in one pass, keeping arrival order. With events A B C D and indices {1, 3}, A stays, C
// moves to slot 1 and the size becomes 2. An index out of order would leave `next` stuck on a
// position already passed, and the rest would stay in the log.
void InputLog::remove_at(const std::vector<std::size_t>& indices) {
  if (indices.empty()) return;
  std::size_t next = 0;
  std::size_t out = 0;
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (next < indices.size() && indices[next] == i) {
      ++next;
      continue;
    }
    if (out != i) events_[out] = std::move(events_[i]);
    ++out;
  }
  events_.resize(out);
}

int InputLog::consume_if(const std::function<bool(const InputEvent&)>& pred) {
  const auto before = events_.size();
  std::erase_if(events_, pred);
  return static_cast<int>(before - events_.size());
}

bool InputLog::key_pressed(KeyCode key, Modifiers mods) const {
  return std::any_of(events_.begin(), events_.end(), [&](const InputEvent& e) {
    const auto* k = std::get_if<KeyEvent>(&e);
    return k != nullptr && k->pressed && k->key == key && k->modifiers == mods;
  });
}

bool InputLog::key_down(KeyCode key) const {
  return std::find(keys_down_.begin(), keys_down_.end(), key) != keys_down_.end();
}

// Looks through this frame's remaining events, so a consumed press, or a button held since an
// earlier frame, gives no position.
std::optional<Vec2> InputLog::press_position() const {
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

std::vector<std::string> InputLog::dropped_texts() const {
  std::vector<std::string> out;
  for (const auto& e : events_) {
    if (const auto* d = std::get_if<TextDropped>(&e)) out.push_back(d->text);
  }
  return out;
}

// The dedicated keys count under any modifiers, so they are tested before the command check; the
// letters need command.
ClipboardKey clipboard_key(KeyCode key, const Modifiers& modifiers) {
  switch (key) {
    case SDLK_COPY:
      return ClipboardKey::Copy;
    case SDLK_CUT:
      return ClipboardKey::Cut;
    case SDLK_PASTE:
      return ClipboardKey::Paste;
    default:
      break;
  }
  if (!modifiers.command) return ClipboardKey::None;
  switch (key) {
    case SDLK_c:
      return ClipboardKey::Copy;
    case SDLK_x:
      return ClipboardKey::Cut;
    case SDLK_v:
      return ClipboardKey::Paste;
    default:
      return ClipboardKey::None;
  }
}

namespace {
std::string sdl_clipboard() {
  if (SDL_HasClipboardText() != SDL_TRUE) return {};
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string out(text);
  // SDL allocates the returned text, so it is copied out before being given back with SDL_free.
  SDL_free(text);
  return out;
}
}  // namespace

InputEvent key_press_event(const KeyEvent& press, const ClipboardReader& clipboard) {
  // Releases pass unchanged, even for Ctrl+C, so push() can take the key off its held list.
  if (!press.pressed) return press;
  switch (clipboard_key(press.key, press.modifiers)) {
    case ClipboardKey::Copy:
      return CopyEvent{press.modifiers, press.key, press.scancode};
    case ClipboardKey::Cut:
      return CutEvent{press.modifiers, press.key, press.scancode};
    case ClipboardKey::Paste:
      // An empty reader falls back to SDL. The text is read now, so later clipboard changes don't
      // affect this paste.
      return PasteEvent{clipboard ? clipboard() : sdl_clipboard(), press.modifiers, press.key,
                        press.scancode};
    case ClipboardKey::None:
      break;
  }
  return press;
}

namespace {
Modifiers from_sdl_mods(Uint16 m) {
  Modifiers mods;
  mods.alt = (m & KMOD_ALT) != 0;
  mods.ctrl = (m & KMOD_CTRL) != 0;
  mods.shift = (m & KMOD_SHIFT) != 0;
  mods.mac_cmd = false;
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

std::optional<InputEvent> translate(const SDL_Event& event, float scale,
                                    const ClipboardReader& clipboard) {
  // Written as a negation so that NaN is caught along with zero and negatives, before the scale is
  // used as a divisor.
  if (!(scale > 0.0F)) scale = 1.0F;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return key_press_event(KeyEvent{.key = event.key.keysym.sym,
                                      .pressed = event.type == SDL_KEYDOWN,
                                      .repeat = event.key.repeat != 0,
                                      .modifiers = from_sdl_mods(event.key.keysym.mod),
                                      .scancode = event.key.keysym.scancode},
                             clipboard);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
      return TextEditing{event.edit.text, event.edit.start};
    case SDL_TEXTEDITING_EXT:
      // Without text this yields the empty TextEditing that means the composition ended.
      if (event.editExt.text == nullptr) return TextEditing{};
      return TextEditing{event.editExt.text, event.editExt.start};
    case SDL_MOUSEMOTION:
      return PointerMoved{{event.motion.x / scale, event.motion.y / scale}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      auto b = from_sdl_button(event.button.button);
      if (!b) return std::nullopt;
      // SDL's button event carries no modifiers, so they are the ones held when this runs. At
      // scale 2, x = 300 becomes 150.
      return PointerButtonEvent{.button = *b,
                                .pressed = event.type == SDL_MOUSEBUTTONDOWN,
                                .position = {event.button.x / scale, event.button.y / scale},
                                .modifiers = from_sdl_mods(static_cast<Uint16>(SDL_GetModState()))};
    }
    case SDL_MOUSEWHEEL:
      // Wheel steps are counted in lines, not pixels, so the scale doesn't apply.
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
      return std::nullopt;
    case SDL_DROPFILE: {
      if (event.drop.file == nullptr) return std::nullopt;
      auto file =
          std::make_shared<DroppedFile>(DroppedFile{std::filesystem::path(event.drop.file)});
      return FileDropped{std::move(file)};
    }
    case SDL_DROPTEXT:
      // SDL passes dropped text in the same `file` member as a dropped path.
      if (event.drop.file == nullptr) return std::nullopt;
      return TextDropped{event.drop.file};
    default:
      return std::nullopt;
  }
}

}  // namespace tavro::ui::toolkit
