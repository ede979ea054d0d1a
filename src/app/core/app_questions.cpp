// The answer of Discard all analysis?, and the quit flow: the window system's close, the Quit
// command, the quit question's answers and the save that ends it.
#include <utility>
#include <variant>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "base/log.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::questions";
using forms::quit::QuitState;
}  // namespace

void Core::answer_discard(forms::DiscardAnswer answer) {
  if (answer == forms::DiscardAnswer::None) return;
  flags_.discard_question = false;
  if (answer == forms::DiscardAnswer::Discard) {
    request_current();
    document_.view_changed = true;
  }
}

bool Core::window_close_requested() {
  refresh_after_game_change();
  const auto before = states_->windows.dialogs.quit;
  const auto step = forms::quit::on_close_request(before, document_.modified);
  states_->windows.dialogs.quit = step.state;
  if (!step.close_now) {
    base::log::info(TARGET, "close asked with unsaved edits; the quit question asks");
    repaint();
  }
  return step.close_now;
}

void Core::quit_frame() {
  const bool requested = std::exchange(requests_.quit, false);
  if (requested) refresh_after_game_change();
  const bool modified = document_.modified;
  {
    DialogsState& d = states_->windows.dialogs;
    if (requested) d.quit = forms::quit::on_quit_request(d.quit, modified);
    d.quit = forms::quit::on_frame(d.quit);
  }
}

void Core::answer_quit(forms::quit::QuitAnswer answer) {
  using forms::quit::QuitAnswer;
  const auto before = states_->windows.dialogs.quit;
  if (before != QuitState::Asking || answer == QuitAnswer::None) return;
  bool started = false;
  switch (answer) {
    case QuitAnswer::Cancel:
      updates_.call_off_restart();  // a restart asked for is called off
      break;
    case QuitAnswer::DiscardAndQuit:
      repaint();
      break;
    case QuitAnswer::SaveAndQuit: {
      // Every answer delivered so far goes into the file; the rest of the analysis stops.
      poll_analysis(session_->drain(engine_updates_));
      stop_all();
      refresh_after_game_change();
      started = documents_.save(documents_needs());
      repaint();
      break;
    }
    case QuitAnswer::None:
      break;
  }
  states_->windows.dialogs.quit =
      forms::quit::on_answer(states_->windows.dialogs.quit, answer, started);
}

bool Core::quit_closing() const { return states_->windows.dialogs.quit == QuitState::Closing; }

}  // namespace tavro::app::core
