// The questions room in the App: the quit flow with real saves, Game Info applied and undone, a
// created game, and re-analysis in batches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/files/document.h"
#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "describe/describe_errors.h"
#include "game/command.h"
#include "i18n/localizer.h"
#include "support/files.h"

using namespace tavro;
using tavro::app::forms::quit::QuitAnswer;
using tavro::app::forms::quit::QuitState;
using tavro::app::harness::Harness;
using tavro::testing::read_file;

namespace {

// 9x9: B[aa] W[bb], then the main line B[cc] W[dd] B[ee] and a variation B[ff] W[gg].
constexpr const char* SMALL_TREE =
    "(;GM[1]SZ[9];B[aa];W[bb](;B[cc];W[dd]C[note];B[ee])(;B[ff];W[gg]))";

void edit(app::core::Inside& a) {
  static int n = 0;
  a.set_comment_draft("dialog edit " + std::to_string(++n));
  a.commit_pending_edits();
}

QuitState quit_state(const app::core::Inside& a) {
  return a.view().files().questions.dialogs().quit;
}

void answer(app::core::Inside& a, QuitAnswer answer) {
  a.apply(app::questions::AnswerQuit{answer});
}

TEST(AppQuit, UnsavedEditsOrAnalysisAsk) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", SMALL_TREE);
  auto& a = h.start();
  // Nothing unsaved: the close goes through.
  EXPECT_TRUE(a.window_close_requested());
  EXPECT_EQ(quit_state(a), QuitState::Idle);
  // Unsaved analysis is the engine's work, kept nowhere else: the close asks, naming it.
  a.poll_analysis(
      app::session::PolledAnalysis{{a.view().current_node()}, {}, {}, {}, {}, false, false});
  ASSERT_TRUE(a.view().document().unsaved_analysis());
  EXPECT_FALSE(a.window_close_requested());
  EXPECT_EQ(quit_state(a), QuitState::Asking);
  EXPECT_EQ(app::files::unsaved_message(a.view().document()), i18n::tr("files-unsaved-analysis"));
  answer(a, QuitAnswer::Cancel);
  EXPECT_EQ(quit_state(a), QuitState::Idle);
  // With an edit the close is cancelled and the question asks; Cancel keeps everything.
  edit(a);
  EXPECT_FALSE(a.window_close_requested());
  EXPECT_EQ(quit_state(a), QuitState::Asking);
  answer(a, QuitAnswer::Cancel);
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
  auto record = h.write_file("g.sgf", SMALL_TREE);
  h.startup.sgf = record;
  auto& a = h.start();
  edit(a);
  a.perform(keymap::Action::Quit);
  a.quit_frame();
  ASSERT_EQ(quit_state(a), QuitState::Asking);
  answer(a, QuitAnswer::SaveAndQuit);
  EXPECT_EQ(quit_state(a), QuitState::Saving);
  ASSERT_TRUE(h.frames_until([&] { return quit_state(a) != QuitState::Saving; }));
  EXPECT_EQ(quit_state(a), QuitState::CloseNow);
  a.quit_frame();
  EXPECT_TRUE(a.view().files().quit_closing);
  EXPECT_NE(read_file(record), SMALL_TREE);  // the edit reached the file
  EXPECT_TRUE(a.window_close_requested());   // the close goes through now
}

TEST(AppQuit, AnEditDuringTheSaveAsksAgain) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", SMALL_TREE);
  auto& a = h.start();
  edit(a);
  EXPECT_FALSE(a.window_close_requested());
  answer(a, QuitAnswer::SaveAndQuit);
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
  answer(a, QuitAnswer::SaveAndQuit);
  EXPECT_EQ(quit_state(a), QuitState::Asking);
  answer(a, QuitAnswer::DiscardAndQuit);
  EXPECT_EQ(quit_state(a), QuitState::CloseNow);
}

// A GIB record is imported (it has no SGF file): a pass of the engine over the whole game, then
// Quit. The question asks about the analysis; Save and Quit asks for an SGF path and writes the
// game with it; Discard and Quit closes without a file.
constexpr const char* GIB =
    "\\HS\n\\[GAMEBLACKNAME=kim (2D)\\]\n\\[GAMEWHITENAME=lee (3D)\\]\n\\HE\n\\GS\n"
    "INI 0 1 0 &4\nSTO 0 2 1 15 3\nSTO 0 3 2 3 15\nSTO 0 4 1 3 3\nSTO 0 5 2 15 15\n\\GE\n";

