/*
 * Maps JSON trees to typed values and back through one compile-time field table per record, which
 * drives both directions. read_from starts a ReadCtx and calls read_value, which picks a reader by
 * type; read_record walks its table and calls read_value again for the members. A mismatch throws
 * ReadError with the current key path from any depth, and read_from turns it into an unexpected
 * result. write_to_json mirrors this with write_value, write_record and a WriteCtx, whose path
 * serves log lines. A table's order sets both the order of written keys and the positions in a
 * record's array form.
 */
#pragma once
// settings/json_codec.h: private to the settings library: a strict typed JSON reader and an ordered
// writer for records described by field tables. Included only by the library's .cpp files.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "settings/settings.h"

namespace tavro::settings::detail {

using J = nlohmann::ordered_json;

// ---- parsing ------------------------------------------------------------------------------------

struct ParseOptions {
  // Keep every member of an object, repeated keys included (the record readers then refuse a
  // repeated field). Otherwise a repeated key's later value replaces the earlier one.
  bool keep_duplicates = false;
  // Counts brackets open at once: with 1, [5] passes and [[5]] is refused.
  std::size_t max_depth = 128;
};

// One JSON value with nothing but white space around it; the error names line and column.
std::expected<J, std::string> parse_json(std::string_view text, ParseOptions options = {});

// ---- reading ------------------------------------------------------------------------------------

struct ReadError {
  std::string path;  // "display.renderer", "ui.saved_layouts[0].name"; empty at the top
  std::string message;

  std::string text() const { return path.empty() ? message : path + ": " + message; }
};

// Strict can only refuse a repeated field when the text was parsed with keep_duplicates; otherwise
// the parser has merged the two before the reader sees them.
enum class Mode : std::uint8_t {
  Settings,  // missing trailing array elements are absent keys
  Strict,    // the small records: array form holds every field; repeated fields are refused
};

class ReadCtx {
 public:
  explicit ReadCtx(Mode mode) : mode_(mode) {}

  Mode mode() const { return mode_; }
  // For ui, saved_layouts and index 0 the path grows to ui.saved_layouts[0], and marks_ holds 0, 2
  // and 16, the length before each step.
  void push_key(std::string_view key) {
    marks_.push_back(path_.size());
    if (!path_.empty()) {
      path_ += '.';
    }
    path_ += key;
  }
  void push_index(std::size_t index) {
    marks_.push_back(path_.size());
    path_ += fmt::format("[{}]", index);
  }
  void pop() {
    // Cuts the path back to its length before the last push, separator included. Each push needs
    // one pop, and a pop without a push would read an empty vector.
    path_.resize(marks_.back());
    marks_.pop_back();
  }
  [[noreturn]] void fail(std::string message) const { throw ReadError{path_, std::move(message)}; }

