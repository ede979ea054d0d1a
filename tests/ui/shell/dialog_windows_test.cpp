// The questions and small windows through whole frames: the quit question's keys and buttons,
// Save and Quit ending the program, a backdrop click that does nothing, the replace and discard
// questions' keys, questions waiting together shown one at a time, New Game's Create, Game Info
// and Credits drawn without a missing message, the Game Info area sharing the window's form, and
// the documented scenes never asking.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <random>

#include "app/layout/area_state.h"
#include "app/layout/layout_switch_state.h"
#include "app/questions/questions.h"
#include "docking/experience.h"
#include "docking/layout_json.h"
#include "docking/layouts.h"
#include "docking/tree.h"
#include "support/files.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::frame {
namespace {

constexpr const char* SMALL_TREE =
    "(;GM[1]SZ[9];B[aa];W[bb](;B[cc];W[dd]C[note];B[ee])(;B[ff];W[gg]))";

namespace fs = std::filesystem;
using app::forms::quit::QuitState;
using gui_testing::GuiHarness;
using tavro::testing::read_file;

void edit(app::core::Inside& a) {
  a.set_comment_draft("an edit in a frame test");
  a.commit_pending_edits();
}

// Some stored analysis of the current position, for Discard all analysis? to ask about.
void store_analysis(app::core::Inside& a) {
  review::RootInfo root;
  root.visits = 100;
  a.session().store().entry_or_default(a.view().current_node()).root = root;
}

QuitState quit_state(GuiHarness& g) { return g.app().view().files().questions.dialogs().quit; }

// No "[message-id]" was painted: every text of the frame has its message.
void expect_no_missing_message(GuiHarness& g) {
  for (const auto& run : g.painted_runs()) {
    EXPECT_FALSE(run.text.starts_with("[") && run.text.find('-') != std::string::npos) << run.text;
  }
}

TEST(QuitQuestion, EscapeCancelsAndEnterSavesAndQuits) {
  GuiHarness g;
  const auto record = g.harness().write_file("g.sgf", SMALL_TREE);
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
  g.frame();
  EXPECT_FALSE(g.painted("Save and Quit"));
  // Again, and Enter: saved, then closed.
  g.app().perform(keymap::Action::Quit);
  g.frames(2);
  ASSERT_EQ(quit_state(g), QuitState::Asking);
  g.press("Enter");
  ASSERT_TRUE(g.frames_until([&] { return g.closed(); }, 500));
  EXPECT_NE(read_file(record), SMALL_TREE);
  EXPECT_FALSE(g.app().view().document().modified);
}

TEST(QuitQuestion, TheWindowsCloseButtonAsksOnlyOverEdits) {
  GuiHarness g;
  g.start();
  g.frame();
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
  o.screenshots = out;
  GuiHarness g(o);
  g.harness().startup.screenshots = out;
  g.start();
  g.frame();
  edit(g.app());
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
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace this game?"); }, 500));
  EXPECT_TRUE(g.painted("Save First"));
  expect_no_missing_message(g);
  g.press("Escape");
  g.frame();
  EXPECT_FALSE(g.app().view().files().pending_open);
  EXPECT_EQ(g.app().view().notices().count("files-replace-canceled"), 1U);
  // Enter over edits: Save first, then the game arrives.
  g.app().open_path(next);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace this game?"); }, 500));
  g.press("Enter");
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path == next; }, 500));
  EXPECT_EQ(g.app().view().notices().count("files-saved"), 1U);
}

// Only the analysis unsaved: the question asks as over edits, says what is unsaved, and Enter
// saves first (the file then holds the analysis) before the game arrives.
TEST(ReplaceQuestion, OnlyUnsavedAnalysisAsksAndSaysSo) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("open.sgf", SMALL_TREE);
  g.start();
  g.frame();
  g.app().poll_analysis(
      app::session::PolledAnalysis{{g.app().view().current_node()}, {}, {}, {}, {}, false, false});
  ASSERT_TRUE(g.app().view().document().unsaved_analysis());
  ASSERT_FALSE(g.app().view().document().modified);
  const auto next = g.harness().write_file("next.sgf", "(;SZ[9];B[aa])");
  g.app().open_path(next);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace this game?"); }, 500));
  EXPECT_TRUE(g.painted("This game has unsaved analysis.")) << g.painter_text();
  EXPECT_TRUE(g.painted("Save First"));
  expect_no_missing_message(g);
  g.press("Enter");
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path == next; }, 500));
  EXPECT_EQ(g.app().view().notices().count("files-saved"), 1U);
}

