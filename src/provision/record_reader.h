#pragma once
// provision/record_reader.h: picks the members of one record out of a JSON object (or the
// positional array form), refusing repeated known members and skipping unknown ones; typed reads
// worded as the readers report them.
#include <expected>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "provision/read_error.h"

namespace tavro::provision {

class Fields {
 public:
  // `names` in declaration order. `allow_array`: also accept the array of values in that order;
  // `min_array` is the length below which an array is refused.
  static std::expected<Fields, ReadError> pick(const base::json::Value& v, std::string_view record,
                                               std::initializer_list<std::string_view> names,
                                               bool allow_array = false, std::size_t min_array = 0);

  // The value of a member, or null when absent (or given as null).
  const base::json::Value* get(std::string_view name) const;
  // The value, or the reader's missing-field error.
  std::expected<const base::json::Value*, ReadError> need(std::string_view name) const;
  // Present and not null.
  bool has(std::string_view name) const;

 private:
  std::vector<std::string_view> names_;
  std::vector<const base::json::Value*> values_;
};

ReadError missing_field(std::string_view name);

// A typed read's error in the catalogue and record readers' words.
template <typename T>
std::expected<T, ReadError> worded(std::expected<T, base::json::TypeError> r) {
  if (!r)
    return std::unexpected(
        read_error(r.error().problem == base::json::TypeError::Problem::OutOfRange
                       ? ReadError::Kind::OutOfRange
                       : ReadError::Kind::WrongType,
                   base::json::to_string(r.error())));
  return std::move(*r);
}

}  // namespace tavro::provision
