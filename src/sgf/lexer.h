#pragma once
// sgf/lexer.h: turns SGF text (UTF-8) into a flat list of tokens with byte offsets.
// Lenient: whatever it does not recognise is skipped; it fails only on a value that never closes.
//   auto tokens = sgf::lex("(;B[pd])");   // LParen, Semicolon, Ident "B", Value "pd", RParen
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "sgf/parser_error.h"

namespace tavro::sgf {

enum class TokenKind : std::uint8_t { LParen = 0, RParen = 1, Semicolon = 2, Ident = 3, Value = 4 };

[[nodiscard]] std::string_view to_string(TokenKind kind);

struct Token {
  TokenKind kind;
  std::string text;    // Ident: the upper-case letters of the run; Value: the resolved value
  std::size_t offset;  // byte offset of its first byte (the bracket for a value)

  // Kind name, and for Ident and Value the text as a quoted literal: Ident("AB"), Value("pd").
  [[nodiscard]] std::string debug_text() const;
  friend bool operator==(Token const&, Token const&) = default;
};

// The whole text in order, or UnterminatedValue at the bracket that never closes.
[[nodiscard]] std::expected<std::vector<Token>, SgfError> lex(std::string_view text);

// The identifier of a run of letters: its upper-case ASCII letters, in order ("AddBlack" -> "AB").
[[nodiscard]] std::string identifier_letters(std::string_view run);

// A double-quoted literal of `s` as debug texts write it (\\ \" \n \r \t, \u{..} for other
// controls).
[[nodiscard]] std::string quoted_literal(std::string_view s);

}  // namespace tavro::sgf
