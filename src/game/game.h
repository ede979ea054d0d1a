#pragma once
// game/game.h: one game record in memory, a tree of nodes in an arena addressed by NodeKey.
// The game holds what the root says about the whole game (board size, komi, handicap, rules),
// the analysis regions, and three locked caches that make the position after any node cheap to
// get from several threads at once.
//
// Threads: the tree is read through shared references from any thread and changed only by its
// single owner (the editing primitives and `apply` need exclusive access). `board_at`,
// `line_hashes`, `invalidate_from` and the other position queries lock the caches themselves.
//
// A key that names no node of this game is a fatal programming error for `node` and the walks;
// code that may hold a stale key asks `is_attached` or `attached_node` first.
//   Game g = Game::create(19, 19, RuleSet{RuleSetKind::Japanese}, 6.5);
//   auto played = g.apply(PlayMove{g.root(), Color::Black, Point{3, 3}});
//   std::shared_ptr<const Board> b = g.board_at(played->show);

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/board.h"
#include "game/command.h"
#include "game/node.h"
#include "game/point.h"
#include "game/property.h"
#include "game/rules.h"

namespace tavro::game {

// The largest board side a game holds.
inline constexpr std::uint8_t MAX_GAME_SIDE = 25;
// The program's name and version as written to AP when saving.
inline constexpr std::string_view APPLICATION_STAMP = "tavro:0.6.2";

// A record the game model refuses. Variants in declaration order.
namespace game_error {
struct UnsupportedGame {  // the record is of another game; GM as written
  std::string gm;
  friend bool operator==(const UnsupportedGame&, const UnsupportedGame&) = default;
};
struct BoardTooLarge {  // a side above 25
  friend bool operator==(const BoardTooLarge&, const BoardTooLarge&) = default;
};
}  // namespace game_error
using GameError = std::variant<game_error::UnsupportedGame, game_error::BoardTooLarge>;
// "unsupported game type GM[2]", "board larger than 25x25".
std::string to_string(const GameError& e);

// What the game model reads from a root's properties.
struct RootSettings {
  double komi = 6.5;
  std::uint32_t handicap = 0;
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  RuleSet rules;
  // The RU text when it names no rule set the program knows (the rules then fall back to
  // Japanese); none when RU is absent or understood.
  std::optional<std::string> unknown_rules;

  // A side of 26 or more gives BoardTooLarge; nothing else fails.
  static std::expected<RootSettings, game_error::BoardTooLarge> read(
      const PropertyList& properties);
};

// The root's game information, copied.
struct GameInfo {
  std::optional<std::string> black, white, black_rank, white_rank, game_name, event, date, place,
      result, comment;
  double komi = 0;
  std::uint32_t handicap = 0;
  RuleSet rules;
  std::uint8_t width = 19;
  std::uint8_t height = 19;
};

// Time left from a player's clock properties (BL/WL and OB/OW).
struct TimeLeft {
  double seconds = 0;
  std::optional<std::uint32_t> moves;
  friend bool operator==(const TimeLeft&, const TimeLeft&) = default;
};

// A move worked out ahead, perhaps on another thread, from the position it is played on, so that
// Game::play_prepared only links it in. Built by `make`.
struct PreparedMove {
  Color color = Color::Black;
  std::optional<Point> point;  // none: a pass
  RuleSet rules;
  std::shared_ptr<const Board> before;  // the position it is played on
  std::shared_ptr<const Board> after;  // the position after it; none when the rules refuse the move
  Node node;                           // the node to add (its memory taken where it was made)

  // The move played on `before` under the rules against the line's earlier positions (as
  // Board::play takes them). A move the rules refuse is kept without a position.
  static PreparedMove make(std::shared_ptr<const Board> before, Color color,
                           std::optional<Point> point, const RuleSet& rules,
                           const PositionHashes& earlier);
};

// The result of Game::check_root_change.
using RootCheck = std::optional<CommandError>;  // none: accepted

class Game {
 public:
  // A game of one root node: GM[1] FF[4] CA[UTF-8] SZ KM RU. Sides 1..25.
  static Game create(std::uint8_t width, std::uint8_t height, const RuleSet& rules, double komi);

  Game(Game&&) noexcept;
  Game& operator=(Game&&) noexcept;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  // ---- Settings --------------------------------------------------------------------------
  NodeKey root() const { return root_; }
  std::uint8_t width() const { return width_; }
  std::uint8_t height() const { return height_; }
  double komi() const { return komi_; }
  std::uint32_t handicap() const { return handicap_; }
  const RuleSet& rules() const { return rules_; }
  // The root's RU text when it names no known rule set (see RootSettings).
  const std::optional<std::string>& unknown_rules() const { return unknown_rules_; }
  const std::vector<PointRect>& regions() const { return regions_; }
  const std::vector<PointRect>& exclusions() const { return exclusions_; }

