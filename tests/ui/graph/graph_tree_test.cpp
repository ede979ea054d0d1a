// The map of the engine's lines: which candidates each level keeps, line stones past the levels,
// moves several lines share, requests for missing analysis, and the queries.
#include "ui/graph/graph_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ui/graph/arrange.h"

namespace tavro::ui::graph {
namespace {

using review::Vertex;

// An analysis whose candidates are the given points, in that order, each leading `step` less
// than the one before (for Black), with an engine line of its own move followed by `pv`.
review::NodeAnalysis analysis(const std::vector<Vertex>& moves, double step = 0.5,
                              const std::vector<Vertex>& pv = {}) {
  review::NodeAnalysis a;
  a.completed = true;
  a.root = review::RootInfo{};
  a.root->visits = 100;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    review::Candidate c;
    c.move = moves[i];
    c.visits = static_cast<std::uint32_t>(100 - i);
    c.order = static_cast<std::uint32_t>(i);
    c.score_lead = -step * static_cast<double>(i);
    c.pv.push_back(moves[i]);
    c.pv.insert(c.pv.end(), pv.begin(), pv.end());
    a.candidates[c.move] = c;
  }
  return a;
}

std::vector<Vertex> points(int n, std::uint8_t row = 0) {
  std::vector<Vertex> out;
  for (int i = 0; i < n; ++i) out.push_back(Vertex::at(static_cast<std::uint8_t>(i), row));
  return out;
}

std::size_t count(const ForesightGraph& g, NodeKind kind) {
  return static_cast<std::size_t>(std::count_if(
      g.nodes.begin(), g.nodes.end(), [&](const ForesightNode& n) { return n.kind == kind; }));
}

TEST(GraphInput, OptionsAreClampedAndLevelsEndAtAZero) {
  struct Case {
    docking::ForceView options;
    std::vector<std::uint8_t> counts;
    std::uint32_t budget;
  };
  const auto view = [](std::uint8_t first, std::uint8_t second, std::uint8_t third,
                       std::uint8_t line, float loss = -1.2F) {
    docking::ForceView v;
    v.first = first;
    v.second = second;
    v.third = third;
    v.line = line;
    v.loss = loss;
    return v;
  };
  for (const auto& c : std::vector<Case>{
           {view(5, 3, 2, 3), {5, 3, 2}, 0},     // the defaults: no line stones
           {view(5, 0, 2, 3), {5}, 2},           // a zero ends the levels
           {view(5, 3, 0, 5), {5, 3}, 3},        // two levels, line 5
           {view(5, 3, 2, 2), {5, 3, 2}, 0},     // line 2 counts as 3
           {view(0, 9, 200, 99), {1, 5, 5}, 2},  // out of range, as a crafted layout file may be
       }) {
    const auto in = input_from(c.options, false);
    std::vector<std::uint8_t> counts;
    for (const auto& l : in.levels) counts.push_back(l.count);
    EXPECT_EQ(counts, c.counts);
    EXPECT_EQ(in.budget, c.budget);
  }
  EXPECT_EQ(input_from(view(5, 3, 2, 3, NAN), false).levels[0].threshold, 0.0F);
  EXPECT_EQ(input_from(view(5, 3, 2, 3, -50), false).levels[0].threshold, -10.0F);
  EXPECT_EQ(input_from(view(5, 3, 2, 3, 4), false).levels[0].threshold, 0.0F);
  const auto hidden = input_from(view(5, 3, 2, 5), true);
  EXPECT_TRUE(hidden.levels.empty());
  EXPECT_EQ(hidden.budget, 0U);
}

// Every position has ten candidates, all within the threshold.
class FullMap : public ::testing::Test {
 protected:
  std::map<Path, review::NodeAnalysis> store;
  review::NodeAnalysis root = analysis(points(10), 0.1);
  GrowInput input = input_from(docking::ForceView{}, false);
  void SetUp() override {
    input.root_analysis = &root;
    input.lookup = [this](const Path& p) -> const review::NodeAnalysis* {
      auto [it, made] = store.try_emplace(p);
      if (made) it->second = analysis(points(10, static_cast<std::uint8_t>(p.size())), 0.1);
      return &it->second;
    };
  }
};

TEST_F(FullMap, TheDefaultsKeepAtMostFiftyCandidatesAndNoLineStones) {
  const auto g = build(input);
  // Moves at the same point by the same colour merge, so fewer than 5 + 15 + 30 here.
  EXPECT_LE(count(g, NodeKind::Candidate), 50U);
  EXPECT_EQ(count(g, NodeKind::LineStone), 0U);
  EXPECT_EQ(g.depth, 3U);
  EXPECT_FALSE(g.waiting);
  EXPECT_TRUE(g.requests.empty());
  EXPECT_EQ(g.nodes[0].kind, NodeKind::Position);
  // Without merging (all points distinct per line) it is exactly 50.
  GrowInput distinct = input;
  std::uint8_t next = 0;
  std::map<Path, review::NodeAnalysis> own;
  distinct.lookup = [&](const Path& p) -> const review::NodeAnalysis* {
    auto [it, made] = own.try_emplace(p);
    if (made) {
      std::vector<Vertex> ps;
      for (int i = 0; i < 10; ++i, ++next) ps.push_back(Vertex::at(next % 19, next / 19));
      it->second = analysis(ps, 0.1);
    }
    return &it->second;
  };
  review::NodeAnalysis r = analysis(points(10, 18), 0.1);
  distinct.root_analysis = &r;
  EXPECT_EQ(count(build(distinct), NodeKind::Candidate), 50U);
}

TEST(GraphGrow, TheThresholdKeepsTheBestAlwaysAndStopsAtTheCount) {
  auto root = analysis(points(8), 1.0);  // losses 0, 1, 2, ...
  GrowInput in;
  in.levels = {{5, -1.2F}};
  in.root_analysis = &root;
  auto g = build(in);
  EXPECT_EQ(count(g, NodeKind::Candidate), 2U);  // losses 0 and 1
  in.levels = {{5, 0.0F}};
  EXPECT_EQ(count(build(in), NodeKind::Candidate), 1U) << "the first is kept, whatever it loses";
  in.levels = {{3, -10.0F}};
  g = build(in);
  EXPECT_EQ(count(g, NodeKind::Candidate), 3U);
  EXPECT_TRUE(g.nodes[1].first_choice);
  EXPECT_FALSE(g.nodes[2].first_choice);
  EXPECT_NEAR(g.nodes[1].share, 100.0 / (100 + 99 + 98 + 97 + 96 + 95 + 94 + 93), 1e-6);
  EXPECT_EQ(g.nodes[0].first_child, 1U);
}

TEST(GraphGrow, NoAnalysisForThePositionIsTheRootAloneAndWaiting) {
  GrowInput in = input_from(docking::ForceView{}, false);
  const auto g = build(in);
  EXPECT_EQ(g.nodes.size(), 1U);
  EXPECT_TRUE(g.waiting);
  EXPECT_TRUE(g.requests.empty());
}

TEST(GraphGrow, AMissingAnalysisIsRequestedOnceAndTheLineContinuesWithinTheBudget) {
  auto root = analysis(points(2), 0.1, {Vertex::at(5, 5), Vertex::at(6, 6), Vertex::at(7, 7)});
  GrowInput in;
  in.levels = {{2, -1.2F}, {2, -1.2F}};
  in.budget = 2;
  in.root_analysis = &root;
  int asked = 0;
  in.lookup = [&](const Path&) -> const review::NodeAnalysis* {
    ++asked;
    return nullptr;
  };
  const auto g = build(in);
  EXPECT_EQ(g.requests.size(), 2U);  // both first-level candidates
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(g.waiting);
  // Each first-level candidate goes on along its engine line: two line stones, the second line's
  // merging into the first's (same colours at the same points).
  EXPECT_EQ(count(g, NodeKind::Candidate), 2U);
  EXPECT_EQ(count(g, NodeKind::LineStone), 2U);
  EXPECT_EQ(g.links.size(), 1U);
}

TEST(GraphMerge, ASharedMoveIsOneNodeReachedByTwoLinesAndPassesNeverMerge) {
  // Black's two candidates; White answers each at the same point (ee), and then Black passes in
  // both lines.
  auto root = analysis({Vertex::at(2, 2), Vertex::at(3, 3)}, 0.1);
  std::map<Path, review::NodeAnalysis> store;
  GrowInput in;
  in.levels = {{2, -1.2F}, {1, -1.2F}, {1, -1.2F}};
  in.root_analysis = &root;
  in.lookup = [&](const Path& p) -> const review::NodeAnalysis* {
    auto& a = store[p];
    a = analysis({p.size() == 1 ? Vertex::at(4, 4) : Vertex::pass()}, 0.1);
    return &a;
  };
  const auto g = build(in);
  std::uint32_t shared = 0;
  std::vector<std::uint32_t> passes;
  for (std::uint32_t i = 0; i < g.nodes.size(); ++i) {
    if (g.nodes[i].move.step == PathStep{1, 4, 4}) shared = i;
    if (g.nodes[i].kind != NodeKind::Position && g.nodes[i].move.step.tag == 0) passes.push_back(i);
  }
  ASSERT_NE(shared, 0U);
  // Each line's pass below the shared move stays a node of its own.
  ASSERT_EQ(passes.size(), 2U);
  EXPECT_EQ(g.nodes[passes[0]].parent, shared);
  EXPECT_EQ(g.nodes[passes[1]].parent, shared);
  const auto counts = line_counts(g);
  EXPECT_EQ(counts[shared], 2U);
  ASSERT_EQ(g.links.size(), 1U);
  EXPECT_EQ(g.links[0].second, shared);
  // Both paths lead to the shared node.
  EXPECT_EQ(g.path_index.at(Path{{1, 2, 2}, {1, 4, 4}}), shared);
  EXPECT_EQ(g.path_index.at(Path{{1, 3, 3}, {1, 4, 4}}), shared);
  // Distances toward the root run along both lines.
  const auto d = distances_from(g, shared);
  EXPECT_EQ(d[0], 2U);
  EXPECT_EQ(d[g.nodes[shared].parent.value()], 1U);
  EXPECT_EQ(d[g.links[0].first], 1U);

  // Passes in two lines that do not share a node stay apart.
  auto two = analysis({Vertex::at(2, 2), Vertex::at(3, 3)}, 0.1);
  GrowInput p;
  p.levels = {{2, -1.2F}, {1, -1.2F}};
  p.root_analysis = &two;
  std::map<Path, review::NodeAnalysis> s2;
  p.lookup = [&](const Path& path) -> const review::NodeAnalysis* {
    auto& a = s2[path];
    a = analysis({Vertex::pass()}, 0.1);
    return &a;
  };
  const auto g2 = build(p);
  std::size_t pass_nodes = 0;
  for (const auto& n : g2.nodes)
    if (n.kind == NodeKind::Candidate && n.move.step.tag == 0) ++pass_nodes;
  EXPECT_EQ(pass_nodes, 2U);
  EXPECT_TRUE(g2.links.empty());
}

TEST(GraphMerge, ALineStoneMergedWithACandidateShowsAsTheCandidate) {
  // The first candidate's engine line runs through (9,9) for White; the second candidate's
  // reply is White's candidate at (9,9).
  auto root = analysis({Vertex::at(2, 2), Vertex::at(3, 3)}, 0.1, {Vertex::at(9, 9)});
  GrowInput in;
  in.levels = {{2, -1.2F}, {1, -1.2F}};
  in.budget = 1;
  in.root_analysis = &root;
  std::map<Path, review::NodeAnalysis> store;
  in.lookup = [&](const Path& p) -> const review::NodeAnalysis* {
    if (p.front() == PathStep{1, 2, 2}) return nullptr;
    auto& a = store[p];
    a = analysis({Vertex::at(9, 9)}, 0.1);
    return &a;
  };
  const auto g = build(in);
  std::size_t at_99 = 0;
  for (const auto& n : g.nodes)
    if (n.move.step == PathStep{1, 9, 9}) {
      ++at_99;
      EXPECT_EQ(n.kind, NodeKind::Candidate);
    }
  EXPECT_EQ(at_99, 1U);
}

TEST(GraphQueries, HoverLineRunsFromTheRootThroughTheNodeToTheEnginesBest) {
  auto root = analysis(points(3), 0.1, {Vertex::at(5, 5), Vertex::at(6, 6)});
  GrowInput in;
  in.levels = {{3, -1.2F}};
  in.budget = 2;
  in.root_analysis = &root;
  const auto g = build(in);
  // Root, three candidates, and below the first two line stones of its own.
  const auto line = hover_line(g, 1);
  ASSERT_GE(line.size(), 3U);
  EXPECT_EQ(line[0], 0U);
  EXPECT_EQ(line[1], 1U);
  EXPECT_EQ(moves_to(g, line.back()).size(), line.size() - 1);
  EXPECT_EQ(line_to(g, line.back()), line);
  EXPECT_TRUE(line_to(g, 999).empty());
  EXPECT_TRUE(hover_line(g, 999).empty());
}

}  // namespace
}  // namespace tavro::ui::graph

