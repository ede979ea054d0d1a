#pragma once
// sgf/import/ugf.h: reads UGF records (sections [Header], [Data] and [ReviewComment]).
// Vertices count rows from the bottom edge; stones with a node number of 1 or more are moves,
// the others setup stones of their own colour.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "sgf/import/common.h"

namespace tavro::sgf::ugf {

[[nodiscard]] std::expected<ImportedGame, Malformed> read(std::string_view text);
// "JPN" gives "Japanese", "CHN" "Chinese", "KOR" "Korean"; anything else trimmed.
[[nodiscard]] std::string rule_name(std::string_view value);
// The SGF point of a vertex on a board of `size`, or none: "AA" on 19x19 gives "as".
[[nodiscard]] std::optional<std::string> vertex_point(std::string_view vertex, std::uint8_t size);
[[nodiscard]] Schema const& schema();

}  // namespace tavro::sgf::ugf
