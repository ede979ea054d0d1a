#pragma once
// sgf/parser.h: reads SGF text into game trees, repairing what it can and saying what it did.
// Only an unclosed value or a text without any game tree is refused.
//   auto c = sgf::parse(text);            // Collection{games, warnings} or SgfError
//   if (c) use(c->games.front());
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sgf/parser_error.h"
#include "sgf/tree.h"
#include "sgf/value.h"

namespace tavro::sgf {

inline constexpr std::size_t NESTING_LIMIT = 1000;

struct StrayToken {
  friend bool operator==(StrayToken const&, StrayToken const&) = default;
};
struct MissingSemicolon {
  friend bool operator==(MissingSemicolon const&, MissingSemicolon const&) = default;
};
struct NestingTooDeep {
  std::size_t limit = NESTING_LIMIT;
  friend bool operator==(NestingTooDeep const&, NestingTooDeep const&) = default;
};
struct UnexpectedEnd {
  friend bool operator==(UnexpectedEnd const&, UnexpectedEnd const&) = default;
};
struct UnexpectedToken {
  std::string token;  // the token's debug text
  friend bool operator==(UnexpectedToken const&, UnexpectedToken const&) = default;
};
struct EmptyVariationNode {
  friend bool operator==(EmptyVariationNode const&, EmptyVariationNode const&) = default;
};
struct EmptyVariation {
  friend bool operator==(EmptyVariation const&, EmptyVariation const&) = default;
};
struct NoValue {
  std::string id;
  friend bool operator==(NoValue const&, NoValue const&) = default;
};
struct ValueWithoutKey {
  friend bool operator==(ValueWithoutKey const&, ValueWithoutKey const&) = default;
};
struct ExtraValues {
  std::string id;
  std::size_t count = 0;
  friend bool operator==(ExtraValues const&, ExtraValues const&) = default;
};
struct NotOfType {
  std::string id;
  std::string value;
  ValueKind kind;
  friend bool operator==(NotOfType const&, NotOfType const&) = default;
};
// Raised only by the GIB, NGF and UGF readers; its offset is a line index from 0.
struct FieldNotOfType {
  std::string key;
  std::string value;
  ValueKind kind;
  friend bool operator==(FieldNotOfType const&, FieldNotOfType const&) = default;
};

using WarningDetail = std::variant<StrayToken, MissingSemicolon, NestingTooDeep, UnexpectedEnd,
                                   UnexpectedToken, EmptyVariationNode, EmptyVariation, NoValue,
                                   ValueWithoutKey, ExtraValues, NotOfType, FieldNotOfType>;

struct Warning {
  WarningDetail detail;
  std::size_t offset = 0;  // byte offset into the text; a line index for FieldNotOfType

  [[nodiscard]] std::string to_string() const;  // English, for logs
  friend bool operator==(Warning const&, Warning const&) = default;
};

struct Collection {
  std::vector<SgfNode> games;  // never empty
  std::vector<Warning> warnings;
};

[[nodiscard]] std::expected<Collection, SgfError> parse(std::string_view text);

// 1 plus the number of line feeds before `offset`: the line a byte offset is shown on.
[[nodiscard]] std::size_t line_of_offset(std::string_view text, std::size_t offset);

}  // namespace tavro::sgf
