// The modes room on its own: a session over a small game and a stand-in engine that records what
// it is sent, with the needs made here; no App. Its rows of the command table too.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/actions/commands.h"
#include "app/modes/modes.h"
#include "app/modes/table_rows.h"
#include "engine/command.h"
#include "engine/process.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "notices/notices.h"
#include "settings/settings.h"

using namespace tavro;
using app::modes::AnalysisMode;
using std::chrono::milliseconds;

namespace {

// Takes every command (or refuses them all) and answers nothing.
class RecordingEngine final : public engine::EngineHandle {
 public:
  std::vector<std::string> lines;
  bool fail = false;
  engine::EventSender events = engine::Broadcast<engine::EngineEvent>::make(engine::EVENT_CAPACITY);

  engine::SendResult send(engine::EngineCommand c) override {
    if (fail) return std::unexpected(engine::request_error::NotRunning{"no process"});
    lines.push_back(engine::write_command_line(c));
    return {};
  }
  engine::EventReceiver subscribe() override { return events.subscribe(); }
  engine::EngineState state() const override { return engine::state::Ready{}; }
  void shutdown() override {}
  engine::EngineStats stats() const override { return {}; }
  std::optional<engine::EngineVersion> version() const override { return std::nullopt; }
  std::optional<std::uint32_t> pid() const override { return std::nullopt; }
  std::uint32_t restarts() const override { return 0; }
};

game::Game three_moves() {
  auto g = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  auto at = g.root();
  for (auto [color, x] : {std::pair{game::Color::Black, 0}, std::pair{game::Color::White, 1},
                          std::pair{game::Color::Black, 2}}) {
    auto played = g.apply(game::PlayMove{at, color, game::Point{static_cast<std::uint8_t>(x), 0}});
    EXPECT_TRUE(played);
    at = played->show;
  }
  return g;
}

// The room with everything it is handed; the Core's steps it asks for are counted.
struct Room {
  std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
  std::unique_ptr<app::session::AnalysisSession> session;
  notices::Notices notices;
  settings::Settings settings;
  bool has_engine = true;
  std::chrono::steady_clock::time_point now{std::chrono::seconds(1000)};
  std::optional<game::NodeKey> viewed_end;
  std::vector<game::NodeKey> selected;
  std::vector<game::PlayMove> played;
  std::vector<std::chrono::steady_clock::time_point> repaints_at;
  int budgets = 0, stale = 0, revisions = 0, quiz_waits = 0, drops = 0, warnings = 0;
  app::modes::Modes modes;

