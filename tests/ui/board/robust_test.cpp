// Bad input to the painters: drawn or skipped, every number reaching the painter finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "board_test_support.h"
#include "ui/board/layers.h"
#include "ui/board/markup.h"
#include "ui/board/paint.h"

namespace {

using namespace tavro;
using tavro::ui::toolkit::RecordingPainter;

// A full input on a board of any size: stones, numbers, dead stones and territory off the board
// too, markup and drawings beyond it.
void paint_everything(tavro::ui::toolkit::RecordingPainter& p, const game::BoardGeometry& g,
                      const game::Game& game, game::NodeKey node,
                      const tavro::ui::board::BoardStyle& style) {
  // The input built below holds only the raw pointer from pos.get(), and pointers to territory and
  // overlay, so these locals have to live until the last paint call.
  const auto pos = game.board_at(node);
  // The largest board painted here is 25x25, so {30, 30} is off every board, while {0, 0} is on
  // even a 1x1 one. The territory and overlay pair near and far points in the same way.
  const std::vector<game::Point> dead{{0, 0}, {30, 30}};
  tavro::ui::board::TerritoryPoints territory{{{0, 1}, {40, 2}}, {{1, 0}, {2, 60}}};
  tavro::ui::board::AnalysisOverlay overlay;
  overlay.ownership = {{{0, 0}, tavro::ui::toolkit::rgb(1, 2, 3)},
                       {{99, 99}, tavro::ui::toolkit::WHITE}};
  // Coordinates go wrong in different ways: far off the board, huge but finite, infinite, and not
  // a number. The arrow runs from 1e38 to -1e38: its length of 2e38 still fits a float (up to
  // about 3.4e38), but the square of that overflows to infinity.
  std::vector<game::Drawing> drawings{
      {game::drawing::Pen{{1, 1, 1}, {{-50, -50}, {1e30F, 3}, {INFINITY, 1}, {NAN, NAN}}}},
      {game::drawing::Line{{1, 1, 1}, {-5, -5}, {100, 100}}},
      {game::drawing::Arrow{{1, 1, 1}, {1e38F, 0}, {-1e38F, 0}}},
      {game::drawing::Rect{{1, 1, 1}, {NAN, 0}, {2, 2}}},
      {game::drawing::Shade{{1, 1, 1}, {-3, -3}, {INFINITY, 2}}},
      {game::drawing::Text{{1, 1, 1}, {50, 50}, "\xc3\x28 \xe2\x80\xae rtl \u05e9\u05dc"}},
  };
  tavro::ui::board::BoardPaintInput in;
  in.numbering = tavro::ui::board::NUMBER_ALL;
  in.geometry = g;
  in.game = &game;
  in.node = node;
  in.position = pos.get();
  in.style = &style;
  in.drawings = drawings;
  in.marked_dead = dead;
  in.territory = &territory;
  in.overlay = &overlay;
  // Each call adds to the same recorder, so one check by the caller covers all the painters.
  tavro::ui::board::paint_board(p, in);
  tavro::ui::board::paint_markup(p, in);
  tavro::ui::board::paint_variation_letters(p, in);
  tavro::ui::board::paint_drawings(p, g, drawings, 1.0F);
  tavro::ui::board::paint_notice(p, g, style, true, std::string(10000, '\x01'));
  tavro::ui::board::paint_notice(p, g, style, false, "pass\nnotice");
  tavro::ui::board::paint_plain_board(p, g, style, tavro::ui::board::ColourFill{NAN}, *pos,
                                      game::Point{200, 200});
}

TEST(BadInput, EveryBoardSizeDrawsFiniteShapes) {
  const auto style = tavro::ui::board::style_from_names("no such look", "no such stones", "??", {});
  // Nine widths (1, 4, 7 ... 25) by five heights make 45 boards, of which 1x1, 19x19 and 25x25 are
  // square.
  for (int w = 1; w <= 25; w += 3) {
    for (int h : {1, 2, 9, 19, 25}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      // A square board gives one number, "19"; others give width and height, "4:9".
      const std::string size =
          w == h ? std::to_string(w) : std::to_string(w) + ":" + std::to_string(h);
      // A stone in the corner, with markup both on and off the board.
      game::Game game = w < 2 || h < 2
                            ? game::Game::create(static_cast<std::uint8_t>(w),
                                                 static_cast<std::uint8_t>(h), game::RuleSet{}, 6.5)
                            : board_test::game_from("(;SZ[" + size + "]AB[aa]TR[aa][zz]LB[ab:" +
                                                    std::string(10000, 'x') + "][yy:far];W[ba])");
      // Stops the test if the size was not taken from the text, since the rest would then paint
      // another board.
      ASSERT_EQ(game.width(), w);
      const auto node = board_test::last(game);
      // Odd turns are also mirrored, so four passes cover both settings without trying all eight
      // pairs.
      for (std::uint8_t turns = 0; turns < 4; ++turns) {
        auto g =
            board_test::geometry(static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h), 300);
        g.turns = turns;
        g.mirrored = turns % 2 == 1;
        tavro::ui::toolkit::RecordingPainter p;
        paint_everything(p, g, game, node, style);
        // An empty recording would pass the finite check without proving anything.
        EXPECT_FALSE(p.ops().empty());
        EXPECT_TRUE(tavro::ui::widgets::testing::all_finite(p.ops())) << board_test::ops_text(p);
      }
    }
  }
}

TEST(BadInput, ZeroOrNotANumberCellDrawsNothing) {
  game::Game game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  const auto style = tavro::ui::board::style_from_names("kaya", "worn", "ring", {});
  // 5e30 is positive and finite, so testing for those two alone lets it through, yet its square
  // overflows a float.
  for (float cell : {0.0F, -3.0F, NAN, INFINITY, 5e30F}) {
    auto g = board_test::geometry(9, 9, 200);
    // Replaced after the geometry is built, so the cell is the only bad value in it.
    g.cell = cell;
    tavro::ui::toolkit::RecordingPainter p;
    paint_everything(p, g, game, game.root(), style);
    // Only the notices, whose box does not depend on the cell, may draw.
    EXPECT_TRUE(tavro::ui::widgets::testing::all_finite(p.ops()));
    EXPECT_TRUE(p.all<tavro::ui::toolkit::paint::Line>().empty());
  }
  // A default geometry (no columns) draws nothing either.
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::BoardPaintInput in;
  tavro::ui::board::paint_board(p, in);
  EXPECT_TRUE(p.ops().empty());
}

TEST(BadInput, BoardRectWithNonFiniteArea) {
  docking::BoardView view;
  // The width is NaN and the height infinite; a test such as width <= 0 is false for NaN.
  const tavro::ui::toolkit::Rect bad{{0, 0}, {NAN, INFINITY}};
  const tavro::ui::toolkit::Rect r = tavro::ui::board::board_rect(bad, view, 19, 19);
  (void)r;  // anything, as long as nothing traps
  SUCCEED();
}

}  // namespace
