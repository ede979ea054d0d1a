// What a screen reader is told of the board: the grid's description, the status line of the move
// that led to the position, each point's name, and which cell a reader activated.
#include "ui/panels/board/board_access.h"

#include <gtest/gtest.h>

#include "i18n/coordinates.h"
#include "i18n/localizer.h"

namespace tavro::ui::panels::board {
namespace {
using game::Color;
using game::Point;

class BoardAccess : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }
  // Black on D4 (the last move) and E5, White on C3 of a 9×9 board.
  game::Board board =
      game::Board(9, 9).with_stone(1, {3, 5}).with_stone(1, {4, 4}).with_stone(2, {2, 6});
  BoardAccessInput input() {
    BoardAccessInput in;
    in.board = &board;
    return in;
  }
};

TEST_F(BoardAccess, TheDescriptionAndTheStatusLine) {
  auto in = input();
  in.to_play = Color::White;
  EXPECT_EQ(summary(in), "9×9 board, White to play");
  const game::Board wide(19, 13);
  in.board = &wide;
  in.to_play = Color::Black;
  EXPECT_EQ(summary(in), "19×13 board, Black to play");

  const Verdict mistake{"mistake", "Mistake", "2", "\u22122.5"};
  struct Case {
    const char* what;
    std::optional<Color> move;
    std::optional<Point> at;
    std::uint32_t number;
    std::optional<Verdict> verdict;
    std::uint32_t variations;
    const char* text;
  };
  const Case cases[] = {
      {"the start", std::nullopt, std::nullopt, 0, std::nullopt, 1, "Move 0, no stone played."},
      {"a pass judged", Color::White, std::nullopt, 57, mistake, 0,
       "Move 57: White passes. Mistake, \u22122.5 points."},
      {"a stone, one way on", Color::Black, Point{3, 5}, 3, std::nullopt, 1, "Move 3: Black D4."},
      {"two ways on", Color::Black, Point{3, 5}, 3, std::nullopt, 2,
       "Move 3: Black D4. 2 variations follow."},
      {"a class past six", Color::Black, Point{3, 5}, 3, Verdict{"extra", "Class 7", "7", "+0.4"},
       0, "Move 3: Black D4. Class 7, +0.4 points."},
      {"the user's own name", Color::White, Point{2, 6}, 8,
       Verdict{"custom", "Oops", "1", "\u221214.0"}, 3,
       "Move 8: White C3. Oops, \u221214.0 points. 3 variations follow."},
  };
  for (const auto& c : cases) {
    auto s = input();
    s.move = c.move;
    s.move_at = c.at;
    s.move_number = c.number;
    s.verdict = c.verdict;
    s.variations = c.variations;
    EXPECT_EQ(status_text(s), c.text) << c.what;
  }
}

TEST_F(BoardAccess, EachPointIsNamedByItsStoneItsMarkAndTheLastMove) {
  auto in = input();
  in.move = Color::Black;
  in.move_at = Point{3, 5};
  in.markup = {{{2, 6}, game::Mark::triangle()},
               {{5, 5}, game::Mark::label("A")},
               {{5, 5}, game::Mark::circle()},  // the first mark found is read
               {{20, 20}, game::Mark::cross()}};
  struct Case {
    Point point;
    const char* name;
  };
  const Case cases[] = {
      {{3, 5}, "D4, black stone, the last move"},
      {{4, 4}, "E5, black stone"},
      {{2, 6}, "C3, white stone; triangle"},
      {{5, 5}, "F4; label A"},
      {{0, 0}, "A9"},
  };
  for (const auto& c : cases) EXPECT_EQ(cell_name(in, c.point), c.name);
  in.move_at.reset();  // a pass marks no point as the last move
  EXPECT_EQ(cell_name(in, {3, 5}), "D4, black stone");
  EXPECT_EQ(cell_name(in, {9, 0}), "") << "off the board";
}

