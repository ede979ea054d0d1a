// The App's handling of the small background results: a copied game, a settings write, the game
// written for a bug report, the file browser's listings and previews, and the reasoned drop of a
// result nothing waits for.
#include <algorithm>
#include <string>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/dropped_event.h"
#include "base/log.h"

namespace tavro::app::core {

namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view APP_RESULTS_TARGET = "tavro_app::app";

notices::NoticeText error_text(std::string id, std::string error) {
  return notices::message(std::move(id), {{"error", std::move(error)}});
}
}  // namespace

std::string_view to_string(DroppedEvent reason) {
  switch (reason) {
    case DroppedEvent::NoJobStarted:
      return "no job of the App posts it";
    case DroppedEvent::WindowClosed:
      return "its window is closed";
    case DroppedEvent::NothingWaiting:
      return "nothing waits for it";
    case DroppedEvent::UnknownLane:
      return "a lane the App did not open";
  }
  return "no job of the App posts it";
}

void Core::drop_event(std::string_view name, DroppedEvent reason) {
  base::log::debug(APP_RESULTS_TARGET, "background result dropped",
                   {{"event", std::string(name)}, {"reason", std::string(to_string(reason))}});
}

void Core::handle_game_copied(ue::GameCopied& copied) {
  // The copy job has put the text on the clipboard already; the event carries its size.
  if (copied.outcome) {
    notice_board_.list().show_info(
        notices::message("files-game-copied", {{"bytes", std::to_string(*copied.outcome)}}));
  } else {
    notice_board_.list().error(error_text("files-game-copy-failed", copied.outcome.error()));
  }
}

void Core::handle_settings_saved(const ue::SettingsSaved& saved) {
  if (!saved.outcome)
    notice_board_.list().error(error_text("files-settings-save-failed", saved.outcome.error()));
}

void Core::handle_feedback_game_written(ue::FeedbackGameWritten& written) {
  if (!written.outcome) {
    // The report was not sent: the window stays open with what the user wrote.
    questions_.flags_mut().feedback = true;
    notice_board_.list().error(error_text("files-feedback-game-failed", written.outcome.error()));
    return;
  }
  drop_event("FeedbackGameWritten", DroppedEvent::NothingWaiting);
}

}  // namespace tavro::app::core
