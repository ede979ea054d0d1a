// The key check and the values a user's KataGo options leave the program with: which keys pass on
// which route, the launch's override items, the typed per-query values, the stored text of a
// number and which sections of the options apply to a build.
#include "provision/katago_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace tavro::provision::katago_options {
namespace {

using R = OptionRoute;

// Passing depends on the route as well as the spelling, so several keys appear once for each
// route. numSearchThreads passes for a query but not at launch, useEvalCache the other way round,
// and maxTime is refused on both. A change to either route's rules has to keep these pairs apart.
TEST(KatagoKeys, PassableKeys) {
  struct Case {
    R route;
    std::string key;
    bool passes;
  };
  const std::vector<Case> cases = {
      {R::Launch, "cudaDeviceToUseThread1", true},
      {R::Query, "cudaDeviceToUseThread1", true},
      {R::Launch, "", false},
      {R::Launch, "two words", false},
      {R::Launch, "a=b", false},
      {R::Launch, "a,b", false},
      {R::Launch, "line\nbreak", false},
      {R::Launch, "schlüssel", false},
      {R::Launch, "maxTime", false},
      {R::Query, "maxTime", false},
      {R::Query, "maxVisits", false},
      {R::Launch, "reportAnalysisWinratesAs", false},
      {R::Launch, "numSearchThreads", false},
      {R::Query, "numSearchThreads", true},
      {R::Launch, "useEvalCache", true},
      {R::Query, "useEvalCache", false},
      {R::Query, "numSearchThreadsPerAnalysisThread", false},
      {R::Launch, "numSearchThreadsPerAnalysisThread", true},
      {R::Launch, "MaxTime", true},  // case-sensitive
      {R::Launch, "under_score_9", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_passable_key(c.route, c.key), c.passes)
        << (c.route == R::Launch ? "launch " : "query ") << c.key;
  // This check takes no route. numSearchThreads is not one of the program's own keys, so its
  // refusal at launch above rests on a separate rule.
  EXPECT_TRUE(is_written_by_program("maxVisits"));
  EXPECT_FALSE(is_written_by_program("numSearchThreads"));
}

TEST(KatagoKeys, LaunchOverrideItems) {
  struct Case {
    std::string key, value;
    std::optional<std::string> item;
  };
  // Key and value are judged separately, and either can refuse the pair: logDir fails on its key
  // even with a plain path, openclTunerFile on its values. A ',' left inside a value would start
  // another item on the engine's command line. 9223372036854775808 is one above the largest signed
  // 64-bit integer and 1e400 is beyond a double; both are refused, not clamped.
  const std::vector<Case> cases = {
      {"cudaDeviceToUseThread1", "  1 ", "cudaDeviceToUseThread1=1"},
      {"openclTunerFile", "a,b", std::nullopt},
      {"openclTunerFile", "a=b", std::nullopt},
      {"openclTunerFile", "a\nb", std::nullopt},
      {"numAnalysisThreads", "0", std::nullopt},
      {"numAnalysisThreads", "4", "numAnalysisThreads=4"},
      {"cpuctExploration", "abc", std::nullopt},
      {"cpuctExploration", "1e400", std::nullopt},
      {"cpuctExploration", "nan", std::nullopt},
      {"numAnalysisThreads", "9223372036854775808", std::nullopt},
      {"numSearchThreads", "8", std::nullopt},
      {"logDir", "/tmp", std::nullopt},
      {"myKey", "   ", std::nullopt},
      {"my key", "1", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(launch_override_item(c.key, c.value), c.item) << c.key << "=" << c.value;
}

TEST(KatagoKeys, QueryValues) {
  struct Case {
    std::string text;
    QueryValue value;
  };
  // Variant equality compares the held type as well as the value, so 1e3 has to arrive as the
  // double 1000.0 and 007 as the integer 7. 12345678901234567890 is too large for int64 and
  // becomes a double, while 1e400 is not finite even there and stays text. The explicit int64_t
  // and std::string keep a literal from picking another alternative.
  const std::vector<Case> cases = {
      {"true", true},
      {"false", false},
      {"TRUE", std::string("TRUE")},
      {"007", std::int64_t{7}},
      {"-3", std::int64_t{-3}},
      {"+4", std::int64_t{4}},
      {"1e3", 1000.0},
      {"0.5", 0.5},
      {" 0.5 ", 0.5},
      {"inf", std::string("inf")},
      {"nan", std::string("nan")},
      {"1e400", std::string("1e400")},
      {"12345678901234567890", 12345678901234567890.0},
      {"abc", std::string("abc")},
      {"", std::string("")},
  };
  for (const auto& c : cases) EXPECT_EQ(query_value(c.text), c.value) << c.text;
}

TEST(KatagoKeys, QueryOverridesDropRefusedValues) {
  // A catalogue option's bad value would make the engine refuse every query: it is left out.
  EXPECT_EQ(query_override("cpuctExploration", "abc"), std::nullopt);
  EXPECT_EQ(query_override("cpuctExploration", "0.9"), QueryValue(0.9));
  // The key is what fails here, not the value: useEvalCache does not pass on the query route.
  EXPECT_EQ(query_override("useEvalCache", "true"), std::nullopt);
  // Plain text is enough for a key that no catalogue rule covers, but it is still trimmed, and a
  // blank value is still dropped.
  EXPECT_EQ(query_override("someOtherKey", "  x "), QueryValue(std::string("x")));
  EXPECT_EQ(query_override("someOtherKey", "   "), std::nullopt);
}

TEST(KatagoKeys, FloatTextKeepsSmallValuesAndClamps) {
  // The lower bound lies far below what a few fixed decimals can show. In the loop below, 1e-9 is
  // clamped up to 1e-8, and a text rounded to 0 would read back under the minimum.
  const Float tiny{1e-8, 10};
  EXPECT_EQ(float_text(0.0004, tiny), "0.0004");
  EXPECT_EQ(float_text(0.45 + 0.01, {0, 10}), "0.46");
  EXPECT_EQ(float_text(0.8512, {0, 10}), "0.8512");
  EXPECT_EQ(float_text(11, {0, 10}), "10");
  EXPECT_EQ(float_text(-1, {0, 10}), "0");
  // NaN compares false with both bounds, so an ordinary range comparison does not catch it; the
  // minimum is what gets stored.
  EXPECT_EQ(float_text(std::nan(""), {0.5, 10}), "0.5");
  // Negative zero lies inside this range, so clamping leaves it alone, yet its sign must not reach
  // the text.
  EXPECT_EQ(float_text(-0.0, {-1, 1}), "0");
  // What is stored reads back inside the range.
  for (double v : {1e-9, 0.0004, 0.12345678, 9.9999999}) {
    const auto text = float_text(v, tiny);
    const double back = std::stod(text);
    EXPECT_GE(back, tiny.min) << text;
    EXPECT_LE(back, tiny.max) << text;
  }
}

TEST(KatagoKeys, SectionAvailability) {
  using S = KatagoSection;
  using B = EngineBuild;
  using K = SectionUnavailable::Kind;
  // An empty build means the automatic choice, and an empty why means the section is available. In
  // a reason, the second value is the build in use and the third the build the section needs:
  // Eigen on Cuda gives WrongBuild with Cuda, then Cpu. GpuBuild fills in just the first of the
  // two.
  struct Case {
    S section;
    std::optional<B> build;
    bool nvidia;
    std::optional<SectionUnavailable> why;
  };
  const std::vector<Case> cases = {
      // Automatic without NVIDIA.
      {S::Cuda, std::nullopt, false, SectionUnavailable{K::NoNvidia, std::nullopt, std::nullopt}},
      {S::TensorRt, std::nullopt, false,
       SectionUnavailable{K::NoNvidia, std::nullopt, std::nullopt}},
      {S::Metal, std::nullopt, false, SectionUnavailable{K::MacOnly, std::nullopt, std::nullopt}},
      {S::HumanSl, std::nullopt, false, SectionUnavailable{K::HumanSl, std::nullopt, std::nullopt}},
      {S::OpenCl, std::nullopt, false, std::nullopt},
      {S::Rocm, std::nullopt, false, std::nullopt},
      {S::Onnx, std::nullopt, false, std::nullopt},
      {S::Eigen, std::nullopt, false, std::nullopt},
      {S::Gpu, std::nullopt, false, std::nullopt},
      {S::Exploration, std::nullopt, false, std::nullopt},
      // The processor build.
      {S::Gpu, B::Cpu, false, SectionUnavailable{K::GpuBuild, B::Cpu, std::nullopt}},
      {S::OpenCl, B::Cpu, false, SectionUnavailable{K::WrongBuild, B::Cpu, B::OpenCl}},
      {S::Eigen, B::Cpu, false, std::nullopt},
      {S::Eigen, B::CpuAvx2, false, std::nullopt},
      {S::Eigen, B::Cuda, true, SectionUnavailable{K::WrongBuild, B::Cuda, B::Cpu}},
      // DirectML and CUDA with a driver.
      {S::Onnx, B::DirectMl, false, std::nullopt},
      {S::Cuda, B::Cuda, true, std::nullopt},
      {S::TensorRt, B::Cuda, true, SectionUnavailable{K::WrongBuild, B::Cuda, B::TensorRt}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(section_availability(c.section, c.build, false, c.nvidia), c.why)
        << static_cast<int>(c.section);
  EXPECT_EQ(build_name(B::CpuAvx2), "CPU");
  EXPECT_EQ(build_name(B::TensorRt), "TensorRT");
}

// Random keys and values: never a crash, a passing key is only of the allowed characters, and an
// override item never carries a character that would change what the engine reads.
TEST(KatagoKeys, FuzzKeysAndValues) {
  // The fixed seed gives the same 20000 pairs on each run, so a failure can be repeated.
  std::mt19937 rng(42);
  // Text is drawn byte by byte, so the two bytes of é often arrive apart and form malformed UTF-8.
  // 0xff never occurs in valid UTF-8 at all.
  const std::string alphabet = "aZ9_ =,\n\r\t.-+e\xc3\xa9\xff\x1b";
  auto random_text = [&](std::size_t max) {
    std::string s;
    // The + 1 makes max itself reachable; 0 is possible too, so empty keys and values are tried.
    const auto n = rng() % (max + 1);
    for (std::size_t i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string key = random_text(8);
    const std::string value = random_text(12);
    for (R route : {R::Launch, R::Query}) {
      if (!is_passable_key(route, key)) continue;
      for (char c : key) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and
        // isalnum is undefined for such values.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_');
      }
    }
    if (auto item = launch_override_item(key, value)) {
      EXPECT_EQ(item->find_first_of(",\n\r"), std::string::npos) << *item;
      // A passing key holds no '=', so the first one must be the separator, right after the key:
      // index 2 for the key aZ.
      EXPECT_EQ(item->find('='), key.size()) << *item;
    }
    (void)query_value(value);
    (void)query_override(key, value);
  }
}

}  // namespace
}  // namespace tavro::provision::katago_options