TEST(DiscardQuestion, EnterKeepsTheAnalysis) {
  GuiHarness g;
  g.start();
  g.frame();
  store_analysis(g.app());
  g.app().perform(keymap::Action::RecomputeAnalysis);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Discard all analysis?"); }, 20));
  expect_no_missing_message(g);
  g.press("Enter");
  g.frame();
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::DiscardQuestion));
  EXPECT_FALSE(g.app().session().store().analyses.empty());
  g.frame();
  EXPECT_FALSE(g.painted("Discard all analysis?"));
}

// The arrangement on screen stops being any built-in or saved layout: one area less.
void arrange_by_hand(app::core::Inside& a) {
  auto& tree = a.windows().main_tree();
  ASSERT_GT(tree.leaf_count(), 1U);
  ASSERT_TRUE(tree.remove_area(tree.leaves().back()));
}

bool is_standard(app::core::Inside& a, docking::Experience e) {
  return docking::same_layout(a.windows().main_tree(), docking::standard_layout(e));
}

// A built-in layout over another built-in one, or over a saved one, is put in place at once, one
// undo step, with its experience kept in the settings; over an arrangement kept nowhere it asks.
TEST(LayoutQuestion, OnlyAnArrangementKeptNowhereAsks) {
  GuiHarness g;
  g.start();
  g.frame();
  auto& a = g.app();
  const auto undo = a.view().layout_history().undo_size();
  a.perform(keymap::Action::LayoutSimple);
  EXPECT_FALSE(a.view().window_open(app::core::WindowId::StandardLayoutQuestion));
  EXPECT_TRUE(is_standard(a, docking::Experience::simple));
  EXPECT_EQ(a.view().settings().ui.experience, settings::Experience::Simple);
  EXPECT_EQ(a.view().layout_history().undo_size(), undo + 1);
  // Saved, the arrangement switches without a question too.
  arrange_by_hand(a);
  {
    app::layout::AreaLayoutsState& s = a.layout().states_mut().area_layouts;
    docking::save_layout(s.saved.layouts, a.windows().main_tree(), "Mine");
  }
  a.perform(keymap::Action::LayoutDeveloper);
  EXPECT_FALSE(a.view().window_open(app::core::WindowId::StandardLayoutQuestion));
  EXPECT_TRUE(is_standard(a, docking::Experience::developer));
  // Kept nowhere: the question waits and nothing changes; the name is one no saved layout has.
  arrange_by_hand(a);
  const auto before = docking::layout_node_text(a.windows().main_tree());
  {
    app::layout::AreaLayoutsState& s = a.layout().states_mut().area_layouts;
    docking::save_layout(s.saved.layouts, docking::standard_layout(docking::Experience::simple),
                         "My layout");
  }
  a.perform(keymap::Action::LayoutSimple);
  ASSERT_TRUE(a.view().window_open(app::core::WindowId::StandardLayoutQuestion));
  EXPECT_EQ(a.view().layout().states().layout_switch.pending->name, "My layout (2)");
  EXPECT_EQ(docking::layout_node_text(a.windows().main_tree()), before);
  EXPECT_EQ(a.view().settings().ui.experience, settings::Experience::Developer);
}

