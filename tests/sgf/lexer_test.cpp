/*
 * Checks how SGF text is cut into tokens, what text a value keeps after escapes are resolved, and
 * the byte offsets reported. Most tests go through ok, which expects success; the unterminated
 * values call lex directly to look at the error. The lexer does not match brackets of trees, so
 * bare fragments are valid input.
 */
#include "sgf/lexer.h"

#include <gtest/gtest.h>

namespace tavro::sgf {
namespace {

using K = TokenKind;

// On failure the empty list lets the caller go on, so callers check the size before indexing.
std::vector<Token> ok(std::string_view text) {
  auto r = lex(text);
  EXPECT_TRUE(r.has_value()) << text;
  return r ? *r : std::vector<Token>{};
}

TEST(Lexer, TokensAndOffsetsOfASmallRecord) {
  auto t = ok("(;B[pd];W[dp])");
  // A value's offset is that of its opening bracket, so "pd" is at 3, not 4.
  std::vector<Token> want{{K::LParen, "", 0},  {K::Semicolon, "", 1}, {K::Ident, "B", 2},
                          {K::Value, "pd", 3}, {K::Semicolon, "", 7}, {K::Ident, "W", 8},
                          {K::Value, "dp", 9}, {K::RParen, "", 13}};
  EXPECT_EQ(t, want);
}

TEST(Lexer, EmptyAndWhiteSpaceGiveNoTokens) {
  EXPECT_TRUE(ok("").empty());
  EXPECT_TRUE(ok(" \n\t\r  ").empty());
}

TEST(Lexer, IdentifiersKeepOnlyUpperCaseLetters) {
  auto t = ok("(;AddBlack[aa])");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[2], (Token{K::Ident, "AB", 2}));
  // A name with no capitals yields no token at all, so the value directly follows the semicolon.
  auto lower = ok("(;ab[aa])");
  ASSERT_EQ(lower.size(), 4u);
  EXPECT_EQ(lower[1].kind, K::Semicolon);
  EXPECT_EQ(lower[2], (Token{K::Value, "aa", 4}));
  EXPECT_EQ(identifier_letters("tt"), "");
  EXPECT_EQ(identifier_letters("AW"), "AW");
}

struct ValueCase {
  std::string raw;   // between the brackets
  std::string text;  // resolved
};

TEST(Lexer, ValueEscapesAndLineBreaks) {
  // After a backslash, a two-byte line break in either order vanishes as one. Unescaped, "\r\n"
  // becomes one "\n", but "\n\r" counts as two breaks.
  std::vector<ValueCase> cases{
      {"a\\]b", "a]b"},
      {"a\\\\", "a\\"},
      {"a\\\nb", "ab"},
      {"\\\r\n", ""},
      {"\\\n\r", ""},
      {"\\\rx", "x"},
      {"a\r\nb", "a\nb"},
      {"a\rb", "a\nb"},
      {"a\n\rb", "a\n\nb"},
      {"\\:", ":"},
      {"", ""},
      {"x\ty", "x\ty"},
      {"\\\xc3\xa9", "\xc3\xa9"},
  };
  for (auto const& c : cases) {
    auto t = ok("[" + c.raw + "]");
    ASSERT_EQ(t.size(), 1u) << c.raw;
    EXPECT_EQ(t[0].kind, K::Value);
    EXPECT_EQ(t[0].text, c.text) << c.raw;
  }
}

TEST(Lexer, UnterminatedValueFailsAtItsBracket) {
  // The second text ends inside an escape; in the third the escaped bracket does not close the
  // value. Both report the opening bracket at byte 3.
  for (std::string_view text : {"(;C[abc", "(;C[abc\\", "(;C[abc\\]"}) {
    auto r = lex(text);
    ASSERT_FALSE(r.has_value()) << text;
    EXPECT_EQ(r.error(), (SgfError{SgfErrorKind::UnterminatedValue, 3}));
    EXPECT_EQ(r.error().to_string(), "UnterminatedValue at byte 3");
  }
}

TEST(Lexer, SkipsStrayBytesBetweenTokensAndCountsBytesOfNonAscii) {
  auto t = ok("] \\ 12 \xe6\x97\xa5 ;");
  ASSERT_EQ(t.size(), 1u);
  // The three-byte character fills bytes 7 to 9, which puts the semicolon at 11.
  EXPECT_EQ(t[0], (Token{K::Semicolon, "", 11}));
  auto u = ok("(;C[\xe6\x97\xa5\xe6\x9c\xac];");
  ASSERT_EQ(u.size(), 5u);
  EXPECT_EQ(u[3].text, "\xe6\x97\xa5\xe6\x9c\xac");
  EXPECT_EQ(u[4].offset, 11u);
}

TEST(Lexer, DebugTexts) {
  EXPECT_EQ((Token{K::Ident, "AB", 0}).debug_text(), "Ident(\"AB\")");
  EXPECT_EQ((Token{K::Value, "pd", 0}).debug_text(), "Value(\"pd\")");
  EXPECT_EQ((Token{K::Semicolon, "", 0}).debug_text(), "Semicolon");
  EXPECT_EQ((Token{K::Value, "a\\\"\n\r\t\x01", 0}).debug_text(),
            "Value(\"a\\\\\\\"\\n\\r\\t\\u{1}\")");
}

}  // namespace
}  // namespace tavro::sgf
