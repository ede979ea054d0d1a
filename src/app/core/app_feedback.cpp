// The App's side of Report a Bug and Make a Suggestion: Send starts a background job that writes
// the game (bug reports that ask for it), builds the envelope and sends it; the frame takes the
// job's result into the window and the notices. Nothing here waits on the network.
#include <chrono>
#include <cstdlib>

#include "app/core/core.h"
#include "app/core/feedback_state.h"
#include "app/core/states.h"
#include "app/files/save.h"
#include "base/log.h"
#include "platform/crash_report/client.h"

namespace tavro::app::core {

namespace {
namespace fb = services::feedback;
constexpr std::string_view TARGET = "tavro_app::app::feedback_flow";
// While a report is on its way the frame looks for its result this often.
constexpr auto POLL = std::chrono::milliseconds(50);

FeedbackKind flag_kind(fb::FeedbackKind kind) {
  return kind == fb::FeedbackKind::Bug ? FeedbackKind::BugReport : FeedbackKind::Suggestion;
}
}  // namespace

void Core::send_feedback(fb::FeedbackKind kind, fb::FeedbackDraft draft) {
  if (states_->windows.feedback.job) return;  // one report at a time
  const bool with_game = kind == fb::FeedbackKind::Bug && draft.include_game;
  std::shared_ptr<files::SaveSnapshot> snapshot;
  if (with_game) {
    commit_pending_edits();
    snapshot = std::make_shared<files::SaveSnapshot>(
        files::SaveSnapshot::take(session_->game(), &session_->store(), document_));
  }
  auto job = std::make_shared<FeedbackJob>();
  {
    FeedbackState& s = states_->windows.feedback;
    s.window(kind).sending = true;
    s.job = job;
    s.job_kind = kind;
  }
  std::string home;
  if (services_.getenv) {
    home = services_.getenv("HOME").value_or("");
  } else if (const char* h = std::getenv("HOME")) {
    home = h;
  }
  auto maps = settings_.save.include_maps ? review::payload::IncludeMaps::Yes
                                          : review::payload::IncludeMaps::No;
  ask_repaint_at(now() + POLL);
  runtime_->spawn_blocking([job, snapshot, maps, kind, text = std::move(draft.text),
                            sender = services_.feedback, home = std::move(home)] {
    fb::FeedbackReport report{text, std::nullopt, kind};
    if (snapshot) {
      auto sgf = files::record_text(*snapshot, maps);
      if (!sgf) {
        std::lock_guard lock(job->lock);
        job->game_error = files::save_error_text(sgf.error());
        job->done = true;
        return;
      }
      report.game = std::move(*sgf);
    }
    fb::SendResult result;
    if (!sender.dsn) {
      result = {fb::SendOutcome::NoClient, {}};
    } else {
      auto envelope = fb::build_envelope(report, sender, platform::crash_report::new_event_id(),
                                         platform::crash_report::now_rfc3339(), home);
      result = fb::send(sender, envelope);
    }
    std::lock_guard lock(job->lock);
    job->result = std::move(result);
    job->done = true;
  });
}

void Core::feedback_tick() {
  const auto& job = states_->windows.feedback.job;
  if (!job) return;
  std::optional<fb::SendResult> result;
  std::optional<std::string> game_error;
  {
    std::lock_guard lock(job->lock);
    if (!job->done) {
      ask_repaint_at(now() + POLL);
      return;
    }
    result = std::move(job->result);
    game_error = std::move(job->game_error);
  }
  fb::FeedbackKind kind = fb::FeedbackKind::Bug;
  {
    FeedbackState& s = states_->windows.feedback;
    kind = s.job_kind;
    s.job.reset();
    auto& window = s.window(kind);
    if (game_error) {
      fb::game_failed(window, notices_, *game_error);
    } else if (result) {
      fb::report_outcome(window, notices_, *result);
      if (result->outcome == fb::SendOutcome::Sent)
        base::log::info(TARGET, "feedback sent",
                        {{"kind", std::string(fb::word(kind))}, {"status", result->detail}});
    }
  }
  // The window of the report shows the thanks, or the form again with the draft.
  flags_.feedback = true;
  flags_.feedback_kind = flag_kind(kind);
}

}  // namespace tavro::app::core
