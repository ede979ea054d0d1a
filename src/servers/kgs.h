#pragma once
// servers/kgs.h: one month of a player's KGS archives, read with the user's own KGS login (signed
// in through the site's form and signed out again), and the reading of the archive page.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "servers/error.h"
#include "servers/records.h"

namespace tavro::servers {

struct HttpClient;

// The percent-encoding of login forms and query values: A-Z a-z 0-9 - . _ ~ stay, every other
// byte becomes %XX.
std::string percent_encode(std::string_view text);

namespace kgs {

struct ArchivePage {
  std::vector<GameSummary> games;
  std::optional<Side> own;
  std::optional<std::string> next;
  bool operator==(const ArchivePage&) const = default;
};

inline constexpr std::string_view LOGIN_TITLE = "<title>KGS Web Login</title>";
inline constexpr std::string_view ARCHIVE_TITLE = "<title>KGS Game Archives</title>";

Result<ArchivePage> fetch_archives(HttpClient& client, std::string_view player_id,
                                   const std::optional<std::string>& cursor);

ArchivePage parse_archive_page(std::string_view page, std::string_view requested_id,
                               std::optional<std::pair<int, unsigned>> month);

bool is_kgs_name(std::string_view text);
bool is_record_path(std::string_view text);

std::string decode_entities(std::string_view text);
std::string cell_text(std::string_view cell);
std::optional<std::string> href_of(std::string_view cell);
struct PlayerCell {
  std::string account;
  Side side;
};
std::optional<PlayerCell> player_cell(std::string_view cell);
std::optional<Side> own_side(std::string_view cell, std::string_view requested_id);
std::optional<std::int64_t> row_time(std::string_view text);
std::optional<std::pair<int, unsigned>> parse_month_cursor(std::string_view cursor);
std::optional<std::string> query_value(std::string_view query, std::string_view key);

}  // namespace kgs
}  // namespace tavro::servers
