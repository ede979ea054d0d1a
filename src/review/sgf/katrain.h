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

// Why one stored value could not be decoded. `label` names the value ("KT ownership"); a bare
// base64 or gzip failure has none.
struct DecodeError {
  enum class Kind : std::uint8_t {
    Base64Length,      // the length is not a multiple of 4
    Base64Alphabet,    // a character outside the alphabet, at `at`
    Base64UnusedBits,  // the padding hides bits that are not zero
    GzipStart,         // the decoder could not start
    GzipEndsEarly,     // the stream ends before its end mark
    GzipCorrupt,       // the decoder's own reason in `detail`
    TooLarge,          // more than `count` bytes after gzip
    HalfFloatCount,    // `count` numbers wanted, `got` bytes present
    NonFinite,         // a number that is not finite
  };
  Kind kind = Kind::GzipCorrupt;
  std::string label;
  std::size_t at = 0;
  std::size_t count = 0;
  std::size_t got = 0;
  std::string detail;
  friend bool operator==(const DecodeError&, const DecodeError&) = default;
};

// The error's untranslated English text, as the record's analysis warning carries it
// ("KT gzip: the stream ends early").
std::string to_string(const DecodeError& error);

using ReadResult = std::optional<std::expected<NodeAnalysis, AnalysisReadError>>;

[[nodiscard]] ReadResult read_kt(const game::PropertyList& node, std::uint8_t width,
                                 std::uint8_t height, std::optional<std::string_view> version);

// The bytes of one value after base64 and gzip, at most cap bytes.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, DecodeError> decode_value(
    std::string_view text, std::string_view label, std::size_t cap);
// count little-endian binary16 numbers widened to floats; all must be finite.
[[nodiscard]] std::expected<std::vector<float>, DecodeError> unpack_half_floats(
    const std::vector<std::uint8_t>& bytes, std::size_t count, std::string_view label);
// Whether this build reads the KTV version (1.0 and every version sorting at or below it).
[[nodiscard]] bool version_supported(std::string_view version);

// Strict standard base64 (padding present, unused bits zero).
[[nodiscard]] std::expected<std::vector<std::uint8_t>, DecodeError> base64_decode(
    std::string_view text);
// A gzip stream, decompressed into at most limit bytes (more is reported as the limit plus one).
[[nodiscard]] std::expected<std::vector<std::uint8_t>, DecodeError> gunzip(
    std::span<const std::uint8_t> bytes, std::size_t limit);

inline constexpr std::size_t MAIN_CAP = 16777216;

}  // namespace tavro::review::katrain
