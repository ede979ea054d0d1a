#pragma once
// provision/json_doc.h: a strict JSON reader for catalogues and records. Objects keep their
// members in the order written, repeated names included, so that record readers can decide which
// repeats are allowed. Numbers keep their text so integer members can refuse fractions.
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::provision::json {

struct Member;

struct Value {
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  bool integral = false;  // a number written without fraction or exponent
  std::string text;       // the string's content, or the number as written
  std::vector<Value> items;
  std::vector<Member> members;
};

// One object member; a plain struct rather than std::pair so that Value may hold a list of them
// while it is still incomplete.
struct Member {
  std::string first;
  Value second;
};

// Reads exactly one JSON value, with only white space around it. Nesting deeper than
// `max_depth` is refused. The error text names the byte offset.
std::expected<Value, std::string> parse(std::string_view bytes, int max_depth = 64);

std::string_view kind_name(Value::Kind kind);

// Typed reads that fail with a reader message naming `what`.
std::expected<std::string, std::string> as_string(const Value& v, std::string_view what);
std::expected<bool, std::string> as_bool(const Value& v, std::string_view what);
std::expected<std::uint64_t, std::string> as_u64(const Value& v, std::string_view what);
std::expected<std::uint32_t, std::string> as_u32(const Value& v, std::string_view what);
std::expected<std::int32_t, std::string> as_i32(const Value& v, std::string_view what);
std::expected<double, std::string> as_f64(const Value& v, std::string_view what);

// Pretty writer: two-space indentation, no final line feed. Strings escaped as JSON requires.
void append_quoted(std::string& out, std::string_view text);

}  // namespace tavro::provision::json