 private:
  Mode mode_;
  std::string path_;
  std::vector<std::size_t> marks_;
};

// How a value of the wrong type is named in messages: "string \"x\"", "integer `5`", "map", ...
std::string unexpected(const J& value);
// Declared noreturn because value-returning readers such as read_unsigned and read_enum end in
// this call.
[[noreturn]] void fail_type(ReadCtx& ctx, const J& value, std::string_view expected);

// ---- writing ------------------------------------------------------------------------------------

class WriteCtx {
 public:
  // Only write_record pushes here, so a path inside a list or map is logged under the member that
  // holds it.
  void push_key(std::string_view key) {
    marks_.push_back(path_.size());
    if (!path_.empty()) {
      path_ += '.';
    }
    path_ += key;
  }
  void pop() {
    path_.resize(marks_.back());
    marks_.pop_back();
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::vector<std::size_t> marks_;
};

// The path as JSON text, or none (with a log line naming the key) when it is not valid UTF-8.
std::optional<J> write_path(const Path& path, const WriteCtx& ctx);
// The float written through its shortest 32-bit text, so 0.12F is written 0.12.
J write_f32(float value);

// ---- field tables -------------------------------------------------------------------------------

template <class R, class T>
struct Field {
  std::string_view key;
  T R::*member;
  // Used when reading; an absent field that is not required keeps the value the record was created
  // with.
  bool required = false;
  bool omit_none = false;  // an optional member without a value is left out when writing
};

template <class R, class T>
constexpr Field<R, T> field(std::string_view key, T R::*member) {
  return Field<R, T>{key, member, false, false};
}
template <class R, class T>
constexpr Field<R, T> required(std::string_view key, T R::*member) {
  return Field<R, T>{key, member, true, false};
}
// Without this flag an empty optional is written as null. On a member that is not optional the
// flag has no effect.
template <class R, class T>
constexpr Field<R, T> omit_none(std::string_view key, T R::*member) {
  return Field<R, T>{key, member, false, true};
}

// Specialised for every record: `name` ("FeedGame") and `fields()` (a tuple of Field).
template <class R>
struct Record;

// True once Record is specialised for the type, since the primary template is only declared. The
// specialisation has to come before the first read or write of the type.
template <class R>
concept IsRecord = requires {
  Record<R>::fields();
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};

template <class T>
struct Expectation {
  static std::string text() {
    if constexpr (std::is_same_v<T, bool>) {
      return "a boolean";
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      return "u8";
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
      return "u32";
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
      return "u64";
    } else if constexpr (std::is_same_v<T, float>) {
      return "f32";
    } else if constexpr (std::is_same_v<T, double>) {
      return "f64";
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Path>) {
      return "a string";
    } else if constexpr (IsVector<T>::value) {
      return "a sequence";
    } else if constexpr (IsStringMap<T>::value) {
      return "a map";
    } else if constexpr (IsOptional<T>::value) {
      // An optional is named after its content, although null is accepted as well.
      return Expectation<typename T::value_type>::text();
    } else if constexpr (IsRecord<T>) {
      return fmt::format("struct {}", Record<T>::name);
    } else {
      return "string or map";
    }
  }
};

// Declared early because the record, list and map readers below call it, and it calls them.
template <class T>
void read_value(const J& v, T& out, ReadCtx& ctx);
template <class T>
J write_value(const T& v, WriteCtx& ctx);

template <std::size_t N, class F>
constexpr void for_each_index(F&& f) {
  // The index arrives as an integral_constant, so the body can take a constant from its type for
  // std::get. Calls run from 0 up to N-1 in order, and a return in the body ends only that one
  // step.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
  }
  (std::make_index_sequence<N>{});
}

template <class T>
std::uint64_t read_unsigned(const J& v, ReadCtx& ctx) {
  constexpr std::uint64_t max = std::numeric_limits<T>::max();
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    // For u8 the limit is 255, so 256 is refused here before the caller narrows the result.
    if (n > max) {
      ctx.fail(fmt::format("invalid value: integer `{}`, expected {}", n, Expectation<T>::text()));
    }
    return n;
  }
  if (v.is_number_integer()) {  // negative, or written "-0"
    if (v.get<std::int64_t>() == 0) {
      return 0;
    }
    ctx.fail(fmt::format("invalid value: integer `{}`, expected {}", v.get<std::int64_t>(),
                         Expectation<T>::text()));
  }
  // Floats end here too: 5.0 is refused even though it is whole.
  fail_type(ctx, v, Expectation<T>::text());
}

double read_number(const J& v, ReadCtx& ctx, std::string_view expected);

// The enumeration forms: "spelling", or {"spelling": null}.
template <SettingsEnum E>
E read_enum(const J& v, ReadCtx& ctx) {
  // Never returns; the result type only lets the callers below write it as a return value.
  auto unknown = [&](const std::string& name) -> E {
    std::string list;
    for (std::size_t i = 0; i < Spellings<E>::names.size(); ++i) {
      list += fmt::format("{}`{}`", i == 0 ? "" : ", ", Spellings<E>::names[i]);
    }
    ctx.fail(fmt::format("unknown variant `{}`, expected one of {}", name, list));
  };
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (auto e = from_string<E>(s)) {
      return *e;
    }
    return unknown(s);
  }
  if (v.is_object()) {
    if (v.size() != 1) {
      ctx.fail("invalid type: map, expected map with a single key");
    }
    const auto it = v.begin();
    const auto e = from_string<E>(it.key());
    if (!e) {
      return unknown(it.key());
    }
    if (!it.value().is_null()) {
      fail_type(ctx, it.value(), "unit variant");
    }
    return *e;
  }
  fail_type(ctx, v, "string or map");
}

