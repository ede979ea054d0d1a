// The board's editing tools through whole frames: what a click or a drag of each tool does, with
// and without Shift, and the undo steps it leaves.
#include <gtest/gtest.h>
#include <imgui.h>

#include <random>

#include "app/board/board_state.h"
#include "app/board/label_text.h"
#include "app/harness/harness.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::board_area {
namespace {
using app::board::Tool;
using game::Point;
using gui_testing::GuiHarness;

constexpr toolkit::KeyCode LEFT_SHIFT = 0x400000E1;

class BoardTools : public ::testing::Test {
 protected:
  GuiHarness g;

  // A 9×9 setup record: black on A9 and B8, white on B9 and C9, labels A and B on G1 and H1 of
  // the root, which has no moves, so setup edits stay on it.
  void open(std::string record = "(;GM[1]FF[4]SZ[9]AB[aa][bb]AW[ba][ca]LB[gi:A][hi:B])") {
    g.harness().startup.sgf = g.harness().write_file("g.sgf", record);
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return app().view().game().width() == 9; }, 500));
    g.frames(2);
  }
  app::core::Inside& app() { return g.app(); }
  void tool(Tool t) {
    app().run_command(app::board::SelectTool{t});
    g.frames(1);
  }
  const game::BoardGeometry& geometry() {
    EXPECT_TRUE(g.ui_states().dock.board_pointer.key_geometry.has_value());
    return *g.ui_states().dock.board_pointer.key_geometry;
  }
  toolkit::Vec2 at(std::uint8_t x, std::uint8_t y) {
    const auto p = geometry().to_screen(x, y);
    return {p.x, p.y};
  }
  toolkit::Vec2 at_f(float x, float y) {
    const auto a = at(0, 0);
    const auto b = at(1, 1);
    return {a.x + (b.x - a.x) * x, a.y + (b.y - a.y) * y};
  }
  void shift(bool down) {
    g.key(toolkit::KeyEvent{LEFT_SHIFT, down, false, {.shift = down}});
    g.frame();
  }
  std::uint8_t cell(std::uint8_t x, std::uint8_t y) {
    return app().view().game().board_at(app().view().current_node())->at({x, y});
  }
  std::size_t steps() { return app().view().history().undo_steps().size(); }
  void undo() {
    app().perform(keymap::Action::Undo);
    g.frames(1);
  }
  game::Markup markup() { return app().view().game().node(app().view().current_node()).markup(); }
  std::optional<game::Mark> mark_at(std::uint8_t x, std::uint8_t y) {
    for (const auto& e : markup())
      if (e.point == Point{x, y}) return e.mark;
    return std::nullopt;
  }
  std::string box() { return app().view().board().states().label_tool_text.next; }
};

TEST_F(BoardTools, SetupClicksByToolAndShift) {
  open();
  tool(Tool::SetupBlack);
  struct Case {
    Tool tool;
    bool shift;
    Point point;
    std::uint8_t after;
  };
  const Case cases[] = {
      {Tool::SetupBlack, false, {1, 0}, 1},  // white turns black
      {Tool::SetupBlack, false, {1, 0}, 0},  // black on black empties
      {Tool::SetupBlack, true, {4, 4}, 2},   // Shift puts white
      {Tool::SetupWhite, false, {4, 4}, 0}, {Tool::SetupWhite, true, {5, 5}, 1},
      {Tool::Erase, false, {0, 0}, 0},
  };
  std::size_t expected = steps();
  for (const auto& c : cases) {
    tool(c.tool);
    if (c.shift) shift(true);
    g.click_at(at(c.point.x, c.point.y));
    if (c.shift) shift(false);
    EXPECT_EQ(cell(c.point.x, c.point.y), c.after) << int(c.tool) << " " << c.shift;
    EXPECT_EQ(steps(), ++expected);
  }
  // Erase on an empty point changes nothing and records nothing.
  g.click_at(at(8, 8));
  EXPECT_EQ(steps(), expected);
}

TEST_F(BoardTools, AStrokeIsOneStepAndOneStartedOnItsColourEmpties) {
  open();
  tool(Tool::SetupBlack);
  const auto before = steps();
  // Along row 1 from A8 (empty) over B8 (black) to F8: every point black, one step.
  g.drag(at(0, 1), at(5, 1), 6);
  for (std::uint8_t x = 0; x <= 5; ++x) EXPECT_EQ(cell(x, 1), 1) << int(x);
  EXPECT_EQ(steps(), before + 1);
  undo();
  EXPECT_EQ(cell(0, 1), 0);
  EXPECT_EQ(cell(1, 1), 1);
  EXPECT_EQ(cell(2, 1), 0);
  // Started on black A9, across white B9 and C9: all empty.
  g.drag(at(0, 0), at(3, 0), 4);
  for (std::uint8_t x = 0; x <= 3; ++x) EXPECT_EQ(cell(x, 0), 0) << int(x);
  EXPECT_EQ(steps(), before + 1);
}

