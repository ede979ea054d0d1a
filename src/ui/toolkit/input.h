#pragma once
// ui/toolkit/input.h: the per-window input log, built from the windowing layer's events.
//
// Dear ImGui 1.86 has no ordered input queue and no named keys, so every window keeps its own log
// of this frame's events in arrival order: key presses and releases with the five modifier flags,
// typed text, the input method's pre-edit text, copy, cut and paste (Ctrl+C, Ctrl+X and Ctrl+V
// arrive as these, not as key presses; a paste carries the clipboard's text), pointer moves,
// presses and releases, wheel steps, the window losing focus, and files and text dropped on it.
// Code that acts on an event consumes it, so that later readers in the same frame no longer see
// it. The log is cleared when the frame ends.
//
// ImGui gets its keys and typed text from this log at the start of the frame (Context), except
// the key presses the program takes as shortcuts (Context::set_withhold).
//
//   if (ui.input().consume_key(gui::keys::ESCAPE, {})) close();
//   for (const auto& e : ui.input().events()) if (auto* k = std::get_if<gui::KeyEvent>(&e)) ...
//
// Keys are the windowing layer's key codes (SDL keycodes); the few the shell itself needs are
// named in gui::keys.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/toolkit/geometry.h"

union SDL_Event;

namespace tavro::ui::toolkit {

using KeyCode = std::int32_t;

namespace keys {
inline constexpr KeyCode TAB = 9;
inline constexpr KeyCode ENTER = 13;
inline constexpr KeyCode ESCAPE = 27;
inline constexpr KeyCode SPACE = 32;
inline constexpr KeyCode F10 = 0x40000043;
}  // namespace keys

// The five modifier flags of a key chord. On Linux `command` is Ctrl and `mac_cmd` is never set.
struct Modifiers {
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool mac_cmd = false;
  bool command = false;
  bool operator==(const Modifiers&) const = default;
  [[nodiscard]] bool none() const { return !alt && !ctrl && !shift && !mac_cmd && !command; }
};
inline Modifiers shift_only() { return {.shift = true}; }
inline Modifiers ctrl_only() { return {.ctrl = true, .command = true}; }

enum class PointerButton : std::uint8_t { Primary, Secondary, Middle, Extra1, Extra2 };

struct KeyEvent {
  KeyCode key = 0;
  bool pressed = true;  // false for a release; auto-repeats are presses with `repeat`
  bool repeat = false;
  Modifiers modifiers;
  // The physical key (SDL scancode), the slot ImGui's key state is kept under; 0 when unknown.
  std::int32_t scancode = 0;
  bool operator==(const KeyEvent&) const = default;
};
struct TextEvent {
  std::string text;
  bool operator==(const TextEvent&) const = default;
};
// The input method's text being composed (not typed yet); empty when the composition ended.
// `cursor` is the caret's place in it, in code points.
struct TextEditing {
  std::string text;
  int cursor = 0;
  bool operator==(const TextEditing&) const = default;
};
// The platform's copy, cut and paste shortcuts (Ctrl+C, Ctrl+X, Ctrl+V, with whatever other
// modifiers were held, and the Copy, Cut and Paste keys). `key` and `scancode` are the key that
// was pressed.
struct CopyEvent {
  Modifiers modifiers;
  KeyCode key = 0;
  std::int32_t scancode = 0;
  bool operator==(const CopyEvent&) const = default;
};
struct CutEvent {
  Modifiers modifiers;
  KeyCode key = 0;
  std::int32_t scancode = 0;
  bool operator==(const CutEvent&) const = default;
};
struct PasteEvent {
  std::string text;  // the clipboard's text (empty when it holds none)
  Modifiers modifiers;
  KeyCode key = 0;
  std::int32_t scancode = 0;
  bool operator==(const PasteEvent&) const = default;
};
// Text dragged from another program and dropped on the window (a link from a browser, say).
struct TextDropped {
  std::string text;
  bool operator==(const TextDropped&) const = default;
};
struct PointerMoved {
  Vec2 position;
  bool operator==(const PointerMoved&) const = default;
};
struct PointerButtonEvent {
  PointerButton button = PointerButton::Primary;
  bool pressed = true;
  Vec2 position;
  Modifiers modifiers;
  bool operator==(const PointerButtonEvent&) const = default;
};
// What a wheel delta counts: lines (notches of a wheel, SDL's unit), points of a precise
// touchpad, or pages.
enum class WheelUnit : std::uint8_t { Lines, Points, Pages };
struct WheelEvent {
  Vec2 delta;
  WheelUnit unit = WheelUnit::Lines;
  bool operator==(const WheelEvent&) const = default;
};
struct FocusLost {
  bool operator==(const FocusLost&) const = default;
};
// A file dropped on the window; shared, since several readers may keep it.
struct DroppedFile {
  std::filesystem::path path;
};
struct FileDropped {
  std::shared_ptr<const DroppedFile> file;
  bool operator==(const FileDropped& o) const { return file == o.file; }
};

using InputEvent =
    std::variant<KeyEvent, TextEvent, PointerMoved, PointerButtonEvent, WheelEvent, FocusLost,
                 FileDropped, TextEditing, CopyEvent, CutEvent, PasteEvent, TextDropped>;

class InputLog {
 public:
  void push(InputEvent event);
  // Drops this frame's events; the pointer's latest position and held buttons stay known.
  void end_frame();

