#pragma once
// ui/shell/frame_input_build.h: one window's input log as the App's frame input, and the App's
// answer applied back to the log.
//
// Each frame the shell reads the window's guards (frame_input_guards.h) and its events in order:
// key presses and releases as chords (keys the keymap cannot name are left out), copy, cut and
// paste, and typed text; the modifiers held now and the frame number go with them. After
// `App::handle_frame_input` the presses it consumed leave the log, so that nothing later in the
// frame sees them; Undo and Redo presses leave it too when the App asks, and the text field
// being edited lets go of the keyboard when the App is about to change the document under it.
//
//   auto built = shell::build_frame_input(ui);
//   shell::apply_frame_input_result(ui, keymap, built, app.handle_frame_input(built.input));

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/core/frame_input.h"
#include "keymap/keymap.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::shell {

struct BuiltFrameInput {
  app::core::FrameInput input;
  // For each event of `input`, the index of its event in the window's log.
  std::vector<std::size_t> log_index;
};

// The guards of the window as the App reads them (the flags the toolkit knows).
app::core::FrameGuards frame_guards(const toolkit::Context& ui, bool main_window);

// `popout` names the pop-out window whose input this is; none for the main window.
BuiltFrameInput build_frame_input(const toolkit::Context& ui,
                                  std::optional<std::uint64_t> popout = std::nullopt);

// Removes the consumed presses (and, when asked, every Undo or Redo press of the keymap) from the
// window's log, and ends the editing of the active text field when asked.
void apply_frame_input_result(toolkit::Context& ui, const keymap::Keymap& keymap,
                              const BuiltFrameInput& built,
                              const app::core::FrameInputResult& result);

}  // namespace tavro::ui::shell
