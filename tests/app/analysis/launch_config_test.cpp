/*
 * Checks how the cache setting and the computer's memory become a cache budget and a power of two,
 * and how paths and launch options reach the launch configuration. The budget lies between a floor
 * and a maximum, both derived from the total memory. A power given by hand among the launch
 * options is held to a ceiling that comes from the same maximum.
 */
#include "app/analysis/launch_config.h"

#include <gtest/gtest.h>

#include <optional>

#include "provision/launch.h"

namespace tavro::app::analysis {
namespace {

constexpr std::uint64_t GIB = 1ull << 30;

// An empty total stands for memory that could not be determined, and an empty setting for a user
// who chose nothing. A setting of 0 is a real value and is raised to the floor.
struct CacheCase {
  std::optional<std::uint64_t> total;
  std::optional<std::uint64_t> setting_mb;
  std::uint64_t budget;
  std::uint32_t power;
};

TEST(LaunchConfig, CacheBudgetAndPowerTable) {
  // Without a setting the budget is a quarter of the memory, at most 16 GiB: 16 GiB gives 4 GiB,
  // and 80 GiB gives 16 rather than 20. Unknown memory counts as 8 GiB. A setting is limited to
  // four fifths, dividing before multiplying: 17,179,869,184 / 5 is 3,435,973,836, and times 4
  // that is 13,743,895,344. A setting of 2^44 MB would be 2^64 bytes, one more than 64 bits can
  // hold.
  const CacheCase cases[] = {
      {16 * GIB, std::nullopt, 4'294'967'296ull, 20},
      {std::nullopt, std::nullopt, 2'147'483'648ull, 19},
      {8 * GIB, std::nullopt, 2'147'483'648ull, 19},
      {64 * GIB, std::nullopt, 17'179'869'184ull, 22},
      {80 * GIB, std::nullopt, 17'179'869'184ull, 22},
      {128 * GIB, std::nullopt, 17'179'869'184ull, 22},
      {2 * GIB, std::nullopt, 1'073'741'824ull, 18},
      {16 * GIB, 512, 1'073'741'824ull, 18},
      {16 * GIB, 65536, 13'743'895'344ull, 22},
      {16 * GIB, 0, 1'073'741'824ull, 18},
      // Settings at and beyond 2^44 MB take the maximum without multiplying.
      {16 * GIB, 1ull << 44, 13'743'895'344ull, 22},
      {16 * GIB, ~0ull, 13'743'895'344ull, 22},
      {16 * GIB, (1ull << 44) - 1, 13'743'895'344ull, 22},
      {std::nullopt, 1ull << 44, 6'871'947'672ull, 21},
      {std::nullopt, 100'000, 6'871'947'672ull, 21},
      // A small computer: the floor is half the memory, never more than the memory can spare.
      {1 * GIB, std::nullopt, GIB / 2, 17},
      {1 * GIB, 4096, 858'993'456ull, 18},  // four fifths of the memory
      {GIB + GIB / 4, std::nullopt, (GIB + GIB / 4) / 2, 17},
      {512ull << 20, std::nullopt, 256ull << 20, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "total " << c.total.value_or(0) << " setting " << c.setting_mb.value_or(0));
    EXPECT_EQ(cache_budget(c.setting_mb, c.total), c.budget);
    settings::EngineSection engine;
    engine.cache_memory_mb = c.setting_mb;
    EXPECT_EQ(launch_config(engine, c.total).cache_power, c.power);
  }
}

TEST(LaunchConfig, FloorAndMaximum) {
  EXPECT_EQ(cache_floor(std::nullopt), GIB);
  EXPECT_EQ(cache_floor(64 * GIB), GIB);
  // The floor is 1 GiB or half the memory, whichever is smaller.
  EXPECT_EQ(cache_floor(GIB), GIB / 2);
  EXPECT_EQ(cache_maximum(std::nullopt), 6'871'947'672ull);
  EXPECT_EQ(cache_maximum(10 * GIB), 8 * GIB);
  EXPECT_EQ(cache_maximum(0), 0u);  // a zero figure never reaches here; it stays consistent
}

TEST(LaunchConfig, PathsAndOptions) {
  settings::EngineSection engine;
  engine.executable = "";
  engine.model = "";
  // Given out of alphabetical order on purpose: the configuration must list the options sorted by
  // name.
  engine.launch_options = {{"numSearchThreads", "8"}, {"maxBatchSize", "16"}};
  auto config = launch_config(engine, 16 * GIB);
  // An empty string in the settings means that no path was chosen, so it becomes an absent value
  // and not an empty path.
  EXPECT_FALSE(config.executable);
  EXPECT_FALSE(config.model);
  ASSERT_EQ(config.launch_options.size(), 2u);
  EXPECT_EQ(config.launch_options[0].first, "maxBatchSize");
  EXPECT_EQ(config.launch_options[1].first, "numSearchThreads");

  engine.executable = "~/katago";
  engine.model = "models/b18.bin.gz";
  config = launch_config(engine, std::nullopt);
  EXPECT_EQ(config.executable, std::filesystem::path("~/katago"));  // taken as written
  EXPECT_EQ(config.model, std::filesystem::path("models/b18.bin.gz"));
  EXPECT_EQ(config.cache_power, 19u);
}

TEST(LaunchConfig, CachePowerAboveTheMemoryCeilingIsLowered) {
  settings::EngineSection engine;
  const auto ceiling = cache_power_ceiling(16 * GIB);
  EXPECT_EQ(ceiling, provision::install::nn_cache_power_of_two(cache_maximum(16 * GIB)));
  struct Case {
    std::string asked, used;
  };
  // Only a number above the ceiling is changed. The ceiling itself and lower numbers stay, and
  // text that is not a number is passed on as written.
  for (const auto& c : std::vector<Case>{{"48", std::to_string(ceiling)},
                                         {std::to_string(ceiling), std::to_string(ceiling)},
                                         {"12", "12"},
                                         {"abc", "abc"}}) {
    engine.launch_options = {{"nnCacheSizePowerOfTwo", c.asked}};
    const auto config = launch_config(engine, 16 * GIB);
    ASSERT_EQ(config.launch_options.size(), 1u);
    EXPECT_EQ(config.launch_options[0].second, c.used) << c.asked;
  }
}

}  // namespace
}  // namespace tavro::app::analysis