TEST(LayoutQuestion, EscapeCancelsAButtonSwitchesAndEnterSavesFirst) {
  GuiHarness g;
  g.start();
  g.frame();
  auto& a = g.app();
  arrange_by_hand(a);
  const auto before = docking::layout_node_text(a.windows().main_tree());
  a.perform(keymap::Action::LayoutSimple);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace your layout?"); }, 20));
  EXPECT_TRUE(g.painted("Save and Switch"));
  EXPECT_TRUE(g.painted("Switch Without Saving"));
  expect_no_missing_message(g);
  g.press("Escape");
  g.frame();
  EXPECT_FALSE(a.view().window_open(app::core::WindowId::StandardLayoutQuestion));
  EXPECT_EQ(docking::layout_node_text(a.windows().main_tree()), before);
  g.frame();
  EXPECT_FALSE(g.painted("Replace your layout?"));
  // Switch Without Saving: the built-in layout, nothing saved.
  a.perform(keymap::Action::LayoutSimple);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Switch Without Saving"); }, 20));
  ASSERT_TRUE(g.click_text("Switch Without Saving"));
  ASSERT_TRUE(g.frames_until(
      [&] { return !a.view().window_open(app::core::WindowId::StandardLayoutQuestion); }, 10));
  EXPECT_TRUE(is_standard(a, docking::Experience::simple));
  EXPECT_TRUE(a.view().layout().states().area_layouts.saved.layouts.empty());
  // A blank name cannot be saved, by Enter or by the button; a name with spaces around is
  // saved trimmed, with a notice, then the switch.
  arrange_by_hand(a);
  const auto arranged = docking::layout_node_text(a.windows().main_tree());
  a.perform(keymap::Action::LayoutAdvanced);
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace your layout?"); }, 20));
  a.layout().states_mut().layout_switch.pending->name = "  ";
  g.frame();
  g.press("Enter");
  g.frames(2);
  EXPECT_TRUE(a.view().window_open(app::core::WindowId::StandardLayoutQuestion));
  a.apply(app::layout::AnswerLayoutSwitch{app::forms::StandardLayoutAnswer::SaveAndSwitch});
  EXPECT_TRUE(a.view().window_open(app::core::WindowId::StandardLayoutQuestion));
  a.layout().states_mut().layout_switch.pending->name = "  Study  ";
  g.frame();
  g.press("Enter");
  ASSERT_TRUE(g.frames_until(
      [&] { return !a.view().window_open(app::core::WindowId::StandardLayoutQuestion); }, 10));
  const auto& saved = a.view().layout().states().area_layouts.saved.layouts;
  ASSERT_EQ(saved.size(), 1U);
  EXPECT_EQ(saved.front().name, "Study");
  EXPECT_EQ(docking::layout_node_text(saved.front().layout), arranged);
  EXPECT_TRUE(is_standard(a, docking::Experience::advanced));
  EXPECT_EQ(a.view().notices().count("files-standard-layout-saved"), 1U);
}

// How many of the three questions the last frame painted.
int questions_painted(GuiHarness& g) {
  return static_cast<int>(g.painted("Unsaved changes")) +
         static_cast<int>(g.painted("Replace this game?")) +
         static_cast<int>(g.painted("Discard all analysis?"));
}

// The replace and discard questions wait at the same time: one shows, steadily, and the other
// once it is answered.
TEST(Questions, TwoWaitingQuestionsShowOneAtATime) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("open.sgf", SMALL_TREE);
  g.start();
  g.frame();
  store_analysis(g.app());
  edit(g.app());
  g.app().open_path(g.harness().write_file("next.sgf", "(;SZ[9];B[aa])"));
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Replace this game?"); }, 500));
  g.app().perform(keymap::Action::RecomputeAnalysis);
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::DiscardQuestion));
  for (int i = 0; i < 4; ++i) {
    g.frame();
    EXPECT_TRUE(g.painted("Replace this game?")) << "frame " << i;
    EXPECT_EQ(questions_painted(g), 1) << g.painter_text();
  }
  g.press("Escape");  // answers the one shown
  g.frame();
  EXPECT_FALSE(g.app().view().files().pending_open);
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::DiscardQuestion));
  ASSERT_TRUE(g.frames_until([&] { return g.painted("Discard all analysis?"); }, 10));
  EXPECT_EQ(questions_painted(g), 1);
  g.press("Escape");
  g.frames(2);
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::DiscardQuestion));
  EXPECT_EQ(questions_painted(g), 0);
  EXPECT_FALSE(g.app().session().store().analyses.empty());  // Escape keeps
}

