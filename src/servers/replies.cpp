/*
 * Turns the servers' JSON replies into GameSummary, GamePage, PlayerHit and SGF record text. The
 * pnr replies go through strict readers: typed structs are filled field by field, the first error
 * fails the whole reply, and wrap turns it into the shared failure. The chess list and GameId rows
 * are read leniently with the member helpers, so an unusable row is skipped and an unusable field
 * is left unset or given a default. Record texts pass through the sgf helpers, which add missing
 * properties just after the opening of the game tree. Dates become seconds since 1970-01-01 UTC by
 * plain calendar arithmetic, without the system's time zone.
 */
#include "servers/replies.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/try.h"
#include "servers/client.h"
#include "servers/json_strict.h"

namespace tavro::servers {

using nlohmann::json;
using namespace json_detail;

// ASCII digits only: empty text, signs, spaces and decimal points are refused. Length is not
// limited, so a passing text need not fit an integer type.
bool is_digits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<std::string> json_text(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  // The unsigned test must come first, because is_number_integer is also true for unsigned values
  // and those above the int64 range would be misread.
  if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  // A float keeps its decimal point, so 5.0 becomes "5.0" and later fails is_digits where an id is
  // expected.
  if (v.is_number_float()) return v.dump();
  return std::nullopt;
}

// The pointer refers into v, so v must outlive it and stay unchanged meanwhile.
const json* member(const json& v, std::string_view name) {
  if (!v.is_object()) return nullptr;
  auto it = v.find(std::string(name));
  return it == v.end() ? nullptr : &*it;
}

namespace {

std::optional<std::int64_t> int_member(const json& v, std::string_view name) {
  const json* m = member(v, name);
  return m ? client::json_int(*m) : std::nullopt;
}
std::optional<std::string> text_member(const json& v, std::string_view name) {
  const json* m = member(v, name);
  return m ? json_text(*m) : std::nullopt;
}
// Unlike text_member, a number is not turned into text here but counts as absent.
std::optional<std::string> string_member(const json& v, std::string_view name) {
  const json* m = member(v, name);
  return (m && m->is_string()) ? std::optional<std::string>(m->get<std::string>()) : std::nullopt;
}

template <class T>
Result<T> wrap(std::expected<T, ReadError> r) {
  if (!r) return malformed(to_string(r.error()));
  return std::move(*r);
}

// The fallback stands in only for an absent field; a value that is present still goes through flag
// or integer, and their error is passed on.
template <class T>
std::expected<T, ReadError> with_default(const Fields& f, std::string_view name, T fallback) {
  const json* v = f.get(name);
  if (v == nullptr) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return flag(f, name);
  } else {
    return integer<T>(f, name);
  }
}

// One bad item fails the whole list. Its error is placed under the item's index, so a fault in the
// fourth row of results is reported inside "results[3]".
template <class T>
std::expected<std::vector<T>, ReadError> list_of(const Fields& f, std::string_view name,
                                                 std::expected<T, ReadError> (*read)(const json&)) {
  const json* v = f.get(name);
  if (v == nullptr) return std::unexpected(missing(name));
  if (!v->is_array()) return std::unexpected(wrong_type(name, "a sequence"));
  std::vector<T> out;
  std::size_t i = 0;
  for (const auto& item : *v) {
    auto r = read(item);
    if (!r) return std::unexpected(inside(fmt::format("{}[{}]", name, i), std::move(r.error())));
    out.push_back(std::move(*r));
    ++i;
  }
  return out;
}

std::expected<pnr::RowPlayer, ReadError> read_row_player(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"id", "username", "ranking", "professional"}, 0));
  pnr::RowPlayer p;
  // A missing id becomes 0 instead of failing the row; read_omni, whose id ends up in a PlayerRef,
  // requires it.
  auto id = TAVRO_TRY(with_default<std::int64_t>(f, "id", 0));
  p.id = id;
  auto name = TAVRO_TRY(text(f, "username"));
  p.username = std::move(name);
  auto ranking = TAVRO_TRY(number(f, "ranking"));
  p.ranking = ranking;
  auto pro = TAVRO_TRY(with_default<bool>(f, "professional", false));
  p.professional = pro;
  return p;
}