  Room() {
    auto [scheduler, updates] = engine::Scheduler::create_detached(engine);
    session = std::make_unique<app::session::AnalysisSession>(three_moves(), std::move(scheduler),
                                                              app::session::AnalysisConfig{});
  }
  app::modes::Needs needs() {
    return app::modes::Needs{
        .session = *session,
        .notices = notices,
        .settings = settings,
        .has_engine = has_engine,
        .engine_starting = false,
        .now = now,
        .viewed_line_end = viewed_end,
        .line_findings = [] { return std::vector<review::Finding>{}; },
        .select_node =
            [this](game::NodeKey n) {
              selected.push_back(n);
              modes.selected(n);
              (void)session->focus(n);
            },
        .play_move =
            [this](const game::PlayMove& m) {
              played.push_back(m);
              return true;
            },
        .apply_budgets = [this] { ++budgets; },
        .drop_reanalysis = [this] { ++drops; },
        .warn_request_not_sent = [this](const app::session::RequestError&) { ++warnings; },
        .ask_repaint_at = [this](auto at) { repaints_at.push_back(at); },
        .repaint = [] {},
        .mark_review_stale = [this] { ++stale; },
        .bump_analysis_revision = [this] { ++revisions; },
    };
  }
  // A guess the engine has not read: the quiz waits for its answer (guess mode on).
  void pending_guess() {
    modes.set_guess_mode(true, needs());
    EXPECT_EQ(modes.take_guess(game::Point{4, 4}, needs()), app::modes::quiz_flow::Judged::Pending);
    EXPECT_TRUE(modes.quiz_pending());
    EXPECT_TRUE(session->planner().pending_guess);
  }
  // Carries the command out; a pending guess the command ended (the quiz back to waiting, the
  // session's pending guess gone) is counted.
  void apply(const app::modes::Command& c) {
    const bool pending = modes.quiz_pending();
    modes.apply(c, needs());
    if (pending && !modes.quiz_pending() && !session->planner().pending_guess &&
        std::holds_alternative<app::analysis::quiz::state::Awaiting>(modes.quiz().state()))
      ++quiz_waits;
  }
};

TEST(ModesRoom, AModeNeedsAnEngineAndTheRunningOneStopsWithoutANotice) {
  Room r;
  r.has_engine = false;
  r.pending_guess();
  r.apply(app::modes::ToggleMode{AnalysisMode::Deeper});
  EXPECT_EQ(r.modes.mode(), AnalysisMode::None);
  EXPECT_EQ(r.notices.count("wizard-command-needs-engine"), 1U);

  r.has_engine = true;
  r.pending_guess();
  const auto sent = r.engine->lines.size();
  r.apply(app::modes::ToggleMode{AnalysisMode::Deeper});
  EXPECT_EQ(r.modes.mode(), AnalysisMode::Deeper);
  EXPECT_EQ(r.modes.running_mode(), engine::RunningMode::AnalyzeDeeper);
  EXPECT_GT(r.engine->lines.size(), sent);
  r.pending_guess();
  r.apply(app::modes::ToggleMode{AnalysisMode::Equalize});
  EXPECT_EQ(r.modes.mode(), AnalysisMode::Equalize);
  EXPECT_EQ(r.modes.running_mode(), engine::RunningMode::EqualizeVisits);
  r.pending_guess();
  r.apply(app::modes::ToggleMode{AnalysisMode::Equalize});
  EXPECT_EQ(r.modes.mode(), AnalysisMode::None);
  EXPECT_EQ(r.modes.running_mode(), engine::RunningMode::None);
  EXPECT_EQ(r.notices.count("files-mode-stopped"), 0U);
  // Each switch stopped what ran: the re-analysis dropped and the quiz back to waiting.
  EXPECT_EQ(r.drops, 4);
  EXPECT_EQ(r.quiz_waits, 4);
}

TEST(ModesRoom, ADeepModeTheEngineRefusesStopsAndSaysWhy) {
  Room r;
  r.engine->fail = true;
  r.apply(app::modes::ToggleMode{AnalysisMode::Deeper});
  EXPECT_EQ(r.modes.mode(), AnalysisMode::None);
  EXPECT_GE(r.warnings, 1);
  ASSERT_EQ(r.notices.count("files-mode-stopped"), 1U);
  EXPECT_EQ(r.notices.items().back().arg("mode"), "deeper");
  EXPECT_EQ(r.notices.items().back().arg("reason"), "refused");
}

TEST(ModesRoom, QueryErrorsStopWholeGameButNotADeepMode) {
  Room r;
  app::session::PolledAnalysis failed;
  failed.query_errors.push_back({r.session->current(), "bad query"});

  r.apply(app::modes::ToggleMode{AnalysisMode::Deeper});
  ASSERT_EQ(r.modes.mode(), AnalysisMode::Deeper);
  r.modes.after_poll(failed, r.needs());
  EXPECT_EQ(r.modes.mode(), AnalysisMode::Deeper);

  r.apply(app::modes::ToggleMode{AnalysisMode::Sweep});
  ASSERT_EQ(r.modes.mode(), AnalysisMode::Sweep);
  r.modes.after_poll(failed, r.needs());
  EXPECT_EQ(r.modes.mode(), AnalysisMode::None);
  ASSERT_EQ(r.notices.count("files-mode-stopped"), 1U);
  EXPECT_EQ(r.notices.items().back().arg("reason"), "unanswered");
  // Stopped once: a second report finds no mode to stop.
  r.modes.after_poll(failed, r.needs());
  EXPECT_EQ(r.notices.count("files-mode-stopped"), 1U);
}

TEST(ModesRoom, TheVisitLimitDoublesUpToTheReanalysisBound) {
  struct Case {
    std::uint32_t max_visits;
    std::uint32_t multiplier;  // after 40 raises
  } cases[] = {
      {1000, 8192},         // 8,192,000: one more doubling would pass 10,000,000
      {0, 8'388'608},       // counted as 1 visit
      {5'000'000, 2},       // exactly the bound
      {6'000'000, 1},       // a first doubling would pass it
      {10'000'000, 1},      // at the bound already
      {4'000'000'000U, 1},  // beyond it: the product saturates and never doubles
  };
  for (const auto& c : cases) {
    Room r;
    r.settings.engine.max_visits = c.max_visits;
    for (int i = 0; i < 40; ++i) r.apply(app::modes::RaiseVisitLimit{});
    EXPECT_EQ(r.modes.visit_multiplier(), c.multiplier) << c.max_visits;
    EXPECT_TRUE(r.modes.limit_raised());
    // Every raise puts the budgets in force and marks the review stale, doubled or not.
    EXPECT_EQ(r.budgets, 40);
    EXPECT_EQ(r.stale, 40);
    // The notice says the limit now in force (a repeated notice replaces the listed one).
    ASSERT_GE(r.notices.count("files-visit-limit-raised"), 1U);
    const std::uint64_t base = std::max<std::uint32_t>(c.max_visits, 1);
    EXPECT_EQ(r.notices.items().back().arg("visits"),
              std::to_string(std::min<std::uint64_t>(base * c.multiplier, 0xFFFFFFFFULL)))
        << c.max_visits;
  }
}

TEST(ModesRoom, AutoplayStepsAtItsPaceToTheLineEndAndAManualSelectionEndsIt) {
  Room r;
  r.settings.ui.autoplay_interval_ms = 300;
  const auto& g = r.session->game();
  const auto end = g.line_end(g.root());
  r.viewed_end = end;
  r.apply(app::modes::ToggleAutoplay{});
  ASSERT_TRUE(r.modes.autoplay_on());

  // Due at once: the first step, the next one 300 ms later.
  r.modes.step_autoplay(r.needs());
  ASSERT_EQ(r.selected.size(), 1U);
  EXPECT_EQ(r.selected[0], *g.first_child(g.root()));
  EXPECT_TRUE(r.modes.autoplay_on());
  ASSERT_FALSE(r.repaints_at.empty());
  EXPECT_EQ(r.repaints_at.back(), r.now + milliseconds(300));
  // Not yet due: no step, a frame asked for at the deadline.
  r.now += milliseconds(299);
  r.modes.step_autoplay(r.needs());
  EXPECT_EQ(r.selected.size(), 1U);
  EXPECT_EQ(r.repaints_at.back(), r.now + milliseconds(1));
  for (int i = 0; i < 3; ++i) {
    r.now += milliseconds(300);
    r.modes.step_autoplay(r.needs());
  }
  // Two more steps reach the end; the step after it finds none and autoplay ends.
  EXPECT_EQ(r.selected.size(), 3U);
  EXPECT_EQ(r.session->current(), end);
  EXPECT_FALSE(r.modes.autoplay_on());

  // A selection that is not autoplay's own step ends it.
  r.apply(app::modes::ToggleAutoplay{});
  ASSERT_TRUE(r.modes.autoplay_on());
  r.modes.selected(g.root());
  EXPECT_FALSE(r.modes.autoplay_on());
}

TEST(ModesRoom, RequestCurrentThrowsTheAnalysisAwayAndAsksAgain) {
  Room r;
  r.session->store().entry_or_default(r.session->current()).root = review::RootInfo{};
  ASSERT_FALSE(r.session->store().analyses.empty());
  const auto sent = r.engine->lines.size();
  r.apply(app::modes::RequestCurrent{});
  EXPECT_TRUE(r.session->store().analyses.empty());
  EXPECT_TRUE(r.modes.limit_raised());
  EXPECT_EQ(r.stale, 1);
  EXPECT_EQ(r.revisions, 1);
  EXPECT_GT(r.engine->lines.size(), sent);
}

}  // namespace

TEST(ModesRoom, TheEngineReadsItsTurnOnceAndPlaysItsBestMoveOnce) {
  Room r;
  r.settings.analysis.play_visits = 40;
  const auto root = r.session->current();
  // The user takes White: Black, the engine, is to move where the game starts.
  r.modes.set_vs_engine(app::modes::VsEngine{game::Color::White, root});
  EXPECT_FALSE(r.modes.engine_tick(true, r.needs())) << "nothing read yet";
  const auto asked = r.engine->lines.size();
  EXPECT_GT(asked, 0U);
  EXPECT_FALSE(r.modes.engine_tick(true, r.needs()));
  EXPECT_EQ(r.engine->lines.size(), asked) << "asked once";
  EXPECT_TRUE(r.modes.engine_moves().was_requested(root));

  auto& a = r.session->store().entry_or_default(root);
  a.root = review::RootInfo{};
  a.root->visits = 40;
  a.completed = true;
  review::Candidate c;
  c.move = review::Vertex::at(4, 4);
  c.order = 0;
  a.candidates[c.move] = c;
  EXPECT_FALSE(r.modes.engine_tick(false, r.needs())) << "another tool in hand holds it back";
  EXPECT_TRUE(r.played.empty());
  EXPECT_TRUE(r.modes.engine_tick(true, r.needs()));
  ASSERT_EQ(r.played.size(), 1U);
  EXPECT_EQ(r.played[0].color, game::Color::Black);
  EXPECT_EQ(r.played[0].point, (std::optional<game::Point>(game::Point{4, 4})));
  EXPECT_FALSE(r.modes.engine_tick(true, r.needs())) << "a node is answered once";
  EXPECT_EQ(r.played.size(), 1U);

  // Its best move is the one the line holds already: that node is selected, not played again.
  r.modes.set_vs_engine(app::modes::VsEngine{game::Color::White, std::nullopt});
  a.candidates.clear();
  c.move = review::Vertex::at(0, 0);
  a.candidates[c.move] = c;
  // Inside the line and not where the game started: not the engine's turn.
  EXPECT_FALSE(r.modes.engine_tick(true, r.needs()));
  r.modes.set_vs_engine(app::modes::VsEngine{game::Color::White, root});
  EXPECT_TRUE(r.modes.engine_tick(true, r.needs())) << "another game starts its nodes afresh";
  EXPECT_EQ(r.played.size(), 1U);
  ASSERT_EQ(r.selected.size(), 1U);
  EXPECT_EQ(r.selected[0], r.session->game().first_child(root));
}

// The command table's rows of the room without an App: Play as White or Black starts a game
// against the engine from the current node (the board's region drawing ended), the same colour
// again ends it, and without an engine the command says at once that it needs one; the guessing
// game takes the Play tool up as it starts and ends a game against the engine; a row of another
// room changes nothing.
TEST(ModesRoom, TheTableRowsStartAndEndTheGamesAgainstTheEngineAndTheGuessingGame) {
  using P = app::actions::PlainCommand;
  Room r;
  int tool_taken = 0, interaction_ended = 0;
  const app::modes::BoardSteps board{.take_play_tool = [&] { ++tool_taken; },
                                     .end_interaction = [&] { ++interaction_ended; }};
  const auto current = r.session->current();

  r.has_engine = false;
  app::modes::play_as(r.modes, game::Color::White, r.needs(), board);
  EXPECT_FALSE(r.modes.vs_engine().color);
  EXPECT_EQ(r.notices.count("wizard-command-needs-engine"), 1U);
  EXPECT_EQ(interaction_ended, 0);

  r.has_engine = true;
  app::modes::play_as(r.modes, game::Color::White, r.needs(), board);
  EXPECT_EQ(r.modes.vs_engine().color, game::Color::White);
  EXPECT_EQ(r.modes.vs_engine().start, current);
  EXPECT_EQ(interaction_ended, 1);
  app::modes::play_as(r.modes, game::Color::Black, r.needs(), board);  // the other colour
  EXPECT_EQ(r.modes.vs_engine().color, game::Color::Black);
  app::modes::play_as(r.modes, game::Color::Black, r.needs(), board);  // the same: it ends
  EXPECT_FALSE(r.modes.vs_engine().color);
  EXPECT_EQ(r.notices.count("wizard-command-needs-engine"), 1U);

  app::modes::play_as(r.modes, game::Color::White, r.needs(), board);
  EXPECT_TRUE(app::modes::run_table_row(r.modes, P::ToggleGuess, r.needs(), board));
  EXPECT_TRUE(r.modes.guess_mode());
  EXPECT_FALSE(r.modes.vs_engine().color);
  EXPECT_EQ(tool_taken, 1);
  // A game against the engine ends the guessing game; Analysis mode ends both.
  app::modes::play_as(r.modes, game::Color::White, r.needs(), board);
  EXPECT_FALSE(r.modes.guess_mode());
  EXPECT_EQ(r.modes.vs_engine().color, game::Color::White);
  EXPECT_TRUE(app::modes::run_table_row(r.modes, P::ModeAnalysis, r.needs(), board));
  EXPECT_FALSE(r.modes.vs_engine().color);
  EXPECT_FALSE(r.modes.guess_mode());
  EXPECT_EQ(tool_taken, 1);

  for (P other : {P::Save, P::StopAll, P::Region, P::NextFinding, P::Search, P::Undo}) {
    SCOPED_TRACE(app::actions::to_string(other));
    EXPECT_FALSE(app::modes::run_table_row(r.modes, other, r.needs(), board));
    EXPECT_EQ(r.modes.mode(), AnalysisMode::None);
    EXPECT_FALSE(r.modes.guess_mode());
  }
  EXPECT_TRUE(app::modes::run_table_row(r.modes, P::Sweep, r.needs(), board));
  EXPECT_EQ(r.modes.mode(), AnalysisMode::Sweep);
}