// Takes no ReadCtx, so it has no key path to report with.
std::vector<PopoutRecord> read_popouts(const J& v);

template <IsRecord R>
void read_record(const J& v, R& out, ReadCtx& ctx) {
  constexpr auto fields = Record<R>::fields();
  constexpr std::size_t n = std::tuple_size_v<decltype(fields)>;
  std::array<bool, n> seen{};
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& key = it.key();
      // A key that matches no field is passed over without an error, in both modes.
      bool matched = false;
      for_each_index<n>([&](auto index) {
        constexpr std::size_t i = decltype(index)::value;
        const auto& f = std::get<i>(fields);
        // A step cannot break out of the walk, so matched turns the remaining indexes into no-ops.
        if (matched || key != f.key) {
          return;
        }
        matched = true;
        if (seen[i] && ctx.mode() == Mode::Strict) {
          ctx.fail(fmt::format("duplicate field `{}`", f.key));
        }
        seen[i] = true;
        ctx.push_key(f.key);
        read_value(it.value(), out.*(f.member), ctx);
        ctx.pop();
      });
    }
    for_each_index<n>([&](auto index) {
      constexpr std::size_t i = decltype(index)::value;
      const auto& f = std::get<i>(fields);
      if (f.required && !seen[i]) {
        ctx.fail(fmt::format("missing field `{}`", f.key));
      }
    });
    return;
  }
  if (v.is_array()) {
    const std::size_t count = v.size();
    // Take three fields of which only the first is required: in Settings mode one element is
    // enough and the other members keep their values, while an empty array is refused. Strict
    // wants all three.
    bool missing_required = false;
    for_each_index<n>([&](auto index) {
      constexpr std::size_t i = decltype(index)::value;
      if (i >= count && std::get<i>(fields).required) {
        missing_required = true;
      }
    });
    if (count < n && (ctx.mode() == Mode::Strict || missing_required)) {
      ctx.fail(fmt::format("invalid length {}, expected struct {} with {} element{}", count,
                           Record<R>::name, n, n == 1 ? "" : "s"));
    }
    if (count > n) {
      ctx.fail(fmt::format("invalid length {}, expected fewer elements in array", count));
    }
    for_each_index<n>([&](auto index) {
      constexpr std::size_t i = decltype(index)::value;
      // Elements are matched by table position, so moving a field in the table changes the meaning
      // of existing arrays.
      if (i < count) {
        ctx.push_index(i);
        read_value(v[i], out.*(std::get<i>(fields).member), ctx);
        ctx.pop();
      }
    });
    return;
  }
  fail_type(ctx, v, Expectation<R>::text());
}

// An image source: {"file": path}.
inline void read_image_source(const J& v, ImageSource& out, ReadCtx& ctx) {
  // A bare string is an error either way; the right spelling gets its own message because only the
  // path is lacking.
  if (v.is_string()) {
    if (v.get_ref<const std::string&>() == "file") {
      ctx.fail("invalid type: unit variant, expected newtype variant");
    }
    ctx.fail(fmt::format("unknown variant `{}`, expected `file`", v.get_ref<const std::string&>()));
  }
  if (!v.is_object()) {
    fail_type(ctx, v, "string or map");
  }
  if (v.size() != 1) {
    ctx.fail("invalid type: map, expected map with a single key");
  }
  const auto it = v.begin();
  if (it.key() != "file") {
    ctx.fail(fmt::format("unknown variant `{}`, expected `file`", it.key()));
  }
  ctx.push_key("file");
  read_value(it.value(), out.file, ctx);
  ctx.pop();
}

inline void read_pair(const J& v, std::array<std::uint8_t, 2>& out, ReadCtx& ctx) {
  if (!v.is_array()) {
    fail_type(ctx, v, "an array of length 2");
  }
  // Both elements must be there, and each must fit u8: [3, 300] fails with the path ending in [1].
  if (v.size() != 2) {
    ctx.fail(fmt::format("invalid length {}, expected an array of length 2", v.size()));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    ctx.push_index(i);
    read_value(v[i], out[i], ctx);
    ctx.pop();
  }
}