// Random keys, typing and clicks over the three questions waiting at once: never more than one
// painted and never a crash.
TEST(Questions, RandomInputOverWaitingQuestionsKeepsOneOnTop) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("open.sgf", SMALL_TREE);
  g.start();
  g.frame();
  store_analysis(g.app());
  edit(g.app());
  g.app().open_path(g.harness().write_file("next.sgf", "(;SZ[9];B[aa])"));
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().files().pending_open.has_value(); }, 500));
  g.app().perform(keymap::Action::RecomputeAnalysis);
  g.app().perform(keymap::Action::Quit);
  std::mt19937 random(38);
  const char* keys[] = {"Escape", "Tab", "Space", "Left", "Right", "a", "Shift+Tab"};
  for (int i = 0; i < 300 && !g.closed(); ++i) {
    switch (random() % 4) {
      case 0:
        g.press(keys[random() % std::size(keys)]);
        g.frame();
        break;
      case 1:
        g.type("x]\\");
        g.frame();
        break;
      case 2:
        g.click_at({static_cast<float>(random() % 1500), static_cast<float>(random() % 950)});
        break;
      default:
        g.frame();
        break;
    }
    ASSERT_LE(questions_painted(g), 1) << "step " << i << "\n" << g.painter_text();
  }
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
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::NewGame));
  EXPECT_EQ(g.app().view().game().node_count(), 1U);
  EXPECT_EQ(g.app().view().game().komi(), 6.5);
  EXPECT_EQ(g.app().view().game().width(), 19);
}

// The komi and main-time boxes follow the pointer dragged across them: the komi a tenth per point
// landing on the half points, the main time a minute per point; a tap (press and release in one
// batch) opens the box for typing and changes nothing. The Game Info window's komi drags alike.
TEST(NumberBoxes, KomiAndMainTimeDragAndATapOpensTyping) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("g.sgf", "(;GM[1]SZ[19]KM[6.5];B[pd])");
  g.start();
  g.frame();
  g.app().perform(keymap::Action::NewGame);
  g.frames(2);
  const auto form = [&] { return *g.app().view().files().questions.dialogs().new_game; };
  ASSERT_TRUE(g.app().view().files().questions.dialogs().new_game.has_value());
  struct Case {
    const char* box;
    float dx;
    double komi, main_time;
  } cases[] = {
      {"Komi", 23, 8.5, 0},   // 6.5 + 2.3 lands on 8.5
      {"Komi", -41, 4.5, 0},  // 8.5 - 4.1 lands on 4.5
      {"Main time", 30, 4.5, 30},
      {"Main time", -45, 4.5, 0},  // not below 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " by " + std::to_string(c.dx));
    const auto* box = g.find(toolkit::Role::TextField, c.box);
    ASSERT_NE(box, nullptr) << g.painter_text();
    const toolkit::Vec2 from = box->bounds.center();
    g.drag(from, {from.x + c.dx, from.y}, 8);
    g.frames(2);
    EXPECT_DOUBLE_EQ(form().komi, c.komi);
    EXPECT_DOUBLE_EQ(form().main_time, c.main_time);
    EXPECT_FALSE(g.ui().wants_text_input());
  }
  EXPECT_TRUE(form().komi_chosen);
  const auto* komi = g.find(toolkit::Role::TextField, "Komi");
  ASSERT_NE(komi, nullptr);
  g.tap_at(komi->bounds.center());
  g.settle();
  EXPECT_TRUE(g.ui().wants_text_input());
  EXPECT_DOUBLE_EQ(form().komi, 4.5);
  // Escape leaves the box, then closes the window.
  for (int i = 0; i < 2 && g.app().view().window_open(app::core::WindowId::NewGame); ++i) {
    g.press("Escape");
    g.frames(2);
  }
  ASSERT_FALSE(g.app().view().window_open(app::core::WindowId::NewGame));
  g.app().perform(keymap::Action::ShowGameInfo);
  g.frames(3);
  const auto* info_komi = g.find(toolkit::Role::TextField, "Komi");
  ASSERT_NE(info_komi, nullptr) << g.painter_text();
  const toolkit::Vec2 from = info_komi->bounds.center();
  g.drag(from, {from.x + 12, from.y}, 6);
  g.frames(2);
  EXPECT_DOUBLE_EQ(g.app().view().files().questions.dialogs().game_info.komi, 7.5);
  EXPECT_DOUBLE_EQ(g.app().view().game().komi(), 6.5);  // written by Apply only
}

