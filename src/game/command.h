#pragma once
// game/command.h: every edit of a game as a plain value, and the refusal of an edit.
// `Game::apply` (game/game.h) performs a command and returns its inverse, which undoes exactly
// what was done, with the node the interface should show. Commands name nodes by key only and
// can be kept, copied (deeply) and applied later.
//   auto done = game.apply(PlayMove{game.root(), Color::Black, Point{3, 3}});
//   if (done) game.apply(std::move(done->inverse));   // takes the move back

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/board.h"
#include "game/drawing.h"
#include "game/markup.h"
#include "game/node.h"
#include "game/point.h"
#include "game/property.h"
#include "game/rules.h"

namespace tavro::game {

// Why an edit was refused. Variants in declaration order.
namespace command_error {
struct NoSuchNode {  // a named node is not in the tree (or not in the state the command needs)
  friend bool operator==(const NoSuchNode&, const NoSuchNode&) = default;
};
struct CannotDeleteRoot {
  friend bool operator==(const CannotDeleteRoot&, const CannotDeleteRoot&) = default;
};
struct IllegalMove {  // the rules forbid the move
  game::IllegalMove reason = game::IllegalMove::Occupied;
  friend bool operator==(const IllegalMove&, const IllegalMove&) = default;
};
struct InvalidShift {  // a variation would move past either end, or the node is the root
  friend bool operator==(const InvalidShift&, const InvalidShift&) = default;
};
struct HasMoves {  // the board size would change while the tree holds a move
  friend bool operator==(const HasMoves&, const HasMoves&) = default;
};
struct SizeTooLarge {  // a board side would be above 25
  friend bool operator==(const SizeTooLarge&, const SizeTooLarge&) = default;
};
}  // namespace command_error

using CommandError = std::variant<command_error::NoSuchNode, command_error::CannotDeleteRoot,
                                  command_error::IllegalMove, command_error::InvalidShift,
                                  command_error::HasMoves, command_error::SizeTooLarge>;
// English text for logs: "no such node", "illegal move (ko)", ...
std::string to_string(const CommandError& e);

enum class StoneKind : std::uint8_t { Empty, Black, White };

// One setup edit: the point becomes empty or gets a stone.
struct SetupItem {
  Point point;
  StoneKind stone = StoneKind::Empty;
  friend bool operator==(const SetupItem&, const SetupItem&) = default;
};

struct Command;

// A new last child holding B or W (none: a pass), unless the same move is already a child.
struct PlayMove {
  NodeKey parent;
  Color color = Color::Black;
  std::optional<Point> point;
  friend bool operator==(const PlayMove&, const PlayMove&) = default;
};
// A new last child with these properties.
struct AddNode {
  NodeKey parent;
  PropertyList properties;
  friend bool operator==(const AddNode&, const AddNode&) = default;
};
// Detaches the node and its subtree (kept, so undo brings them back with their keys).
struct DeleteNode {
  NodeKey node;
  friend bool operator==(const DeleteNode&, const DeleteNode&) = default;
};
// Detaches every other child of the node's parent.
struct DeleteSiblings {
  NodeKey node;
  friend bool operator==(const DeleteSiblings&, const DeleteSiblings&) = default;
};
// The line through the node becomes the main line.
struct PromoteLine {
  NodeKey node;
  friend bool operator==(const PromoteLine&, const PromoteLine&) = default;
};
// Moves the node among its siblings by `offset` places.
struct ShiftVariation {
  NodeKey node;
  std::int32_t offset = 0;
  friend bool operator==(const ShiftVariation&, const ShiftVariation&) = default;
};
struct SetProperty {
  NodeKey node;
  std::string id;
  std::vector<std::string> values;
  friend bool operator==(const SetProperty&, const SetProperty&) = default;
};
struct RemoveProperty {
  NodeKey node;
  std::string id;
  friend bool operator==(const RemoveProperty&, const RemoveProperty&) = default;
};
// One setup edit; on a node with a move or children it goes to a new node after it.
struct SetStone {
  NodeKey node;
  Point point;
  StoneKind stone = StoneKind::Empty;
  friend bool operator==(const SetStone&, const SetStone&) = default;
};
struct SetStones {
  NodeKey node;
  std::vector<SetupItem> items;
  friend bool operator==(const SetStones&, const SetStones&) = default;
};
// Marks or labels a point; none clears every mark of the point.
struct SetMark {
  NodeKey node;
  Point point;
  std::optional<Mark> mark;
  friend bool operator==(const SetMark&, const SetMark&) = default;
};
// Sets C; none (or an empty text) removes it.
struct SetComment {
  NodeKey node;
  std::optional<std::string> text;
  friend bool operator==(const SetComment&, const SetComment&) = default;
};
// Replaces TVD; an empty list removes it.
struct SetDrawings {
  NodeKey node;
  std::vector<Drawing> drawings;
  friend bool operator==(const SetDrawings&, const SetDrawings&) = default;
};
// Writes TB and TW from a count with these dead stones; none removes them.
struct SetTerritory {
  NodeKey node;
  std::optional<std::vector<Point>> dead;
  friend bool operator==(const SetTerritory&, const SetTerritory&) = default;
};
// A copy of the record tree as a new last child (moves not checked).
struct PasteTree {
  NodeKey parent;
  SgfNode tree;
  friend bool operator==(const PasteTree&, const PasteTree&) = default;
};
// Rewrites the root's game information in one step.
struct SetGameInfo {
  // The ids the ten text edits apply to, in order.
  static constexpr std::array<std::string_view, 10> TEXT_IDS{"PB", "PW", "BR", "WR", "GN",
                                                             "EV", "DT", "PC", "RE", "GC"};
  std::optional<double> komi;
  std::array<TextChange, 10> texts{};
  std::optional<std::uint32_t> handicap;
  std::optional<std::pair<std::uint8_t, std::uint8_t>> board_size;  // width, height
  std::optional<RuleSet> rules;
  friend bool operator==(const SetGameInfo&, const SetGameInfo&) = default;
};
// Replaces the game's analysis regions and exclusions.
struct SetRegions {
  std::vector<PointRect> regions;
  std::vector<PointRect> exclusions;
  NodeKey node;
  friend bool operator==(const SetRegions&, const SetRegions&) = default;
};
// The position at the node becomes the start of the game.
struct StartFrom {
  NodeKey node;
  friend bool operator==(const StartFrom&, const StartFrom&) = default;
};
// Applies the commands in order as one edit; all or nothing.
struct Batch {
  std::vector<Command> commands;
  friend bool operator==(const Batch&, const Batch&);
};
// Puts a detached branch top back under the parent.
struct AttachNode {
  NodeKey parent;
  NodeKey child;
  std::uint32_t position = 0;
  friend bool operator==(const AttachNode&, const AttachNode&) = default;
};
struct AttachNodes {
  NodeKey parent;
  std::vector<std::pair<std::uint32_t, NodeKey>> children;  // (position, child)
  friend bool operator==(const AttachNodes&, const AttachNodes&) = default;
};
// Replaces the node's whole property list.
struct RestoreProperties {
  NodeKey node;
  PropertyList properties;
  friend bool operator==(const RestoreProperties&, const RestoreProperties&) = default;
};
// A detached top node becomes the root.
struct SwapRoot {
  NodeKey node;
  friend bool operator==(const SwapRoot&, const SwapRoot&) = default;
};
struct Nothing {
  friend bool operator==(const Nothing&, const Nothing&) = default;
};

using CommandVariant =
    std::variant<PlayMove, AddNode, DeleteNode, DeleteSiblings, PromoteLine, ShiftVariation,
                 SetProperty, RemoveProperty, SetStone, SetStones, SetMark, SetComment, SetDrawings,
                 SetTerritory, PasteTree, SetGameInfo, SetRegions, StartFrom, Batch, AttachNode,
                 AttachNodes, RestoreProperties, SwapRoot, Nothing>;

struct Command {
  CommandVariant value;

  Command() : value(Nothing{}) {}
  template <class T>
  requires std::is_constructible_v<CommandVariant, T&&> &&
      (!std::is_same_v<std::remove_cvref_t<T>, Command>)Command(T&& v)
      : value(std::forward<T>(v)) {}  // NOLINT: every variant converts implicitly

  template <class T>
  bool is() const {
    return std::holds_alternative<T>(value);
  }
  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&value);
  }
  template <class T>
  T* get_if() {
    return std::get_if<T>(&value);
  }

  // The variant's name: "PlayMove", "Batch", ...
  std::string_view name() const;
  friend bool operator==(const Command&, const Command&) = default;
};

inline bool operator==(const Batch& a, const Batch& b) { return a.commands == b.commands; }

// What a successful apply returns: the command that undoes it, and the node to show.
struct Applied {
  Command inverse;
  NodeKey show;
};

}  // namespace tavro::game
