// What the Count tool draws on a board without the toolkit: the stones marked dead, each side's
// points, the words for the point under the pointer, the cache that keeps a count while nothing
// changes, and boards of every size, empty or full, counted without a fault.
#include "ui/board_area/count_layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "i18n/language.h"
#include "i18n/localizer.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"

namespace tavro::ui::board_area {
namespace {

using app::board::CountChoice;
using game::Point;

game::Game game_from(std::string_view sgf) {
  auto c = sgf::parse(sgf);
  EXPECT_TRUE(c.has_value());
  auto g = sgf::game_from_record::load_sgf(c->games.front());
  EXPECT_TRUE(g.has_value());
  return std::move(*g);
}

std::string sgf_point(std::uint8_t x, std::uint8_t y) {
  return {'[', static_cast<char>('a' + x), static_cast<char>('a' + y), ']'};
}

// A finished 9×9 game: a black wall on the D column, a white wall on the F column, the E column
// open between them; a lone black stone on B8 (a chain of its own in Black's group), and a white
// stone on B5 inside Black's area, marked dead.
std::string finished(std::string_view rules = "Japanese") {
  std::string s = "(;GM[1]FF[4]SZ[9]KM[6.5]RU[" + std::string(rules) + "]AB";
  for (std::uint8_t y = 0; y < 9; ++y) s += sgf_point(3, y);
  s += sgf_point(1, 1);
  s += "AW";
  for (std::uint8_t y = 0; y < 9; ++y) s += sgf_point(5, y);
  s += sgf_point(1, 4);
  s += "TB" + sgf_point(1, 4) + ")";
  return s;
}

bool has(const std::vector<Point>& list, Point p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

class CountLayersTest : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(CountLayersTest, TheDeadStonesAndEachSidesPoints) {
  const auto g = game_from(finished());
  const auto layers = count_layers(g, g.root(), CountChoice::ByRules);
  ASSERT_TRUE(layers);
  EXPECT_EQ(layers->dead, (std::vector<Point>{Point{1, 4}}));
  // Black counts the three columns left of its wall but its own stone on B8; the dead stone's
  // point is Black's too. White counts the three right of its wall; the E column is no one's.
  EXPECT_EQ(layers->territory.black.size(), 26U);
  EXPECT_TRUE(has(layers->territory.black, {1, 4}));
  EXPECT_FALSE(has(layers->territory.black, {1, 1}));
  EXPECT_EQ(layers->territory.white.size(), 27U);
  for (std::uint8_t y = 0; y < 9; ++y) {
    EXPECT_FALSE(has(layers->territory.black, {4, y}));
    EXPECT_FALSE(has(layers->territory.white, {4, y}));
  }
  EXPECT_TRUE(layers->territory_scoring);
  // Counted by area the stones stay out of the lists and the dead stone's point stays Black's.
  const auto area = count_layers(g, g.root(), CountChoice::Area);
  ASSERT_TRUE(area);
  EXPECT_FALSE(area->territory_scoring);
  EXPECT_TRUE(has(area->territory.black, {1, 4}));
  EXPECT_FALSE(has(area->territory.black, {3, 3}));
}

TEST_F(CountLayersTest, WhatTheCountSaysOfAPoint) {
  const auto g = game_from(finished());
  const auto board = g.board_at(g.root());
  const auto by_rules = count_layers(g, g.root(), CountChoice::ByRules);
  const auto by_area = count_layers(g, g.root(), CountChoice::Area);
  ASSERT_TRUE(by_rules && by_area);
  struct Case {
    Point point;
    bool shift;
    bool area;
    std::string text;
  };
  const Case cases[] = {
      {{0, 0}, false, false, "Black's territory"},
      {{7, 7}, false, false, "White's territory"},
      {{4, 4}, false, false, "Neutral point"},
      {{1, 4},
       false,
       false,
       "Dead, in Black's territory (counts as a prisoner)\nClick to bring 1 stone back to life"},
      {{1, 4}, false, true, "Dead, in Black's territory\nClick to bring 1 stone back to life"},
      // B8 joins the wall through Black's own points: a click takes both, Shift one chain.
      {{3, 3}, false, false, "Click to mark 10 stones dead\nShift-click for this chain only (9)"},
      {{3, 3}, true, false, "Click to mark 9 stones dead"},
      {{1, 1}, false, false, "Click to mark 10 stones dead\nShift-click for this chain only (1)"},
      {{1, 1}, true, false, "Click to mark 1 stone dead"},
      // The white wall is one chain and its group: nothing about Shift.
      {{5, 0}, false, false, "Click to mark 9 stones dead"},
      // Off the board: nothing to say.
      {{9, 0}, false, false, ""},
  };
  for (const auto& c : cases) {
    const auto& layers = c.area ? *by_area : *by_rules;
    EXPECT_EQ(count_hover_text(count_hover(*board, layers, c.point, c.shift)), c.text)
        << int(c.point.x) << "," << int(c.point.y) << " shift " << c.shift;
  }
}

TEST_F(CountLayersTest, ADeadStoneOnOpenGroundIsOnNoOnesTerritory) {
  // A white stone marked dead in the open middle of an empty board: no one surrounds it.
  const auto g = game_from("(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]AW[ee]TB[ee])");
  const auto layers = count_layers(g, g.root(), CountChoice::ByRules);
  ASSERT_TRUE(layers);
  const auto hover = count_hover(*g.board_at(g.root()), *layers, {4, 4}, false);
  EXPECT_EQ(hover.status, PointStatus::Dead);
  EXPECT_EQ(hover.owner, Owner::None);
  EXPECT_EQ(board::dead_outside_territory(layers->dead, layers->territory),
            (std::vector<Point>{Point{4, 4}}));
  EXPECT_EQ(count_hover_text(hover),
            "Dead, but on no one's territory (counts as a prisoner)\n"
            "Click to bring 1 stone back to life");
}

TEST_F(CountLayersTest, TheCacheCountsAgainOnlyWhenSomethingChanged) {
  auto g = game_from(finished());
  CountCache cache;
  const auto* first = cache.get(g, 1, g.root(), CountChoice::ByRules);
  ASSERT_NE(first, nullptr);
  cache.get(g, 1, g.root(), CountChoice::ByRules);
  EXPECT_EQ(cache.built, 1U);
  // Another counting, another document, an edit of the marks: counted again each time.
  cache.get(g, 1, g.root(), CountChoice::Area);
  EXPECT_EQ(cache.built, 2U);
  cache.get(g, 2, g.root(), CountChoice::Area);
  EXPECT_EQ(cache.built, 3U);
  ASSERT_TRUE(g.apply(game::SetTerritory{g.root(), {}}));
  const auto* after = cache.get(g, 2, g.root(), CountChoice::Area);
  EXPECT_EQ(cache.built, 4U);
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->dead.empty());
}

// Boards of every size from 2×2 to 25×25, empty, full of one colour, or random with random
// marks: counted, and every point described, without a fault; the lists stay on the board, the
// two sides never share a point, and only stones are dead.
TEST_F(CountLayersTest, EveryBoardSizeEmptyFullOrRandomCountsCleanly) {
  std::mt19937 rng(58);
  for (int side = 2; side <= 25; ++side) {
    for (int fill = 0; fill < 3; ++fill) {
      const auto n = static_cast<std::uint8_t>(side);
      std::string s = "(;GM[1]FF[4]SZ[" + std::to_string(side) + "]KM[6.5]";
      std::string black, white, marks;
      for (std::uint8_t y = 0; y < n; ++y) {
        for (std::uint8_t x = 0; x < n; ++x) {
          const int roll = fill == 1 ? 0 : fill == 0 ? 9 : static_cast<int>(rng() % 3);
          if (roll == 0) black += sgf_point(x, y);
          if (roll == 1) white += sgf_point(x, y);
          if (fill == 2 && rng() % 5 == 0) marks += sgf_point(x, y);
        }
      }
      if (!black.empty()) s += "AB" + black;
      if (!white.empty()) s += "AW" + white;
      if (!marks.empty()) s += "TW" + marks;
      s += ")";
      const auto g = game_from(s);
      const auto board = g.board_at(g.root());
      ASSERT_TRUE(board) << side;
      for (const auto choice : {CountChoice::ByRules, CountChoice::Territory, CountChoice::Area}) {
        const auto layers = count_layers(g, g.root(), choice);
        ASSERT_TRUE(layers) << side << " fill " << fill;
        for (const auto p : layers->territory.black) {
          EXPECT_TRUE(board->contains(p));
          EXPECT_FALSE(has(layers->territory.white, p));
        }
        for (const auto p : layers->territory.white) EXPECT_TRUE(board->contains(p));
        for (const auto p : layers->dead) EXPECT_NE(board->at(p), 0) << side;
        for (std::uint8_t y = 0; y <= n; ++y)
          for (std::uint8_t x = 0; x <= n; ++x)
            (void)count_hover_text(count_hover(*board, *layers, {x, y}, (x + y) % 2 == 0));
      }
    }
  }
}

}  // namespace
}  // namespace tavro::ui::board_area
