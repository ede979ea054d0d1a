// The Engine & Model window through whole frames: its tabs (a stored tab past Training shows
// Engine), the own-KataGo field setting the executable without a restart, the This computer section
// once the facts arrive from their thread, and the Model tab's Add… and Use selected model
// restarting the engine with the added file until it is ready again.
#include <gtest/gtest.h>

#include <variant>

#include "app/app/app.h"
#include "app/app/engine_setup_state.h"
#include "app/shell/app_client.h"
#include "support/gui_harness.h"

namespace tavro::shell {
namespace {

namespace fs = std::filesystem;
using gui_testing::GuiHarness;

// Every painted text of the window's own layer.
bool window_painted(GuiHarness& g, std::string_view text) {
  for (const auto& run : g.painted_runs())
    if (run.layer.find("engine_setup") != std::string::npos &&
        run.text.find(text) != std::string::npos)
      return true;
  return false;
}

void no_missing_message(GuiHarness& g) {
  for (const auto& run : g.painted_runs()) {
    if (run.layer.find("engine_setup") == std::string::npos) continue;
    EXPECT_FALSE(run.text.starts_with("[") && run.text.find("wizard-") != std::string::npos)
        << run.text;
  }
}

#ifdef FAKE_KATAGO_PATH
gui_testing::GuiOptions stand_in() {
  gui_testing::GuiOptions o;
  o.harness = {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH};
  return o;
}
#endif

bool ready(app::App& a) {
  return std::holds_alternative<app::engine_status::Ready>(a.engine_status());
}

TEST(EngineSetupWindow, AnUnknownTabShowsEngineAndThisComputerArrives) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::command::EngineSetup{9});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().state<app::EngineSetupWindowState>().facts.has_value(); }, 500));
  g.frames(2);
  EXPECT_EQ(g.app().window_flags().engine_setup_tab, 0);
  EXPECT_TRUE(window_painted(g, "My own KataGo")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "This computer"));
  EXPECT_TRUE(window_painted(g, "CPU"));
  EXPECT_TRUE(window_painted(g, "Maximum memory used"));
  no_missing_message(g);
  // The Model tab, by its tab button.
  ASSERT_TRUE(g.click(gui::Role::Button, "Model"));
  g.frames(2);
  EXPECT_EQ(g.app().window_flags().engine_setup_tab, 1);
  EXPECT_TRUE(window_painted(g, "Use selected model"));
  no_missing_message(g);
}

#ifdef FAKE_KATAGO_PATH
TEST(EngineSetupWindow, ATypedPathSetsTheExecutableWithoutARestart) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000));
  g.app().change_settings(
      [](settings::Settings& s) { s.engine.backend = settings::BackendChoice::Cuda; });
  const auto launches = g.harness().launches;
  g.app().run_command(app::command::EngineSetup{0});
  g.frames(2);
  ASSERT_TRUE(g.click(gui::Role::TextField, "My own KataGo"));
  g.type("/opt/katago/katago");
  g.frames(2);
  const auto& engine = g.app().settings().engine;
  EXPECT_EQ(engine.executable, fs::path("/opt/katago/katago"));
  EXPECT_EQ(engine.own_executable, fs::path("/opt/katago/katago"));
  EXPECT_EQ(engine.backend, settings::BackendChoice::Auto);
  EXPECT_EQ(g.harness().launches, launches);
  EXPECT_TRUE(window_painted(g, "takes effect the next time the engine starts"));
  // Clear empties the field and leaves the executable.
  ASSERT_TRUE(g.click(gui::Role::Button, "Clear"));
  g.frames(2);
  EXPECT_EQ(g.app().settings().engine.own_executable, std::nullopt);
  EXPECT_EQ(g.app().settings().engine.executable, fs::path("/opt/katago/katago"));
  EXPECT_EQ(g.harness().launches, launches);
}

TEST(EngineSetupWindow, AddAModelAndUseItRestartsTheEngine) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000));
  const auto mine = g.harness().write_file("kata1-b18c384nbt-s9-d9.bin.gz", "a model");
  g.app().run_command(app::command::EngineSetup{1});
  g.frames(2);
  ASSERT_TRUE(g.click(gui::Role::Button, "Add…"));
  g.frame();
  ASSERT_NE(g.app().file_browser(), nullptr);
  EXPECT_EQ(g.app().file_browser()->model.purpose, files::PickerKind::Model);
  g.app().apply_browser_outcome(files::BrowserOutcome{files::outcome::Pick{mine}});
  g.frames(2);
  // The file just added is listed and picked; the button uses it.
  EXPECT_TRUE(window_painted(g, "kata1-b18c384nbt-s9-d9.bin.gz"));
  ASSERT_EQ(g.app().state<app::EngineSetupWindowState>().model_pick, mine);
  const auto launches = g.harness().launches;
  ASSERT_TRUE(g.click(gui::Role::Button, "Use selected model"));
  g.frame();
  EXPECT_EQ(g.app().settings().engine.model, mine);
  ASSERT_TRUE(
      g.frames_until([&] { return g.harness().launches > launches && ready(g.app()); }, 10000));
  EXPECT_FALSE(g.app().state<app::EngineSetupWindowState>().model_pick);
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "In use"));
}
#endif

}  // namespace
}  // namespace tavro::shell
