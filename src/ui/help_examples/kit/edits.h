#pragma once
// ui/help_examples/kit/edits.h: a figure's own document and the scripted edits the editing
// figures tell their stories with, applied through the same commands and undo history as the
// real editor; the Tree figure's actions on its own game; and how the Summary figure picks its
// filter count. No toolkit.
//
//   kit::FigureDoc doc = kit::FigureDoc::make(kit::STONES_GAME);
//   kit::apply_edit_step(doc, {.kind = kit::EditKind::Play, .point = "ee"});
//   std::vector<kit::Snapshot> shots = kit::snapshots(text, script, 0, script.size());
//
// A document's history reads a frozen clock, so the same script gives the same snapshots on a
// fast machine and a loaded one (two comment edits of one node always fold into one step).
// Nothing here reaches the user's record.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tree_layout/layout.h"
#include "game/command.h"
#include "game/game.h"
#include "game/history.h"
#include "game/markup.h"
#include "review/report.h"

namespace tavro::ui::help_examples::kit {

// A figure's document: its game, its own undo history, the current node and the folded nodes.
struct FigureDoc {
  game::Game game;
  game::History history;
  game::NodeKey current;
  app::tree_layout::Collapsed folded;
  // The figure's embedded text as a document at its root (stops the program on a bad text).
  static FigureDoc make(std::string_view sgf);
  // A copy of a game as a document at `current` (the root when it is no node of the game).
  static FigureDoc of(game::Game game, game::NodeKey current);
};

// The tree commands a figure may run on a node, by the node menu's number.
enum class NodeCommand : std::uint8_t { DeleteBranch = 0, DeleteOtherVariations = 1, Promote = 2 };
// The command of a node menu number; none for a number the menu does not have.
std::optional<NodeCommand> node_command(std::uint8_t number);
game::Command command_of(NodeCommand command, game::NodeKey node);

enum class EditKind : std::uint8_t {
  MainLineMove = 0,  // `index`: the current node becomes that main-line node (the last past it)
  GoToPath = 1,      // `path`
  Play = 2,          // `point`, for the side to move; an existing child with the move is entered
  Setup = 3,         // `point` and `stone`; after a move a new setup node
  Mark = 4,          // `point` and `mark` (none clears the point's marks)
  ClearMarks = 5,    // every mark and label of the current node
  TreeCommand = 6,   // `path` and `command`
  ToggleFold = 7,    // `path`
  Name = 8,          // `path` and `text` (N)
  Comment = 9,       // `path` and `text` (C)
  Undo = 10,
  Redo = 11,
};

struct EditStep {
  EditKind kind = EditKind::MainLineMove;
  std::size_t index = 0;
  std::string_view point;           // two letters, column first, "a" = 0
  std::vector<std::uint32_t> path;  // child indices from the root
  game::StoneKind stone = game::StoneKind::Empty;
  std::optional<game::Mark> mark;
  std::uint8_t command = 0;  // the node menu's number
  std::string text;
};

// The node a path of child indices reaches from the root: at a node with too few children the
// walk stops there.
game::NodeKey walk_path(const game::Game& game, std::span<const std::uint32_t> path);

// Applies one step; an edit the game refuses, or a step whose point is no point, changes nothing.
void apply_edit_step(FigureDoc& doc, const EditStep& step);

// The mark commands that clear each entry of a node's markup, in its order.
std::vector<game::Command> clear_marks_commands(const game::Markup& markup, game::NodeKey node);
void push_clear_mark_commands(std::vector<game::Command>& out, const game::Markup& markup,
                              game::NodeKey node);

// A document after the first n edits of a script, with its tree laid out.
struct Snapshot {
  FigureDoc doc;
  app::tree_layout::TreeLayout layout;
};
Snapshot snapshot_after(std::string_view sgf, std::span<const EditStep> script, std::size_t n);
// The snapshots for every n from `first` to `last` inclusive (none when first > last; n is held
// to the script's length).
std::vector<Snapshot> snapshots(std::string_view sgf, std::span<const EditStep> script,
                                std::size_t first, std::size_t last);

// Drops from the folded set every node no longer in the tree (after a structural edit).
void prune_folded(const game::Game& game, app::tree_layout::Collapsed& folded);

// The Tree figure: the real Tree panel over a document of the figure's own.
enum class TreeOrientation : std::uint8_t { Across = 0, Down = 1, Auto = 2 };
struct TreeFigureState {
  FigureDoc doc;
  app::tree_layout::TreeLayout layout;
  tavro::review::Analyses analyses;  // what the discs' rings are coloured by, handed through
  bool good_colors = false;
  bool mistake_colors = true;
  bool scroll_request = true;
  TreeOrientation orientation = TreeOrientation::Auto;
  static TreeFigureState make(FigureDoc doc);
  void relayout();
};
// What the tree's scroll area answers with.
enum class TreeActionKind : std::uint8_t {
  Select = 0,
  ToggleFold = 1,
  NodeCommand = 2,
  Other = 3,  // a command a figure leaves alone
  Orientation = 4,
  Colours = 5,
  None = 255,
};
struct TreeAction {
  TreeActionKind kind = TreeActionKind::None;
  std::uint8_t sub = 0;
  std::uint8_t sub2 = 0;
  game::NodeKey node;
};
void apply_tree_action(TreeFigureState& state, const TreeAction& action);

// The Summary figure's filter count while a findings walk is on (kind 3): the entry `index` from
// the end of the per-position counts, its first value, its second or their sum by `side`; none
// otherwise, and none for an index past the list.
struct SummaryWalk {
  std::uint32_t kind = 0;
  std::size_t index = 0;
  std::uint8_t side = 0;
};
std::optional<std::uint64_t> summary_filter_count(
    const SummaryWalk& walk, std::span<const std::pair<std::uint64_t, std::uint64_t>> counts);

}  // namespace tavro::ui::help_examples::kit
