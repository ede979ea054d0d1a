/*
 * Parses JSON text into ordered trees, names values for error messages, and writes trees, paths
 * and floats as JSON. parse_json drives TreeBuilder through the nlohmann SAX parser: events place
 * values into the innermost open container on a stack, and the first refusal stops the parse. When
 * the refusal is for depth, the text is scanned a second time to find the position. JsonValue
 * wraps a finished tree in a shared constant pointer, with an empty pointer standing for null.
 */
#include "settings/json_codec.h"

#include <charconv>
#include <system_error>

#include "base/log.h"
#include "base/utf8.h"

namespace tavro::settings {

JsonValue::JsonValue() = default;

JsonValue::JsonValue(const nlohmann::ordered_json& value) {
  // Null is stored as no pointer, so is_null needs no look at the tree.
  if (!value.is_null()) {
    value_ = std::make_shared<const nlohmann::ordered_json>(value);
  }
}

JsonValue::JsonValue(nlohmann::ordered_json&& value) {
  if (!value.is_null()) {
    value_ = std::make_shared<const nlohmann::ordered_json>(std::move(value));
  }
}

std::optional<JsonValue> JsonValue::parse(std::string_view text) {
  // Default options apply: 128 levels at most, and the later of two equal keys wins.
  auto parsed = detail::parse_json(text);
  if (!parsed) {
    return std::nullopt;
  }
  return JsonValue(std::move(*parsed));
}

const nlohmann::ordered_json& JsonValue::get() const {
  // The reference to this null stays good for the whole run; one to a held tree lasts only while
  // some owner still shares that tree.
  static const nlohmann::ordered_json null_value;
  return value_ ? *value_ : null_value;
}

bool JsonValue::is_null() const { return !value_; }

std::string JsonValue::dump() const {
  // Compact, on one line; bytes that are not UTF-8 are replaced, where the default handler would
  // throw.
  return get().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool operator==(const JsonValue& a, const JsonValue& b) {
  // Copies share one tree, so equal pointers, two nulls included, spare a full comparison.
  if (a.value_ == b.value_) {
    return true;
  }
  return a.get() == b.get();
}

}  // namespace tavro::settings

namespace tavro::settings::detail {

namespace {

// Builds the value tree from SAX events, bounding the depth and optionally keeping repeated keys.
// An object's members are gathered in a movable list and placed into the object when it closes
// (growing an ordered object member by member would copy its whole subtrees).
class TreeBuilder {
 public:
  explicit TreeBuilder(ParseOptions options) : options_(options) {}

  // The result of a handler tells the parser whether to go on; false ends the parse.
  bool null() { return add(J()); }
  bool boolean(bool v) { return add(J(v)); }
  bool number_integer(J::number_integer_t v) { return add(J(v)); }
  bool number_unsigned(J::number_unsigned_t v) { return add(J(v)); }
  bool number_float(J::number_float_t v, const J::string_t& /*text*/) { return add(J(v)); }
  bool string(J::string_t& v) { return add(J(std::move(v))); }
  bool binary(J::binary_t& /*v*/) { return fail_with("binary values are not JSON"); }

  bool start_object(std::size_t /*size*/) { return open(J::object()); }
  bool end_object() {
    Frame& frame = stack_.back();
    auto& object = frame.node->get_ref<J::object_t&>();
    object.reserve(frame.members.size());
    // Appending through the vector base skips the search for an equal key that ordered_json's own
    // emplace makes. That keeps repeated members when they are asked for; otherwise place has
    // merged them already.
    auto& members = static_cast<std::vector<std::pair<const std::string, J>>&>(object);
    for (auto& [key, value] : frame.members) {
      members.emplace_back(std::move(key), std::move(value));
    }
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t /*size*/) { return open(J::array()); }
  bool end_array() {
    stack_.pop_back();
    return true;
  }
  // The key event comes before its value, so the key waits in key_ until place uses it.
  bool key(J::string_t& k) {
    key_ = std::move(k);
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (!what.empty() && what.front() == '[') {
      if (const auto end = what.find("] "); end != std::string::npos) {
        what.erase(0, end + 2);
      }
    }
    error_ = std::move(what);
    return false;
  }

  J take_root() { return std::move(root_); }
  const std::string& error() const { return error_; }
  bool too_deep() const { return too_deep_; }

 private:
  struct Frame {
    J* node = nullptr;
    std::vector<std::pair<std::string, J>> members;  // objects only
  };

  bool fail_with(std::string message) {
    error_ = std::move(message);
    return false;
  }

  // Places `value` where the parser stands; returns a pointer to it.
  J* place(J&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& frame = stack_.back();
    if (frame.node->is_array()) {
      frame.node->push_back(std::move(value));
      return &frame.node->back();
    }
    // The members a=1, b=2, a=3 become a=3, b=2: the value changes and the first position stays.
    if (!options_.keep_duplicates) {
      for (auto& member : frame.members) {
        if (member.first == key_) {  // the later value replaces the earlier one
          member.second = std::move(value);
          return &member.second;
        }
      }
    }
    frame.members.emplace_back(std::move(key_), std::move(value));
    return &frame.members.back().second;
  }