TEST(AppQuit, AWholeGamePassOnAnImportedRecordIsAskedAboutAndCanBeSaved) {
  for (const auto choice : {QuitAnswer::SaveAndQuit, QuitAnswer::DiscardAndQuit}) {
    SCOPED_TRACE(choice == QuitAnswer::SaveAndQuit ? "save" : "discard");
    tavro::app::harness::Harness h;
    h.install_engine();
    h.startup.sgf = h.write_file("game.gib", GIB);
    auto& a = h.start();
    ASSERT_FALSE(a.view().document().path) << "an imported record has no file of its own";
    // Every position of the game answered, as a whole-game pass leaves it.
    a.perform(keymap::Action::Sweep);
    ASSERT_TRUE(h.frames_until([&] {
      h.answer_all(30);
      return h.in_flight_ids().empty() && a.view().document().unsaved_analysis();
    }));
    ASSERT_FALSE(a.view().document().modified);
    a.perform(keymap::Action::Quit);
    a.quit_frame();
    ASSERT_EQ(quit_state(a), QuitState::Asking);
    EXPECT_EQ(app::files::unsaved_message(a.view().document()), i18n::tr("files-unsaved-analysis"));
    const auto target = h.data_dir / "game.sgf";
    h.dialogs->next_save = target;
    answer(a, choice);
    if (choice == QuitAnswer::SaveAndQuit) {
      ASSERT_TRUE(h.frames_until([&] { return quit_state(a) == QuitState::CloseNow; }));
      const std::string saved = read_file(target);
      EXPECT_NE(saved.find("TVA["), std::string::npos) << "the analysis is not in the file";
    } else {
      EXPECT_EQ(quit_state(a), QuitState::CloseNow);
      EXPECT_FALSE(std::filesystem::exists(target));
    }
  }
}

TEST(AppNewGame, ACreatedGameIsInstalledAndItsValuesRemembered) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  app::forms::new_game::NewGameForm form;
  form.size = 13;
  form.event = "Club";
  a.apply(app::questions::CreateNewGame{form});
  EXPECT_EQ(a.view().game().width(), 13);
  EXPECT_EQ(a.view().settings().ui.new_game.event, "Club");
  EXPECT_FALSE(a.view().files().questions.dialogs().new_game.has_value());
}

TEST(AppGameInfo, ApplyIsOneUndoStepAndTheFormFollows) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[9]RE[B+R]PB[Ann];B[aa])");
  auto& a = h.start();
  auto form = a.view().files().questions.dialogs().game_info;
  app::forms::game_info::sync(form, a.view().game().info());
  form.result.clear();
  auto edit_info = app::forms::game_info::diff(form, a.view().game().info());
  ASSERT_TRUE(edit_info);
  a.apply(app::questions::ApplyGameInfo{*edit_info});
  EXPECT_FALSE(a.view().game().info().result.has_value());
  EXPECT_EQ(a.view().notices().count("files-game-info-updated"), 1U);
  EXPECT_TRUE(a.view().document().modified);
  a.perform(keymap::Action::Undo);
  EXPECT_EQ(a.view().game().info().result, "B+R");
  form = a.view().files().questions.dialogs().game_info;
  app::forms::game_info::sync(form, a.view().game().info());
  EXPECT_EQ(form.result, "B+R");
}

