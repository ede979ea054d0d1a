// The board area's arithmetic and the Play tool's click decisions, without a window.
#include "ui/panels/board/logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/board/board_click.h"
#include "game/game.h"

namespace tavro::ui::board_area {
namespace {

// Each row gives layout_board a rectangle and a board size. With coordinates a band one cell wide
// runs round the board, so 19 lines need 21 cells: 420 / 21 = 20, and the first centre lies one
// and a half cells in, at 30. Without them 19 cells fill the 420 and the first centre is half a
// cell in.
TEST(BoardLayout, CellBandAndOrientationFollowTheView) {
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    // Given as min x, min y, max x, max y: {10, 10, 10, 300} has no width and {300, 10, 10, 300}
    // runs backwards.
    panels::board::ScreenRect rect;
    std::uint8_t width, height;
    bool coordinates;
    std::uint8_t turns;
    bool laid_out;
    float cell;     // expected
    float first_x;  // the first grid position's centre, from the rectangle's corner
    float across;   // the board's width on screen
  };
  // For 13x19 upright the height decides the cell. The width then takes 15 cells, or 300, and
  // centring leaves 60 at each side, so the first centre is at 60 + 30 = 90. An odd number of
  // turns swaps the sides and puts 19 across.
  const Case cases[] = {
      {"19x19 with coordinates", {0, 0, 420, 420}, 19, 19, true, 0, true, 20, 30, 420},
      {"19x19 without", {0, 0, 420, 420}, 19, 19, false, 0, true, 420.0F / 19, 210.0F / 19, 420},
      {"13x19 upright", {0, 0, 420, 420}, 13, 19, true, 0, true, 20, 90, 300},
      {"13x19 turned once lays 19 across", {0, 0, 420, 420}, 13, 19, true, 1, true, 20, 30, 420},
      {"13x19 turned three times", {0, 0, 420, 420}, 13, 19, true, 3, true, 20, 30, 420},
      {"zero width", {10, 10, 10, 300}, 19, 19, true, 0, false, 0, 0, 0},
      {"zero height", {10, 10, 300, 10}, 19, 19, true, 0, false, 0, 0, 0},
      {"inverted", {300, 10, 10, 300}, 19, 19, true, 0, false, 0, 0, 0},
      {"not finite", {0, 0, NaN, 300}, 19, 19, true, 0, false, 0, 0, 0},
      {"no columns", {0, 0, 300, 300}, 0, 19, true, 0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    docking::BoardView view;
    view.coordinates = c.coordinates;
    view.orientation.turns = c.turns;
    const auto g = panels::board::layout_board(c.rect, c.width, c.height, view);
    ASSERT_EQ(g.has_value(), c.laid_out) << c.name;
    // A refused layout has nothing to measure, so the zeros in those rows are never compared.
    if (!g) continue;
    EXPECT_NEAR(g->cell, c.cell, 1e-4) << c.name;
    // min_x cancels out, which leaves the origin measured from the given rectangle: the centring
    // gap counts as well as the band.
    EXPECT_NEAR(g->origin.x - g->min_x + (g->min_x - c.rect.min_x), c.first_x, 1e-3) << c.name;
    EXPECT_NEAR(g->max_x - g->min_x, c.across, 1e-3) << c.name;
    EXPECT_EQ(g->turns, c.turns) << c.name;
  }
}

TEST(BoardLayout, APointStaysItselfTurnedAndMirrored) {
  // D4 is column 3, row 15 from the top on 19x19.
  const game::Point d4{3, 15};
  // Four turns, each plain and mirrored, make the eight ways a square board can lie, and to_point
  // must undo to_screen in all of them.
  for (std::uint8_t turns = 0; turns < 4; ++turns) {
    for (bool mirrored : {false, true}) {
      docking::BoardView view;
      view.orientation = {turns, mirrored};
      const auto g = panels::board::layout_board({0, 0, 420, 420}, 19, 19, view);
      ASSERT_TRUE(g);
      const auto at = g->to_screen(d4.x, d4.y);
      // turns is a byte and would print as a character without the cast.
      EXPECT_EQ(g->to_point(at), d4) << int(turns) << mirrored;
      // Turned once, D4 shows in the fourth column from the left.
      if (turns == 1 && !mirrored) {
        // A quarter turn clockwise takes the screen column from the row: 18 - 15 = 3.
        EXPECT_NEAR(at.x, g->origin.x + 3 * g->cell, 1e-3);
      }
    }
  }
}

TEST(KeyboardCursor, ArrowsStepAsTheBoardIsDrawnAndStopAtItsEdges) {
  using panels::board::CursorStep;
  struct Case {
    const char* name;
    std::uint8_t turns;
    bool mirrored;
    game::Point from;
    CursorStep step;
    game::Point to;
  };
  // On 19x19, (0, 0) is A19, the top left corner upright.
  const Case cases[] = {
      {"right, upright", 0, false, {3, 15}, CursorStep::Right, {4, 15}},
      {"up, upright", 0, false, {3, 15}, CursorStep::Up, {3, 14}},
      {"left at the left edge stays", 0, false, {0, 15}, CursorStep::Left, {0, 15}},
      {"down at the bottom edge stays", 0, false, {3, 18}, CursorStep::Down, {3, 18}},
      {"right, mirrored: the column before", 0, true, {3, 15}, CursorStep::Right, {2, 15}},
      // Turned a quarter clockwise, the row above on the screen is the column before.
      {"up, turned once", 1, false, {3, 15}, CursorStep::Up, {2, 15}},
      {"right, turned once", 1, false, {3, 15}, CursorStep::Right, {3, 14}},
      {"left, turned twice", 2, false, {3, 15}, CursorStep::Left, {4, 15}},
  };
  for (const auto& c : cases) {
    docking::BoardView view;
    view.orientation = {c.turns, c.mirrored};
    const auto g = panels::board::layout_board({0, 0, 420, 420}, 19, 19, view);
    ASSERT_TRUE(g);
    // The step is meant on the screen and answered in board points. Turned once, the screen column
    // is 18 - row, so Right takes row 15 to 14. Turned twice it is 18 - column, so Left takes
    // column 3 to 4.
    EXPECT_EQ(panels::board::step_cursor(*g, c.from, c.step), c.to) << c.name;
    // The step is one cell on the screen, the way asked.
    const auto a = g->to_screen(c.from.x, c.from.y);
    const auto b = g->to_screen(c.to.x, c.to.y);
    // A cursor held at an edge moves no distance, so there is no length or direction to check.
    if (!(c.from == c.to)) {
      EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), g->cell, 1e-3) << c.name;
      // The distance has no sign and would also accept a step the opposite way, so the direction
      // is checked separately.
      if (c.step == CursorStep::Right) {
        EXPECT_GT(b.x, a.x) << c.name;
      }
      // Screen y grows downwards, so up means a smaller y.
      if (c.step == CursorStep::Up) {
        EXPECT_LT(b.y, a.y) << c.name;
      }
    }
  }
}

