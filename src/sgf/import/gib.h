#pragma once
// sgf/import/gib.h: reads GIB records (a header of \[KEY=value\] lines and one STO line per move)
// into a record tree on 19x19 with the game information and handicap stones on the root.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sgf/import/common.h"

namespace tavro::sgf::gib {

[[nodiscard]] std::expected<ImportedGame, Malformed> read(std::string_view text);
// «lee(9D)» gives "lee" and "9D"; a value without a well-formed rank is the name unchanged.
[[nodiscard]] std::pair<std::string, std::optional<std::string>> split_name_rank(
    std::string_view value);
// The whole number after the first `key` in the line, up to the next "," (floored, saturating).
[[nodiscard]] std::optional<std::int64_t> number_after(std::string_view line, std::string_view key);
// "B+3.5", "W+R", ... from a result code and a margin in tenths; none for unknown codes.
[[nodiscard]] std::optional<std::string> result_from_codes(std::string_view line,
                                                           std::string_view code_key,
                                                           std::string_view margin_key);
[[nodiscard]] Schema const& schema();

}  // namespace tavro::sgf::gib
