#pragma once
// sgf/text.h: small text helpers shared by the record readers.
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"

namespace tavro::sgf::text {

// White space in the Unicode sense (the White_Space property), read from UTF-8.
using ::tavro::base::text::trim_unicode;
using ::tavro::base::text::trim_unicode_end;
using ::tavro::base::text::trim_unicode_start;

// Splits at line feeds; a carriage return right before a line feed belongs to the separator.
// A last line without line feed counts; a text ending in a line feed has no empty last line.
[[nodiscard]] std::vector<std::string_view> split_lines(std::string_view s);

// Splits at every occurrence of `sep` (consecutive separators give empty parts).
[[nodiscard]] std::vector<std::string_view> split(std::string_view s, char sep);

using ::tavro::base::text::is_valid_utf8;

// The shortest decimal text that reads back to `v`, without a fraction when whole ("3.5", "12").
[[nodiscard]] std::string shortest_decimal(double v);

}  // namespace tavro::sgf::text
