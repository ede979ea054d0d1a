#pragma once
// review/sample_analysis.h: a made-up but plausible analysis of a position, the same on every
// call: the root drifting with the move number, ownership leaning toward the stones, a policy
// spread over the empty points, and candidates on distinct empty points ranked by visits, each
// with a line. The program's built-in sample record and the benchmarks' analysed games carry it.
//
//   review::NodeAnalysis a = review::sample_analysis(cells, 19, 19, move, 83, 30, 10);
#include <cstddef>
#include <cstdint>
#include <span>

#include "review/analysis.h"

namespace tavro::review {

// `cells` holds one byte per point (0 empty, 1 black, 2 white), row-major. With `mover_view` the
// lower-ranked candidates are worse for the side to play (Black after an even number of moves);
// without, they are worse for Black whoever plays.
NodeAnalysis sample_analysis(std::span<const std::uint8_t> cells, std::uint8_t width,
                             std::uint8_t height, std::size_t move, std::size_t moves,
                             std::size_t candidates, std::size_t line_length,
                             bool mover_view = false);

}  // namespace tavro::review
