#pragma once
// review/sgf/payload.h: the TVA property value: one node's analysis and its explored lines as
// SGF-safe text (varints and quantised numbers, deflated when that is shorter, in base85).
//   std::string text = payload::encode(analysis, lines, 19, 19, IncludeMaps::Yes);
//   auto back = payload::decode(text, 19, 19);   // DecodedPayload or AnalysisReadError
// Width and height are the game's board size; they are not stored in the value.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "review/analysis.h"
#include "review/sgf/read_error.h"
#include "review/sgf/wire.h"

namespace tavro::review::payload {

inline constexpr std::uint8_t FORMAT_VERSION = 2;

enum class IncludeMaps : bool { No, Yes };

struct DecodedPayload {
  NodeAnalysis analysis;
  std::vector<ExploredLine> lines;
};

// The lines must be sorted by their moves and keep the reader's limits (1024 lines, 1..32 moves).
[[nodiscard]] std::string encode(const NodeAnalysis& analysis,
                                 const std::vector<ExploredLine>& lines, std::uint8_t width,
                                 std::uint8_t height, IncludeMaps include_maps);
[[nodiscard]] std::expected<DecodedPayload, AnalysisReadError> decode(std::string_view text,
                                                                      std::uint8_t width,
                                                                      std::uint8_t height);

// One record, for the node and for each line's end position.
void encode_record(wire::Bytes& out, const NodeAnalysis& analysis, std::uint8_t width,
                   std::uint8_t height, IncludeMaps include_maps);
[[nodiscard]] std::expected<NodeAnalysis, wire::WireError> decode_record(wire::Reader& r,
                                                                         std::uint8_t width,
                                                                         std::uint8_t height);

// index = width * height is a pass; larger: "a point off the board".
[[nodiscard]] std::expected<Vertex, wire::WireError> point_at(std::uint64_t index,
                                                              std::uint8_t width,
                                                              std::uint8_t height);

}  // namespace tavro::review::payload