std::expected<std::pair<pnr::RowPlayer, pnr::RowPlayer>, ReadError> read_row_players(
    const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"black", "white"}));
  const json* b = f.get("black");
  const json* w = f.get("white");
  if (b == nullptr) return std::unexpected(missing("black"));
  if (w == nullptr) return std::unexpected(missing("white"));
  auto black = TAVRO_TRY(read_row_player(*b));
  auto white = TAVRO_TRY(read_row_player(*w));
  return std::pair{std::move(black), std::move(white)};
}

std::expected<pnr::GameRow, ReadError> read_game_row(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"id", "players", "width", "height", "handicap", "komi",
                                    "outcome", "black_lost", "white_lost", "annulled", "ended"}));
  pnr::GameRow r;
  auto id = TAVRO_TRY(integer<std::int64_t>(f, "id"));
  r.id = id;
  const json* players = f.get("players");
  if (players == nullptr) return std::unexpected(missing("players"));
  auto both = TAVRO_TRY(read_row_players(*players));
  r.black = std::move(both.first);
  r.white = std::move(both.second);
  auto width = TAVRO_TRY(integer<std::uint32_t>(f, "width"));
  r.width = width;
  auto height = TAVRO_TRY(integer<std::uint32_t>(f, "height"));
  r.height = height;
  auto handicap = TAVRO_TRY(integer<std::uint8_t>(f, "handicap"));
  r.handicap = handicap;
  // komi and outcome stay plain text at this stage. row_to_summary interprets them, so an
  // unfamiliar wording does not fail the reply.
  auto komi = TAVRO_TRY(text(f, "komi"));
  r.komi = std::move(komi);
  auto outcome = TAVRO_TRY(text(f, "outcome"));
  r.outcome = std::move(outcome);
  auto bl = TAVRO_TRY(flag(f, "black_lost"));
  r.black_lost = bl;
  auto wl = TAVRO_TRY(flag(f, "white_lost"));
  r.white_lost = wl;
  auto annulled = TAVRO_TRY(flag(f, "annulled"));
  r.annulled = annulled;
  auto ended = TAVRO_TRY(opt_text(f, "ended"));
  r.ended = std::move(ended);
  return r;
}

std::expected<pnr::OmniPlayer, ReadError> read_omni(const json& v) {
  auto f = TAVRO_TRY(Fields::of(v, {"id", "username", "ranking", "professional"}, 1));
  pnr::OmniPlayer p;
  auto id = TAVRO_TRY(integer<std::int64_t>(f, "id"));
  p.id = id;
  auto name = TAVRO_TRY(text(f, "username"));
  p.username = std::move(name);
  auto ranking = TAVRO_TRY(number(f, "ranking"));
  p.ranking = ranking;
  auto pro = TAVRO_TRY(with_default<bool>(f, "professional", false));
  p.professional = pro;
  return p;
}

// The whole text must be a number: "6.5" is read, "6.5 " is not. from_chars ignores the locale, so
// the decimal separator is always a point.
std::optional<double> decimal(std::string_view t) {
  if (t.empty()) return std::nullopt;
  double d = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d, std::chars_format::general);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return d;
}

}  // namespace

