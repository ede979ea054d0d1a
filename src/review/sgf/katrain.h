#pragma once
// review/sgf/katrain.h: analysis that KaTrain stored in a record: KT on a node (ownership, policy
// and a JSON main part, each gzip in base64) and the format version KTV on the root.
//   auto r = katrain::read_kt(node.properties, 19, 19, root.first_value("KTV"));
//   // nothing (no KT), a NodeAnalysis of origin katrain, or an AnalysisReadError

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/property.h"
#include "review/analysis.h"
#include "review/sgf/read_error.h"

namespace tavro::review::katrain {

using ReadResult = std::optional<std::expected<NodeAnalysis, AnalysisReadError>>;

[[nodiscard]] ReadResult read_kt(const game::PropertyList& node, std::uint8_t width,
                                 std::uint8_t height, std::optional<std::string_view> version);

// The bytes of one value after base64 and gzip, at most cap bytes.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, std::string> decode_value(
    std::string_view text, std::string_view label, std::size_t cap);
// count little-endian binary16 numbers widened to floats; all must be finite.
[[nodiscard]] std::expected<std::vector<float>, std::string> unpack_half_floats(
    const std::vector<std::uint8_t>& bytes, std::size_t count, std::string_view label);
// Whether this build reads the KTV version (1.0 and every version sorting at or below it).
[[nodiscard]] bool version_supported(std::string_view version);

// Strict standard base64 (padding present, unused bits zero).
[[nodiscard]] std::expected<std::vector<std::uint8_t>, std::string> base64_decode(
    std::string_view text);
// A gzip stream, decompressed into at most limit bytes (more is reported as the limit plus one).
[[nodiscard]] std::expected<std::vector<std::uint8_t>, std::string> gunzip(
    std::span<const std::uint8_t> bytes, std::size_t limit);

inline constexpr std::size_t MAIN_CAP = 16777216;

}  // namespace tavro::review::katrain
