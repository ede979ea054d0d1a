/*
 * Fetches an archive page over HTTP and turns its HTML into game summaries by plain substring
 * searching. fetch_archives checks its input and finds the login, requests the page, signs in when
 * the login form comes back, and hands the text to parse_archive_page. That function cuts the page
 * into rows and cells, reads them through the small helpers, and picks the link to the next older
 * month. The helpers keep no state and report unreadable input as an empty optional, which makes
 * the parser skip the row or link, or leave a field unset, rather than fail the page.
 */
#include "servers/kgs.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "base/text.h"
#include "base/utf8.h"
#include "servers/client.h"
#include "servers/replies.h"

namespace tavro::servers {

std::string percent_encode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // The cast keeps bytes of 0x80 and above positive where char is signed, so that {:02X} prints
    // two digits: the two UTF-8 bytes of é become %C3%A9.
    auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out.push_back(ch);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

namespace kgs {

namespace {

bool alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool all_alnum(std::string_view s) {
  // An empty text is refused, so that a path with a missing name, such as "2024/3/15/-bob", does
  // not pass.
  if (s.empty()) return false;
  for (char c : s)
    if (!alnum(c)) return false;
  return true;
}
bool space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns views into `s`, split at runs of ASCII whitespace with no empty entries, so the caller's
// text must outlive the result. Blank input gives an empty vector.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && space(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !space(s[i])) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// Splits at every occurrence of `sep`, dropping the text before the first one.
std::vector<std::string_view> pieces_after(std::string_view text, std::string_view sep) {
  // The pieces are views into `text` and run up to the next separator or the end: "a,b,c" split at
  // "," gives "b" and "c".
  std::vector<std::string_view> out;
  auto at = text.find(sep);
  while (at != std::string_view::npos) {
    auto start = at + sep.size();
    auto next = text.find(sep, start);
    out.push_back(text.substr(start, next == std::string_view::npos ? text.npos : next - start));
    at = next;
  }
  return out;
}

// Reads a string made up wholly of decimal digits. The digit test refuses signs, spaces and
// trailing text, and from_chars refuses a value that T cannot hold, so the result is never a
// wrapped number. Leading zeros are accepted, "03" being 3.
template <class T>
std::optional<T> unsigned_number(std::string_view t) {
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  T v{};
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
  return v;
}

// Folds ASCII letters only; other bytes must match exactly.
bool iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Reads board size and handicap from a cell such as "19×19 H2", giving {19, 2}; without a second
// word the handicap is 0. The board must be square and 2 to 38 wide, and a second word other than
// H with a number up to 255 makes the whole cell unreadable. Words after the second are ignored.
std::optional<std::pair<unsigned, unsigned>> setup_of(std::string_view cell) {
  auto w = words(cell);
  if (w.empty()) return std::nullopt;
  std::string_view dims = w[0];
  auto times = dims.find("\xC3\x97");  // U+00D7
  if (times == std::string_view::npos) return std::nullopt;
  auto a = unsigned_number<unsigned>(dims.substr(0, times));
  // The multiplication sign takes two bytes in UTF-8, hence the step of 2: in "19×19" it sits at
  // index 2 and the second number starts at 4.
  auto b = unsigned_number<unsigned>(dims.substr(times + 2));
  if (!a || !b || *a > 255 || *b > 255 || *a != *b || *a < 2 || *a > 38) return std::nullopt;
  unsigned handicap = 0;
  if (w.size() >= 2) {
    if (!w[1].starts_with("H")) return std::nullopt;
    auto h = unsigned_number<unsigned>(w[1].substr(1));
    if (!h || *h > 255) return std::nullopt;
    handicap = *h;
  }
  return std::pair{*a, handicap};
}

// Turns the site's wording into a short form: "W+Res." becomes "W+R", "B+Time" becomes "B+T",
// "B+12.5" stays as it is and "Jigo" becomes "Draw". Text without a '+', such as "Unfinished",
// gives no result.
std::optional<std::string> result_of(const std::string& text) {
  if (text == "Jigo" || text == "Draw") return std::string("Draw");
  auto plus = text.find('+');
  if (plus == std::string::npos) return std::nullopt;
  std::string_view winner = std::string_view(text).substr(0, plus);
  std::string_view how = std::string_view(text).substr(plus + 1);
  if (winner != "W" && winner != "B") return std::nullopt;
  std::string reason;
  if (how == "Res.") {
    reason = "R";
  } else if (how == "Time") {
    reason = "T";
  } else if (how == "Forf.") {
    reason = "F";
  } else {
    auto dot = how.find('.');
    std::string_view whole = how.substr(0, dot);
    if (!is_digits(whole)) return std::nullopt;
    if (dot != std::string_view::npos && !is_digits(how.substr(dot + 1))) return std::nullopt;
    reason = std::string(how);
  }
  return fmt::format("{}+{}", winner, reason);
}

constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Finds the month a page covers from its first h2 heading. The first word equal to an English
// month abbreviation gives the month, and the word after "UTC" gives the year: "Mar 1 00:00 UTC
// 2024" yields {2024, 3}. A heading that lacks either part gives nothing.
std::optional<std::pair<int, unsigned>> heading_month(std::string_view page) {
  auto h2 = page.find("<h2>");
  if (h2 == std::string_view::npos) return std::nullopt;
  auto end = page.find("</h2>", h2 + 4);
  if (end == std::string_view::npos) return std::nullopt;
  std::string text = cell_text(page.substr(h2 + 4, end - h2 - 4));
  // `w` holds views into `text`, which is why the decoded heading is kept in a named string for
  // the rest of the function.
  auto w = words(text);
  std::optional<unsigned> month;
  for (auto word : w) {
    for (unsigned i = 0; i < 12; ++i)
      if (word == MONTHS[i]) month = i + 1;
    if (month) break;
  }
  if (!month) return std::nullopt;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == "UTC") {
      if (i + 1 >= w.size()) return std::nullopt;
      std::string_view y = w[i + 1];
      int year = 0;
      auto [p, ec] = std::from_chars(y.data(), y.data() + y.size(), year);
      if (ec != std::errc() || p != y.data() + y.size()) return std::nullopt;
      return std::pair{year, *month};
    }
  }
  return std::nullopt;
}

}  // namespace

