/*
 * Reads a GIB record in one pass over its lines, choosing by how each line begins whether it gives
 * players, result and komi, handicap stones or a move. Game information goes straight onto the
 * root, while moves wait in a list until the pass is over. Lines with bracketed fields are also
 * kept as source fields, whether or not their key is understood. Result, komi and date are set by
 * the first line that provides them, so line order matters.
 */
#include "sgf/import/gib.h"

#include <cmath>
#include <limits>

#include "sgf/text.h"

namespace tavro::sgf::gib {

Schema const& schema() { return property_table_for(RecordFormat::GIB); }

// The first "(" splits the text and the value must end with ")". The name is trimmed when a rank
// is found; "(9D)" has no name before the bracket, so it comes back whole as the name.
std::pair<std::string, std::optional<std::string>> split_name_rank(std::string_view value) {
  auto open = value.find('(');
  if (open != std::string_view::npos) {
    auto first = value.substr(0, open);
    auto second = value.substr(open + 1);
    auto name = base::text::trim_unicode(first);
    if (!second.empty() && second.back() == ')' && !name.empty())
      return {std::string(name), std::string(second.substr(0, second.size() - 1))};
  }
  return {std::string(value), std::nullopt};
}

namespace {
// Casting a double outside the 64-bit range is undefined, so both ends are clamped first. The
// limit is 2 to the power 63, and infinities from leading_number are caught here as well.
std::int64_t saturating_floor(double v) {
  double f = std::floor(v);
  if (f >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (f <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

bool has_value(SgfNode const& root, std::string_view id) {
  return root.first_value(id).has_value();
}
}  // namespace

std::optional<std::int64_t> number_after(std::string_view line, std::string_view key) {
  auto at = line.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  auto item = line.substr(at + key.size());
  // Without a comma the item runs to the end of the line; a closing "\]" does no harm, since
  // leading_number stops at the first character that is not part of the number.
  item = item.substr(0, item.find(','));
  auto n = import::leading_number(item);
  if (!n) return std::nullopt;
  return saturating_floor(*n);
}

std::optional<std::string> result_from_codes(std::string_view line, std::string_view code_key,
                                             std::string_view margin_key) {
  auto code = number_after(line, code_key);
  auto margin = number_after(line, margin_key);
  // The margin must be readable even for codes 3, 4, 7 and 8, whose text does not use it.
  if (!code || !margin) return std::nullopt;
  // Margins are in tenths: code 0 with margin 35 gives "B+3.5".
  auto m = import::decimal_text(static_cast<double>(*margin) / 10.0);
  switch (*code) {
    case 0:
      return "B+" + m;
    case 1:
      return "W+" + m;
    case 3:
      return "B+R";
    case 4:
      return "W+R";
    case 7:
      return "B+T";
    case 8:
      return "W+T";
    default:
      return std::nullopt;
  }
}

namespace {
// Fills only what is still missing, so a later line cannot replace a result or komi already found.
// Komi is in tenths too: 65 becomes "6.5".
void result_and_komi(SgfNode& root, std::string_view line, std::string_view code_key,
                     std::string_view margin_key, std::string_view komi_key) {
  if (!has_value(root, "RE"))
    if (auto re = result_from_codes(line, code_key, margin_key)) root.set("RE", {*re});
  if (!has_value(root, "KM"))
    if (auto km = number_after(line, komi_key))
      root.set("KM", {import::decimal_text(static_cast<double>(*km) / 10.0)});
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// «C2013:09:18» anywhere in the line gives «2013-09-18».
std::optional<std::string> tag_date(std::string_view line) {
  // The bound leaves room for the "C" and ten more characters, which keeps d[9] inside the line.
  // Only digits and colons are tested, not whether the month or day exists.
  for (std::size_t i = 0; i + 11 <= line.size(); ++i) {
    if (line[i] != 'C') continue;
    auto d = line.substr(i + 1, 10);
    if (is_digit(d[0]) && is_digit(d[1]) && is_digit(d[2]) && is_digit(d[3]) && d[4] == ':' &&
        is_digit(d[5]) && is_digit(d[6]) && d[7] == ':' && is_digit(d[8]) && is_digit(d[9]))
      return std::string(d.substr(0, 4)) + "-" + std::string(d.substr(5, 2)) + "-" +
             std::string(d.substr(8, 2));
  }
  return std::nullopt;
}

// The line must hold the prefix and the closing "\]", or the length below would wrap around.
// Callers check for at least 18 characters: 16 for the prefix and 2 for the ending.
void player(SgfNode& root, std::vector<Warning>& warnings, std::string_view line, std::size_t index,
            std::string_view prefix, char const* key, char const* name_id, char const* rank_id) {
  auto value = line.substr(prefix.size(), line.size() - prefix.size() - 2);
  import::check_field(warnings, schema(), key, value, index);
  auto [name, rank] = split_name_rank(value);
  root.set(name_id, {name});
  if (rank) root.set(rank_id, {*rank});
}
}  // namespace

std::expected<ImportedGame, Malformed> read(std::string_view text) {
  ImportedGame g;
  g.root = import::new_root(19);
  g.format = RecordFormat::GIB;
  std::vector<ImportMove> moves;
  auto lines = text::split_lines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    auto line = base::text::trim_unicode(lines[index]);
    if (line.size() < 2) continue;
    // Four characters are the two brackets with nothing between them, so the length of the inner
    // text cannot go below zero.
    bool const header = line.size() >= 4 && line.starts_with("\\[") && line.ends_with("\\]");
    if (header) {
      auto inner = line.substr(2, line.size() - 4);
      auto eq = inner.find('=');
      // The field is stored here and the same line still goes through the chain below, which
      // interprets it.
      if (eq != std::string_view::npos)
        g.root_fields.push_back(
            SourceField::make(inner.substr(0, eq), inner.substr(eq + 1), index));
    }
    if (line.starts_with("\\[GAMEBLACKNAME=") && line.size() >= 18 && line.ends_with("\\]")) {
      player(g.root, g.warnings, line, index, "\\[GAMEBLACKNAME=", "GAMEBLACKNAME", "PB", "BR");
    } else if (line.starts_with("\\[GAMEWHITENAME=") && line.size() >= 18 &&
               line.ends_with("\\]")) {
      player(g.root, g.warnings, line, index, "\\[GAMEWHITENAME=", "GAMEWHITENAME", "PW", "WR");
    } else if (line.starts_with("\\[GAMEINFOMAIN=")) {
      import::check_field(g.warnings, schema(), "GAMEINFOMAIN", line, index);
      result_and_komi(g.root, line, "GRLT:", "ZIPSU:", "GONGJE:");
    } else if (line.starts_with("\\[GAMETAG=")) {
      import::check_field(g.warnings, schema(), "GAMETAG", line, index);
      if (!has_value(g.root, "DT"))
        if (auto dt = tag_date(line)) g.root.set("DT", {*dt});
      result_and_komi(g.root, line, ",W", ",Z", ",G");
    } else if (line.starts_with("INI")) {
      import::check_field(g.warnings, schema(), "INI", line, index);
      g.root_fields.push_back(SourceField::make("INI", line, index));
      auto parts = text::split(line, ' ');
      if (parts.size() >= 4) {
        auto n = import::leading_number(parts[3]);
        // Range tests are made on the floored double, before the cast, so huge or infinite numbers
        // are refused. "2.7" counts as 2.
        if (n && std::floor(*n) >= 2 && std::floor(*n) <= 9) {
          auto count = static_cast<std::uint32_t>(std::floor(*n));
          g.root.set("HA", {std::to_string(count)});
          for (auto [x, y] : import::handicap_points(19, count))
            push_value(g.root.properties, "AB", import::point_text(x, y));
        }
      }
    } else if (line.starts_with("STO")) {
      import::check_field(g.warnings, schema(), "STO", line, index);
      auto parts = text::split(line, ' ');
      if (parts.size() >= 6) {
        auto x = import::leading_number(parts[4]);
        auto y = import::leading_number(parts[5]);
        // Coordinates run from 0 to 18. For "STO 0 2 1 15 3" the fourth item makes the move black
        // and the last two give "pd".
        if (x && y && std::floor(*x) >= 0 && std::floor(*x) <= 18 && std::floor(*y) >= 0 &&
            std::floor(*y) <= 18) {
          std::string color = parts[3] == "1" ? "B" : "W";
          moves.emplace_back(color, import::point_text(static_cast<std::uint8_t>(std::floor(*x)),
                                                       static_cast<std::uint8_t>(std::floor(*y))));
          // Stored together with the move, so entry i of node_fields belongs to move i; a refused
          // line adds to neither list.
          g.node_fields.push_back({SourceField::make("STO", line, index)});
        }
      }
    }
  }
  if (!moves.empty()) {
    import::append_moves(g.root, moves);
    return g;
  }
  // Without moves, a black player's name is enough to make a game; a white name alone is not.
  if (has_value(g.root, "PB")) return g;
  return std::unexpected(Malformed{malformed::Empty{RecordFormat::GIB}});
}

}  // namespace tavro::sgf::gib
