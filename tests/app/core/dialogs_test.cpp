// The App's side of the questions and small windows: the quit flow with real saves, the replace
// question's answers and notices, Game Info applied and undone, a created game, re-analysis in
// batches and the visit limit's ceiling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using tavro::app::forms::quit::QuitAnswer;
using tavro::app::forms::quit::QuitState;
using tavro::app::harness::Harness;
using tavro::testing::read_file;

namespace {

void edit(app::core::Inside& a) {
  static int n = 0;
  a.set_comment_draft("dialog edit " + std::to_string(++n));
  a.commit_pending_edits();
}

QuitState quit_state(const app::core::Inside& a) { return a.view().window_states().dialogs.quit; }

TEST(AppQuit, OnlyUnsavedEditsAsk) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  // Unsaved analysis alone closes at once.
  a.poll_analysis(
      app::core::PolledAnalysis{{a.view().current_node()}, {}, {}, {}, {}, false, false});
  ASSERT_TRUE(a.view().document().unsaved_analysis());
  EXPECT_TRUE(a.window_close_requested());
  EXPECT_EQ(quit_state(a), QuitState::Idle);
  // With an edit the close is cancelled and the question asks; Cancel keeps everything.
  edit(a);
  EXPECT_FALSE(a.window_close_requested());
  EXPECT_EQ(quit_state(a), QuitState::Asking);
  a.answer_quit(QuitAnswer::Cancel);
  EXPECT_EQ(quit_state(a), QuitState::Idle);
  EXPECT_TRUE(a.view().document().modified);
  // Quit without edits closes on the frame's step.
  tavro::app::harness::Harness clean;
  auto& b = clean.start();
  b.perform(keymap::Action::Quit);
  b.quit_frame();
  EXPECT_TRUE(b.view().files().quit_closing);
}

TEST(AppQuit, SaveAndQuitWritesThenCloses) {
  tavro::app::harness::Harness h;
  auto record = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  h.startup.sgf = record;
  auto& a = h.start();
  edit(a);
  a.perform(keymap::Action::Quit);
  a.quit_frame();
  ASSERT_EQ(quit_state(a), QuitState::Asking);
  a.answer_quit(QuitAnswer::SaveAndQuit);
  EXPECT_EQ(quit_state(a), QuitState::Saving);
  ASSERT_TRUE(h.frames_until([&] { return quit_state(a) != QuitState::Saving; }));
  EXPECT_EQ(quit_state(a), QuitState::CloseNow);
  a.quit_frame();
  EXPECT_TRUE(a.view().files().quit_closing);
  EXPECT_NE(read_file(record), app::core::testing::SMALL_TREE);  // the edit reached the file
  EXPECT_TRUE(a.window_close_requested());                       // the close goes through now
}

TEST(AppQuit, AnEditDuringTheSaveAsksAgain) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  edit(a);
  EXPECT_FALSE(a.window_close_requested());
  a.answer_quit(QuitAnswer::SaveAndQuit);
  ASSERT_EQ(quit_state(a), QuitState::Saving);
  edit(a);  // while the save is written
  ASSERT_TRUE(h.frames_until([&] { return quit_state(a) != QuitState::Saving; }));
  EXPECT_EQ(quit_state(a), QuitState::Asking);
  // A second close while the question asks is cancelled again.
  EXPECT_FALSE(a.window_close_requested());
}

TEST(AppQuit, AnUntitledGameWhoseSaveDialogIsCancelledKeepsAsking) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  edit(a);
  EXPECT_FALSE(a.window_close_requested());
  h.dialogs->next_save.reset();  // the dialog is cancelled
  a.answer_quit(QuitAnswer::SaveAndQuit);
  EXPECT_EQ(quit_state(a), QuitState::Asking);
  a.answer_quit(QuitAnswer::DiscardAndQuit);
  EXPECT_EQ(quit_state(a), QuitState::CloseNow);
}

