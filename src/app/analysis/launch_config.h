#pragma once
// app/analysis/launch_config.h: how the engine is started, worked out from the engine settings and
// the machine's memory: the user's launch options, the executable and model when set, and the
// size of the engine's cache (a budget between a floor and a ceiling, given as a power of two).
// Pure but for the one probe of the machine's memory.
//
// Not here: finding the program and model on disk and the command line, configuration file and
// environment made from this (provision/launch.h), the process itself (engine/process.h).
//
//   auto config = analysis::launch_config(settings.engine);   // cache_power always set
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings.h"

namespace tavro::app::analysis {

inline constexpr std::uint64_t CACHE_FLOOR_BYTES = 1ull << 30;              // 1 GiB
inline constexpr std::uint64_t CACHE_UNKNOWN_DEFAULT_BYTES = 2ull << 30;    // 2 GiB
inline constexpr std::uint64_t CACHE_DEFAULT_CAP_BYTES = 16ull << 30;       // 16 GiB
inline constexpr std::uint64_t CACHE_UNKNOWN_MAX_BYTES = 6'871'947'672ull;  // 4 × ⌊8 GiB / 5⌋
inline constexpr std::uint64_t CACHE_MB_LIMIT = 1ull << 44;  // settings at or above: the maximum

// How the engine is started, from the engine settings and the machine's memory.
struct EngineLaunchConfig {
  std::vector<std::pair<std::string, std::string>> launch_options;  // in key order
  std::optional<std::filesystem::path> executable;
  std::optional<std::filesystem::path> model;
  std::optional<std::uint32_t> cache_power;  // nnCacheSizePowerOfTwo; always set here

  bool operator==(const EngineLaunchConfig&) const = default;
};

// The engine started with `in_use` is not the one `chosen` names: another program or model (a
// restart would bring the chosen one).
bool other_engine_chosen(const EngineLaunchConfig& chosen, const EngineLaunchConfig& in_use);

// The smallest budget the cache is given: 1 GiB, or half the memory on a smaller computer, so
// the cache never takes nearly all of a small machine's memory.
std::uint64_t cache_floor(std::optional<std::uint64_t> total_memory);
// The largest budget: four fifths of the memory (at least the floor); 6,871,947,672 bytes when
// the memory is unknown. Also the maximum of the engine setup window's memory slider.
std::uint64_t cache_maximum(std::optional<std::uint64_t> total_memory);
// The budget without a setting: a quarter of the memory up to 16 GiB, 2 GiB when unknown.
std::uint64_t cache_default(std::optional<std::uint64_t> total_memory);
// The cache budget in bytes for a setting in MB (1 MB = 1,048,576 bytes), within floor … maximum.
std::uint64_t cache_budget(std::optional<std::uint64_t> cache_memory_mb,
                           std::optional<std::uint64_t> total_memory);

// The largest nnCacheSizePowerOfTwo a user's launch option may ask for: the power the memory
// ceiling (`cache_maximum`) allows.
std::uint32_t cache_power_ceiling(std::optional<std::uint64_t> total_memory);

// Pure: the configuration for the given total memory. A user's nnCacheSizePowerOfTwo above the
// ceiling is lowered to it (logged), so a typo cannot make the engine take all the memory.
EngineLaunchConfig launch_config(const settings::EngineSection& engine,
                                 std::optional<std::uint64_t> total_memory);
// The same with the machine's memory (engine_stats::total_memory, probed once per run).
EngineLaunchConfig launch_config(const settings::EngineSection& engine);

}  // namespace tavro::app::analysis