// An edit the game refuses (a board larger than any the program plays) changes nothing: not the
// game, not the form, not the document; a warning says why, and no "updated" notice is posted.
TEST(AppGameInfo, ARefusedEditChangesNothingAndWarns) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[9]PB[Ann]KM[6.5];B[aa])");
  auto& a = h.start();
  auto form = a.view().files().questions.dialogs().game_info;
  app::forms::game_info::sync(form, a.view().game().info());
  form.black = "Ben";
  a.apply(app::questions::SetGameInfoForm{form});
  auto edit = app::forms::game_info::diff(form, a.view().game().info());
  ASSERT_TRUE(edit);
  edit->board_size = std::pair<std::uint8_t, std::uint8_t>{30, 30};
  const std::size_t notices_before = a.view().notices().items().size();
  a.apply(app::questions::ApplyGameInfo{*edit});
  EXPECT_EQ(a.view().game().info().black, "Ann");
  EXPECT_EQ(a.view().game().width(), 9);
  EXPECT_FALSE(a.view().document().modified);
  // The form keeps the user's change, still pending.
  EXPECT_EQ(a.view().files().questions.dialogs().game_info.black, "Ben");
  EXPECT_TRUE(app::forms::game_info::pending(a.view().files().questions.dialogs().game_info));
  EXPECT_EQ(a.view().notices().count("files-game-info-updated"), 0U);
  ASSERT_EQ(a.view().notices().items().size(), notices_before + 1);
  const notices::Notice& warning = a.view().notices().items().back();
  EXPECT_EQ(warning.kind, notices::NoticeKind::Warning);
  EXPECT_EQ(warning.text.render(),
            describe::command_error(game::CommandError{game::command_error::SizeTooLarge{}}));
  // Nothing reached the history: Undo has nothing of it to take back.
  a.perform(keymap::Action::Undo);
  EXPECT_EQ(a.view().game().info().black, "Ann");
}

TEST(AppGameInfo, APendingChangeIsAppliedBeforeAnotherGameArrives) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[9]PB[Ann];B[aa])");
  auto& a = h.start();
  ASSERT_FALSE(a.view().document().modified);
  {
    auto form = a.view().files().questions.dialogs().game_info;
    app::forms::game_info::sync(form, a.view().game().info());
    form.black = "Ben";
    a.apply(app::questions::SetGameInfoForm{form});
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
  a.apply(
      app::questions::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 77, false}});
  const auto first = h.queries().size() - before;
  EXPECT_GE(first, 1U);
  EXPECT_LE(first, app::forms::reanalyze::BATCH);
  ASSERT_EQ(a.view().notices().count("files-reanalyze-queued"), 1U);
  ASSERT_TRUE(
      h.frames_until([&] { return a.view().files().questions.dialogs().reanalyze_queue.empty(); }));
  std::size_t at_77 = 0;
  for (const auto& q : h.queries()) at_77 += q.find("\"maxVisits\":77") != std::string::npos;
  EXPECT_EQ(at_77, 151U);  // the root and every move
  // Only losses on a game without analysis: nothing, with a warning.
  a.apply(
      app::questions::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 77, true}});
  EXPECT_EQ(a.view().notices().count("files-reanalyze-nothing"), 1U);
}

TEST(AppReanalyze, AFailedRequestEndsWithOneErrorNotice) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", chain_of(20));
  auto& a = h.start();
  h.engine->refuse = true;
  a.apply(
      app::questions::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false}});
  EXPECT_EQ(a.view().notices().count("files-reanalyze-failed"), 1U);
  EXPECT_EQ(a.view().notices().count("files-reanalyze-queued"), 0U);
  EXPECT_TRUE(a.view().files().questions.dialogs().reanalyze_queue.empty());
}

TEST(AppReanalyze, TheTenthRequestFailingLeavesNineSentAndOneErrorNotice) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("g.sgf", chain_of(20));
  auto& a = h.start();
  h.frame();
  const auto before = h.queries().size();
  h.engine->refuse_after(9);
  a.apply(
      app::questions::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false}});
  // The first frame's share of time usually holds all ten requests (a slow build sends fewer
  // and the rest in the next frames, with the queued notice first).
  const bool all_at_once = h.queries().size() - before == 9U;
  ASSERT_TRUE(
      h.frames_until([&] { return a.view().files().questions.dialogs().reanalyze_queue.empty(); }));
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
  a.apply(
      app::questions::Reanalyze{app::forms::reanalyze::ReanalyzeRequest{false, 0, 0, 50, false}});
  ASSERT_FALSE(a.view().files().questions.dialogs().reanalyze_queue.empty());
  a.perform(keymap::Action::StopAll);
  EXPECT_TRUE(a.view().files().questions.dialogs().reanalyze_queue.empty());
}

}  // namespace
