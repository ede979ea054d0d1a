#pragma once
// review/sgf/lizzie.h: analysis that Lizzie (LZ, LZOP) and Sabaki (SBKV, SBKS) stored in a record.
// Lizzie writes win rates from the side to move (the first line's from the player who moved);
// everything is turned into Black's view here.
//   auto r = lizzie::read_lz(node.properties, 19, 19);   // nothing, a NodeAnalysis, or an error

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "game/property.h"
#include "review/analysis.h"
#include "review/sgf/read_error.h"

namespace tavro::review {

using ReadResult = std::optional<std::expected<NodeAnalysis, AnalysisReadError>>;

namespace sgf_props {
// Why a number of another program's analysis did not read. `to_string` gives the English text
// of the warning: "{label} {text}: {reason}" when it does not read, "{label} is not finite:
// {text}" for inf, nan or a number too large.
struct NumberError {
  enum class Kind : std::uint8_t { NotFinite, Empty, NotDecimal };
  Kind kind = Kind::NotDecimal;
  std::string label;  // the field ("LZ line 1 winrate")
  std::string text;   // as written
  friend bool operator==(const NumberError&, const NumberError&) = default;
};
std::string to_string(const NumberError& e);
// Why a whole number did not read: "not a whole number", "above 4294967295".
enum class WholeError : std::uint8_t { NotWhole, TooLarge };
std::string_view to_string(WholeError e);

// A trimmed decimal number that must be finite.
[[nodiscard]] std::expected<double, NumberError> parse_finite(std::string_view text,
                                                              std::string_view label);
// Digits with one optional leading "+", at most 4294967295.
[[nodiscard]] std::expected<std::uint32_t, WholeError> parse_whole(std::string_view text);
}  // namespace sgf_props

namespace lizzie {
[[nodiscard]] ReadResult read_lz(const game::PropertyList& node, std::uint8_t width,
                                 std::uint8_t height);
}

namespace sabaki {
[[nodiscard]] ReadResult read_sbkv(const game::PropertyList& node);
}

}  // namespace tavro::review