  [[nodiscard]] const std::vector<InputEvent>& events() const { return events_; }

  // Removes every press (repeats included) of `key` whose modifiers equal `mods` exactly; returns
  // how many were removed.
  int consume_key(KeyCode key, Modifiers mods);
  // Removes the events at these indices (increasing, each once); later indices out of range are
  // ignored.
  void remove_at(const std::vector<std::size_t>& indices);
  // Removes every event for which `pred` holds; returns how many were removed.
  int consume_if(const std::function<bool(const InputEvent&)>& pred);
  // Whether this frame holds a press of `key` with exactly `mods` (reads only).
  [[nodiscard]] bool key_pressed(KeyCode key, Modifiers mods) const;

  // The pointer's latest known position (none before the pointer was seen in the window).
  [[nodiscard]] std::optional<Vec2> pointer() const { return pointer_; }
  // Where a pointer button was first pressed this frame, when one was.
  [[nodiscard]] std::optional<Vec2> press_position() const;
  [[nodiscard]] bool any_button_held() const { return held_ != 0; }
  [[nodiscard]] bool button_held(PointerButton button) const {
    return (held_ & (1U << static_cast<unsigned>(button))) != 0;
  }
  // The files dropped on the window this frame, in drop order.
  [[nodiscard]] std::vector<std::shared_ptr<const DroppedFile>> dropped_files() const;
  // The texts dropped on the window this frame, in drop order.
  [[nodiscard]] std::vector<std::string> dropped_texts() const;
  // The modifiers held now, as the last key event reported them.
  [[nodiscard]] Modifiers modifiers() const { return modifiers_; }
  // Whether the key is held down now (pressed and not yet released; a focus loss releases all).
  [[nodiscard]] bool key_down(KeyCode key) const;

 private:
  std::vector<InputEvent> events_;
  std::optional<Vec2> pointer_;
  unsigned held_ = 0;
  Modifiers modifiers_;
  std::vector<KeyCode> keys_down_;
};

// Reads the clipboard's text for a paste (SDL's clipboard unless a test gives its own).
using ClipboardReader = std::function<std::string()>;

// The event as the log keeps it, or none for events the log does not record (window events,
// user events, ...). `scale` converts the windowing layer's pixels into points.
std::optional<InputEvent> translate(const SDL_Event& event, float scale = 1.0F,
                                    const ClipboardReader& clipboard = {});

// Whether a key press is the platform's copy, cut or paste shortcut, and which.
enum class ClipboardKey : std::uint8_t { None, Copy, Cut, Paste };
ClipboardKey clipboard_key(KeyCode key, const Modifiers& modifiers);
// A key press as the log keeps it: a copy, cut or paste event for those shortcuts (a paste reads
// the clipboard), else the key event itself.
InputEvent key_press_event(const KeyEvent& press, const ClipboardReader& clipboard);

}  // namespace tavro::ui::toolkit
