// The questions room without an App: the quit state machine through a close request, the Quit
// command's request, Save and Quit (a save started or not, finished complete or not) and Cancel;
// Get started and the experience it hands on; Discard all analysis?; a created game's form; and a
// re-analysis sent a batch at a time, with a refused request ending it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/actions/commands.h"
#include "app/questions/questions.h"
#include "docking/experience.h"
#include "game/game.h"
#include "notices/notices.h"
#include "settings/settings.h"

using namespace tavro;
using app::forms::quit::QuitAnswer;
using app::forms::quit::QuitState;
namespace q = app::questions;

namespace {

// What the Core would hand the room: settings and notices of its own, and
// its steps recorded (Save and Quit's save, the experience chosen, the game offered, each request
// sent).
struct Fixture {
  settings::Settings settings;
  notices::Notices notices;
  bool modified = false;
  // What refresh_after_game_change finds: the mark it leaves (none: the mark is kept).
  std::optional<bool> modified_after_refresh;
  int repaints = 0;
  int refreshes = 0;
  int restarts_called_off = 0;
  int discards = 0;
  int saves = 0;
  bool save_starts = true;
  std::vector<docking::Experience> experiences;
  std::vector<q::Welcome> stored_answers;
  bool installed_at_once = true;
  std::vector<settings::NewGamePrefs> offered;
  std::vector<game::NodeKey> targets;
  std::vector<game::NodeKey> sent;
  std::vector<std::uint32_t> sent_visits;
  std::optional<std::size_t> refuse_from;  // the index of the first request refused
  // What the window commands asked of the rest, in order: "engine setup", "translate",
  // "update check", "commit".
  std::vector<std::string> asked;
  q::Questions room;

  q::Needs needs() {
    return q::Needs{
        .settings = settings,
        .notices = notices,
        .modified = modified,
        .repaint = [this] { ++repaints; },
        .refresh_after_game_change =
            [this] {
              ++refreshes;
              if (modified_after_refresh) modified = *modified_after_refresh;
            },
        .start_with =
            [this](docking::Experience experience, const q::Welcome& answers) {
              experiences.push_back(experience);
              stored_answers.push_back(answers);
            },
        .call_off_restart = [this] { ++restarts_called_off; },
        .save_for_quit =
            [this] {
              ++saves;
              return save_starts;
            },
        .discard_analysis = [this] { ++discards; },
        .offer_new_game =
            [this](game::Game /*game*/, settings::NewGamePrefs prefs) {
              offered.push_back(std::move(prefs));
              return installed_at_once;
            },
        .edit_game_info = [](const game::SetGameInfo& /*edit*/) { return true; },
        .game_info = [] { return game::GameInfo{}; },
        .reanalyze_targets =
            [this](const app::forms::reanalyze::ReanalyzeRequest& /*request*/) { return targets; },
        .send_reanalysis = [this](game::NodeKey node,
                                  std::uint32_t visits) -> std::optional<std::string> {
          if (refuse_from && sent.size() >= *refuse_from) return std::string("engine stopped");
          sent.push_back(node);
          sent_visits.push_back(visits);
          return std::nullopt;
        },
        .engine_setup_opened = [this] { asked.emplace_back("engine setup"); },
        .toggle_translate = [this] { asked.emplace_back("translate"); },
        .check_for_updates = [this] { asked.emplace_back("update check"); },
        .commit_edits = [this] { asked.emplace_back("commit"); },
    };
  }
  void apply(const q::Command& command) { room.apply(command, needs()); }
  [[nodiscard]] QuitState quit() const { return room.dialogs().quit; }
  // A close refused for unsaved edits: the question asks.
  void ask() {
    modified = true;
    ASSERT_FALSE(room.close_requested(needs()));
    ASSERT_EQ(quit(), QuitState::Asking);
  }
};

std::vector<game::NodeKey> nodes(std::uint32_t count) {
  std::vector<game::NodeKey> keys;
  for (std::uint32_t i = 0; i < count; ++i) keys.push_back(game::NodeKey{i + 1, 0});
  return keys;
}

TEST(QuestionsRoomQuit, ACloseRequestGoesThroughOnlyWithoutUnsavedEdits) {
  Fixture f;
  EXPECT_TRUE(f.room.close_requested(f.needs()));
  EXPECT_EQ(f.quit(), QuitState::Idle);
  EXPECT_EQ(f.repaints, 0);
  // The mark is read after the game's state was brought up to date: an edit still being typed
  // counts.
  f.modified_after_refresh = true;
  EXPECT_FALSE(f.room.close_requested(f.needs()));
  EXPECT_EQ(f.refreshes, 2);
  EXPECT_EQ(f.quit(), QuitState::Asking);
  EXPECT_EQ(f.repaints, 1);
  EXPECT_FALSE(f.room.quit_closing());
  // A second close while the question asks is cancelled again.
  EXPECT_FALSE(f.room.close_requested(f.needs()));
  EXPECT_EQ(f.quit(), QuitState::Asking);
}

TEST(QuestionsRoomQuit, TheQuitRequestIsTakenOnTheFramesStep) {
  Fixture f;
  f.room.ask(q::Questions::Ask::Quit);
  f.room.quit_frame(f.needs());
  EXPECT_FALSE(f.room.requests().quit);
  EXPECT_EQ(f.refreshes, 1);
  EXPECT_TRUE(f.room.quit_closing());
  // With unsaved edits the request asks instead, and a frame without a request changes nothing.
  Fixture g;
  g.modified = true;
  g.room.ask(q::Questions::Ask::Quit);
  g.room.quit_frame(g.needs());
  EXPECT_EQ(g.quit(), QuitState::Asking);
  g.room.quit_frame(g.needs());
  EXPECT_EQ(g.refreshes, 1);
  EXPECT_EQ(g.quit(), QuitState::Asking);
}

TEST(QuestionsRoomQuit, SaveAndQuitClosesOnceTheFileHoldsEveryEdit) {
  Fixture f;
  f.ask();
  f.apply(q::AnswerQuit{QuitAnswer::SaveAndQuit});
  EXPECT_EQ(f.saves, 1);
  EXPECT_EQ(f.quit(), QuitState::Saving);
  // An answer while the save is written is no answer.
  f.apply(q::AnswerQuit{QuitAnswer::SaveAndQuit});
  EXPECT_EQ(f.saves, 1);
  f.room.save_finished(true);
  EXPECT_EQ(f.quit(), QuitState::CloseNow);
  EXPECT_FALSE(f.room.quit_closing());
  f.room.quit_frame(f.needs());
  EXPECT_TRUE(f.room.quit_closing());
  EXPECT_TRUE(f.room.close_requested(f.needs()));
}

TEST(QuestionsRoomQuit, ASaveThatDoesNotHoldEveryEditAsksAgain) {
  struct Case {
    const char* name;
    bool save_starts;
    bool finish;  // a save finished, incomplete; else its dialog was cancelled
  };
  for (const Case& c : {Case{"incomplete save", true, true}, Case{"dialog cancelled", true, false},
                        Case{"no save started", false, false}}) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.save_starts = c.save_starts;
    f.ask();
    f.apply(q::AnswerQuit{QuitAnswer::SaveAndQuit});
    if (c.save_starts) {
      ASSERT_EQ(f.quit(), QuitState::Saving);
      if (c.finish) {
        f.room.save_finished(false);
      } else {
        f.room.save_dialog_cancelled();
      }
    }
    EXPECT_EQ(f.quit(), QuitState::Asking);
    // Discard and quit still closes from there.
    f.apply(q::AnswerQuit{QuitAnswer::DiscardAndQuit});
    EXPECT_EQ(f.quit(), QuitState::CloseNow);
  }
}