template <class T>
void read_sequence(const J& v, T& out, ReadCtx& ctx) {
  if (!v.is_array()) {
    fail_type(ctx, v, "a sequence");
  }
  // Filled aside and moved at the end, so a failing element leaves out as it was.
  T list;
  list.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    typename T::value_type value{};
    ctx.push_index(i);
    read_value(v[i], value, ctx);
    ctx.pop();
    list.push_back(std::move(value));
  }
  out = std::move(list);
}

template <class T>
void read_string_map(const J& v, T& out, ReadCtx& ctx) {
  if (!v.is_object()) {
    fail_type(ctx, v, "a map");
  }
  T map;
  for (auto it = v.begin(); it != v.end(); ++it) {
    typename T::mapped_type value{};
    ctx.push_key(it.key());
    read_value(it.value(), value, ctx);
    ctx.pop();
    // If the parser kept a repeated key, the later value wins here, as it does when the parser
    // merges them.
    map.insert_or_assign(it.key(), std::move(value));
  }
  out = std::move(map);
}

template <class T>
void read_value(const J& v, T& out, ReadCtx& ctx) {
  // The first matching branch wins, so special types come before the general tests: a vector of
  // PopoutRecord must not reach the IsVector branch.
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) {
      fail_type(ctx, v, "a boolean");
    }
    out = v.get<bool>();
  } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint32_t> ||
                       std::is_same_v<T, std::uint64_t>) {
    out = static_cast<T>(read_unsigned<T>(v, ctx));
  } else if constexpr (std::is_same_v<T, float>) {
    const double d = read_number(v, ctx, "f32");
    const auto f = static_cast<float>(d);
    // 1e39 is a finite double but too large for a float, hence a second check after the one in
    // read_number.
    if (!std::isfinite(f)) {
      ctx.fail(fmt::format("invalid value: {} is out of range for f32", d));
    }
    out = f;
  } else if constexpr (std::is_same_v<T, double>) {
    out = read_number(v, ctx, "f64");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) {
      fail_type(ctx, v, "a string");
    }
    out = v.get_ref<const std::string&>();
  } else if constexpr (std::is_same_v<T, Path>) {
    if (!v.is_string()) {
      fail_type(ctx, v, "a string");
    }
    out = Path(v.get_ref<const std::string&>());
  } else if constexpr (std::is_same_v<T, JsonValue>) {
    out = JsonValue(v);
  } else if constexpr (std::is_same_v<T, std::array<std::uint8_t, 2>>) {
    read_pair(v, out, ctx);
  } else if constexpr (std::is_same_v<T, ImageSource>) {
    read_image_source(v, out, ctx);
  } else if constexpr (std::is_same_v<T, std::vector<PopoutRecord>>) {
    out = read_popouts(v);
  } else if constexpr (IsOptional<T>::value) {
    // An explicit null clears the member, while an absent key leaves its default.
    if (v.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      read_value(v, value, ctx);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    read_sequence(v, out, ctx);
  } else if constexpr (IsStringMap<T>::value) {
    read_string_map(v, out, ctx);
  } else if constexpr (SettingsEnum<T>) {
    out = read_enum<T>(v, ctx);
  } else {
    static_assert(IsRecord<T>, "no reader for this type");
    // Starts from the type's defaults, so keys absent from a nested object fall back to those and
    // not to what out held before.
    T record{};
    read_record(v, record, ctx);
    out = std::move(record);
  }
}