// An id that passes can go into a query string without percent-encoding, which fetch_archives
// relies on.
bool is_kgs_name(std::string_view text) { return all_alnum(text); }

// Accepts three numeric parts followed by a game name, as in "2024/3/15/alice-bob" or
// "2024/3/15/alice-bob-2", where the third entry of the name must be a number. Additional slashes
// and empty player names are refused.
bool is_record_path(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    auto slash = text.find('/', start);
    parts.push_back(
        text.substr(start, slash == std::string_view::npos ? text.npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (parts.size() != 4) return false;
  for (int i = 0; i < 3; ++i)
    if (!is_digits(parts[i])) return false;
  std::vector<std::string_view> names;
  start = 0;
  while (true) {
    auto dash = parts[3].find('-', start);
    names.push_back(
        parts[3].substr(start, dash == std::string_view::npos ? parts[3].npos : dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  if (names.size() == 2) return all_alnum(names[0]) && all_alnum(names[1]);
  if (names.size() == 3) return all_alnum(names[0]) && all_alnum(names[1]) && is_digits(names[2]);
  return false;
}

// Decodes in one pass without looking at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<". An unknown or malformed entity stays in the text as written.
std::string decode_entities(std::string_view text) {
  std::size_t i = text.find('&');
  if (i == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  out.append(text.substr(0, i));
  while (i < text.size()) {
    char c = text[i];
    if (c != '&') {
      out.push_back(c);
      ++i;
      continue;
    }
    std::string_view rest = text.substr(i);
    static constexpr std::pair<std::string_view, char> NAMED[] = {{"&amp;", '&'},  {"&lt;", '<'},
                                                                  {"&gt;", '>'},   {"&quot;", '"'},
                                                                  {"&#39;", '\''}, {"&nbsp;", ' '}};
    bool done = false;
    for (auto [name, ch] : NAMED) {
      if (rest.starts_with(name)) {
        out.push_back(ch);
        i += name.size();
        done = true;
        break;
      }
    }
    if (done) continue;
    if (rest.starts_with("&#")) {
      bool hexa = rest.size() > 2 && (rest[2] == 'x' || rest[2] == 'X');
      std::size_t start = hexa ? 3 : 2, j = start;
      // Reads up to eight digits although seven is the limit, so that a longer number is seen as
      // too long instead of being cut. Seven hex digits reach at most 0xFFFFFFF, which fits in 32
      // bits, so from_chars cannot overflow here.
      while (j < rest.size() && j - start < 8 &&
             (hexa ? std::isxdigit(static_cast<unsigned char>(rest[j])) != 0
                   : (rest[j] >= '0' && rest[j] <= '9')))
        ++j;
      std::size_t count = j - start;
      if (count >= 1 && count <= 7 && j < rest.size() && rest[j] == ';') {
        std::uint32_t cp = 0;
        std::from_chars(rest.data() + start, rest.data() + j, cp, hexa ? 16 : 10);
        // Surrogates and values above U+10FFFF have no valid UTF-8 form; they fall through and the
        // '&' is copied literally.
        if (cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
          base::text::append_utf8(out, cp);
          // `j` counts from the '&' and stands on the ';': for "&#65;" it is 4, and 5 bytes are
          // skipped.
          i += j + 1;
          continue;
        }
      }
    }
    out.push_back('&');
    ++i;
  }
  return out;
}

// Gives the visible text of a cell. Tags are removed before entities are decoded, so that "a &lt;
// b" comes out as "a < b" instead of losing its end to an apparent tag.
std::string cell_text(std::string_view cell) {
  std::string stripped;
  stripped.reserve(cell.size());
  std::size_t i = 0;
  while (i < cell.size()) {
    if (cell[i] == '<') {
      auto close = cell.find('>', i);
      // An unclosed tag swallows the rest of the cell; the text before it is kept.
      if (close == std::string_view::npos) break;
      i = close + 1;
    } else {
      stripped.push_back(cell[i++]);
    }
  }
  return std::string(tavro::base::text::trim(decode_entities(stripped)));
}

// Takes the first double-quoted href in the cell and decodes it, since HTML writes the '&' between
// parameters as "&amp;".
std::optional<std::string> href_of(std::string_view cell) {
  auto at = cell.find("href=\"");
  if (at == std::string_view::npos) return std::nullopt;
  auto start = at + 6;
  auto end = cell.find('"', start);
  if (end == std::string_view::npos) return std::nullopt;
  return decode_entities(cell.substr(start, end - start));
}

// Combines a link with its text: a link ending in "?user=alice" and shown as "alice [3d]" gives
// the account "alice", the name "alice" and the rank "3d". The account is everything behind
// "?user=", including any further parameters. A cell with no such link or with no name gives
// nothing.
std::optional<PlayerCell> player_cell(std::string_view cell) {
  auto link = href_of(cell);
  if (!link) return std::nullopt;
  auto user = link->find("?user=");
  if (user == std::string::npos) return std::nullopt;
  PlayerCell out;
  out.account = link->substr(user + 6);
  std::string text = cell_text(cell);
  auto open = text.find('[');
  out.side.name = std::string(tavro::base::text::trim(std::string_view(text).substr(0, open)));
  if (out.side.name.empty()) return std::nullopt;
  if (open != std::string::npos) {
    auto close = text.find(']', open + 1);
    if (close != std::string::npos) {
      std::string rank = text.substr(open + 1, close - open - 1);
      // The markers "-" and "?" leave the rank unset, as do empty brackets.
      if (!rank.empty() && rank != "-" && rank != "?") out.side.rank = std::move(rank);
    }
  }
  return out;
}

// Compares the account in the link, not the displayed name, with the requested id, ignoring ASCII
// case.
std::optional<Side> own_side(std::string_view cell, std::string_view requested_id) {
  auto p = player_cell(cell);
  if (!p || !iequal(p->account, requested_id)) return std::nullopt;
  return p->side;
}

// Converts a row's month-first date and 12-hour clock into seconds: "3/15/24 2:05 PM" is read as
// 15 March 2024, 14:05. No time zone offset is applied. Text that is not exactly three words, or
// has a part out of range, gives nothing.
std::optional<std::int64_t> row_time(std::string_view text) {
  auto w = words(text);
  if (w.size() != 3 || (w[2] != "AM" && w[2] != "PM")) return std::nullopt;
  std::vector<std::string_view> date;
  std::size_t start = 0;
  while (true) {
    auto slash = w[0].find('/', start);
    date.push_back(w[0].substr(start, slash == std::string_view::npos ? w[0].npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (date.size() != 3) return std::nullopt;
  auto month = unsigned_number<unsigned>(date[0]);
  auto day = unsigned_number<unsigned>(date[1]);
  auto year = unsigned_number<unsigned>(date[2]);
  if (!month || !day || !year || *year > 99) return std::nullopt;
  // Two-digit years count from 2000, so 24 is 2024 and 99 is 2099.
  std::int64_t full_year = 2000 + *year;
  if (!time::valid_day(full_year, *month, *day)) return std::nullopt;
  auto colon = w[1].find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto hour = unsigned_number<unsigned>(w[1].substr(0, colon));
  auto minute = unsigned_number<unsigned>(w[1].substr(colon + 1));
  if (!hour || !minute || *hour < 1 || *hour > 12 || *minute >= 60) return std::nullopt;
  unsigned h = *hour;
  // 12 AM is hour 0 and 12 PM stays 12; other PM hours gain 12, so 2 PM is 14.
  if (w[2] == "AM") {
    if (h == 12) h = 0;
  } else if (h != 12) {
    h += 12;
  }
  return time::days_from_civil(full_year, *month, *day) * 86400 + h * 3600 + *minute * 60;
}

// Reads both "2024-3" and "2024-03" as {2024, 3}. The dash must be at index 4, which fixes the
// year at four characters and keeps substr(5) valid even when nothing follows; the empty month is
// then refused.
std::optional<std::pair<int, unsigned>> parse_month_cursor(std::string_view cursor) {
  auto dash = cursor.find('-');
  if (dash == std::string_view::npos || dash != 4) return std::nullopt;
  auto year = unsigned_number<unsigned>(cursor.substr(0, 4));
  auto month = unsigned_number<unsigned>(cursor.substr(5));
  if (!year || !month || *year < 2000 || *year > 2100 || *month < 1 || *month > 12)
    return std::nullopt;
  return std::pair{static_cast<int>(*year), *month};
}

// Returns the first value found under `key`, still percent-encoded. A key without '=' counts as
// present with an empty value, unlike an absent key, which gives nullopt.
std::optional<std::string> query_value(std::string_view query, std::string_view key) {
  while (true) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    auto eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == key)
      return std::string(pair.substr(eq + 1));
    if (eq == std::string_view::npos && pair == key) return std::string();
    if (amp == std::string_view::npos) return std::nullopt;
    query.remove_prefix(amp + 1);
  }
}

// Reads rows of seven cells: record link, white, black, board setup, end time, one that is not
// read, and result. A row without a usable link, player, setup or time is skipped, while an
// unreadable result only leaves that field empty. `month` is the month asked for; when it is
// empty, the page heading supplies it for finding the next cursor.
ArchivePage parse_archive_page(std::string_view page, std::string_view requested_id,
                               std::optional<std::pair<int, unsigned>> month) {
  ArchivePage out;
  auto rows = pieces_after(page, "<tr");
  out.games.reserve(rows.size());
  std::vector<std::string_view> cells;
  for (std::string_view row : rows) {
    cells.clear();
    // Collects up to eight cells although seven are wanted, so that a longer row shows up as eight
    // and is refused below instead of passing for a row of seven.
    for (auto at = row.find("<td"); at != std::string_view::npos && cells.size() <= 7;) {
      auto next = row.find("<td", at + 3);
      std::string_view piece =
          row.substr(at + 3, next == std::string_view::npos ? row.npos : next - at - 3);
      // Advances before the check below, because its `continue` would otherwise repeat the same
      // cell forever.
      at = next;
      auto gt = piece.find('>');
      if (gt == std::string_view::npos) continue;
      std::string_view content = piece.substr(gt + 1);
      if (auto end = content.find("</td>"); end != std::string_view::npos)
        content = content.substr(0, end);
      cells.push_back(content);
    }
    if (cells.size() != 7) continue;
    // Looked up before the record itself is judged, so that a row with an unusable record can
    // still supply the player's own name and rank. The first match on the page stays.
    if (!out.own) out.own = own_side(cells[1], requested_id);
    if (!out.own) out.own = own_side(cells[2], requested_id);

    auto link = href_of(cells[0]);
    if (!link) continue;
    auto games = link->find("/games/");
    if (games == std::string::npos || !std::string_view(*link).ends_with(".sgf")) continue;
    auto path_start = games + 7;
    if (link->size() < path_start + 4) continue;
    // Cuts off the prefix and the four characters of ".sgf": a link ending in
    // "/games/2024/3/15/alice-bob.sgf" gives "2024/3/15/alice-bob".
    std::string path = link->substr(path_start, link->size() - 4 - path_start);
    if (!is_record_path(path)) continue;
    auto white = player_cell(cells[1]);
    auto black = player_cell(cells[2]);
    if (!white || !black) continue;
    auto setup = setup_of(cell_text(cells[3]));
    if (!setup) continue;
    auto ended = row_time(cell_text(cells[4]));
    if (!ended) continue;
    GameSummary g;
    g.id = path;
    g.locator = path;
    g.ended = ended;
    g.black = black->side;
    g.white = white->side;
    g.result = result_of(cell_text(cells[6]));
    // setup_of caps the size at 38 and the handicap at 255, so neither cast loses bits.
    g.size = static_cast<std::uint8_t>(setup->first);
    g.handicap = static_cast<std::uint8_t>(setup->second);
    out.games.push_back(std::move(g));
  }

  auto current = month ? month : heading_month(page);
  if (current) {
    // Picks the latest linked month that is still earlier than the current one, so that gaps are
    // stepped over and following `next` moves strictly back in time. Pairs compare year first:
    // from {2024, 1}, links to 2023-11 and 2023-12 give "2023-12". Without a known current month,
    // `next` stays empty.
    std::optional<std::pair<int, unsigned>> best;
    for (std::string_view piece : pieces_after(page, "href=\"")) {
      auto quote = piece.find('"');
      if (quote == std::string_view::npos) continue;
      std::string_view raw = piece.substr(0, quote);
      if (raw.find("gameArchives.jsp") == std::string_view::npos) continue;  // cheap first test
      std::string link = decode_entities(raw);
      auto q = link.find('?');
      std::string_view before = std::string_view(link).substr(0, q);
      // `q` may be npos; substr above then takes the whole link, and the second test stops it
      // before `q + 1` is used.
      if (!before.ends_with("gameArchives.jsp") || q == std::string::npos) continue;
      std::string_view query = std::string_view(link).substr(q + 1);
      auto user = query_value(query, "user");
      auto year = query_value(query, "year");
      auto mon = query_value(query, "month");
      if (!user || !iequal(*user, requested_id) || !year || !mon) continue;
      auto m = parse_month_cursor(*year + "-" + *mon);
      if (!m || *m >= *current) continue;
      if (!best || *m > *best) best = m;
    }
    if (best) out.next = fmt::format("{}-{}", best->first, best->second);
  }
  return out;
}

// Checks the id, the cursor and the login before opening a session, so those failures send no
// request. A null login store and a store without a KGS login both end as NeedsPassword, while a
// failing store passes its own error on.
Result<ArchivePage> fetch_archives(HttpClient& client, std::string_view player_id,
                                   const std::optional<std::string>& cursor) {
  if (!is_kgs_name(player_id)) return malformed("player id is not a KGS name");
  std::optional<std::pair<int, unsigned>> month;
  std::string query;
  if (cursor) {
    month = parse_month_cursor(*cursor);
    if (!month) return malformed("cursor is not a year and month");
    query = fmt::format("user={}&year={}&month={}", player_id, month->first, month->second);
  } else {
    query = fmt::format("user={}", player_id);
  }
  if (client.logins == nullptr) return fail(error::NeedsPassword{});
  auto login = secrets::kgs_login(*client.logins);
  if (!login) return fail(login.error());
  if (!*login) return fail(error::NeedsPassword{});

  auto session = client.http->new_session();
  if (!session) return fail(error::Network{session.error().text()});
  net::HttpTransport& http = **session;
  const std::string& base = client.endpoints.kgs_web;

  // Builds the part the requests have in common; the callers below adjust the returned copy when
  // they need a body or another time limit.
  auto request = [&](std::string method, std::string url) {
    net::HttpRequest r;
    r.method = std::move(method);
    r.url = std::move(url);
    r.headers.emplace_back("User-Agent", std::string(product_user_agent()));
    r.timeout = client.time_limit;
    r.redirect_protocols.clear();
    r.accept_compressed = true;
    return r;
  };

  auto first = pacer::paced_kgs_request(
      client, http, request("GET", fmt::format("{}/{}?{}", base, "gameArchives.jsp", query)));
  if (!first) return fail(first.error());
  std::string page = std::move(*first);
  // The login form is recognised by its title. The answer to the POST then serves as the archive
  // page itself; the first request is not repeated.
  if (page.find(LOGIN_TITLE) != std::string::npos) {
    auto post = request("POST", fmt::format("{}/login.jsp", base));
    post.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    // Both values are encoded, since a '&' or '=' in the password would otherwise change the
    // form's fields.
    post.body = fmt::format("user={}&password={}", percent_encode((*login)->name),
                            percent_encode((*login)->password));
    auto signed_in = pacer::paced_kgs_request(client, http, std::move(post));
    // Signing out is attempted before the sign-in answer is examined, so it also happens ahead of
    // the error returns below. Its outcome is ignored and its limit is 5 seconds, so that a failed
    // sign-out does not cost a page already received.
    auto logout = request("GET", fmt::format("{}/index.jsp?logout=true", base));
    logout.timeout = std::chrono::milliseconds(5000);
    (void)pacer::paced_kgs_request(client, http, std::move(logout));
    if (!signed_in) return fail(signed_in.error());
    // The login form appearing a second time means that the name or password was refused.
    if (signed_in->find(LOGIN_TITLE) != std::string::npos) return fail(error::BadPassword{});
    page = std::move(*signed_in);
  }
  // The title is checked first, so that an unexpected page is reported as malformed and NotFound
  // is kept for an archive page without games.
  if (page.find(ARCHIVE_TITLE) == std::string::npos) return malformed("not a KGS archive page");
  if (page.find("no games in the archives") != std::string::npos) return fail(error::NotFound{});
  return parse_archive_page(page, player_id, month);
}

}  // namespace kgs
}  // namespace tavro::servers
