#pragma once
// review/sgf/json_lite.h: a small strict JSON reader for analysis found inside records. It keeps
// objects as ordered (key, value) lists with repeated keys intact, so a reader can decide what a
// repeated key means, bounds nesting and refuses anything but white space after the value.

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::review::json_lite {

struct Member;

struct Value {
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // a string's contents, or a number's source text
  std::vector<Value> items;
  std::vector<Member> members;  // in the text's order, repeated keys kept
};

// An object's entry. A struct of its own rather than std::pair: the pair's traits would need
// Value complete inside Value, which clang refuses.
struct Member {
  std::string first;  // the key
  Value second;
};

inline constexpr int MAX_DEPTH = 127;

// Messages name the byte offset of a syntax error ("at byte 12: expected ':'").
[[nodiscard]] std::expected<Value, std::string> parse(std::string_view text,
                                                      int max_depth = MAX_DEPTH);

}  // namespace tavro::review::json_lite
