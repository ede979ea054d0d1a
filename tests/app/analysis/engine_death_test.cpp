// What the engine's own words tell: the largest board it reads, from its refusal of a size,
// whether a version answer reads as a KataGo's, and what a death at start says of the model.
#include "app/analysis/engine_death.h"

#include <gtest/gtest.h>

namespace tavro::app::analysis {
namespace {

TEST(EngineWords, TheBoardLimitComesFromTheRefusalOfASize) {
  const struct {
    const char* error;
    std::optional<std::uint32_t> limit;
  } cases[] = {
      {"Must provide an integer from 2 to 19", 19},              // a stock build
      {"Must provide an integer from 2 to 29", 29},              // a build for larger boards
      {"boardXSize: Must provide an integer from 2 to 19", 19},  // with the key it names
      {"boardYSize: Must provide an integer from 2 to 19", 19},
      {"komi: Must provide an integer from 2 to 19", std::nullopt},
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

TEST(EngineWords, ADeathOnTheModelGivesTheEnginesWordsForIt) {
  const std::string model = "/home/u/my: model.bin.gz";  // a colon and a blank in the path
  const struct {
    std::string death;
    std::optional<std::string> words;
  } cases[] = {
      // libstdc++'s terminate line: the engine's lead naming the file is dropped.
      {"engine died (signal 6): what():  Error parsing model file " + model +
           ": could not parse the model's header",
       "could not parse the model's header"},
      {"engine died (exit status: 1): Uncaught exception: Error loading model file " + model +
           ": bad version 99",
       "bad version 99"},
      // The real KataGo 1.17.2's words for a text file or random bytes given as its network.
      {"engine died (signal 6): terminate called after throwing an instance of 'StringError'  "
       "what():  Error loading or parsing model file " +
           model + ": Error while ungzipping file, Z_DATA_ERROR. Invalid file? File: " + model,
       "Error while ungzipping file, Z_DATA_ERROR. Invalid file? File: " + model},
      // Another file named in the lead, or no detail after it: the words whole.
      {"engine died (signal 6): what():  Error parsing model file /other.bin.gz: short read",
       "Error parsing model file /other.bin.gz: short read"},
      {"engine died (signal 6): what():  Error parsing model file " + model + ":",
       "Error parsing model file " + model + ":"},
      {"engine died (exit status: 1): what(): Could not open MODEL file",
       "Could not open MODEL file"},
      // Fatal words of something else, or no fatal line at all: no model failure.
      {"engine died (signal 6): what():  CUDA Error: out of memory", std::nullopt},
      {"engine died (exit status: 1)", std::nullopt},
      {"engine died (exit status: 1): model", std::nullopt},
      {"engine stopped answering", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(model_failure_of(c.death, model), c.words) << c.death;
}

}  // namespace
}  // namespace tavro::app::analysis