  // ---- Tree access -----------------------------------------------------------------------
  const Node& node(NodeKey key) const;
  const std::optional<Move>& node_move(NodeKey key) const { return node(key).move; }
  // Nodes attached to the root, root included.
  std::size_t node_count() const;
  // Every attached node, depth first, root first, children in order.
  std::vector<NodeKey> all_nodes() const;
  // Recomputes the derived fields of the node and everything below it.
  void refresh_from(NodeKey key);

  // ---- Navigation (read-only walks) -----------------------------------------------------
  std::optional<NodeKey> parent(NodeKey key) const;
  std::optional<NodeKey> first_child(NodeKey key) const;
  std::optional<NodeKey> next_sibling(NodeKey key) const;
  std::optional<NodeKey> prev_sibling(NodeKey key) const;
  NodeKey line_end(NodeKey key) const;
  // The end of the followed node's line when it is usable (attached and at or below the node),
  // else line_end of the node.
  NodeKey line_end_via(NodeKey key, std::optional<NodeKey> followed) const;
  // The child toward the followed node when it is usable and strictly below, else the first child.
  std::optional<NodeKey> step_toward(NodeKey key, std::optional<NodeKey> followed) const;
  std::vector<NodeKey> main_line() const;
  std::vector<NodeKey> path_from_root(NodeKey key) const;
  bool is_main_line(NodeKey key) const;
  // False also for a key that names no node of this game.
  bool is_attached(NodeKey key) const;
  const Node* attached_node(NodeKey key) const;
  bool is_descendant(NodeKey key, NodeKey ancestor) const;
  std::optional<NodeKey> fork_below(NodeKey key) const;
  std::optional<NodeKey> fork_above(NodeKey key) const;
  std::optional<NodeKey> next_commented(NodeKey key) const;
  std::optional<NodeKey> prev_commented(NodeKey key) const;
  std::optional<NodeKey> node_at_move(NodeKey key, std::uint32_t move_number) const;
  // True when the key names an occupied slot of this game (attached or not).
  bool is_live(NodeKey key) const;

