#pragma once
// provision/katago_options.h: the catalogue of KataGo configuration options a user may set (153
// records in 22 sections), with the pure checks over one record: lookup, the value check, the
// comparison with the default, the value an option starts from, and the stored form of numbers.
// The launch's override check refuses a catalogue option whose value is not of its kind and range.
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::provision::katago_options {

struct Integer {
  std::int64_t min = 0;
  std::int64_t max = 0;
  bool operator==(const Integer&) const = default;
};
struct Float {
  double min = 0;
  double max = 0;
  bool operator==(const Float&) const = default;
};
struct Bool {
  bool operator==(const Bool&) const = default;
};
struct Choice {
  std::vector<std::string_view> choices;  // KataGo's own words, never empty
  bool operator==(const Choice&) const = default;
};
struct Text {
  bool operator==(const Text&) const = default;
};
using OptionKind = std::variant<Integer, Float, Bool, Choice, Text>;

// How a user value reaches the engine: on its command line at launch, or with every query.
enum class OptionRoute : std::uint8_t { Launch = 0, Query = 1 };

// The sections of the Advanced KataGo configuration tab, in the tab's order.
enum class KatagoSection : std::uint8_t {
  Analysis,
  Limits,
  Threads,
  Exploration,
  Root,
  Ranking,
  Utility,
  Passing,
  Symmetry,
  Tree,
  NeuralNet,
  Gpu,
  Cuda,
  TensorRt,
  OpenCl,
  Metal,
  Rocm,
  Onnx,
  Eigen,
  HumanSl,
  Logging,
  Misc,
};
inline constexpr std::size_t SECTION_COUNT = 22;
// The heading's message id, "katago-section-analysis" … "katago-section-misc".
std::string_view section_message_id(KatagoSection section);

struct KatagoOption {
  std::string_view key;  // case-sensitive, unique in the catalogue
  OptionKind kind;
  // KataGo's value while the user sets none ("0.45", "auto"), or words where none applies ("no
  // limit").
  std::string_view default_text;
  OptionRoute route = OptionRoute::Launch;
  KatagoSection section = KatagoSection::Analysis;
};

// The catalogue, in its order (sections in the tab's order, each section's options in its own).
std::span<const KatagoOption> options();

// The first record whose key equals `key` byte for byte; no trimming.
std::optional<KatagoOption> find(std::string_view key);

// Why a value is refused: what it must be.
struct Between {
  std::variant<Integer, Float> range;
  bool operator==(const Between&) const = default;
};
struct WholeNumber {
  bool operator==(const WholeNumber&) const = default;
};
struct Number {
  bool operator==(const Number&) const = default;
};
struct MustBeBool {
  bool operator==(const MustBeBool&) const = default;
};
struct OneOf {
  std::vector<std::string_view> choices;
  bool operator==(const OneOf&) const = default;
};
struct MustBeText {
  bool operator==(const MustBeText&) const = default;
};
using MustBe = std::variant<Between, WholeNumber, Number, MustBeBool, OneOf, MustBeText>;

// Whether a user value (trimmed of white space first) is accepted for the option.
std::expected<void, MustBe> check_value(const KatagoOption& option, std::string_view text);
// Whether the value stands for the option's default; an option whose default is words never is.
bool is_default(const KatagoOption& option, std::string_view text);
// The value an option is given when the user sets it without typing anything.
std::string starting_value(const KatagoOption& option);
// The stored form of a Float value: three decimals, trailing zeros and point removed ("0.45",
// "10").
std::string number_text(double value);

}  // namespace tavro::provision::katago_options
