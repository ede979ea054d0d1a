/*
 * Turns record text into tokens in two layers and writes tokens and errors as debug text.
 * `lex_compact` drives a `Scanner` over the text and gathers small tokens that point into the
 * source or into one arena; `lex` then copies each of them into a `Token` that owns its string.
 * The scanner handles plain values and all-capital identifiers inline, and comes here only for
 * values with escapes or carriage returns and for identifiers with lower-case letters. Both build
 * their text at the end of the scanner's arena.
 */
#include "sgf/lexer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "base/utf8.h"
#include "sgf/lexer_compact.h"

namespace tavro::sgf {

std::string_view to_string(TokenKind kind) {
  switch (kind) {
    case TokenKind::LParen:
      return "LParen";
    case TokenKind::RParen:
      return "RParen";
    case TokenKind::Semicolon:
      return "Semicolon";
    case TokenKind::Ident:
      return "Ident";
    case TokenKind::Value:
      return "Value";
  }
  // Reached only by a number outside the enumerators; with no `default` above, compilers can point
  // out a kind left unhandled.
  return "?";
}

std::string_view to_string(SgfErrorKind kind) {
  switch (kind) {
    case SgfErrorKind::UnterminatedValue:
      return "UnterminatedValue";
    case SgfErrorKind::NoGames:
      return "NoGames";
  }
  return "?";
}

std::string SgfError::to_string() const {
  // The `sgf::` is needed: inside the member, a plain `to_string` would find the member itself.
  return fmt::format("{} at byte {}", sgf::to_string(kind), offset);
}

std::string quoted_literal(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  std::size_t i = 0;
  while (i < s.size()) {
    // Unsigned, so that bytes from 0x80 up don't turn negative and pass the `< 0x20` test below.
    auto c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '\\':
        out += "\\\\";
        ++i;
        continue;
      case '"':
        out += "\\\"";
        ++i;
        continue;
      case '\n':
        out += "\\n";
        ++i;
        continue;
      case '\r':
        out += "\\r";
        ++i;
        continue;
      case '\t':
        out += "\\t";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x20 || c == 0x7F) {
      out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(c));
      ++i;
      continue;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // A multi-byte character: C1 controls (U+0080..U+009F) are escaped, the rest copied, and so
    // is a byte that starts no well-formed sequence.
    const std::size_t at = i;
    // `decode_next` moves `i` past what it read, so the bytes from `at` to `i` are this character
    // as written.
    const char32_t cp = ::tavro::base::text::decode_next(s, i);
    if (cp >= 0x80 && cp <= 0x9F) {
      out += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(cp));
      continue;
    }
    out.append(s.substr(at, i - at));
  }
  out.push_back('"');
  return out;
}

std::string Token::debug_text() const {
  if (kind == TokenKind::Ident || kind == TokenKind::Value)
    return fmt::format("{}({})", sgf::to_string(kind), quoted_literal(text));
  return std::string(sgf::to_string(kind));
}

std::string identifier_letters(std::string_view run) {
  std::string out;
  for (char c : run)
    if (c >= 'A' && c <= 'Z') out.push_back(c);
  return out;
}

namespace detail {

// The bracket is searched for first, so the other two searches stay within this value; looking for
// a backslash up to `n` would rescan the rest of the record for each long value. Each hit shortens
// `end`, leaving the earliest of the three.
std::size_t find_value_stop_far(char const* data, std::size_t i, std::size_t n) {
  auto const* close = static_cast<char const*>(std::memchr(data + i, ']', n - i));
  std::size_t end = close != nullptr ? static_cast<std::size_t>(close - data) : n;
  if (auto const* b = static_cast<char const*>(std::memchr(data + i, '\\', end - i)))
    end = static_cast<std::size_t>(b - data);
  if (auto const* r = static_cast<char const*>(std::memchr(data + i, '\r', end - i)))
    end = static_cast<std::size_t>(r - data);
  return end;
}

// `[a\]b]` with `open` 0 has its first stop at 2: "a" is copied, the escaped bracket is added,
// then "b", giving "a]b" and a scan position of 6.
bool Scanner::escaped_value(RawToken& token, std::size_t open, std::size_t j) {
  char const* const data = m_text.data();
  std::size_t const n = m_text.size();
  std::size_t const start = m_arena.size();
  m_arena.append(data + open + 1, j - open - 1);
  std::size_t i = j;
  while (true) {
    std::size_t const k = find_value_stop(data, i, n);
    m_arena.append(data + i, k - i);
    // A backslash as the last byte has nothing to escape, so the value can't close; this test also
    // keeps `data[k + 1]` below in range.
    if (k >= n || (data[k] == '\\' && k + 1 >= n)) {
      m_error = SgfError{SgfErrorKind::UnterminatedValue, open};
      // With the position at the end, a further `next` finds no token.
      m_pos = n;
      return false;
    }
    char const d = data[k];
    if (d == ']') {
      i = k + 1;
      break;
    }
    if (d == '\r') {
      m_arena.push_back('\n');
      i = k + 1;
      // CR LF counts as one line break and gives a single newline.
      if (i < n && data[i] == '\n') ++i;
      continue;
    }
    char const e = data[k + 1];
    i = k + 2;
    // An escaped line break vanishes from the text, and a two-byte break, in either order, goes as
    // a whole.
    if (e == '\n') {
      if (i < n && data[i] == '\r') ++i;
    } else if (e == '\r') {
      if (i < n && data[i] == '\n') ++i;
    } else {
      m_arena.push_back(e);
    }
  }
  token = RawToken{open, start, static_cast<std::uint32_t>(m_arena.size() - start),
                   TokenKind::Value, true};
  m_pos = i;
  return true;
}

// `upper` is the caller's count of capitals in the run and becomes the text's length, so it must
// match what the loop appends: 2 for "AddBlack".
void Scanner::mixed_case_ident(RawToken& token, std::size_t start, std::size_t end,
                               std::size_t upper) {
  char const* const data = m_text.data();
  std::size_t const at = m_arena.size();
  for (std::size_t k = start; k < end; ++k)
    if (data[k] >= 'A' && data[k] <= 'Z') m_arena.push_back(data[k]);
  token = RawToken{start, at, static_cast<std::uint32_t>(upper), TokenKind::Ident, true};
}

std::expected<CompactTokens, SgfError> lex_compact(std::string_view text) {
  CompactTokens out;
  out.source = text;
  // A plain move such as `;B[pd]` takes six bytes for three tokens, hence half the size; denser
  // text just makes the vector grow.
  out.tokens.reserve(text.size() / 2 + 4);
  Scanner scanner(text);
  RawToken t{};
  while (scanner.next(t)) {
    if (t.in_arena) {
      auto piece = scanner.text(t);
      // The order matters: `text` needs the old start, the new one is the arena's size before the
      // append, and `piece` views the scanner's arena, which may be cleared only after the copy.
      t.arena_start = out.arena.size();
      out.arena.append(piece);
      scanner.clear_arena();
    }
    out.tokens.push_back(t);
  }
  // `next` returns false both at the end and on failure; only the error tells them apart.
  if (scanner.error()) return std::unexpected(*scanner.error());
  return out;
}

}  // namespace detail

std::expected<std::vector<Token>, SgfError> lex(std::string_view text) {
  auto compact = detail::lex_compact(text);
  if (!compact) return std::unexpected(compact.error());
  std::vector<Token> tokens;
  tokens.reserve(compact->tokens.size());
  for (auto const& t : compact->tokens)
    tokens.push_back(Token{t.kind, std::string(compact->text(t)), t.offset});
  return tokens;
}

}  // namespace tavro::sgf
