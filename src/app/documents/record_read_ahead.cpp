/*
 * Starts a detached thread that lowers its own priority before it runs the job.
 */
#include "app/documents/record_read_ahead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <utility>

#include "runtime/blocking_jobs.h"

namespace tavro::app::documents {

bool run_below_window(int niceness, std::function<void()> job) {
  try {
    std::thread([niceness, job = std::move(job)] {
      // On Linux, setpriority given a thread id renices that thread alone; if it fails, the job
      // still runs.
      const runtime::DetachedJob counted;
      (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), niceness);
      job();
    }).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

}  // namespace tavro::app::documents
