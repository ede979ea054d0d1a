#pragma once
// services/field_words.h: the services' wording of the JSON reader's typed-read errors, as
// their messages give them ("invalid type: `advice` is a number, expected a string").
//   auto a = worded(json::as_string(*advice, "`advice`"));   // std::expected<std::string,
//   ReadError>
#include <fmt/format.h>

#include <expected>
#include <string>
#include <string_view>

#include "base/json.h"
#include "services/read_error.h"

namespace tavro::services {

inline std::string_view kind_words(base::json::Kind kind) {
  switch (kind) {
    case base::json::Kind::Null:
      return "null";
    case base::json::Kind::Bool:
      return "a boolean";
    case base::json::Kind::Number:
      return "a number";
    case base::json::Kind::String:
      return "a string";
    case base::json::Kind::Array:
      return "an array";
    case base::json::Kind::Object:
      return "an object";
  }
  return "a value";
}

inline std::string json_words(const base::json::TypeError& e) {
  if (e.problem == base::json::TypeError::Problem::OutOfRange)
    return fmt::format("{}: {} is out of range", e.path, e.number);
  return fmt::format("invalid type: {} is {}, expected {}", e.path, kind_words(e.found),
                     base::json::want_text(e.wanted));
}

template <typename T>
std::expected<T, ReadError> worded(std::expected<T, base::json::TypeError> r) {
  if (!r)
    return std::unexpected(
        read_error(r.error().problem == base::json::TypeError::Problem::OutOfRange
                       ? ReadError::Kind::OutOfRange
                       : ReadError::Kind::WrongType,
                   json_words(r.error())));
  return std::move(*r);
}

}  // namespace tavro::services