TEST(QuestionsRoomQuit, CancelCallsOffARestartAndOnlyAnAskingQuestionTakesAnswers) {
  Fixture f;
  f.ask();
  f.apply(q::AnswerQuit{QuitAnswer::None});
  EXPECT_EQ(f.quit(), QuitState::Asking);
  f.apply(q::AnswerQuit{QuitAnswer::Cancel});
  EXPECT_EQ(f.quit(), QuitState::Idle);
  EXPECT_EQ(f.restarts_called_off, 1);
  EXPECT_EQ(f.saves, 0);
  // Idle: every answer is ignored.
  for (const auto answer :
       {QuitAnswer::SaveAndQuit, QuitAnswer::DiscardAndQuit, QuitAnswer::Cancel}) {
    f.apply(q::AnswerQuit{answer});
    EXPECT_EQ(f.quit(), QuitState::Idle);
  }
  EXPECT_EQ(f.restarts_called_off, 1);
  EXPECT_EQ(f.saves, 0);
}

TEST(QuestionsRoomWelcome, GetStartedHandsOnTheExperienceAndLeaves) {
  struct Case {
    std::uint8_t chosen;
    docking::Experience expected;
  };
  for (const Case& c :
       {Case{0, docking::Experience::simple}, Case{1, docking::Experience::advanced},
        Case{2, docking::Experience::developer}, Case{9, docking::Experience::advanced}}) {
    SCOPED_TRACE(static_cast<int>(c.chosen));
    Fixture f;
    f.settings.privacy.crash_reports = true;
    // Not shown: choices and Get started are ignored.
    f.apply(q::SetWelcomeChoices{q::Welcome{true, true, c.chosen}});
    f.apply(q::FinishWelcome{q::Welcome{true, true, c.chosen}});
    EXPECT_TRUE(f.experiences.empty());
    EXPECT_FALSE(f.room.welcome().screen);
    // Shown: its boxes as the settings answered them, unticked while unanswered.
    f.apply(q::ShowWelcome{true});
    ASSERT_TRUE(f.room.welcome().screen);
    EXPECT_TRUE(f.room.welcome().screen->crash_reports);
    EXPECT_FALSE(f.room.welcome().screen->statistics);
    const int before = f.repaints;
    f.apply(q::SetWelcomeChoices{*f.room.welcome().screen});
    EXPECT_EQ(f.repaints, before);  // the same choices again: nothing to draw
    f.apply(q::SetWelcomeChoices{q::Welcome{false, true, c.chosen}});
    EXPECT_EQ(f.repaints, before + 1);
    f.apply(q::FinishWelcome{q::Welcome{false, true, c.chosen}});
    ASSERT_EQ(f.experiences.size(), 1U);
    EXPECT_EQ(f.experiences.front(), c.expected);
    EXPECT_FALSE(f.stored_answers.front().crash_reports);
    EXPECT_TRUE(f.stored_answers.front().statistics);
    EXPECT_FALSE(f.room.welcome().screen);
  }
}

