// The Players panel's rows: the strip's split, the clock and captures texts, the player line and
// each side as a record gives it.
#include <gtest/gtest.h>

#include <cmath>

#include "i18n/localizer.h"
#include "ui/panels/players/rules.h"

namespace tavro::players_panel {
namespace {

class PlayersRules : public ::testing::Test {
 protected:
  // The expected texts below are English literals, so the language is fixed before each test and
  // does not depend on what ran earlier.
  void SetUp() override { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }
};

TEST_F(PlayersRules, TheClockText) {
  struct Case {
    Clock clock;
    const char* text;
  };
  // Fractions are cut, not rounded: 3725.9 is 1 h, 2 min and 5 s, and 59.9 stays 0:59. Negative,
  // NaN and infinite negative times show as 0:00. A period count of 0 is still written, while an
  // absent one drops the brackets.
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
  // Rows stack when the width is below 368 and the height is at least 64; each limit is tried on
  // both sides.
  const Case cases[] = {{300, 80, true},     {300, 50, false}, {300, 64, true},
                        {300, 63.9F, false}, {368, 80, false}, {367.9F, 80, true}};
  for (const auto& c : cases) {
    // The corner at (10, 20) shows that the size decides: a strip 367.9 wide ends at x 377.9 and
    // still stacks.
    const auto rows = strip_rows({{10, 20}, {10 + c.w, 20 + c.h}});
    EXPECT_EQ(rows.stacked, c.stacked) << c.w << "x" << c.h;
  }
  // Margins and gap are 4 each: (80 - 12) / 2 gives rows 34 high, and (500 - 12) / 2 gives columns
  // 244 wide.
  const auto stacked = strip_rows({{0, 0}, {300, 80}});
  EXPECT_EQ(stacked.black, (gui::Rect{{4, 4}, {296, 38}}));
  EXPECT_EQ(stacked.white, (gui::Rect{{4, 42}, {296, 76}}));
  const auto side = strip_rows({{0, 0}, {500, 40}});
  EXPECT_EQ(side.black, (gui::Rect{{4, 4}, {248, 36}}));
  EXPECT_EQ(side.white, (gui::Rect{{252, 4}, {496, 36}}));
}

TEST_F(PlayersRules, EachSideFromTheRecordAndThePosition) {
  using game::Color;
  game::Game g = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  g.set_properties(g.root(), {{"PB", {"Aiko"}}, {"BR", {"3d"}}, {"PW", {"Ben"}}});
  const auto b1 = g.add_child(g.root(), 0, {{"B", {"ee"}}, {"BL", {"3725.9"}}, {"OB", {"3"}}});
  const auto w1 = g.add_child(b1, 0, {{"W", {"ef"}}, {"WL", {"59.9"}}});
  const auto b2 = g.add_child(w1, 0, {{"B", {"ff"}}, {"BL", {"3600"}}});
  // Black's 3600 stands on b2 itself and replaces b1's 3725.9; White's 59.9 is found one move
  // back, on w1.
  auto sides = sides_of(g, b2);
  EXPECT_EQ(sides.black.name, "Aiko");
  EXPECT_EQ(sides.black.rank, "3d");
  EXPECT_EQ(sides.white.name, "Ben");
  EXPECT_FALSE(sides.white.rank.has_value());
  ASSERT_TRUE(sides.black.clock && sides.white.clock);
  EXPECT_EQ(sides.black.clock->seconds, 3600);
  EXPECT_EQ(sides.white.clock->seconds, 59.9);
  EXPECT_TRUE(sides.white_to_play);
  // Only the path up to the node counts: White's first clock is on w1, after b1, so it is absent
  // here.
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

}  // namespace
}  // namespace tavro::players_panel
