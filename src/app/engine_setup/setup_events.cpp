/*
 * Carries the setup job's reports over to the interface thread, and starts the job with that sink
 * in place.
 */
#include "app/engine_setup/setup_events.h"

#include <memory>

#include "runtime/asio.h"

namespace tavro::app::engine_setup {

provision::setup::SetupSink ui_event_sink(const runtime::UiEventSender& sender) {
  namespace ue = runtime::ui_event;
  // Each callback keeps its own copy of the sender, and each report is copied to shared storage,
  // since the reference it arrives by may end with the call.
  return provision::setup::SetupSink{
      [sender](const provision::job::InstallProgress& p) {
        runtime::post_ui_event(
            sender, ue::SetupProgress{std::make_shared<provision::job::InstallProgress>(p)});
      },
      [sender](const provision::setup::StageEvent& e) {
        runtime::post_ui_event(
            sender, ue::SetupJobReport{std::make_shared<provision::setup::StageEvent>(e)});
      },
      [sender](const provision::setup::SetupOutcome& out) {
        runtime::post_ui_event(
            sender, ue::SmokeTestResult{std::make_shared<provision::setup::SetupOutcome>(out)});
      },
  };
}

void start_setup_job(runtime::BackgroundRuntime& runtime, const runtime::UiEventSender& sender,
                     provision::setup::SetupJob job) {
  // Replaces any sink the caller set, and must come before the job is moved away.
  job.sink = ui_event_sink(sender);
  // The runtime is captured by reference, so it must outlive the task starter.
  provision::setup::start_setup_job(
      [&runtime](std::function<void()> task) { runtime.spawn_blocking(std::move(task)); },
      runtime::io_context(runtime), std::move(job));
}

}  // namespace tavro::app::engine_setup