TEST_F(BoardTools, MarkClicksAndStrokes) {
  open();
  tool(Tool::Square);
  g.click_at(at(4, 3));
  tool(Tool::Triangle);
  g.click_at(at(4, 4));
  EXPECT_EQ(mark_at(4, 4), game::Mark::triangle());
  g.click_at(at(4, 4));
  EXPECT_EQ(mark_at(4, 4), std::nullopt);
  // From an empty point: triangles along the path, the square replaced; one step.
  const auto before = steps();
  g.drag(at(4, 1), at(4, 5), 6);
  for (std::uint8_t y = 1; y <= 5; ++y) EXPECT_EQ(mark_at(4, y), game::Mark::triangle()) << int(y);
  EXPECT_EQ(steps(), before + 1);
  // From a triangle: triangles removed along the path.
  g.drag(at(4, 2), at(4, 4), 4);
  for (std::uint8_t y = 2; y <= 4; ++y) EXPECT_EQ(mark_at(4, y), std::nullopt) << int(y);
  EXPECT_EQ(mark_at(4, 5), game::Mark::triangle());
  EXPECT_EQ(steps(), before + 2);
}

// A stroke across a row of mixed marks (two on one point, a square, a circle, a label): what
// each point holds is read as the stroke's own edits left it, point after point.
TEST_F(BoardTools, AStrokeOverMixedMarksReadsEachPointAsItsEditsLeftIt) {
  const std::string row = "(;GM[1]FF[4]SZ[9]TR[ae][ce]SQ[ce][ee]CR[fe]LB[ge:X])";
  using M = std::optional<game::Mark>;
  const M T = game::Mark::triangle();
  struct Case {
    const char* stroke;
    std::uint8_t from, to;
    std::vector<M> after;  // row 4, columns 0 to 8
  };
  const Case cases[] = {
      {"from an empty point: triangles over everything", 1, 8, {T, T, T, T, T, T, T, T, T}},
      {"from a triangle: triangles (and what shares their point) go, the rest stays",
       0,
       8,
       {M{}, M{}, M{}, M{}, game::Mark::square(), game::Mark::circle(), game::Mark::label("X"), M{},
        M{}}},
  };
  open(row);
  tool(Tool::Triangle);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stroke);
    const auto before = steps();
    const game::Markup original = markup();
    g.drag(at(c.from, 4), at(c.to, 4), 8);
    for (std::uint8_t x = 0; x < 9; ++x) EXPECT_EQ(mark_at(x, 4), c.after[x]) << int(x);
    EXPECT_EQ(steps(), before + 1);
    undo();
    EXPECT_EQ(markup().size(), original.size());
    for (std::uint8_t x = 0; x < 9; ++x) {
      std::optional<game::Mark> first;
      for (const auto& e : original)
        if (e.point == Point{x, 4} && !first) first = e.mark;
      EXPECT_EQ(mark_at(x, 4), first) << int(x);
    }
  }
}

TEST_F(BoardTools, LabelsFollowTheBoxAndGiveTheirTextBack) {
  open();
  tool(Tool::Label);
  app().board().states_mut().label_tool_text.next = "A";
  // A and B are taken: C goes down, the box moves on to D.
  g.click_at(at(2, 4));
  EXPECT_EQ(mark_at(2, 4), game::Mark::label("C"));
  EXPECT_EQ(box(), "D");
  // A click on a label removes it and puts its text in the box; the next click puts it back.
  g.click_at(at(6, 8));
  EXPECT_EQ(mark_at(6, 8), std::nullopt);
  EXPECT_EQ(box(), "A");
  g.click_at(at(3, 4));
  EXPECT_EQ(mark_at(3, 4), game::Mark::label("A"));
  EXPECT_EQ(box(), "D");
  // A stroke places one label along its path and moves the box past it.
  const auto before = steps();
  g.drag(at(5, 2), at(7, 2), 4);
  for (std::uint8_t x = 5; x <= 7; ++x) EXPECT_EQ(mark_at(x, 2), game::Mark::label("D"));
  EXPECT_EQ(box(), "E");
  EXPECT_EQ(steps(), before + 1);
  // A stroke from a label removes labels, even with an empty box.
  app().board().states_mut().label_tool_text.next = "  ";
  g.drag(at(5, 2), at(6, 2), 3);
  EXPECT_EQ(mark_at(5, 2), std::nullopt);
  EXPECT_EQ(mark_at(6, 2), std::nullopt);
  // A box of spaces places nothing and says so.
  const auto now = steps();
  g.click_at(at(0, 6));
  EXPECT_EQ(mark_at(0, 6), std::nullopt);
  EXPECT_EQ(steps(), now);
  bool warned = false;
  for (const auto& n : app().view().notices().items())
    warned |= n.text.message == "board-notice-label-empty";
  EXPECT_TRUE(warned);
}

