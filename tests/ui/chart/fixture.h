/*
 * Builds a straight line of moves in memory and lets a test attach analysis position by position,
 * then turns both into a chart series. Positions are addressed by index, and key() links the
 * line's nodes to their analyses.
 */
#pragma once
// A made-up line with analysis for the chart's tests.
#include <optional>
#include <vector>

#include "ui/chart/series.h"

namespace tavro::ui::chart::testing {

inline game::NodeKey key(std::size_t i) { return {static_cast<std::uint32_t>(i + 1), 1}; }

struct Fixture {
  review::GameLine line;
  review::Analyses analyses;
  double komi = 6.5;

  // The root and `moves` moves, Black first, on a board of the size.
  explicit Fixture(std::size_t moves, std::uint8_t size = 19) {
    line.width = line.height = size;
    for (std::size_t i = 0; i <= moves; ++i) {
      review::LineNode n;
      n.node = key(i);
      if (i > 0) {
        n.parent = key(i - 1);
        // Odd moves are Black's (0) and even ones White's (1). Points run along the rows, so move
        // 1 is at (1, 0).
        n.move = review::PlayedMove{static_cast<std::uint8_t>((i - 1) % 2),
                                    review::Vertex::at(static_cast<std::uint8_t>(i % size),
                                                       static_cast<std::uint8_t>(i / size % size))};
      }
      n.move_number = static_cast<std::uint32_t>(i);
      line.nodes.push_back(n);
    }
  }
  // Creates an empty entry if the position has none.
  review::NodeAnalysis& at(std::size_t i) { return analyses[key(i)]; }
  // The lead counts from Black's side; an ownership map already set is kept.
  void score(std::size_t i, double lead, double winrate = 0.5,
             std::optional<double> stdev = std::nullopt) {
    review::RootInfo r;
    r.visits = 500;
    r.score_lead = lead;
    r.winrate = winrate;
    r.score_stdev = stdev;
    at(i).root = r;
  }
  ChartSeries build(ReviewContext context = {}) const {
    return chart::build(line, komi, analyses, context);
  }
};

}  // namespace tavro::ui::chart::testing