TEST_F(BoardAccess, CellsOnlyForAListenerAndTheActivatedPoint) {
  const auto geometry = game::BoardGeometry::create(0, 0, 450, 450, 9, 9, false).value();
  const toolkit::Rect area{{0, 0}, {450, 450}};
  const toolkit::Id area_id = 77;
  toolkit::AccessTree tree;
  auto in = input();
  in.announce = true;
  auto count = [&](toolkit::Role role) { return tree.count(role); };

  tree.begin_pass();
  EXPECT_EQ(describe_board(tree, area_id, area, geometry, in), std::nullopt);
  const auto* grid = tree.find(grid_id(area_id));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->name, "Go board");
  EXPECT_EQ(grid->description, "9×9 board, Black to play");
  EXPECT_EQ(grid->row_count, 9U);
  EXPECT_EQ(count(toolkit::Role::Cell), 0U) << "nobody listens: no cells";
  EXPECT_EQ(count(toolkit::Role::Status), 0U);

  tree.set_listening(true);
  tree.begin_pass();
  EXPECT_EQ(describe_board(tree, area_id, area, geometry, in), std::nullopt);
  EXPECT_EQ(count(toolkit::Role::Row), 9U);
  EXPECT_EQ(count(toolkit::Role::Cell), 81U);
  const auto* status = tree.find(status_id(area_id));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->name, "Move 0, no stone played.");
  EXPECT_TRUE(status->live_polite);
  const auto* c3 = tree.find(cell_id(area_id, 2, 6));
  ASSERT_NE(c3, nullptr);
  EXPECT_EQ(c3->name, "C3, white stone");
  EXPECT_EQ(c3->row_index, 6U);
  EXPECT_EQ(c3->column_index, 2U);
  EXPECT_EQ(c3->parent, row_id(area_id, 6));
  const auto centre = geometry.to_screen(2, 6);
  EXPECT_LT(c3->bounds.min.x, centre.x);
  EXPECT_GT(c3->bounds.max.y, centre.y);
  EXPECT_NEAR(c3->bounds.width(), geometry.cell, 0.01);
  // Every cell reads as its point's name, marks and the last move included.
  in.move = Color::Black;
  in.move_at = Point{3, 5};
  in.markup = {{{5, 5}, game::Mark::label("A")}};
  tree.begin_pass();
  (void)describe_board(tree, area_id, area, geometry, in);
  for (std::uint8_t y = 0; y < 9; ++y)
    for (std::uint8_t x = 0; x < 9; ++x)
      EXPECT_EQ(tree.find(cell_id(area_id, x, y))->name, cell_name(in, {x, y})) << +x << "," << +y;
  EXPECT_EQ(tree.find(cell_id(area_id, 5, 5))->name, "F4; label A");
  in = input();
  in.announce = true;

  // The reader's default action on a cell is seen in the next frame, once.
  tree.request_default_action(cell_id(area_id, 4, 1));
  tree.begin_pass();
  EXPECT_EQ(describe_board(tree, area_id, area, geometry, in), (Point{4, 1}));
  tree.begin_pass();
  EXPECT_EQ(describe_board(tree, area_id, area, geometry, in), std::nullopt);

  // Another board area announces nothing.
  in.announce = false;
  tree.begin_pass();
  (void)describe_board(tree, area_id, area, geometry, in);
  EXPECT_EQ(count(toolkit::Role::Status), 0U);
  // The node ids stay from frame to frame and differ between areas.
  EXPECT_EQ(cell_id(area_id, 3, 3), cell_id(area_id, 3, 3));
  EXPECT_NE(cell_id(area_id, 3, 3), cell_id(area_id + 1, 3, 3));
  EXPECT_NE(cell_id(area_id, 3, 4), cell_id(area_id, 4, 3));
}

// With the kanji coordinates a point reads column, hyphen and row in kanji numerals, in the cells
// as in a single point's name.
TEST_F(BoardAccess, KanjiCoordinatesInEveryCell) {
  i18n::coordinates::set_style_setting_value(3);
  const auto geometry = game::BoardGeometry::create(0, 0, 450, 450, 9, 9, false).value();
  toolkit::AccessTree tree;
  tree.set_listening(true);
  tree.begin_pass();
  auto in = input();
  (void)describe_board(tree, 5, {{0, 0}, {450, 450}}, geometry, in);
  EXPECT_EQ(cell_name(in, {2, 6}).rfind("3-", 0), 0U) << cell_name(in, {2, 6});
  for (std::uint8_t y = 0; y < 9; ++y)
    for (std::uint8_t x = 0; x < 9; ++x)
      EXPECT_EQ(tree.find(cell_id(5, x, y))->name, cell_name(in, {x, y}));
  i18n::coordinates::set_style_setting_value(0);
}

}  // namespace
}  // namespace tavro::ui::panels::board
