#pragma once
// app/engine_setup/setup_events.h: the engine setup job on the program's runtime, its reports
// posted to the interface thread as UiEvents:
//   - ui_event::SetupProgress{job::InstallProgress}   one per download progress record
//   - ui_event::SetupJobReport{setup::StageEvent}     when a stage begins
//   - ui_event::SmokeTestResult{setup::SetupOutcome}  once, at the end
//
//   engine_setup::start_setup_job(runtime, sender, std::move(job));   // returns at once
#include "provision/setup_job.h"
#include "runtime/runtime.h"

namespace tavro::app::engine_setup {

// The sink that posts each report of a job as its UiEvent.
provision::setup::SetupSink ui_event_sink(const runtime::UiEventSender& sender);

// Runs the job on the runtime's blocking pool (its engine test on the runtime's Asio context),
// reporting through `sender`.
void start_setup_job(runtime::BackgroundRuntime& runtime, const runtime::UiEventSender& sender,
                     provision::setup::SetupJob job);

}  // namespace tavro::app::engine_setup
