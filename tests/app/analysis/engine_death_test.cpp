// What the engine's own words tell: the largest board it reads, from its refusal of a size, and
// whether a version answer reads as a KataGo's.
#include "app/analysis/engine_death.h"

#include <gtest/gtest.h>

namespace tavro::analysis {
namespace {

TEST(EngineWords, TheBoardLimitComesFromTheRefusalOfASize) {
  const struct {
    const char* error;
    std::optional<std::uint32_t> limit;
  } cases[] = {
      {"Must provide an integer from 2 to 19", 19},  // a stock build
      {"Must provide an integer from 2 to 29", 29},  // a build for larger boards
      {"Must provide an integer from 2 to ", std::nullopt},
      {"Must provide an integer from 2 to 19x", std::nullopt},
      {"Must provide an integer from 2 to 1", std::nullopt},
      {"Must provide an integer from 2 to 99999999999", std::nullopt},
      {"Illegal move 1: D4", std::nullopt},
      {"must provide an integer from 2 to 19", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(board_limit_of(c.error), c.limit) << c.error;
}

TEST(EngineWords, AVersionReadsAsKataGosWhenItStartsWithDottedNumbers) {
  const struct {
    const char* version;
    bool reads;
  } cases[] = {
      {"1.17.2", true}, {"v1.18.0-beta", true}, {" 1.16", true},      {"1.15.3+cuda", true},
      {"", false},      {"banana", false},      {"17", false},        {"1.", false},
      {".1.2", false},  {"v", false},           {"<omitted>", false},
  };
  for (const auto& c : cases) EXPECT_EQ(reads_as_version(c.version), c.reads) << c.version;
}

}  // namespace
}  // namespace tavro::analysis