  bool add(J&& value) {
    place(std::move(value));
    return true;
  }

  bool open(J&& container) {
    // With max_depth 2 the text [[[1]]] has two open frames at the third bracket and is refused
    // there.
    if (stack_.size() >= options_.max_depth) {
      too_deep_ = true;
      return fail_with(
          fmt::format("nesting deeper than {} levels is not accepted", options_.max_depth));
    }
    // The frame keeps a pointer into the parent. It stays valid because the parent gets no further
    // element until this container closes.
    J* node = place(std::move(container));
    stack_.push_back(Frame{node, {}});
    return true;
  }

  ParseOptions options_;
  J root_;
  std::vector<Frame> stack_;
  std::string key_;
  std::string error_;
  bool too_deep_ = false;
};

// Line and column (both from 1) of the bracket that opens one level more than `max_depth`.
std::pair<std::size_t, std::size_t> deep_position(std::string_view text, std::size_t max_depth) {
  // The SAX start events carry no position, so the brackets are counted again from the text.
  std::size_t depth = 0;
  std::size_t line = 1;
  std::size_t column = 0;
  // Brackets inside a string do not nest, and an escaped quote does not end the string.
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    // Columns count bytes, not characters.
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
    }
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) {
        return {line, column};
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {line, column};
}

}  // namespace

std::expected<J, std::string> parse_json(std::string_view text, ParseOptions options) {
  TreeBuilder builder(options);
  // The last argument makes anything but white space after the value an error.
  const bool ok = J::sax_parse(text.begin(), text.end(), &builder, J::input_format_t::json, true);
  if (!ok && builder.too_deep()) {
    const auto [line, column] = deep_position(text, options.max_depth);
    return std::unexpected(
        fmt::format("parse error at line {}, column {}: {}", line, column, builder.error()));
  }
  if (!ok) {
    return std::unexpected(builder.error().empty() ? std::string("invalid JSON") : builder.error());
  }
  return builder.take_root();
}

std::string unexpected(const J& value) {
  switch (value.type()) {
    case J::value_t::null:
      return "null";
    case J::value_t::boolean:
      return fmt::format("boolean `{}`", value.get<bool>());
    case J::value_t::number_integer:
      return fmt::format("integer `{}`", value.get<std::int64_t>());
    case J::value_t::number_unsigned:
      return fmt::format("integer `{}`", value.get<std::uint64_t>());
    case J::value_t::number_float: {
      std::string number = fmt::format("{}", value.get<double>());
      // A text of digits alone, such as 5, becomes 5.0, so the message still shows a float.
      // Exponents, nan and inf stay as they are.
      if (number.find_first_of(".eEni") == std::string::npos) {
        number += ".0";
      }
      return fmt::format("floating point `{}`", number);
    }
    case J::value_t::string:
      return fmt::format("string {}", value.dump(-1, ' ', false, J::error_handler_t::replace));
    case J::value_t::array:
      return "sequence";
    case J::value_t::object:
      return "map";
    case J::value_t::binary:
    case J::value_t::discarded:
      break;
  }
  return "value";
}

void fail_type(ReadCtx& ctx, const J& value, std::string_view expected) {
  ctx.fail(fmt::format("invalid type: {}, expected {}", unexpected(value), expected));
}

double read_number(const J& v, ReadCtx& ctx, std::string_view expected) {
  if (!v.is_number()) {
    fail_type(ctx, v, expected);
  }
  const double d = v.get<double>();
  if (!std::isfinite(d)) {
    ctx.fail(fmt::format("invalid value: number out of range, expected {}", expected));
  }
  return d;
}

std::optional<J> write_path(const Path& path, const WriteCtx& ctx) {
  const std::string& text = path.native();
  // The caller decides what none means: a list drops the entry, a single path becomes null.
  if (!base::text::is_valid_utf8(text)) {
    base::log::warn("tavro_settings::file",
                    "path is not valid UTF-8; left out of the settings file",
                    {base::log::field("key", ctx.path())});
    return std::nullopt;
  }
  return J(text);
}

J write_f32(float value) {
  // JSON has no spelling for infinity or NaN.
  if (!std::isfinite(value)) {
    return J();
  }
  std::array<char, 64> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  // Widening 0.1F directly gives 0.10000000149011612; reading its shortest text, 0.1, as a double
  // gives 0.1. The plain widening stays as the fallback.
  double d = value;
  if (ec == std::errc()) {
    std::from_chars(buf.data(), end, d);
  }
  return J(d);
}

std::string dump_pretty(const J& value) {
  std::string out;
  // Room for 262,144 bytes at the start, so smaller texts are written without reallocation.
  out.reserve(256U << 10U);
  nlohmann::detail::serializer<J> writer(nlohmann::detail::output_adapter<char, std::string>(out),
                                         ' ', J::error_handler_t::replace);
  // Pretty form, with non-ASCII characters kept as UTF-8 and not escaped.
  writer.dump(value, true, false, 2);
  return out;
}

}  // namespace tavro::settings::detail
