#pragma once
// servers/replies.h: reading the JSON replies of Pernavo, Fox, Tencent and Yike into the shared
// records, the SGF text helpers record replies pass through, and the servers' date texts.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "servers/error.h"
#include "servers/records.h"

namespace tavro::servers {

bool is_digits(std::string_view text);
// A JSON number's decimal text or a JSON string; none otherwise.
std::optional<std::string> json_text(const nlohmann::json& value);
// The member's value, or nullptr when `value` is no object or has no such member.
const nlohmann::json* member(const nlohmann::json& value, std::string_view name);

namespace pnr {

struct RowPlayer {
  std::int64_t id = 0;
  std::string username;
  double ranking = 0;
  bool professional = false;
};
struct GameRow {
  std::int64_t id = 0;
  RowPlayer black, white;
  std::uint32_t width = 0, height = 0;
  std::uint8_t handicap = 0;
  std::string komi;
  std::string outcome;
  bool black_lost = false, white_lost = false, annulled = false;
  std::optional<std::string> ended;
};
struct GamesResponse {
  std::optional<std::string> next;
  std::vector<GameRow> results;
};
struct OmniPlayer {
  std::int64_t id = 0;
  std::string username;
  double ranking = 0;
  bool professional = false;
};
struct OmniSearchResponse {
  std::vector<OmniPlayer> players;
};

Result<GamesResponse> read_games_response(const nlohmann::json& value);
Result<OmniSearchResponse> read_omni_search(const nlohmann::json& value);
Result<OmniPlayer> read_omni_player(const nlohmann::json& value);

std::string rank_text(double ranking, bool professional);
std::optional<GameSummary> row_to_summary(const GameRow& row);
std::optional<std::string> row_player_name(const GameRow& row, std::string_view player_id);
std::optional<std::string> page_from_next(std::string_view next);
PlayerHit player_hit(const OmniPlayer& player);
// The page as the list request gives it.
GamePage games_page(const GamesResponse& response, std::string_view player_id);

}  // namespace pnr

// Fox and Tencent chess lists.
Result<void> check_result(const nlohmann::json& reply);
Result<std::string> cursor_digits(const std::optional<std::string>& cursor);
std::vector<const nlohmann::json*> chess_list_rows(const nlohmann::json& reply);
std::optional<GameSummary> chess_row_to_summary(const nlohmann::json& row);
GamePage parse_chess_list(const nlohmann::json& reply, std::string_view player_id,
                          std::string_view sent_cursor);
std::optional<std::pair<std::string, std::optional<std::int64_t>>> chess_player(
    const nlohmann::json& row, std::string_view nick);
std::string dan_rank(std::int64_t dan);

struct RecordFile {
  std::string text;
  std::string file_name;
  bool operator==(const RecordFile&) const = default;
};
Result<RecordFile> chess_record(const nlohmann::json& reply, std::string_view server_word,
                                std::string_view game_id);

// Yike list rows: none for a row without a usable GameId.
std::optional<GameSummary> parse_game_id_rows(const nlohmann::json& row);

namespace yike {
Result<void> check_status(const nlohmann::json& reply);
Result<std::string> record_to_sgf(std::string_view record, std::string_view black,
                                  std::string_view white, const std::optional<std::string>& result,
                                  const std::optional<std::string>& date);
}  // namespace yike

namespace sgf {
std::string escape_value(std::string_view text);
Result<std::string> ensure_utf8_charset(std::string_view record);
}  // namespace sgf

namespace time {
std::optional<std::int64_t> parse_date(std::string_view text);
std::optional<std::int64_t> parse_day(std::string_view text);
std::tuple<std::int64_t, unsigned, unsigned> civil_date(std::int64_t seconds);
std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day);
bool valid_day(std::int64_t year, unsigned month, unsigned day);
}  // namespace time

}  // namespace tavro::servers
