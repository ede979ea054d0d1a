#pragma once
// contribute/live_game.h: one self-play game of a contribute run, rebuilt as a game tree from
// the engine's per-move reports, with the engine's analysis of every turn.
//
//   auto g = LiveGame::create(first_report);        // none when the report cannot start a game
//   auto added = g->apply(next_report);             // the moves it added, or none
//
// A live game is in progress until its record is known (it finished and was uploaded) or it is
// marked stopped (its run ended, or it was retired). The list the controller holds keeps the games
// in progress first and at most MAX_FINISHED_GAMES ended ones after them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "contribute/lines.h"
#include "engine/protocol.h"
#include "game/game.h"

namespace tavro::contribute {

inline constexpr std::size_t MAX_FINISHED_GAMES = 8;

using Analyses = std::map<std::uint32_t, engine::AnalysisResponse>;

// The work of one report done ahead by a ReportPreparer, where the report was read: the moves it
// adds with their positions, and its turn's answer. LiveGame::apply then only links them in.
struct PreparedReport {
  std::size_t from = 0;                    // the moves the game had when it was prepared
  std::vector<game::Move> moves;           // the moves the report adds
  std::vector<game::PreparedMove> played;  // the same, with their positions
  Analyses::node_type analysis;            // the turn's answer, as an entry of the analyses
};

class LiveGame {
 public:
  std::string id;
  std::string black;
  std::string white;
  game::Game game;
  std::vector<game::NodeKey> line;  // the root, then one node per move; never empty
  std::optional<std::string> result;
  std::optional<std::filesystem::path> sgf_path;
  Analyses analyses;  // turn t: the position after t moves
  std::uint64_t last_seen = 0;
  bool rating = false;  // the two players' names differ
  bool stopped = false;

  [[nodiscard]] bool in_progress() const { return !sgf_path && !stopped; }
  [[nodiscard]] std::size_t moves_played() const { return line.size() - 1; }

  struct Added {
    std::vector<game::Move> moves;
    std::size_t from = 0;  // index in the line of its last node before them
  };

  // A game from its first report: sizes 2..25, the report's rules and komi, players, setup and
  // side to move at the root; then the report applied. None when any of it is refused.
  static std::optional<LiveGame> create(SelfplayMove report);
  // Adds the moves the tree misses and the chosen move, and keeps the turn's analysis. A report
  // about a turn already in the tree only adds a missing analysis. Ownership and policy are kept
  // for the latest turn only (the one the feed and a following document take); earlier turns keep
  // their root info and candidates, so that 64 games of hundreds of turns stay small.
  // `prepared`, when given, is the report's work done ahead (ReportPreparer::prepare of this
  // report); the result is the same as without it, and what no longer fits the game is redone.
  std::optional<Added> apply(SelfplayMove report, PreparedReport* prepared = nullptr);
  // Plays the move under `parent`; a move the rules refuse becomes a bare B or W node.
  static std::optional<game::NodeKey> play(game::Game& game, game::NodeKey parent,
                                           const game::Move& move);
  // The same with the move's position worked out ahead.
  static std::optional<game::NodeKey> play(game::Game& game, game::NodeKey parent,
                                           const game::Move& move, game::PreparedMove prepared);
  // The stored answer of a report's turn: its number, root info, candidates, ownership, policy.
  static engine::AnalysisResponse turn_analysis(const SelfplayMove& report);
  static engine::AnalysisResponse turn_analysis(SelfplayMove&& report);
  // A copy of the tree as prepared for saving, ready to be opened; none when it does not rebuild
  // with the same main line.
  [[nodiscard]] std::optional<game::Game> snapshot_game() const;
  // The stored answers of turns first <= t < end, in turn order.
  [[nodiscard]] std::vector<std::pair<std::uint32_t, const engine::AnalysisResponse*>>
  analyses_between(std::uint32_t first, std::uint32_t end) const;

 private:
  explicit LiveGame(game::Game g) : game(std::move(g)) {}
};

// Follows the games of one output stream as their reports are read, off the interface thread. A
// new id's first report gets its live game built here; each later report of a game followed gets
// its moves played on positions of its own and its answer built, so that the interface thread
// only links them in. Bounded: past GAMES_KEPT games the least recently reported is forgotten
// (its later reports go unprepared), past IDS_KEPT ids the list of ids starts afresh (a later
// report of an old id only builds a game the interface thread ignores).
class ReportPreparer {
 public:
  static constexpr std::size_t IDS_KEPT = 4096;
  static constexpr std::size_t GAMES_KEPT = 128;

  struct Prepared {
    std::shared_ptr<LiveGame> created;       // the live game of a new id, built from this report
    std::shared_ptr<PreparedReport> report;  // the work of a later report of a game followed
  };
  Prepared prepare(const SelfplayMove& report);
  [[nodiscard]] std::size_t games_followed() const { return followed_.size(); }

 private:
  struct Followed {
    std::shared_ptr<const game::Board> position;  // after the last move
    game::PositionHashes line;  // the line's positions, under rules that forbid repeats
    std::size_t moves = 0;
    std::uint8_t width = 19;
    std::uint8_t height = 19;
    game::RuleSet rules;
    std::uint64_t used = 0;
  };
  void follow(const LiveGame& game);

  std::unordered_set<std::string> ids_;
  std::unordered_map<std::string, Followed> followed_;
  std::uint64_t uses_ = 0;
};

// A report's colour: exactly "B"/"b" or "W"/"w".
std::optional<game::Color> report_color(std::string_view text);
// A report's stone as a move (a pass allowed) on a board of the given size.
std::optional<game::Move> report_move(const engine::Stone& stone, std::uint8_t width,
                                      std::uint8_t height);

namespace live_games {
LiveGame* find(std::vector<LiveGame>& games, std::string_view id);
// In-progress games first (order kept), then the first MAX_FINISHED_GAMES ended ones.
void prune(std::vector<LiveGame>& games);
// The in-progress game reported least recently (the first of equals), or none.
LiveGame* oldest_in_progress(std::vector<LiveGame>& games);
std::size_t count_in_progress(const std::vector<LiveGame>& games);
}  // namespace live_games

}  // namespace tavro::contribute