TEST(QuestionsRoomDiscard, EachAnswerClosesTheQuestionAndOnlyDiscardDropsTheAnalysis) {
  struct Case {
    app::forms::DiscardAnswer answer;
    bool closes;
    int discards;
  };
  for (const Case& c : {Case{app::forms::DiscardAnswer::None, false, 0},
                        Case{app::forms::DiscardAnswer::Keep, true, 0},
                        Case{app::forms::DiscardAnswer::Discard, true, 1}}) {
    Fixture f;
    f.room.flags_mut().discard_question = true;
    f.apply(q::AnswerDiscard{c.answer});
    EXPECT_EQ(f.room.flags().discard_question, !c.closes) << static_cast<int>(c.answer);
    EXPECT_EQ(f.discards, c.discards) << static_cast<int>(c.answer);
  }
}

TEST(QuestionsRoomNewGame, TheFormIsDroppedOnlyOnceItsGameIsInstalled) {
  Fixture f;
  app::forms::new_game::NewGameForm form;
  form.size = 13;
  form.event = " Club ";
  f.installed_at_once = false;  // it waits behind Replace this game?
  f.apply(q::SetNewGameForm{form});
  f.apply(q::CreateNewGame{form});
  ASSERT_EQ(f.offered.size(), 1U);
  EXPECT_EQ(f.offered.front().event, "Club");
  EXPECT_EQ(f.offered.front().width, 13);
  EXPECT_TRUE(f.room.dialogs().new_game.has_value());
  f.room.new_game_installed();  // Replace
  EXPECT_FALSE(f.room.dialogs().new_game.has_value());
  f.installed_at_once = true;
  f.apply(q::SetNewGameForm{form});
  f.apply(q::CreateNewGame{form});
  EXPECT_FALSE(f.room.dialogs().new_game.has_value());
}

TEST(QuestionsRoomReanalyze, TheQueueGoesOutABatchAFrame) {
  Fixture f;
  const auto count = static_cast<std::uint32_t>(app::forms::reanalyze::BATCH * 2 + 3);
  f.targets = nodes(count);
  f.apply(q::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 77, false}});
  EXPECT_GE(f.sent.size(), 1U);
  EXPECT_LE(f.sent.size(), app::forms::reanalyze::BATCH);
  EXPECT_EQ(f.notices.count("files-reanalyze-queued"), 1U);
  while (!f.room.dialogs().reanalyze_queue.empty()) {
    const auto before = f.sent.size();
    ASSERT_TRUE(f.room.reanalyze_tick(f.needs()));
    ASSERT_GT(f.sent.size(), before);
  }
  EXPECT_EQ(f.sent, f.targets);  // every node once, in order
  for (const auto visits : f.sent_visits) EXPECT_EQ(visits, 77U);
  // Nothing to analyse: a warning and no queue.
  f.targets.clear();
  f.apply(q::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 77, true}});
  EXPECT_EQ(f.notices.count("files-reanalyze-nothing"), 1U);
  EXPECT_TRUE(f.room.dialogs().reanalyze_queue.empty());
}

TEST(QuestionsRoomReanalyze, ARefusedRequestEndsItWithOneErrorNotice) {
  Fixture f;
  f.targets = nodes(20);
  f.refuse_from = 0;
  f.apply(q::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false}});
  EXPECT_TRUE(f.sent.empty());
  EXPECT_EQ(f.notices.count("files-reanalyze-failed"), 1U);
  EXPECT_EQ(f.notices.count("files-reanalyze-queued"), 0U);
  EXPECT_TRUE(f.room.dialogs().reanalyze_queue.empty());
  EXPECT_TRUE(f.room.reanalyze_tick(f.needs()));  // nothing left to send, nor another notice
  EXPECT_EQ(f.notices.count("files-reanalyze-failed"), 1U);
  // Stopped from outside: what is left is dropped.
  Fixture g;
  g.targets = nodes(200);
  g.apply(q::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false}});
  ASSERT_FALSE(g.room.dialogs().reanalyze_queue.empty());
  g.room.drop_reanalysis();
  EXPECT_TRUE(g.room.dialogs().reanalyze_queue.empty());
}

}  // namespace

