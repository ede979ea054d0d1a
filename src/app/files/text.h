#pragma once
// app/files/text.h: small text helpers of the record files: full Unicode lower-casing with an
// ASCII fast path, trimming, and splitting into words.
#include <string>
#include <string_view>
#include <vector>

namespace tavro::files::text {
std::string lower(std::string_view s);
// Unicode white space trimmed from both ends.
std::string_view trim(std::string_view s);
// Split at white space, empty parts dropped.
std::vector<std::string> words(std::string_view s);
// The code point at `i` and its length; a broken sequence gives U+FFFD and 1.
char32_t next_code_point(std::string_view s, std::size_t i, std::size_t& length);
bool is_white_space(char32_t c);
}  // namespace tavro::files::text
