// How the Foresight areas' nodes move: records carried over by path, re-rooting when the board
// steps into the map, the force simulation cooling to rest, gliding to arranged places, the
// view's zoom and fit, and the pointer's hit test.
#include "ui/graph/motion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/graph/arrange.h"
#include "ui/panels/graph/state.h"

namespace tavro::ui::graph {
namespace {

using graph::ForesightNode;
using graph::NodeKind;
using graph::PathStep;

// Builds one five-node map by hand and runs the motion code over it, checking records, view and
// hit results as plain numbers. Nodes are named by index throughout: 0 the position, 1 A, 2 B, 3
// A1, 4 the line stone, and motion records and radii follow the same order. Most tests call
// carry_over first, because it gives each node the record that step then moves. Where a result
// must settle, the loop has a frame cap, so a motion that never rests fails instead of hanging.
PathStep at(std::uint8_t c, std::uint8_t r) { return PathStep{1, c, r}; }

// The position, two candidates A (3,3) and B (15,15), A's reply A1 (15,3) and a line stone
// after A1 (3,15).
ForesightGraph small_map() {
  // Each parent must be added before its children, since add writes the child's index into the
  // parent already in the list.
  ForesightGraph g;
  auto add = [&](std::optional<std::uint32_t> parent, Path path, NodeKind kind, float share) {
    ForesightNode n;
    n.parent = parent;
    n.path = std::move(path);
    n.kind = kind;
    n.share = share;
    // Colour follows path length: A has one step and is Black, A1 two and is White, the line stone
    // three and is Black.
    n.move.colour = n.path.size() % 2 == 1 ? game::Color::Black : game::Color::White;
    if (!n.path.empty()) n.move.step = n.path.back();
    const auto index = static_cast<std::uint32_t>(g.nodes.size());
    if (parent && !g.nodes[*parent].first_child) g.nodes[*parent].first_child = index;
    // The path is used as a key here, before the node is moved into the list and its path with it.
    g.path_index[n.path] = index;
    g.nodes.push_back(std::move(n));
  };
  add(std::nullopt, {}, NodeKind::Position, 0);
  add(0, {at(3, 3)}, NodeKind::Candidate, 0.6F);
  add(0, {at(15, 15)}, NodeKind::Candidate, 0.4F);
  add(1, {at(3, 3), at(15, 3)}, NodeKind::Candidate, 1.0F);
  add(3, {at(3, 3), at(15, 3), at(3, 15)}, NodeKind::LineStone, 0);
  g.depth = 3;
  return g;
}

TEST(GraphMotion, CarryOverKeepsRecordsByPathAndPlacesNewNodesBesideTheirParent) {
  const auto g = small_map();
  ForesightMotion m;
  carry_over(m, g);
  ASSERT_EQ(m.records.size(), g.nodes.size());
  EXPECT_EQ(m.records[0].x, 0);
  EXPECT_EQ(m.records[0].y, 0);
  // A and B fan around direction 0 at ±0.25 rad, 70 units out.
  EXPECT_NEAR(std::hypot(m.records[1].x, m.records[1].y), 70, 1e-3);
  // With 70 units at -0.25 rad, A lands near (67.8, -17.3) and B mirrors it at (67.8, 17.3).
  EXPECT_NEAR(std::atan2(m.records[1].y, m.records[1].x), -0.25, 1e-4);
  EXPECT_NEAR(std::atan2(m.records[2].y, m.records[2].x), 0.25, 1e-4);
  // The line stone sits 30 units beyond A1, along A→A1.
  const float dx = m.records[4].x - m.records[3].x, dy = m.records[4].y - m.records[3].y;
  EXPECT_NEAR(std::hypot(dx, dy), 30, 1e-3);

  // Unchanged paths: nothing moves, even after records were edited.
  m.records[2].x = 500;
  m.heat = 0.01F;
  carry_over(m, g);
  EXPECT_EQ(m.records[2].x, 500);
  EXPECT_EQ(m.heat, 0.01F);

  // A map that lost B and gained nothing keeps the others' records and warms up.
  auto fewer = g;
  // Erasing B shifts the later nodes down by one: A1 goes from 3 to 2 and the line stone from 4 to
  // 3. Only the line stone's parent, 3, lies above the gap and becomes 2.
  fewer.nodes.erase(fewer.nodes.begin() + 2);
  for (auto& n : fewer.nodes)
    if (n.parent && *n.parent > 2) --*n.parent;
  const auto a1 = m.records[3];
  carry_over(m, fewer);
  ASSERT_EQ(m.records.size(), 4U);
  // Index 2 was B's with x at 500, so a carry-over by index instead of by path would show 500
  // here.
  EXPECT_EQ(m.records[2].x, a1.x);
  EXPECT_GE(m.heat, 0.3F);
}

TEST(GraphMotion, ReRootingKeepsThePlayedCandidatesSubtree) {
  const auto g = small_map();
  ForesightMotion m;
  carry_over(m, g);
  m.records[3].pinned = true;
  // Copies, because find_by_path rewrites the records in place.
  const auto a = m.records[1], a1 = m.records[3];
  m.heat = 0.1F;
  // The call re-roots the motion and returns the heat to go on with, raised here from 0.1.
  EXPECT_GE(find_by_path(m, {at(3, 3)}), 0.3F);
  ASSERT_EQ(m.paths.size(), 3U);  // A, A1, the line stone
  EXPECT_TRUE(m.paths[0].empty());
  EXPECT_EQ(m.records[0].x, 0);
  EXPECT_EQ(m.records[0].y, 0);
  EXPECT_EQ(m.paths[1], (Path{at(15, 3)}));
  // Every kept record shifts by A's old place, so A lands on the origin and A1 keeps its offset
  // from it.
  EXPECT_FLOAT_EQ(m.records[1].x, a1.x - a.x);
  EXPECT_TRUE(m.records[1].pinned);

  // A line the map never showed starts again.
  EXPECT_EQ(find_by_path(m, {at(9, 9)}), 1.0F);
  // The paths left after the first re-rooting are the empty one, A1, and A1 with the line stone.
  // None begins with (9,9), so no record survives.
  EXPECT_TRUE(m.records.empty());
}

TEST(GraphMotion, ForceStepsCoolToRestAndPartCoincidentNodesAlike) {
  const auto g = small_map();
  const auto radii = graph::radii(g);
  auto run = [&] {
    ForesightMotion m;
    carry_over(m, g);
    // Nodes on one spot give no direction to push along, so step has to choose one, and choose the
    // same in both runs.
    for (auto& r : m.records) r.x = r.y = 0;  // everything on one spot
    int frames = 0;
    while (step(m, g, radii, {}) && frames < 2000) ++frames;
    return std::pair{m, frames};
  };
  const auto [first, frames] = run();
  const auto [second, again] = run();
  EXPECT_LT(frames, 2000) << "the simulation must settle";
  EXPECT_LT(first.heat, 0.001F);
  // Frame counts and coordinates are compared exactly: any randomness or dependence on time in
  // step would show up here.
  EXPECT_EQ(frames, again);
  for (std::size_t i = 0; i < first.records.size(); ++i) {
    EXPECT_EQ(first.records[i].x, second.records[i].x) << i;
    EXPECT_EQ(first.records[i].y, second.records[i].y) << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(std::hypot(first.records[i].x - first.records[j].x,
                           first.records[i].y - first.records[j].y),
                1.0F)
          << i << " and " << j << " still overlap";
  }
}

TEST(GraphMotion, PinnedNodesStayAndThePositionIsDrawnBackToTheOrigin) {
  const auto g = small_map();
  const auto radii = graph::radii(g);
  ForesightMotion m;
  carry_over(m, g);
  m.records[0].x = 40;
  // Pinned, yet with a velocity of 5 on each axis: the step must leave the place alone and clear
  // the velocity.
  m.records[2] = {300, 300, 5, 5, true};
  (void)step(m, g, radii, {});
  EXPECT_LT(std::abs(m.records[0].x), 40.0F);
  EXPECT_EQ(m.records[2].x, 300);
  EXPECT_EQ(m.records[2].vx, 0);
  // A pin also outranks the pull to the origin, which moved the same node in the step before.
  m.records[0].pinned = true;
  m.records[0].x = 40;
  (void)step(m, g, radii, {});
  EXPECT_EQ(m.records[0].x, 40);
}

TEST(GraphMotion, ArrangedLayoutsGlideToTheirTargetsAndStop) {
  const auto g = small_map();
  const auto radii = graph::radii(g);
  for (const auto layout : {Layout::Layered, Layout::Radial, Layout::Board}) {
    ForesightMotion m;
    carry_over(m, g);
    m.records[4].pinned = true;
    const auto pinned = m.records[4];
    int frames = 0;
    while (step(m, g, radii, {layout, false, 19, 19}) && frames < 500) ++frames;
    EXPECT_LT(frames, 500);
    ASSERT_EQ(m.targets.size(), g.nodes.size());
    // Stops before index 4: the pinned line stone has a target too but must not go to it.
    for (std::size_t i = 0; i < 4; ++i) {
      // Exact equality needs the glide to set the target itself at the end, not merely come close.
      EXPECT_EQ(m.records[i].x, m.targets[i].first) << static_cast<int>(layout) << " " << i;
      EXPECT_EQ(m.records[i].y, m.targets[i].second);
    }
    EXPECT_EQ(m.records[4].x, pinned.x);
    // Index 9 is the middle of 19 lines and lies at 0, with 44 units from one line to the next.
    if (layout == Layout::Board) {
      EXPECT_EQ(m.targets[1].first, (3 - 9) * 44.0F);  // (3,3) → (−264, −264)
      EXPECT_EQ(m.targets[1].second, (3 - 9) * 44.0F);
    }
    // Stepping again with the same map and options must leave the signature as it was.
    const auto sig = m.signature;
    (void)step(m, g, radii, {layout, false, 19, 19});
    EXPECT_EQ(m.signature, sig);
  }
}

TEST(GraphMotion, ZoomAndFitStayInTheirRanges) {
  ForesightMotion m;
  // Unclamped, a hundred doublings would reach 2 to the power 100; the zoom must stop exactly at
  // the limit.
  for (int i = 0; i < 100; ++i) zoom_about(m, 2.0F, 10, 10);
  EXPECT_EQ(m.zoom, MAX_ZOOM);
  EXPECT_FALSE(m.needs_fit);
  for (int i = 0; i < 100; ++i) zoom_about(m, 0.5F, 10, 10);
  EXPECT_EQ(m.zoom, MIN_ZOOM);
  // The point under the pointer stays put.
  ForesightMotion k;
  k.pan_x = 30;
  zoom_about(k, 2.0F, 100, 0);
  // The pointer is 70 from the pan, which doubles to 140, so the pan becomes 100 - 140 = -40.
  EXPECT_FLOAT_EQ(k.pan_x, 100 - (100 - 30) * 2.0F);

  struct Case {
    Bounds b;
    bool anchored;
  };
  // The extremes are bounds of 10000 units, which need a tiny zoom in a 400 by 300 view, and
  // bounds of nearly no size, where dividing by the width would ask for millions.
  const Case cases[] = {
      {{-30, -30, 30, 30}, true},          {{-30, -30, 30, 30}, false},
      {{-5000, -5000, 5000, 5000}, false}, {{-30, -4000, 400, 30}, true},
      {{0, 0, 0.0001F, 0.0001F}, false},
  };
  for (const auto& c : cases) {
    const auto v = fit_target(c.b, c.anchored, 400, 300);
    EXPECT_LE(v.zoom, MAX_FIT_ZOOM);
    EXPECT_GE(v.zoom, MIN_ZOOM);
  }
  // The view glides and then snaps.
  ForesightMotion g;
  const View target{1.2F, 40, -20};
  int frames = 0;
  while (glide_view(g, target) && frames < 200) ++frames;
  EXPECT_LT(frames, 200);
  EXPECT_EQ(g.zoom, 1.2F);
  EXPECT_EQ(g.pan_x, 40);
}

TEST(GraphMotion, HitTestPrefersTheNodeNearerThePosition) {
  const auto g = small_map();
  const auto radii = graph::radii(g);
  // A and A1 overlap at (100, 100); the position far away.
  std::vector<std::pair<float, float>> centres = {
      {0, 0}, {100, 100}, {400, 400}, {102, 100}, {600, 0}};
  // The point is 1 unit from both centres, so distance cannot decide; A wins as the parent of A1.
  EXPECT_EQ(hit_node(g, centres, radii, 1, 101, 100), 1U);
  EXPECT_EQ(hit_node(g, centres, radii, 1, 250, 250), std::nullopt);
  // Within radius × zoom + 3.
  EXPECT_EQ(hit_node(g, centres, radii, 2, 0, 18 * 2 + 2.9F), 0U);
  // The limit at zoom 2 is 18 * 2 + 3 = 39: 38.9 hits and 39.1 misses.
  EXPECT_EQ(hit_node(g, centres, radii, 2, 0, 18 * 2 + 3.1F), std::nullopt);
}

TEST(GraphMotion, LinesAndNotes) {
  const auto g = small_map();
  // The link from A to A1 stands for the whole line through it, back to the position and on to the
  // line stone.
  EXPECT_EQ(link_line(g, 1, 3), (std::vector<std::uint32_t>{0, 1, 3, 4}));
  // The position has no move of its own, so three nodes give two steps.
  EXPECT_EQ(line_moves(g, {0, 1, 3}), (Path{at(3, 3), at(15, 3)}));
  struct Case {
    std::uint8_t hidden;
    bool only_position, reason;
    std::string id;
  };
  // The value of hidden is looked at before the reason: 0 gives its own note even when a reason
  // exists. At 2, a map with more than the position needs no note.
  const Case cases[] = {
      {0, true, true, "board-graph-note-hidden"},
      {1, false, false, "board-graph-note-hidden-play"},
      {2, false, true, ""},
      {2, true, true, "reason"},
      {2, true, false, "board-graph-note-waiting"},
  };
  for (const auto& c : cases) EXPECT_EQ(note_id(c.hidden, c.only_position, c.reason), c.id);
}

TEST(GraphMotion, EachAreaKeepsItsOwnStateUntilItIsLongGone) {
  panels::graph::MotionState s;
  ForesightMotion a;
  a.zoom = 2;
  s.put(1, a, 10);
  s.put(2, ForesightMotion{}, 10);
  // take removes the entry it returns, so the second call gets a default state with zoom 1.
  EXPECT_EQ(s.take(1).zoom, 2);
  EXPECT_EQ(s.take(1).zoom, 1) << "taken out: a fresh state next time";
  // Area 2 was last put at 10, so its age is now FORGET_AFTER + 1, just past the limit. It is
  // dropped while another area is being put.
  s.put(1, a, 10 + panels::graph::MotionState::FORGET_AFTER + 1);
  EXPECT_EQ(s.areas.count(2), 0U) << "not drawn for long: forgotten";
  EXPECT_EQ(s.areas.count(1), 1U);
}

}  // namespace
}  // namespace tavro::ui::graph