TEST(KeyboardCursor, StartsOnTheLastMoveElseTheCentreAndStaysWhileTheBoardKeepsItsSize) {
  using panels::board::cursor_point;
  using panels::board::KeyboardCursor;
  // With neither a kept cursor nor a last move the answer is the middle, by whole division: 19 / 2
  // = 9 and 9 / 2 = 4.
  EXPECT_EQ(cursor_point(std::nullopt, 19, 19, std::nullopt), (game::Point{9, 9}));
  EXPECT_EQ(cursor_point(std::nullopt, 9, 9, std::nullopt), (game::Point{4, 4}));
  EXPECT_EQ(cursor_point(std::nullopt, 19, 19, game::Point{3, 3}), (game::Point{3, 3}));
  // The cursor carries the size of the board it was set on, and cursor_point compares that with
  // the current size before using the point.
  const KeyboardCursor kept{{16, 2}, 19, 19};
  // A kept cursor of the right size wins over the last move.
  EXPECT_EQ(cursor_point(kept, 19, 19, game::Point{3, 3}), (game::Point{16, 2}));
  // Another board: the kept point means nothing there.
  EXPECT_EQ(cursor_point(kept, 9, 9, std::nullopt), (game::Point{4, 4}));
  // Column 16 does not exist on 13x13, so the last move is used, as if nothing had been kept.
  EXPECT_EQ(cursor_point(kept, 13, 13, game::Point{12, 0}), (game::Point{12, 0}));
}

TEST(BoardLayout, CountingClearsTheEngineLayersOnly) {
  docking::BoardView saved;
  // Every layer that counting must clear is switched on first, so that one left uncleared fails
  // the test below.
  saved.candidates = saved.ownership = saved.policy = saved.eval_dots = saved.death_marks = true;
  saved.hover_pv = saved.next_move = saved.variation_letters = true;
  saved.numbers = docking::MoveNumbers::All;
  saved.coordinates = false;
  saved.margin = 12;
  saved.orientation = {2, true};
  // When not counting, the whole view comes back equal, so a newly changed field would show here
  // too.
  EXPECT_EQ(panels::board::frame_view(saved, false), saved);
  const auto v = panels::board::frame_view(saved, true);
  EXPECT_FALSE(v.candidates || v.ownership || v.policy || v.eval_dots || v.death_marks ||
               v.hover_pv || v.next_move || v.variation_letters);
  EXPECT_EQ(v.numbers, docking::MoveNumbers::Off);
  EXPECT_EQ(v.coordinates, saved.coordinates);
  EXPECT_EQ(v.margin, saved.margin);
  EXPECT_EQ(v.orientation, saved.orientation);
  EXPECT_EQ(v.buttons, saved.buttons);
}

TEST(KeyBoard, ThePointerWinsElseTheFirstDrawn) {
  // The first argument says whether the pointer is over this board, the second whether an earlier
  // board of the frame has already claimed. A board under the pointer therefore takes the claim
  // over from one drawn before it.
  EXPECT_TRUE(panels::board::claims_key_board(false, false));  // the first board of the frame
  EXPECT_FALSE(panels::board::claims_key_board(false, true));  // a later one without the pointer
  EXPECT_TRUE(panels::board::claims_key_board(true, true));    // the one under the pointer
}

