/*
 * Checks the trimming of white space, ASCII and Unicode, and the decoder that reads UTF-8 one code
 * point at a time. Two tables of the same shape feed two parameterised tests, where every row
 * gives the text left after trimming the start, the end and both. Further tests hold that results
 * point into the argument, that a caller may name the blanks, and that is_white_space agrees with
 * ICU. The decoder is followed through whole strings by its moving offset.
 */
#include "base/text.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"

using tavro::base::text::decode_next;
using tavro::base::text::is_white_space;
using tavro::base::text::trim;
using tavro::base::text::trim_end;
using tavro::base::text::trim_start;
using tavro::base::text::trim_unicode;
using tavro::base::text::trim_unicode_end;
using tavro::base::text::trim_unicode_start;

namespace {

// Each wanted string is spelled out, not derived from another, so a function that trims the wrong
// end shows up. With " a \t b " the start trim leaves "a \t b ", the end trim " a \t b", and both
// leave "a \t b".
struct TrimCase {
  const char* name;
  std::string in;
  std::string start;  // trimmed at the start only
  std::string end;    // trimmed at the end only
  std::string both;
};

// ASCII white space, the default set.
const TrimCase ASCII_CASES[] = {
    {"empty", "", "", "", ""},
    {"all blanks", " \t\n\v\f\r", "", "", ""},
    {"nothing to trim", "a", "a", "a", "a"},
    {"inner blanks kept", " a \t b ", "a \t b ", " a \t b", "a \t b"},
    {"each blank at each end", "\v\fx\r\n", "x\r\n", "\v\fx", "x"},
    {"other controls are no blanks", "\x0Ex\x1F\x7F", "\x0Ex\x1F\x7F", "\x0Ex\x1F\x7F",
     "\x0Ex\x1F\x7F"},
    // Bytes at or above 0x80 are never ASCII blanks: a no-break space stays, and so do the bytes
    // of an ill-formed sequence.
    {"no-break space kept", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0",
     "\xC2\xA0x\xC2\xA0"},
    {"non-ASCII letters kept", " \xC3\xA9t\xC3\xA9 ", "\xC3\xA9t\xC3\xA9 ", " \xC3\xA9t\xC3\xA9",
     "\xC3\xA9t\xC3\xA9"},
    {"ill-formed bytes kept", " \xA0\xFF ", "\xA0\xFF ", " \xA0\xFF", "\xA0\xFF"},
};

// Unicode White_Space, read from UTF-8.
const TrimCase UNICODE_CASES[] = {
    {"empty", "", "", "", ""},
    {"all ASCII blanks", " \t\n\v\f\r", "", "", ""},
    {"all Unicode blanks",
     "\xC2\x85\xC2\xA0\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAF"
     "\xE2\x81\x9F\xE3\x80\x80",
     "", "", ""},
    {"inner blanks kept", "\xE3\x80\x80x\xE3\x80\x80 y\xC2\xA0", "x\xE3\x80\x80 y\xC2\xA0",
     "\xE3\x80\x80x\xE3\x80\x80 y", "x\xE3\x80\x80 y"},
    {"mixed blanks at both ends", " \xC2\xA0\t\xE2\x80\x83x\xE2\x80\xA9\n\xC2\x85",
     "x\xE2\x80\xA9\n\xC2\x85", " \xC2\xA0\t\xE2\x80\x83x", "x"},
    {"letters of two to four bytes kept", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
     "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80",
     "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},
    // Format characters are no white space: zero width space, word joiner, byte order mark and
    // the Mongolian vowel separator (no longer White_Space since Unicode 6.3).
    {"zero width characters kept", "\xE2\x80\x8B\xE2\x81\xA0\xEF\xBB\xBF\xE1\xA0\x8E",
     "\xE2\x80\x8B\xE2\x81\xA0\xEF\xBB\xBF\xE1\xA0\x8E",
     "\xE2\x80\x8B\xE2\x81\xA0\xEF\xBB\xBF\xE1\xA0\x8E",
     "\xE2\x80\x8B\xE2\x81\xA0\xEF\xBB\xBF\xE1\xA0\x8E"},
    {"blank beside a four-byte letter", "\xF0\x9F\x98\x80\xE3\x80\x80",
     "\xF0\x9F\x98\x80\xE3\x80\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    // Ill-formed sequences are no white space: they stay, and trimming stops at them.
    {"truncated blank at the end", "x\xE3\x80", "x\xE3\x80", "x\xE3\x80", "x\xE3\x80"},
    {"truncated blank at the start", "\xE3\x80x", "\xE3\x80x", "\xE3\x80x", "\xE3\x80x"},
    {"lead byte before an ASCII blank", "\xC2 x\xC2 ", "\xC2 x\xC2 ", "\xC2 x\xC2", "\xC2 x\xC2"},
    {"overlong space", "\xC0\xA0x\xE0\x80\xA0", "\xC0\xA0x\xE0\x80\xA0", "\xC0\xA0x\xE0\x80\xA0",
     "\xC0\xA0x\xE0\x80\xA0"},
    {"overlong no-break space", "\xE0\x82\xA0", "\xE0\x82\xA0", "\xE0\x82\xA0", "\xE0\x82\xA0"},
    {"surrogate", " \xED\xA0\x80 ", "\xED\xA0\x80 ", " \xED\xA0\x80", "\xED\xA0\x80"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80 ", "\xF4\x90\x80\x80 ", "\xF4\x90\x80\x80",
     "\xF4\x90\x80\x80"},
    {"lone continuation bytes", "\x80 \xA0", "\x80 \xA0", "\x80 \xA0", "\x80 \xA0"},
    {"stray continuation before a blank", "x\xA0\xE3\x80\x80", "x\xA0\xE3\x80\x80", "x\xA0",
     "x\xA0"},
    {"blank after a cut-short lead at the end", "x\xE3\xE3\x80\x80", "x\xE3\xE3\x80\x80", "x\xE3",
     "x\xE3"},
};

// GoogleTest takes only letters, digits and underscores in the name of a parameterised test, so
// other characters turn into underscores: "no-break space kept" becomes no_break_space_kept. Names
// must also be unique within a suite, so two rows of one table may not differ in punctuation
// alone.
std::string case_name(const char* name) {
  std::string n;
  for (const char* p = name; *p != '\0'; ++p)
    n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

// Two empty fixtures over the same row type keep the tables apart. A TEST_P runs on every row
// instantiated for its fixture, so a shared one would put the ASCII rules to the Unicode rows.
class AsciiTrim : public ::testing::TestWithParam<TrimCase> {};
class UnicodeTrim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(AsciiTrim, TrimsOnlyAsciiBlanks) {
  const TrimCase& c = GetParam();
  EXPECT_EQ(trim_start(c.in), c.start);
  EXPECT_EQ(trim_end(c.in), c.end);
  EXPECT_EQ(trim(c.in), c.both);
}

TEST_P(UnicodeTrim, TrimsWhiteSpaceCharacters) {
  const TrimCase& c = GetParam();
  EXPECT_EQ(trim_unicode_start(c.in), c.start);
  // The end trim must take whole characters only. In x E3 E3 80 80 the last three bytes are a
  // blank and go, while the lone E3 before them stays.
  EXPECT_EQ(trim_unicode_end(c.in), c.end);
  EXPECT_EQ(trim_unicode(c.in), c.both);
}

INSTANTIATE_TEST_SUITE_P(Cases, AsciiTrim, ::testing::ValuesIn(ASCII_CASES),
                         [](const auto& info) { return case_name(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Cases, UnicodeTrim, ::testing::ValuesIn(UNICODE_CASES),
                         [](const auto& info) { return case_name(info.param.name); });

// Comparing addresses proves that nothing is copied: the two leading spaces put the result at
// s.data() + 2, and an end trim keeps the start address. A result is therefore valid only as long
// as the text it was cut from.
TEST(Trim, ResultsAreViewsIntoTheArgument) {
  const std::string_view s = "  ab  ";
  const std::string_view ascii = trim(s);
  const std::string_view unicode = trim_unicode(s);
  EXPECT_EQ(ascii.data(), s.data() + 2);
  EXPECT_EQ(unicode.data(), s.data() + 2);
  EXPECT_EQ(trim_end(s).data(), s.data());
  EXPECT_EQ(trim_unicode_end(s).data(), s.data());
}

TEST(Trim, TheCallerNamesTheBlanks) {
  // Only spaces and tabs: line ends stay.
  EXPECT_EQ(trim(" \ta b\t\r\n", " \t"), "a b\t\r\n");
  // The first character is a carriage return, which is not in the set, so trimming stops at once
  // and the space behind it stays too.
  EXPECT_EQ(trim_start("\r\n x", " \t"), "\r\n x");
  EXPECT_EQ(trim_end("x \t\r", " \t\r"), "x");
  // Different sets at either end.
  EXPECT_EQ(trim_end(trim_start(" \r\nx \r\n", " \t"), " \t\r\n"), "\r\nx");
  // No blanks at all: nothing goes.
  EXPECT_EQ(trim("  x  ", ""), "  x  ");
  // Fails the build, not the run, if trim can no longer be evaluated at compile time.
  static_assert(trim(" x\n") == "x");
}

TEST(WhiteSpace, AgreesWithTheUnicodeProperty) {
  // The last code point is included, and so are the surrogates, which are numbers like the others
  // here. ASSERT stops at the first mismatch; EXPECT could print a failure for each of over a
  // million values.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    ASSERT_EQ(is_white_space(c), static_cast<bool>(u_isUWhiteSpace(static_cast<UChar32>(c))))
        << std::hex << static_cast<std::uint32_t>(c);
  }
}

// Every code point read from `s`, with the offset after each.
struct Read {
  std::u32string cps;
  // Tells how many bytes each read took: for E2 C3 A9 the ends are 1 and 3, one byte for the
  // cut-off lead and two for the letter.
  std::vector<std::size_t> ends;
};

Read read_all(std::string_view s) {
  Read r;
  // The loop has no step of its own: decode_next moves the offset, and it must do so by at least
  // one byte even on ill-formed input, or this would never end.
  for (std::size_t at = 0; at < s.size();) {
    r.cps.push_back(decode_next(s, at));
    r.ends.push_back(at);
  }
  return r;
}

TEST(DecodeNext, WellFormedSequencesAndOneReplacementPerIllFormedByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string cps;
    std::vector<std::size_t> ends;
  };
  const char32_t R = U'\uFFFD';
  const Case cases[] = {
      {"ascii", "a\x7F", U"a\x7F", {1, 2}},
      {"nul byte", std::string("\0", 1), std::u32string(1, U'\0'), {1}},
      {"one of each length",
       "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       U"A\u00E9\u20AC\U0001F600",
       {1, 3, 6, 10}},
      {"the last of each length",
       "\xC2\x80\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
       U"\u0080\u07FF\uFFFF\U0010FFFF",
       {2, 4, 7, 11}},
      {"a written U+FFFD", "\xEF\xBF\xBD", std::u32string(1, R), {3}},
      {"truncated at the end", "a\xE2\x82", {U'a', R, R}, {1, 2, 3}},
      {"truncated before ASCII", "\xF0\x9F\x98z", {R, R, R, U'z'}, {1, 2, 3, 4}},
      {"truncated before a letter", "\xE2\xC3\xA9", {R, U'\u00E9'}, {1, 3}},
      {"overlong two bytes", "\xC0\xAF\xC1\xBF", {R, R, R, R}, {1, 2, 3, 4}},
      {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}, {1, 2, 3}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}, {1, 2, 3, 4}},
      {"high surrogate", "\xED\xA0\x80", {R, R, R}, {1, 2, 3}},
      {"low surrogate", "\xED\xBF\xBF", {R, R, R}, {1, 2, 3}},
      {"beside the surrogates", "\xED\x9F\xBF\xEE\x80\x80", U"\uD7FF\uE000", {3, 6}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, {1, 2, 3, 4}},
      {"F5 and FF leads", "\xF5\x80\xFF", {R, R, R}, {1, 2, 3}},
      {"lone continuation bytes",
       "\x80\xBF"
       "a",
       {R, R, U'a'},
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    const Read r = read_all(c.bytes);
    EXPECT_EQ(r.cps, c.cps) << c.name;
    EXPECT_EQ(r.ends, c.ends) << c.name;
  }
}

TEST(DecodeNext, StartsWhereAsked) {
  const std::string_view s = "ab\xE4\xB8\xADz";
  // The three-byte character fills offsets 2 to 4, so the offset passed by reference comes back as
  // 5, at the z.
  std::size_t at = 2;
  EXPECT_EQ(decode_next(s, at), U'\u4E2D');
  EXPECT_EQ(at, 5u);
  at = 3;  // inside the sequence: a continuation byte alone
  EXPECT_EQ(decode_next(s, at), U'\uFFFD');
  EXPECT_EQ(at, 4u);
}

}  // namespace
