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
// A trimmed decimal number that must be finite: "{label} {text}: {reason}" when it does not read,
// "{label} is not finite: {text}" for inf, nan or a number too large.
[[nodiscard]] std::expected<double, std::string> parse_finite(std::string_view text,
                                                              std::string_view label);
// Digits with one optional leading "+", at most 4294967295; the reason on failure.
[[nodiscard]] std::expected<std::uint32_t, std::string> parse_whole(std::string_view text);
}  // namespace sgf_props

namespace lizzie {
[[nodiscard]] ReadResult read_lz(const game::PropertyList& node, std::uint8_t width,
                                 std::uint8_t height);
}

namespace sabaki {
[[nodiscard]] ReadResult read_sbkv(const game::PropertyList& node);
}

}  // namespace tavro::review
