/*
 * Pins down the option catalogue and the rules built on it: its size and order, lookup by key,
 * value checks, defaults, starting values and number text. Tests fetch an option by its exact key,
 * through find or the option helper, and hand it with a text to the rule under test, with tables
 * of cases holding the expected results. The last test goes through the launch's option_entry
 * instead, to show the same catalogue deciding what may become an override item.
 */
#include "provision/katago_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "provision/launch.h"

namespace tavro::provision::katago_options {
namespace {

// Returns a copy. ASSERT_TRUE cannot be used in a function that returns a value, so an unknown key
// records a failure and yields a default-constructed option, and the calling test carries on with
// that.
KatagoOption option(std::string_view key) {
  auto o = find(key);
  EXPECT_TRUE(o) << key;
  return o ? *o : KatagoOption{};
}

TEST(KatagoOptions, CatalogueShape) {
  auto all = options();
  // This total is the sum of the want table below, so adding an option means changing both this
  // number and its section's entry.
  ASSERT_EQ(all.size(), 153u);
  std::set<std::string_view> keys;
  std::size_t per_section[SECTION_COUNT] = {};
  int last_section = 0;
  for (const auto& o : all) {
    EXPECT_TRUE(keys.insert(o.key).second) << "repeated key " << o.key;
    auto s = static_cast<int>(o.section);
    // Equal neighbours are allowed and a step back is not, so each section's options form one
    // unbroken run.
    EXPECT_GE(s, last_section) << o.key << " breaks the sections' order";
    last_section = s;
    // The section's enum value is the index, so it has to stay below SECTION_COUNT, and the
    // entries of want follow the enum's order.
    ++per_section[s];
    if (auto* k = std::get_if<Integer>(&o.kind)) {
      EXPECT_LE(k->min, k->max) << o.key;
    }
    if (auto* k = std::get_if<Float>(&o.kind)) {
      EXPECT_FALSE(std::isnan(k->min) || std::isnan(k->max)) << o.key;
      EXPECT_LE(k->min, k->max) << o.key;
    }
    if (auto* k = std::get_if<Choice>(&o.kind)) {
      EXPECT_FALSE(k->choices.empty()) << o.key;
    }
  }
  const std::size_t want[SECTION_COUNT] = {9, 5,  2, 24, 9, 6, 9,  8, 5, 6, 8,
                                           3, 10, 5, 4,  2, 7, 10, 2, 9, 7, 3};
  for (std::size_t i = 0; i < SECTION_COUNT; ++i)
    EXPECT_EQ(per_section[i], want[i]) << "section " << i;
  EXPECT_EQ(section_message_id(KatagoSection::Analysis), "katago-section-analysis");
  EXPECT_EQ(section_message_id(KatagoSection::TensorRt), "katago-section-tensor-rt");
  EXPECT_EQ(section_message_id(KatagoSection::Misc), "katago-section-misc");
}

TEST(KatagoOptions, FindIsExactAndCaseSensitive) {
  // Keys get no trimming and no case folding, unlike values such as " 500 " and AUTO in the next
  // test.
  EXPECT_FALSE(find("numsearchthreads"));
  EXPECT_FALSE(find(" numSearchThreads"));
  auto o = find("numSearchThreads");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->section, KatagoSection::Analysis);
  EXPECT_EQ(o->route, OptionRoute::Query);
  // Comparing whole kinds checks the sort of rule and its bounds together.
  EXPECT_EQ(option("maxVisits").kind, (OptionKind{Integer{1, 1125899906842624}}));
  EXPECT_EQ(option("metalDeviceToUse").kind, (OptionKind{Choice{{"0", "100"}}}));
  EXPECT_EQ(option("forDeterministicTesting").route, OptionRoute::Launch);
}

TEST(KatagoOptions, CheckValue) {
  const Between visits{Integer{1, 1125899906842624}};
  const Between cpuct{Float{0, 10}};
  struct Case {
    std::string_view key;
    std::string_view value;
    std::optional<MustBe> refused;  // none: valid
  };
  // Whole numbers and decimals fail differently when they are too large. 1125899906842625 parses
  // and is one above the limit, so the range is reported, but 99999999999999999999 does not fit in
  // 64 bits and counts as no whole number. For a Float, inf, NaN and 1e999 do read as numbers and
  // are refused by the range. Letter case is ignored for the words of a Choice, as in AUTO, but
  // not for a bool, where True is refused.
  const Case cases[] = {
      {"maxVisits", "1125899906842625", visits},
      {"maxVisits", "1125899906842624", std::nullopt},
      {"maxVisits", "12.5", WholeNumber{}},
      {"maxVisits", " 500 ", std::nullopt},
      {"maxVisits", "+7", std::nullopt},
      {"maxVisits", "-", WholeNumber{}},
      {"maxVisits", "", WholeNumber{}},
      {"maxVisits", "99999999999999999999", WholeNumber{}},
      {"maxVisits", "0", visits},
      {"nnCacheSizePowerOfTwo", "-1", std::nullopt},
      {"cpuctExploration", "abc", Number{}},
      {"cpuctExploration", "11", cpuct},
      {"cpuctExploration", "1e-1", std::nullopt},
      {"cpuctExploration", "+2.5", std::nullopt},
      {"cpuctExploration", "inf", cpuct},
      {"cpuctExploration", "NaN", cpuct},
      {"cpuctExploration", "1e999", cpuct},
      {"cpuctExploration", "++1", Number{}},
      {"cpuctExploration", "\u00a02\u3000", std::nullopt},  // Unicode white space is trimmed
      {"conservativePass", "True", MustBeBool{}},
      {"conservativePass", "false", std::nullopt},
      {"metalDeviceToUse", "100", std::nullopt},
      {"metalDeviceToUse", "1", OneOf{{"0", "100"}}},
      {"useFP16", "AUTO", std::nullopt},
      {"useFP16", "", OneOf{{"auto", "true", "false"}}},
      {"humanSLProfile", "   ", MustBeText{}},
      {"humanSLProfile", "rank_9d", std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = check_value(option(c.key), c.value);
    // The checks below do not print the key or the value, so the trace adds the row to a failure's
    // message.
    SCOPED_TRACE(std::string(c.key) + " = '" + std::string(c.value) + "'");
    if (!c.refused) {
      EXPECT_TRUE(r);
    } else {
      // This is an ASSERT because error() may be read only after a refusal. A failure here ends
      // the whole test, not just this row.
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), *c.refused);
    }
  }
}

