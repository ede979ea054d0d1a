// The questions and small windows through whole frames: the quit question's keys and buttons,
// Save and Quit ending the program, a backdrop click that does nothing, the replace and discard
// questions' keys, New Game's Create, Game Info and Credits drawn without a missing message, and
// the documented scenes never asking.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app/dialogs_state.h"
#include "app/shell/app_client.h"
#include "support/gui_harness.h"

namespace tavro::shell {
namespace {

// A 9x9 record with two shared moves and then two variations, three moves long and two moves long.
// Tests write it to disk exactly as it stands, so a saved file can be compared with it.
constexpr const char* SMALL_TREE =
    "(;GM[1]SZ[9];B[aa];W[bb](;B[cc];W[dd]C[note];B[ee])(;B[ff];W[gg]))";

namespace fs = std::filesystem;
using dialogs::quit::QuitState;
using gui_testing::GuiHarness;

// Reads in binary mode so line endings arrive unchanged. A file that cannot be opened gives an
// empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The draft alone is not yet an edit; committing it changes the document, which is what makes the
// quit and replace questions appear in the tests below.
void edit(app::App& a) {
  a.set_comment_draft("an edit in a frame test");
  a.commit_pending_edits();
}

// Returns a copy, so call it again after each frame to see a new state.
QuitState quit_state(GuiHarness& g) { return g.app().state<app::DialogsState>().quit; }

// No "[message-id]" was painted: every text of the frame has its message.
void expect_no_missing_message(GuiHarness& g) {
  // Looks only at the last painted frame, so draw the window first. Both signs are needed:
  // "[quit-title]" fails, while "[note]" has no hyphen and passes.
  for (const auto& run : g.painted_runs()) {
    EXPECT_FALSE(run.text.starts_with("[") && run.text.find('-') != std::string::npos) << run.text;
  }
}

TEST(QuitQuestion, EscapeCancelsAndEnterSavesAndQuits) {
  GuiHarness g;
  const auto record = g.harness().write_file("g.sgf", SMALL_TREE);
  // The record has to be in the startup options before start(), which opens it.
  g.harness().startup.sgf = record;
  g.start();
  g.frames(2);
  edit(g.app());
  g.app().perform(keymap::Action::Quit);
  g.frames(2);  // a question is measured on the frame it opens and shown on the next
  EXPECT_EQ(quit_state(g), QuitState::Asking);
  EXPECT_TRUE(g.painted("Unsaved changes"));
  EXPECT_TRUE(g.painted("Save and Quit"));
  expect_no_missing_message(g);
  // A click on the dimmed window behind it does nothing.
  g.click_at({20, 900});
  g.frame();
  EXPECT_EQ(quit_state(g), QuitState::Asking);
  g.press("Escape");
  g.frame();
  EXPECT_EQ(quit_state(g), QuitState::Idle);
  EXPECT_FALSE(g.closed());
  // The state is idle as soon as the key is handled, but the painted texts are checked one frame
  // later, when the question is no longer drawn.
  g.frame();
  EXPECT_FALSE(g.painted("Save and Quit"));
  // Again, and Enter: saved, then closed.
  g.app().perform(keymap::Action::Quit);
  g.frames(2);
  ASSERT_EQ(quit_state(g), QuitState::Asking);
  g.press("Enter");
  // Saving comes before closing and may span several frames, so the close is polled for, up to 500
  // frames.
  ASSERT_TRUE(g.frames_until([&] { return g.closed(); }, 500));
  EXPECT_NE(slurp(record), SMALL_TREE);
  EXPECT_FALSE(g.app().document().modified);
}

TEST(QuitQuestion, TheWindowsCloseButtonAsksOnlyOverEdits) {
  GuiHarness g;
  g.start();
  g.frame();
  // True lets the window close at once; after the edit below the same call returns false and the
  // question opens instead.
  EXPECT_TRUE(g.client().on_close_requested(g.ui()));
  edit(g.app());
  EXPECT_FALSE(g.client().on_close_requested(g.ui()));
  g.frames(2);
  EXPECT_TRUE(g.painted("Quit Without Saving"));
  ASSERT_TRUE(g.click_text("Quit Without Saving"));
  ASSERT_TRUE(g.frames_until([&] { return g.closed(); }, 50));
}

TEST(QuitQuestion, TheDocumentedScenesNeverAsk) {
  const auto out = fs::temp_directory_path() / "tavro-dialogs-scenes-never-ask";
  gui_testing::GuiOptions o;
  // The screenshot folder is set both here and in the startup options below, before start().
  o.screenshots = out;
  GuiHarness g(o);
  g.harness().startup.screenshots = out;
  g.start();
  g.frame();
  edit(g.app());
  // The document has a committed edit, as in the test above, yet the close is allowed without a
  // question.
  EXPECT_TRUE(g.client().on_close_requested(g.ui()));
  fs::remove_all(out);
}

TEST(ReplaceQuestion, EscapeCancelsAndEnterTakesThePrimary) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("open.sgf", SMALL_TREE);
  g.start();
  g.frame();
  edit(g.app());
  const auto next = g.harness().write_file("next.sgf", "(;SZ[9];B[aa])");
  g.app().open_path(next);
  // The question appears some frames after open_path, so its text is awaited rather than expected
  // on the next frame.
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace this game?"); }, 500));
  EXPECT_TRUE(g.painted("Save First"));
  expect_no_missing_message(g);
  g.press("Escape");
  g.frame();
  // Cancelling also drops the waiting open, so the edited game stays and one notice reports it.
  EXPECT_FALSE(g.app().pending_open());
  EXPECT_EQ(g.app().notices().count("files-replace-canceled"), 1U);
  // Enter over edits: Save first, then the game arrives.
  g.app().open_path(next);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace this game?"); }, 500));
  g.press("Enter");
  // The path changes only when the new game is installed, so reaching it shows that the open went
  // on after the save.
  ASSERT_TRUE(g.frames_until([&] { return g.app().document().path == next; }, 500));
  EXPECT_EQ(g.app().notices().count("files-saved"), 1U);
}

TEST(DiscardQuestion, EnterKeepsTheAnalysis) {
  GuiHarness g;
  g.start();
  g.frame();
  // A hand-made result of 100 visits on the current node fills the store without an engine, so
  // there is something to discard.
  review::RootInfo root;
  root.visits = 100;
  g.app().session().store().entry_or_default(g.app().current_node()).root = root;
  g.app().perform(keymap::Action::RecomputeAnalysis);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Discard all analysis?"); }, 20));
  expect_no_missing_message(g);
  g.press("Enter");
  g.frame();
  EXPECT_FALSE(g.app().window_open(app::WindowId::DiscardQuestion));
  // Enter takes the choice that keeps the analysis: the window closes and the store still has its
  // entry.
  EXPECT_FALSE(g.app().session().store().analyses.empty());
  g.frame();
  EXPECT_FALSE(g.painted("Discard all analysis?"));
}

TEST(NewGameWindow, CreateInstallsTheGameOfTheDefaults) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().perform(keymap::Action::NewGame);
  g.frames(2);
  EXPECT_TRUE(g.painted("Create"));
  EXPECT_TRUE(g.painted("Komi"));
  expect_no_missing_message(g);
  ASSERT_TRUE(g.click_text("Create"));
  g.frame();
  EXPECT_FALSE(g.app().window_open(app::WindowId::NewGame));
  // One node is the root alone: the new game has no moves yet.
  EXPECT_EQ(g.app().game().node_count(), 1U);
  EXPECT_EQ(g.app().game().komi(), 6.5);
  EXPECT_EQ(g.app().game().width(), 19);
}

