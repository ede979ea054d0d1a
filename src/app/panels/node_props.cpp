/*
 * Turns a node's SGF properties into rows for editing and turns edits back into checked game
 * commands. Typed text waits in the panel state's buffers, keyed by property and value index;
 * pending_edits compares them with the node and yields one edit for each property that differs.
 * Each edit passes through prepare, which refuses it, finds nothing to do, or makes the command.
 * When the current node changes, sync writes the old node's buffers out before it clears them, and
 * that order must hold.
 */
#include "app/panels/node_props.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "base/text.h"
#include "describe/describe_errors.h"
#include "game/game.h"
#include "game/history.h"
#include "i18n/describe.h"
#include "i18n/localizer.h"

namespace tavro::app::panels::node_props {
namespace {

constexpr double MAX_KOMI = 150.0;
constexpr std::int64_t MIN_SIDE = 2;
constexpr std::int64_t MAX_SIDE = 25;

// SGF letters count from 0: 'a' is 0, 'z' is 25, 'A' is 26 and 'Z' is 51. Any other character
// gives none.
std::optional<std::uint32_t> coordinate(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a');
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A' + 26);
  return std::nullopt;
}

// Order counts: the same values in another order are a change.
bool same_values(const game::ValueList& stored, const std::vector<std::string>& values) {
  if (stored.size() != values.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i)
    if (stored[i] != values[i]) return false;
  return true;
}

std::vector<std::string> texts(const game::ValueList& list) {
  return std::vector<std::string>(list.begin(), list.end());
}

// The point of a kind's value when the kind is a point (or a point list's rectangle "aa:cc",
// or a point composed with something else, as LB's): each point must lie on the board.
bool points_on_board(const sgf::ValueKind& kind, std::string_view value, std::uint32_t width,
                     std::uint32_t height) {
  using sgf::KindTag;
  // Refuses only a well-formed point that lies outside. On a 19 by 19 board "ss" is (18, 18) and
  // passes, while "tt" is (19, 19) and fails.
  const auto on_board = [&](std::string_view p) {
    if (p.size() != 2) return true;  // not a point: the type check reports it
    const auto c = coordinate(p[0]);
    const auto r = coordinate(p[1]);
    if (!c || !r) return true;
    return *c < width && *r < height;
  };
  switch (kind.tag()) {
    case KindTag::Point:
    case KindTag::Stone: {
      // Both corners of a rectangle must lie on the board, so "aa:tt" fails on 19 by 19.
      const auto colon = value.find(':');
      if (colon == std::string_view::npos) return on_board(value);
      return on_board(value.substr(0, colon)) && on_board(value.substr(colon + 1));
    }
    // Splits at the first colon and checks each half by its own kind. Without a colon the whole
    // value is checked as the left half.
    case KindTag::Compose: {
      const auto colon = value.find(':');
      const auto left = value.substr(0, colon);
      const auto right =
          colon == std::string_view::npos ? std::string_view() : value.substr(colon + 1);
      return points_on_board(kind.left(), left, width, height) &&
             (colon == std::string_view::npos ||
              points_on_board(kind.right(), right, width, height));
    }
    // The left kind is used when the value reads as it, otherwise the right one, so a value is
    // held to one alternative only.
    case KindTag::Either:
      if (sgf::reads_as(kind.left(), value))
        return points_on_board(kind.left(), value, width, height);
      return points_on_board(kind.right(), value, width, height);
    default:
      return true;
  }
}

// A value the board cannot hold, or none.
std::optional<BadValue> bad_value(const game::Game& game, std::string_view key,
                                  const std::vector<std::string>& values) {
  const auto* entry = sgf::find_property(sgf::property_table(), key);
  for (const auto& v : values) {
    const auto bad = [&] { return BadValue{std::string(key), v}; };
    // The size is checked by its own range, not against the present board: "19" and "19:13" pass,
    // while "1", "26" and "19:" are refused. The end pointer test also refuses trailing
    // characters, as in "19x".
    if (key == "SZ") {
      const auto t = tavro::base::text::trim(v, " \t\n\r");
      const auto colon = t.find(':');
      const auto side = [](std::string_view s) {
        std::int64_t n = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && n >= MIN_SIDE &&
               n <= MAX_SIDE;
      };
      if (colon == std::string_view::npos ? !side(t)
                                          : !side(t.substr(0, colon)) || !side(t.substr(colon + 1)))
        return bad();
      continue;
    }
    // A key missing from the property table has no kind to check against, so its values pass as
    // they are.
    if (entry == nullptr) continue;
    if (entry->kind.tag() == sgf::KindTag::Real) {
      // Only finite numbers: "nan", "1e400" or words are refused, komi within ±150.
      const auto t = tavro::base::text::trim(v, " \t\n\r");
      // An empty number is let through here; only text that is there must parse.
      if (!t.empty()) {
        const auto real = sgf::parse_real(t);
        if (!real || !std::isfinite(*real)) return bad();
        if (key == "KM" && std::abs(*real) > MAX_KOMI) return bad();
      }
    }
    if (!points_on_board(entry->kind, v, game.width(), game.height())) return bad();
  }
  return std::nullopt;
}

}  // namespace

// ---- rows ----

bool is_read_only(std::string_view key) {
  for (std::string_view k : {"B", "W", "AB", "AW", "AE", "AP", "CA", "TVA", "TVN"})
    if (k == key) return true;
  return false;
}

std::vector<PropRow> rows_from_node(const game::Node& node) {
  std::vector<PropRow> rows;
  rows.reserve(node.properties.size());
  for (const auto& p : node.properties) {
    PropRow row;
    row.key = p.id;
    row.read_only = is_read_only(p.id);
    // One row value for each stored value, in the same order, so that an issue's value_index below
    // finds its value.
    for (const auto& v : p.values) row.values.push_back({std::nullopt, v});
    if (const auto* entry = sgf::find_property(sgf::property_table(), p.id)) {
      row.kind = entry->kind;
      // Any arity other than Single makes the row a list.
      row.list = entry->arity != sgf::Arity::Single;
      const std::vector<std::string> values = texts(p.values);
      for (const auto& issue : sgf::type_property(*entry, values)) {
        // Too many values is a fault of the whole row; a value of the wrong kind is marked on that
        // value alone, with the kind it should have had.
        if (std::holds_alternative<sgf::TooManyValues>(issue.problem)) {
          row.problem = RowProblem::too_many;
        } else if (issue.value_index < row.values.size()) {
          row.values[issue.value_index].problem = std::get<sgf::NotOfKind>(issue.problem).kind;
        }
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string_view source_format_name(sgf::RecordFormat format) { return sgf::to_string(format); }

std::vector<SourceRow> source_rows(const files::SourceRecord& source, const game::Game& game,
                                   game::NodeKey node) {
  std::vector<SourceRow> rows;
  // A game without a source format, or a node no longer attached, has no source rows.
  if (!source.format || !game.is_attached(node)) return rows;
  const auto format = *source.format;
  const auto& table = sgf::property_table_for(format);
  std::string format_key(sgf::to_string(format));
  std::ranges::transform(format_key, format_key.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  const auto add = [&](const sgf::SourceField& field) {
    SourceRow row;
    row.key = field.key;
    // A field unknown to the format's table still gets a row, with its key, values and line but no
    // label or SGF id.
    const auto* entry = sgf::find_property(table, field.key);
    if (entry != nullptr) {
      row.name = i18n::describe::field_label(format_key, field.key).field;
      row.sgf_id = entry->sgf_id;
    }
    for (std::size_t i = 0; i < field.values.size(); ++i) {
      if (i > 0) row.values += ", ";
      row.values += field.values[i];
    }
    // The stored line counts from 0 and the row shows it from 1.
    row.line = std::to_string(field.line + 1);
    rows.push_back(std::move(row));
  };
  // The node's place on the main line, the root being 0: a walk up, no copy of the line.
  if (game.is_main_line(node)) {
    // moves[0] belongs to the first node after the root, hence the minus one: a node three steps
    // below the root reads moves[2]. The root, and a node past the end of `moves`, get the header
    // fields only, as does a node off the main line.
    std::size_t position = 0;
    for (auto at = game.parent(node); at; at = game.parent(*at)) ++position;
    if (position >= 1 && position - 1 < source.moves.size())
      for (const auto& field : source.moves[position - 1]) add(field);
  }
  for (const auto& field : source.header) add(field);
  return rows;
}

// Builds the row of a property the node does not have yet. The starting text fits the kind where a
// plain default exists, such as "0" for a number; other kinds start empty. This text is only in
// the row: pending_edits reads the buffer for index 0, so without one nothing is written.
PropRow pending_row(std::string_view key) {
  PropRow row;
  row.key = std::string(key);
  row.pending = true;
  std::string value;
  if (const auto* entry = sgf::find_property(sgf::property_table(), key)) {
    row.kind = entry->kind;
    row.list = entry->arity != sgf::Arity::Single;
    switch (entry->kind.tag()) {
      case sgf::KindTag::Number:
      case sgf::KindTag::Real:
        value = "0";
        break;
      case sgf::KindTag::Emphasis:
        value = "1";
        break;
      case sgf::KindTag::Color:
        value = "B";
        break;
      default:
        break;
    }
  }
  row.values.push_back({std::nullopt, std::move(value)});
  return row;
}

// Gives a fixed word for each kind. Pairs are named by both halves, so a point composed with text
// is "point-text", and a combination not listed is "other".
std::string_view value_type_name(const sgf::ValueKind& kind) {
  using sgf::KindTag;
  switch (kind.tag()) {
    case KindTag::Flag:
      return "flag";
    case KindTag::Number:
      return "number";
    case KindTag::Real:
      return "real";
    case KindTag::Emphasis:
      return "emphasis";
    case KindTag::Color:
      return "color";
    case KindTag::Text:
      return "text";
    case KindTag::TextBlock:
      return "text-block";
    case KindTag::Date:
      return "date";
    case KindTag::Result:
      return "result";
    case KindTag::Point:
      return "point";
    case KindTag::Move:
      return "move";
    case KindTag::Stone:
      return "stone";
    case KindTag::Compose: {
      const auto l = kind.left().tag();
      const auto r = kind.right().tag();
      if (l == KindTag::Number && r == KindTag::Number) return "number-number";
      if (l == KindTag::Number && r == KindTag::Text) return "number-text";
      if (l == KindTag::Text && r == KindTag::Text) return "text-text";
      if (l == KindTag::Point && r == KindTag::Text) return "point-text";
      if (l == KindTag::Point && r == KindTag::Point) return "point-point";
      return "other";
    }
    case KindTag::Either: {
      const auto& l = kind.left();
      const auto& r = kind.right();
      // Two mixed forms have names: a number or a number pair, and a flag or a number with text.
      // The left and right order matters, as the tests look at each side by position.
      const bool r_pair = r.tag() == KindTag::Compose;
      if (l.tag() == KindTag::Number && r_pair && r.left().tag() == KindTag::Number &&
          r.right().tag() == KindTag::Number)
        return "number-or-size";
      if (l.tag() == KindTag::Flag && r_pair && r.left().tag() == KindTag::Number &&
          r.right().tag() == KindTag::Text)
        return "flag-or-number-text";
      return "other";
    }
  }
  return "other";
}

bool valid_key(std::string_view key) {
  key = tavro::base::text::trim(key, " \t\n\r");
  // Needed because all_of is true for an empty range. Lower case is refused here, although
  // key_candidates accepts it.
  if (key.empty()) return false;
  return std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::vector<std::string> key_candidates(std::string_view text) {
  // Trimmed and raised to upper case before matching, so " a" finds the ids that start with "A".
  // Matches come in the table's order, and empty text offers none instead of the whole table.
  std::string prefix(tavro::base::text::trim(text, " \t\n\r"));
  for (char& c : prefix)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::vector<std::string> out;
  if (prefix.empty()) return out;
  for (const auto& e : sgf::property_table())
    if (e.id.starts_with(prefix)) out.push_back(e.id);
  return out;
}

bool is_list_key(std::int32_t key) {
  constexpr std::int32_t TAB = 9, ENTER = 13, ESCAPE = 27;
  constexpr std::int32_t DOWN = 0x40000051, UP = 0x40000052, KEYPAD_ENTER = 0x40000058;
  return key == TAB || key == ENTER || key == ESCAPE || key == DOWN || key == UP ||
         key == KEYPAD_ENTER;
}

std::vector<std::string> shown_candidates(const CompletionList& list, std::string_view text) {
  // The comparison is with the exact text, untrimmed: one more letter brings the list back, and
  // returning to the dismissed text hides it again until picked() clears the mark.
  if (list.dismissed && *list.dismissed == text) return {};
  return key_candidates(text);
}

// Takes one frame's keys and returns the picked key, if there is one. The highlight moves before
// the pick is read, so Down and Enter in the same frame pick the newly highlighted entry.
std::optional<std::string> step_list(CompletionList& list, std::string_view text,
                                     const ListKeys& keys) {
  // Done before the early return below, so text changed while the list is closed also resets the
  // highlight.
  if (text != list.previous) {
    list.previous = std::string(text);
    list.highlight = 0;
  }
  const auto shown = shown_candidates(list, text);
  if (!list.open || shown.empty()) return std::nullopt;
  const std::size_t n = shown.size();
  // Adding n before subtracting keeps the unsigned sum from going below zero. With 5 entries and
  // the highlight at 0, one Up gives (0 + 0 + 5 - 1) % 5 = 4, the last entry. The first % n also
  // pulls in a highlight left over from a longer list.
  list.highlight = (list.highlight % n + static_cast<std::size_t>(keys.down) % n + n -
                    static_cast<std::size_t>(keys.up) % n) %
                   n;
  // Dismiss wins over a pick in the same frame.
  if (keys.dismiss) {
    list.dismissed = std::string(text);
    return std::nullopt;
  }
  if (keys.pick) return shown[list.highlight];
  return std::nullopt;
}

void picked(CompletionList& list, std::string_view key) {
  list.dismissed.reset();
  list.highlight = 0;
  // With the picked key in the box, the next step_list sees unchanged text and not a fresh edit.
  list.previous = std::string(key);
}

bool any_list_open(const PropsPanelState& state) {
  return std::any_of(state.entries.begin(), state.entries.end(),
                     [](const auto& e) { return e.second.completion.open; });
}

// Removes each queued edit of the key and keeps the others in their order.
void dedupe(std::vector<PropEdit>& queue, std::string_view key) {
  std::erase_if(queue, [&](const PropEdit& e) { return e.key == key; });
}

// ---- value texts ----

std::int64_t read_number(std::string_view text) {
  auto t = tavro::base::text::trim(text, " \t\n\r");
  bool negative = false;
  // The sign is taken off by hand, since from_chars accepts no '+' and the magnitude is read
  // unsigned. What remains must be all digits, so "12x" and "+-5" give 0.
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  std::uint64_t magnitude = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), magnitude);
  if (r.ec != std::errc()) return 0;
  constexpr auto MAX = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (negative) {
    // The negative side reaches one further than the positive: "-9223372036854775808" is valid,
    // the same digits without the sign give 0. That lowest value is returned directly, because its
    // magnitude does not fit in an int64 to be negated.
    if (magnitude > MAX + 1) return 0;
    return magnitude == MAX + 1 ? std::numeric_limits<std::int64_t>::min()
                                : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > MAX) return 0;
  return static_cast<std::int64_t>(magnitude);
}

double read_real(std::string_view text) {
  const auto t = tavro::base::text::trim(text, " \t\n\r");
  double v = 0;
  const char* first = t.data();
  // from_chars reads a '-' itself but stops at a '+'.
  if (!t.empty() && t.front() == '+') ++first;
  const auto r = std::from_chars(first, t.data() + t.size(), v);
  // from_chars also accepts "inf" and "nan", which the last test turns into 0. Text with anything
  // left over, such as "1,5", gives 0 as well.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return 0;
  return v;
}

std::string real_text(double value) {
  if (!std::isfinite(value)) return "0";
  // Also catches negative zero, which would otherwise print as "-0".
  if (value == 0) return "0";
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // smallest ones need over 320 characters. 400 holds any finite value.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string out(buf, r.ptr);
  // `fixed` with no precision is the shortest text that reads back in fixed notation.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out;
}

// Reads one point as column and row: "dp" is (3, 15) on a 19 by 19 board. Unlike points_on_board,
// it gives none for text that is not a point at all.
std::optional<std::pair<std::uint32_t, std::uint32_t>> point_of(std::string_view text,
                                                                std::uint32_t width,
                                                                std::uint32_t height) {
  if (text.size() != 2) return std::nullopt;
  const auto c = coordinate(text[0]);
  const auto r = coordinate(text[1]);
  if (!c || !r || *c >= width || *r >= height) return std::nullopt;
  return std::pair{*c, *r};
}

// ---- edits ----

std::expected<std::optional<game::Command>, Refusal> prepare(const game::Game& game,
                                                             game::NodeKey node,
                                                             const PropEdit& edit) {
  // There are three outcomes: an error is a refusal to show, an empty optional means nothing to
  // do, and otherwise there is a command to apply. The game itself is not touched.
  const auto* n = game.attached_node(node);
  if (n == nullptr || edit.key.empty()) return std::nullopt;
  const auto* stored = n->get(edit.key);
  if (edit.tag == PropEdit::Tag::Remove) {
    if (stored == nullptr) return std::nullopt;
    return game::Command{game::RemoveProperty{node, edit.key}};
  }
  // Comes before the value check, so setting a property to what it already holds is no edit and is
  // not refused, even when a stored value lies off the board.
  if (stored != nullptr && same_values(*stored, edit.values)) return std::nullopt;
  if (auto bad = bad_value(game, edit.key, edit.values)) return std::unexpected(*bad);
  return game::Command{game::SetProperty{node, edit.key, edit.values}};
}

// Applies straight to a game and its history, where apply below goes through the panel's Needs. A
// command that the history rejects comes back as a refusal too.
std::expected<Applied, Refusal> apply_edit(game::Game& game, game::History& history,
                                           game::NodeKey node, const PropEdit& edit) {
  auto command = prepare(game, node, edit);
  if (!command) return std::unexpected(command.error());
  if (!*command) return Applied::nothing;
  auto r = history.apply(game, node, std::move(**command));
  if (!r) return std::unexpected(Refusal{r.error()});
  return Applied::changed;
}

std::string refusal_text(const Refusal& refusal) {
  if (const auto* e = std::get_if<game::CommandError>(&refusal)) return describe::command_error(*e);
  const auto& bad = std::get<BadValue>(refusal);
  return i18n::tr("board-props-refused", {{"key", bad.key}, {"value", bad.value}});
}

std::vector<PropEdit> pending_edits(const PropsPanelState& state, const game::Game& game) {
  std::vector<PropEdit> out;
  if (!state.node) return out;
  const auto* n = game.attached_node(*state.node);
  if (n == nullptr) return out;
  // The buffers, by key in byte order (the map's own order).
  for (auto it = state.buffers.begin(); it != state.buffers.end();) {
    // Buffers of one key lie next to each other in the map, so the inner loop gathers them into a
    // single edit and moves the outer iterator on.
    const std::string& key = it->first.first;
    const auto* stored = n->get(key);
    std::vector<std::string> result = stored ? texts(*stored) : std::vector<std::string>{};
    for (; it != state.buffers.end() && it->first.first == key; ++it) {
      const auto index = it->first.second;
      // A buffer counts only while the stored value is still the one it started from; if that
      // changed meanwhile, the typed text is dropped. With stored values "a" and "b", a buffer at
      // index 1 with base "b" and text "c" gives the edit "a", "c".
      if (stored && index < result.size() && it->second.base == (*stored)[index])
        result[index] = it->second.text;
    }
    if (stored && !same_values(*stored, result)) out.push_back(PropEdit::set(key, result));
  }
  // The set yields one edit when several areas have the same key pending.
  std::set<std::string> pending;
  for (const auto& [area, entry] : state.entries)
    if (entry.pending_key) pending.insert(*entry.pending_key);
  for (const auto& key : pending) {
    // A key the node has gained by now was already handled by the loop above.
    if (n->has(key)) continue;
    const auto b = state.buffers.find({key, 0});
    if (b != state.buffers.end() && !b->second.text.empty())
      out.push_back(PropEdit::set(key, {b->second.text}));
  }
  return out;
}

// Leaves `node` as it is: sync sets it afterwards, and flush_and_clear keeps it.
void clear(PropsPanelState& state) {
  state.buffers.clear();
  state.entries.clear();
  state.focused.reset();
  ++state.generation;
}

// ---- the App's side ----

bool apply(game::NodeKey node, const PropEdit& edit, const Needs& needs) {
  // A refused edit shows its warning and returns false. An edit that changes nothing returns false
  // without a word.
  auto command = prepare(needs.session.game(), node, edit);
  if (!command) {
    needs.warn(refusal_text(command.error()));
    return false;
  }
  if (!*command) return false;
  // The board stays where it is, also when the edit is for the node just left.
  return needs.apply_structure_edit(std::move(**command));
}

void flush(const PropsPanelState& kept, const Needs& needs) {
  // A copy: the edits below may change the state.
  const auto state = kept;
  // The edits go to the node the buffers were typed for, which need not be the current one any
  // more. The list is complete before the first edit is applied, and each edit is then prepared
  // against the game as it stands.
  if (!state.node) return;
  for (const auto& edit : pending_edits(state, needs.session.game()))
    apply(*state.node, edit, needs);
}

void sync(PropsPanelState& s, const Needs& needs) {
  const auto current = needs.session.current();
  if (s.node && *s.node == current) return;
  // Must run while `s.node` still names the old node and the buffers are still full. On the first
  // call there is no node, so nothing is written.
  flush(s, needs);
  clear(s);
  s.node = current;
}

// The node stays set, so a following sync on the same node returns at once and the panel starts
// again with empty buffers.
void flush_and_clear(PropsPanelState& s, const Needs& needs) {
  flush(s, needs);
  clear(s);
}

}  // namespace tavro::app::panels::node_props