TEST(KatagoOptions, DefaultsAndStartingValues) {
  struct Case {
    std::string_view key;
    std::string_view value;
    bool is_default;
  };
  // Defaults are compared by meaning, not by spelling: 0.450 equals 0.45 and +1 equals 1. The
  // comparison is also looser than check_value, since True counts as the default of
  // conservativePass although it is refused as a value. For humanSLProfile, both an empty text and
  // the word unset mean the default.
  const Case defaults[] = {
      {"cpuctExplorationLog", "0.450", true},
      {"cpuctExplorationLog", "0.46", false},
      {"maxVisits", "1", false},
      {"conservativePass", "True", true},
      {"numAnalysisThreads", "+1", true},
      {"humanSLProfile", "", true},
      {"humanSLProfile", "unset", true},
      {"humanSLProfile", "x", false},
      {"useFP16", " Auto ", true},
  };
  for (const auto& c : defaults)
    EXPECT_EQ(is_default(option(c.key), c.value), c.is_default) << c.key << " " << c.value;

  const std::pair<std::string_view, std::string_view> starting[] = {
      {"nnCacheSizePowerOfTwo", "0"},
      {"humanSLProfile", ""},
      {"cpuctExplorationLog", "0.45"},
      {"useFP16", "auto"},
      {"numSearchThreads", "1"},
      {"maxVisits", "1"},
      {"futileVisitsThreshold", "0.01"},
      {"noisePruningCap", "0"},
      {"playoutDoublingAdvantagePla", "BLACK"},
      {"inputsUseNHWC", "false"},
      {"onnxProvider", "openvino"},
      {"onnxOpenVINOPrecision", "FP16"},
      {"openclDeviceToUse", "0"},
      {"rootPolicyTemperatureEarly", "0.01"},
  };
  for (const auto& [key, want] : starting) EXPECT_EQ(starting_value(option(key)), want) << key;
  // Every starting value other than a Text option's empty one is itself accepted.
  for (const auto& o : options())
    if (!std::holds_alternative<Text>(o.kind)) {
      // Text options are skipped because they start empty, and check_value answers a blank text
      // with MustBeText, as for humanSLProfile above.
      EXPECT_TRUE(check_value(o, starting_value(o))) << o.key;
    }
}

TEST(KatagoOptions, NumberText) {
  const std::pair<double, std::string_view> cases[] = {
      {0.45, "0.45"}, {10, "10"},       {0.0004, "0"}, {1e-8, "0"},
      {2.0, "2"},     {0.015, "0.015"}, {-1.0, "-1"},  {100, "100"},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(number_text(v), want) << v;
}

// The launch's override check applies the catalogue to the keys it lists and leaves others alone.
TEST(KatagoOptions, OverrideEntriesFollowTheCatalogue) {
  // The first pair is the key and value as stored, the second the finished item, or none when the
  // pair is refused. Spaces around a value are trimmed, but its letter case is kept, so AUTO is
  // passed on as typed. A key the catalogue does not list takes a free word, while a listed one
  // such as logToStderr refuses yes.
  const std::pair<std::pair<std::string_view, std::string_view>, std::optional<std::string_view>>
      cases[] = {
          {{"nnMaxBatchSize", " 64 "}, "nnMaxBatchSize=64"},
          {{"nnMaxBatchSize", "0"}, std::nullopt},        // below its range
          {{"nnMaxBatchSize", "8.5"}, std::nullopt},      // not a whole number
          {{"useFP16", "maybe"}, std::nullopt},           // not one of its words
          {{"cudaUseFP16", "AUTO"}, "cudaUseFP16=AUTO"},  // words ignore letter case
          {{"logToStderr", "yes"}, std::nullopt},
          {{"nnRandSeed", "abc"}, "nnRandSeed=abc"},
          {{"ponderingEnabled", "whatever"}, "ponderingEnabled=whatever"},  // not in the catalogue
          {{"maxVisits", "10"}, std::nullopt},                              // the program's own key
          {{"numAnalysisThreads", "a,b"}, std::nullopt},
      };
  for (const auto& [pair, want] : cases) {
    // The launch tests plug this same function into their environment as the entry check, so a
    // changed result here also changes the override argument there.
    auto got = install::option_entry(pair.first, pair.second);
    EXPECT_EQ(got, want ? std::optional<std::string>(std::string(*want)) : std::nullopt)
        << pair.first;
  }
}

}  // namespace
}  // namespace tavro::provision::katago_options
