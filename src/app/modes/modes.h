#pragma once
// app/modes/modes.h: the analysis modes room of the App: the running mode (Analyze Deeper,
// Equalize Visits, Whole Game, Find Alternatives) with its pass counter and the settle rule of the
// deep modes, the visit limit's multiplier, Verify Findings, a fresh request of the analysis, and
// the automatic steps along the line (autoplay and the guess quiz's step to the next move), the
// guess quiz itself (guess mode, its state and tally, the guess being searched) and the game
// against the engine (the colour it plays, the nodes it was asked for and played at). One class
// owns it (`Modes`); the Core keeps it, routes the room's commands to it, and hands it what it
// needs of the rest (`Needs`) at each call.
//
// What belongs to other parts stays theirs: the room asks through `Needs` (a node selected, a
// move played, the budgets put in force, the re-analysis dropped, a frame asked for, the
// document's and the review's marks of new analysis).
//
//   sink.push(app::modes::ToggleMode{app::modes::AnalysisMode::Sweep});
//   if (view.modes().mode == app::modes::AnalysisMode::None) ... nothing runs
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "app/analysis/quiz.h"
#include "app/modes/engine_move.h"
#include "app/modes/quiz_flow.h"
#include "app/session/session.h"
#include "engine/planning.h"
#include "game/command.h"
#include "game/node.h"
#include "notices/notices.h"
#include "review/report.h"
#include "review/settle.h"
#include "settings/settings.h"

namespace tavro::app::modes {

enum class AnalysisMode : std::uint8_t {
  None = 0,
  Deeper = 1,
  Equalize = 2,
  Sweep = 3,
  Alternatives = 4
};
std::string_view to_string(
    AnalysisMode m);  // "none", "deeper", "equalize", "sweep", "alternatives"
enum class StopReason : std::uint8_t { Refused = 0, Done = 1, Unanswered = 2 };
std::string_view to_string(StopReason r);  // "refused", "done", "unanswered"

// The game against the engine: the colour the engine plays (none: no game) and the node it
// started at.
struct VsEngine {
  std::optional<game::Color> color;
  std::optional<game::NodeKey> start;
};

// ---- The room's commands --------------------------------------------------------------------
// Starts the mode (a running one stops first); the mode that runs stops. None does nothing.
struct ToggleMode {
  AnalysisMode mode = AnalysisMode::None;
};
// Every search stops with the running mode, the re-analysis still to send and the quiz's wait.
struct StopAll {};
// Every finding of the line and the move before it searched again at the full visit limit; the
// limit is raised first when they all hold it already.
struct VerifyFindings {};
// Autoplay on (its first step at once) or off.
struct ToggleAutoplay {};
// The visit limit doubled (up to the re-analysis bound) and put in force.
struct RaiseVisitLimit {};
// The stored analysis thrown away and the board's position (and line) asked again.
struct RequestCurrent {};
using Command = std::variant<ToggleMode, StopAll, VerifyFindings, ToggleAutoplay, RaiseVisitLimit,
                             RequestCurrent>;

// What the room is handed at each call.
struct Needs {
  session::AnalysisSession& session;
  notices::Notices& notices;
  // The visit limit, the autoplay interval, the settle rule and the candidates shown.
  const settings::Settings& settings;
  // Whether an engine is in use, and whether it is starting (again) and takes no queries now.
  bool has_engine;
  bool engine_starting;
  // The App's clock now.
  std::chrono::steady_clock::time_point now;
  // The end of the line autoplay steps toward.
  const std::optional<game::NodeKey>& viewed_line_end;
  // The findings the findings filter keeps on the current line, in line order.
  std::function<std::vector<review::Finding>()> line_findings;
  // Makes the node current (as a click on it does).
  std::function<void(game::NodeKey node)> select_node;
  // Plays the engine's move as a new node (an edit of the game, as a click with the Play tool
  // makes); true when it was played.
  std::function<bool(const game::PlayMove& move)> play_move;
  // Puts the budgets of the settings and the visit multiplier in force.
  std::function<void()> apply_budgets;
  // What is left of a re-analysis is dropped.
  std::function<void()> drop_reanalysis;
  std::function<void(const session::RequestError& error)> warn_request_not_sent;
  // A frame at `at` at the latest; a frame now.
  std::function<void(std::chrono::steady_clock::time_point at)> ask_repaint_at;
  std::function<void()> repaint;
  // The review report is worked out again; the document's analysis revision moves on.
  std::function<void()> mark_review_stale;
  std::function<void()> bump_analysis_revision;
};

class Modes {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command, const Needs& needs);

  // ---- Per frame ---------------------------------------------------------------------------
  // The quiz's step to the next move when due, then autoplay's (each asks for a frame at its
  // deadline while it waits).
  void step_autoplay(const Needs& needs);
  // The next queries of Whole Game or Find Alternatives; the mode stops once nothing is left.
  void advance(const Needs& needs);
  // What the engine's answers mean for the mode: query errors stop Whole Game and Find
  // Alternatives; a deep mode ends once its search settles (with stop-when-settled on).
  void after_poll(const session::PolledAnalysis& update, const Needs& needs);

