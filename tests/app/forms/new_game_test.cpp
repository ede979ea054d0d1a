// The New Game form: its start from the remembered values (bad ones clamped), the defaults that
// follow the rules and handicap, the remembered values and the root of the created game.
#include "app/forms/new_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tavro::app::forms::new_game {
namespace {

using K = game::RuleSetKind;
// The date is handed to fill as an argument, not taken from the clock, so the golden DT values
// hold on any day.
constexpr std::string_view TODAY = "2026-12-16";

NewGameForm defaults() { return fill(settings::NewGamePrefs{}, std::string(TODAY)); }

// "GM[1]FF[4]..." of the root, for golden comparisons.
std::string root_text(const NewGameForm& f) {
  std::string out;
  // Values are joined as they are, without escaping, and a property with several values gets one
  // bracket pair for each, as in AB[pd][dp].
  for (const auto& p : root_properties(f)) {
    out += p.id;
    for (const auto& v : p.values) out += "[" + v + "]";
  }
  return out;
}

TEST(NewGameForm, StartsFromTheDefaults) {
  const auto f = defaults();
  EXPECT_EQ(f.rules, K::Japanese);
  EXPECT_FALSE(f.size_is_other);
  EXPECT_EQ(width(f), 19);
  EXPECT_EQ(f.handicap, 0u);
  EXPECT_EQ(f.komi, 6.5);
  EXPECT_FALSE(f.komi_chosen);
  EXPECT_EQ(f.placement, Placement::Fixed);
  EXPECT_EQ(f.date, TODAY);
  EXPECT_FALSE(f.date_touched);
  // The order of the properties is part of the check. Handicap 0, no main time and empty names
  // leave out HA, TM and the player properties instead of writing them empty.
  EXPECT_EQ(root_text(f), "GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]RU[Japanese]DT[2026-12-16]");
}

TEST(NewGameForm, KomiAndPlacementFollowRulesAndHandicap) {
  struct Case {
    K rules;
    std::uint32_t handicap;
    double komi;
    Placement placement;
  };
  // One handicap stone is enough to lower the komi: to 0.5 under most of these rules, to 0.0 under
  // New Zealand and Ing, whose komi here is a whole number. The placement depends on the rules
  // alone: Fixed for Japanese, Korean and AGA, Free for the others.
  const Case cases[] = {
      {K::Japanese, 0, 6.5, Placement::Fixed},    {K::Japanese, 4, 0.5, Placement::Fixed},
      {K::Japanese, 1, 0.5, Placement::Fixed},    {K::Chinese, 0, 7.5, Placement::Free},
      {K::Chinese, 3, 0.5, Placement::Free},      {K::Korean, 0, 6.5, Placement::Fixed},
      {K::Aga, 0, 7.5, Placement::Fixed},         {K::TrompTaylor, 2, 0.5, Placement::Free},
      {K::NewZealand, 0, 7.0, Placement::Free},   {K::NewZealand, 1, 0.0, Placement::Free},
      {K::StoneScoring, 0, 7.5, Placement::Free}, {K::Ing, 0, 8.0, Placement::Free},
      {K::Ing, 1, 0.0, Placement::Free},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(game::to_string(c.rules)) + " " + std::to_string(c.handicap));
    // A new form for each case has neither chosen flag set, so follow_defaults is free to replace
    // both komi and placement.
    auto f = defaults();
    f.rules = c.rules;
    f.handicap = c.handicap;
    follow_defaults(f);
    EXPECT_EQ(f.komi, c.komi);
    EXPECT_EQ(f.placement, c.placement);
  }
}

