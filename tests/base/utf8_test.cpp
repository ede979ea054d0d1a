/*
 * Checks the UTF-8 helpers in two groups. The first covers strict reading: validity, decoding, and
 * the replacement of ill-formed bytes, either one U+FFFD for each maximal subpart or one for each
 * byte. The second covers helpers that go by first bytes alone, without checking the sequence:
 * counting, finding boundaries, announced lengths and unchecked decoding. Tables drive most tests,
 * and one test compares the quick decoder with the complete one over a wide sweep of byte
 * sequences.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using tavro::base::text::decode_at;
using tavro::base::text::decode_lossy;
using tavro::base::text::is_valid_utf8;
using tavro::base::text::replace_invalid_utf8;
using tavro::base::text::Replacement;
using tavro::base::text::valid_prefix_length;

namespace {

constexpr std::string_view R = "\xEF\xBF\xBD";

// For a valid text both wanted results equal the input. They differ only where a sequence begins
// well and is cut off: E2 82 is one maximal subpart but two bytes, so one U+FFFD against two.
struct Case {
  const char* name;
  std::string bytes;
  bool valid;
  std::string maximal;    // replaced by maximal subparts
  std::string each_byte;  // replaced byte by byte
};

// Gives n replacement characters in a row, so that a row states a count. The overlong E0 80 AF
// needs r(3) in both columns: 80 may not follow E0, which leaves three subparts of one byte each.
std::string r(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += R;
  return out;
}

const Case CASES[] = {
    {"empty", "", true, "", ""},
    {"ascii", "abc\x7F", true, "abc\x7F", "abc\x7F"},
    {"nul byte", std::string("a\0b", 3), true, std::string("a\0b", 3), std::string("a\0b", 3)},
    {"two bytes", "\xC2\x80\xDF\xBF", true, "\xC2\x80\xDF\xBF", "\xC2\x80\xDF\xBF"},
    {"three bytes", "\xE0\xA0\x80\xEF\xBF\xBF", true, "\xE0\xA0\x80\xEF\xBF\xBF",
     "\xE0\xA0\x80\xEF\xBF\xBF"},
    {"four bytes, first and last", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true,
     "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    {"beside a surrogate", "\xED\x9F\xBF\xEE\x80\x80", true, "\xED\x9F\xBF\xEE\x80\x80",
     "\xED\x9F\xBF\xEE\x80\x80"},
    // Overlong forms.
    {"overlong two bytes", "\xC0\xAF", false, r(2), r(2)},
    {"overlong C1", "\xC1\xBF", false, r(2), r(2)},
    {"overlong three bytes", "\xE0\x80\xAF", false, r(3), r(3)},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", false, r(4), r(4)},
    // Surrogates.
    {"high surrogate", "\xED\xA0\x80", false, r(3), r(3)},
    {"low surrogate", "\xED\xBF\xBF", false, r(3), r(3)},
    // Past U+10FFFF.
    {"U+110000", "\xF4\x90\x80\x80", false, r(4), r(4)},
    {"F5 lead", "\xF5\x80\x80\x80", false, r(4), r(4)},
    {"FF byte",
     "a\xFF"
     "b",
     false, "a" + r(1) + "b", "a" + r(1) + "b"},
    // Truncated sequences: one maximal subpart, but a U+FFFD per byte when byte by byte.
    {"truncated two bytes at end", "a\xC3", false, "a" + r(1), "a" + r(1)},
    {"truncated three bytes at end", "a\xE2\x82", false, "a" + r(1), "a" + r(2)},
    {"truncated four bytes at end", "\xF0\x9F\x98", false, r(1), r(3)},
    {"truncated then ascii",
     "\xE2\x82"
     "A",
     false, r(1) + "A", r(2) + "A"},
    {"truncated then valid", "\xF0\x9F\xC3\xA9", false, r(1) + "\xC3\xA9", r(2) + "\xC3\xA9"},
    {"lone continuation bytes", "\x80\xBF", false, r(2), r(2)},
    {"invalid after a long ascii run", "abcdefghijklmnop\x80qrstuvwxyz", false,
     "abcdefghijklmnop" + r(1) + "qrstuvwxyz", "abcdefghijklmnop" + r(1) + "qrstuvwxyz"},
};

class Utf8Cases : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Cases, ValidityAndReplacement) {
  const Case& c = GetParam();
  EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
  // With no mode given, the replacement goes by maximal subparts.
  EXPECT_EQ(replace_invalid_utf8(c.bytes), c.maximal);
  EXPECT_EQ(replace_invalid_utf8(c.bytes, Replacement::EachByte), c.each_byte);
  // Whatever goes in, what comes out is valid.
  EXPECT_TRUE(is_valid_utf8(c.maximal));
  EXPECT_TRUE(is_valid_utf8(c.each_byte));
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Cases, ::testing::ValuesIn(CASES), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so "U+110000" becomes U_110000. The
  // cast is needed because isalnum is undefined for negative values, which a signed char can have.
  std::string n;
  for (char ch : std::string(info.param.name))
    n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

// For an ill-formed sequence the length says how far a reader may skip: F0 9F 98 before an A gives
// 3 and leaves the A to be read next. The code point alone does not show an error, since U+FFFD
// can also stand in valid text; the valid flag does.
TEST(Utf8, DecodeGivesCodePointsAndMaximalSubpartLengths) {
  struct Step {
    std::string bytes;
    char32_t cp;
    std::size_t length;
    bool valid;
  };
  const Step steps[] = {
      {"A", U'A', 1, true},
      {"\xC3\xA9", U'\u00E9', 2, true},
      {"\xE2\x82\xAC", U'\u20AC', 3, true},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, true},
      {"\xE2\x82", U'\uFFFD', 2, false},
      {"\xF0\x9F\x98"
       "A",
       U'\uFFFD', 3, false},
      {"\xED\xA0\x80", U'\uFFFD', 1, false},  // ED A0 starts no well-formed sequence
      {"\xE0\x80", U'\uFFFD', 1, false},
      {"\xF4\x90", U'\uFFFD', 1, false},
      {"\x80", U'\uFFFD', 1, false},
  };
  for (const Step& s : steps) {
    auto d = decode_at(s.bytes, 0);
    EXPECT_EQ(d.cp, s.cp) << s.bytes;
    EXPECT_EQ(d.length, s.length) << s.bytes;
    EXPECT_EQ(d.valid, s.valid) << s.bytes;
  }
}

TEST(Utf8, DecodeLossyAndPrefix) {
  // The cut-off E2 82 gives one U+FFFD, not two, and the z after it is kept.
  EXPECT_EQ(decode_lossy("a\xC3\xA9\xE2\x82z"), std::u32string(U"a\u00E9\uFFFDz"));
  EXPECT_EQ(decode_lossy(""), std::u32string());
  // Counts bytes, not characters: three letters and a two-byte one make 5. The valid text behind
  // the FF byte does not count.
  EXPECT_EQ(valid_prefix_length("abc\xC3\xA9\xFFxyz"), 5u);
  EXPECT_EQ(valid_prefix_length("abc"), 3u);
}

TEST(Utf8, CountsReplacements) {
  // Starts at 1 so that a call which overwrote the count would show, giving 2 where 3 is wanted. A
  // caller who wants the figure for one call must set it to zero first.
  std::size_t replaced = 1;
  EXPECT_EQ(replace_invalid_utf8("\xE2\x82"
                                 "A\xFF",
                                 Replacement::MaximalSubpart, &replaced),
            r(1) + "A" + r(1));
  EXPECT_EQ(replaced, 3u);  // added to what was there
  replaced = 0;
  (void)replace_invalid_utf8("plain", Replacement::EachByte, &replaced);
  EXPECT_EQ(replaced, 0u);
}

TEST(Utf8, AppendEncodesEachLength) {
  std::string out;
  for (char32_t cp : {U'\x41', U'\u00E9', U'\u20AC', U'\U0001F600'})
    tavro::base::text::append_utf8(out, cp);
  EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // Reading the bytes back ties the encoder to the decoder for each of the four lengths.
  EXPECT_EQ(decode_lossy(out), std::u32string(U"A\u00E9\u20AC\U0001F600"));
}

}  // namespace

namespace {

using tavro::base::text::announced_length;
using tavro::base::text::code_point_ceil;
using tavro::base::text::code_point_floor;
using tavro::base::text::code_point_start;
using tavro::base::text::count_code_points;
using tavro::base::text::decode_sequence;
using tavro::base::text::decode_unchecked;
using tavro::base::text::is_continuation_byte;
using tavro::base::text::LeadBits;
using tavro::base::text::skip_ascii;

// Text read by its first bytes: the count, where each code point starts, and the start and end
// of the code point every position falls in.
struct ByteCase {
  const char* name;
  std::string bytes;
  std::size_t count;                // count_code_points
  std::vector<std::size_t> starts;  // code_point_start(s, n) for n = 0, 1, ...; then s.size()
  std::vector<std::size_t> floors;  // code_point_floor(s, at) for at = 0 .. s.size()
  std::vector<std::size_t> ceils;   // code_point_ceil(s, at) for at = 0 .. s.size()
};

// In "a\xC3\xA9z" the second character fills offsets 1 and 2. Position 2 lies inside it, so its
// floor is 1 and its ceiling 3, while positions on a boundary map to themselves. A row needs one
// start for each code point counted, but floors and ceils need one entry more than there are
// bytes, for the end position.
const ByteCase BYTE_CASES[] = {
    {"empty", "", 0, {}, {0}, {0}},
    {"ascii", "ab", 2, {0, 1}, {0, 1, 2}, {0, 1, 2}},
    {"two bytes", "a\xC3\xA9z", 3, {0, 1, 3}, {0, 1, 1, 3, 4}, {0, 1, 3, 3, 4}},
    {"three bytes", "\xE2\x82\xAC!", 2, {0, 3}, {0, 0, 0, 3, 4}, {0, 3, 3, 3, 4}},
    {"four bytes", "\xF0\x9F\x98\x80", 1, {0}, {0, 0, 0, 0, 4}, {0, 4, 4, 4, 4}},
    {"cut in the middle of a sequence", "a\xE2\x82", 2, {0, 1}, {0, 1, 1, 3}, {0, 1, 3, 3}},
    // A stray continuation byte counts none and goes with what comes before it; before the
    // first code point it comes with the text's start.
    {"stray continuation bytes first", "\x80\x80z", 1, {2}, {0, 0, 2, 3}, {2, 2, 2, 3}},
    {"stray continuation byte after ascii", "a\xBF", 1, {0}, {0, 0, 2}, {0, 2, 2}},
    // A byte that starts no well-formed sequence still counts one.
    {"invalid first bytes", "\xFF\xC0\xF8", 3, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}},
    {"overlong form", "\xC0\xAF", 1, {0}, {0, 0, 2}, {0, 2, 2}},
};

class Utf8ByteCases : public ::testing::TestWithParam<ByteCase> {};

TEST_P(Utf8ByteCases, CountsStartsAndBoundaries) {
  const ByteCase& c = GetParam();
  EXPECT_EQ(count_code_points(c.bytes), c.count);
  // The sizes are asserted before the loops index the vectors, so a row with too few entries stops
  // here and is not read past its end.
  ASSERT_EQ(c.starts.size(), c.count);
  for (std::size_t n = 0; n < c.starts.size(); ++n)
    EXPECT_EQ(code_point_start(c.bytes, n), c.starts[n]) << "n = " << n;
  // Past the last code point: the whole text, however far past.
  EXPECT_EQ(code_point_start(c.bytes, c.count), c.bytes.size());
  // A number beyond the count is no error; it gives the text's size, just as the count itself
  // does.
  EXPECT_EQ(code_point_start(c.bytes, c.count + 5), c.bytes.size());
  ASSERT_EQ(c.floors.size(), c.bytes.size() + 1);
  ASSERT_EQ(c.ceils.size(), c.bytes.size() + 1);
  for (std::size_t at = 0; at <= c.bytes.size(); ++at) {
    EXPECT_EQ(code_point_floor(c.bytes, at), c.floors[at]) << "at = " << at;
    EXPECT_EQ(code_point_ceil(c.bytes, at), c.ceils[at]) << "at = " << at;
  }
  // A position past the end stays.
  EXPECT_EQ(code_point_floor(c.bytes, c.bytes.size() + 3), c.bytes.size() + 3);
  EXPECT_EQ(code_point_ceil(c.bytes, c.bytes.size() + 3), c.bytes.size() + 3);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8ByteCases, ::testing::ValuesIn(BYTE_CASES),
                         [](const auto& info) {
                           std::string n;
                           for (char ch : std::string(info.param.name))
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(Utf8, AnnouncedLengthsOfEveryByte) {
  for (int v = 0; v < 256; ++v) {
    // The loop variable stays an int because char may be signed: as a char, 0x80 could be negative
    // and the comparisons below would go wrong.
    const char b = static_cast<char>(v);
    // Goes by the bit pattern alone, so C0 announces 2 and F5 announces 4 though neither starts a
    // well-formed sequence. Zero marks bytes that announce nothing: continuation bytes and F8
    // upwards.
    const std::size_t exact = v < 0x80   ? 1
                              : v < 0xC0 ? 0
                              : v < 0xE0 ? 2
                              : v < 0xF0 ? 3
                              : v < 0xF8 ? 4
                                         : 0;
    // This reading has no zero: a continuation byte counts as 1 and everything from F0 up as 4, so
    // 0xFF gives 4 here and 0 above.
    const std::size_t ranges = v < 0xC0 ? 1 : v < 0xE0 ? 2 : v < 0xF0 ? 3 : 4;
    EXPECT_EQ(announced_length(b), exact) << v;
    EXPECT_EQ(announced_length(b, LeadBits::Exact), exact) << v;
    EXPECT_EQ(announced_length(b, LeadBits::Ranges), ranges) << v;
    EXPECT_EQ(is_continuation_byte(b), v >= 0x80 && v < 0xC0) << v;
  }
}

TEST(Utf8, DecodeUncheckedReadsTheFirstByteAlone) {
  struct Step {
    std::string bytes;
    char32_t cp;
    std::size_t length;
  };
  // The first byte sets the length, and the bytes after it give their low six bits unchecked. C3
  // followed by A gives 3 << 6, which is 0xC0, plus 0x41 & 0x3F, which is 1: together 0xC1. If too
  // few bytes are left, or the first byte announces none, that byte is returned as a number and
  // the offset moves by one.
  const Step steps[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x82\xAC", U'\u20AC', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xC0\xAF", U'/', 2},                        // overlong, as written
      {"\xED\xA0\x80", char32_t{0xD800}, 3},        // a surrogate, as written
      {"\xF7\xBF\xBF\xBF", char32_t{0x1FFFFF}, 4},  // past U+10FFFF, as written
      {"\xC3"
       "A",
       char32_t{0xC1}, 2},              // the byte after is not checked
      {"\xE2\x82", char32_t{0xE2}, 1},  // cut short: the byte itself
      {"\x80", char32_t{0x80}, 1},
      {"\xF8\x80\x80\x80\x80", char32_t{0xF8}, 1},
      {"\xFF", char32_t{0xFF}, 1},
  };
  for (const Step& s : steps) {
    std::size_t at = 0;
    EXPECT_EQ(decode_unchecked(s.bytes, at), s.cp) << s.bytes;
    EXPECT_EQ(at, s.length) << s.bytes;
  }
  // From the middle of a text.
  const std::string text = "a\xC3\xA9";
  std::size_t at = 1;
  EXPECT_EQ(decode_unchecked(text, at), U'\u00E9');
  EXPECT_EQ(at, 3u);
}

// decode_at reads some forms inline: it must agree with the complete reading on every first
// byte, every second byte, and the third bytes where the ranges change.
TEST(Utf8, DecodeAtAgreesWithTheCompleteReading) {
  // The values stand in pairs on both sides of each limit a continuation byte can have: 7F and 80,
  // 8F and 90, 9F and A0, BF and C0.
  const unsigned char thirds[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                  0x9F, 0xA0, 0xBF, 0xC0, 0xE0, 0xFF};
  std::size_t checked = 0;
  for (int a = 0; a < 256; ++a) {
    // A text of one byte, then of two, also covers sequences cut off by the end of the text.
    const std::string one(1, static_cast<char>(a));
    const auto d1 = decode_at(one, 0), e1 = decode_sequence(one, 0);
    ASSERT_TRUE(d1.cp == e1.cp && d1.length == e1.length && d1.valid == e1.valid) << a;
    for (int b = 0; b < 256; ++b) {
      const std::string two{static_cast<char>(a), static_cast<char>(b)};
      const auto d2 = decode_at(two, 0), e2 = decode_sequence(two, 0);
      ASSERT_TRUE(d2.cp == e2.cp && d2.length == e2.length && d2.valid == e2.valid)
          << a << " " << b;
      for (unsigned char c : thirds) {
        // The fixed fourth byte is a valid continuation, so a four-byte sequence such as F0 90 80
        // 80 can be complete here.
        const std::string three{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                '\x80'};
        const auto d3 = decode_at(three, 0), e3 = decode_sequence(three, 0);
        ASSERT_TRUE(d3.cp == e3.cp && d3.length == e3.length && d3.valid == e3.valid)
            << a << " " << b << " " << int{c};
        ++checked;
      }
    }
  }
  // Confirms that the sweep ran in full: 256 * 256 * 12 is 786,432 comparisons.
  EXPECT_EQ(checked, 256u * 256u * std::size(thirds));
}

TEST(Utf8, SkipAsciiStopsAtTheFirstHighByte) {
  const std::string text = "abcdefghijklmnopqrstuvwx\xC3\xA9yz";  // past eight bytes at a time
  EXPECT_EQ(skip_ascii(text, 0), 24u);
  EXPECT_EQ(skip_ascii(text, 24), 24u);
  // Starting behind the two-byte letter, only yz is left, so the result is the text's size.
  EXPECT_EQ(skip_ascii(text, 26), text.size());
  EXPECT_EQ(skip_ascii("", 0), 0u);
  EXPECT_EQ(skip_ascii("abc\x80", 1), 3u);
  // Exactly eight bytes, with no high byte to stop at: the end itself must be the answer.
  EXPECT_EQ(skip_ascii("abcdefgh", 0), 8u);
}

}  // namespace
