#pragma once
// base/json.h: the strict JSON document reader of catalogues, installed records, release feeds,
// service answers and analysis found inside records.
//   auto doc = json::parse(bytes);             // exactly one value, only white space around it
//   if (!doc) return json::to_string(doc.error());   // "trailing characters at byte 12"
//   for (const auto& [name, value] : doc->members) ...   // in the order written, repeats kept
//   auto n = json::as_u32(value, "size");      // refuses fractions, exponents and negatives
// Objects keep their members as written, repeated names included, so that readers can refuse
// duplicates; numbers keep their text, with a flag telling whether they were written as integers.
// Nesting is bounded, strings must be valid UTF-8, and every error is typed: syntax errors carry
// the byte offset, typed reads the key path the caller named.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::base::json {

struct Member;

struct Value {
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  bool integral = false;        // a number written without fraction or exponent
  std::string text;             // a string's content, or a number as written
  std::vector<Value> items;     // an array's items
  std::vector<Member> members;  // an object's members, in the text's order, repeats kept
};

using Kind = Value::Kind;

// One object member; a plain struct rather than std::pair so that Value may hold a list of them
// while it is still incomplete.
struct Member {
  std::string first;  // the name
  Value second;
};

// What was wrong with the text.
enum class Fault : std::uint8_t {
  UnexpectedEnd,           // the text ends where a value or a delimiter was due
  UnexpectedCharacter,     // no value starts with this character
  InvalidLiteral,          // a word that is not true, false or null
  InvalidNumber,           // a number missing digits
  UnterminatedString,      // no closing quote
  ControlCharacter,        // an unescaped byte below 0x20 in a string
  BadEscape,               // a backslash followed by anything but the JSON escapes
  ShortUnicodeEscape,      // fewer than four hex digits left after \u
  BadUnicodeEscape,        // a non-hex digit in \u
  LoneSurrogate,           // half of a surrogate pair
  InvalidUtf8,             // a string holding bytes that are not UTF-8
  ExpectedName,            // an object member without a quoted name
  ExpectedColon,           // a member name not followed by ':'
  ExpectedCommaOrBracket,  // an array item followed by something else
  ExpectedCommaOrBrace,    // an object member followed by something else
  TooDeep,                 // more arrays and objects open at once than allowed
  TrailingCharacters,      // more than white space after the value
};

struct ParseError {
  Fault fault = Fault::UnexpectedEnd;
  std::size_t offset = 0;  // of the byte where reading stopped
  friend bool operator==(const ParseError&, const ParseError&) = default;
};

// "trailing characters", "nesting too deep", ...
std::string_view fault_text(Fault fault);
// The fault's text and its place: "trailing characters at byte 12".
std::string to_string(const ParseError& error);

inline constexpr int DEFAULT_MAX_DEPTH = 64;

// Reads exactly one JSON value with only white space (space, tab, line feed, carriage return)
// around it. At most `max_depth` arrays and objects may be open at once.
std::expected<Value, ParseError> parse(std::string_view bytes, int max_depth = DEFAULT_MAX_DEPTH);

// What a typed read wanted.
enum class Want : std::uint8_t { String, Boolean, UnsignedInteger, Integer, Number };

struct TypeError {
  enum class Problem : std::uint8_t { WrongType, OutOfRange };
  Problem problem = Problem::WrongType;
  Kind found = Kind::Null;  // the kind of the value read
  Want wanted = Want::String;
  std::string path;    // the key path the caller named
  std::string number;  // the number as written, for OutOfRange
  friend bool operator==(const TypeError&, const TypeError&) = default;
};

// "null", "boolean", "number", "string", "sequence", "map".
std::string_view kind_name(Kind kind);
// "a string", "a boolean", "an unsigned integer", "an integer", "a number".
std::string_view want_text(Want want);
// "invalid type: number, expected a string for `name`"; "integer 300 out of range for `size`".
std::string to_string(const TypeError& error);

// Typed reads. Integers must be written as integers (no fraction, no exponent) and fit the type;
// a number too large or too small for a double is out of range.
std::expected<std::string, TypeError> as_string(const Value& v, std::string_view path);
std::expected<bool, TypeError> as_bool(const Value& v, std::string_view path);
std::expected<std::uint64_t, TypeError> as_u64(const Value& v, std::string_view path);
std::expected<std::uint32_t, TypeError> as_u32(const Value& v, std::string_view path);
std::expected<std::int32_t, TypeError> as_i32(const Value& v, std::string_view path);
std::expected<double, TypeError> as_f64(const Value& v, std::string_view path);

// A number's value, however written: infinite past the largest double, zero below the smallest;
// zero for a value that is no number.
double number(const Value& v);

// Appends `text` as a JSON string: quotes, backslashes and control characters escaped, other
// bytes as given.
void append_quoted(std::string& out, std::string_view text);

}  // namespace tavro::base::json
