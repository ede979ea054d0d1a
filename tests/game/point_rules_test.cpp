/*
 * Reads and writes the game's small text formats: GTP vertices, SGF points, sizes and numbers,
 * komi and rule sets, along with rectangles and star points. Most tests feed a table of texts to
 * one reader and compare the result, with bad input expected as an invalid vertex, an empty
 * optional or a typed error. Moves have three outcomes, since a pass is neither a point nor an
 * error. Rule sets are also written out and read back, so the writer and the reader must change
 * together.
 */
#include <gtest/gtest.h>

#include "game/point.h"
#include "game/rules.h"

namespace tavro::game {
namespace {

TEST(Gtp, ReadsVertices) {
  struct Case {
    std::string_view text;
    Vertex expected;
  };
  // GTP counts rows from the bottom and points count from the top, so row 4 on a 19-line board is
  // y = 19 - 4 = 15.
  const Vertex d4 = Vertex::at({3, 15});
  for (const Case& c : std::initializer_list<Case>{{"D4", d4},
                                                   {"d4", d4},
                                                   {"  D4 ", d4},
                                                   {"D+4", d4},
                                                   {"+D4", Vertex::invalid()},
                                                   {"I5", Vertex::invalid()},
                                                   {"i5", Vertex::invalid()},
                                                   {"D0", Vertex::invalid()},
                                                   {"D", Vertex::invalid()},
                                                   {"D20", Vertex::invalid()},
                                                   {"D19", Vertex::at({3, 0})},
                                                   {"T1", Vertex::at({18, 18})},
                                                   {"U1", Vertex::invalid()},
                                                   {"PASS", Vertex::pass()},
                                                   {"Pass ", Vertex::pass()},
                                                   {"pass", Vertex::pass()},
                                                   {"D-4", Vertex::invalid()},
                                                   {"D4x", Vertex::invalid()},
                                                   {"", Vertex::invalid()},
                                                   {"D99999999999", Vertex::invalid()}}) {
    EXPECT_EQ(Move::from_gtp(c.text, 19, 19), c.expected) << c.text;
  }
}

TEST(Gtp, NamesPoints) {
  EXPECT_EQ(Point::gtp_name(3, 15, 19), "D4");
  // Column 8 would be I, which GTP leaves out, so it is named J; from there on each letter is one
  // further along, and column 24 is Z.
  EXPECT_EQ(Point::gtp_name(8, 0, 19), "J19");
  EXPECT_EQ(Point::gtp_name(24, 0, 25), "Z25");
  EXPECT_EQ(Point::gtp_name_opt(std::nullopt, 19), "pass");
  EXPECT_EQ(Point::gtp_name_opt(Point{0, 18}, 19), "A1");
}

TEST(Sgf, MoveValues) {
  EXPECT_EQ(Point::to_sgf(3, 3), "dd");
  // Lower case covers 0 to 25 and upper case 26 to 51, so 26 is A and 51 is Z.
  EXPECT_EQ(Point::to_sgf(26, 51), "AZ");
  EXPECT_EQ(Move::to_sgf_value(std::nullopt), "");
  EXPECT_EQ(Move::from_sgf_value("", 19, 19), Vertex::pass());
  // "tt" stands for (19, 19), which is off a 19x19 board and there means a pass. On 21x21 it is an
  // ordinary point. On 19x21 it is neither: the board is too tall for the pass reading, and column
  // 19 is off its side.
  EXPECT_EQ(Move::from_sgf_value("tt", 19, 19), Vertex::pass());
  EXPECT_EQ(Move::from_sgf_value("tt", 21, 21), Vertex::at({19, 19}));
  EXPECT_EQ(Move::from_sgf_value("tt", 19, 21), Vertex::invalid());
  EXPECT_EQ(Move::from_sgf_value("zz", 19, 19), Vertex::invalid());
  // Move values are taken exactly, with no blanks trimmed, whereas the colour reader below trims
  // and ignores case.
  EXPECT_EQ(Move::from_sgf_value(" dd", 19, 19), Vertex::invalid());
  EXPECT_EQ(Move::from_sgf_value("ddd", 19, 19), Vertex::invalid());
  EXPECT_EQ(Move::from_sgf_value("dd", 19, 19), Vertex::at({3, 3}));
  EXPECT_EQ(color_from_sgf(" b "), Color::Black);
  EXPECT_EQ(color_from_sgf("W"), Color::White);
  EXPECT_EQ(color_from_sgf("BW"), std::nullopt);
  EXPECT_EQ(color_from_sgf("x"), std::nullopt);
}

TEST(Sgf, PointListsAndLabels) {
  // The corners are (3, 2) and (1, 3), given right to left. The reader sorts them and lists the
  // rectangle row by row.
  std::vector<std::string> rect{"dc:bd"};
  EXPECT_EQ(Point::list_from_sgf(rect, 19, 19),
            (std::vector<Point>{{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
  // On a 2x2 board "zz" is outside and "a", "aa:b" and "a1" are malformed; each is skipped without
  // spoiling the rest. The second "aa" is kept, so callers that need distinct points must remove
  // repeats themselves.
  std::vector<std::string> mixed{"aa", "zz", "a", "aa:b", "aa", "ab:bb", "a1"};
  EXPECT_EQ(Point::list_from_sgf(mixed, 2, 2),
            (std::vector<Point>{{0, 0}, {0, 0}, {0, 1}, {1, 1}}));
  auto l = Point::label_from_sgf("ab:x:y");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->first, (Point{0, 1}));
  EXPECT_EQ(l->second, "x:y");
  EXPECT_FALSE(Point::label_from_sgf("abc:x"));
  EXPECT_FALSE(Point::label_from_sgf("ab"));
  EXPECT_FALSE(Point::label_from_sgf("a1:x"));
  // No board size is passed, so a label far out is accepted here, and whether it fits the board is
  // left to the caller.
  EXPECT_TRUE(Point::label_from_sgf("tt:x"));
}

TEST(Sgf, NumbersAndSizes) {
  using Size = std::optional<std::pair<std::uint8_t, std::uint8_t>>;
  EXPECT_EQ(parse_board_size("19"), (Size{{19, 19}}));
  EXPECT_EQ(parse_board_size(" 9 "), (Size{{9, 9}}));
  EXPECT_EQ(parse_board_size("19:13"), (Size{{19, 13}}));
  EXPECT_EQ(parse_board_size("+19"), (Size{{19, 19}}));
  EXPECT_EQ(parse_board_size(" 19 : 13 "), (Size{{19, 13}}));
  // Sides of 1 and 53 are refused, also when only one side is wrong as in "52:1". 300 must not be
  // cut down to eight bits, where it would become 44 and look like a valid size.
  for (std::string_view bad : {"1", "53", "19x19", "19:", "300", "", "-19", "52:1"})
    EXPECT_EQ(parse_board_size(bad), std::nullopt) << bad;
  EXPECT_EQ(parse_sgf_integer(" -12 "), -12);
  EXPECT_EQ(parse_sgf_integer("+7"), 7);
  // Only one sign is taken, and a number that does not fit gives no value instead of a clamped
  // one.
  EXPECT_EQ(parse_sgf_integer("+-7"), std::nullopt);
  EXPECT_EQ(parse_sgf_integer("-"), std::nullopt);
  EXPECT_EQ(parse_sgf_integer("99999999999999999999"), std::nullopt);
  EXPECT_EQ(parse_sgf_integer("1.5"), std::nullopt);
  EXPECT_EQ(parse_sgf_real(" 6.5 "), 6.5);
  EXPECT_EQ(parse_sgf_real("-1e2"), -100.0);
  EXPECT_EQ(parse_sgf_real(".5"), 0.5);
  // Names and hexadecimal forms that C number parsing would accept are refused, as is 1e999, which
  // overflows a double. The result is therefore a finite number or none.
  for (std::string_view bad : {"inf", "nan", "1e999", "abc", "0x10", "", "1e", "."})
    EXPECT_EQ(parse_sgf_real(bad), std::nullopt) << bad;
}

TEST(Rects, ContainAndCombine) {
  // Any two opposite corners will do: x and y are each sorted, and both ends belong to the
  // rectangle.
  PointRect r = PointRect::spanning({5, 1}, {2, 4});
  EXPECT_EQ(r, (PointRect{2, 1, 5, 4}));
  EXPECT_TRUE(r.contains({2, 4}));
  EXPECT_FALSE(r.contains({6, 4}));
  // (3, 3) lies in both lists, and the exclusion wins.
  std::vector<PointRect> include{r}, exclude{PointRect{3, 3, 3, 3}}, none;
  EXPECT_TRUE(PointRect::any_contains(include, exclude, {2, 2}));
  EXPECT_FALSE(PointRect::any_contains(include, exclude, {3, 3}));
  EXPECT_FALSE(PointRect::any_contains(include, exclude, {9, 9}));
  // An empty include list means no restriction, not that nothing is included.
  EXPECT_TRUE(PointRect::any_contains(none, exclude, {9, 9}));
}

TEST(Hoshi, StarPointTables) {
  auto nine = hoshi_points(19, 19, 9);
  ASSERT_EQ(nine.size(), 9u);
  // Positions in the list matter as well as its contents, so a reordering counts as a change in
  // behaviour.
  EXPECT_EQ(nine[7], (Point{9, 3}));
  EXPECT_EQ(nine[8], (Point{9, 15}));
  EXPECT_EQ(hoshi_points(13, 13, 5), (std::vector<Point>{{9, 3}, {3, 9}, {9, 9}, {3, 3}, {6, 6}}));
  EXPECT_EQ(hoshi_points(9, 9, 2), (std::vector<Point>{{6, 2}, {2, 6}}));
  // The lists are not prefixes of one another: index 4 is a side point for six stones but the
  // centre for seven. A shorter list can't be cut from a longer one.
  EXPECT_EQ(hoshi_points(19, 19, 6)[4], (Point{3, 9}));
  EXPECT_EQ(hoshi_points(19, 19, 8)[7], (Point{9, 15}));
  EXPECT_EQ(hoshi_points(19, 19, 7)[4], (Point{9, 9}));
  // Boards that are not square, a size without a table, and counts of 1 or 10 give an empty list,
  // so callers must expect no points.
  EXPECT_TRUE(hoshi_points(19, 13, 4).empty());
  EXPECT_TRUE(hoshi_points(15, 15, 4).empty());
  EXPECT_TRUE(hoshi_points(19, 19, 1).empty());
  EXPECT_TRUE(hoshi_points(19, 19, 10).empty());
}

// Whole numbers lose their decimal point, fractions keep only the digits they need, and the sign
// stays. 0.1 must not show the digits of its inexact binary form.
TEST(Komi, Formatting) {
  EXPECT_EQ(format_komi(7.0), "7");
  EXPECT_EQ(format_komi(6.5), "6.5");
  EXPECT_EQ(format_komi(-0.5), "-0.5");
  EXPECT_EQ(format_komi(0.25), "0.25");
  EXPECT_EQ(format_komi(0), "0");
  EXPECT_EQ(format_komi(-3), "-3");
  EXPECT_EQ(format_komi(0.1), "0.1");
}

TEST(Rules, RecordNamesFold) {
  struct Case {
    std::string_view ru;
    RuleSetKind kind;
  };
  // Names match without regard to case or outer blanks, and a hyphen counts like a space. Short
  // forms and aliases lead to the same kinds, for instance "goe" and "SST" to Ing.
  for (const Case& c : std::initializer_list<Case>{{"Japanese", RuleSetKind::Japanese},
                                                   {"jp", RuleSetKind::Japanese},
                                                   {"Chinese", RuleSetKind::Chinese},
                                                   {"CHINESE", RuleSetKind::Chinese},
                                                   {" cn ", RuleSetKind::Chinese},
                                                   {"Korean", RuleSetKind::Korean},
                                                   {"ko", RuleSetKind::Korean},
                                                   {"AGA", RuleSetKind::Aga},
                                                   {"New-Zealand", RuleSetKind::NewZealand},
                                                   {"new zealand", RuleSetKind::NewZealand},
                                                   {"NZ", RuleSetKind::NewZealand},
                                                   {"Tromp Taylor", RuleSetKind::TrompTaylor},
                                                   {"TT", RuleSetKind::TrompTaylor},
                                                   {"ancient", RuleSetKind::StoneScoring},
                                                   {"Stone Scoring", RuleSetKind::StoneScoring},
                                                   {"goe", RuleSetKind::Ing},
                                                   {"SST", RuleSetKind::Ing},
                                                   {"Ing", RuleSetKind::Ing}}) {
    RulesReading r = read_rules_record(c.ru);
    EXPECT_EQ(r.rules.kind, c.kind) << c.ru;
    EXPECT_TRUE(r.recognised) << c.ru;
  }
}

// Variants of a known name are read as that rule set instead of silently becoming Japanese;
// a text naming nothing known still counts as Japanese but is reported as not understood.
TEST(Rules, UnknownNamesAreNotSilentlyJapanese) {
  // A known name followed by a space or hyphen and more text still decides the rule set.
  EXPECT_EQ(read_rules_record("Chinese rules").rules.kind, RuleSetKind::Chinese);
  EXPECT_EQ(read_rules_record("Chinese-KGS").rules.kind, RuleSetKind::Chinese);
  EXPECT_EQ(read_rules_record("aga-button").rules.kind, RuleSetKind::Aga);
  EXPECT_EQ(read_rules_record("Japanese (Nihon Ki-in)").rules.kind, RuleSetKind::Japanese);
  // "Ingo?" begins with Ing, but the name runs on into another letter, so it must not match. The
  // JSON text lacks required keys and falls back in the same way as an unknown name.
  for (std::string_view unknown : {"bga", "Kiwi", "{\"ko\":\"simple\"}", "Ingo?"}) {
    RulesReading r = read_rules_record(unknown);
    EXPECT_EQ(r.rules.kind, RuleSetKind::Japanese) << unknown;
    EXPECT_FALSE(r.recognised) << unknown;
    EXPECT_EQ(KataRules::from_record(unknown).kind, RuleSetKind::Japanese);
  }
  // A blank record names no rules at all, so there is nothing to report as misunderstood.
  EXPECT_TRUE(read_rules_record("").recognised);
  EXPECT_TRUE(read_rules_record("  ").recognised);
}

TEST(Rules, JsonFormAndRoundTrips) {
  // The text is compared whole, so key order and the absence of spaces are part of the format.
  EXPECT_EQ(
      KataRules::to_json(KataRules::ing()),
      R"({"ko":"SITUATIONAL","scoring":"AREA","tax":"NONE","suicide":true,"hasButton":false,"whiteHandicapBonus":"N","friendlyPassOk":true})");
  // Ing is passed on as its full JSON instead of a name, unlike New Zealand below.
  EXPECT_EQ(KataRules::katago_name(RuleSet{RuleSetKind::Ing}),
            KataRules::to_json(KataRules::ing()));
  EXPECT_EQ(KataRules::katago_name(RuleSet{RuleSetKind::NewZealand}), "new-zealand");
  EXPECT_EQ(KataRules::sgf_name(RuleSet{RuleSetKind::Aga}), "AGA");
  KataRules custom{KoRule::Positional,
                   Scoring::Territory,
                   Tax::Seki,
                   false,
                   true,
                   HandicapBonus::NMinus1,
                   false};
  std::vector<RuleSet> all;
  // Walks the kinds by number and relies on Ing being the last; a kind added after it would escape
  // this round trip unless the bound moves too.
  for (int k = 0; k <= static_cast<int>(RuleSetKind::Ing); ++k)
    all.push_back(RuleSet{static_cast<RuleSetKind>(k)});
  all.push_back(RuleSet::from_custom(custom));
  for (const RuleSet& r : all)
    EXPECT_EQ(KataRules::from_record(KataRules::sgf_name(r)), r) << KataRules::sgf_name(r);
  // Spacing of the RU text is not kept: the compact form is written back.
  auto spaced = KataRules::from_record(
      R"( { "ko" : "SIMPLE", "scoring":"AREA","tax":"NONE","suicide":false,"hasButton":false,"whiteHandicapBonus":"0", "komi": 7.5 } )");
  ASSERT_TRUE(spaced.is_custom());
  // "friendlyPassOk" is absent from the text and defaults to true. The unknown "komi" key is
  // accepted but dropped, as the written form below shows.
  EXPECT_TRUE(spaced.custom.friendly_pass_ok);
  EXPECT_EQ(
      KataRules::sgf_name(spaced),
      R"({"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":false,"hasButton":false,"whiteHandicapBonus":"0","friendlyPassOk":true})");
}

TEST(Rules, StrictJsonReader) {
  using K = RulesJsonError::Kind;
  // Holds the required keys except "whiteHandicapBonus", so each case can add that key in a good,
  // bad or missing form.
  const std::string base =
      R"("ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":false,"hasButton":false)";
  struct Case {
    std::string text;
    K kind;
    std::string detail;
  };
  // The order of checks shows in the results. With several keys missing, "ko" is named first; a
  // bad value is reported before the keys still missing; a repeated key is reported even when its
  // second value is also bad, as with "suicide":1. Values are exact, so the number 0 and a
  // lower-case "n" both fail.
  for (const Case& c : std::vector<Case>{
           {"{" + base + "}", K::MissingKey, "whiteHandicapBonus"},
           {R"({"scoring":"AREA"})", K::MissingKey, "ko"},
           {"{" + base + R"(,"whiteHandicapBonus":0})", K::BadValue, "whiteHandicapBonus"},
           {"{" + base + R"(,"whiteHandicapBonus":"n"})", K::BadValue, "whiteHandicapBonus"},
           {"{" + base + R"(,"whiteHandicapBonus":"0","ko":"SIMPLE"})", K::DuplicateKey, "ko"},
           {"{" + base + R"(,"whiteHandicapBonus":"0","suicide":1})", K::DuplicateKey, "suicide"},
           {"{" + base + R"(,"whiteHandicapBonus":"0"} x)", K::TrailingText, ""},
           {R"({"ko":"simple"})", K::BadValue, "ko"},
           {R"({"ko":{"a":1}})", K::BadValue, "ko"},
           {"[1]", K::Malformed, ""},
           {"{", K::Malformed, ""},
       }) {
    auto r = KataRules::from_json(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().kind, c.kind) << c.text;
    // An empty detail in the table means it is not compared, not that the error must have none.
    if (!c.detail.empty()) {
      EXPECT_EQ(r.error().detail, c.detail) << c.text;
    }
  }
  // Unknown keys are skipped with whatever is nested in them: the inner "ko" is neither a
  // duplicate nor a bad value. Blanks after the closing brace are allowed, unlike other text.
  auto ok = KataRules::from_json("{" + base +
                                 R"(,"whiteHandicapBonus":"N-1","extra":{"deep":[1,{"ko":2}]}}  )");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->white_handicap_bonus, HandicapBonus::NMinus1);
}

TEST(Rules, WhatEachSetImplies) {
  RuleSet aga{RuleSetKind::Aga};
  EXPECT_FALSE(aga.uses_simple_ko());
  EXPECT_FALSE(aga.allows_multi_stone_suicide());
  // AGA gives White one point less than the number of handicap stones, so 4 stones give 3 and 1
  // gives 0. Chinese rules give the full 4.
  EXPECT_EQ(aga.white_handicap_bonus(4), 3u);
  EXPECT_EQ(aga.white_handicap_bonus(1), 0u);
  EXPECT_EQ(RuleSet{RuleSetKind::Chinese}.white_handicap_bonus(4), 4u);
  EXPECT_TRUE(RuleSet{RuleSetKind::Korean}.territory_scoring());
  // Stone scoring shares simple ko with other sets but does not count as territory scoring, so
  // neither property may be derived from the other.
  EXPECT_FALSE(RuleSet{RuleSetKind::StoneScoring}.territory_scoring());
  EXPECT_TRUE(RuleSet{RuleSetKind::StoneScoring}.uses_simple_ko());
  EXPECT_DOUBLE_EQ(RuleSet{RuleSetKind::NewZealand}.default_komi(), 7.0);
  EXPECT_DOUBLE_EQ(RuleSet{RuleSetKind::Ing}.default_komi(), 8.0);
}

}  // namespace
}  // namespace tavro::game
