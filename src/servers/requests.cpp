/*
 * Turns a request for a player's games, a game record or a player search into the URL, checks and
 * parsing that the chosen server needs. The three entry points switch on the server kind, and the
 * usual path through a case is to validate what goes into the URL, send it through the client,
 * pass on a failed request, check the status inside the reply and then read its fields. Failures
 * come back as Result errors, and nothing is kept here between calls. Paging is carried by the
 * caller: the next value of one GamePage is the cursor for a later call.
 */
#include "servers/requests.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "servers/client.h"
#include "servers/kgs.h"

namespace tavro::servers {

using nlohmann::json;

namespace {

// Record downloads set urgent, while lists and lookups do not; mobile is set for the Fox and
// Tencent requests and for no other server here.
constexpr client::RequestFlags LIST{.urgent = false, .mobile = false};
constexpr client::RequestFlags LIST_MOBILE{.urgent = false, .mobile = true};
constexpr client::RequestFlags RECORD{.urgent = true, .mobile = false};
constexpr client::RequestFlags RECORD_MOBILE{.urgent = true, .mobile = true};

// Walks nested members by pointer, so nothing is copied until the final string. A missing step and
// a last value that is not a string both give nullopt, so callers cannot tell the two apart.
std::optional<std::string> string_at(const json& v, std::initializer_list<std::string_view> path) {
  const json* cur = &v;
  for (auto name : path) {
    cur = member(*cur, name);
    if (cur == nullptr) return std::nullopt;
  }
  if (!cur->is_string()) return std::nullopt;
  return cur->get<std::string>();
}

// Without a cursor the first page, "1", is requested. The id and the page are both checked for
// digits first because games_url puts them into the URL path unescaped.
Result<GamePage> yike_page(HttpClient& client, const PlayerRef& player,
                           const std::optional<std::string>& cursor) {
  if (!is_digits(player.id)) return malformed("player id is not digits");
  std::string page = cursor.value_or("1");
  if (!is_digits(page)) return malformed("cursor is not digits");
  auto reply = yike::games_url(client, player.id, page);
  if (!reply) return fail(reply.error());
  if (auto ok = yike::check_status(*reply); !ok) return fail(ok.error());
  const json* result = member(*reply, "Result");
  const json* list = result ? member(*result, "list") : nullptr;
  if (list == nullptr || !list->is_array()) return malformed("no list field");
  GamePage out;
  // A row that parse_game_id_rows cannot read is skipped, so one odd row does not lose the rest of
  // the page.
  for (const auto& row : *list)
    if (auto g = parse_game_id_rows(row)) out.games.push_back(std::move(*g));
  // Only a page with rows gets a successor: page "3" with at least one row sets next to "4", while
  // an empty list leaves next unset and so ends the paging. The test looks at the raw list, not at
  // out.games, so a page whose rows were all skipped still leads on.
  if (!list->empty()) {
    std::uint64_t n = 0;
    auto [p, ec] = std::from_chars(page.data(), page.data() + page.size(), n);
    // Digits alone do not make the page usable: a string too long for 64 bits fails in from_chars,
    // and UINT64_MAX is refused because n + 1 would wrap to 0.
    if (ec != std::errc() || p != page.data() + page.size() || n == UINT64_MAX)
      return malformed("page is not a number");
    out.next = std::to_string(n + 1);
  }
  out.name = string_at(*reply, {"Result", "user", "name"});
  return out;
}

}  // namespace

// Escapes each byte of the id outside ASCII letters, digits, '-' and '_' as '%' and two hex
// digits, so "a/b.c" with the word "kgs" becomes "kgs-a%2Fb%2Ec.sgf". '%' is itself escaped, to
// "%25", which keeps different ids from giving the same name. The server word is copied unescaped,
// so it must be a plain word such as the literals passed in this program's calls.
std::string safe_file_name(std::string_view server_word, std::string_view id) {
  std::string out(server_word);
  if (!out.empty()) out.push_back('-');
  for (char ch : id) {
    // Plain char may be signed, in which case the test for 0x80 and above would never hold. Those
    // bytes are kept so that UTF-8 text in an id survives whole.
    auto c = static_cast<unsigned char>(ch);
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '_' || c >= 0x80;
    if (keep) {
      out.push_back(ch);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  out += ".sgf";
  return out;
}

namespace tencent {
// The user name is percent-encoded but the cursor goes in as it is, so callers pass digits: the
// result of cursor_digits, or "0" for a lookup. A user number that is absent or not digits leaves
// srcuid empty instead of failing, since the name is what selects the player here.
Result<json> list_url(HttpClient& client, std::string_view user_name, std::string_view cursor,
                      const std::optional<std::string>& user_number, std::uint32_t count) {
  std::string srcuid = (user_number && is_digits(*user_number)) ? *user_number : std::string();
  return client::get_json(
      client,
      fmt::format("{}/cgi-bin/CommonMobileCGI/TXWQFetchChessList?type=7&lastCode={}&username={}"
                  "&srcuid={}&txwqsession=tavro&fetchnum={}",
                  client.endpoints.tencent_web, cursor, percent_encode(user_name), srcuid, count),
      LIST_MOBILE);
}
}  // namespace tencent

namespace yike {
Result<json> games_url(HttpClient& client, std::string_view user_number, std::string_view page) {
  return client::get_json(
      client, fmt::format("{}/reguser/games/{}/1/{}", client.endpoints.yike_api, user_number, page),
      LIST);
}
}  // namespace yike

// A cursor of nullopt asks for the newest page. What a cursor means depends on the server: a page
// number for Pnr and Yike, a last game code for Fox and Tencent, and for Kgs whatever
// fetch_archives returned as next. A cursor is therefore only good for the server that produced
// it.
Result<GamePage> fetch_game_list_page(HttpClient& client, const PlayerRef& player,
                                      const std::optional<std::string>& cursor) {
  const auto& ep = client.endpoints;
  switch (player.server) {
    case ServerKind::Pnr: {
      if (!is_digits(player.id)) return malformed("player id is not digits");
      std::string page = cursor.value_or("1");
      if (!is_digits(page)) return malformed("cursor is not a page number");
      auto reply = client::get_json(
          client,
          fmt::format("{}/api/v1/players/{}/games/?ordering=-ended&page_size=50&ended__isnull=false"
                      "&page={}",
                      ep.pnr, player.id, page),
          LIST);
      if (!reply) return fail(reply.error());
      auto response = pnr::read_games_response(*reply);
      if (!response) return fail(response.error());
      return pnr::games_page(*response, player.id);
    }
    case ServerKind::Fox: {
      if (!is_digits(player.id)) return malformed("player id is not digits");
      // The normalised cursor is used twice, in the URL and in parse_chess_list, so the parser
      // knows which position the page was asked from.
      auto sent = cursor_digits(cursor);
      if (!sent) return fail(sent.error());
      auto reply = client::get_json(
          client,
          fmt::format("{}/yehuDiamond/chessbook_local/YHWQFetchChessList?srcuid=0&dstuid={}&type=1"
                      "&lastcode={}&searchkey=&uin={}",
                      ep.fox_mobile, player.id, *sent, player.id),
          LIST_MOBILE);
      if (!reply) return fail(reply.error());
      if (auto ok = check_result(*reply); !ok) return fail(ok.error());
      return parse_chess_list(*reply, player.id, *sent);
    }
    case ServerKind::Tencent: {
      auto sent = cursor_digits(cursor);
      if (!sent) return fail(sent.error());
      // Tencent is queried by player.name, unlike the other servers, which use the id; the id goes
      // along as the optional user number, and 100 rows are asked for.
      auto reply = tencent::list_url(client, player.name, *sent, player.id, 100);
      if (!reply) return fail(reply.error());
      if (auto ok = check_result(*reply); !ok) return fail(ok.error());
      return parse_chess_list(*reply, player.id, *sent);
    }
    case ServerKind::Kgs: {
      auto archive = kgs::fetch_archives(client, player.id, cursor);
      if (!archive) return fail(archive.error());
      GamePage page;
      page.games = std::move(archive->games);
      // The name is set only when the archive identified the player's own entry; otherwise the
      // page carries no name.
      if (archive->own) page.name = archive->own->name;
      page.next = std::move(archive->next);
      return page;
    }
    case ServerKind::Yike:
      return yike_page(client, player, cursor);
  }
  // Each case above returns, so only a kind without a case gets here.
  return malformed("unknown server");
}

// The locator finds the game on the server, while summary.id names the file, except on Kgs. The
// locator is checked before it enters a URL, so a malformed one fails without any request. The
// server kind comes from source, not from the summary.
Result<RecordFile> download_record(HttpClient& client, const GameSummary& summary,
                                   const PlayerRef& source) {
  const auto& ep = client.endpoints;
  const std::string& locator = summary.locator;
  switch (source.server) {
    case ServerKind::Pnr: {
      if (!is_digits(locator)) return malformed("locator is not digits");
      auto body = client::send_with_retry(
          client, fmt::format("{}/api/v1/games/{}/sgf", ep.pnr, locator), RECORD);
      if (!body) return fail(body.error());
      return RecordFile{std::move(*body), safe_file_name("pnr", summary.id)};
    }
    case ServerKind::Fox:
    case ServerKind::Tencent: {
      if (!is_digits(locator)) return malformed("locator is not digits");
      // Fox and Tencent share the reply format and differ only in host, path and the word used for
      // the file name.
      bool fox = source.server == ServerKind::Fox;
      auto url = fox ? fmt::format("{}/yehuDiamond/chessbook_local/YHWQFetchChess?chessid={}",
                                   ep.fox_mobile, locator)
                     : fmt::format("{}/cgi-bin/CommonMobileCGI/TXWQFetchChess?chessid={}",
                                   ep.tencent_app, locator);
      auto reply = client::get_json(client, url, RECORD_MOBILE);
      if (!reply) return fail(reply.error());
      if (auto ok = check_result(*reply); !ok) return fail(ok.error());
      auto record = chess_record(*reply, fox ? "fox" : "tencent", summary.id);
      if (!record) return fail(record.error());
      // Replaces whatever name chess_record set, so the file name follows the same escaping as for
      // the other servers.
      record->file_name = safe_file_name(fox ? "fox" : "tencent", summary.id);
      return record;
    }
    case ServerKind::Kgs: {
      if (!kgs::is_record_path(locator)) return malformed("locator is not a KGS record path");
      auto body = client::send_with_retry(
          client, fmt::format("{}/games/{}.sgf", ep.kgs_files, locator), RECORD);
      if (!body) return fail(body.error());
      // The file is named after the last path segment: "x/y/a-b" gives "kgs-a-b.sgf". Without a
      // slash, rfind returns npos and adding 1 wraps to 0, so the whole locator is used.
      return RecordFile{std::move(*body),
                        safe_file_name("kgs", locator.substr(locator.rfind('/') + 1))};
    }
    case ServerKind::Yike: {
      if (!is_digits(locator)) return malformed("locator is not digits");
      auto reply = client::get_json(
          client, fmt::format("{}/usersgf/detail?id={}&type=1", ep.yike_api, locator), RECORD);
      if (!reply) return fail(reply.error());
      if (auto ok = yike::check_status(*reply); !ok) return fail(ok.error());
      auto sgf_text = string_at(*reply, {"Result", "Sgf"});
      if (!sgf_text) return malformed("no Sgf field");
      std::optional<std::string> date;
      // The date is optional, so a game without an end time still converts. Year 2024, month 3 and
      // day 7 become "2024-03-07".
      if (summary.ended) {
        auto [y, m, d] = time::civil_date(*summary.ended);
        date = fmt::format("{:04}-{:02}-{:02}", y, m, d);
      }
      auto record = yike::record_to_sgf(*sgf_text, summary.black.name, summary.white.name,
                                        summary.result, date);
      if (!record) return fail(record.error());
      return RecordFile{std::move(*record), safe_file_name("yike", summary.id)};
    }
  }
  return malformed("unknown server");
}

// Nobody matching is normally an empty list, not an error; Yike is the exception and reports
// NotFound.
Result<std::vector<PlayerHit>> lookup_players(HttpClient& client, std::string_view query,
                                              ServerKind kind) {
  const auto& ep = client.endpoints;
  std::vector<PlayerHit> hits;
  switch (kind) {
    case ServerKind::Pnr: {
      // A query of digits may be an id or a name, so the id is tried first and its hit comes
      // before those of the search. NotFound for the id just moves on to the search, whereas
      // another error ends the lookup.
      if (is_digits(query)) {
        auto reply =
            client::get_json(client, fmt::format("{}/api/v1/players/{}", ep.pnr, query), LIST);
        if (reply) {
          auto player = pnr::read_omni_player(*reply);
          if (!player) return fail(player.error());
          hits.push_back(pnr::player_hit(*player));
        } else if (!std::holds_alternative<error::NotFound>(reply.error())) {
          return fail(reply.error());
        }
      }
      auto reply = client::get_json(
          client, fmt::format("{}/api/v1/ui/omniSearch?q={}", ep.pnr, percent_encode(query)), LIST);
      if (!reply) return fail(reply.error());
      auto found = pnr::read_omni_search(*reply);
      if (!found) return fail(found.error());
      for (const auto& p : found->players) hits.push_back(pnr::player_hit(p));
      return hits;
    }
    case ServerKind::Fox: {
      // Digits are taken as the user id without asking the server, so this hit does not prove that
      // the player exists. Its name is the id itself and it has no rank.
      if (is_digits(query)) {
        hits.push_back(PlayerHit{PlayerRef{ServerKind::Fox, std::string(query), std::string(query)},
                                 std::nullopt});
        return hits;
      }
      auto reply = client::get_json(client,
                                    fmt::format("{}/cgi/QueryUserInfoPanel?srcuid=0&username={}",
                                                ep.fox_web, percent_encode(query)),
                                    LIST_MOBILE);
      if (!reply) return fail(reply.error());
      const json* result = member(*reply, "result");
      // A missing, unreadable or nonzero result counts as no match. Comparing with an optional
      // holding 0 covers the unreadable case, as nullopt never equals it.
      if (result == nullptr || client::json_int(*result) != std::optional<std::int64_t>(0))
        return hits;
      if (const json* hide = member(*reply, "hide_game_record")) {
        auto h = client::json_int(*hide);
        if (h && *h != 0) return fail(error::Hidden{});
      }
      const json* uid_value = member(*reply, "uid");
      // The uid may arrive as a number or a string. Other types are a malformed reply, but text
      // that is not digits means no match.
      auto uid = uid_value && (uid_value->is_number() || uid_value->is_string())
                     ? json_text(*uid_value)
                     : std::nullopt;
      if (!uid) return malformed("no uid");
      if (!is_digits(*uid)) return hits;
      std::string name = std::string(query);
      if (const json* u = member(*reply, "username"); u && u->is_string())
        name = u->get<std::string>();
      std::optional<std::string> rank;
      if (const json* d = member(*reply, "dan"))
        if (auto dan = client::json_int(*d)) rank = dan_rank(*dan);
      hits.push_back(PlayerHit{PlayerRef{ServerKind::Fox, *uid, name}, rank});
      return hits;
    }
    case ServerKind::Tencent: {
      // One row is enough, because the player's id and rank are read out of a game that the player
      // took part in.
      auto reply = tencent::list_url(client, query, "0", std::nullopt, 1);
      if (!reply) return fail(reply.error());
      if (auto ok = check_result(*reply); !ok) return fail(ok.error());
      auto rows = chess_list_rows(*reply);
      if (rows.empty()) return hits;
      auto found = chess_player(*rows.front(), query);
      if (!found) return hits;
      std::optional<std::string> rank;
      if (found->second) rank = dan_rank(*found->second);
      hits.push_back(
          PlayerHit{PlayerRef{ServerKind::Tencent, found->first, std::string(query)}, rank});
      return hits;
    }
    case ServerKind::Kgs: {
      if (!kgs::is_kgs_name(query)) return hits;
      auto archive = kgs::fetch_archives(client, query, std::nullopt);
      if (!archive) {
        if (std::holds_alternative<error::NotFound>(archive.error())) return hits;
        return fail(archive.error());
      }
      PlayerHit hit{PlayerRef{ServerKind::Kgs, std::string(query),
                              archive->own ? archive->own->name : std::string(query)},
                    archive->own ? archive->own->rank : std::nullopt};
      hits.push_back(std::move(hit));
      return hits;
    }
    case ServerKind::Yike: {
      if (!is_digits(query)) return malformed("Yike needs a numeric user id");
      auto reply = yike::games_url(client, query, "1");
      if (!reply) return fail(reply.error());
      // A refused status becomes NotFound, whatever error check_status gave.
      if (!yike::check_status(*reply)) return fail(error::NotFound{});
      std::string name = string_at(*reply, {"Result", "user", "name"}).value_or(std::string(query));
      auto rank = string_at(*reply, {"Result", "user", "grage"});
      hits.push_back(PlayerHit{PlayerRef{ServerKind::Yike, std::string(query), name}, rank});
      return hits;
    }
  }
  return hits;
}

}  // namespace tavro::servers