TEST(AppReplace, CancelRaisesTheNoticeOfTheArrival) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("open.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  auto next = h.write_file("next.sgf", "(;SZ[9];B[aa])");
  edit(a);
  a.open_path(next);
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Cancel});
  EXPECT_FALSE(a.view().files().pending_open);
  ASSERT_EQ(a.view().notices().count("files-replace-canceled"), 1U);
  EXPECT_EQ(a.view().notices().count("files-replace-new-canceled"), 0U);
  // A new game over the edits waits too; its Cancel has its own notice.
  a.create_new_game(game::Game::create(13, 13, game::RuleSet{}, 7), settings::NewGamePrefs{});
  ASSERT_TRUE(a.view().files().pending_open);
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Cancel});
  EXPECT_EQ(a.view().notices().count("files-replace-new-canceled"), 1U);
  EXPECT_NE(a.view().game().width(), 13);
  // Replace installs it.
  a.create_new_game(game::Game::create(13, 13, game::RuleSet{}, 7), settings::NewGamePrefs{});
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::Replace});
  EXPECT_EQ(a.view().game().width(), 13);
  EXPECT_FALSE(a.view().files().pending_open);
}

TEST(AppReplace, SaveFirstOnAnUntitledGameWithTheDialogCancelledKeepsTheQuestion) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  edit(a);
  a.open_path(h.write_file("next.sgf", "(;SZ[9];B[aa])"));
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  h.dialogs->next_save.reset();
  a.apply(app::documents::AnswerReplace{app::forms::ReplaceAnswer::SaveFirst});
  EXPECT_TRUE(a.view().files().pending_open);
  EXPECT_FALSE(a.view().files().saving_first);
  EXPECT_EQ(h.dialogs->suggested.size(), 1U);  // the dialog was asked
}

TEST(AppNewGame, ACreatedGameIsInstalledAndItsValuesRemembered) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  settings::NewGamePrefs prefs;
  prefs.event = "Club";
  a.create_new_game(game::Game::create(13, 13, game::RuleSet{}, 6.5), prefs);
  EXPECT_EQ(a.view().game().width(), 13);
  EXPECT_EQ(a.view().settings().ui.new_game.event, "Club");
  EXPECT_FALSE(a.view().window_states().dialogs.new_game.has_value());
}

TEST(AppGameInfo, ApplyIsOneUndoStepAndTheFormFollows) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[9]RE[B+R]PB[Ann];B[aa])");
  auto& a = h.start();
  auto form = a.view().window_states().dialogs.game_info;
  app::forms::game_info::sync(form, a.view().game().info());
  form.result.clear();
  auto edit_info = app::forms::game_info::diff(form, a.view().game().info());
  ASSERT_TRUE(edit_info);
  a.apply_game_info(*edit_info);
  EXPECT_FALSE(a.view().game().info().result.has_value());
  EXPECT_EQ(a.view().notices().count("files-game-info-updated"), 1U);
  EXPECT_TRUE(a.view().document().modified);
  a.perform(keymap::Action::Undo);
  EXPECT_EQ(a.view().game().info().result, "B+R");
  form = a.view().window_states().dialogs.game_info;
  app::forms::game_info::sync(form, a.view().game().info());
  EXPECT_EQ(form.result, "B+R");
}

TEST(AppGameInfo, APendingChangeIsAppliedBeforeAnotherGameArrives) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[9]PB[Ann];B[aa])");
  auto& a = h.start();
  ASSERT_FALSE(a.view().document().modified);
  {
    app::core::DialogsState& d = a.states_mut().windows.dialogs;
    app::forms::game_info::sync(d.game_info, a.view().game().info());
    d.game_info.black = "Ben";
  }
  a.open_path(h.write_file("next.sgf", "(;SZ[9];B[aa])"));
  ASSERT_TRUE(h.frames_until([&] { return a.view().files().pending_open.has_value(); }));
  EXPECT_EQ(a.view().game().info().black, "Ben");
  EXPECT_EQ(a.view().notices().count("files-game-info-updated"), 1U);
}

