#pragma once
// app/panels/node_props.h: the SGF Properties panel's data and its way into the game, without the
// toolkit.
//
// The panel lists the current node's properties as rows rebuilt every frame, keeps one text
// buffer per value it has drawn and one entry per area showing it, and asks for changes as
// `PropEdit`s. `apply` turns an edit into one undoable game command (after refusing values the
// board cannot hold); `flush` writes what the boxes still hold before the App leaves the node,
// saves, undoes or redoes.
//
//   auto rows = node_props::rows_from_node(node);
//   for (auto& e : edits) node_props::apply(*state.node, e, needs);
#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/files/source_record.h"
#include "app/panels/needs.h"
#include "game/command.h"
#include "game/node.h"
#include "sgf/value.h"

namespace tavro::game {
class Game;
class History;
}  // namespace tavro::game

namespace tavro::app::panels {

struct ValueBuffer {
  std::string text;  // what the box shows and the user edits
  std::string base;  // the stored value the box started from
};

using ValueSlot = std::pair<std::string, std::size_t>;  // (property key, value index)

// The Ident box's list of matching keys, from frame to frame.
struct CompletionList {
  std::size_t highlight = 0;
  std::string previous;                  // the box's text of the previous frame
  std::optional<std::string> dismissed;  // Escape hides the list until the text changes
  bool open = false;                     // the list was open on the previous frame
};

// One area's own part of the panel.
struct PanelEntry {
  std::string key_text;                    // the Ident box
  std::optional<std::string> pending_key;  // named in the Add row, not on the node yet
  std::optional<ValueSlot> focus_target;   // the box that takes the keyboard next frame
  bool adding = false;                     // the Add row is open
  bool focus_key_box = false;              // the Ident box takes the keyboard next frame
  CompletionList completion;
};

// The panel's state, one for every area showing it.
struct PropsPanelState {
  std::optional<game::NodeKey> node;
  std::map<ValueSlot, ValueBuffer> buffers;
  std::map<std::uint64_t, PanelEntry> entries;  // by area id
  std::optional<unsigned> focused;              // the value box that last held the keyboard
  // Advanced whenever the buffers are emptied: the boxes take it into their ids, so a box being
  // typed in lets go of its own copy of the text.
  std::uint32_t generation = 0;
};

namespace node_props {

enum class RowProblem : std::uint8_t { none, too_many };

struct RowValue {
  std::optional<sgf::ValueKind> problem;  // the kind the value does not read as
  std::string text;
};

struct PropRow {
  std::optional<sgf::ValueKind> kind;  // none when the table does not know the key
  RowProblem problem = RowProblem::none;
  std::string key;
  std::vector<RowValue> values;
  bool list = false;
  bool read_only = false;
  bool pending = false;
};

struct PropEdit {
  enum class Tag : std::uint8_t { Set, Remove };
  Tag tag = Tag::Set;
  std::string key;
  std::vector<std::string> values;  // Set only
  static PropEdit set(std::string key, std::vector<std::string> values) {
    return {Tag::Set, std::move(key), std::move(values)};
  }
  static PropEdit remove(std::string key) { return {Tag::Remove, std::move(key), {}}; }
  friend bool operator==(const PropEdit&, const PropEdit&) = default;
};

// ---- rows ----
std::vector<PropRow> rows_from_node(const game::Node& node);
// The row standing for a key named in the Add row: one value holding the kind's default.
PropRow pending_row(std::string_view key);
bool is_read_only(std::string_view key);
// The message key of a kind ("real", "number-or-size", ...).
std::string_view value_type_name(const sgf::ValueKind& kind);
// A property key the Add row takes: capital letters only, not empty.
bool valid_key(std::string_view key);
// The SGF table's keys starting with the text (trimmed, a-z read as A-Z), in table order.
std::vector<std::string> key_candidates(std::string_view text);
// The keys a list open on the previous frame takes before the box sees them.
struct ListKeys {
  int down = 0;
  int up = 0;
  bool pick = false;     // Enter or Tab
  bool dismiss = false;  // Escape
};
// Down, Up, Enter (either), Tab and Escape, by the window's key codes.
bool is_list_key(std::int32_t key);
// The candidates the list shows for the text (none while the text is the dismissed one).
std::vector<std::string> shown_candidates(const CompletionList& list, std::string_view text);
// One frame of the list: follows a change of text, then the keys it took; the candidate picked
// by Enter or Tab.
std::optional<std::string> step_list(CompletionList& list, std::string_view text,
                                     const ListKeys& keys);
// A candidate was picked (by key or click): the list starts afresh.
void picked(CompletionList& list, std::string_view key);
// Whether some area's list was open on the previous frame.
bool any_list_open(const PropsPanelState& state);
// Removes the queued edits of the key.
void dedupe(std::vector<PropEdit>& queue, std::string_view key);

// ---- the imported file's fields ----
// One field of the imported file as its grid row shows it.
struct SourceRow {
  std::string key;                    // the file's own field name
  std::string name;                   // its display name; empty when no language names it
  std::string values;                 // joined with ", "
  std::string line;                   // the line it was on, counted from 1
  std::optional<std::string> sgf_id;  // the SGF property it became, when the format says
  friend bool operator==(const SourceRow&, const SourceRow&) = default;
};
// The fields the imported file gave about the node: on a move of the main line, that move's own
// fields first; then, on every node, the fields about the whole game. None when not imported.
std::vector<SourceRow> source_rows(const files::SourceRecord& source, const game::Game& game,
                                   game::NodeKey node);
// The section's heading format word: "SGF", "GIB", "NGF" or "UGF".
std::string_view source_format_name(sgf::RecordFormat format);

// ---- value texts ----
// A number value: optional sign then decimal digits, without overflow; else 0.
std::int64_t read_number(std::string_view text);
// A real value (trimmed), 0 when it does not read.
double read_real(std::string_view text);
// The shortest decimal that reads back as the number, "." as the point, no exponent, no
// fraction for a whole number (7.0 is "7").
std::string real_text(double value);
// The board point two SGF letters name, when it lies on a board of this size.
std::optional<std::pair<std::uint32_t, std::uint32_t>> point_of(std::string_view text,
                                                                std::uint32_t width,
                                                                std::uint32_t height);

// ---- edits ----
// A value the board cannot hold: a real that is not finite, komi beyond ±150, a board side
// outside 2-25, a point off the board.
struct BadValue {
  std::string key;
  std::string value;
  friend bool operator==(const BadValue&, const BadValue&) = default;
};
using Refusal = std::variant<game::CommandError, BadValue>;
enum class Applied : std::uint8_t { nothing, changed };

// The game command an edit stands for; none when it would change nothing (or the node is gone).
std::expected<std::optional<game::Command>, Refusal> prepare(const game::Game& game,
                                                             game::NodeKey node,
                                                             const PropEdit& edit);
// Applies one edit as one history step.
std::expected<Applied, Refusal> apply_edit(game::Game& game, game::History& history,
                                           game::NodeKey node, const PropEdit& edit);
// The words of a refusal in the interface language.
std::string refusal_text(const Refusal& refusal);

// The Set edits the buffers and pending rows hold that the node does not.
std::vector<PropEdit> pending_edits(const PropsPanelState& state, const game::Game& game);
// Empties buffers and entries (the toolkit's side is the panel's discard).
void clear(PropsPanelState& state);

// ---- the App's side ----
// Applies one edit through the open game's room: a success is one undo step and the App's
// bookkeeping; a refusal posts a warning notice. True when the game changed.
bool apply(game::NodeKey node, const PropEdit& edit, const Needs& needs);
// Writes what the boxes hold and the node does not.
void flush(const PropsPanelState& state, const Needs& needs);
// The frame's step before the panel draws: a change of node writes the old node's boxes, then
// empties the state for the new one.
void sync(PropsPanelState& state, const Needs& needs);
// Before undo and redo: writes the boxes, then empties them.
void flush_and_clear(PropsPanelState& state, const Needs& needs);

}  // namespace node_props
}  // namespace tavro::app::panels
