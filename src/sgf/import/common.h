#pragma once
// sgf/import/common.h: what the GIB, NGF and UGF readers share: the imported game with its
// source fields, the refusal of a text that is no record, and small helpers for building the
// record tree. The readers never fail on a line they do not understand; they skip it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sgf/parser.h"
#include "sgf/tree.h"
#include "sgf/value.h"

namespace tavro::sgf {

// One field of a GIB, NGF or UGF record as written, with the index of its line (from 0).
struct SourceField {
  std::string key;
  std::vector<std::string> values;  // the readers store exactly one
  std::size_t line = 0;

  static SourceField make(std::string_view key, std::string_view value, std::size_t line);
  friend bool operator==(SourceField const&, SourceField const&) = default;
};

struct ImportedGame {
  SgfNode root;
  std::vector<Warning> warnings;                      // only FieldNotOfType
  std::vector<SourceField> root_fields;               // fields about the whole game, in line order
  std::vector<std::vector<SourceField>> node_fields;  // one entry per move node of the main line
  RecordFormat format = RecordFormat::SGF;
};

namespace malformed {
struct Empty {  // neither a black player nor a move
  RecordFormat format;
  friend bool operator==(Empty const&, Empty const&) = default;
};
struct TooFewLines {  // an NGF text shorter than its fixed header
  std::size_t found = 0;
  std::size_t needed = 0;
  friend bool operator==(TooFewLines const&, TooFewLines const&) = default;
};
struct NoGame {  // the record holds no game
  friend bool operator==(NoGame const&, NoGame const&) = default;
};
}  // namespace malformed

using Malformed = std::variant<malformed::Empty, malformed::TooFewLines, malformed::NoGame>;
// "GIB: no header and no moves", "NGF: expected at least 11 header lines, found 3", "no game in the
// file".
[[nodiscard]] std::string to_string(Malformed const& m);

// A move while a record is read: the colour id ("B" or "W") and the SGF point text.
using ImportMove = std::pair<std::string, std::string>;

namespace import {

// GM[1] FF[4] CA[UTF-8] SZ[size], no children.
[[nodiscard]] SgfNode new_root(std::uint8_t size);
// Warns FieldNotOfType (offset: the line) when the schema knows `key` and `value` does not read.
void check_field(std::vector<Warning>& warnings, Schema const& schema, std::string_view key,
                 std::string_view value, std::size_t line);
// Leading white space, optional sign, digits with an optional fraction: «12.5kg» gives 12.5.
[[nodiscard]] std::optional<double> leading_number(std::string_view text);
// The importers' fixed handicap points (column, row), in their placement order.
[[nodiscard]] std::vector<std::pair<std::uint8_t, std::uint8_t>> handicap_points(
    std::uint8_t size, std::uint32_t count);
// Hangs the moves under the root as one line of play.
void append_moves(SgfNode& root, std::vector<ImportMove> const& moves);
// The SGF text of point (column, row): "a" for 0.
[[nodiscard]] std::string point_text(std::uint8_t column, std::uint8_t row);
// A number as margins and komi are written: "0", "12", "3.5", "-0.5".
[[nodiscard]] std::string decimal_text(double v);

}  // namespace import
}  // namespace tavro::sgf
