#pragma once
// app/files/text.h: small text helpers of the record files: full Unicode lower-casing with an
// ASCII fast path, trimming, and splitting into words.
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace tavro::app::files::text {
std::string lower(std::string_view s);
// Full Unicode case folding ("STRASSE" and "straße" both give "strasse"), for comparing texts
// without regard to case.
std::string fold(std::string_view s);
// Unicode white space trimmed from both ends.
using ::tavro::base::text::trim_unicode;
// Split at white space, empty parts dropped.
std::vector<std::string> words(std::string_view s);
using ::tavro::base::text::is_white_space;
}  // namespace tavro::app::files::text
