/*
 * Reads a UGF record section by section, with a Reading that gathers the game, board size, moves
 * and comments as the lines go by. Header lines set root properties, data lines give moves or
 * setup stones, and review lines give numbered comments. Comments can be attached only after the
 * moves hang under the root, because they are placed by position on the main line. A game is
 * returned if it has a black player or at least one move.
 */
#include "sgf/import/ugf.h"

#include <algorithm>
#include <charconv>

#include "sgf/text.h"

namespace tavro::sgf::ugf {

Schema const& schema() { return property_table_for(RecordFormat::UGF); }

// Other values pass through trimmed, so a rule written out in full keeps its wording.
std::string rule_name(std::string_view value) {
  auto v = base::text::trim_unicode(value);
  if (v == "JPN") return "Japanese";
  if (v == "CHN") return "Chinese";
  if (v == "KOR") return "Korean";
  return std::string(v);
}

// The column letter may be of either case, the row letter must be a capital. Rows count from the
// bottom here and from the top in SGF, so they are flipped: "QD" on 19x19 is column 16, row 3, and
// gives "qp".
std::optional<std::string> vertex_point(std::string_view vertex, std::uint8_t size) {
  if (vertex.size() != 2) return std::nullopt;
  char c = vertex[0], r = vertex[1];
  int column;
  if (c >= 'A' && c <= 'Z')
    column = c - 'A';
  else if (c >= 'a' && c <= 'z')
    column = c - 'a';
  else
    return std::nullopt;
  if (r < 'A' || r > 'Z') return std::nullopt;
  int row = r - 'A';
  // Also keeps the subtraction below from going negative.
  if (column >= size || row >= size) return std::nullopt;
  return import::point_text(static_cast<std::uint8_t>(column),
                            static_cast<std::uint8_t>(size - 1 - row));
}

namespace {

enum class Section { None, Header, Data, Review, Other };

// The whole text must be a number, so "5x" is refused, unlike with leading_number. The plus sign
// is removed because std::from_chars does not accept one.
std::optional<std::uint64_t> unsigned_number(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  std::uint64_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc{} || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

std::optional<std::int64_t> signed_number(std::string_view t) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  std::int64_t v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc{} || r.ptr != t.data() + t.size()) return std::nullopt;
  return v;
}

struct Comment {
  // Position on the main line, with 0 for the root.
  std::uint64_t target;
  std::size_t line;
  std::string text;
};

std::string replace_slashes(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c == '/') c = '-';
  return out;
}

}  // namespace

