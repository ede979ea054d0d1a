// The documented scenes' set-ups as the App carries them out (command::StageScene): each opens
// what its scene shows and its tear-down takes it away again, leaving the App as it was.
#include "app/core/scenes.h"

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "app/feedback/feedback.h"
#include "app/harness/harness.h"
#include "app/updates/catalogue.h"
#include "app/updates/updates.h"
#include "i18n/localizer.h"

namespace tavro::app::core {
namespace {

using harness::Harness;

// The App as the documented scenes run it: nothing fetched, no engine.
void draw_scenes(Harness& h) { h.startup.screenshots = h.data_dir / "shots"; }

// A catalogue slot's value: the one held back while a fetch is checking, else its state.
template <class Row>
const updates::CatalogueState<Row>& value_of(const updates::CatalogueSlot<Row>& slot) {
  // Both branches name an object inside the slot, so the result is a reference into it and not a
  // copy: it must not outlive the slot, and it has to be taken anew once a value may have moved
  // between held and state.
  return slot.held ? *slot.held : slot.state;
}

// Sends the scene through the App's own command path: true carries out the set-up, false the
// tear-down.
void stage(Inside& app, SceneSetUp set_up, bool on) { app.apply(command::StageScene{set_up, on}); }

TEST(StageScene, AWindowSceneOpensItsWindowAndItsTearDownClosesIt) {
  struct Case {
    SceneSetUp set_up;
    WindowId window;
  };
  // Several scenes share a window, such as the two Settings ones. As one App runs the whole table,
  // the check that the window is closed before each case also shows that the case before it
  // cleaned up.
  const Case cases[] = {
      {SceneSetUp::SettingsGeneral, WindowId::Settings},
      {SceneSetUp::SettingsKeys, WindowId::Settings},
      {SceneSetUp::Katago, WindowId::EngineSetup},
      {SceneSetUp::EngineTab, WindowId::EngineSetup},
      {SceneSetUp::ModelTab, WindowId::EngineSetup},
      {SceneSetUp::GameInfo, WindowId::GameInfo},
      {SceneSetUp::Layouts, WindowId::Layouts},
      {SceneSetUp::Shortcuts, WindowId::Shortcuts},
      {SceneSetUp::Reanalyze, WindowId::Reanalyze},
      {SceneSetUp::Logs, WindowId::Logs},
      {SceneSetUp::Credits, WindowId::Credits},
      {SceneSetUp::Feedback, WindowId::ReportBug},
      {SceneSetUp::Help, WindowId::Help},
  };
  Harness h;
  draw_scenes(h);
  h.startup.sgf = h.write_file("g.sgf", harness::record_of_moves(20));
  auto& app = h.start();
  for (const auto& c : cases) {
    // The enum is traced as its number, its place in SceneSetUp, to tell which row failed.
    SCOPED_TRACE(static_cast<int>(c.set_up));
    ASSERT_FALSE(app.view().window_open(c.window));
    stage(app, c.set_up, true);
    EXPECT_TRUE(app.view().window_open(c.window));
    // Entering a scene whose window is open already keeps it open (the toggle is not pressed).
    stage(app, c.set_up, true);
    EXPECT_TRUE(app.view().window_open(c.window));
    stage(app, c.set_up, false);
    EXPECT_FALSE(app.view().window_open(c.window));
    // Leaving it again closes nothing and opens nothing.
    stage(app, c.set_up, false);
    EXPECT_FALSE(app.view().window_open(c.window));
  }
}

// Help Translate never shows English translated into English: in an English interface the scene
// translates into German, and its tear-down leaves the window on English again; another
// interface language keeps its own.
TEST(StageScene, TheTranslateSceneTranslatesIntoAnotherLanguageThanEnglish) {
  for (const char* tag : {"en", "ja"}) {
    SCOPED_TRACE(tag);
    // The interface language is set for the whole process and not for one Harness, so it is chosen
    // before the App starts.
    i18n::set_languages({*i18n::LanguageId::parse(tag)});
    Harness h;
    draw_scenes(h);
    auto& app = h.start();
    stage(app, SceneSetUp::Translate, true);
    ASSERT_TRUE(app.view().window_open(WindowId::Translate));
    const auto& model = app.view().feedback().translate().model;
    ASSERT_TRUE(model);
    // The tag is a plain character pointer; making it a string compares the text, where == on the
    // pointer would compare addresses. "en" expects "de", while "ja" expects "ja".
    EXPECT_EQ(model->language(), std::string(tag) == "en" ? "de" : tag);
    stage(app, SceneSetUp::Translate, false);
    EXPECT_FALSE(app.view().window_open(WindowId::Translate));
    const auto& after = app.view().feedback().translate().model;
    // The tear-down may leave no model at all, which is accepted; a model that remains must be
    // back on the interface language.
    if (after) {
      EXPECT_EQ(after->language(), tag);
    }
  }
  // Puts English back, since later tests in the same process would otherwise run with the Japanese
  // interface left by the last round.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

TEST(StageScene, TheSettingsScenesChooseTheirTab) {
  Harness h;
  draw_scenes(h);
  auto& app = h.start();
  const SceneSetUp tabs[] = {SceneSetUp::SettingsGeneral, SceneSetUp::SettingsAnalysis,
                             SceneSetUp::SettingsTheme, SceneSetUp::SettingsDisplay,
                             SceneSetUp::SettingsKeys};
  // The index is also the expected tab number, so the array must stay in the order of the tabs:
  // SettingsKeys, at index 4, has to choose tab 4.
  for (std::uint8_t tab = 0; tab < 5; ++tab) {
    stage(app, tabs[tab], true);
    EXPECT_EQ(app.view().questions().tabs().settings, tab);
    stage(app, tabs[tab], false);
  }
}

TEST(StageScene, TheEngineScenesStoreTheirSamplesAndTakeThemAway) {
  Harness h;
  draw_scenes(h);
  auto& app = h.start();
  // One App goes through the three scenes in turn and each must show the same samples, so what one
  // leaves behind would carry over into the next.
  for (const auto set_up : {SceneSetUp::EngineTab, SceneSetUp::ModelTab, SceneSetUp::FirstRun}) {
    SCOPED_TRACE(static_cast<int>(set_up));
    stage(app, set_up, true);
    const auto& catalogue = app.view().updates().catalogue();
    // These pointers lead into the Loaded value itself. The tear-down replaces that value with
    // Empty, so they are good only while the scene is on, and the checks after it call value_of
    // again.
    const auto* builds = std::get_if<updates::catalogue_state::Loaded<provision::EngineAsset>>(
        &value_of(catalogue.engines));
    const auto* models = std::get_if<updates::catalogue_state::Loaded<provision::ModelAsset>>(
        &value_of(catalogue.models));
    ASSERT_NE(builds, nullptr);
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(builds->rows.size(), 5U);
    EXPECT_EQ(models->rows.size(), 5U);
    // A reference, not a copy: the same name shows the samples while the scene is on and their
    // absence after the tear-down.
    const auto& window = app.view().engine_window().engine_setup_window;
    ASSERT_TRUE(window.facts);
    EXPECT_EQ(window.facts->machine.gpus.devices.size(), 2U);
    ASSERT_TRUE(window.scene_engine_in_use);
    EXPECT_EQ(window.scene_engine_in_use->id, "katago-1.16.4-opencl");
    stage(app, set_up, false);
    EXPECT_TRUE(
        std::holds_alternative<updates::catalogue_state::Empty>(value_of(catalogue.engines)));
    EXPECT_TRUE(
        std::holds_alternative<updates::catalogue_state::Empty>(value_of(catalogue.models)));
    EXPECT_FALSE(window.facts);
    EXPECT_FALSE(window.scene_engine_in_use);
    EXPECT_FALSE(app.view().engine_window().install_flow.first_run_open);
  }
}

TEST(StageScene, TheInstallOverlayScenesSetTheFlowsStageAndIdleAfter) {
  Harness h;
  draw_scenes(h);
  auto& app = h.start();
  stage(app, SceneSetUp::InstallProgress, true);
  // Bound once and read after each later command, so the checks rely on the App changing the flow
  // in place rather than putting another object where it was.
  const auto& flow = app.view().engine_window().install_flow.flow;
  EXPECT_TRUE(std::holds_alternative<install_flow::stage::Downloading>(flow.stage));
  // First Run's plan: the recommended model and the OpenCL build.
  ASSERT_TRUE(flow.plan.model);
  ASSERT_TRUE(flow.plan.engine);
  EXPECT_EQ(flow.plan.model->id, "kata1-b18c384nbt-s9996604416-d4316597426");
  EXPECT_EQ(flow.plan.engine->id, "katago-1.16.4-opencl");
  stage(app, SceneSetUp::InstallProgress, false);
  EXPECT_TRUE(std::holds_alternative<install_flow::stage::Idle>(flow.stage));
  // Starts from the Idle stage the first scene left and reaches Failed directly, with no install
  // having run.
  stage(app, SceneSetUp::InstallFailed, true);
  EXPECT_TRUE(std::holds_alternative<install_flow::stage::Failed>(flow.stage));
  stage(app, SceneSetUp::InstallFailed, false);
  EXPECT_TRUE(std::holds_alternative<install_flow::stage::Idle>(flow.stage));
}

TEST(StageScene, TheScoreSceneTakesUpTheCountToolAtTheLastMoveAndPutsItDown) {
  Harness h;
  draw_scenes(h);
  h.startup.sgf = h.write_file("g.sgf", harness::record_of_moves(60));
  auto& app = h.start();
  const auto line = app.view().game().main_line();
  // 60 moves give 61 nodes because the root comes first, so line[n] is the position after move n.
  ASSERT_EQ(line.size(), 61U);
  stage(app, SceneSetUp::Score, true);
  EXPECT_EQ(app.view().modes().active_tool, board::Tool::Score);
  // The count is taken at the end of the game, so the set-up also moves the view to line[60].
  EXPECT_EQ(app.view().current_node(), line.back());
  stage(app, SceneSetUp::Score, false);
  EXPECT_NE(app.view().modes().active_tool, board::Tool::Score);
  // Putting the tool down moves the view as well: it ends at line[37], the position after move 37,
  // and does not stay on the last move.
  EXPECT_EQ(app.view().current_node(), line[37]);
}

}  // namespace
}  // namespace tavro::app::core
