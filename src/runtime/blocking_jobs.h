#pragma once
// How many jobs of the blocking pools are running now, in the whole process.
#include <cstddef>

namespace tavro::runtime {

// Blocking jobs still running in the process. A job stuck past its runtime's shutdown goes on on
// its own thread; a process that ends while one runs must not run its static destructors under it.
[[nodiscard]] std::size_t blocking_jobs_running();

// Held by a detached thread for its whole run, so that it counts among the blocking jobs above:
//   std::thread([] { runtime::DetachedJob counted; ... }).detach();
class DetachedJob {
 public:
  DetachedJob();
  ~DetachedJob();
  DetachedJob(const DetachedJob&) = delete;
  DetachedJob& operator=(const DetachedJob&) = delete;
};
// Detached threads running now (a part of blocking_jobs_running()).
[[nodiscard]] std::size_t detached_jobs_running();

}  // namespace tavro::runtime