TEST(SmallWindows, GameInfoReanalyzeAndCreditsDrawTheirTexts) {
  GuiHarness g;
  g.harness().install_engine();  // the re-analysis window's Start is dimmed without one
  g.harness().startup.sgf =
      g.harness().write_file("g.sgf", "(;GM[1]SZ[19]PB[Ann]PW[Ben]RE[B+R]KM[6.5];B[pd])");
  g.start();
  g.frame();
  g.app().perform(keymap::Action::ShowGameInfo);
  g.frames(2);
  EXPECT_TRUE(g.painted("No changes"));
  EXPECT_TRUE(g.painted("Japanese"));
  expect_no_missing_message(g);
  g.app().perform(keymap::Action::ShowGameInfo);
  g.app().perform(keymap::Action::ShowReanalyze);
  g.frames(2);
  EXPECT_TRUE(g.painted("Visits per move"));
  EXPECT_TRUE(g.painted("Whole game")) << g.painter_text();  // not wrapped word by word
  expect_no_missing_message(g);
  // The window's own button.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Re-analyze"));
  g.frame();
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::Reanalyze));
  g.app().perform(keymap::Action::ShowCredits);
  g.frames(2);
  EXPECT_TRUE(g.painted("Libraries"));
  EXPECT_TRUE(g.painted("KataGo"));
  expect_no_missing_message(g);
}

// The Game Info fields in an area of the layout: typed there, applied as one undo step, followed
// by the form after an undo, and the same form as the window's.
TEST(GameInfoArea, EditsTheFormTheWindowShares) {
  using docking::Editor;
  using docking::EditorKind;
  GuiHarness g;
  g.harness().startup.sgf =
      g.harness().write_file("g.sgf", "(;GM[1]SZ[19]PB[Ann]PW[Ben]RE[B+R]KM[6.5];B[pd])");
  g.start();
  g.frame();
  auto& tree = g.app().windows().main_tree();
  if (!tree.find_editor(Editor::of(EditorKind::game_info))) {
    for (auto key : tree.leaves()) {
      auto* leaf = tree.leaf(key);
      if (leaf->editor.kind == EditorKind::board) continue;
      leaf->editor = Editor::of(EditorKind::game_info);
      break;
    }
  }
  const auto area = tree.find_editor(Editor::of(EditorKind::game_info));
  ASSERT_TRUE(area);
  tree.toggle_maximize(*area);
  g.frames(3);
  EXPECT_TRUE(g.painted("No changes")) << g.painter_text();
  EXPECT_TRUE(g.painted("Japanese"));
  expect_no_missing_message(g);
  const auto* black = g.find(toolkit::Role::TextField, "Black");
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->value, "Ann");
  ASSERT_NE(g.find(toolkit::Role::ComboBox, "Rules"), nullptr);
  // Typed at the end of the Black field, with spaces around the added name.
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Black"));
  g.type(" Lee  ");
  g.frames(2);
  EXPECT_EQ(g.app().view().files().questions.dialogs().game_info.black, "Ann Lee  ");
  EXPECT_FALSE(g.painted("No changes"));
  EXPECT_EQ(g.app().view().game().info().black, "Ann");  // nothing written before Apply
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Apply"));
  g.frames(2);
  EXPECT_EQ(g.app().view().game().info().black, "Ann Lee");
  EXPECT_EQ(g.app().view().notices().count("files-game-info-updated"), 1U);
  EXPECT_TRUE(g.app().view().document().modified);
  EXPECT_TRUE(g.painted("No changes"));
  // The undo takes the whole edit back and the area's field follows.
  g.app().perform(keymap::Action::Undo);
  g.frames(2);
  EXPECT_EQ(g.app().view().game().info().black, "Ann");
  ASSERT_NE(g.find(toolkit::Role::TextField, "Black"), nullptr);
  EXPECT_EQ(g.find(toolkit::Role::TextField, "Black")->value, "Ann");
  // A change pending in the area shows in the window, which draws the same form.
  {
    auto form = g.app().view().files().questions.dialogs().game_info;
    form.place = "Seoul";
    g.app().apply(app::questions::SetGameInfoForm{form});
  }
  g.app().perform(keymap::Action::ShowGameInfo);
  g.frames(2);
  int shown = 0;
  for (const auto& node : g.access().nodes())
    shown += node.role == toolkit::Role::TextField && node.name == "Place" && node.value == "Seoul";
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace tavro::ui::frame
