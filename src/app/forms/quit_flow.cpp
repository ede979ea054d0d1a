/*
 * Each function takes the current state and returns the next one without storing it, so the caller
 * must keep the result; Save and quit with unsaved edits runs Asking, Saving, CloseNow, Closing.
 */
#include "app/forms/quit_flow.h"

namespace tavro::app::forms::quit {

std::string_view to_string(QuitState s) {
  switch (s) {
    case QuitState::Idle:
      return "idle";
    case QuitState::Asking:
      return "asking";
    case QuitState::Saving:
      return "saving";
    case QuitState::CloseNow:
      return "close now";
    case QuitState::Closing:
      return "closing";
  }
  return "idle";
}

CloseStep on_close_request(QuitState state, bool modified) {
  if (state == QuitState::CloseNow || state == QuitState::Closing) return {state, true};
  if (!modified) return {state, true};
  // A close request during Saving also lands here if edits remain, and puts the question back.
  return {QuitState::Asking, false};
}

QuitState on_quit_request(QuitState state, bool modified) {
  if (state == QuitState::CloseNow || state == QuitState::Closing) return state;
  return modified ? QuitState::Asking : QuitState::CloseNow;
}

QuitState on_answer(QuitState state, QuitAnswer answer, bool save_started) {
  if (state != QuitState::Asking) return state;
  switch (answer) {
    case QuitAnswer::SaveAndQuit:
      // When no save began the question stays, so the user can choose again.
      return save_started ? QuitState::Saving : QuitState::Asking;
    case QuitAnswer::DiscardAndQuit:
      return QuitState::CloseNow;
    case QuitAnswer::Cancel:
      return QuitState::Idle;
    case QuitAnswer::None:
      break;
  }
  return state;
}

QuitState on_save_finished(QuitState state, bool complete) {
  if (state != QuitState::Saving) return state;
  // An incomplete save returns to Asking, not Idle, which keeps the quit pending.
  return complete ? QuitState::CloseNow : QuitState::Asking;
}

QuitState on_frame(QuitState state) {
  return state == QuitState::CloseNow ? QuitState::Closing : state;
}

}  // namespace tavro::app::forms::quit
