/*
 * Pins the exact texts that units and render give for numbers, sizes, ranks, clocks, board labels,
 * candidate rows and lists. Calls without a language argument follow the interface language,
 * which, like the overlay and the coordinate style, is state kept outside the test object. The
 * fixture therefore resets those three around its tests, and a test that wants German or Japanese
 * switches before it asks for a text. Expected strings are written out in full, so a change of
 * rounding, grouping, sign or separator shows up as a failing line.
 */
#include "i18n/units.h"

#include <gtest/gtest.h>

#include <random>
#include <variant>

#include "i18n/localizer.h"
#include "i18n/render.h"

namespace tavro::i18n {
namespace {

// For tags known to parse: there is no fallback language for a bad one.
LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }
// Three bytes, not the ASCII hyphen. The delta, row and score change texts are expected to use it,
// while signed_one_decimal and board_percent are expected to use a plain "-", so the two must not
// be swapped in an expectation.
const std::string MINUS = "\xE2\x88\x92";

class Units : public ::testing::Test {
 protected:
  // The overlay goes first, then the language, so English comes up without edits left from an
  // earlier test.
  void SetUp() override {
    set_overlay({});
    set_languages({id("en")});
    coordinates::set_style_setting("");
  }
  // The same reset runs again afterwards, because these settings outlive the fixture and other
  // tests in the same program would start in the last language used here.
  void TearDown() override { SetUp(); }
};

// The interface language's decimals are written once for each fixed text and language: each
// change below gives what the language's own writing gives.
TEST_F(Units, DecimalInTheInterfaceLanguageFollowsEveryChange) {
  // Steps build on one another: the language and the edited messages stay as the step before left
  // them, so reordering the rows changes what they cover.
  struct Step {
    const char* change;
    const char* language;  // the interface language from this step on
    double value;
    unsigned decimals;
    bool overlay = false;  // edited messages (a new chain of the same language)
  };
  // Neighbouring rows differ in as little as possible. For example 1234.25 is asked with two
  // decimals and then one, and 0.5 and 0.51 both round to 0.5, so a kept text that ignored the
  // value, the decimals or the language would be caught.
  const Step steps[] = {
      {"first", "en", 1234.5, 1},
      {"again", "en", 1234.5, 1},
      {"another value", "en", 1234.25, 2},
      {"fewer decimals", "en", 1234.25, 1},
      {"German", "de", 1234.25, 1},
      {"the same text in German", "de", 1234.25, 1},
      {"edited messages", "de", 1234.25, 1, true},
      {"Japanese", "ja", 0.5, 1},
      {"back to English", "en", 0.5, 1},
      {"a rounding to the same text", "en", 0.51, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    // The language is set only when it really changes. "again" must reach the formatter with no
    // call in between, since that is where a kept text would be used again, and the overlay step
    // must change the messages without a language switch.
    if (s.overlay)
      set_overlay({{id(s.language), "only-edited = Edited\n"}});
    else if (current_language() != id(s.language))
      set_languages({id(s.language)});
    // Asked without a language first, then with the same one given outright; the two ways must
    // agree.
    const std::string got = units::decimal(s.value, s.decimals);
    EXPECT_EQ(got, units::decimal(s.value, s.decimals, id(s.language)));
  }
  // The loop compares two results with each other, so it would also pass if both ignored the
  // language. These lines rule that out: German must differ from English, and English must come
  // back after German.
  set_languages({id("de")});
  EXPECT_NE(units::decimal(1.5, 1), units::decimal(1.5, 1, id("en")));
  set_languages({id("en")});
  EXPECT_EQ(units::decimal(1.5, 1), "1.5");
}

// A double just above the half goes up, an exact half goes to the even digit. 0.05 is stored
// slightly above 0.05 and gives 0.1; 0.25 and 2.5 are stored exactly and give 0.2 and 2.
TEST_F(Units, DecimalRoundsOnTheBinaryValue) {
  LanguageId en = id("en");
  EXPECT_EQ(units::decimal(0.05, 1, en), "0.1");
  EXPECT_EQ(units::decimal(0.25, 1, en), "0.2");
  EXPECT_EQ(units::decimal(2.5, 0, en), "2");
  EXPECT_EQ(units::decimal(12345.6, 1, en), "12,345.6");
  EXPECT_EQ(units::decimal(12345.6, 1, id("de")), "12.345,6");
}

TEST_F(Units, Sizes) {
  EXPECT_EQ(units::size(999), "999 B");
  EXPECT_EQ(units::size(1000), "1.0 kB");
  // The unit is chosen before rounding: 999,950 is below a million, so it stays in kB, and 999.95
  // then rounds to 1,000.0 instead of moving on to 1.0 MB.
  EXPECT_EQ(units::size(999'950), "1,000.0 kB");
  // TB is the last unit, so larger values grow in digits: 10^15 bytes are 1,000 TB and 10^18 are
  // 1,000,000 TB.
  EXPECT_EQ(units::size(1'000'000'000'000'000ULL), "1,000.0 TB");
  EXPECT_EQ(units::size(1'000'000'000'000'000'000ULL), "1,000,000.0 TB");
  EXPECT_EQ(units::size_binary(1023, false), "1,023 B");
  EXPECT_EQ(units::size_binary(1024, false), "1.0 KiB");
  // The flag adds "/s" for a rate. 5 << 30 is five times 1024^3, hence 5.0 GiB.
  EXPECT_EQ(units::size_binary(5ULL << 30, true), "5.0 GiB/s");
  EXPECT_EQ(units::size_binary(3ULL << 20, false), "3.0 MiB");
}

TEST_F(Units, CountsAndVisits) {
  EXPECT_EQ(units::count(999), "999");
  EXPECT_EQ(units::count(1000), "1.0K");
  EXPECT_EQ(units::count(175'400'000), "175.4M");
  EXPECT_EQ(units::count(10'000'000'000ULL), "10.0B");
  struct Case {
    std::uint32_t visits;
    const char* text;
  } cases[] = {{9'999, "9,999"},  {12'345, "12.3k"},   {99'999, "100.0k"},
               {100'000, "100k"}, {999'999, "1,000k"}, {1'234'567, "1.2M"}};
  // The second argument is where shortening starts: 9,999 is written in full, 12,345 becomes
  // 12.3k. From 100,000 on the thousands lose their decimal, and that too is decided before
  // rounding, so 99,999 gives 100.0k but 100,000 gives 100k.
  for (const Case& c : cases) EXPECT_EQ(units::visits_short(c.visits, 10'000), c.text) << c.visits;
  EXPECT_EQ(units::visits_short(1'500, 1'000), "1.5k");
}

TEST_F(Units, RankTextsAreReadAsKyuDanProOrKeptAsTheyCame) {
  using R = units::Rank;
  struct Case {
    std::string_view text;
    R rank;
  };
  // A rank is at most one plus, then digits worth 1 to 255, then a lowercase k, d or p, with
  // nothing else around them. Leading zeros are fine (007k is 3 digits but the number 7). Zero,
  // 256, a number too long for an integer, a minus or a space leaves the text as an OtherRank,
  // unchanged.
  const Case cases[] = {
      {"3k", units::Kyu{3}},
      {"+3k", units::Kyu{3}},
      {"-3k", units::OtherRank{"-3k"}},
      {"0k", units::OtherRank{"0k"}},
      {"300k", units::OtherRank{"300k"}},
      {"255k", units::Kyu{255}},
      {"256d", units::OtherRank{"256d"}},
      {"k", units::OtherRank{"k"}},
      {"+k", units::OtherRank{"+k"}},
      {"++3k", units::OtherRank{"++3k"}},
      {"12d", units::Dan{12}},
      {"9p", units::Pro{9}},
      {"3 kyu", units::OtherRank{"3 kyu"}},
      {"3 k", units::OtherRank{"3 k"}},
      {"007k", units::Kyu{7}},
      {"", units::OtherRank{""}},
      {"3K", units::OtherRank{"3K"}},
      {"99999999999999999999k", units::OtherRank{"99999999999999999999k"}},
  };
  const auto same = [](const R& a, const R& b) {
    // Must come first: std::get below throws if the two variants hold different types.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          const T& y = std::get<T>(b);
          if constexpr (std::is_same_v<T, units::OtherRank>)
            return x.text == y.text;
          else
            return x.n == y.n;
        },
        a);
  };
  for (const Case& c : cases) EXPECT_TRUE(same(units::parse_rank(c.text), c.rank)) << c.text;
  // A server's 1d is written as the language writes one dan, not as the raw text.
  EXPECT_EQ(units::rank(units::parse_rank("1d")), units::rank(units::Dan{1}));
}

TEST_F(Units, RandomRankTextsNeverBreakTheReader) {
  // A fixed seed makes the same texts on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string alphabet = "0123456789+-kdp ";
  // Appended on its own because a zero byte inside the literal would end the string there.
  alphabet += '\0';
  alphabet += '\xff';
  // Both ends of the range are included, hence the -1, and the alphabet must be complete before
  // its size is read here. Length 0 lets the empty text come up too.
  std::uniform_int_distribution<std::size_t> len(0, 8), pick(0, alphabet.size() - 1);
  for (int i = 0; i < 100'000; ++i) {
    std::string t;
    for (std::size_t n = len(rng); n > 0; --n) t += alphabet[pick(rng)];
    const units::Rank r = units::parse_rank(t);
    if (const auto* o = std::get_if<units::OtherRank>(&r)) {
      // A text that is no rank comes back byte for byte, zero bytes included.
      EXPECT_EQ(o->text, t);
    } else {
      std::visit(
          [](const auto& x) {
            // The visitor is compiled for each type in the variant, and OtherRank is compared by
            // text elsewhere, so it is kept away from the check on n.
            if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, units::OtherRank>) {
              EXPECT_GE(x.n, 1);
            }
          },
          r);
    }
  }
}

TEST_F(Units, LeadsRanksClocksDurations) {
  // Whether a lead is "Even" depends on the rounded number: 0.049 rounds to 0.0, while -0.05
  // rounds to 0.1 and so belongs to White. The sign chooses the letter and never appears in the
  // text.
  EXPECT_EQ(units::lead(0.049), "Even");
  EXPECT_EQ(units::lead(-0.05), "W+0.1");
  EXPECT_EQ(units::lead(3.45), "B+3.5");
  EXPECT_EQ(units::rank(units::Kyu{3}), "3k");
  EXPECT_EQ(units::rank(units::Dan{7}), "7d");
  EXPECT_EQ(units::rank(units::Pro{9}), "9p");
  EXPECT_EQ(units::rank(units::OtherRank{"?"}), "?");
  // Clocks cut off fractions where the other texts round: 3599.9 must not show an hour that has
  // not been reached. Negative time shows as zero, and the hour appears from 3600 on.
  EXPECT_EQ(units::clock(3599.9), "59:59");
  EXPECT_EQ(units::clock(3600), "1:00:00");
  EXPECT_EQ(units::clock(3907), "1:05:07");
  EXPECT_EQ(units::clock(245), "4:05");
  EXPECT_EQ(units::clock(9), "0:09");
  EXPECT_EQ(units::clock(-5), "0:00");
  EXPECT_EQ(units::clock(1000.0 * 3600), "1,000:00:00");
  EXPECT_EQ(units::duration(0.0004), "0ms");
  // Half a millisecond goes up to 1ms here, unlike the exact halves in decimal, which go to the
  // even digit.
  EXPECT_EQ(units::duration(0.0005), "1ms");
  // The unit again comes before rounding: 0.9996 s is under a second, so it reads 1,000ms, and
  // 59.96 s is under a minute, so it reads 60.0s.
  EXPECT_EQ(units::duration(0.9996), "1,000ms");
  EXPECT_EQ(units::duration(59.96), "60.0s");
  EXPECT_EQ(units::duration(125), "2m 05s");
  // With hours the seconds are dropped (3661 s is 1h 1m and one second) and the minutes are not
  // padded, whereas 2m 05s pads its seconds.
  EXPECT_EQ(units::duration(3661), "1h 1m");
  EXPECT_EQ(units::duration(3900), "1h 5m");
}

TEST_F(Units, PointsPercentDeltas) {
  // Points take at most two decimals and drop zeros at the end: 0.5 and 7, but 0.33 for a third.
  EXPECT_EQ(units::points(0.25), "0.25");
  EXPECT_EQ(units::points(0.5), "0.5");
  EXPECT_EQ(units::points(7), "7");
  EXPECT_EQ(units::points(1.0 / 3), "0.33");
  EXPECT_EQ(units::percent(1, 62), "62.0%");
  // A delta that rounds to zero loses its sign; signed_one_decimal below keeps it, so the same
  // -0.04 gives "0.0" here and "-0.0" there.
  EXPECT_EQ(units::delta(-0.04), "0.0");
  EXPECT_EQ(units::delta(-0.06), MINUS + "0.1");
  EXPECT_EQ(units::delta(-1.23), MINUS + "1.2");
  EXPECT_EQ(units::delta(0.5), "+0.5");
  EXPECT_EQ(units::signed_one_decimal(-0.04), "-0.0");
  EXPECT_EQ(units::signed_one_decimal(0.02), "+0.0");
  EXPECT_EQ(units::signed_one_decimal(2.36), "+2.4");
}

TEST_F(Units, GermanNotationAndTexts) {
  set_languages({id("de")});
  EXPECT_EQ(units::size(1500), "1,5 kB");
  // The letter for Black changes with the language as well as the decimal comma.
  EXPECT_EQ(units::lead(2.5), "S+2,5");
  EXPECT_EQ(units::delta(-1.5), MINUS + "1,5");
}

TEST_F(Units, BoardLabelSlots) {
  units::CandidateRecord r;
  r.has_prior = true;
  r.prior = 0.125;
  // Deltas are stored as losses, so a positive 1.26 is shown as -1.3, and 0.034 as -3.4%.
  r.score_delta = 1.26;
  r.behind_best = 0.5;
  r.winrate_delta = 0.034;
  r.score = 3.0;
  r.winrate = 0.5234;
  r.visits = 1500;
  r.order = 0;
  using F = units::TextField;
  EXPECT_EQ(units::board_percent(r, F::None, 3000), "");
  EXPECT_EQ(units::board_percent(r, F::ScoreDelta, 3000), "-1.3");
  EXPECT_EQ(units::board_percent(r, F::WinrateDelta, 3000), "-3.4%");
  EXPECT_EQ(units::board_percent(r, F::Score, 3000), "+3.0");
  EXPECT_EQ(units::board_percent(r, F::Winrate, 3000), "52.3%");
  EXPECT_EQ(units::board_percent(r, F::Visits, 3000), "1.5k");
  EXPECT_EQ(units::board_percent(r, F::VisitShare, 3000), "50.0%");
  // With no visits in total there is no share to work out, so a dash stands in for the division.
  EXPECT_EQ(units::board_percent(r, F::VisitShare, 0), "-");
  EXPECT_EQ(units::board_percent(r, F::BehindBest, 3000), "-0.5");
  EXPECT_EQ(units::board_percent(r, F::Prior, 3000), "12.5%");
  // The rank counts from one and the order from zero: order 0 is R1.
  EXPECT_EQ(units::board_percent(r, F::Rank, 3000), "R1");
  EXPECT_EQ(units::board_percent(r, F::Order, 3000), "0");
  // An order of 999 is shown as a dash, not as R1000.
  r.order = 999;
  r.has_prior = false;
  EXPECT_EQ(units::board_percent(r, F::Rank, 3000), "-");
  EXPECT_EQ(units::board_percent(r, F::Order, 3000), "-");
  EXPECT_EQ(units::board_percent(r, F::Prior, 3000), "-");
}

TEST_F(Units, CandidateRowsAndPlayedMoveFacts) {
  units::CandidateRecord best;
  best.move = units::BoardPoint{3, 15};
  best.visits = 800;
  best.winrate = 0.55;
  best.score = 2.0;
  best.has_prior = true;
  best.prior = 0.3;
  units::CandidateRecord pass;
  pass.move = std::nullopt;
  pass.visits = 200;
  pass.score_delta = 4.0;
  std::vector<units::CandidateRow> rows;
  // The 1000 is the total for the shares: 800 of 1000 gives 80.0%.
  units::candidate_rows({best, pass}, 19, 1000, rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].move, "D4");
  EXPECT_TRUE(rows[0].is_top);
  EXPECT_EQ(rows[0].winrate, "55.0");
  EXPECT_EQ(rows[0].score, "+2.0");
  EXPECT_EQ(rows[0].visit_share, "80.0%");
  EXPECT_EQ(rows[0].prior, "30.0");
  EXPECT_EQ(rows[1].move, "pass");
  EXPECT_EQ(rows[1].score_delta, MINUS + "4.0");
  // A record without a prior gets a dash, so it can't be mistaken for a prior of zero.
  EXPECT_EQ(rows[1].prior, "\xE2\x80\x94");
  EXPECT_FALSE(rows[1].is_top);

  // Falling limits: the class is the first whose limit the loss reaches. A loss of 4 misses 12 and
  // 6 but reaches 3, so its index is 2.
  std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
  units::PositionFacts before;
  before.candidates = {best, pass};
  before.total_visits = 1000;
  before.best_move = units::MoveSpot(units::BoardPoint{3, 15});
  before.root_score_lead = 1.0;
  units::PositionFacts after;
  after.root_score_lead = -3.0;  // Black lost 4 points
  // An empty move is a pass and false means Black played. The lead goes from 1.0 to -3.0, a change
  // of -4.0 for Black. Since the best move was D4, not the pass, D4 is given as the preferred
  // move.
  auto facts = units::played_move_facts(before, after, std::nullopt, false, 19, thresholds);
  EXPECT_EQ(facts.move_text, "pass");
  EXPECT_EQ(facts.score_change, MINUS + "4.0");
  EXPECT_TRUE(facts.has_class);
  EXPECT_EQ(facts.class_index, 2u);
  EXPECT_EQ(facts.visit_share, "20.0%");
  EXPECT_EQ(facts.preferred_text, "D4");
  // White's gain is any class's last; without a root result the record's delta counts.
  after.root_score_lead = -3.0;
  auto white =
      units::played_move_facts(before, after, units::BoardPoint{3, 15}, true, 19, thresholds);
  // For White the same fall in the lead is a gain of 4, which reaches only the last limit. White
  // also played the best move, so none is preferred.
  EXPECT_EQ(white.class_index, 5u);
  EXPECT_FALSE(white.preferred.has_value());
  before.root_score_lead.reset();
  // With neither lead known, the change comes from the pass record's own score_delta of 4.0.
  auto no_root =
      units::played_move_facts(before, std::nullopt, std::nullopt, false, 19, thresholds);
  EXPECT_EQ(no_root.score_change, MINUS + "4.0");
  auto nothing =
      units::played_move_facts(std::nullopt, std::nullopt, std::nullopt, false, 19, thresholds);
  EXPECT_FALSE(nothing.has_class);
  EXPECT_FALSE(nothing.score_change);
  EXPECT_FALSE(nothing.visit_share);
}

TEST_F(Units, ListsAndSeparators) {
  std::vector<std::string> none, one{"a"}, three{"a", "b", "c"};
  EXPECT_EQ(render::list(none), "");
  EXPECT_EQ(render::list(one), "a");
  EXPECT_EQ(render::list(three), "a, b, c");
  EXPECT_EQ(render::clauses(three), "a; b; c");
  EXPECT_EQ(render::details(three), "a \xC2\xB7 b \xC2\xB7 c");
  EXPECT_EQ(render::sentences(three), "a b c");
  std::vector<std::string_view> views{"x", "y"};
  EXPECT_EQ(render::list_strings(views), "x, y");
  set_languages({id("ja")});
  EXPECT_EQ(render::list(three), "a、b、c");
  // Japanese runs its sentences together, but a sentence that ends in the Latin script (one not
  // yet translated) is parted from the next by a space.
  struct Case {
    std::vector<std::string> items;
    std::string joined;
  } cases[] = {
      {{"色を選びます。", "既定: システム。"}, "色を選びます。既定: システム。"},
      {{"Help Translate.", "既定: システム。"}, "Help Translate. 既定: システム。"},
      {{"Help Translate.", "Default: System."}, "Help Translate. Default: System."},
      {{"上の値 10", "次。"}, "上の値 10 次。"},
      {{"", "次。"}, "次。"},
      {{"一。", ""}, "一。"},
  };
  // Empty items add neither text nor space. A digit at the end is parted like a Latin letter, as
  // "上の値 10" shows.
  for (const Case& c : cases) EXPECT_EQ(render::sentences(c.items), c.joined);
  set_languages({id("de")});
  EXPECT_EQ(render::sentences(three), "a b c");
}

TEST_F(Units, KatagoOptionTexts) {
  // Name, summary and default are attributes of one message whose id is "katago-" plus the
  // option's name.
  set_overlay({{id("en"),
                "katago-maxVisits =\n    .name = Max visits\n    .summary = Visits per move\n    "
                ".default = 500\n"}});
  auto known = render::katago_option("maxVisits");
  EXPECT_EQ(known.name, "Max visits");
  EXPECT_EQ(known.summary, "Visits per move");
  EXPECT_EQ(known.default_value, "500");
  auto unknown = render::katago_option("nope");
  // A missing name or summary shows its message id in brackets, while a missing default is simply
  // absent, so a caller can leave it out.
  EXPECT_EQ(unknown.name, "[katago-nope.name]");
  EXPECT_EQ(unknown.summary, "[katago-nope.summary]");
  EXPECT_FALSE(unknown.default_value);
}

TEST_F(Units, SliderTexts) {
  // The first number counts tenths, so 35 is 3.5. At the maximum, 100, the given word replaces the
  // number, or without a word the last argument does, here 12.0.
  EXPECT_EQ(units::tenths_text(35, 100, std::string("All")), "3.5");
  EXPECT_EQ(units::tenths_text(100, 100, std::string("All")), "All");
  EXPECT_EQ(units::tenths_text(100, 100, std::nullopt, 12.0), "12.0");
  EXPECT_EQ(units::percent_up_to_20(5, 50), "5%");
  // Below the end at 20 the slider's own value is shown. At the end the larger of 20 and the
  // second argument is: 50 gives 50%, 3 gives 20%.
  EXPECT_EQ(units::percent_up_to_20(20, 50), "50%");
  EXPECT_EQ(units::percent_up_to_20(20, 3), "20%");
  EXPECT_EQ(units::plain_percent(0.25), "25%");
}

TEST_F(Units, VertexOrPassFollowsTheCoordinateStyle) {
  EXPECT_EQ(units::vertex_or_pass(units::BoardPoint{3, 15}, 19), "D4");
  set_languages({id("ja")});
  // Same point as D4, but here both numbers count up from one and the row from the top: column 3
  // is 4, row 15 is sixteen.
  EXPECT_EQ(units::vertex_or_pass(units::BoardPoint{3, 15}, 19), "4の十六");
  EXPECT_EQ(units::vertex_or_pass(std::nullopt, 19), "パス");
}

}  // namespace
}  // namespace tavro::i18n
