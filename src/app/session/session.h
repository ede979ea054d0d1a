#pragma once
// app/session/session.h: the open game and everything the engine said about it. The session owns
// the game tree, the analysis store, the planner (which holds the request scheduler) and the node
// the board shows; the App asks the engine for work only through it.
//
//   AnalysisSession s(std::move(game), scheduler, config);
//   s.focus(s.game().line_end(s.game().root()));   // plans the quick pass and the deep search
//   auto polled = s.drain(updates);                 // once per frame: answers into the store
//
// Interface thread only. The scheduler has its own lock, taken inside each of its calls.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/session/line_reading.h"
#include "engine/planning.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/line_index.h"
#include "review/analysis.h"
#include "review/classes.h"
#include "review/report.h"
#include "review/settle.h"

namespace tavro::app::session {

struct AnalysisConfig {
  review::MoveClasses classes = review::MoveClasses::defaults();
  review::FindingSettings findings;
  bool analyze_line = true;  // also search the whole current line quickly, not only the board
  // AnalyzeDeeper while Analyze Deeper runs, EqualizeVisits while Equalize Visits runs.
  engine::RunningMode mode = engine::RunningMode::None;

  // Thresholds compared value by value, the class names, the four findings settings, the
  // whole-line switch and the mode.
  friend bool operator==(const AnalysisConfig& a, const AnalysisConfig& b) {
    return a.analyze_line == b.analyze_line && a.mode == b.mode &&
           a.classes.thresholds == b.classes.thresholds && a.classes.names == b.classes.names &&
           a.findings.findings_target == b.findings.findings_target &&
           a.findings.findings_floor_class == b.findings.findings_floor_class &&
           a.findings.highlight_margin == b.findings.highlight_margin &&
           a.findings.highlight_prior_rank == b.findings.highlight_prior_rank;
  }
};

using RequestError = engine::EngineRequestError;

// What a single-node request did.
enum class Sent : std::uint8_t { Nothing, Query };

// What the engine reported since the last frame.
struct PolledAnalysis {
  std::vector<game::NodeKey> updated;  // each once, first seen first
  std::vector<std::pair<game::NodeKey, std::string>> query_errors;
  std::vector<std::string> variation_errors;
  std::vector<review::SettleSample> samples;  // root reports of the running deep mode's search
  std::optional<std::string> engine_died;     // the last one wins
  bool engine_silenced = false;               // a death was the watchdog's: it answered nothing
  bool engine_ready = false;
  bool engine_restarted = false;
};

class AnalysisSession {
 public:
  AnalysisSession(game::Game game, engine::Scheduler scheduler, AnalysisConfig config);

  [[nodiscard]] game::Game& game() { return game_; }
  [[nodiscard]] const game::Game& game() const { return game_; }
  [[nodiscard]] review::AnalysisStore& store() { return store_; }
  [[nodiscard]] const review::AnalysisStore& store() const { return store_; }
  // The planner and its scheduler, for the App that sends the queries: a read-only session (the
  // interface's) has neither, only the figures below.
  [[nodiscard]] engine::AnalysisPlanner& planner() { return planner_; }
  [[nodiscard]] engine::Scheduler& scheduler() { return planner_.scheduler(); }
  // The queries in flight, as figures: how many, on which positions, and the scheduler's
  // generation (a new one each time every answer is thrown away).
  [[nodiscard]] std::size_t in_flight_count() const {
    return planner_.scheduler().in_flight_count();
  }
  [[nodiscard]] std::unordered_set<game::NodeKey> in_flight_nodes() const {
    return planner_.scheduler().in_flight_list();
  }
  [[nodiscard]] bool node_in_flight(game::NodeKey node) const {
    return planner_.scheduler().node_in_flight(node);
  }
  [[nodiscard]] std::uint64_t query_generation() const { return planner_.scheduler().generation(); }
  // The line's positions the quick pass has still to send (sent a few at a time, so that the
  // queries in flight are only part of the pass's work).
  [[nodiscard]] std::size_t line_pass_queued() const { return planner_.line_queue.size(); }
  // The visits the quick pass searches each position to.
  [[nodiscard]] std::uint32_t quick_pass_visits() const {
    return planner_.scheduler().budgets().fast_visits;
  }
  // How often the engine reports on a query, in seconds.
  [[nodiscard]] double report_every() const { return planner_.scheduler().budgets().report_every; }
  [[nodiscard]] const AnalysisConfig& config() const { return config_; }
  void set_config(AnalysisConfig config);
  [[nodiscard]] const std::optional<std::string>& model_name() const { return model_name_; }
  void set_model_name(std::optional<std::string> name) { model_name_ = std::move(name); }