TEST(SmallWindows, GameInfoReanalyzeAndCreditsDrawTheirTexts) {
  GuiHarness g;
  g.harness().startup.sgf =
      g.harness().write_file("g.sgf", "(;GM[1]SZ[19]PB[Ann]PW[Ben]RE[B+R]KM[6.5];B[pd])");
  g.start();
  g.frame();
  g.app().perform(keymap::Action::ShowGameInfo);
  g.frames(2);
  EXPECT_TRUE(g.painted("No changes"));
  // The record above names no rules, so this text comes from the program's default.
  EXPECT_TRUE(g.painted("Japanese"));
  expect_no_missing_message(g);
  g.app().perform(keymap::Action::ShowGameInfo);
  g.app().perform(keymap::Action::ShowReanalyze);
  g.frames(2);
  EXPECT_TRUE(g.painted("Visits per move"));
  EXPECT_TRUE(g.painted("Whole game")) << g.painter_text();  // not wrapped word by word
  expect_no_missing_message(g);
  // Start closes the window by the next frame, with no engine set up in this test.
  ASSERT_TRUE(g.click_text("Start"));
  g.frame();
  EXPECT_FALSE(g.app().window_open(app::WindowId::Reanalyze));
  g.app().perform(keymap::Action::ShowCredits);
  g.frames(2);
  EXPECT_TRUE(g.painted("Libraries"));
  EXPECT_TRUE(g.painted("KataGo"));
  expect_no_missing_message(g);
}

}  // namespace
}  // namespace tavro::shell
