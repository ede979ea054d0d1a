/*
 * Reads JSON strictly and reports problems as ReadError values. parse builds the tree while
 * checking depth and repeated keys. Fields::of then maps a record, in object or array form, to
 * named members, and the typed readers below fetch and check one member each. Fields holds
 * pointers into the tree and views of the names, so both must outlive it.
 */
#include "servers/json_strict.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <set>

#include "base/utf8.h"

namespace tavro::servers::json_detail {

namespace {

// Thrown by the parse callback to leave the JSON parser early. It is caught inside parse and never
// reaches a caller.
struct Refused {
  ReadError::Kind kind;
  std::string message;
};

}  // namespace

std::expected<json, ReadError> parse(std::string_view text) {
  // The keys of every open object, one list per nesting level; the lists are kept between objects
  // so that a long array of records does not allocate for each one.
  std::vector<std::vector<std::string>> keys;
  // Counts open arrays as well as objects: 64 nested arrays pass and the 65th is refused.
  std::size_t depth = 0;
  auto callback = [&](int, json::parse_event_t event, json& parsed) -> bool {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        if (++depth > MAX_DEPTH)
          throw Refused{ReadError::Kind::TooDeep, fmt::format("nesting deeper than {}", MAX_DEPTH)};
        // Depth grows by one at a time, so one new list is always enough.
        if (keys.size() < depth) keys.emplace_back();
        // Drops the keys of an earlier sibling. In [{"a":1},{"a":2}] both objects use the list of
        // level 2, and without this the second "a" would count as a duplicate.
        keys[depth - 1].clear();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        --depth;
        break;
      case json::parse_event_t::key: {
        const auto& key = parsed.get_ref<const std::string&>();
        auto& seen = keys[depth - 1];
        for (const auto& k : seen)
          if (k == key)
            throw Refused{ReadError::Kind::Duplicate, fmt::format("duplicate field `{}`", key)};
        seen.push_back(key);
        break;
      }
      case json::parse_event_t::value:
        break;
    }
    // Returning false would drop the value from the tree.
    return true;
  };
  // The strict parse refuses anything but spaces, tabs, line feeds and carriage returns after the
  // value.
  try {
    return json::parse(text.begin(), text.end(), callback, /*allow_exceptions=*/true,
                       /*ignore_comments=*/false);
  } catch (const Refused& r) {
    return std::unexpected(read_error(r.kind, r.message));
  } catch (const json::exception& e) {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> from "parse
    // error".
    if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    return std::unexpected(read_error(ReadError::Kind::Syntax, std::move(what)));
  }
}

std::string lossy_utf8(std::string_view s) { return base::text::replace_invalid_utf8(s); }

// Object members are matched by name, array elements by position. The names must fit in
// MAX_FIELDS.
std::expected<Fields, ReadError> Fields::of(const json& value,
                                            std::initializer_list<std::string_view> names,
                                            std::size_t defaulted_tail) {
  Fields f;
  for (auto name : names)
    if (f.count_ < MAX_FIELDS) f.members_[f.count_++] = {name, nullptr};
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string& key = it.key();
      for (std::size_t i = 0; i < f.count_; ++i)
        if (f.members_[i].first == key) {
          f.members_[i].second = &*it;
          break;
        }
    }
    return f;
  }
  if (value.is_array()) {
    std::size_t n = value.size();
    // With three names and a defaulted_tail of 1, arrays of two or three elements are accepted,
    // while one or four are refused.
    if (n > names.size() || n + defaulted_tail < names.size())
      return std::unexpected(
          read_error(ReadError::Kind::WrongLength,
                     fmt::format("invalid length {}, expected {} elements", n, names.size())));
    // A field left off the end gets nullptr, just like a member missing from an object, so readers
    // need not know which form was used.
    for (std::size_t i = 0; i < f.count_; ++i) f.members_[i].second = i < n ? &value[i] : nullptr;
    return f;
  }
  return std::unexpected(
      read_error(ReadError::Kind::WrongType, "invalid type: expected an object or an array"));
}

// A member present as JSON null gives a pointer to that null, not nullptr. This is why text
// reports a wrong type for it and opt_text tests for both.
const json* Fields::get(std::string_view name) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (members_[i].first == name) return members_[i].second;
  return nullptr;
}

#include "servers/pretty_writer.inc"

ReadError missing(std::string_view name) {
  return read_error(ReadError::Kind::Missing, fmt::format("missing field `{}`", name));
}
ReadError wrong_type(std::string_view name, std::string_view expected) {
  return read_error(ReadError::Kind::WrongType,
                    fmt::format("invalid type at `{}`: expected {}", name, expected));
}

std::expected<std::string, ReadError> text(const Fields& f, std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr) return std::unexpected(missing(name));
  if (!v->is_string()) return std::unexpected(wrong_type(name, "a string"));
  return v->get<std::string>();
}

std::expected<std::optional<std::string>, ReadError> opt_text(const Fields& f,
                                                              std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr || v->is_null()) return std::optional<std::string>{};
  if (!v->is_string()) return std::unexpected(wrong_type(name, "a string"));
  return std::optional<std::string>(v->get<std::string>());
}

std::expected<bool, ReadError> flag(const Fields& f, std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr) return std::unexpected(missing(name));
  if (!v->is_boolean()) return std::unexpected(wrong_type(name, "a boolean"));
  return v->get<bool>();
}

// Integers are accepted too: 7 reads as 7.0.
std::expected<double, ReadError> number(const Fields& f, std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr) return std::unexpected(missing(name));
  if (!v->is_number()) return std::unexpected(wrong_type(name, "a number"));
  return v->get<double>();
}

std::expected<std::optional<double>, ReadError> opt_number(const Fields& f, std::string_view name) {
  const json* v = f.get(name);
  if (v == nullptr || v->is_null()) return std::optional<double>{};
  if (!v->is_number()) return std::unexpected(wrong_type(name, "a number"));
  return std::optional<double>(v->get<double>());
}

// A number written with a fraction or exponent, such as 5.0, is refused even when its value is
// whole.
std::expected<std::int64_t, ReadError> integer_in(const json& v, std::string_view name,
                                                  std::int64_t lo, std::int64_t hi) {
  // The parser stores integers without a minus sign as unsigned, so they take this branch. It must
  // come first, because is_number_integer is true for them as well.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    // Compared as unsigned, so a value too big for int64 is refused before the cast could change
    // it. For a uint8_t field `hi` is 255: 19 passes and 256 fails.
    if (u > static_cast<std::uint64_t>(hi))
      return std::unexpected(read_error(ReadError::Kind::OutOfRange,
                                        fmt::format("integer out of range at `{}`", name)));
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < lo || i > hi)
      return std::unexpected(read_error(ReadError::Kind::OutOfRange,
                                        fmt::format("integer out of range at `{}`", name)));
    return i;
  }
  return std::unexpected(wrong_type(name, "an integer"));
}

// Goes through text because widening the float directly would expose its rounding: 0.1f would
// become 0.10000000149011612, while its shortest text "0.1" reads back as the double 0.1. JSON has
// no infinity or NaN, so those become null.
json float_value(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  // to_chars writes no terminating zero; r.ptr marks where the digits end.
  std::from_chars(buf, r.ptr, d);
  return d;
}

}  // namespace tavro::servers::json_detail
