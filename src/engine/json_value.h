#pragma once
// engine/json_value.h: the JSON value tree of the lines written to the engine, and their writer.
// Objects keep their keys in ascending byte order whatever order they were set in, so every line
// comes out with sorted keys at every depth. Floats are written in the shortest form that reads
// back to the same double, plain from 1e-5 to 1e15 and scientific outside ("1e+16", "1.5e-7").
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavro::engine {

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

class JsonValue {
 public:
  struct Null {
    bool operator==(const Null&) const = default;
  };
  using Storage = std::variant<Null, bool, std::uint64_t, std::int64_t, double, std::string,
                               JsonArray, JsonObject>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool b) : v_(b) {}
  JsonValue(int i) : v_(static_cast<std::int64_t>(i)) {}
  JsonValue(unsigned u) : v_(static_cast<std::uint64_t>(u)) {}
  JsonValue(std::int64_t i) : v_(i) {}
  JsonValue(std::uint64_t u) : v_(u) {}
  // A float that is not finite becomes null.
  JsonValue(double d);
  JsonValue(const char* s) : v_(std::string(s)) {}
  JsonValue(std::string s) : v_(std::move(s)) {}
  JsonValue(std::string_view s) : v_(std::string(s)) {}
  JsonValue(JsonArray a) : v_(std::move(a)) {}
  JsonValue(JsonObject o) : v_(std::move(o)) {}

  [[nodiscard]] const Storage& storage() const { return v_; }
  [[nodiscard]] bool is_null() const { return std::holds_alternative<Null>(v_); }
  bool operator==(const JsonValue& other) const { return v_ == other.v_; }

 private:
  Storage v_;
};

// Shortest round-trip text of a double in the wire layout ("7.0", "6.5", "1e+16", "-0.0").
// A value that is not finite gives "null".
void append_float(std::string& out, double value);
std::string format_float(double value);
// A JSON string with the wire escapes (control bytes, quote and backslash; everything else raw).
void append_string(std::string& out, std::string_view text);
// Compact text of a value (no whitespace).
void append_json(std::string& out, const JsonValue& value);
std::string to_json_text(const JsonValue& value);

}  // namespace tavro::engine
