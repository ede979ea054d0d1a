#pragma once
// app/engine_window/install_report.h: what the running engine set-up job last reported, for the
// engine status indicator: the stage it began last and the download it last counted. Kept by the
// engine window's room (engine_window.h); cleared when the job ends.
//
//   const auto& report = view.engine_window().install_report;
//   if (report.stage) ...   // a job runs
#include <cstdint>
#include <optional>

#include "provision/setup_job.h"

namespace tavro::app::engine_window {

struct InstallReport {
  std::uint64_t job = 0;
  std::optional<provision::setup::Stage> stage;  // none while no job runs
  std::optional<provision::job::InstallProgress> download;
};

namespace install_report {
// A stage began: a later job starts afresh; a report of an earlier job is ignored.
void stage_began(InstallReport& report, const provision::setup::StageEvent& event);
// A download counted bytes (only while its job's stage runs).
void download_counted(InstallReport& report, const provision::job::InstallProgress& progress);
// The job ended: nothing runs any more.
void job_ended(InstallReport& report, std::uint64_t job);
}  // namespace install_report

}  // namespace tavro::app::engine_window