TEST(NewGameForm, AChangeOfRulesLetsChosenValuesFollowAgain) {
  auto f = defaults();
  f.handicap = 3;
  follow_defaults(f);
  EXPECT_EQ(shown_placement(f), Placement::Fixed);
  // Free picked by hand, a komi typed by hand.
  f.placement = Placement::Free;
  // The flag is what protects a value: without it the follow_defaults call below would put Fixed
  // and 0.5 back.
  f.placement_chosen = true;
  f.komi = 4.5;
  f.komi_chosen = true;
  follow_defaults(f);
  EXPECT_EQ(f.placement, Placement::Free);
  EXPECT_EQ(f.komi, 4.5);
  // Must be taken before f.rules is assigned, since rules_changed needs the old rules to compare
  // with the new ones.
  const auto before = effective_rules(f);
  f.rules = K::Korean;
  rules_changed(f, before);
  follow_defaults(f);
  // Both hand-picked values give way to the Korean defaults for 3 stones.
  EXPECT_EQ(f.placement, Placement::Fixed);
  EXPECT_EQ(f.komi, 0.5);
}

TEST(NewGameForm, FixedIsOfferedOnlyWithStarPoints) {
  auto f = defaults();
  // nullopt stands for the Other… entry; a number picks one of the listed sizes.
  pick_size(f, std::nullopt);
  EXPECT_EQ(f.other_width, 19);  // Other… starts at 19 by 19
  f.other_width = 7;
  f.other_height = 7;
  f.handicap = 2;
  follow_defaults(f);
  // A 7 by 7 board has no star points for fixed stones. shown_placement then gives Free although
  // the Japanese default is Fixed, and no AB is written.
  EXPECT_FALSE(fixed_available(f));
  EXPECT_EQ(shown_placement(f), Placement::Free);
  EXPECT_EQ(root_text(f).find("AB"), std::string::npos);
  // 2 by 2: None and 1 to 3 stones; a larger handicap is lowered to 3.
  f.other_width = 2;
  f.other_height = 2;
  f.handicap = 9;
  // The limit is the points less one: 2 × 2 - 1 = 3.
  EXPECT_EQ(handicap_list_max(f), 3u);
  // Shrinking the board leaves the handicap at 9 until this call brings it into range.
  lower_handicap(f);
  EXPECT_EQ(f.handicap, 3u);
}

TEST(NewGameForm, TypedRulesAreAnalysedAsTheModelReadsThem) {
  auto f = defaults();
  const auto before = effective_rules(f);
  // An empty rules value means that the text in other_rules counts.
  f.rules.reset();
  f.other_rules = "  new zealand ";
  rules_changed(f, before);
  follow_defaults(f);
  // The text is matched without regard to case or outer spaces, so the New Zealand komi of 7.0
  // follows. RU still gets the trimmed text as typed, not the standard name.
  EXPECT_EQ(effective_rules(f).kind, K::NewZealand);
  EXPECT_EQ(f.komi, 7.0);
  EXPECT_TRUE(is_valid(f));
  EXPECT_NE(root_text(f).find("RU[new zealand]"), std::string::npos);
  // Blank typed rules make the form invalid, and the remembered value falls back to Japanese so
  // that the next window does not start with an empty name.
  f.other_rules = "   ";
  EXPECT_FALSE(is_valid(f));
  EXPECT_EQ(remembered_prefs(f).rules, "Japanese");
}

