#pragma once
// sgf/import/ngf.h: reads NGF records (an 11-line header at fixed places, then PM move lines).
#include <expected>
#include <string>
#include <string_view>

#include "sgf/import/common.h"

namespace tavro::sgf::ngf {

inline constexpr std::size_t HEADER_LINES = 11;

[[nodiscard]] std::expected<ImportedGame, Malformed> read(std::string_view text);
// "3DP" gives "3p", "5K" gives "5k", "2D" gives "2d".
[[nodiscard]] std::string normalize_rank(std::string_view rank);
[[nodiscard]] Schema const& schema();

}  // namespace tavro::sgf::ngf
