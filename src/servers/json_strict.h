#pragma once
// servers/json_strict.h: strict reading helpers for the servers' JSON (internal; includes the full
// JSON header, so only .cpp files include it).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "servers/read_error.h"

namespace tavro::servers::json_detail {

using nlohmann::json;

inline constexpr std::size_t MAX_DEPTH = 64;

// Parses one JSON value from `text` (valid UTF-8), with nothing but spaces, tabs, line feeds and
// carriage returns after it. A key given twice in one object and nesting deeper than MAX_DEPTH are
// refused. The error names the problem (and the line and column for syntax errors).
std::expected<json, ReadError> parse(std::string_view text);

// The bytes as UTF-8, every invalid sequence replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// The members of a record read from an object (any order, unknown members skipped) or from an
// array holding the values in declaration order.
class Fields {
 public:
  // `defaulted_tail`: how many of the last fields may be left out of the array form.
  static std::expected<Fields, ReadError> of(const json& value,
                                             std::initializer_list<std::string_view> names,
                                             std::size_t defaulted_tail = 0);
  // The member's value; nullptr when it is missing.
  const json* get(std::string_view name) const;

 private:
  static constexpr std::size_t MAX_FIELDS = 12;
  std::pair<std::string_view, const json*> members_[MAX_FIELDS];
  std::size_t count_ = 0;
};

// Pretty JSON in the cache's form (two spaces per level, ": " after a key), written directly.
class PrettyWriter {
 public:
  void begin_array();
  void end_array();
  void begin_object();
  void end_object();
  void key(std::string_view name);
  void string(std::string_view text);
  void optional_string(const std::optional<std::string>& text);
  void integer(std::int64_t value);
  void boolean(bool value);
  void null();
  void real(float value);  // shortest text that reads back; null when not finite
  std::string take() { return std::move(out_); }

 private:
  void value_start();
  void newline();
  void quoted(std::string_view text);
  std::string out_;
  std::vector<bool> first_;  // per open container: no element written yet
  bool after_key_ = false;
};

ReadError missing(std::string_view name);
ReadError wrong_type(std::string_view name, std::string_view expected);

std::expected<std::string, ReadError> text(const Fields& f, std::string_view name);
// Missing or null read as none.
std::expected<std::optional<std::string>, ReadError> opt_text(const Fields& f,
                                                              std::string_view name);
std::expected<bool, ReadError> flag(const Fields& f, std::string_view name);
std::expected<double, ReadError> number(const Fields& f, std::string_view name);
std::expected<std::optional<double>, ReadError> opt_number(const Fields& f, std::string_view name);

// A JSON integer (never a floating-point number) within [lo, hi].
std::expected<std::int64_t, ReadError> integer_in(const json& v, std::string_view name,
                                                  std::int64_t lo, std::int64_t hi);
template <class T>
std::expected<T, ReadError> integer(const Fields& f, std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr) return std::unexpected(missing(name));
  auto r = integer_in(*v, name, std::numeric_limits<T>::min(),
                      static_cast<std::int64_t>(std::numeric_limits<T>::max()));
  if (!r) return std::unexpected(r.error());
  return static_cast<T>(*r);
}
template <class T>
std::expected<std::optional<T>, ReadError> opt_integer(const Fields& f, std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr || v->is_null()) return std::optional<T>{};
  auto r = integer_in(*v, name, std::numeric_limits<T>::min(),
                      static_cast<std::int64_t>(std::numeric_limits<T>::max()));
  if (!r) return std::unexpected(r.error());
  return std::optional<T>(static_cast<T>(*r));
}

// A float written as the shortest text that reads back to the same float, as a JSON number.
json float_value(float value);

}  // namespace tavro::servers::json_detail