  // The node the board shows (the root when the session is made).
  [[nodiscard]] game::NodeKey current() const { return current_; }
  // Makes the node current and re-plans the analysis (quick pass, deep search, running mode).
  engine::SendResult focus(game::NodeKey node);
  // The line through the node (root first, first children below it), kept while the game has not
  // changed (Game::change_count): moving along it again costs a lookup, not a walk.
  const std::vector<game::NodeKey>& line_through(game::NodeKey node);
  // Whether `node` lies on the kept line at or above `end` (so `end` descends from it): none when
  // the kept line cannot tell (the game changed, or either node is off it).
  [[nodiscard]] std::optional<bool> kept_line_ancestor(game::NodeKey end, game::NodeKey node) const;
  // Takes a reading of a line made beside the game (a record's reader makes that of its main
  // line): kept as line_through keeps the lines it walks, so that focusing a node on it walks
  // nothing. Ignored unless it was read at the game's change count, from the root to a line's end.
  bool adopt_line(LineReading reading);  // false: ignored
  // The review's nodes of line(): read once for the kept line, and once for a line walked afresh
  // while it stays the same; every area that reads the whole line shares it.
  [[nodiscard]] const review::GameLine& line_reading() const;
  // The review's nodes of the main line (the kept line's when it is the main line), read again
  // only when the game changed.
  [[nodiscard]] const review::GameLine& main_line_reading() const;
  // The node's place on line() as the kept line's index tells it; none when the node is off the
  // kept line or line() is not the kept line (the caller looks for it itself).
  [[nodiscard]] std::optional<std::size_t> kept_line_place(game::NodeKey node) const;
  // How many times the session walked the game for a line or read a line's review nodes (for the
  // tests: a line taken from a reading counts none).
  [[nodiscard]] std::uint64_t lines_read() const { return lines_read_; }
  // Sends the line through the current node for the quick pass when the whole-line switch is on.
  std::expected<std::size_t, RequestError> submit_current_line();
  // Ends a running deep mode for the scheduler.
  void end_mode();
  // Sets the deep-search kind the planner reads.
  void set_mode(engine::RunningMode mode);

  // The root and the nodes down to the end of the current line (first children from the current
  // node).
  // The kept line of the last focused node when the current node lies on it where it follows
  // first children (no walk of a long game each frame), else the line walked afresh.
  [[nodiscard]] const std::vector<game::NodeKey>& line() const;
  // The visits of the node's kept answer; 0 without one.
  [[nodiscard]] std::uint32_t visits_of(game::NodeKey node) const;
  [[nodiscard]] engine::KeptLookup kept_lookup() const;

  // One step of the whole-game mode: the next queries of the round being sent, else a new
  // round's first (a round is sent SWEEP_QUERIES_PER_STEP queries a step, in line order, so that
  // no frame writes a whole line of queries; a node searched to the target meanwhile is left
  // out). The number of queries sent (0 when the line is done, or when the game or the line
  // changed under a round whose queries are still searched), or the first send error (queries
  // sent before it stay sent; the rest of the round is dropped). The round's target never exceeds
  // the max visits.
  std::expected<std::size_t, RequestError> sweep_step();
  static constexpr std::size_t SWEEP_QUERIES_PER_STEP = 64;
  // Whether the whole-game mode's round has queries still to send.
  [[nodiscard]] bool sweep_round_pending() const { return sweep_round_.has_value(); }
  // The visits the round under way searches the line's positions to; none between rounds.
  [[nodiscard]] std::optional<std::uint32_t> sweep_target() const {
    return sweep_round_ ? std::optional<std::uint32_t>(sweep_round_->target) : std::nullopt;
  }
  // Searches the node to the visit target unless it holds that many or a position query with
  // that target runs; a weaker position query of the node is replaced.
  std::expected<Sent, RequestError> deepen_node(game::NodeKey node, std::uint32_t target);
  // A renewed request for the current node: the running mode's plan, or one position query with
  // the scheduler's standard options and the game's regions.
  engine::SendResult request_focus(bool mode_running);
  engine::SendResult send_query(game::NodeKey node, const engine::QueryOptions& options,
                                engine::QueryKind kind,
                                const std::optional<engine::MoveLimit>& restrictions,
                                engine::QueryPurpose purpose = engine::purpose::Node{});
  // The game's analysis regions and exclusions as a move limit; none without any.
  [[nodiscard]] std::optional<engine::MoveLimit> move_restrictions() const;
  // Every node of the line holds at least the max visits (a line without nodes counts as done).
  [[nodiscard]] bool line_fully_searched() const;

