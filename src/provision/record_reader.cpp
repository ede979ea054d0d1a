/*
 * Turns a parsed JSON value into a table with one slot per expected name, which callers then
 * search by name. `pick` fills the slots or refuses the value's shape; `get`, `has` and `need`
 * only look the slots up. The slots point into the JSON value and the names are views, so both
 * must outlive the `Fields` object.
 */
#include "provision/record_reader.h"

#include <fmt/format.h>

namespace tavro::provision {

using base::json::Value;

ReadError missing_field(std::string_view name) {
  return read_error(ReadError::Kind::Missing, fmt::format("missing field `{}`", name));
}

std::expected<Fields, ReadError> Fields::pick(const Value& v, std::string_view record,
                                              std::initializer_list<std::string_view> names,
                                              bool allow_array, std::size_t min_array) {
  Fields f;
  f.names_.assign(names.begin(), names.end());
  f.values_.assign(f.names_.size(), nullptr);
  if (v.kind == Value::Kind::Array && allow_array) {
    // With `min_array` 2 and five names, arrays of 2 to 5 values pass; the slots past the array's
    // end stay null and read as absent.
    if (v.items.size() < min_array || v.items.size() > f.names_.size())
      return std::unexpected(
          read_error(ReadError::Kind::WrongLength,
                     fmt::format("invalid length {}, expected {} with {} elements", v.items.size(),
                                 record, f.names_.size())));
    for (std::size_t i = 0; i < v.items.size(); ++i) f.values_[i] = &v.items[i];
    return f;
  }
  if (v.kind != Value::Kind::Object)
    return std::unexpected(read_error(
        ReadError::Kind::WrongType,
        fmt::format("invalid type: {}, expected {}", base::json::kind_name(v.kind), record)));
  for (const auto& [name, value] : v.members) {
    for (std::size_t i = 0; i < f.names_.size(); ++i) {
      if (f.names_[i] != name) continue;
      // A filled slot marks the name as already seen, even when its first value was a JSON null.
      if (f.values_[i] != nullptr)
        return std::unexpected(
            read_error(ReadError::Kind::Duplicate, fmt::format("duplicate field `{}`", name)));
      f.values_[i] = &value;
    }
  }
  return f;
}

const Value* Fields::get(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return values_[i];
  return nullptr;
}

bool Fields::has(std::string_view name) const {
  const Value* v = get(name);
  return v != nullptr && v->kind != Value::Kind::Null;
}

std::expected<const Value*, ReadError> Fields::need(std::string_view name) const {
  const Value* v = get(name);
  // A JSON null passes here, because `get` returns a pointer to it; `has` is what counts it as
  // absent.
  if (v == nullptr) return std::unexpected(missing_field(name));
  return v;
}

}  // namespace tavro::provision
