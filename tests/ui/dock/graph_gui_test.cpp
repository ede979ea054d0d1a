// The Foresight areas through whole frames: the map of the stored analysis, the hovered line
// handed to the boards, a click playing the line as a variation, requests for the positions the
// map lacks, the notes of an empty or hidden map, the area menu, and the frame cost on a long game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "app/actions/commands.h"
#include "app/session/explore.h"
#include "docking/tree.h"
#include "support/analysed_game.h"
#include "support/draw_list_bytes.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/panels/graph/graph.h"
#include "ui/panels/graph/state.h"
#include "ui/shell/interface_states.h"

namespace tavro::base {
namespace {
using docking::Editor;
using docking::GraphKind;
using gui_testing::GuiHarness;

ui::toolkit::Vec2 middle(const ui::toolkit::Rect& r) {
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}

// Runs the app on a game record with one Foresight area filling the window. Tests call open first,
// since it starts the app, then analyse_first_move to put results in the store, and settle when
// positions on screen matter. The key in area stays valid for changing that area's view settings
// later.
class ForesightArea : public ::testing::Test {
 public:
  GuiHarness g;
  docking::AreaKey area{};

  // Shows the area alone (maximised) over the record.
  void open(GraphKind kind, const std::string& sgf) {
    // The record must be on disk and named in the startup options before start, which is when it
    // is loaded.
    g.harness().startup.sgf = g.harness().write_file("f.sgf", sgf);
    g.start();
    auto& tree = g.app().windows().main_tree();
    for (auto key : tree.leaves()) {
      auto* leaf = tree.leaf(key);
      // The board is left alone. The first other area becomes the map, and the loop ends there, so
      // exactly one area shows a map.
      if (leaf->editor.kind == docking::EditorKind::board) continue;
      leaf->editor = Editor::graph_of(kind);
      tree.toggle_maximize(key);
      area = key;
      break;
    }
    g.frames(3);
    g.click_at({20.0F, 900.0F});  // a popover open at start would take the first click
    g.frames(2);
  }

  // White's three candidates after Black's first move, each with a line of two more moves.
  void analyse_first_move() {
    // Index 0 of the main line is the root, so index 1 is the position after Black's first move,
    // with White to play.
    const auto node = g.app().view().game().main_line()[1];
    g.app().select_node(node);
    // A reference into the store: filling it in is all it takes for the map to find an analysis,
    // with no engine involved.
    auto& a = g.app().session().store().entry_or_default(node);
    a.completed = true;
    a.root = review::RootInfo{};
    a.root->visits = 300;
    // On a 19-line board these read D16, Q4 and C4, the labels the tests look for: column 3 is D,
    // and row 3 from the top is 19 - 3 = 16.
    const review::Vertex moves[] = {review::Vertex::at(3, 3), review::Vertex::at(15, 15),
                                    review::Vertex::at(2, 15)};
    for (std::uint32_t i = 0; i < 3; ++i) {
      review::Candidate c;
      c.move = moves[i];
      c.order = i;
      // Visits of 100, 99 and 98 agree with the order and stay within the root's 300.
      c.visits = 100 - i;
      // A line begins with the candidate itself. The two moves after it are the same for all three
      // candidates.
      c.pv = {moves[i], review::Vertex::at(16, 16), review::Vertex::at(4, 4)};
      a.candidates[c.move] = c;
    }
  }

  // Adds up every stage a request can be in, so one that moves from waiting to pending between two
  // frames doesn't change the total.
  std::size_t asked() {
    const auto& s = g.app().view().session_room().exploration().state;
    return s.pending.size() + s.queued.size() + s.waiting.size();
  }

