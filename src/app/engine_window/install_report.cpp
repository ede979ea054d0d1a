// The engine set-up job's reports as the room keeps them for the status indicator.
#include "app/engine_window/engine_window.h"

namespace tavro::app::engine_window {

namespace install_report {

// Folds the job's events into one InstallReport, using the job number to tell late reports from
// current ones. handle_event lets the install flow see each event first, then updates the report.
// With job 5 on record, a stage of job 4 is dropped, while one of job 6 takes over and clears the
// old download.
void stage_began(InstallReport& report, const provision::setup::StageEvent& event) {
  if (report.stage && event.job < report.job) return;
  if (!report.stage || event.job != report.job) report.download.reset();
  report.job = event.job;
  report.stage = event.stage;
}

void download_counted(InstallReport& report, const provision::job::InstallProgress& progress) {
  // Needs an exact match, so a count for job 6 is dropped until a stage of job 6 has been
  // recorded.
  if (!report.stage || progress.job != report.job) return;
  report.download = progress;
}

void job_ended(InstallReport& report, std::uint64_t job) {
  // While job 5 runs, a late end of job 4 must not clear it.
  if (report.stage && job < report.job) return;
  report = InstallReport{.job = job, .stage = std::nullopt, .download = std::nullopt};
}

}  // namespace install_report

bool EngineWindow::handle_event(runtime::UiEvent& event, const Needs& needs) {
  namespace ue = runtime::ui_event;
  follow_install(event, needs);
  if (auto* stage = std::get_if<ue::SetupJobReport>(&event); stage && stage->payload) {
    install_report::stage_began(state_.install_report, *stage->payload);
    return true;
  }
  if (auto* progress = std::get_if<ue::SetupProgress>(&event); progress && progress->payload) {
    install_report::download_counted(state_.install_report, *progress->payload);
    return true;
  }
  if (auto* done = std::get_if<ue::SmokeTestResult>(&event); done && done->payload) {
    install_report::job_ended(state_.install_report, done->payload->job);
    return false;  // the outcome still goes on to whoever started the job
  }
  return false;
}

}  // namespace tavro::app::engine_window
