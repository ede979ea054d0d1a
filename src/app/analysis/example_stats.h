#pragma once
// app/analysis/example_stats.h: the made-up engine of the manual's Engine Stats figure, one sample
// at a time.
//
//   StatsSample s = engine_stats::example_sample(count);   // count quarter seconds in
#include <cstdint>

#include "app/analysis/engine_stats.h"

namespace tavro::app::analysis::engine_stats {

// The made-up engine's sample number `count` (a quarter of a second of engine time each): smooth
// curves over time, so the rates move and the graphs fill as over a real engine at work.
StatsSample example_sample(std::uint64_t count);

}  // namespace tavro::app::analysis::engine_stats
