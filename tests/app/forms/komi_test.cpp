// The komi box: the grid of each rule set, the arrow steps, the bounds and the typed reader.
#include "app/forms/komi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace tavro::app::forms::komi {
namespace {

// These live at namespace scope because the cases below keep pointers to them.
const game::RuleSet JAPANESE{game::RuleSetKind::Japanese};
const game::RuleSet ING{game::RuleSetKind::Ing};
const game::RuleSet NZ{game::RuleSetKind::NewZealand};

TEST(Komi, ChangesFollowTheGridOfTheRules) {
  struct Case {
    double before, after;
    Change how;
    const game::RuleSet* rules;
    double expected;
  };
  // Stepped takes the direction from before and after and goes to the next grid value: 6.7 up
  // gives 7.5 on the Japanese halves, 6.5 up gives 7.0 on the Ing whole numbers. Dragged rounds
  // after to the nearest grid value, so 7.2 gives 7.5. Typed keeps an off-grid 6.7. Bounds win
  // over the grid, hence 150.0 under Japanese rules, and a NaN or infinite after leaves before in
  // place.
  const Case cases[] = {
      {6.5, 7.5, Change::Stepped, &JAPANESE, 7.5},  // Up from 6.5
      {6.7, 7.7, Change::Stepped, &JAPANESE, 7.5},  // Up from a typed 6.7
      {6.7, 5.7, Change::Stepped, &JAPANESE, 6.5},  // Down from 6.7
      {6.5, 7.5, Change::Stepped, &ING, 7.0},
      {7.0, 6.0, Change::Stepped, &NZ, 6.0},
      {6.5, 6.83, Change::Dragged, &JAPANESE, 6.5},
      {6.5, 7.2, Change::Dragged, &JAPANESE, 7.5},
      {6.5, 7.3, Change::Dragged, &ING, 7.0},
      {6.5, 7.5, Change::Dragged, &ING, 8.0},  // halves away from zero
      {0.5, -0.5, Change::Dragged, &ING, -1.0},
      {6.5, 6.7, Change::Typed, &JAPANESE, 6.7},
      {149.5, 150.5, Change::Stepped, &JAPANESE, 150.0},
      {-149.5, -150.5, Change::Stepped, &JAPANESE, -150.0},
      {6.5, 1e300, Change::Typed, &JAPANESE, 150.0},
      {6.5, std::numeric_limits<double>::quiet_NaN(), Change::Typed, &JAPANESE, 6.5},
      {6.5, std::numeric_limits<double>::infinity(), Change::Dragged, &JAPANESE, 6.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
    EXPECT_DOUBLE_EQ(after_change(c.before, c.after, c.how, *c.rules), c.expected);
  }
}

TEST(Komi, DraggingUnderJapaneseOnlyShowsHalves) {
  double k = 6.5;
  for (int i = 0; i < 40; ++i) {
    // Offsets run from 0 to 0.6, so some drags fall back to the same half and others reach the
    // next. A step rises by at most 1, which keeps k below 46.5 after 40 steps, far from the bound
    // of 150 that is not a half.
    k = after_change(k, k + 0.1 * (i % 7), Change::Dragged, JAPANESE);
    EXPECT_DOUBLE_EQ(k - std::floor(k), 0.5) << k;
  }
}

TEST(Komi, TypedTextReadsInTheLanguageAndOnlyWhenFinite) {
  const auto de = i18n::LanguageId::parse("de").value();
  const auto en = i18n::LanguageId::parse("en").value();
  EXPECT_EQ(read(de, "6,5"), 6.5);
  EXPECT_EQ(read(en, "6.5"), 6.5);
  EXPECT_EQ(read(en, "-3"), -3.0);
  // A finite number beyond the bounds is clamped, whereas 1e400 below does not fit a double and is
  // refused.
  EXPECT_EQ(read(en, "999"), 150.0);
  for (const char* bad : {"nan", "NaN", "inf", "-inf", "1e400", "", "six", "6.5.5"}) {
    EXPECT_FALSE(read(en, bad).has_value()) << bad;
  }
}

// Random bytes and random numbers never give a komi that is not finite or beyond the bounds.
TEST(Komi, FuzzedInputStaysFiniteAndBounded) {
  // The fixed seed repeats the same inputs on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 rng(38);
  const auto langs = {i18n::LanguageId::parse("en").value(), i18n::LanguageId::parse("de").value(),
                      i18n::LanguageId::parse("ja").value()};
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> len(0, 24);
  // The n has to follow \x92 directly: an a or f there would be read as a further digit of the hex
  // escape. Picking single bytes also breaks the multi-byte sequence apart.
  const std::string alphabet = "0123456789.,-+eE \xe2\x88\x92naifNI";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int n = len(rng);
    // Even rounds draw from the alphabet, which comes close to real numbers; odd rounds use
    // arbitrary bytes. A length of 0 gives the empty text.
    for (int j = 0; j < n; ++j)
      text.push_back(i % 2 == 0 ? alphabet[pick(rng)] : static_cast<char>(byte(rng)));
    for (const auto& lang : langs) {
      // Refusing the text is fine here; the bounds apply to what read accepts.
      if (auto k = read(lang, text)) {
        EXPECT_TRUE(std::isfinite(*k)) << text;
        EXPECT_LE(std::abs(*k), LIMIT) << text;
      }
    }
  }
  std::uniform_real_distribution<double> wide(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) {
    // i % 3 together with i % 2 runs through all six pairings of change and rule set every six
    // rounds.
    const double v =
        after_change(wide(rng), wide(rng), static_cast<Change>(i % 3), i % 2 ? JAPANESE : ING);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_LE(std::abs(v), LIMIT);
  }
}

}  // namespace
}  // namespace tavro::app::forms::komi