// Each window command of the command table: the window it toggles (twice: closed again; About
// opens Credits and leaves it open), the request it leaves for the frame, and what it asks of the
// rest (Engine & Model's catalogues only when it opens). A row of another room is not the room's:
// nothing opens, nothing is asked.
TEST(QuestionsRoom, EachWindowCommandTogglesItsWindowOrAsksTheFrame) {
  using W = app::actions::PlainCommand;
  using q::WindowId;
  struct Case {
    W command;
    std::optional<WindowId> opens;
    bool q::Requests::*request;
    std::vector<std::string> asked;  // over both runs
  };
  const Case cases[] = {
      {W::ToggleSettings, WindowId::Settings, nullptr, {}},
      {W::ToggleEngineSetup, WindowId::EngineSetup, nullptr, {"engine setup"}},
      {W::ToggleGameInfo, WindowId::GameInfo, nullptr, {}},
      {W::ToggleReanalyze, WindowId::Reanalyze, nullptr, {}},
      {W::ShowHelp, WindowId::Help, nullptr, {}},
      {W::ToggleShortcuts, WindowId::Shortcuts, nullptr, {}},
      {W::ShowTranslate, std::nullopt, nullptr, {"translate", "translate"}},
      {W::ToggleLogs, WindowId::Logs, nullptr, {}},
      {W::ToggleCredits, WindowId::Credits, nullptr, {}},
      {W::CheckForUpdates,
       std::nullopt,
       &q::Requests::update_check_by_user,
       {"update check", "update check"}},
      {W::ShowAbout, WindowId::Credits, nullptr, {}},
      {W::ToggleReportBug, WindowId::ReportBug, nullptr, {}},
      {W::ToggleSuggestion, WindowId::MakeSuggestion, nullptr, {}},
      {W::SaveLayout, WindowId::Layouts, nullptr, {}},
      {W::ImportLayout, std::nullopt, &q::Requests::import_layout, {}},
      {W::ExportLayout, std::nullopt, &q::Requests::export_layout, {}},
      {W::Quit, std::nullopt, &q::Requests::quit, {"commit", "commit"}},
      {W::CloseWindow, std::nullopt, &q::Requests::close_window, {}},
      {W::ToggleFullscreen, std::nullopt, &q::Requests::fullscreen, {}},
  };
  const auto open_windows = [](const q::Questions& room) {
    std::vector<WindowId> open;
    for (std::size_t i = 0; i < q::WINDOW_COUNT; ++i)
      if (room.window_open(static_cast<WindowId>(i))) open.push_back(static_cast<WindowId>(i));
    return open;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(app::actions::to_string(c.command));
    Fixture f;
    EXPECT_TRUE(f.room.run_window_command(c.command, f.needs()));
    const std::vector<WindowId> opened =
        c.opens ? std::vector<WindowId>{*c.opens} : std::vector<WindowId>{};
    EXPECT_EQ(open_windows(f.room), opened);
    for (bool q::Requests::*r : {&q::Requests::quit, &q::Requests::close_window,
                                 &q::Requests::fullscreen, &q::Requests::import_layout,
                                 &q::Requests::export_layout, &q::Requests::update_check_by_user})
      EXPECT_EQ(f.room.requests().*r, r == c.request);
    // The same command again: a toggle closes its window, About leaves Credits open, and a
    // request is asked again.
    EXPECT_TRUE(f.room.run_window_command(c.command, f.needs()));
    const bool stays = c.command == W::ShowAbout;
    EXPECT_EQ(open_windows(f.room), stays ? opened : std::vector<WindowId>{});
    EXPECT_EQ(f.asked, c.asked);
  }
  for (W other : {W::Save, W::Deeper, W::ToggleGuess, W::Search, W::PasteBranch, W::Undo}) {
    SCOPED_TRACE(app::actions::to_string(other));
    Fixture f;
    EXPECT_FALSE(f.room.run_window_command(other, f.needs()));
    EXPECT_EQ(open_windows(f.room), std::vector<WindowId>{});
    EXPECT_FALSE(f.room.requests().quit || f.room.requests().close_window ||
                 f.room.requests().fullscreen || f.room.requests().import_layout ||
                 f.room.requests().export_layout || f.room.requests().update_check_by_user);
    EXPECT_EQ(f.asked, std::vector<std::string>{});
  }
}