namespace pnr {

Result<GamesResponse> read_games_response(const json& v) {
  // The lambda gives the early returns of TAVRO_TRY a ReadError result to return into; wrap then
  // converts the error in one place.
  auto r = [&]() -> std::expected<GamesResponse, ReadError> {
    auto f = TAVRO_TRY(Fields::of(v, {"next", "results"}));
    GamesResponse out;
    auto next = TAVRO_TRY(opt_text(f, "next"));
    out.next = std::move(next);
    auto rows = TAVRO_TRY(list_of<GameRow>(f, "results", &read_game_row));
    out.results = std::move(rows);
    return out;
  }();
  return wrap(std::move(r));
}

Result<OmniSearchResponse> read_omni_search(const json& v) {
  auto r = [&]() -> std::expected<OmniSearchResponse, ReadError> {
    auto f = TAVRO_TRY(Fields::of(v, {"players"}));
    auto players = TAVRO_TRY(list_of<OmniPlayer>(f, "players", &read_omni));
    return OmniSearchResponse{std::move(players)};
  }();
  return wrap(std::move(r));
}

Result<OmniPlayer> read_omni_player(const json& v) { return wrap(read_omni(v)); }

// The ranking is floored and then mapped to a grade: 29.7 gives 29 and "1k", 30 gives "1d". NaN
// leaves r at 0, which reads as "30k", or "1p" for a professional.
std::string rank_text(double ranking, bool professional) {
  std::int64_t r = 0;
  if (!std::isnan(ranking)) {
    double fl = std::floor(ranking);
    // Converting a double outside the int64 range is undefined behaviour, so such values are
    // replaced before the cast is reached.
    if (fl >= 9.2e18) {
      r = std::numeric_limits<std::int64_t>::max();
    } else if (fl <= -9.2e18) {
      r = std::numeric_limits<std::int64_t>::min();
    } else {
      r = static_cast<std::int64_t>(fl);
    }
  }
  if (professional) {
    // Professional grades start at 37, which gives 1p, and reach 9p at 45; values outside that
    // span are held at the nearer end.
    std::int64_t n = r < 36 + 1 ? 1 : (r - 36 > 9 ? 9 : r - 36);
    return fmt::format("{}p", n);
  }
  if (r < 30) return fmt::format("{}k", 30 - r);
  return fmt::format("{}d", r - 29);
}

std::optional<GameSummary> row_to_summary(const GameRow& row) {
  // Only square boards up to 25 are accepted; games_page drops the other rows. This limit is also
  // what lets the width fit the uint8_t cast further down.
  if (row.width > 25 || row.width != row.height) return std::nullopt;
  GameSummary g;
  g.id = std::to_string(row.id);
  g.locator = g.id;
  // An end time that parse_date refuses leaves the game without a date but keeps the row.
  if (row.ended) g.ended = time::parse_date(*row.ended);
  g.black = Side{row.black.username, rank_text(row.black.ranking, row.black.professional)};
  g.white = Side{row.white.username, rank_text(row.white.ranking, row.white.professional)};
  if (row.annulled) {
    g.result = "Void";
  } else {
    // A winner is named only when exactly one side is marked as lost. With both or neither marked,
    // the result stays unset.
    std::optional<char> winner;
    if (row.white_lost && !row.black_lost) winner = 'B';
    if (row.black_lost && !row.white_lost) winner = 'W';
    if (winner) {
      std::string reason;
      const std::string& o = row.outcome;
      if (o == "Timeout") {
        reason = "T";
      } else if (o == "Resignation") {
        reason = "R";
      } else if (o == "Disconnection" || o == "Abandonment") {
        reason = "F";
      } else if (std::string_view(o).ends_with(" points")) {
        // Cuts the 7 characters of " points": "12.5 points" leaves "12.5" and gives "B+12.5".
        // decimal serves only as a check, so the digits stay as the server wrote them. An outcome
        // matching none of the cases leaves the reason empty, as in "B+".
        std::string_view num = std::string_view(o).substr(0, o.size() - 7);
        if (decimal(num)) reason = std::string(num);
      }
      g.result = fmt::format("{}+{}", *winner, reason);
    }
  }
  g.size = static_cast<std::uint8_t>(row.width);
  g.handicap = row.handicap;
  if (auto k = decimal(row.komi)) {
    float f = 0;
    // Parsed again as float, since a number may fit a double and still be out of range here:
    // "1e300" passes decimal but leaves komi unset.
    auto [p, ec] = std::from_chars(row.komi.data(), row.komi.data() + row.komi.size(), f);
    if (ec == std::errc() && p == row.komi.data() + row.komi.size()) g.komi = f;
  }
  return g;
}

// Ids are compared as text because player_id comes as text. An empty username counts as none,
// which lets games_page try the next row.
std::optional<std::string> row_player_name(const GameRow& row, std::string_view player_id) {
  const RowPlayer* p = nullptr;
  if (std::to_string(row.black.id) == player_id) {
    p = &row.black;
  } else if (std::to_string(row.white.id) == player_id) {
    p = &row.white;
  }
  if (p == nullptr || p->username.empty()) return std::nullopt;
  return p->username;
}

// Takes the page number out of a next link: "?size=5&page=3" gives "3". The first page parameter
// decides, and if its value is not all digits the answer is none. No percent-decoding is done.
std::optional<std::string> page_from_next(std::string_view next) {
  auto q = next.find('?');
  if (q == std::string_view::npos) return std::nullopt;
  std::string_view query = next.substr(q + 1);
  if (auto again = query.find('?'); again != std::string_view::npos) query = query.substr(0, again);
  while (true) {
    auto amp = query.find('&');
    // Without a further '&', amp is npos and substr takes the rest of the query, so the last pair
    // is examined before the loop ends.
    std::string_view pair = query.substr(0, amp);
    if (auto eq = pair.find('='); eq != std::string_view::npos) {
      if (pair.substr(0, eq) == "page") {
        std::string_view value = pair.substr(eq + 1);
        if (is_digits(value)) return std::string(value);
        return std::nullopt;
      }
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

PlayerHit player_hit(const OmniPlayer& p) {
  return PlayerHit{PlayerRef{ServerKind::Pnr, std::to_string(p.id), p.username},
                   rank_text(p.ranking, p.professional)};
}

GamePage games_page(const GamesResponse& response, std::string_view player_id) {
  GamePage page;
  for (const auto& row : response.results) {
    // The name is taken before the row is converted, so a row whose board is refused can still
    // supply it. The first non-empty name wins.
    if (!page.name) page.name = row_player_name(row, player_id);
    if (auto g = row_to_summary(row)) page.games.push_back(std::move(*g));
  }
  // A missing link and a link without a usable page number both leave next empty, which a caller
  // paging through the list takes as its end.
  if (response.next) page.next = page_from_next(*response.next);
  return page;
}

}  // namespace pnr

Result<void> check_result(const json& reply) {
  // A missing or unreadable result compares unequal to 0 and so fails like any other code. The
  // failure carries the server's resultstr, or empty text without one.
  if (int_member(reply, "result") == std::optional<std::int64_t>(0)) return {};
  return malformed(string_member(reply, "resultstr").value_or(""));
}

// No cursor means the first page and becomes "0". Any other cursor must be digits, which holds for
// those made by parse_chess_list, as they are checked game ids.
Result<std::string> cursor_digits(const std::optional<std::string>& cursor) {
  if (!cursor) return std::string("0");
  if (is_digits(*cursor)) return *cursor;
  return malformed("cursor is not digits");
}

// The rows point into reply, which must outlive them. A missing or non-array chesslist gives an
// empty vector, the same as a list without games.
std::vector<const json*> chess_list_rows(const json& reply) {
  std::vector<const json*> rows;
  const json* list = member(reply, "chesslist");
  if (list != nullptr && list->is_array())
    for (const auto& row : *list) rows.push_back(&row);
  return rows;
}

// One scale holds three kinds of grade: 17 is 1k, 18 is 1d, 26 is 9d and 27 is 1p. Below 18 the
// kyu number grows as the value falls.
std::string dan_rank(std::int64_t d) {
  if (d >= 18 && d <= 26) return fmt::format("{}d", d - 17);
  if (d > 26) return fmt::format("{}p", d - 26);
  return fmt::format("{}k", 18 - d);
}

std::optional<GameSummary> chess_row_to_summary(const json& row) {
  auto id = text_member(row, "chessid");
  // The id must be digits because it serves as locator and may become the next page's cursor,
  // which cursor_digits checks in the same way.
  if (!id || !is_digits(*id)) return std::nullopt;
  GameSummary g;
  g.id = *id;
  g.locator = *id;
  g.ended = int_member(row, "gameendtime");
  auto dan = [&](std::string_view name) -> std::optional<std::string> {
    if (auto d = int_member(row, name)) return dan_rank(*d);
    return std::nullopt;
  };
  g.black = Side{string_member(row, "blacknick").value_or(""), dan("blackdan")};
  g.white = Side{string_member(row, "whitenick").value_or(""), dan("whitedan")};
  auto winner = int_member(row, "winner");
  // Only 1 (black) and 2 (white) name a winner; with any other value the result stays unset.
  if (winner == std::optional<std::int64_t>(1) || winner == std::optional<std::int64_t>(2)) {
    g.result =
        fmt::format("{}+{}", *winner == 1 ? 'B' : 'W',
                    client::result_margin(int_member(row, "reason"), int_member(row, "point")));
  }
  auto size = int_member(row, "boardsize");
  // A size that is missing or does not fit uint8_t falls back to 19, and a handicap in the same
  // case to 0, so the narrowing casts never cut a value.
  g.size = (size && *size >= 0 && *size <= 255) ? static_cast<std::uint8_t>(*size) : 19;
  auto handicap = int_member(row, "handicap");
  g.handicap =
      (handicap && *handicap >= 0 && *handicap <= 255) ? static_cast<std::uint8_t>(*handicap) : 0;
  if (auto komi = int_member(row, "komi")) {
    float k = static_cast<float>(*komi);
    // Values above 10 are taken as hundredths: 650 becomes 6.5 and 375 becomes 3.75, while 7 stays
    // 7.
    if (k > 10) k /= 100;
    g.komi = k;
  }
  auto moves = int_member(row, "movenum");
  if (moves && *moves >= 0 && *moves <= 4'294'967'295LL)
    g.moves = static_cast<std::uint32_t>(*moves);
  return g;
}

GamePage parse_chess_list(const json& reply, std::string_view player_id,
                          std::string_view sent_cursor) {
  GamePage page;
  auto rows = chess_list_rows(reply);
  for (const json* row : rows) {
    std::optional<std::string> nick;
    // text_member lets the uid match whether the server sends it as a number or as a string. If
    // the matching side has no nick, the search goes on to later rows.
    if (text_member(*row, "blackuid") == std::optional<std::string>(std::string(player_id))) {
      nick = string_member(*row, "blacknick");
    } else if (text_member(*row, "whiteuid") ==
               std::optional<std::string>(std::string(player_id))) {
      nick = string_member(*row, "whitenick");
    }
    if (nick && !nick->empty()) {
      page.name = std::move(nick);
      break;
    }
  }
  for (const json* row : rows)
    if (auto g = chess_row_to_summary(*row)) page.games.push_back(std::move(*g));
  // The last kept game's id is the cursor for the next page. If it equals the cursor just sent,
  // the list has not moved on, so next stays empty; without this a caller would request the same
  // page again and again. A page without usable games also ends the list.
  if (!page.games.empty() && page.games.back().id != sent_cursor) page.next = page.games.back().id;
  return page;
}

// Finds the uid behind an exact nick, trying black before white. A uid that is not digits gives
// none, but a missing dan still returns the uid, with an empty second value.
std::optional<std::pair<std::string, std::optional<std::int64_t>>> chess_player(
    const json& row, std::string_view nick) {
  std::string_view uid_name, dan_name;
  if (string_member(row, "blacknick") == std::optional<std::string>(std::string(nick))) {
    uid_name = "blackuid", dan_name = "blackdan";
  } else if (string_member(row, "whitenick") == std::optional<std::string>(std::string(nick))) {
    uid_name = "whiteuid", dan_name = "whitedan";
  } else {
    return std::nullopt;
  }
  auto uid = text_member(row, uid_name);
  if (!uid || !is_digits(*uid)) return std::nullopt;
  return std::pair{*uid, int_member(row, dan_name)};
}

Result<RecordFile> chess_record(const json& reply, std::string_view server_word,
                                std::string_view game_id) {
  auto chess = string_member(reply, "chess");
  if (!chess) return malformed("no chess field");
  // text only views the string held in chess, which therefore has to live until the record is
  // built.
  std::string_view text = *chess;
  // A leading UTF-8 byte order mark is removed, so the returned record starts with its own text.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  auto record = sgf::ensure_utf8_charset(text);
  if (!record) return fail(record.error());
  return RecordFile{std::move(*record), fmt::format("{}-{}.sgf", server_word, game_id)};
}

std::optional<GameSummary> parse_game_id_rows(const json& row) {
  const json* id_value = member(row, "GameId");
  // Floats are refused here, and is_digits then refuses negative integers and other strings.
  if (id_value == nullptr || !(id_value->is_number_integer() || id_value->is_string()))
    return std::nullopt;
  auto id = json_text(*id_value);
  if (!id || !is_digits(*id)) return std::nullopt;
  GameSummary g;
  g.id = *id;
  g.locator = *id;
  // GameDate holds only a day, so ended is midnight UTC of that day, or none when parse_day
  // refuses the text.
  if (auto day = string_member(row, "GameDate")) g.ended = time::parse_day(*day);
  g.black = Side{string_member(row, "BlackName").value_or(""), std::nullopt};
  g.white = Side{string_member(row, "WhiteName").value_or(""), std::nullopt};
  g.result = string_member(row, "Result");
  // 19 stays unless BoardSize is a JSON integer from 0 to 255; a size sent as a string is ignored.
  g.size = 19;
  if (const json* s = member(row, "BoardSize"); s && (s->is_number_integer())) {
    auto v = client::json_int(*s);
    if (v && *v >= 0 && *v <= 255) g.size = static_cast<std::uint8_t>(*v);
  }
  if (const json* m = member(row, "HandsCount"); m && m->is_number_integer()) {
    auto v = client::json_int(*m);
    if (v && *v >= 0 && *v <= 4'294'967'295LL) g.moves = static_cast<std::uint32_t>(*v);
  }
  return g;
}

namespace yike {

Result<void> check_status(const json& reply) {
  const json* s = member(reply, "Status");
  // -1 stands for a status that is missing, not an integer or too large for int64, so the message
  // then reads "yike status -1 is not 1200".
  std::int64_t found = -1;
  if (s != nullptr && s->is_number_integer()) {
    if (s->is_number_unsigned()) {
      auto u = s->get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(INT64_MAX)) found = static_cast<std::int64_t>(u);
    } else {
      found = s->get<std::int64_t>();
    }
  }
  if (found == 1200) return {};
  return malformed(fmt::format("yike status {} is not 1200", found));
}

// Adds the names, result and date the record lacks. A property found anywhere in the text is left
// alone, so the record's own values win over the arguments. With names A and B, "(;SZ[19])"
// becomes "(;PB[A]PW[B]SZ[19])", and the final call then puts CA[UTF-8] in front of PB.
Result<std::string> record_to_sgf(std::string_view record, std::string_view black,
                                  std::string_view white, const std::optional<std::string>& result,
                                  const std::optional<std::string>& date) {
  auto at = record.find("(;");
  if (at == std::string_view::npos) return malformed("record has no game tree");
  std::string add;
  auto has = [&](std::string_view p) { return record.find(p) != std::string_view::npos; };
  if (!has("PB[")) add += fmt::format("PB[{}]", sgf::escape_value(black));
  if (!has("PW[")) add += fmt::format("PW[{}]", sgf::escape_value(white));
  if (result && !has("RE[")) add += fmt::format("RE[{}]", sgf::escape_value(*result));
  if (date && !has("DT[")) add += fmt::format("DT[{}]", sgf::escape_value(*date));
  // at + 2 is just behind "(;", so the additions land in the first node and text before the tree
  // is kept.
  std::string out(record.substr(0, at + 2));
  out += add;
  out += record.substr(at + 2);
  return sgf::ensure_utf8_charset(out);
}

}  // namespace yike

namespace sgf {

// An unescaped ']' would close the SGF value early, so "a]b" becomes "a\]b". Pass raw text once: a
// second call would escape the added backslashes again.
std::string escape_value(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\\' || c == ']') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

// Only labels the record and converts no bytes. An existing CA property is kept whatever it names,
// so calling this twice adds nothing more.
Result<std::string> ensure_utf8_charset(std::string_view record) {
  if (record.find("CA[") != std::string_view::npos) return std::string(record);
  auto at = record.find("(;");
  if (at == std::string_view::npos) return malformed("record has no game tree");
  std::string out(record.substr(0, at + 2));
  out += "CA[UTF-8]";
  out += record.substr(at + 2);
  return out;
}

}  // namespace sgf

namespace time {

namespace {
bool leap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must be 1 to 12, as it indexes the table; valid_day tests the month before calling.
unsigned month_length(std::int64_t y, unsigned m) {
  static constexpr unsigned DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : DAYS[m - 1];
}
// The whole slice must be consumed, so "1x" gives none instead of 1.
template <class T>
std::optional<T> number_at(std::string_view t) {
  if (t.empty()) return std::nullopt;
  T v{};
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}
}  // namespace

bool valid_day(std::int64_t year, unsigned month, unsigned day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= month_length(year, month);
}

// Counts years from March, so the leap day falls at a year's end and the month formula needs no
// leap case. 400-year eras of 146097 days repeat exactly. For 1970-01-01 the year becomes 1969,
// era 4, yoe 369 and doy 306; that adds up to 719468, and subtracting this constant makes the date
// day 0.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // Division truncates toward zero; taking off 399 first rounds negative years down, which keeps
  // yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of days_from_civil; the time of day is dropped.
std::tuple<std::int64_t, unsigned, unsigned> civil_date(std::int64_t seconds) {
  std::int64_t z = seconds / 86400;
  // Rounds down for times before 1970: -1 second divides to 0 with remainder -1, so z becomes -1
  // and the date is 1969-12-31.
  if (seconds % 86400 < 0) --z;
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365; otherwise the last days of an era would spill
  // into a year 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February were counted with the previous March-based year, so one is added back.
  return {y + (m <= 2), m, d};
}

// Accepts exactly the form 1970-01-02, which gives 86400. The length test comes first because the
// separators are read by index.
std::optional<std::int64_t> parse_day(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto y = number_at<std::int64_t>(t.substr(0, 4));
  auto m = number_at<unsigned>(t.substr(5, 2));
  auto d = number_at<unsigned>(t.substr(8, 2));
  if (!y || !m || !d || !valid_day(*y, *m, *d)) return std::nullopt;
  return days_from_civil(*y, *m, *d) * 86400;
}

// Reads times such as 2024-02-29T10:00:00Z. The shortest form has 20 characters, so all the fixed
// positions exist once the size test passes. Second 60 is allowed for leap seconds and counts as
// the first second of the next minute.
std::optional<std::int64_t> parse_date(std::string_view t) {
  if (t.size() < 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
    return std::nullopt;
  auto y = number_at<std::int64_t>(t.substr(0, 4));
  auto m = number_at<unsigned>(t.substr(5, 2));
  auto d = number_at<unsigned>(t.substr(8, 2));
  auto hh = number_at<unsigned>(t.substr(11, 2));
  auto mm = number_at<unsigned>(t.substr(14, 2));
  auto ss = number_at<unsigned>(t.substr(17, 2));
  if (!y || !m || !d || !hh || !mm || !ss || !valid_day(*y, *m, *d) || *hh > 23 || *mm > 59 ||
      *ss > 60)
    return std::nullopt;
  std::string_view tail = t.substr(19);
  if (tail != "Z") {
    // Between the seconds and Z only a fraction with at least one digit may stand, as in ".5Z". It
    // is checked and then dropped, and offsets such as +02:00 are refused.
    if (tail.size() < 3 || tail.front() != '.' || tail.back() != 'Z') return std::nullopt;
    for (char c : tail.substr(1, tail.size() - 2))
      if (c < '0' || c > '9') return std::nullopt;
  }
  return days_from_civil(*y, *m, *d) * 86400 + *hh * 3600 + *mm * 60 + *ss;
}

}  // namespace time

}  // namespace tavro::servers