TEST_F(BoardTools, ADrawingClickRemovesTheLineOverTheShade) {
  open();
  namespace d = game::drawing;
  ASSERT_TRUE(app().apply_edit(game::SetDrawings{
      app().view().current_node(),
      {game::Drawing{d::Line{{}, {0, 4}, {8, 4}}}, game::Drawing{d::Shade{{}, {2, 2}, {6, 6}}},
       game::Drawing{d::Rect{{}, {1, 6}, {3, 8}}}}}));
  g.frames(1);
  tool(Tool::Pen);
  const auto drawings = [&] {
    return app().view().game().node(app().view().current_node()).drawings().size();
  };
  g.click_at(at_f(5, 4));  // the line, under the shade in the list
  EXPECT_EQ(drawings(), 2U);
  g.click_at(at_f(2, 7));  // the middle of the rectangle: nothing
  EXPECT_EQ(drawings(), 2U);
  g.click_at(at_f(0.8F, 7));  // 0.2 outside its edge
  EXPECT_EQ(drawings(), 1U);
  g.click_at(at_f(4, 3));  // inside the shade
  EXPECT_EQ(drawings(), 0U);
}

TEST_F(BoardTools, CountClicksToggleTheGroupOrWithShiftTheChain) {
  // Black A9 and C9 joined through empty B9 (one group, two chains), over a white wall on row 7;
  // black J1 beyond the wall is another group.
  open("(;GM[1]FF[4]SZ[9]AB[aa][ca][ii]AW[ac][bc][cc][dc][ec][fc][gc][hc][ic])");
  // The Count window opens beside the Count button, over the board's left edge: out of the way.
  g.on_draw([](toolkit::Context&) { ImGui::SetWindowPos("###window score", {1200, 700}); });
  tool(Tool::Score);
  g.frames(2);
  const auto dead = [&] {
    return app().view().game().territory_points(app().view().current_node());
  };
  const auto has = [&](Point p) {
    const auto d = dead();
    return std::find(d.begin(), d.end(), p) != d.end();
  };
  g.click_at(at(0, 0));
  EXPECT_TRUE(has({0, 0}));
  EXPECT_TRUE(has({2, 0}));
  EXPECT_FALSE(has({8, 8}));
  g.click_at(at(2, 0));
  EXPECT_FALSE(has({0, 0}));
  EXPECT_FALSE(has({2, 0}));
  shift(true);
  g.click_at(at(2, 0));
  shift(false);
  EXPECT_FALSE(has({0, 0}));
  EXPECT_TRUE(has({2, 0}));
}

TEST_F(BoardTools, RandomScriptsKeepTheGameValidAndUndoReturnsIt) {
  open();
  const auto start = *app().view().game().board_at(app().view().current_node());
  const auto start_markup = markup();
  std::mt19937 rng(39);
  const Tool tools[] = {Tool::SetupBlack, Tool::SetupWhite, Tool::Erase, Tool::Triangle,
                        Tool::Circle,     Tool::Label,      Tool::Score, Tool::Cross};
  std::uniform_int_distribution<int> pick(0, std::size(tools) - 1);
  std::uniform_int_distribution<int> coord(0, 8);
  std::uniform_int_distribution<int> coin(0, 2);
  const auto begin = steps();
  for (int i = 0; i < 40; ++i) {
    tool(tools[pick(rng)]);
    const bool with_shift = coin(rng) == 0;
    if (with_shift) shift(true);
    const auto a = at(static_cast<std::uint8_t>(coord(rng)), static_cast<std::uint8_t>(coord(rng)));
    if (coin(rng) == 0) {
      g.click_at(a);
    } else {
      g.drag(a, at(static_cast<std::uint8_t>(coord(rng)), static_cast<std::uint8_t>(coord(rng))),
             3);
    }
    if (with_shift) shift(false);
    ASSERT_TRUE(app().view().game().is_attached(app().view().current_node()));
  }
  tool(Tool::Play);
  for (std::size_t n = steps(); n > begin; --n) undo();
  EXPECT_EQ(steps(), begin);
  EXPECT_EQ(*app().view().game().board_at(app().view().current_node()), start);
  EXPECT_EQ(markup(), start_markup);
}

}  // namespace
}  // namespace tavro::ui::board_area