TEST(Wheel, StepsAndTheFractionKept) {
  using U = panels::board::WheelUnit;
  struct Case {
    const char* name;
    std::vector<panels::board::WheelInput> events;
    // The part of a step carried between calls, in steps and with its sign.
    float remainder_before;
    std::int32_t steps;
    float remainder_after;
  };
  constexpr float INF = std::numeric_limits<float>::infinity();
  // Twelve points make one step: 6 points are 0.5, and 30 are 2.5, of which the half is dropped
  // because whole steps were taken. Pages and cancelled gestures reset the carried part, while
  // zero and infinite events leave it alone.
  const Case cases[] = {
      {"two notches down step forward twice", {{U::Lines, -1}, {U::Lines, -1}}, 0, -2, 0},
      {"30 touchpad points: two steps, the 6 left dropped", {{U::Points, -30}}, 0, -2, 0},
      {"a few points are kept", {{U::Points, 6}}, 0, 0, 0.5F},
      {"kept points complete a step", {{U::Points, 6}}, 0.5F, 1, 0},
      {"a reversal drops the fraction", {{U::Points, -6}}, 0.5F, 0, -0.5F},
      {"a page clears", {{U::Pages, 3}}, 0.5F, 0, 0},
      {"a cancelled gesture clears", {{U::Lines, 3, true}}, 0.5F, 0, 0},
      {"zero and not finite count nothing", {{U::Lines, 0}, {U::Lines, INF}}, 0.25F, 0, 0.25F},
      {"a flood is bounded", {{U::Lines, 1e9F}}, 0, panels::board::WHEEL_STEPS_MAX, 0},
  };
  for (const auto& c : cases) {
    // wheel_steps reads and rewrites this argument, so it is a fresh copy for each row and is
    // compared only after the call.
    float r = c.remainder_before;
    EXPECT_EQ(panels::board::wheel_steps(c.events, r), c.steps) << c.name;
    EXPECT_FLOAT_EQ(r, c.remainder_after) << c.name;
  }
}

TEST(PlayClick, ShiftOnAPlayedStoneGoesToItsMoveElsePlays) {
  // A white stone set up at A1 (0,18); then B D4 (3,15), W Q16 (15,3), B C3 (2,16).
  auto g = game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  // The stone is an edit of the root, not a move, so no node on the line counts as having played
  // it.
  ASSERT_TRUE(g.apply(game::SetStone{g.root(), {0, 18}, game::StoneKind::White}));
  game::NodeKey at = g.root();
  for (auto [c, p] : {std::pair{game::Color::Black, game::Point{3, 15}},
                      std::pair{game::Color::White, game::Point{15, 3}},
                      std::pair{game::Color::Black, game::Point{2, 16}}}) {
    auto played = g.apply(game::PlayMove{at, c, p});
    ASSERT_TRUE(played);
    // The next move must be played from the node just made, or the three would become branches of
    // the root.
    at = played->show;
  }
  // The root is entry 0, so line[1] is Black's D4 and line[2] is White's Q16.
  const auto line = g.main_line();
  const auto end = line.back();
  struct Case {
    const char* name;
    game::Point point;
    bool shift;
    app::board::PlayClick::Kind kind;
    std::optional<game::NodeKey> node;
  };
  const Case cases[] = {
      {"plain click on a stone asks to play (play_at ignores it)",
       {3, 15},
       false,
       app::board::PlayClick::Kind::Play,
       std::nullopt},
      {"shift on D4 goes to the move that placed it",
       {3, 15},
       true,
       app::board::PlayClick::Kind::Select,
       line[1]},
      {"shift on Q16", {15, 3}, true, app::board::PlayClick::Kind::Select, line[2]},
      {"shift on a set-up stone plays",
       {0, 18},
       true,
       app::board::PlayClick::Kind::Play,
       std::nullopt},
      {"shift on an empty point plays",
       {9, 9},
       true,
       app::board::PlayClick::Kind::Play,
       std::nullopt},
  };
  for (const auto& c : cases) {
    const auto d = app::board::play_click(g, end, c.point, c.shift);
    EXPECT_EQ(d.kind, c.kind) << c.name;
    EXPECT_EQ(d.point, c.point) << c.name;
    // Only the Select rows name a node; for Play the node is left unchecked.
    if (c.node) {
      EXPECT_EQ(d.node, *c.node) << c.name;
    }
  }
  // Off the board and from the root: nothing placed it.
  EXPECT_FALSE(app::board::stone_move_node(g, end, {30, 30}));
  // D4 is played further down the line, but the answer depends on the node asked from, and at the
  // root that move still lies ahead.
  EXPECT_FALSE(app::board::stone_move_node(g, g.root(), {3, 15}));
}

}  // namespace
}  // namespace tavro::ui::board_area