namespace {

// What the sections have given so far.
struct Reading {
  ImportedGame g;
  std::uint8_t size = 19;
  std::vector<ImportMove> moves;
  std::vector<Comment> comments;
};

// In the order of the items on a stone line, since the index into one is used for the other.
constexpr char const* STONE_KEYS[] = {"vertex", "color", "node", "time"};

// One `key=value` line of the [Header] section.
void read_header_line(Reading& r, std::string_view line, std::size_t index) {
  auto& g = r.g;
  auto eq = line.find('=');
  if (eq == std::string_view::npos) return;
  auto key = line.substr(0, eq);
  auto value = line.substr(eq + 1);
  import::check_field(g.warnings, schema(), key, value, index);
  g.root_fields.push_back(SourceField::make(key, value, index));
  auto items = text::split(value, ',');
  if (key == "Size") {
    auto t = base::text::trim_unicode(value);
    // Vertices are checked and flipped with this size, so it has to be read before the stone
    // lines; until then 19 holds. The limit of 255 is what the 8-bit size can store.
    if (auto n = unsigned_number(t); n && *n <= 255) {
      g.root.set("SZ", {std::string(t)});
      r.size = static_cast<std::uint8_t>(*n);
    }
  } else if (key == "Hdcp") {
    // One line carries two values: "0,6.5" sets only the komi, "2,0.5" sets handicap and komi.
    if (items.size() >= 2) import::check_field(g.warnings, schema(), "Komi", items[1], index);
    if (items[0] != "0") g.root.set("HA", {std::string(items[0])});
    if (items.size() >= 2) g.root.set("KM", {std::string(items[1])});
  } else if (key == "Winner") {
    // Both items are needed: "B,R" gives "B+R", and a winner alone sets nothing.
    if (items.size() >= 2) g.root.set("RE", {std::string(items[0]) + "+" + std::string(items[1])});
  } else if (key == "PlayerB" || key == "PlayerW") {
    bool black = key == "PlayerB";
    g.root.set(black ? "PB" : "PW", {std::string(items[0])});
    if (items.size() >= 2) g.root.set(black ? "BR" : "WR", {std::string(items[1])});
  } else if (key == "Date") {
    g.root.set("DT", {replace_slashes(items[0])});
  } else if (key == "Rule") {
    g.root.set("RU", {rule_name(value)});
  } else if (key == "Copyright") {
    // The whole value is taken instead of its first item, so commas in the text survive.
    g.root.set("CP", {std::string(value)});
  }
}

// One `vertex,color,node,time` line of the [Data] section: a move, or a setup stone at node 0.
void read_stone_line(Reading& r, std::string_view line, std::size_t index) {
  auto& g = r.g;
  auto items = text::split(line, ',');
  if (items.size() < 3) return;
  // The fourth item is optional, and anything after it is ignored.
  std::size_t const checked = std::min<std::size_t>(items.size(), 4);
  for (std::size_t k = 0; k < checked; ++k)
    import::check_field(g.warnings, schema(), STONE_KEYS[k], items[k], index);
  auto point = vertex_point(items[0], r.size);
  if (!point) return;
  std::vector<SourceField> fields;
  for (std::size_t k = 0; k < checked; ++k)
    fields.push_back(SourceField::make(STONE_KEYS[k], base::text::trim_unicode(items[k]), index));
  auto node = signed_number(base::text::trim_unicode(items[2]));
  char const first = items[1].empty() ? '\0' : items[1].front();
  // The number only tells a move from a setup stone; moves keep the order of their lines. A node
  // number that cannot be read counts as setup.
  if (node && *node >= 1) {
    if (first == 'B' || first == 'W') {
      r.moves.emplace_back(std::string(1, first), *point);
      // Pushed together with the move, which keeps node_fields in step with the moves;
      // attach_comments indexes it on that basis.
      g.node_fields.push_back(std::move(fields));
    }
  } else {
    // A setup stone keeps its own colour: white stones go to AW.
    push_value(g.root.properties, first == 'W' ? "AW" : "AB", *point);
    for (auto& f : fields) g.root_fields.push_back(std::move(f));
  }
}

// A `.Comment` line of the [ReviewComment] section and the text lines up to the next one;
// returns the index of the line after them.
std::size_t read_comment(Reading& r, std::string_view line,
                         const std::vector<std::string_view>& lines, std::size_t index) {
  // The caller has checked that the line begins with ".Comment", which is 8 characters long.
  auto rest = line.substr(8);
  while (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
  auto item = base::text::trim_unicode(rest.substr(0, rest.find(',')));
  auto number = unsigned_number(item);
  // Comments are numbered from 1 for the root, so 5 targets position 4. A zero or unreadable
  // number goes to the root as well.
  Comment c{(number && *number > 0) ? *number - 1 : 0, index, {}};
  ++index;
  while (index < lines.size() &&
         !(lines[index].size() >= 8 && lines[index].starts_with(".Comment"))) {
    // Ending each line with a newline keeps blank lines, and also separates this comment from
    // another one joined to it later.
    c.text.append(base::text::trim_unicode(lines[index]));
    c.text.push_back('\n');
    ++index;
  }
  import::check_field(r.g.warnings, schema(), "comment", c.text, c.line);
  r.comments.push_back(std::move(c));
  return index;
}

// The review comments as source fields and as C texts of the main line's nodes.
void attach_comments(Reading& r) {
  auto& g = r.g;
  // The main line once, so that many comments cost no more than one walk.
  std::vector<SgfNode*> line{&g.root};
  while (!line.back()->children.empty()) line.push_back(&line.back()->children.front());
  for (auto& c : r.comments) {
    // The field is made before the text is moved into the node below.
    auto field = SourceField::make("comment", base::text::trim_unicode_end(c.text), c.line);
    // Position 0 is the root, which has no entry in node_fields, hence the shift by one. With
    // three moves, targets 1 to 3 go to entries 0 to 2, and 0 or 4 goes to the root fields.
    if (c.target >= 1 && c.target <= r.moves.size())
      g.node_fields[c.target - 1].push_back(std::move(field));
    else
      g.root_fields.push_back(std::move(field));
    // A comment for a node beyond the main line is kept as a field only.
    if (c.target >= line.size()) continue;
    // Joined in place: many comments for one node cost their length, not its square.
    SgfNode* at = line[c.target];
    auto it = std::find_if(at->properties.begin(), at->properties.end(),
                           [](Property const& p) { return p.id == "C"; });
    if (it == at->properties.end()) {
      at->properties.push_back(Property{"C", {std::move(c.text)}});
    } else if (it->values.empty()) {
      it->values.push_back(std::move(c.text));
    } else {
      // Cuts the property down to its first value, which the new text then extends.
      it->values.resize(1);
      it->values.front() += c.text;
    }
  }
}

}  // namespace

std::expected<ImportedGame, Malformed> read(std::string_view text) {
  Reading r;
  r.g.format = RecordFormat::UGF;
  r.g.root = import::new_root(19);
  Section section = Section::None;
  auto lines = text::split_lines(text);

  std::size_t index = 0;
  while (index < lines.size()) {
    auto line = base::text::trim_unicode(lines[index]);
    if (line.empty()) {
      ++index;
      continue;
    }
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      auto name = line.substr(1, line.size() - 2);
      // Names must match exactly; lines under another name, or before the first section, are
      // skipped.
      section = name == "Header"          ? Section::Header
                : name == "Data"          ? Section::Data
                : name == "ReviewComment" ? Section::Review
                                          : Section::Other;
      ++index;
      continue;
    }
    if (section == Section::Header) {
      read_header_line(r, line, index);
    } else if (section == Section::Data) {
      read_stone_line(r, line, index);
    } else if (section == Section::Review) {
      if (line.size() > 7 && line.starts_with(".Comment")) {
        // The returned index is already past the comment, so the increment at the end of the loop
        // must be skipped.
        index = read_comment(r, line, lines, index);
        continue;
      }
    }
    ++index;
  }
  import::append_moves(r.g.root, r.moves);
  attach_comments(r);
  // The game is a member of r, not a local of its own, so without the explicit move the whole tree
  // would be copied.
  if (r.g.root.first_value("PB") || !r.moves.empty()) return std::move(r.g);
  return std::unexpected(Malformed{malformed::Empty{RecordFormat::UGF}});
}

}  // namespace tavro::sgf::ugf