TEST(NewGameForm, RememberedValuesOutOfRangeAreClamped) {
  settings::NewGamePrefs p;
  p.width = 0;
  p.height = 255;
  p.handicap = 0xFFFF'FFFFu;
  p.main_time = std::numeric_limits<double>::quiet_NaN();
  p.komi = std::numeric_limits<double>::infinity();
  p.rules = "Chinese";
  auto f = fill(p, std::string(TODAY));
  EXPECT_TRUE(f.size_is_other);
  // Each side is clamped by itself to 2 to 25: 0 becomes 2 and 255 becomes 25.
  EXPECT_EQ(width(f), 2);
  EXPECT_EQ(height(f), 25);
  // The handicap is clamped against the size after its own clamping: 2 × 25 - 1 = 49.
  EXPECT_EQ(f.handicap, 49u);  // points less one
  EXPECT_TRUE(f.handicap_is_other);
  EXPECT_EQ(f.main_time, 0.0);
  // An infinite komi is dropped as if none were remembered, so the default for Chinese rules with
  // a handicap, 0.5, applies.
  EXPECT_FALSE(f.komi_chosen);
  EXPECT_EQ(f.komi, 0.5);
  EXPECT_EQ(f.rules, K::Chinese);
  // Starts again from default preferences, so the clamped board and handicap above have no part in
  // what follows.
  p = {};
  // Unlike infinity, a finite value out of range is clamped to -150 and still counts as chosen.
  p.komi = -1e9;
  p.handicap = 12;
  p.placement = Placement::Free;
  // A remembered date is trimmed, replaces today and counts as touched.
  p.date = " 2025-01-02 ";
  // A name the model does not know leaves rules empty and goes to the typed field unchanged.
  p.rules = "Byo rules";
  f = fill(p, std::string(TODAY));
  EXPECT_EQ(f.komi, -150.0);
  EXPECT_TRUE(f.komi_chosen);
  EXPECT_TRUE(f.handicap_is_other);  // remembered 12 shows under Other…
  EXPECT_EQ(f.handicap, 12u);
  EXPECT_TRUE(f.placement_chosen);
  EXPECT_EQ(f.date, "2025-01-02");
  EXPECT_TRUE(f.date_touched);
  EXPECT_FALSE(f.rules.has_value());
  EXPECT_EQ(f.other_rules, "Byo rules");
}

TEST(NewGameForm, RememberedPrefs) {
  auto f = defaults();
  f.event = " Club ";
  f.handicap = 4;
  f.black = "Ann";
  auto p = remembered_prefs(f);
  EXPECT_EQ(p.event, "Club");
  EXPECT_EQ(p.date, "");  // today is not remembered
  EXPECT_EQ(p.handicap, 4u);
  // Placement and komi stay empty while they merely follow the defaults, so the next window works
  // them out again from its own rules and handicap.
  EXPECT_FALSE(p.placement.has_value());
  EXPECT_FALSE(p.komi.has_value());
  EXPECT_EQ(p.rules, "Japanese");
  // The text still equals today's date; the flag alone decides that it is remembered.
  f.date_touched = true;
  f.komi_chosen = true;
  f.komi = 5.5;
  p = remembered_prefs(f);
  EXPECT_EQ(p.date, std::string(TODAY));
  EXPECT_EQ(p.komi, 5.5);
  // What is remembered starts the next window as it was left.
  const auto again = fill(p, "2030-01-01");
  EXPECT_EQ(again.event, "Club");
  EXPECT_EQ(again.date, std::string(TODAY));
  EXPECT_EQ(again.komi, 5.5);
}

