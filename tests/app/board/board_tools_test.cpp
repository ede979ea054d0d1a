// The board tools' rules that need no App: which drawing a click removes, what a Count click does
// to the dead stones, and what each tool puts down.
#include "app/board/board_tools.h"

#include <gtest/gtest.h>

namespace tavro::app::board::board_tools {
namespace {
using game::BoardPos;
using game::Drawing;
namespace d = game::drawing;

Drawing line(BoardPos a, BoardPos b) { return Drawing{d::Line{{}, a, b}}; }
Drawing rect(BoardPos a, BoardPos b) { return Drawing{d::Rect{{}, a, b}}; }
Drawing shade(BoardPos a, BoardPos b) { return Drawing{d::Shade{{}, a, b}}; }

TEST(DrawingHit, EachKindByItsOwnRule) {
  struct Case {
    const char* what;
    Drawing drawing;
    BoardPos at;
    bool hit;
  };
  const Case cases[] = {
      {"line, on it", line({0, 0}, {4, 0}), {2, 0.2F}, true},
      {"line, past its end", line({0, 0}, {4, 0}), {4.3F, 0}, false},
      {"line of no length, at its point", line({1, 1}, {1, 1}), {1.2F, 1}, true},
      {"rectangle, just outside an edge", rect({1, 1}, {5, 5}), {0.8F, 3}, true},
      {"rectangle, 0.3 outside", rect({1, 1}, {5, 5}), {0.7F, 3}, false},
      {"rectangle, in its middle", rect({1, 1}, {5, 5}), {3, 3}, false},
      {"rectangle drawn backwards", rect({5, 5}, {1, 1}), {5.1F, 3}, true},
      {"shade, in its middle", shade({1, 1}, {5, 5}), {3, 3}, true},
      {"shade, on its edge", shade({1, 1}, {5, 5}), {5, 3}, true},
      {"shade, just outside", shade({1, 1}, {5, 5}), {5.1F, 3}, false},
      {"pen, one point", Drawing{d::Pen{{}, {{2, 2}}}}, {2.2F, 2}, true},
      {"pen, no points", Drawing{d::Pen{{}, {}}}, {0, 0}, false},
      {"pen, between its points", Drawing{d::Pen{{}, {{0, 0}, {2, 2}}}}, {1, 1.1F}, true},
      {"text, half a point away", Drawing{d::Text{{}, {3, 3}, "hi"}}, {3.45F, 3}, true},
      {"text, further", Drawing{d::Text{{}, {3, 3}, "hi"}}, {3.6F, 3}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(drawing_hit(c.drawing, c.at, 0.25F).has_value(), c.hit) << c.what;
}

TEST(DrawingUnder, ALineOverAShadeGoesFirstThenTheShade) {
  const std::vector<Drawing> list{line({0, 3}, {8, 3}), shade({0, 0}, {8, 8}),
                                  rect({2, 2}, {6, 6})};
  EXPECT_EQ(drawing_under(list, {4, 3}), 0U);  // the line, though the shade is drawn above it
  EXPECT_EQ(drawing_under(list, {6.1F, 4}), 2U);
  EXPECT_EQ(drawing_under(list, {4, 5}), 1U);  // only the shade is there
  EXPECT_EQ(drawing_under(list, {9, 9}), std::nullopt);
  EXPECT_EQ(drawing_under({}, {1, 1}), std::nullopt);
}

TEST(ToggleDead, MarksTheStonesOrBringsThemBack) {
  using game::Point;
  const std::vector<Point> group{{1, 1}, {1, 2}, {2, 2}};
  const std::vector<Point> other{{7, 7}};
  // Alive: all of them dead, nothing repeated.
  EXPECT_EQ(toggle_dead(other, group, {1, 2}),
            (std::vector<Point>{{7, 7}, {1, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(toggle_dead(std::vector<Point>{{1, 1}}, group, {1, 2}),
            (std::vector<Point>{{1, 1}, {1, 2}, {2, 2}}));
  // Dead: the whole group comes back, the others stay.
  const std::vector<Point> dead{{7, 7}, {1, 1}, {1, 2}, {2, 2}};
  EXPECT_EQ(toggle_dead(dead, group, {2, 2}), other);
}

TEST(ToolContents, ShiftSwapsTheSetupColours) {
  EXPECT_EQ(setup_content(board::Tool::SetupBlack, false), 1);
  EXPECT_EQ(setup_content(board::Tool::SetupBlack, true), 2);
  EXPECT_EQ(setup_content(board::Tool::SetupWhite, false), 2);
  EXPECT_EQ(setup_content(board::Tool::SetupWhite, true), 1);
  EXPECT_EQ(setup_content(board::Tool::Erase, true), 0);
  EXPECT_EQ(tool_mark(board::Tool::Cross), game::Mark::cross());
  EXPECT_EQ(tool_mark(board::Tool::Label), game::Mark::label({}));
  EXPECT_EQ(tool_mark(board::Tool::Pen), std::nullopt);
}

}  // namespace
}  // namespace tavro::app::board::board_tools

namespace tavro::app::board::board_tools {
namespace {
TEST(CountGroup, RunsThroughItsOwnSpaceButNotThroughTheOthersTerritory) {
  // Two black stones joined by an empty point that touches no white stone; the white stone in
  // black's area and the white wall below are each apart; a black stone past the wall is alone.
  const auto board = game::Board::from_ascii(
      "X.X..\n"
      "...O.\n"
      "OOOOO\n"
      ".....\n"
      "....X\n");
  const auto sorted = [](std::vector<game::Point> v) {
    std::sort(v.begin(), v.end(),
              [](auto a, auto b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    return v;
  };
  EXPECT_EQ(sorted(count_group(board, {0, 0})), (std::vector<game::Point>{{0, 0}, {2, 0}}));
  EXPECT_EQ(count_group(board, {4, 4}), (std::vector<game::Point>{{4, 4}}));
  EXPECT_EQ(count_group(board, {3, 3}), std::vector<game::Point>{});
  EXPECT_EQ(count_group(board, {9, 9}), std::vector<game::Point>{});
  EXPECT_EQ(count_group(board, {3, 1}).size(), 6U);  // the white stone joins the wall below it
}
}  // namespace
}  // namespace tavro::app::board::board_tools
