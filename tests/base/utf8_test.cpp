#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using tavro::base::text::decode_at;
using tavro::base::text::decode_lossy;
using tavro::base::text::is_valid_utf8;
using tavro::base::text::replace_invalid_utf8;
using tavro::base::text::Replacement;
using tavro::base::text::valid_prefix_length;

namespace {

constexpr std::string_view R = "\xEF\xBF\xBD";

struct Case {
  const char* name;
  std::string bytes;
  bool valid;
  std::string maximal;    // replaced by maximal subparts
  std::string each_byte;  // replaced byte by byte
};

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
  EXPECT_EQ(replace_invalid_utf8(c.bytes), c.maximal);
  EXPECT_EQ(replace_invalid_utf8(c.bytes, Replacement::EachByte), c.each_byte);
  // Whatever goes in, what comes out is valid.
  EXPECT_TRUE(is_valid_utf8(c.maximal));
  EXPECT_TRUE(is_valid_utf8(c.each_byte));
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Cases, ::testing::ValuesIn(CASES), [](const auto& info) {
  std::string n;
  for (char ch : std::string(info.param.name))
    n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n;
});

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
  EXPECT_EQ(decode_lossy("a\xC3\xA9\xE2\x82z"), std::u32string(U"a\u00E9\uFFFDz"));
  EXPECT_EQ(decode_lossy(""), std::u32string());
  EXPECT_EQ(valid_prefix_length("abc\xC3\xA9\xFFxyz"), 5u);
  EXPECT_EQ(valid_prefix_length("abc"), 3u);
}

TEST(Utf8, CountsReplacements) {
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
  EXPECT_EQ(decode_lossy(out), std::u32string(U"A\u00E9\u20AC\U0001F600"));
}

}  // namespace
