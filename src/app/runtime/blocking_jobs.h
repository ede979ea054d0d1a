#pragma once
// How many jobs of the blocking pools are running now, in the whole process.
#include <cstddef>

namespace tavro::runtime {

// Blocking jobs still running in the process. A job stuck past its runtime's shutdown goes on on
// its own thread; a process that ends while one runs must not run its static destructors under it.
[[nodiscard]] std::size_t blocking_jobs_running();

}  // namespace tavro::runtime