std::string chain_of(std::size_t moves) {
  std::string sgf = "(;GM[1]SZ[19]";
  for (std::size_t i = 0; i < moves; ++i) {
    const char x = static_cast<char>('a' + i % 19);
    const char y = static_cast<char>('a' + (i / 19) % 19);
    sgf += (i % 2 == 0 ? ";B[" : ";W[") + std::string{x, y} + "]";
  }
  return sgf + ")";
}

TEST(AppReanalyze, EveryNodeGoesOutInBatches) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", chain_of(150));
  auto& a = h.start();
  h.frame();
  const auto before = h.queries().size();
  a.reanalyze(app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 77, false});
  const auto first = h.queries().size() - before;
  EXPECT_GE(first, 1U);
  EXPECT_LE(first, app::forms::reanalyze::BATCH);
  ASSERT_EQ(a.view().notices().count("files-reanalyze-queued"), 1U);
  ASSERT_TRUE(
      h.frames_until([&] { return a.view().window_states().dialogs.reanalyze_queue.empty(); }));
  std::size_t at_77 = 0;
  for (const auto& q : h.queries()) at_77 += q.find("\"maxVisits\":77") != std::string::npos;
  EXPECT_EQ(at_77, 151U);  // the root and every move
  // Only losses on a game without analysis: nothing, with a warning.
  a.reanalyze(app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 77, true});
  EXPECT_EQ(a.view().notices().count("files-reanalyze-nothing"), 1U);
}

TEST(AppReanalyze, AFailedRequestEndsWithOneErrorNotice) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", chain_of(20));
  auto& a = h.start();
  h.engine->refuse = true;
  a.reanalyze(app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false});
  EXPECT_EQ(a.view().notices().count("files-reanalyze-failed"), 1U);
  EXPECT_EQ(a.view().notices().count("files-reanalyze-queued"), 0U);
  EXPECT_TRUE(a.view().window_states().dialogs.reanalyze_queue.empty());
}

TEST(AppReanalyze, TheTenthRequestFailingLeavesNineSentAndOneErrorNotice) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", chain_of(20));
  auto& a = h.start();
  h.frame();
  const auto before = h.queries().size();
  h.engine->refuse_after(9);
  a.reanalyze(app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false});
  // The first frame's share of time usually holds all ten requests (a slow build sends fewer
  // and the rest in the next frames, with the queued notice first).
  const bool all_at_once = h.queries().size() - before == 9U;
  ASSERT_TRUE(
      h.frames_until([&] { return a.view().window_states().dialogs.reanalyze_queue.empty(); }));
  EXPECT_EQ(h.queries().size() - before, 9U);
  EXPECT_EQ(a.view().notices().count("files-reanalyze-failed"), 1U);
  if (all_at_once) {
    EXPECT_EQ(a.view().notices().count("files-reanalyze-queued"), 0U);
  }
  for (int i = 0; i < 3; ++i) h.frame();  // nothing more goes out, nor another notice
  EXPECT_EQ(h.queries().size() - before, 9U);
  EXPECT_EQ(a.view().notices().count("files-reanalyze-failed"), 1U);
}

TEST(AppReanalyze, StopEmptiesWhatIsLeft) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", chain_of(200));
  auto& a = h.start();
  a.reanalyze(app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false});
  ASSERT_FALSE(a.view().window_states().dialogs.reanalyze_queue.empty());
  a.perform(keymap::Action::StopAll);
  EXPECT_TRUE(a.view().window_states().dialogs.reanalyze_queue.empty());
}

TEST(AppVisitLimit, DoublingStopsAtTenMillion) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  for (int i = 0; i < 40; ++i) a.raise_visit_limit();
  const std::uint64_t base = std::max<std::uint32_t>(a.view().settings().engine.max_visits, 1);
  EXPECT_LE(base * a.view().modes().visit_multiplier, app::forms::reanalyze::MAX_VISITS);
  EXPECT_GT(base * a.view().modes().visit_multiplier * 2, app::forms::reanalyze::MAX_VISITS);
}

}  // namespace