template <IsRecord R>
J write_record(const R& r, WriteCtx& ctx) {
  constexpr auto fields = Record<R>::fields();
  constexpr std::size_t n = std::tuple_size_v<decltype(fields)>;
  J o = J::object();
  auto& object = o.get_ref<J::object_t&>();
  object.reserve(n);  // growing would copy the members written so far
  // Appending to the underlying vector skips ordered_json's search for an equal key, so the keys
  // of a table have to differ.
  auto& members = static_cast<std::vector<std::pair<const std::string, J>>&>(object);
  for_each_index<n>([&](auto index) {
    constexpr std::size_t i = decltype(index)::value;
    const auto& f = std::get<i>(fields);
    const auto& member = r.*(f.member);
    if constexpr (IsOptional<std::remove_cvref_t<decltype(member)>>::value) {
      if (f.omit_none && !member) {
        return;
      }
    }
    // Pushed before the value is written, so that write_path can name the key in its log line.
    ctx.push_key(f.key);
    members.emplace_back(std::string(f.key), write_value(member, ctx));
    ctx.pop();
  });
  return o;
}

template <class T>
J write_value(const T& v, WriteCtx& ctx) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> ||
                std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint64_t> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    return J(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return write_f32(v);
  } else if constexpr (std::is_same_v<T, Path>) {
    return write_path(v, ctx).value_or(J());
  } else if constexpr (std::is_same_v<T, JsonValue>) {
    return v.get();
  } else if constexpr (std::is_same_v<T, std::array<std::uint8_t, 2>>) {
    return J::array({v[0], v[1]});
  } else if constexpr (std::is_same_v<T, ImageSource>) {
    J o = J::object();
    o["file"] = write_path(v.file, ctx).value_or(J());
    return o;
  } else if constexpr (IsOptional<T>::value) {
    if (!v) {
      return J();
    }
    using V = typename T::value_type;
    if constexpr (std::is_same_v<V, Path>) {
      // The null written for a path that is not UTF-8 reads back as an empty optional.
      return write_path(*v, ctx).value_or(J());
    } else if constexpr (std::is_same_v<V, ImageSource>) {
      // The whole optional becomes null, which reads back as none; an object around a null path
      // would be refused by read_image_source.
      if (!write_path(v->file, ctx)) {
        return J();  // a picture that cannot be named in the file is left out
      }
      return write_value(*v, ctx);
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
      // A number without a JSON spelling counts as no value.
      if (!std::isfinite(*v)) {
        return J();
      }
      return write_value(*v, ctx);
    } else {
      return write_value(*v, ctx);
    }
  } else if constexpr (IsVector<T>::value) {
    J a = J::array();
    for (const auto& element : v) {
      if constexpr (std::is_same_v<typename T::value_type, Path>) {
        // An entry that cannot be written is dropped, so the list may come out shorter than v; a
        // null in its place would be refused on reading.
        if (auto p = write_path(element, ctx)) {
          a.push_back(std::move(*p));
        }
      } else {
        a.push_back(write_value(element, ctx));
      }
    }
    return a;
  } else if constexpr (IsStringMap<T>::value) {
    J o = J::object();
    auto& object = o.get_ref<J::object_t&>();
    object.reserve(v.size());
    // The keys come from a map and are distinct, so they can be appended without a search.
    auto& members = static_cast<std::vector<std::pair<const std::string, J>>&>(object);
    for (const auto& [key, value] : v) {  // std::map: ascending byte order
      members.emplace_back(key, write_value(value, ctx));
    }
    return o;
  } else if constexpr (SettingsEnum<T>) {
    return J(std::string(to_string(v)));
  } else {
    static_assert(IsRecord<T>, "no writer for this type");
    return write_record(v, ctx);
  }
}

// Reads a record from a parsed value; the error carries the key path.
template <class T>
std::expected<T, ReadError> read_from(const J& v, Mode mode) {
  ReadCtx ctx(mode);
  T out{};
  // Only ReadError is caught; a failed allocation, for one, passes through. On failure out is
  // given up, so the caller does not see a partly filled value.
  try {
    read_value(v, out, ctx);
  } catch (ReadError& e) {
    return std::unexpected(std::move(e));
  }
  return out;
}

template <class T>
J write_to_json(const T& v) {
  // Writing has no error result: a path that is not UTF-8 becomes null or is left out, and
  // write_path logs its key.
  WriteCtx ctx;
  return write_value(v, ctx);
}

// Pretty text with two-space indentation; invalid UTF-8 in texts is replaced, never an error.
std::string dump_pretty(const J& value);

}  // namespace tavro::settings::detail
