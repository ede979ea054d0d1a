#pragma once
// The calling thread's processor time and the order statistics of timings, for the benchmarks
// that time one part of a frame.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tavro::bench_timing {

// Processor time of the calling thread so far, in milliseconds.
inline double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The timing at share `q` (0 to 1) of the sorted timings, the nearest rank; 0 for none.
inline double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

inline double median(std::vector<double> v) { return quantile(std::move(v), 0.5); }

// The calling thread's processor time of each of `count` calls of `step` (a frame, say).
template <class Step>
std::vector<double> time_each(int count, Step&& step) {
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const double c0 = thread_cpu_ms();
    step();
    out.push_back(thread_cpu_ms() - c0);
  }
  return out;
}

}  // namespace tavro::bench_timing
