// The board as a screen reader meets it, through whole frames: the grid and its description
// always, the cells and the status line only while a reader listens, and a cell's default action
// taking the path of a click.
#include <gtest/gtest.h>

#include "app/harness/harness.h"
#include "support/gui_harness.h"

namespace tavro::ui::board_area {
namespace {
using gui_testing::GuiHarness;

TEST(BoardAccessFrame, TheReaderWalksTheCellsAndActivatesOne) {
  GuiHarness g;
  g.harness().startup.sgf =
      g.harness().write_file("a.sgf", "(;GM[1]FF[4]SZ[9]PL[W]AB[dd]LB[cg:A])");
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 9; }, 500));
  g.frames(2);
  toolkit::AccessTree& reader = g.ui().access();
  auto find = [&](toolkit::Role role, std::string_view name) { return reader.find(role, name); };
  auto ask = [&](toolkit::Id id) { reader.request_default_action(id); };
  const auto* grid = find(toolkit::Role::Grid, "Go board");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->description, "9×9 board, White to play");
  EXPECT_EQ(reader.count(toolkit::Role::Cell), 0U) << "no listener: no cells";

  reader.set_listening(true);
  g.frames(2);
  EXPECT_EQ(reader.count(toolkit::Role::Cell), 81U);
  EXPECT_NE(find(toolkit::Role::Cell, "C3; label A"), nullptr);
  EXPECT_NE(find(toolkit::Role::Cell, "D6, black stone"), nullptr);
  EXPECT_NE(find(toolkit::Role::Status, "Move 0, no stone played."), nullptr);

  // The default action on E5 plays there as a click would; the status line follows.
  const auto* e5 = find(toolkit::Role::Cell, "E5");
  ASSERT_NE(e5, nullptr);
  const auto root = g.app().view().current_node();
  ask(e5->id);
  g.frames(2);
  ASSERT_NE(g.app().view().current_node(), root);
  const auto& move = g.app().view().game().node(g.app().view().current_node()).move;
  ASSERT_TRUE(move);
  EXPECT_EQ(move->color, game::Color::White);
  EXPECT_EQ(move->point, (game::Point{4, 4}));
  EXPECT_NE(find(toolkit::Role::Status, "Move 1: White E5."), nullptr);
  EXPECT_NE(find(toolkit::Role::Cell, "E5, white stone, the last move"), nullptr);

  // With Add Black in hand the same action sets a stone up instead.
  g.app().run_command(app::board::SelectTool{app::board::Tool::SetupBlack});
  g.frames(1);
  const auto* a1 = find(toolkit::Role::Cell, "A1");
  ASSERT_NE(a1, nullptr);
  ask(a1->id);
  g.frames(2);
  EXPECT_EQ(g.app().view().game().board_at(g.app().view().current_node())->at({0, 8}), 1);
}

}  // namespace
}  // namespace tavro::ui::board_area
