#pragma once
// sgf/lexer_compact.h: the lexer's working form, used by the parser. Token texts are views into
// the record text, or into one shared buffer for texts that escapes or line breaks changed, so
// lexing a large record allocates a few big blocks instead of one string per token.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sgf/lexer.h"

namespace tavro::sgf::detail {

// What a byte starts outside a value, and which bytes stop the plain copy of a value.
enum ByteClass : std::uint8_t { SKIP = 0, LPAREN, RPAREN, SEMICOLON, OPEN, UPPER, LOWER };
// The token kinds of the punctuation follow the same order.
static_assert(static_cast<int>(TokenKind::LParen) == LPAREN - LPAREN &&
              static_cast<int>(TokenKind::RParen) == RPAREN - LPAREN &&
              static_cast<int>(TokenKind::Semicolon) == SEMICOLON - LPAREN);

struct ByteTables {
  std::array<std::uint8_t, 256> start{};
  std::array<bool, 256> stops_value{};
};

constexpr ByteTables make_byte_tables() {
  ByteTables t;
  for (int c = 'A'; c <= 'Z'; ++c) t.start[static_cast<std::size_t>(c)] = UPPER;
  for (int c = 'a'; c <= 'z'; ++c) t.start[static_cast<std::size_t>(c)] = LOWER;
  t.start['('] = LPAREN;
  t.start[')'] = RPAREN;
  t.start[';'] = SEMICOLON;
  t.start['['] = OPEN;
  t.stops_value[']'] = true;
  t.stops_value['\\'] = true;
  t.stops_value['\r'] = true;
  return t;
}

inline constexpr ByteTables BYTE_TABLES = make_byte_tables();

inline std::uint8_t class_of(char c) { return BYTE_TABLES.start[static_cast<unsigned char>(c)]; }

// The rest of find_value_stop for a long value: its first closing bracket is searched for,
// then a backslash or carriage return before it.
std::size_t find_value_stop_far(char const* data, std::size_t i, std::size_t n);

// The first byte at or after `i` that ends the plain copy of a value (a closing bracket, a
// backslash or a carriage return), or `n`. Short values are looked at byte by byte.
inline std::size_t find_value_stop(char const* data, std::size_t i, std::size_t n) {
  std::size_t const near = std::min(n, i + 32);
  for (; i < near; ++i)
    if (BYTE_TABLES.stops_value[static_cast<unsigned char>(data[i])]) return i;
  return i >= n ? n : find_value_stop_far(data, i, n);
}

struct RawToken {
  std::uint64_t offset;       // byte offset of the token in the text
  std::uint64_t arena_start;  // start of the text in the arena (when in_arena)
  std::uint32_t length;       // length of the text
  TokenKind kind;
  bool in_arena;
};

struct CompactTokens {
  std::string_view source;
  std::vector<RawToken> tokens;
  std::string arena;