TEST(NewGameRecord, GoldenRoots) {
  struct Case {
    std::string name;
    std::uint8_t w, h;
    std::uint32_t handicap;
    Placement placement;
    // TM is written in seconds: 1.01 minutes gives 60.6 and 90 gives 5400, while 0 writes no TM.
    double minutes;
    std::string expected_tail;  // after GM FF CA
  };
  // A point is a column letter and a row letter counted from a, so pd is column 16, row 4. The
  // fifth stone adds the centre jj, and nine stones add the four sides after it. Fixed placement
  // with one stone or on 10 by 10 writes HA without AB. A square board has one number in SZ,
  // others width:height.
  const Case cases[] = {
      {"4 stones", 19, 19, 4, Placement::Fixed, 0,
       "SZ[19]KM[0.5]RU[Japanese]HA[4]DT[2026-12-16]AB[pd][dp][pp][dd]"},
      {"5 stones", 19, 19, 5, Placement::Fixed, 0,
       "SZ[19]KM[0.5]RU[Japanese]HA[5]DT[2026-12-16]AB[pd][dp][pp][dd][jj]"},
      {"9 stones", 19, 19, 9, Placement::Fixed, 0,
       "SZ[19]KM[0.5]RU[Japanese]HA[9]DT[2026-12-16]AB[pd][dp][pp][dd][jj][dj][pj][jd][jp]"},
      {"13 by 13", 13, 13, 2, Placement::Fixed, 0,
       "SZ[13]KM[0.5]RU[Japanese]HA[2]DT[2026-12-16]AB[jd][dj]"},
      {"9 by 9", 9, 9, 2, Placement::Fixed, 0,
       "SZ[9]KM[0.5]RU[Japanese]HA[2]DT[2026-12-16]AB[gc][cg]"},
      {"free", 19, 19, 4, Placement::Free, 0, "SZ[19]KM[0.5]RU[Japanese]HA[4]DT[2026-12-16]"},
      {"10 by 10", 10, 10, 4, Placement::Fixed, 0, "SZ[10]KM[0.5]RU[Japanese]HA[4]DT[2026-12-16]"},
      {"one stone", 19, 19, 1, Placement::Fixed, 0, "SZ[19]KM[0.5]RU[Japanese]HA[1]DT[2026-12-16]"},
      {"19 by 13", 19, 13, 0, Placement::Fixed, 0, "SZ[19:13]KM[6.5]RU[Japanese]DT[2026-12-16]"},
      {"1.01 minutes", 19, 19, 0, Placement::Fixed, 1.01,
       "SZ[19]KM[6.5]RU[Japanese]TM[60.6]DT[2026-12-16]"},
      {"90 minutes", 19, 19, 0, Placement::Fixed, 90,
       "SZ[19]KM[6.5]RU[Japanese]TM[5400]DT[2026-12-16]"},
      {"half a minute", 19, 19, 0, Placement::Fixed, 0.5,
       "SZ[19]KM[6.5]RU[Japanese]TM[30]DT[2026-12-16]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto f = defaults();
    // The three listed sizes go through their own entry and the rest through Other…, so both ways
    // of setting a size reach the record.
    if (c.w == c.h && (c.w == 9 || c.w == 13 || c.w == 19)) {
      pick_size(f, c.w);
    } else {
      pick_size(f, std::nullopt);
      f.other_width = c.w;
      f.other_height = c.h;
    }
    f.handicap = c.handicap;
    f.main_time = c.minutes;
    follow_defaults(f);
    // Has to come after follow_defaults: placement_chosen is not set, so an earlier Free would be
    // turned back to Fixed by the Japanese rules.
    f.placement = c.placement;
    EXPECT_EQ(root_text(f), "GM[1]FF[4]CA[UTF-8]" + c.expected_tail);
    auto g = record(f);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->width(), c.w);
    EXPECT_EQ(g->height(), c.h);
    // Handicap stones are set up in the root by AB and are not moves, so even nine of them leave a
    // single node.
    EXPECT_EQ(g->node_count(), 1u);
  }
}

TEST(NewGameRecord, NamesAreTrimmedAndBlankOnesLeftOut) {
  auto f = defaults();
  f.black = "  Shin Jinseo ";
  f.white = "   ";
  f.black_rank = "9p";
  f.overtime = " 3x30 byo-yomi ";
  const auto text = root_text(f);
  EXPECT_NE(text.find("PB[Shin Jinseo]BR[9p]"), std::string::npos) << text;
  // A name made of spaces counts as empty, so the property is missing altogether.
  EXPECT_EQ(text.find("PW"), std::string::npos);
  EXPECT_NE(text.find("OT[3x30 byo-yomi]"), std::string::npos);
  // Zero, negative and NaN times have no text, the same as no main time.
  EXPECT_EQ(main_time_text(0), std::nullopt);
  EXPECT_EQ(main_time_text(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(main_time_text(-5), std::nullopt);
}

}  // namespace
}  // namespace tavro::app::forms::new_game
