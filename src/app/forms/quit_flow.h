#pragma once
// app/forms/quit_flow.h: the states of quitting with unsaved edits and what moves between them.
//
// Only unsaved edits make quitting ask; analysis that no file holds does not stop a close on its
// own. The close asked by the window system is let through or cancelled at once; the Quit command
// and the answers of the quit question move the state frame by frame; a save started by Save and
// quit ends in a close only when the file holds every edit.
//
//   auto step = dialogs::quit::on_close_request(state, modified);
//   if (!step.close_now) ... the question shows from this frame on
#include <cstdint>
#include <string_view>

namespace tavro::app::forms::quit {

enum class QuitState : std::uint8_t {
  Idle = 0,
  Asking = 1,
  Saving = 2,
  CloseNow = 3,
  Closing = 4,
};
std::string_view to_string(QuitState s);  // "idle", "asking", "saving", "close now", "closing"

// The quit question's buttons; NoAnswer on a frame nothing was pressed.
enum class QuitAnswer : std::uint8_t {
  SaveAndQuit = 0,
  DiscardAndQuit = 1,
  Cancel = 2,
  None = 255
};

// The window system asked to close the main window.
struct CloseStep {
  QuitState state = QuitState::Idle;
  bool close_now = false;  // false: the close is cancelled and the question asks
};
CloseStep on_close_request(QuitState state, bool modified);

// The Quit command (or a restart) asked to quit.
QuitState on_quit_request(QuitState state, bool modified);

// An answer of the question while it asks. `save_started` tells, for Save and quit, whether a
// save began (a save dialog cancelled starts none).
QuitState on_answer(QuitState state, QuitAnswer answer, bool save_started);

// A save finished. `complete`: it belongs to the open document and the file holds every edit.
QuitState on_save_finished(QuitState state, bool complete);

// The frame's own step: a close asked for is sent (CloseNow becomes Closing).
QuitState on_frame(QuitState state);

// Whether the question is drawn, and in which form.
[[nodiscard]] constexpr bool asking(QuitState s) { return s == QuitState::Asking; }
[[nodiscard]] constexpr bool saving(QuitState s) { return s == QuitState::Saving; }

}  // namespace tavro::app::forms::quit
