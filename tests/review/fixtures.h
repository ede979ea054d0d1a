#pragma once
// Small analysed games for the review's tests: a main line of nodes 1..n under root 0, the
// stored analysis of each, made by hand.

#include <cmath>
#include <optional>
#include <vector>

#include "review/analysis.h"
#include "review/line.h"
#include "review/report.h"

namespace tavro::review::test {

inline NodeKey key(std::uint32_t i) { return NodeKey{i, 1}; }

// A line of `moves` moves alternating Black, White, ... at distinct points.
inline GameLine alternating_line(std::size_t moves, std::uint8_t size = 19) {
  GameLine line;
  line.width = line.height = size;
  line.nodes.push_back(LineNode{key(0), std::nullopt, std::nullopt, 0});
  for (std::size_t i = 1; i <= moves; ++i) {
    PlayedMove m{std::uint8_t((i - 1) % 2),
                 Vertex::at(std::uint8_t(i % size), std::uint8_t(i / size))};
    line.nodes.push_back(
        LineNode{key(std::uint32_t(i)), key(std::uint32_t(i - 1)), m, std::uint32_t(i)});
  }
  return line;
}

inline NodeAnalysis with_root(double score, double winrate = 0.5, std::uint32_t visits = 100) {
  NodeAnalysis a;
  RootInfo r;
  r.score_lead = score;
  r.winrate = winrate;
  r.visits = visits;
  a.root = r;
  a.completed = true;
  a.origin = AnalysisOrigin::Engine;
  return a;
}

inline Candidate candidate(Vertex v, std::uint32_t order, double score,
                           std::optional<double> prior = 0.1, std::uint32_t visits = 10) {
  Candidate c;
  c.move = v;
  c.order = order;
  c.score_lead = score;
  c.prior = prior;
  c.visits = visits;
  c.pv = {v};
  return c;
}

// Root scores chosen so that each move loses the given points from the mover's side.
inline Analyses analyses_with_losses(const GameLine& line, const std::vector<double>& losses) {
  Analyses out;
  double score = 0;
  out[line.nodes[0].node] = with_root(score);
  for (std::size_t i = 1; i < line.nodes.size(); ++i) {
    bool white = line.nodes[i].move->colour == 1;
    double loss = i - 1 < losses.size() ? losses[i - 1] : 0;
    score += white ? loss : -loss;
    out[line.nodes[i].node] = with_root(score, 0.5 + score / 100);
  }
  return out;
}

}  // namespace tavro::review::test
