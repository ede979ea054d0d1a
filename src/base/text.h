#pragma once
// base/text.h: white space trimmed from the ends of text, the one implementation every part of
// the program uses. Two kinds:
//   text::trim(" a b\n")               // "a b": ASCII white space (" \t\n\v\f\r")
//   text::trim(line, " \t")            // only the bytes the caller names
//   text::trim_unicode("\u3000a\u00A0")   // "a": every Unicode White_Space character
// Results are views into the argument; an all-blank text gives an empty view. The ASCII forms
// look at bytes only, so UTF-8 text passes through them untouched. The Unicode forms read UTF-8
// with base/utf8's decoder: a byte that starts no well-formed sequence is no white space and
// stays, so an overlong or cut-short form of a space is kept.
// Not here: splitting, case folding, white space inside the text.
#include <string_view>

namespace tavro::base::text {

// The white space of the C locale's isspace.
inline constexpr std::string_view ASCII_SPACE = " \t\n\v\f\r";

// `s` without the bytes of `space` at its start.
constexpr std::string_view trim_start(std::string_view s, std::string_view space = ASCII_SPACE) {
  while (!s.empty() && space.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
  return s;
}

// `s` without the bytes of `space` at its end.
constexpr std::string_view trim_end(std::string_view s, std::string_view space = ASCII_SPACE) {
  while (!s.empty() && space.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

// `s` without the bytes of `space` at either end.
constexpr std::string_view trim(std::string_view s, std::string_view space = ASCII_SPACE) {
  return trim_end(trim_start(s, space), space);
}

// True for the code points of Unicode's White_Space property: U+0009..U+000D, U+0020, U+0085,
// U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
constexpr bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// UTF-8 `s` without White_Space characters at its start, its end, or both.
[[nodiscard]] std::string_view trim_unicode_start(std::string_view s);
[[nodiscard]] std::string_view trim_unicode_end(std::string_view s);
[[nodiscard]] std::string_view trim_unicode(std::string_view s);

}  // namespace tavro::base::text