  // ---- Editing primitives (exclusive access; the edit commands call them) ---------------
  NodeKey add_child(NodeKey parent, std::size_t position, PropertyList properties);
  // For a reader building a whole tree from the top down: room for `count` more nodes, and a
  // child appended last with its move, setup and move number derived at once (its parent's are
  // derived already), its list of children sized for the `children` it will get. The game keeps
  // its node count while the tree grows under the root this way.
  void reserve_nodes(std::size_t count);
  NodeKey append_child_read(NodeKey parent, PropertyList properties, std::size_t children);
  // Calls visit(key, node) for every attached node in the order the game made them: a game just
  // read from a record is visited depth first, root first, children in order.
  template <class F>
  void for_each_attached(F&& visit) const {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].attached) visit(NodeKey{i, version_}, slots_[i].node);
    }
  }
  void attach(NodeKey parent, std::size_t position, NodeKey child);
  // (former parent, former position)
  std::pair<NodeKey, std::size_t> detach(NodeKey key);
  void set_properties(NodeKey key, PropertyList properties);
  RootCheck check_root_change(NodeKey key, const PropertyList& properties) const;
  std::expected<Applied, CommandError> place_setup(NodeKey key, std::span<const SetupItem> items);
  std::expected<Applied, CommandError> start_from(NodeKey key);

  // ---- Positions along the tree (any thread) --------------------------------------------
  // The position after the node's setup and move; the same shared board until forgotten.
  std::shared_ptr<const Board> board_at(NodeKey key) const;
  // Forgets the positions of the node and its subtree, and the line's hashes.
  void invalidate_from(NodeKey key) const;
  // Hashes of the positions after every node from the top of the tree down to the node.
  PositionHashes line_hashes(NodeKey key) const;
  // Board::play of the move after the parent, with the game's rules and the line's positions.
  std::expected<Board, IllegalMove> try_move(NodeKey parent, Color color, Point point) const;
  Color to_play(NodeKey key) const;
  // Handicap stones Black still has to place at the start.
  std::uint32_t to_play_at_root(NodeKey key) const;
  SetupLists setup_stones(NodeKey key) const;
  // Stones the node's TB/TW marks declare dead, in reading order, without repeats.
  std::vector<Point> territory_points(NodeKey key) const;
  bool has_territory(NodeKey key) const;
  std::optional<TimeLeft> time_left(NodeKey key, Color color) const;
  // Whether replaying the node's recorded move broke the rules (it was forced onto the board).
  bool is_illegal(NodeKey key) const;

  // ---- Root information and saving -------------------------------------------------------
  GameInfo info() const;
  // The node and everything below it as a record tree (works on detached nodes too).
  SgfNode extract_subtree(NodeKey key) const;
  // The whole game as a record tree with AP and CA stamped; the game is unchanged.
  SgfNode prepare_for_save() const;

  // ---- Edit commands ----------------------------------------------------------------------
  // Performs the command; on success the inverse and the node to show, on refusal the error and
  // no change to the game.
  std::expected<Applied, CommandError> apply(Command command);
  // The same edit, with the same result and inverse, as apply(PlayMove{parent, color, point}),
  // taking the prepared position when it still holds: the parent's position equals `before`,
  // the rules are the game's, and the move repeats no position of the line where the rules
  // forbid it. Otherwise the move is checked and played as PlayMove does.
  std::expected<Applied, CommandError> play_prepared(NodeKey parent, PreparedMove move);
  // Room for this many nodes and their positions, the memory touched now: a game built on one
  // thread and handed to another grows to that size without new memory on the second one.
  void reserve(std::size_t nodes);
  // Applies the commands from the last to the first (undoing a finished part of a batch). Each
  // of them was made as an inverse and must apply; a refusal is a programming error: it is
  // logged and counted (rollback_failures), and false is returned.
  bool roll_back(std::vector<Command> commands);
  // Advances with every change to the tree, a node or the root settings: an equal count means the
  // game has not changed in between, so what was derived from it still holds.
  std::uint64_t change_count() const { return changes_; }
  // Advances with every change of the tree's shape (a node added, attached or detached, the root
  // swapped, children reordered), not with edits of a node's properties: what depends only on
  // the shape (the tree's layout) holds while it is equal, and a count one higher than before
  // was one such change.
  std::uint64_t shape_count() const { return shapes_; }
  // How many inverses were refused during roll-backs over the game's life. Callers that keep
  // undo steps drop them when this grows: the game may no longer match them.
  std::uint64_t rollback_failures() const { return rollback_failures_; }

 private:
  struct Slot {
    Node node;
    bool attached = false;  // the chain of parents reaches the root
  };
  struct Caches;
  struct Edit;  // carries out one edit command (command.cpp)

  Game();
  Node& node_mut(NodeKey key);
  NodeKey insert_node(Node node);
  NodeKey add_child_node(NodeKey parent, std::size_t position, Node node);
  // Every change of the shape goes through here (the reorderings of children count too).
  void drop_node_count() {
    node_count_cache_.store(-1, std::memory_order_relaxed);
    ++shapes_;
  }
  void replace_root_settings(const RootSettings& s);
  // Derives the node's move, setup and move number from its properties, under a parent whose
  // move number is `parent_number`.
  void derive(Node& n, std::uint32_t parent_number) const;
  std::expected<Applied, CommandError> apply_one(Command command);
  std::expected<Applied, CommandError> apply_batch(Batch batch);
  // Sets the attached mark of the node and everything below it.
  void mark_attached(NodeKey top, bool attached);
  // Runs f(hashes) with the hashes of the positions along the line to the node, the line lock
  // held (no copy when the line cache already describes that line).
  template <class F>
  auto with_line_hashes(NodeKey key, F&& f) const;
  // Stores the position after a node whose parent's position is stored (a move just played
  // and checked), extending the line's hashes when they describe the parent's line.
  void store_position(NodeKey key, Board board) const;
  void store_position(NodeKey key, std::shared_ptr<const Board> board) const;

  std::vector<Slot> slots_;
  std::uint32_t version_ = 1;  // the version of every key this game issues
  NodeKey root_{};
  std::uint8_t width_ = 19;
  std::uint8_t height_ = 19;
  double komi_ = 6.5;
  std::uint32_t handicap_ = 0;
  RuleSet rules_;
  std::optional<std::string> unknown_rules_;
  std::vector<PointRect> regions_;
  std::vector<PointRect> exclusions_;
  mutable std::atomic<std::int64_t> node_count_cache_{-1};
  std::uint64_t rollback_failures_ = 0;
  std::uint64_t changes_ = 0;
  std::uint64_t shapes_ = 0;
  std::unique_ptr<Caches> caches_;
};

}  // namespace tavro::game