// ---- arrangement ----

namespace tavro::ui::graph {
namespace {

TEST(GraphArrange, FiveCandidatesSpreadEvenlyAboutTheRoot) {
  graph::GrowInput in;
  in.levels = {{5, -10.0F}};
  review::NodeAnalysis a;
  a.completed = true;
  for (std::uint8_t i = 0; i < 5; ++i) {
    review::Candidate c;
    c.move = review::Vertex::at(i, 0);
    c.order = i;
    a.candidates[c.move] = c;
  }
  in.root_analysis = &a;
  const auto g = graph::build(in);
  ASSERT_EQ(g.nodes.size(), 6U);
  std::vector<float> r(6, 10.0F);
  r[0] = 18.0F;
  const auto at = layered(g, r);
  EXPECT_EQ(at[0], (Point{0.0F, 0.0F}));
  std::vector<float> ys;
  for (std::size_t i = 1; i < 6; ++i) {
    EXPECT_EQ(at[i].first, 80.0F);
    ys.push_back(at[i].second);
  }
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<float>{-56, -28, 0, 28, 56}));
}

TEST(GraphArrange, TheRootAloneAndTheBoardsPoints) {
  graph::GrowInput in;
  auto g = graph::build(in);
  EXPECT_EQ(layered(g, radii(g))[0], (Point{0.0F, 0.0F}));
  EXPECT_EQ(radial(g, radii(g))[0], (Point{0.0F, 0.0F}));
  EXPECT_EQ(board_positions(g, 19, 19)[0], (Point{0.0F, 0.0F}));
  in.root_move = {game::Color::Black, review::Vertex::at(3, 3)};
  g = graph::build(in);
  EXPECT_EQ(board_positions(g, 19, 19)[0], (Point{-264.0F, -264.0F}));
}

TEST(GraphArrange, CoincidentStonesPartTheSameWayEveryRun) {
  // White and Black both on (3,3): two nodes at one spot, fanned out alike in every build.
  graph::ForesightGraph g;
  g.nodes.resize(3);
  g.nodes[1].parent = 0;
  g.nodes[1].move = {game::Color::Black, {1, 3, 3}};
  g.nodes[2].parent = 1;
  g.nodes[2].move = {game::Color::White, {1, 3, 3}};
  const auto a = board_positions(g, 19, 19);
  const auto b = board_positions(g, 19, 19);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a[1], (Point{-264.0F, -264.0F}));
  EXPECT_NE(a[2], a[1]);
  EXPECT_NEAR(std::hypot(a[2].first - a[1].first, a[2].second - a[1].second), 9.68F, 1e-3);
}

}  // namespace
}  // namespace tavro::ui::graph
