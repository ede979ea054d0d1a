#pragma once
// ui/frame/frame_input_guards.h: what keeps a key from the program's shortcuts, read from the
// GUI context, and which key presses ImGui's widgets never get.
//
// The guards are read for one window (its viewport): a modal dialog on top, a popup or menu open
// (the engine status popover counts apart), a text field being edited, the keyboard owned by an
// auxiliary window, the "keyboard held" mark an auxiliary window left. A key press the program
// takes as a shortcut is withheld from ImGui, so that a text field never sees it; a field keeps
// its editing keys (arrows, Backspace, Space, Delete, Home, End, PageUp, PageDown) and every key
// without Ctrl or Alt, and a popup or modal keeps every key for its navigation. While the focus
// Tab moved to a panel's widget is drawn, Space and Enter reach that widget; a widget that reads
// the arrows, Space and Enter itself (the board's cursor) has them from the log, never the
// toolkit's navigation.
//
//   ui.set_withhold([&](const gui::Context& c, const gui::InputEvent& e) {
//     return shell::withheld_from_widgets(app.keymap(), shell::read_guards(c, true), e);
//   });

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "keymap/keymap.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::frame {

struct InputGuards {
  bool modal_open = false;
  bool popup_open = false;  // a popup or menu other than the engine status popover
  bool engine_popover_open = false;
  bool text_focus = false;
  bool keyboard_elsewhere = false;
  bool keyboard_held = false;
  // Main window only: Tab moved the focus to a panel's widget and it is drawn there; Space and
  // Enter are that widget's.
  bool panel_focus = false;
  // ... and that widget reads the arrow keys, Space and Enter itself (the board's cursor).
  bool focus_reads_arrows = false;
  // Nothing a key runs: a field is edited, a modal is up or a popup other than the popover.
  [[nodiscard]] bool blocked() const { return text_focus || modal_open || popup_open; }
  bool operator==(const InputGuards&) const = default;
};

// What was open in the window as its input reached the toolkit at the start of the frame (a menu
// or popup other than the popover, a modal). A key that arrived then belongs to the menu even when
// the menu closes on it while it is drawn, so the frame's input reads these as open too.
struct OpenAtInput {
  std::uint64_t frame = 0;
  bool popup = false;
  bool modal = false;
};
inline constexpr std::string_view OPEN_AT_INPUT_ID = "frame open at input";

// Where the engine status popover's opener keeps the popup's toolkit id (its ImGui popup id).
inline constexpr std::string_view ENGINE_POPOVER_ID = "engine_status_popover";

// The guards of the window `ui` draws; `main_window` false for a pop-out window, where the
// keyboard is never elsewhere.
InputGuards read_guards(const toolkit::Context& ui, bool main_window);

// Whether ImGui's widgets must not get this event: a key press bound in the keymap that the
// guards let through to it. Releases, text and the clipboard events always reach the widgets.
bool withheld_from_widgets(const keymap::Keymap& keymap, const InputGuards& guards,
                           const toolkit::InputEvent& event);

namespace input {
// The zoom commands (Zoom In, Zoom Out, Actual Size) of this frame's key presses, in order: the
// first binding a press matches decides, and a press whose first match is another command gives
// nothing. The welcome page honours these while it owns the screen.
std::vector<keymap::Action> zoom_key_actions(const toolkit::Context& ui,
                                             const keymap::Keymap& keymap);
}  // namespace input

}  // namespace tavro::ui::frame
