#pragma once
// help/markup.h: the inline markup of the manual's texts. A key chord stands between U+E000 and
// U+E001, a command or interface name between U+E002 and U+E003; the renderer draws them as key
// chips and strong names, the search removes them.
//
//   auto runs = help::parse_markup("Press \uE000Ctrl+S\uE001 to save");   // plain, key, plain
//   help::strip_markup(text);    // the text without the four markers
//
// Markers need not pair: a start marker styles the rest of the text, either end marker ends
// either style, and runs are never empty.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::help {

inline constexpr std::string_view KEY_START = "\uE000";
inline constexpr std::string_view KEY_END = "\uE001";
inline constexpr std::string_view NAME_START = "\uE002";
inline constexpr std::string_view NAME_END = "\uE003";

enum class RunStyle : std::uint8_t { Plain = 0, Key = 1, Name = 2 };

struct MarkupRun {
  RunStyle style = RunStyle::Plain;
  std::string text;
  bool operator==(const MarkupRun&) const = default;
};

std::vector<MarkupRun> parse_markup(std::string_view text);
std::string strip_markup(std::string_view text);

// A text wrapped as a name or as a key chord.
std::string marked(std::string_view text);
std::string key_marked(std::string_view text);

// The characters of a text (invalid UTF-8 read as U+FFFD, one per bad byte).
std::u32string chars_of(std::string_view text);
std::string utf8_of(std::u32string_view chars);
// The characters folded to lower case one for one: each replaced by the first character of its
// lower-case mapping, so positions in the folded sequence are positions in the text.
std::u32string folded_chars(std::string_view text);
std::u32string fold(std::u32string_view chars);

// Every position at which `term` occurs in `chars` (overlapping ones too); none for an empty term
// or one longer than the sequence.
std::vector<std::size_t> find_all(std::u32string_view chars, std::u32string_view term);

// Which characters of `text` (by position) a highlight term matches, case folded: the union of
// every occurrence of every term.
std::vector<bool> highlight_marks(std::string_view text, const std::vector<std::string>& terms);

}  // namespace tavro::help
