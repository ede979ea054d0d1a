#pragma once
// servers/cache_json.h: the cache's two documents (sources.json and games.json) read straight into
// their records, without building a JSON tree first. A cache of a hundred players with thousands of
// games each is a few hundred megabytes; this reader goes through it once, byte by byte.
//
// It accepts exactly what the tree reader of records.h accepts: one JSON array (after an optional
// UTF-8 byte-order mark and white space) with nothing but spaces, tabs, line feeds and carriage
// returns after it; strings in valid UTF-8; each record as an object (members in any order, unknown
// members skipped, none given twice) or as an array of its values in declaration order; every known
// member of the right type and width; nesting no deeper than 64. The error names the first problem.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "servers/records.h"

namespace tavro::servers::packed {
struct Scratch;
}

namespace tavro::servers::cache_json {

std::expected<std::vector<Source>, ReadError> read_sources(std::string_view text);
std::expected<std::vector<GameSummary>, ReadError> read_games(std::string_view text);
// Appends the games to `out` (whose storage a caller may reuse from file to file); on failure the
// error, and `out` holds a part of the games.
std::optional<ReadError> read_games_into(std::string_view text, std::vector<GameSummary>& out);
// The same games packed: records appended to `out.games`, their texts to `out.text` (the same
// texts are accepted and refused). Texts beyond 4 GiB in all are refused.
std::optional<ReadError> read_games_packed(std::string_view text, packed::Scratch& out);

}  // namespace tavro::servers::cache_json