  // One pass of Find Alternatives at the node: the moves the engine explored are kept per node
  // across passes (a move counts as explored when it holds a hundredth of an answer of 100 visits
  // or more); nothing is sent when they cover every empty point or when the last pass added none.
  std::expected<Sent, RequestError> alternatives_pass(game::NodeKey node, std::uint32_t budget);
  [[nodiscard]] std::size_t explored_alternatives(game::NodeKey node) const;

  // The queries in flight plus the positions of the current line that still need work: not in
  // flight, and without a completed analysis of at least the quick pass's visits.
  [[nodiscard]] std::uint64_t work_left();
  // The sum of the root visits over the store.
  [[nodiscard]] std::uint64_t stored_visits() const;

  // Throws away every answer and starts a new generation of the scheduler.
  void discard_all();

  // Takes every update waiting on the receiver, without blocking, and stores the answers.
  PolledAnalysis drain(engine::UpdateReceiver& updates);
  // Handles one update (the drain's step; tests feed updates directly).
  void apply_update(const engine::AnalysisUpdate& update, PolledAnalysis& out);
  // Keeps the answer to a line explored from a node under that line (AnalysisStore::explored).
  void keep_explored_line(const engine::update::Answer& answer,
                          const std::vector<game::Move>& moves);

 private:
  game::Game game_;
  engine::AnalysisPlanner planner_;
  review::AnalysisStore store_;
  AnalysisConfig config_;
  std::optional<std::string> model_name_;
  game::NodeKey current_;
  // The kept line: its keys, their places, where it starts to follow first children and the
  // game's change count when it was made (its review nodes are kept_review_, read when asked).
  LineReading line_;
  [[nodiscard]] bool kept_line_current() const;  // line() is the kept line
  mutable std::shared_ptr<const review::GameLine> kept_review_;
  mutable std::vector<game::NodeKey> walked_line_;  // line() when the kept line is not it
  mutable std::shared_ptr<const review::GameLine> walked_review_;  // of walked_line_
  mutable std::uint64_t walked_review_changes_ = ~0ULL;
  mutable std::shared_ptr<const review::GameLine> main_review_;  // when the kept line is not it
  mutable std::uint64_t main_review_changes_ = ~0ULL;
  mutable std::uint64_t lines_read_ = 0;
  struct Explored {
    std::set<review::Vertex> moves;
    std::uint32_t passes = 0;
  };
  std::unordered_map<game::NodeKey, Explored> alternatives_;
  // The whole-game round being sent: its nodes in line order, those before `next` sent, all
  // searched to `target`; dropped when the game changes or the line through the board's node
  // ends elsewhere.
  struct SweepRound {
    std::vector<game::NodeKey> nodes;
    std::size_t next = 0;
    std::uint32_t target = 0;
    std::uint64_t game_changes = 0;
    game::NodeKey line_end;
  };
  std::optional<SweepRound> sweep_round_;
};

// The next (forward) or previous finding kept by the filter along the line through `node`,
// counted from it; none when the node is off the line or there is none that way.
std::optional<game::NodeKey> find_finding(const AnalysisSession& session, game::NodeKey node,
                                          bool forward);
// The kept findings of the line through the current node, in line order.
std::vector<review::Finding> line_findings(const AnalysisSession& session);

}  // namespace tavro::app::session
