// The Players panel's rows: the strip's split, the clock and captures texts, the player line and
// each side as a record gives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "i18n/localizer.h"
#include "ui/panels/players/rules.h"

namespace tavro::ui::panels::players {
namespace {

class PlayersRules : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }
};

TEST_F(PlayersRules, TheClockText) {
  struct Case {
    Clock clock;
    const char* text;
  };
  const Case cases[] = {
      {{3725.9, 3}, "1:02:05 (3)"}, {{59.9, {}}, "0:59"},         {{-4, {}}, "0:00"},
      {{NAN, 2}, "0:00 (2)"},       {{0, 0}, "0:00 (0)"},         {{600, {}}, "10:00"},
      {{-INFINITY, {}}, "0:00"},    {{3600, 25}, "1:00:00 (25)"},
  };
  for (const auto& c : cases) EXPECT_EQ(clock_text(c.clock), c.text) << c.clock.seconds;
}

TEST_F(PlayersRules, CapturesAndThePlayerLine) {
  EXPECT_EQ(captures_text(1), "1 capture");
  EXPECT_EQ(captures_text(0), "0 captures");
  EXPECT_EQ(captures_text(12), "12 captures");
  EXPECT_EQ(player_line({}, false), "Black");
  EXPECT_EQ(player_line({}, true), "White");
  PlayerSide ranked;
  ranked.name = "Aiko";
  ranked.rank = "3d";
  EXPECT_EQ(player_line(ranked, false), "Aiko (3d)");
}

TEST_F(PlayersRules, RowsStackOnlyWhenNarrowAndTallEnough) {
  struct Case {
    float w, h;
    bool stacked;
  };
  const Case cases[] = {{300, 80, true},     {300, 50, false}, {300, 64, true},
                        {300, 63.9F, false}, {368, 80, false}, {367.9F, 80, true}};
  for (const auto& c : cases) {
    const auto rows = strip_rows({{10, 20}, {10 + c.w, 20 + c.h}});
    EXPECT_EQ(rows.stacked, c.stacked) << c.w << "x" << c.h;
  }
  const auto stacked = strip_rows({{0, 0}, {300, 80}});
  EXPECT_EQ(stacked.black, (toolkit::Rect{{4, 4}, {296, 38}}));
  EXPECT_EQ(stacked.white, (toolkit::Rect{{4, 42}, {296, 76}}));
  const auto side = strip_rows({{0, 0}, {500, 40}});
  EXPECT_EQ(side.black, (toolkit::Rect{{4, 4}, {248, 36}}));
  EXPECT_EQ(side.white, (toolkit::Rect{{252, 4}, {496, 36}}));
}

TEST_F(PlayersRules, EachSideFromTheRecordAndThePosition) {
  using game::Color;
  game::Game g = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  g.set_properties(g.root(), {{"PB", {"Aiko"}}, {"BR", {"3d"}}, {"PW", {"Ben"}}});
  const auto b1 = g.add_child(g.root(), 0, {{"B", {"ee"}}, {"BL", {"3725.9"}}, {"OB", {"3"}}});
  const auto w1 = g.add_child(b1, 0, {{"W", {"ef"}}, {"WL", {"59.9"}}});
  const auto b2 = g.add_child(w1, 0, {{"B", {"ff"}}, {"BL", {"3600"}}});
  auto sides = sides_of(g, b2);
  EXPECT_EQ(sides.black.name, "Aiko");
  EXPECT_EQ(sides.black.rank, "3d");
  EXPECT_EQ(sides.white.name, "Ben");
  EXPECT_FALSE(sides.white.rank.has_value());
  ASSERT_TRUE(sides.black.clock && sides.white.clock);
  EXPECT_EQ(sides.black.clock->seconds, 3600);
  EXPECT_EQ(sides.white.clock->seconds, 59.9);
  EXPECT_TRUE(sides.white_to_play);
  sides = sides_of(g, b1);
  ASSERT_TRUE(sides.black.clock);
  EXPECT_EQ(sides.black.clock->periods, 3U);
  EXPECT_FALSE(sides.white.clock.has_value());
  EXPECT_TRUE(sides.white_to_play);
  sides = sides_of(g, g.root());
  EXPECT_FALSE(sides.black.clock || sides.white.clock);
  EXPECT_FALSE(sides.white_to_play);
  EXPECT_EQ(sides.black.captures + sides.white.captures, 0U);
}

// The clocks through the memo are those of the walk to the root, whatever order the nodes are
// asked in (steps both ways, jumps down and up, a variation), on a line long enough for its kept
// nodes; a step reads one node, and an edit of the game makes the memo afresh.
TEST_F(PlayersRules, TheKeptClocksAreTheWalksOwn) {
  using game::Color;
  game::Game g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  std::vector<game::NodeKey> line{g.root()};
  for (std::uint32_t i = 0; i < 5000; ++i) {
    const bool black = i % 2 == 0;
    game::PropertyList p{{black ? "B" : "W", {""}}};
    // Black's clock at every 700th of its moves, White's at the 2,500th move only.
    if (black && i % 1400 == 0) p.push_back({"BL", {std::to_string(1000 - i / 10)}});
    if (i == 2500 + 1) p.push_back({"WL", {"42"}});
    line.push_back(g.add_child(line.back(), 0, std::move(p)));
  }
  const auto side = g.add_child(line[3000], 1, {{"W", {""}}, {"WL", {"7"}}});
  ClockMemo memo;
  auto check = [&](game::NodeKey node) {
    const auto kept = clocks_at(g, 1, node, memo);
    EXPECT_EQ(kept.first, g.time_left(node, Color::Black));
    EXPECT_EQ(kept.second, g.time_left(node, Color::White));
  };
  std::vector<game::NodeKey> order;
  for (std::size_t i : {4999, 4000, 2502, 2501, 2500, 10, 0, 3000, 3500, 2999})
    order.push_back(line[i]);
  order.push_back(side);
  for (std::size_t i = 1500; i < 1600; ++i) order.push_back(line[i]);
  for (std::size_t i = 1600; i-- > 1400;) order.push_back(line[i]);
  for (const auto node : order) check(node);
  // One node a step forward from a node asked about.
  const auto before = memo.nodes_read;
  for (std::size_t i = 4000; i < 4010; ++i) check(line[i + 1]);
  EXPECT_EQ(memo.nodes_read - before, 10U);
  // An edit: the answers follow it.
  g.set_properties(line[4500], {{"B", {""}}, {"BL", {"1"}}});
  check(line[4600]);
  EXPECT_EQ(clocks_at(g, 1, line[4600], memo).first->seconds, 1);
  // Another document with the same keys: made afresh.
  const auto read = memo.nodes_read;
  check(line[4600]);
  EXPECT_EQ(memo.nodes_read, read);
  (void)clocks_at(g, 2, line[4600], memo);
  EXPECT_GT(memo.nodes_read, read);
}

}  // namespace
}  // namespace tavro::ui::panels::players
