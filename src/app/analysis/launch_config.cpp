/*
 * Works out how much memory the engine's cache may use and builds the launch configuration from it
 * and the settings. Floor, maximum and default each depend on total memory alone; cache_budget
 * combines them with the user's setting, and launch_config turns the resulting bytes into a power
 * of two. The maximum also limits a power the user gives as a launch option.
 */
#include "app/analysis/launch_config.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/analysis/engine_stats.h"
#include "base/log.h"
#include "provision/launch.h"

namespace tavro::app::analysis {

// Launch options and cache power are not compared, so a change to those alone returns false.
bool other_engine_chosen(const EngineLaunchConfig& chosen, const EngineLaunchConfig& in_use) {
  return chosen.executable != in_use.executable || chosen.model != in_use.model;
}

std::uint64_t cache_floor(std::optional<std::uint64_t> total_memory) {
  if (!total_memory) return CACHE_FLOOR_BYTES;
  return std::min(CACHE_FLOOR_BYTES, *total_memory / 2);
}

std::uint64_t cache_maximum(std::optional<std::uint64_t> total_memory) {
  if (!total_memory) return CACHE_UNKNOWN_MAX_BYTES;
  // Dividing before multiplying keeps the product within 64 bits, at the cost of a few bytes of
  // rounding.
  return std::max(4 * (*total_memory / 5), cache_floor(total_memory));
}

std::uint64_t cache_default(std::optional<std::uint64_t> total_memory) {
  if (!total_memory) return CACHE_UNKNOWN_DEFAULT_BYTES;
  return std::min(*total_memory / 4, CACHE_DEFAULT_CAP_BYTES);
}

std::uint64_t cache_budget(std::optional<std::uint64_t> cache_memory_mb,
                           std::optional<std::uint64_t> total_memory) {
  const std::uint64_t maximum = cache_maximum(total_memory);
  const std::uint64_t floor = cache_floor(total_memory);
  std::uint64_t requested = 0;
  if (!cache_memory_mb) {
    requested = cache_default(total_memory);
  } else if (*cache_memory_mb < CACHE_MB_LIMIT) {
    requested = *cache_memory_mb * 1'048'576ull;  // below 2^64: 2^44 × 2^20
  } else {
    requested = maximum;
  }
  // With 2 GiB of memory and no setting, the default of 512 MiB is raised to the 1 GiB floor. A
  // setting of 0 also ends at the floor. std::clamp needs its lower bound not to exceed the upper,
  // which the inner max guarantees.
  return std::clamp(requested, floor, std::max(floor, maximum));
}

std::uint32_t cache_power_ceiling(std::optional<std::uint64_t> total_memory) {
  return provision::install::nn_cache_power_of_two(cache_maximum(total_memory));
}

EngineLaunchConfig launch_config(const settings::EngineSection& engine,
                                 std::optional<std::uint64_t> total_memory) {
  EngineLaunchConfig config;
  const std::uint32_t ceiling = cache_power_ceiling(total_memory);
  for (const auto& [key, value] : engine.launch_options) {
    if (key == "nnCacheSizePowerOfTwo") {
      std::uint64_t asked = 0;
      const auto* end = value.data() + value.size();
      const auto [p, ec] = std::from_chars(value.data(), end, asked);
      // The `p == end` test demands that the whole text is a number: "30x" stops early and is
      // passed on unchanged, as is a number at or below the ceiling.
      if (ec == std::errc{} && p == end && asked > ceiling) {
        base::log::info(
            "tavro_app::launch_config", "nnCacheSizePowerOfTwo lowered to the memory ceiling",
            {base::log::field("asked", value), base::log::field("used", std::to_string(ceiling))});
        config.launch_options.emplace_back(key, std::to_string(ceiling));
        // Skips the push below, which would add the same key again with the value asked for.
        continue;
      }
    }
    config.launch_options.emplace_back(key, value);
  }
  // An empty string counts as not set, so no empty path gets into the configuration.
  if (engine.executable && !engine.executable->empty()) config.executable = *engine.executable;
  if (engine.model && !engine.model->empty()) config.model = *engine.model;
  config.cache_power =
      provision::install::nn_cache_power_of_two(cache_budget(engine.cache_memory_mb, total_memory));
  return config;
}

EngineLaunchConfig launch_config(const settings::EngineSection& engine) {
  return launch_config(engine, engine_stats::total_memory());
}

}  // namespace tavro::app::analysis
