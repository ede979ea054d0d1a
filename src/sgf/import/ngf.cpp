/*
 * Reads an NGF record, whose header fields are known by line position and not by a key. The line
 * count is checked first, because the code after it indexes the header directly. Board size and
 * handicap are settled before the rest, since they decide the komi, the handicap points and the
 * range of move letters. A second pass over the lines then collects the moves and hangs them under
 * the root.
 */
#include "sgf/import/ngf.h"

#include <algorithm>
#include <cmath>

#include "sgf/text.h"

namespace tavro::sgf::ngf {

Schema const& schema() { return property_table_for(RecordFormat::NGF); }

namespace {
// Scans left to right and does not look again at replaced text. The searched text must not be
// empty, as it would match at the same place forever.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(s.size());
  std::size_t at = 0;
  while (true) {
    auto next = s.find(from, at);
    if (next == std::string_view::npos) break;
    out.append(s.substr(at, next - at));
    out.append(to);
    at = next + from.size();
  }
  out.append(s.substr(at));
  return out;
}

struct HeaderLine {
  std::size_t line;
  char const* key;
};
// Line numbers count from 0, so the last entry needs the eleventh line.
constexpr HeaderLine HEADER[] = {{1, "size"}, {2, "white"}, {3, "black"},  {5, "handicap"},
                                 {7, "komi"}, {8, "date"},  {10, "result"}};

std::int64_t floored(std::string_view line, std::int64_t fallback) {
  auto n = import::leading_number(base::text::trim_unicode(line));
  if (!n || !std::isfinite(*n)) return fallback;
  double f = std::floor(*n);
  // The bound keeps the cast within 64 bits.
  if (f > 1e15 || f < -1e15) return fallback;
  return static_cast<std::int64_t>(f);
}

// The first word is the name and the last one the rank: "lee 9D" gives "lee" and "9d". A single
// word leaves the rank unset.
void players(SgfNode& root, std::string_view line, char const* name_id,
             std::optional<std::string>& rank) {
  auto parts = text::split(base::text::trim_unicode(line), ' ');
  root.set(name_id, {std::string(parts.front())});
  if (parts.size() >= 2) rank = normalize_rank(parts.back());
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string normalize_rank(std::string_view rank) {
  // "DP" has to go first; if "D" were replaced before it, "3DP" would end as "3dP".
  return replace_all(replace_all(replace_all(rank, "DP", "p"), "K", "k"), "D", "d");
}

std::expected<ImportedGame, Malformed> read(std::string_view text) {
  auto lines = text::split_lines(text);
  if (lines.size() < HEADER_LINES)
    return std::unexpected(Malformed{malformed::TooFewLines{lines.size(), HEADER_LINES}});
  ImportedGame g;
  g.format = RecordFormat::NGF;
  for (auto const& h : HEADER) {
    import::check_field(g.warnings, schema(), h.key, lines[h.line], h.line);
    g.root_fields.push_back(
        SourceField::make(h.key, base::text::trim_unicode(lines[h.line]), h.line));
  }
  auto size_n = floored(lines[1], 19);
  // With 25 as the largest size the last move letter is 'Z', so the letter range below stays
  // within the capitals.
  std::uint8_t size = (size_n >= 2 && size_n <= 25) ? static_cast<std::uint8_t>(size_n) : 19;
  g.root = import::new_root(size);
  auto handicap = floored(lines[5], 0);
  if (handicap < 0) handicap = 0;
  double komi = static_cast<double>(floored(lines[7], 0));
  // The komi line is floored, and an even game gets the half point back: 6 becomes 6.5. With a
  // handicap it stays whole.
  if (handicap == 0) komi += 0.5;

  std::optional<std::string> white_rank, black_rank;
  players(g.root, lines[2], "PW", white_rank);
  players(g.root, lines[3], "PB", black_rank);
  if (white_rank) g.root.set("WR", {*white_rank});
  if (black_rank) g.root.set("BR", {*black_rank});

  std::string_view result = lines[10];
  std::string how;
  if (result.find("resign") != std::string_view::npos) how = "R";
  if (result.find("time") != std::string_view::npos) how = "T";
  std::optional<char> winner;
  // The first letter is left out of the search so that "White" and "white" both match.
  if (result.find("hite win") != std::string_view::npos ||
      result.find("lack lose") != std::string_view::npos)
    winner = 'W';
  if (result.find("lack win") != std::string_view::npos ||
      result.find("hite lose") != std::string_view::npos)
    winner = 'B';
  if (how.empty()) {
    // The first word that starts with a number is the margin: "White wins by 3.5" gives "W+3.5".
    for (auto part : text::split(result, ' ')) {
      if (auto n = import::leading_number(part)) {
        how = import::decimal_text(*n);
        break;
      }
    }
  }
  if (winner) g.root.set("RE", {std::string(1, *winner) + "+" + how});

  if (handicap >= 2 && handicap <= 9) {
    auto pts = import::handicap_points(size, static_cast<std::uint32_t>(handicap));
    if (!pts.empty()) {
      // The number of points placed is written, not the number asked for: handicap 9 on an 8x8
      // board gives HA 4 with four stones.
      g.root.set("HA", {std::to_string(pts.size())});
      for (auto [x, y] : pts) push_value(g.root.properties, "AB", import::point_text(x, y));
    }
  }
  if (komi != 0) g.root.set("KM", {import::decimal_text(komi)});

  // Eight digits at the very start of the line are needed: "20130918" gives "2013-09-18".
  auto date = lines[8].substr(0, std::min<std::size_t>(8, lines[8].size()));
  if (date.size() == 8 && std::all_of(date.begin(), date.end(), is_digit))
    g.root.set("DT", {std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" +
                      std::string(date.substr(6, 2))});

  std::vector<ImportMove> moves;
  char const last_letter = static_cast<char>('B' + size - 1);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    auto t = base::text::trim_unicode(lines[index]);
    if (t.size() < 7 || !t.starts_with("PM")) continue;
    char color = t[4], c1 = t[5], c2 = t[6];
    if (color != 'B' && color != 'W') continue;
    // Letters count from 'B', so 'A' is refused. In "PMABBQD" the colour is B and "QD" becomes
    // "pc"; the third and fourth characters are not looked at.
    if (c1 < 'B' || c1 > last_letter || c2 < 'B' || c2 > last_letter) continue;
    std::string point{static_cast<char>(c1 - 'B' + 'a'), static_cast<char>(c2 - 'B' + 'a')};
    moves.emplace_back(std::string(1, color), point);
    g.node_fields.push_back({SourceField::make("PM", t, index)});
  }
  import::append_moves(g.root, moves);
  // A full header is enough here: a record without moves is still returned as a game.
  return g;
}

}  // namespace tavro::sgf::ngf