  // Lets the map glide into place.
  void settle() {
    // Runs at least 5 frames, as the first may come before any repaint is asked for, and at most
    // 120, so a map that never comes to rest fails the caller's checks instead of hanging the
    // test.
    for (int i = 0; i < 120 && (i < 5 || g.repaint_asked()); ++i) g.frame();
  }
};

// Returns the state of the only map on screen. At least one frame must have drawn it, or the
// container is empty. The result is a live reference that later frames change, so copy it to
// compare before and after.
const ui::graph::ForesightMotion& motion(GuiHarness& g) {
  return g.ui_states().dock.graph.areas.begin()->second;
}

TEST_F(ForesightArea, TheMapShowsTheCandidatesAndAClickPlaysTheLineOnce) {
  open(GraphKind::layered, "(;SZ[19];B[pd])");
  analyse_first_move();
  settle();
  ASSERT_NE(g.find(ui::toolkit::Role::Image, "Foresight Graph"), nullptr);
  for (const char* v : {"Start", "D16", "Q4", "C4"})
    EXPECT_TRUE(g.painted(v)) << v << g.painter_text();
  const auto d16 = g.painted_at("D16");
  ASSERT_TRUE(d16);
  const ui::toolkit::Vec2 at = middle(*d16);

  // Hover: the line from the candidate on goes to the boards, with its levels.
  g.move(at);
  g.frames(2);
  const auto& lines = g.ui_states().dock.hints.line_requests;
  // The hovered line is optional, and the checks below read through it.
  ASSERT_TRUE(lines.foresight);
  ASSERT_GE(lines.foresight->line.size(), 1U);
  EXPECT_EQ(lines.foresight->line.front(), review::Vertex::at(3, 3));
  EXPECT_EQ(lines.foresight->levels.front(), 1);

  // Both are taken before the click, which changes the node count and the current node.
  const auto before = g.app().view().game().node_count();
  const auto from = g.app().view().current_node();
  g.click_at(at);
  g.frames(3);
  ASSERT_NE(g.app().view().current_node(), from);
  const auto& played = g.app().view().game().node(g.app().view().current_node());
  ASSERT_TRUE(played.move && played.move->point);
  EXPECT_EQ(played.move->color, game::Color::White);
  EXPECT_EQ(played.move->point->x, 3);
  EXPECT_EQ(played.move->point->y, 3);
  // D16 stands one step from the position, so only that move is played. The two further moves of
  // its stored line add no nodes.
  EXPECT_EQ(g.app().view().game().node_count(), before + 1) << "one node for the one-move line";
  EXPECT_EQ(g.app().view().game().parent(g.app().view().current_node()), from);

  // A click on the position adds nothing.
  const auto start = g.painted_at("Start");
  ASSERT_TRUE(start);
  const auto count = g.app().view().game().node_count();
  const auto here = g.app().view().current_node();
  g.click_at(middle(*start));
  g.frames(2);
  EXPECT_EQ(g.app().view().game().node_count(), count);
  EXPECT_EQ(g.app().view().current_node(), here);
}

TEST_F(ForesightArea, EachMissingPositionIsAskedForOnceAcrossFrames) {
  g.harness().install_engine();  // nothing is asked of no engine
  open(GraphKind::board, "(;SZ[19];B[pd])");
  analyse_first_move();
  g.frames(10);
  ASSERT_NE(g.find(ui::toolkit::Role::Image, "Foresight Board"), nullptr);
  const auto first = asked();
  EXPECT_GE(first, 1U);
  EXPECT_LE(first, 3U) << "one per candidate whose replies the map needs";
  // Ten more frames over the same gaps must not ask again, or a map left open would pile up
  // requests.
  g.frames(10);
  EXPECT_EQ(asked(), first);
}

TEST_F(ForesightArea, AnEmptyOrHiddenMapShowsOnlyThePositionAndItsNote) {
  open(GraphKind::force, "(;SZ[19];B[pd])");
  g.frames(3);
  EXPECT_TRUE(g.painted("Start"));
  EXPECT_FALSE(g.painted("D16"));
  EXPECT_FALSE(g.painter_text().find("[board-graph") != std::string::npos) << g.painter_text();

  analyse_first_move();
  // The command is a toggle: the same call further down shows the map again. The analysis stays in
  // the store meanwhile, so D16 returns without being analysed anew.
  g.app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  g.frames(3);
  EXPECT_TRUE(g.painted("Hidden while you guess")) << g.painter_text();
  EXPECT_FALSE(g.painted("D16"));
  EXPECT_EQ(asked(), 0U) << "nothing is explored while hidden";
  g.app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  g.frames(3);
  EXPECT_TRUE(g.painted("D16"));
  EXPECT_FALSE(g.painted("Hidden while you guess"));
}

// Heat tells the two outcomes apart. A fresh map starts near 1 and cools as it settles, while a
// re-rooted one keeps its nodes and is only warmed to 0.3.
TEST_F(ForesightArea, SteppingForwardReRootsTheMotionAndBackStartsAgain) {
  open(GraphKind::force, "(;SZ[19];B[pd];W[dd];B[qq])");
  analyse_first_move();
  settle();
  const auto& areas = g.ui_states().dock.graph.areas;
  ASSERT_EQ(areas.size(), 1U);
  const auto& m = areas.begin()->second;
  ASSERT_GT(m.paths.size(), 3U);
  EXPECT_LT(m.heat, 0.5F) << "settled";
  // W[dd] is the map's first candidate: its subtree survives, rooted at the origin.
  g.app().select_node(g.app().view().game().main_line()[2]);
  // Exactly one frame, since each further one cools the map and would blur the difference between
  // 0.3 and a fresh start.
  g.frame();
  const auto& after = g.ui_states().dock.graph.areas.begin()->second;
  ASSERT_FALSE(after.paths.empty());
  // Paths are relative to the map's root, so the root's own path is empty.
  EXPECT_TRUE(after.paths[0].empty());
  EXPECT_GT(after.heat, 0.25F) << "warmed to 0.3, then one step of cooling";
  EXPECT_LT(after.heat, 1.0F) << "re-rooted, not started again";
  // Back one move: a fresh state.
  g.app().select_node(g.app().view().game().main_line()[1]);
  g.frame();
  EXPECT_GT(g.ui_states().dock.graph.areas.begin()->second.heat, 0.9F);
}

TEST_F(ForesightArea, JumpingSixtyFiveMovesForwardStartsAgain) {
  std::string sgf = "(;SZ[19]";
  for (int i = 0; i < 70; ++i) {
    // Walks along a row of 19 and then skips a row, so the 70 moves fall on different points: move
    // 0 is "aa", move 19 is "ac", move 20 is "bc".
    const char col = static_cast<char>('a' + i % 19), row = static_cast<char>('a' + i / 19 * 2);
    sgf += std::string(i % 2 == 0 ? ";B[" : ";W[") + col + row + "]";
  }
  open(GraphKind::force, sgf + ")");
  analyse_first_move();
  settle();
  ASSERT_LT(motion(g).heat, 0.5F);
  // From index 1 to index 66 is 65 moves, the jump the test is named for.
  g.app().select_node(g.app().view().game().main_line()[66]);
  g.frame();
  EXPECT_GT(motion(g).heat, 0.9F) << "not re-rooted";
  EXPECT_EQ(motion(g).position_key, g.app().view().current_node());
}

TEST_F(ForesightArea, TheAreaMenuShowsThePanelsRowsFirst) {
  open(GraphKind::board, "(;SZ[19];B[pd])");
  const auto* image = g.find(ui::toolkit::Role::Image, "Foresight Board");
  ASSERT_NE(image, nullptr);
  // A secondary click on the map opens the area's menu with the map's own rows in it.
  g.click_at(middle(image->bounds), ui::toolkit::PointerButton::Secondary);
  g.frames(2);
  ASSERT_TRUE(g.ui().popup_open()) << g.painter_text();
  for (const char* row : {"First level", "Second level", "Third level", "Threshold", "Line length",
                          "Show the Position's Stones", "Zoom to Fit", "Reset View", "Panel"})
    EXPECT_TRUE(g.painted(row)) << row;
  // This row has no place in the menu of the board kind.
  EXPECT_FALSE(g.painted("Pull Toward Board Position"));
  EXPECT_TRUE(g.click_text("Zoom to Fit"));
  g.frames(2);
  // The row flips a setting stored in this area's leaf. It starts switched on, so one click leaves
  // it off.
  EXPECT_FALSE(g.app().windows().main_tree().leaf(area)->force.zoom_to_fit);
}

// Drags D16 away by (60, 40); whether it stays there once the map settles.
void drag_case(ForesightArea& t, GuiHarness& g, GraphKind kind, bool stays) {
  struct Case {
    bool stays;
  };
  for (const auto& c : {Case{stays}}) {
    t.open(kind, "(;SZ[19];B[pd])");
    t.analyse_first_move();
    t.settle();
    const auto d16 = g.painted_at("D16");
    ASSERT_TRUE(d16) << g.painter_text();
    const auto from = middle(*d16);
    const auto& m = motion(g);
    const auto at = m.records.size();
    ASSERT_GT(at, 1U);
    // Finds the node by its path, one step to the point (3, 3), since its index depends on how the
    // map was built. Index 0 is the root and doubles as "not found", which the check below
    // rejects.
    const std::size_t node = [&] {
      for (std::size_t i = 0; i < m.paths.size(); ++i)
        if (m.paths[i] == ui::graph::Path{ui::graph::PathStep{1, 3, 3}}) return i;
      return std::size_t{0};
    }();
    ASSERT_NE(node, 0U);
    const auto before = g.app().view().game().node_count();
    g.drag(from, {from.x + 60, from.y + 40}, 6);
    EXPECT_EQ(g.app().view().game().node_count(), before) << "a drag is no click";
    // Read straight after the drop, before the map settles. Records and paths share their index,
    // so the number found above still names D16.
    EXPECT_EQ(motion(g).records[node].pinned, c.stays);
    t.settle();
    const auto again = g.painted_at("D16");
    ASSERT_TRUE(again);
    // The drag covers about 72 points, the length of (60, 40). More than 20 counts as having
    // stayed, less than 3 as having gone back.
    const float moved = std::hypot(middle(*again).x - from.x, middle(*again).y - from.y);
    if (c.stays)
      EXPECT_GT(moved, 20.0F) << "left where it was dropped";
    else
      EXPECT_LT(moved, 3.0F) << "back on its point";
  }
}

TEST_F(ForesightArea, ADraggedNodeStaysWhereItWasDroppedInNodes) {
  drag_case(*this, g, GraphKind::force, true);
}

TEST_F(ForesightArea, ADraggedNodeGlidesBackToItsPointOnTheBoard) {
  drag_case(*this, g, GraphKind::board, false);
}

TEST_F(ForesightArea, TheWheelZoomsWithinItsRangeAndADoubleClickFitsAgain) {
  open(GraphKind::layered, "(;SZ[19];B[pd])");
  analyse_first_move();
  settle();
  const float fitted = motion(g).zoom;
  EXPECT_LE(fitted, 1.6F);
  const auto* image = g.find(ui::toolkit::Role::Image, "Foresight Graph");
  ASSERT_NE(image, nullptr);
  const auto& b = image->bounds;
  // A spot near the top left that should be background: the double-click below has to land on no
  // node, or it would play a line.
  const ui::toolkit::Vec2 empty{b.min.x + (b.max.x - b.min.x) * 0.08F,
                                b.min.y + (b.max.y - b.min.y) * 0.15F};
  g.move(empty);
  // More steps than the range needs, so the zoom ends on its upper limit of 6. Coming back down
  // takes more of them, as 6 to 0.15 is a factor of 40.
  for (int i = 0; i < 80; ++i) {
    g.wheel({0, 3});
    g.frame();
  }
  EXPECT_FLOAT_EQ(motion(g).zoom, 6.0F);
  // Zooming by hand stops the view from fitting itself, otherwise the next frame would undo the
  // wheel.
  EXPECT_FALSE(motion(g).needs_fit);
  for (int i = 0; i < 120; ++i) {
    g.wheel({0, -3});
    g.frame();
  }
  EXPECT_FLOAT_EQ(motion(g).zoom, 0.15F);
  // A double-click on the background: the view fits the map again.
  g.click_at(empty);
  g.click_at(empty);
  settle();
  EXPECT_TRUE(motion(g).needs_fit);
  EXPECT_GT(motion(g).zoom, 0.5F);
  EXPECT_LE(motion(g).zoom, 1.6F);
  // Settled: nothing moves from frame to frame.
  const auto settled = motion(g);
  g.frames(3);
  EXPECT_EQ(motion(g).zoom, settled.zoom);
  EXPECT_EQ(motion(g).pan_x, settled.pan_x);
  ASSERT_EQ(motion(g).records.size(), settled.records.size());
  for (std::size_t i = 0; i < settled.records.size(); ++i)
    EXPECT_EQ(motion(g).records[i].x, settled.records[i].x) << i;
}

TEST_F(ForesightArea, WithoutZoomToFitTheBoardIsShownWholeAndTurningItOnFitsTheMoves) {
  open(GraphKind::board, "(;SZ[19];B[pd])");
  analyse_first_move();
  // Set in the leaf before settling, so the view comes to rest under the setting being tested.
  g.app().windows().main_tree().leaf(area)->force.zoom_to_fit = false;
  settle();
  const auto* image = g.find(ui::toolkit::Role::Image, "Foresight Board");
  ASSERT_NE(image, nullptr);
  const float w = image->bounds.max.x - image->bounds.min.x;
  const float h = image->bounds.max.y - image->bounds.min.y;
  // Computes the expected view with the panel's own fitting function, from the bounds of a full 19
  // by 19 board and the size the area really got on screen.
  const auto whole = ui::graph::fit_target(ui::graph::board_bounds(19, 19), false, w, h);
  EXPECT_NEAR(motion(g).zoom, whole.zoom, 1e-3);
  EXPECT_NEAR(motion(g).pan_x, 0, 0.5);
  // On: the view fits the map's moves, closer than the whole board.
  g.app().windows().main_tree().leaf(area)->force.zoom_to_fit = true;
  settle();
  // The moves take up less room than the board, so fitting them must come at least 5 percent
  // closer, though never past the limit of 1.6.
  EXPECT_GT(motion(g).zoom, whole.zoom * 1.05F);
  EXPECT_LE(motion(g).zoom, 1.6F);
}

TEST_F(ForesightArea, ALongAnalysedGameWithVariationsDrawsWithinAFrameBudget) {
  open(GraphKind::force, gui_testing::analysed_game(300));
  // A copy of the node list, so its entries stay usable while variations are added to the game.
  const auto line = g.app().view().game().main_line();
  // Guards the indexing below, which reaches entry 150.
  ASSERT_GT(line.size(), 150U);
  // Variations from a few nodes, and the board in the middle of the game.
  for (std::size_t at : {40U, 90U, 150U}) {
    g.app().apply(app::session::AddLineAsVariation{
        line[at], std::vector{review::Vertex::at(0, 0), review::Vertex::at(1, 0)}});
  }
  g.app().select_node(line[150]);
  // Lets the jump and the new variations work through before the timing starts.
  g.frames(5);
  ASSERT_GT(motion(g).records.size(), 3U) << "the stored analysis makes a map";
  std::vector<double> times;
  for (int i = 0; i < 30; ++i) {
    // CPU time of this thread, so waiting for other processes doesn't count. The median of 30
    // frames then keeps a few slow ones from deciding the result.
    const double t0 = bench_timing::thread_cpu_ms();
    g.frame();
    times.push_back(bench_timing::thread_cpu_ms() - t0);
  }
  // The whole frame, with every other panel, on a loaded machine: a generous bound that a
  // quadratic walk of the game would still break.
  EXPECT_LT(bench_timing::median(times), 60.0);
}

}  // namespace
}  // namespace tavro::base
