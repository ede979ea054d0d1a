#pragma once
// servers/requests.h: the three things a player's server is asked for (a page of finished games, a
// game's record, players matching a query), one match over the server kinds each.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "servers/error.h"
#include "servers/records.h"
#include "servers/replies.h"

namespace tavro::servers {

struct HttpClient;

Result<GamePage> fetch_game_list_page(HttpClient& client, const PlayerRef& player,
                                      const std::optional<std::string>& cursor);

// The record of a listed game: its text and the file name it is opened under.
Result<RecordFile> download_record(HttpClient& client, const GameSummary& summary,
                                   const PlayerRef& source);

// Players matching the query; an empty list when nobody matches.
Result<std::vector<PlayerHit>> lookup_players(HttpClient& client, std::string_view query,
                                              ServerKind kind);

namespace tencent {
Result<nlohmann::json> list_url(HttpClient& client, std::string_view user_name,
                                std::string_view cursor,
                                const std::optional<std::string>& user_number, std::uint32_t count);
}
namespace yike {
Result<nlohmann::json> games_url(HttpClient& client, std::string_view user_number,
                                 std::string_view page);
}

// "<word>-<id>.sgf" (just "<id>.sgf" without a word), the id's separators and other unsafe bytes
// escaped: a file name, never a path.
std::string safe_file_name(std::string_view server_word, std::string_view id);

}  // namespace tavro::servers