  // ---- Steps the rest of the App takes -------------------------------------------------------
  void toggle_mode(AnalysisMode mode, const Needs& needs);
  void stop_all(const Needs& needs);
  // No mode: its searches and the line's queue end, the pass counter starts over.
  void reset_mode(const Needs& needs);
  // The running mode stops with a notice saying why (nothing when none runs).
  void stop_mode(StopReason reason, const Needs& needs);
  void raise_visit_limit(const Needs& needs);
  void verify_findings(const Needs& needs);
  void request_current(const Needs& needs);
  void toggle_autoplay(const Needs& needs);
  void stop_autoplay() { autoplay_due_.reset(); }
  // The guess quiz's automatic step to the next move: due at `due`, none to cancel it.
  void set_quiz_advance(std::optional<std::chrono::steady_clock::time_point> due) {
    quiz_advance_due_ = due;
  }
  // A node was selected: unless it is an automatic step's own, autoplay and the quiz's step end.
  void selected(game::NodeKey node);
  // Another game was installed: no mode, no automatic step, the pass counter anchored at `node`.
  void new_game(game::NodeKey node);
  // The node the pass counter counts at (the first position the App shows).
  void anchor_at(game::NodeKey node) { anchor_ = node; }

  // ---- The guess quiz and the game against the engine ---------------------------------------
  // Guess mode on or off: the quiz starts (or ends) with no guess pending and no automatic step.
  void set_guess_mode(bool on, const Needs& needs);
  // Whether a click with the Play tool is a guess: guess mode on and the quiz waiting for one.
  [[nodiscard]] bool guess_taken() const;
  // The click path: judges the guess at the point; a verdict is recorded, a searched guess makes
  // the quiz wait, an illegal one warns (but not on a stone), a request that could not be sent is
  // logged.
  quiz_flow::Judged take_guess(game::Point point, const Needs& needs);
  // After the frame's analysis polling: a searched guess gets its verdict once the current
  // position was updated; a failed query of the position, or a search dropped, puts the quiz back
  // to waiting.
  void quiz_after_poll(const session::PolledAnalysis& update, const Needs& needs);
  // The guess quiz waits for a guess again: no guess pending, none waiting for its answer.
  void end_quiz_wait(const Needs& needs);
  // A node was selected: the quiz waits for a guess there (nothing pending for the last one).
  void quiz_moved_on() {
    quiz_pending_ = false;
    quiz_.to_awaiting();
  }
  // The game against the engine starts (its colour and the node it starts at) or ends (none).
  void set_vs_engine(VsEngine vs) { vs_engine_ = vs; }
  // One frame of the engine's side at the current node: asks for its reading once, and plays its
  // move when the reading is ready (`play_tool`: the Play tool is in hand). True when it played.
  bool engine_tick(bool play_tool, const Needs& needs);

  // ---- What the view reads -----------------------------------------------------------------
  [[nodiscard]] AnalysisMode mode() const { return mode_; }
  // The deep-search kind of the running mode the planner reads.
  [[nodiscard]] engine::RunningMode running_mode() const;
  [[nodiscard]] std::uint32_t pass_counter() const { return pass_counter_; }
  [[nodiscard]] std::uint32_t visit_multiplier() const { return visit_multiplier_; }
  [[nodiscard]] bool limit_raised() const { return limit_raised_; }
  [[nodiscard]] bool autoplay_on() const { return autoplay_due_.has_value(); }
  [[nodiscard]] bool quiz_advance_pending() const { return quiz_advance_due_.has_value(); }
  [[nodiscard]] bool guess_mode() const { return guess_mode_; }
  // The guess quiz: its state (waiting, searching a guess, showing the verdict) and tally.
  [[nodiscard]] const analysis::quiz::Quiz& quiz() const { return quiz_; }
  // A guess is being searched: its verdict waits for the engine's answer.
  [[nodiscard]] bool quiz_pending() const { return quiz_pending_; }
  // Whether the engine's opinion is hidden for the quiz: guess mode on and no verdict shown.
  [[nodiscard]] bool hides_analysis() const {
    return guess_mode_ && !std::holds_alternative<analysis::quiz::state::Answered>(quiz_.state());
  }
  [[nodiscard]] const VsEngine& vs_engine() const { return vs_engine_; }
  // The nodes of the game against the engine it was asked for and played at.
  [[nodiscard]] const EngineMoves& engine_moves() const { return engine_moves_; }

 private:
  void settle(const session::PolledAnalysis& update, const Needs& needs);
  void record_verdict(const analysis::quiz::GuessVerdict& v, const Needs& needs);

  AnalysisMode mode_ = AnalysisMode::None;
  std::uint32_t pass_counter_ = 0;
  game::NodeKey anchor_;
  std::uint32_t visit_multiplier_ = 1;
  bool limit_raised_ = false;
  review::SettleWindow settle_window_;
  // The node the last automatic step selected: its selection keeps the deadlines.
  std::optional<game::NodeKey> auto_step_target_;
  std::optional<std::chrono::steady_clock::time_point> autoplay_due_;
  std::optional<std::chrono::steady_clock::time_point> quiz_advance_due_;
  std::optional<game::NodeKey> autoplay_last_;
  bool guess_mode_ = false;
  analysis::quiz::Quiz quiz_;
  bool quiz_pending_ = false;
  VsEngine vs_engine_;
  EngineMoves engine_moves_;
};

}  // namespace tavro::app::modes
