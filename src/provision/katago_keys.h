#pragma once
// provision/katago_keys.h: which KataGo keys the program hands on, and how a user's value leaves
// the program: the key check of each route, an item of the launch's configuration override, the
// typed value of a per-query override, the stored text of a number, and whether a section of the
// options applies to the engine build in use.
//
//   katago_options::is_passable_key(OptionRoute::Query, "useEvalCache");    // false
//   katago_options::query_value("007");                                     // the integer 7
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "provision/katago_options.h"

namespace tavro::provision::katago_options {

// One of the keys the program writes into the engine's configuration itself.
bool is_written_by_program(std::string_view key);
// Whether the program hands this key on by that route: a non-empty key of ASCII letters, digits
// and '_', not written by the program, and not one the route leaves to the program (Launch:
// numSearchThreads; Query: nodeTableShardsPowerOfTwo, useEvalCache, evalCacheMinVisits,
// numSearchThreadsPerAnalysisThread). Exact and case-sensitive.
bool is_passable_key(OptionRoute route, std::string_view key);
// "key=value" for the launch's override, or nothing for a refused key, an empty value, a value
// with a line break, ',' or '=', or a catalogue option's value of the wrong kind or range.
std::optional<std::string> launch_override_item(std::string_view key, std::string_view value);

// A per-query value: true/false, a whole number of 64 bits, a finite number, else the text.
using QueryValue = std::variant<bool, std::int64_t, double, std::string>;
QueryValue query_value(std::string_view text);
// The typed value a query carries for a stored pair, or nothing: the key must pass the Query
// check, the value must not be blank, and a catalogue option's value must be of its kind and
// range (an invalid one would make the engine refuse every query).
std::optional<QueryValue> query_override(std::string_view key, std::string_view value);

// The stored text of a Float option's value: clamped into its range, in the shortest form that
// reads back as the same number ("0.46", "0.0004", "10").
std::string float_text(double value, const Float& range);

// The engine builds the options are judged against.
enum class EngineBuild : std::uint8_t {
  Metal,
  OpenCl,
  Cuda,
  TensorRt,
  Rocm,
  DirectMl,
  Cpu,
  CpuAvx2
};
// The build's name in the reasons: "CUDA", "TensorRT", "ROCm", "OpenCL", "DirectML", "Metal",
// "CPU" (both processor builds).
std::string_view build_name(EngineBuild build);

// Why a section cannot apply.
struct SectionUnavailable {
  enum class Kind : std::uint8_t { HumanSl, MacOnly, NvidiaOnMac, NoNvidia, WrongBuild, GpuBuild };
  Kind kind = Kind::HumanSl;
  std::optional<EngineBuild> have;
  std::optional<EngineBuild> needed;
  bool operator==(const SectionUnavailable&) const = default;
};
// Nothing when the section applies to the build (none: any build).
std::optional<SectionUnavailable> section_availability(KatagoSection section,
                                                       std::optional<EngineBuild> build, bool mac,
                                                       bool nvidia_driver);

}  // namespace tavro::provision::katago_options