namespace tavro::ui::board_area {
namespace {

// Regions drawn on the board with the pointer, then turned with a key of the Move tool.
TEST_F(BoardTools, RegionsAreDrawnOnTheBoardAndTheMoveToolsKeysTurnThem) {
  open();
  app().perform(keymap::Action::Region);
  g.frames(1);
  g.drag(at(0, 0), at(1, 1));
  g.frames(1);
  EXPECT_EQ(app().view().game().regions(), (std::vector<game::PointRect>{{0, 0, 1, 1}}));
  const auto drawn = steps();
  // A click on a single point replaces the region, a second click takes it off.
  g.click_at(at(5, 5));
  EXPECT_EQ(app().view().game().regions(), (std::vector<game::PointRect>{{5, 5, 5, 5}}));
  g.click_at(at(5, 5));
  EXPECT_TRUE(app().view().game().regions().empty());
  EXPECT_EQ(steps(), drawn + 2);
  g.drag(at(0, 0), at(1, 1));
  g.frames(1);
  // A drag over the whole board is no region.
  g.drag(at_f(-1, -1), at(8, 8));
  g.frames(1);
  EXPECT_TRUE(app().view().game().regions().empty());
  g.drag(at(0, 0), at(1, 1));
  g.frames(1);
  app().perform(keymap::Action::Region);  // back to plain clicks

  // The Move tool's R turns the stones of the region a quarter: A9 black and B9 white, B8 black
  // become B9 black, B8 white and A8 black.
  tool(Tool::Move);
  g.frames(1);
  g.move(at(4, 4));
  g.press("R");
  g.frames(2);
  EXPECT_EQ(cell(1, 0), 1);
  EXPECT_EQ(cell(1, 1), 2);
  EXPECT_EQ(cell(0, 1), 1);
  EXPECT_EQ(cell(0, 0), 0);
  undo();
  EXPECT_EQ(cell(0, 0), 1);
}

// Exclusions: drawing one removes the regions; one that covers the board is refused.
TEST_F(BoardTools, AnExclusionRemovesTheRegionsAndMayNotCoverTheBoard) {
  open();
  ASSERT_TRUE(app().apply_edit(game::SetRegions{{{0, 0, 1, 1}}, {}, app().view().current_node()}));
  app().perform(keymap::Action::ExcludeRegion);
  g.frames(1);
  g.drag(at(3, 3), at(4, 4));
  g.frames(1);
  EXPECT_TRUE(app().view().game().regions().empty());
  EXPECT_EQ(app().view().game().exclusions(), (std::vector<game::PointRect>{{3, 3, 4, 4}}));
  const auto before = steps();
  g.drag(at_f(-1, -1), at(8, 8));
  g.frames(1);
  EXPECT_EQ(steps(), before);
  EXPECT_EQ(app().view().notices().count("board-notice-exclusion-covers-all"), 1U);
}

}  // namespace
}  // namespace tavro::ui::board_area

namespace tavro::ui::board_area {
namespace {

// The Move tool: a stone dragged alone, then the stones of a region with the region, each one
// undo step; the Region tool moves the regions and leaves the stones.
TEST_F(BoardTools, TheMoveToolDragsAStoneOrTheRegionWithItsStones) {
  open();
  tool(Tool::Move);
  g.drag(at(0, 0), at(3, 5));  // black A9 alone
  g.frames(1);
  EXPECT_EQ(cell(0, 0), 0);
  EXPECT_EQ(cell(3, 5), 1);
  const auto one = steps();
  ASSERT_TRUE(app().apply_edit(game::SetRegions{{{1, 0, 2, 1}}, {}, app().view().current_node()}));
  // B9 white, C9 white and B8 black move with the region, two points down; dragged past the
  // left edge it stops there.
  g.drag(at(2, 0), at(0, 2));
  g.frames(1);
  EXPECT_EQ(app().view().game().regions(), (std::vector<game::PointRect>{{0, 2, 1, 3}}));
  EXPECT_EQ(cell(0, 2), 2);
  EXPECT_EQ(cell(1, 2), 2);
  EXPECT_EQ(cell(0, 3), 1);
  EXPECT_EQ(steps(), one + 2);
  undo();
  EXPECT_EQ(cell(1, 0), 2);
  EXPECT_EQ(app().view().game().regions(), (std::vector<game::PointRect>{{1, 0, 2, 1}}));
  // With Region: the regions move, the stones stay.
  tool(Tool::Play);
  app().perform(keymap::Action::Region);
  g.frames(1);
  g.drag(at(1, 0), at(5, 0));
  g.frames(1);
  EXPECT_EQ(app().view().game().regions(), (std::vector<game::PointRect>{{5, 0, 6, 1}}));
  EXPECT_EQ(cell(1, 0), 2);
}

}  // namespace
}  // namespace tavro::ui::board_area
