/*
 * Pins down the JSON reader, its typed accessors and its string writer. Text goes through parse,
 * which gives a tree of values or a fault with a byte offset; the as_ functions then turn one
 * value into a C++ type or a TypeError that names the field. Numbers stay as text in the tree, so
 * range and form are judged when a value is read as a type, not while parsing. Most tests are
 * tables of inputs with the exact result expected, so a change to an offset or a message shows up
 * here.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tavro::base::json {
namespace {

TEST(JsonRead, ValuesOfEveryKind) {
  // The raw string leaves the backslashes in place, so the parser, not the compiler, decodes the
  // escapes.
  auto v = parse(R"( {"a":[1,-2.5,"\u00e9\ud83d\ude00",true,null,false,{}],"b":"x\/y\n"} )");
  ASSERT_TRUE(v) << to_string(v.error());
  ASSERT_EQ(v->kind, Kind::Object);
  ASSERT_EQ(v->members.size(), 2u);
  EXPECT_EQ(v->members[1].first, "b");
  // The escape `\/` reads as a plain slash and `\n` as a real newline.
  EXPECT_EQ(v->members[1].second.text, "x/y\n");
  const auto& a = v->members[0].second.items;
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(a[0].kind, Kind::Number);
  EXPECT_TRUE(a[0].integral);
  EXPECT_EQ(a[1].text, "-2.5") << "numbers keep their text";
  EXPECT_FALSE(a[1].integral);
  EXPECT_EQ(a[2].text, "\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_TRUE(a[3].boolean);
  EXPECT_EQ(a[4].kind, Kind::Null);
  EXPECT_EQ(a[5].kind, Kind::Bool);
  EXPECT_FALSE(a[5].boolean);
  EXPECT_EQ(a[6].kind, Kind::Object);
}

// The parser neither merges nor refuses repeated names, so code that looks a name up decides for
// itself which one counts.
TEST(JsonRead, RepeatedNamesKeptInOrder) {
  auto v = parse(R"({"k":1,"j":2,"k":3})");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->members.size(), 3u);
  EXPECT_EQ(v->members[0].first, "k");
  EXPECT_EQ(v->members[2].first, "k");
  EXPECT_EQ(v->members[2].second.text, "3");
}

// The flag follows the spelling, not the value: a fraction or an exponent clears it, so 25.0 and
// 1e2 are not integral though both are whole numbers.
TEST(JsonRead, IntegralFlag) {
  struct Case {
    const char* text;
    bool integral;
  } cases[] = {{"0", true},    {"-0", true},    {"25", true},      {"25.0", false},
               {"1e2", false}, {"1E+2", false}, {"-3.5e-1", false}};
  for (const auto& c : cases) {
    auto v = parse(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(v->integral, c.integral) << c.text;
    EXPECT_EQ(v->text, c.text);
  }
}

TEST(JsonRead, ValidUtf8PassesThrough) {
  // Mostly the edges of the valid ranges: U+0080 and U+07FF for two bytes, U+0800 for three,
  // U+D7FF and U+E000 on either side of the surrogates, U+10000 and U+10FFFF for four.
  for (const char* s : {"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                        "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xE6\x97\xA5\xE6\x9C\xAC"}) {
    auto v = parse(std::string("\"") + s + "\"");
    ASSERT_TRUE(v) << to_string(v.error());
    EXPECT_EQ(v->text, s);
  }
}

TEST(JsonRead, Refusals) {
  struct Case {
    // A std::string rather than a C string, because two of the texts contain a NUL byte and need
    // their length.
    std::string text;
    Fault fault;
    // Where the offset points depends on the fault. A misspelt literal is reported at its first
    // letter (`[tru]` at 1), a number where a digit is missing (`1e+` at 3), bad UTF-8 at the
    // first byte of its sequence. A lone surrogate is reported just past the escape that settles
    // it: 7 after one escape, 13 when a second escape follows that is no low surrogate. `01` is
    // the number 0 with a trailing character at 1.
    std::size_t offset;
  } cases[] = {
      // syntax
      {"", Fault::UnexpectedEnd, 0},
      {"   ", Fault::UnexpectedEnd, 3},
      {"{", Fault::ExpectedName, 1},
      {"[1,]", Fault::UnexpectedCharacter, 3},
      {"[1", Fault::UnexpectedEnd, 2},
      {"[1 2]", Fault::ExpectedCommaOrBracket, 3},
      {R"({"a" 1})", Fault::ExpectedColon, 5},
      {R"({"a":1 "b":2})", Fault::ExpectedCommaOrBrace, 7},
      {R"({"a":1,})", Fault::ExpectedName, 7},
      {"{1:2}", Fault::ExpectedName, 1},
      {"<html>", Fault::UnexpectedCharacter, 0},
      {"nul", Fault::InvalidLiteral, 0},
      {"True", Fault::UnexpectedCharacter, 0},
      {"[tru]", Fault::InvalidLiteral, 1},
      // numbers
      {"01", Fault::TrailingCharacters, 1},
      {"1.", Fault::InvalidNumber, 2},
      {".5", Fault::UnexpectedCharacter, 0},
      {"-", Fault::InvalidNumber, 1},
      {"+1", Fault::UnexpectedCharacter, 0},
      {"1e", Fault::InvalidNumber, 2},
      {"1e+", Fault::InvalidNumber, 3},
      {"-x", Fault::InvalidNumber, 1},
      // strings
      {"\"abc", Fault::UnterminatedString, 4},
      {"\"a\\", Fault::UnterminatedString, 3},
      {"\"a\nb\"", Fault::ControlCharacter, 2},
      {std::string("\"a\0b\"", 5), Fault::ControlCharacter, 2},
      {"\"\\x\"", Fault::BadEscape, 2},
      {"\"\\u12\"", Fault::ShortUnicodeEscape, 3},
      {"\"\\u12", Fault::ShortUnicodeEscape, 3},
      {"\"\\u00g0\"", Fault::BadUnicodeEscape, 5},
      {"\"\\ud800\"", Fault::LoneSurrogate, 7},
      {"\"\\ud800\\u0041\"", Fault::LoneSurrogate, 13},
      {"\"\\udc00\"", Fault::LoneSurrogate, 7},
      // UTF-8 in strings: stray continuation, overlong forms, surrogates, past U+10FFFF, cut short
      {"\"\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xC0\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xC1\xBF\"", Fault::InvalidUtf8, 1},
      {"\"\xE0\x80\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xED\xA0\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xF0\x80\x80\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xF4\x90\x80\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xF5\x80\x80\x80\"", Fault::InvalidUtf8, 1},
      {"\"\xFF\"", Fault::InvalidUtf8, 1},
      {"\"a\xC3\"", Fault::InvalidUtf8, 2},
      {"\"\xE6\x97\"", Fault::InvalidUtf8, 1},
      {"\"\xE6\x97", Fault::InvalidUtf8, 1},
      // bytes above 0x7F outside strings
      {"\xC3\xA9", Fault::UnexpectedCharacter, 0},
      // after the value
      {"[] []", Fault::TrailingCharacters, 3},
      {"{} x", Fault::TrailingCharacters, 3},
      {std::string("1\0", 2), Fault::TrailingCharacters, 1},
      {"1 \f", Fault::TrailingCharacters, 2},
      {"\xEF\xBB\xBF{}", Fault::UnexpectedCharacter, 0},
  };
  for (const auto& c : cases) {
    auto v = parse(c.text);
    ASSERT_FALSE(v) << c.text;
    // Fault and offset are compared together, so the right fault at the wrong byte fails too.
    EXPECT_EQ(v.error(), (ParseError{c.fault, c.offset})) << c.text << ": " << to_string(v.error());
  }
}

// The strict reader as the network services used it.
TEST(JsonRead, StrictReaderOfTheServices) {
  EXPECT_TRUE(parse(R"( {"a":[1,2.5,"\u00e9\ud83d\ude00",true,null]} )"));
  for (const char* bad :
       {"{", "[1,]", "{\"a\" 1}", "01", "1.", "\"\\x\"", "\"\\ud800\"", "[] []", "nul"})
    EXPECT_FALSE(parse(bad)) << bad;
  EXPECT_FALSE(parse(std::string(100, '['), 64)) << "too deep";
  auto v = parse(R"({"n":25.0,"m":7})");
  ASSERT_TRUE(v);
  EXPECT_FALSE(as_u32(v->members[0].second, "n")) << "a fraction is no integer";
  // A refused read would turn into 0 here and fail the comparison, so no separate check for
  // success is needed.
  EXPECT_EQ(as_u32(v->members[1].second, "m").value_or(0), 7u);
  std::string out;
  append_quoted(out, "a\"\\\n\x01é");
  EXPECT_EQ(out, "\"a\\\"\\\\\\n\\u0001é\"");
}

TEST(JsonRead, WhiteSpaceAroundTheValue) {
  // Space, tab, carriage return and newline are the white space accepted; a form feed is among the
  // refusals above.
  for (const char* text : {" 1", "1 ", "\t\r\n[ 1 , 2 ]\n", "{ \"a\" : 1 }"})
    EXPECT_TRUE(parse(text)) << text;
}

TEST(JsonRead, DepthBound) {
  // Wraps the inner text in n arrays, so the depth of the whole is n plus the depth of the inner
  // text.
  auto nested = [](int n, std::string_view inner) {
    return std::string(static_cast<std::size_t>(n), '[') + std::string(inner) +
           std::string(static_cast<std::size_t>(n), ']');
  };
  struct Case {
    std::string text;
    // Arrays and objects count alike, and a bare scalar needs no level. Three arrays around
    // {"a":{}} make 3 + 2 = 5 levels, so a bound of 5 reads and 4 does not; at 0 a `1` still reads
    // but `[]` is refused.
    int max_depth;
    bool reads;
  } cases[] = {
      {nested(64, ""), 64, true},
      {nested(64, "1"), 64, true},
      {nested(65, ""), 64, false},
      {nested(100, ""), 64, false},
      {nested(3, R"({"a":{}})"), 5, true},
      {nested(3, R"({"a":{}})"), 4, false},
      {"1", 0, true},
      {"[]", 0, false},
      // Analysis inside records: an object holding 126 arrays reads, one more does not.
      {R"({"x": )" + nested(126, "") + "}", 127, true},
      {R"({"x": )" + nested(127, "") + "}", 127, false},
  };
  for (const auto& c : cases) {
    auto v = parse(c.text, c.max_depth);
    EXPECT_EQ(v.has_value(), c.reads) << c.text.substr(0, 40) << " / " << c.max_depth;
    if (!v) {
      // The texts in the table are well formed, so depth is the one fault that may come back.
      EXPECT_EQ(v.error().fault, Fault::TooDeep);
    }
  }
  // The error names the bracket that opened one level too many.
  auto v = parse("[[[", 2);
  ASSERT_FALSE(v);
  // With two levels allowed, the brackets at bytes 0 and 1 open and the one at byte 2 is refused,
  // before the missing closing brackets matter.
  EXPECT_EQ(v.error(), (ParseError{Fault::TooDeep, 2}));
  // Far deeper than any bound: refused, without exhausting the stack.
  EXPECT_FALSE(parse(std::string(1'000'000, '[')));
}

TEST(JsonRead, ErrorTexts) {
  EXPECT_EQ(to_string(parse("{} x").error()), "trailing characters at byte 3");
  EXPECT_EQ(to_string(parse("[[", 1).error()), "nesting too deep at byte 1");
  EXPECT_EQ(to_string(parse("\"\xFF\"").error()), "invalid UTF-8 at byte 1");
  EXPECT_EQ(to_string(parse(R"({"a" 1})").error()), "expected `:` at byte 5");
}

TEST(JsonTypedReads, ValuesAndRefusals) {
  // The numbers sit on the edges of the types: 4294967296 is one more than 32 unsigned bits hold,
  // 2147483648 one more than an int32 holds, and u64over one more than u64, the largest 64-bit
  // value.
  auto doc = parse(R"({"s":"t","b":true,"n":7,"big":4294967296,"neg":-1,"frac":25.0,
    "exp":1e2,"min":-2147483648,"over":2147483648,"f":0.25,"huge":1e400,"u64":18446744073709551615,
    "u64over":18446744073709551616})");
  ASSERT_TRUE(doc);
  // Returns a reference into doc, to the first member of that name. The fallback is static because
  // a reference to a local would dangle after the return.
  auto get = [&](std::string_view name) -> const Value& {
    for (const auto& m : doc->members)
      if (m.first == name) return m.second;
    static const Value none;
    return none;
  };
  // Here and below the fallback differs from the expected value, so a refused read cannot pass
  // unnoticed.
  EXPECT_EQ(as_string(get("s"), "s").value_or(""), "t");
  EXPECT_TRUE(as_bool(get("b"), "b").value_or(false));
  EXPECT_EQ(as_u32(get("n"), "n").value_or(0), 7u);
  EXPECT_EQ(as_u64(get("big"), "big").value_or(0), 4294967296u);
  EXPECT_EQ(as_u64(get("u64"), "u64").value_or(0), 18446744073709551615u);
  EXPECT_EQ(as_i32(get("neg"), "neg").value_or(0), -1);
  // Written as a subtraction because 2147483648 does not fit an int, so its negation would have a
  // wider type.
  EXPECT_EQ(as_i32(get("min"), "min").value_or(0), -2147483647 - 1);
  EXPECT_EQ(as_f64(get("f"), "f").value_or(0), 0.25);
  // Reading as a double takes integers too.
  EXPECT_EQ(as_f64(get("n"), "n").value_or(0), 7.0);

  using P = TypeError::Problem;
  struct Case {
    std::expected<double, TypeError> got;  // any typed read, widened
    P problem;
    std::string text;
  };
  // Lets reads of different result types share one table: the error is kept, and a success becomes
  // 0.0, which the loop then rejects.
  auto widen = [](auto r) -> std::expected<double, TypeError> {
    if (!r) return std::unexpected(r.error());
    return 0.0;
  };
  // OutOfRange is for a number of the right form that is too large for the type. A negative
  // number, a fraction or an exponent read as unsigned is WrongType, even where the value is
  // whole, as with 25.0. The name passed in serves the message and need not match the member:
  // `big` is reported here as `engines[0].build`.
  Case cases[] = {
      {widen(as_string(get("n"), "n")), P::WrongType,
       "invalid type: number, expected a string for `n`"},
      {widen(as_bool(get("s"), "s")), P::WrongType,
       "invalid type: string, expected a boolean for `s`"},
      {widen(as_u32(get("big"), "engines[0].build")), P::OutOfRange,
       "integer 4294967296 out of range for `engines[0].build`"},
      {widen(as_u64(get("u64over"), "u64over")), P::OutOfRange,
       "integer 18446744073709551616 out of range for `u64over`"},
      {widen(as_u32(get("neg"), "neg")), P::WrongType,
       "invalid type: number, expected an unsigned integer for `neg`"},
      {widen(as_u32(get("frac"), "frac")), P::WrongType,
       "invalid type: number, expected an unsigned integer for `frac`"},
      {widen(as_u64(get("exp"), "exp")), P::WrongType,
       "invalid type: number, expected an unsigned integer for `exp`"},
      {widen(as_i32(get("over"), "over")), P::OutOfRange,
       "integer 2147483648 out of range for `over`"},
      {widen(as_i32(get("frac"), "frac")), P::WrongType,
       "invalid type: number, expected an integer for `frac`"},
      {widen(as_f64(get("huge"), "huge")), P::OutOfRange, "number 1e400 out of range for `huge`"},
      {widen(as_f64(get("s"), "s")), P::WrongType,
       "invalid type: string, expected a number for `s`"},
      {widen(as_u64(*doc, "doc")), P::WrongType,
       "invalid type: map, expected an unsigned integer for `doc`"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.got) << c.text;
    EXPECT_EQ(c.got.error().problem, c.problem) << c.text;
    EXPECT_EQ(to_string(c.got.error()), c.text);
  }
}

TEST(JsonTypedReads, KindNames) {
  // In the order of the texts below, which i follows. Arrays are called sequence and objects map,
  // the words the type errors use.
  const char* names[] = {"null", "boolean", "number", "string", "sequence", "map"};
  int i = 0;
  for (const char* text : {"null", "true", "1", "\"\"", "[]", "{}"})
    EXPECT_EQ(kind_name(parse(text)->kind), names[i++]);
}

TEST(JsonNumber, LenientValue) {
  struct Case {
    const char* text;
    // The whole value decides, not the exponent alone: 0.00000000001e320 is 1e309, beyond the
    // largest double of about 1.8e308, and gives infinity. 12345678901234567890e-450 is about
    // 1.2e-431, too small for a double, and gives zero.
    double want;
  } cases[] = {
      {"0.25", 0.25},
      {"-3", -3},
      {"1e2", 100},
      {"1e400", INFINITY},
      {"-1e400", -INFINITY},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"0.0000001e-400", 0.0},
      {"12345678901234567890e-450", 0.0},
      {"0.00000000001e320", INFINITY},
  };
  for (const auto& c : cases) {
    auto v = parse(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(number(*v), c.want) << c.text;
    // Needed besides the comparison above because -0.0 equals 0.0; the sign must survive
    // underflow.
    EXPECT_EQ(std::signbit(number(*v)), std::signbit(c.want)) << c.text;
  }
  // A string gives 0.0 even when its text looks like a number, where as_f64 would return an error.
  EXPECT_EQ(number(*parse("\"1\"")), 0.0);
}

TEST(JsonWrite, QuotedStrings) {
  std::string out;
  append_quoted(out, "a\"\\\n\x01\xC3\xA9");
  EXPECT_EQ(out, "\"a\\\"\\\\\\n\\u0001\xC3\xA9\"");
  // Every byte below 0x80 survives a write and a read.
  std::string all;
  // Takes in the quote, the backslash and control characters, which the parser refuses when they
  // stand raw in a string, so the writer has to escape them.
  for (int c = 1; c < 0x80; ++c) all += static_cast<char>(c);
  std::string quoted;
  append_quoted(quoted, all);
  auto back = parse(quoted);
  ASSERT_TRUE(back) << to_string(back.error());
  EXPECT_EQ(back->text, all);
}

}  // namespace
}  // namespace tavro::base::json
