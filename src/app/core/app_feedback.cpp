// The feedback room's side in the Core: what the room is handed at each call, its commands, and
// the windows a call leaves open (the Core keeps the window flags).
#include <chrono>
#include <memory>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/files/save.h"

namespace tavro::app::core {

feedback::Needs Core::feedback_needs() {
  return feedback::Needs{
      .sender = sender_,
      .runtime = *runtime_,
      .notices = notice_board_.list(),
      .settings = settings(),
      .data_root = data_root_,
      .report_sender = services_.feedback,
      .getenv = services_.getenv,
      .unix_seconds = unix_seconds(),
      .translate_open = questions_.flags().translate,
      .repaint_after = [this](std::chrono::milliseconds after) { ask_repaint_at(now() + after); },
      .snapshot =
          [this] {
            commit_pending_edits();
            return std::make_shared<files::SaveSnapshot>(
                files::SaveSnapshot::take(session().game(), &session().store(), document()));
          },
  };
}

void Core::show_feedback(const feedback::Shown& shown) {
  if (shown.feedback) {
    questions_.set_window_open(*shown.feedback == services::feedback::FeedbackKind::Bug
                                   ? WindowId::ReportBug
                                   : WindowId::MakeSuggestion,
                               true);
  }
  if (shown.translate) questions_.set_window_open(WindowId::Translate, *shown.translate);
}

void Core::apply_feedback(const feedback::Command& command) {
  show_feedback(feedback_.apply(command, feedback_needs()));
}

void Core::toggle_translate_window() {
  show_feedback(feedback_.toggle_translate(feedback_needs()));
}

}  // namespace tavro::app::core
