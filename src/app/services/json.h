#pragma once
// app/services/json.h: the strict JSON reader of the network services' documents (release feeds,
// the coach's answers, the game feed). Objects keep their members in the order written, repeated
// names included, so that readers can refuse duplicates; numbers keep their text so integer
// fields can refuse fractions. Exactly one value, with only white space around it.
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::services::json {

struct Value {
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  bool integral = false;           // a number without fraction or exponent
  std::string text;                // the string's content, or the number as written
  std::vector<Value> items;        // an array's items; an object's member values
  std::vector<std::string> names;  // an object's member names, parallel to `items`
};

// The error names the byte offset; nesting deeper than `max_depth` is refused.
std::expected<Value, std::string> parse(std::string_view bytes, int max_depth = 64);

std::expected<std::string, std::string> as_string(const Value& v, std::string_view what);
std::expected<bool, std::string> as_bool(const Value& v, std::string_view what);
std::expected<std::uint64_t, std::string> as_u64(const Value& v, std::string_view what);
std::expected<std::uint32_t, std::string> as_u32(const Value& v, std::string_view what);
std::expected<double, std::string> as_f64(const Value& v, std::string_view what);

// Appends `text` as a JSON string (quotes, backslashes and control characters escaped).
void append_quoted(std::string& out, std::string_view text);

}  // namespace tavro::services::json