  [[nodiscard]] std::string_view text(RawToken const& t) const {
    if (t.in_arena) return std::string_view(arena).substr(t.arena_start, t.length);
    if (t.kind == TokenKind::Value) return source.substr(t.offset + 1, t.length);
    return source.substr(t.offset, t.length);
  }
};

[[nodiscard]] std::expected<CompactTokens, SgfError> lex_compact(std::string_view text);

// Scans one token at a time, so that the parser holds no token list. Texts that escapes or
// line breaks changed are built in the scanner's arena, which keeps them until `clear_arena`:
// the parser gathers one node's tokens, reads their texts, then clears it.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : m_text(text) {}
  // The next token, or false at the end of the text or at a value that never closes (then
  // `error` is set).
  bool next(RawToken& token) {
    char const* const data = m_text.data();
    std::size_t const n = m_text.size();
    std::size_t i = m_pos;
    while (true) {
      while (i < n && class_of(data[i]) == SKIP) ++i;
      if (i >= n) break;
      switch (class_of(data[i])) {
        case LPAREN:
          token = RawToken{i, 0, 0, TokenKind::LParen, false};
          m_pos = i + 1;
          return true;
        case RPAREN:
          token = RawToken{i, 0, 0, TokenKind::RParen, false};
          m_pos = i + 1;
          return true;
        case SEMICOLON:
          token = RawToken{i, 0, 0, TokenKind::Semicolon, false};
          m_pos = i + 1;
          return true;
        case OPEN: {
          std::size_t const j = find_value_stop(data, i + 1, n);
          // The common case: the value as written is its text.
          if (j < n && data[j] == ']') [[likely]] {
            token = RawToken{i, 0, static_cast<std::uint32_t>(j - i - 1), TokenKind::Value, false};
            m_pos = j + 1;
            return true;
          }
          return escaped_value(token, i, j);
        }
        default: {
          // A run of letters: its upper-case letters are the identifier.
          std::size_t const start = i;
          std::size_t upper = 0;
          std::uint8_t c;
          while (i < n && (c = class_of(data[i])) >= UPPER) {
            upper += c == UPPER;
            ++i;
          }
          if (upper == 0) continue;
          m_pos = i;
          if (upper == i - start) [[likely]]
            token =
                RawToken{start, 0, static_cast<std::uint32_t>(i - start), TokenKind::Ident, false};
          else
            mixed_case_ident(token, start, i, upper);
          return true;
        }
      }
    }
    m_pos = n;
    return false;
  }
  // The node after a semicolon when it is the common one: one identifier of capitals and
  // one value written plainly, followed by a parenthesis, a semicolon or the end. Then its
  // two tokens are given, `after` becomes the token that follows them (`has_after` is false
  // at the end of the text) and true is returned; for any other node nothing is read.
  bool simple_node(RawToken& id, RawToken& value, RawToken& after, bool& has_after) {
    char const* const data = m_text.data();
    std::size_t const n = m_text.size();
    std::size_t i = m_pos;
    while (i < n && class_of(data[i]) == SKIP) ++i;
    std::size_t const id_start = i;
    while (i < n && class_of(data[i]) == UPPER) ++i;
    std::size_t const id_end = i;
    if (id_end == id_start) return false;
    while (i < n && class_of(data[i]) == SKIP) ++i;
    if (i >= n || data[i] != '[') return false;
    std::size_t const open = i;
    std::size_t const close = find_value_stop(data, open + 1, n);
    if (close >= n || data[close] != ']') return false;
    i = close + 1;
    while (i < n && class_of(data[i]) == SKIP) ++i;
    if (i < n) {
      std::uint8_t const c = class_of(data[i]);
      if (c != LPAREN && c != RPAREN && c != SEMICOLON) return false;
      after = RawToken{i, 0, 0, static_cast<TokenKind>(c - LPAREN), false};
      has_after = true;
      m_pos = i + 1;
    } else {
      has_after = false;
      m_pos = n;
    }
    id = RawToken{id_start, 0, static_cast<std::uint32_t>(id_end - id_start), TokenKind::Ident,
                  false};
    value =
        RawToken{open, 0, static_cast<std::uint32_t>(close - open - 1), TokenKind::Value, false};
    return true;
  }
  // Drops the arena texts of the tokens scanned so far (their views become invalid).
  void clear_arena() { m_arena.clear(); }
  // The same, except for `last`, the token scanned last, whose text moves to the front.
  void clear_arena_except(RawToken& last) {
    if (!last.in_arena) {
      m_arena.clear();
      return;
    }
    m_arena.erase(0, last.arena_start);
    last.arena_start = 0;
  }
  [[nodiscard]] std::string_view text(RawToken const& t) const {
    if (t.in_arena) return std::string_view(m_arena).substr(t.arena_start, t.length);
    if (t.kind == TokenKind::Value) return m_text.substr(t.offset + 1, t.length);
    return m_text.substr(t.offset, t.length);
  }
  [[nodiscard]] std::optional<SgfError> const& error() const { return m_error; }

 private:
  // A value with escapes or carriage returns (its text is built in the arena), from the
  // opening bracket at `open` with its first stop at `j`; false when it never closes.
  bool escaped_value(RawToken& token, std::size_t open, std::size_t j);
  // An identifier from a run of mixed-case letters: its upper-case letters, in the arena.
  void mixed_case_ident(RawToken& token, std::size_t start, std::size_t end, std::size_t upper);

  std::string_view m_text;
  std::size_t m_pos = 0;
  std::string m_arena;
  std::optional<SgfError> m_error;
};

}  // namespace tavro::sgf::detail
