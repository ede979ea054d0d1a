#pragma once
// app/core/frame_input.h: one window's keyboard and clipboard input for one frame, as the App
// reads it, and what the App hands back for the toolkit to apply.
//
// The shell builds a FrameInput from the toolkit each frame (for the main window after its areas
// are drawn, and for every pop-out window), passes it to `Core::handle_frame_input` and applies
// the FrameInputResult to the window's input log. Nothing here knows the toolkit: keys are
// `keymap::KeyChord`s, the guards are plain flags the shell works out.
//
//   app::FrameInput in;
//   in.frame = app.frame();
//   in.modifiers = {.ctrl = true, .command = true};
//   in.events.push_back(app::frame_input::Key{.chord = {.key = keymap::Key::S, .ctrl = true,
//                                                       .command = true}});
//   app::FrameInputResult out = app.handle_frame_input(in);
//   for (std::size_t i : out.consumed) ...  // remove event i from the toolkit's input
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/point.h"
#include "keymap/keys.h"

namespace tavro::app::core {

// What the toolkit knows about the window this frame, worked out by the shell before the call.
// Every flag is about the window whose input this is (its viewport), unless it says otherwise.
struct FrameGuards {
  // A modal dialog is the top modal layer of the window.
  bool modal_open = false;
  // Any popup or menu is open in the window, the engine status popover not counted.
  bool popup_open = false;
  // The engine status popover ("engine_status_popover") is open.
  bool engine_popover_open = false;
  // A widget of the window has the keyboard focus (a text field, typically).
  bool text_focus = false;
  // Main window only: the auxiliary window that holds the keyboard was drawn this or the
  // previous frame, or the pointer is over it (the Logs window with the keyboard, say). The App
  // adds `modal_open` itself and ignores the flag in a pop-out window.
  bool keyboard_elsewhere = false;
  // The window's "keyboard held" mark is set (a widget of an auxiliary window has the focus).
  bool keyboard_held = false;
  // The help window is open and has set its keyboard flag (it takes Escape itself).
  bool help_holds_keyboard = false;
  // The board's text box is open (Escape belongs to it).
  bool board_text_box_open = false;
  // At least one auxiliary window is open (drawn inside the main window or on its own).
  bool aux_window_open = false;
  // An area gesture (a split being dragged, an area being moved) is in progress.
  bool area_gesture = false;
  // The in-app file browser is open and its list has the keyboard ...
  bool browser_has_keyboard = false;
  // ... and shows its grid of thumbnails with horizontal movement (Left/Right are its keys).
  bool browser_grid_horizontal = false;
  // An App text field handles its own undo this frame: Undo/Redo presses that the App takes must
  // be removed from the toolkit's input (see FrameInputResult::drop_undo_redo).
  bool text_field_owns_undo = false;
  // The Settings window's Shortcuts tab is recording the keys of a command: the App does nothing.
  bool recording_keys = false;
};

// The modifier flags held now (the five flags of a key chord; off Apple platforms Control sets
// both `ctrl` and `command`).
struct HeldModifiers {
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool mac_cmd = false;
  bool command = false;
  bool operator==(const HeldModifiers&) const = default;
};

namespace frame_input {
// A key press or release: the logical key with the five flags as the windowing layer reported
// them. Auto-repeats are presses with `repeat` set. Ctrl+C/X/V arrive as Copy/Cut/Paste instead.
struct Key {
  keymap::KeyChord chord;
  bool pressed = true;
  bool repeat = false;
  bool operator==(const Key&) const = default;
};
// The platform's copy shortcut (Ctrl+C on Linux).
struct Copy {
  bool operator==(const Copy&) const = default;
};
// The platform's cut shortcut (Ctrl+X on Linux).
struct Cut {
  bool operator==(const Cut&) const = default;
};
// A paste, with the clipboard's text (any size, any bytes: the App never blocks on it). Dropped
// text arrives as a paste as well.
struct Paste {
  std::string text;
  bool operator==(const Paste&) const = default;
};
// Characters typed (committed text, IME commits included; pre-edit text never comes here).
struct Text {
  std::string text;
  bool operator==(const Text&) const = default;
};
using Event = std::variant<Key, Copy, Cut, Paste, Text>;
}  // namespace frame_input

struct FrameInput {
  FrameGuards guards;
  // The pop-out window whose input this is (docking::PopoutWindow::id); none for the main window.
  std::optional<std::uint64_t> popout_id;
  // The board point under the pointer on the focused board, when the pointer is over it (the
  // region paste puts the stones there).
  std::optional<game::Point> board_point;
  // The modifiers held at the end of the frame's events.
  HeldModifiers modifiers;
  // The frame number (Core::frame() for the main window); paste requests expire by it.
  std::uint64_t frame = 0;
  // The window's events in arrival order.
  std::vector<frame_input::Event> events;
};

struct FrameInputResult {
  // Indices into FrameInput::events of key presses the shell must remove from the toolkit's input
  // so that nothing later in the frame sees them (an Escape that cancelled or closed something),
  // in increasing order.
  std::vector<std::size_t> consumed;
  // Indices of key presses taken as shortcuts (a command was found for them, or a region key),
  // in increasing order (they may also be listed in `consumed`), for readers that want to skip
  // them.
  std::vector<std::size_t> taken;
  // Remove every Undo/Redo key press (the chords bound to undo and redo) from the toolkit's input:
  // an App text field that owns its undo must not also undo its own text.
  bool drop_undo_redo = false;
  // Take the keyboard focus away from the App's own text editors and drop their unsaved edit
  // buffers (an Undo/Redo is about to change the document under them).
  bool release_text_focus = false;
  bool operator==(const FrameInputResult&) const = default;
};

}  // namespace tavro::app::core
