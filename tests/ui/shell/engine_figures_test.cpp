// The manual's figures of the Engine & Model window through whole frames: the sample Model tab's
// rows for the funnel and a typed search, its speeds and name cells, the pick that lights Use
// selected model; the Logs tab figure's filters, and its Copy all and Open log folder that reach
// neither the clipboard nor the disk; option rows over the figure's own map; the update strip's
// items and the button that waves them away; the sample build rows with their numbered parts,
// where a click moves only the figure's choice. Nothing a reader does reaches the settings, the
// downloads or the engine.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/engine_window/install_flow_state.h"
#include "app/harness/harness.h"
#include "support/gui_harness.h"
#include "ui/help_examples/engine/window_copies.h"

namespace tavro::ui::help_examples::engine {
namespace {

namespace fs = std::filesystem;
using gui_testing::GuiHarness;
constexpr std::string_view LAYER = "Figure of the test";
constexpr float FIGURE_TOP = 150;
constexpr toolkit::Vec2 FIGURE_SIZE{1200, 700};

class EngineFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    g.start();
    g.on_draw([this](toolkit::Context& ui) {
      ImGui::SetNextWindowPos({20, FIGURE_TOP});
      ImGui::SetNextWindowSize({FIGURE_SIZE.x, FIGURE_SIZE.y});
      ImGui::Begin(std::string(LAYER).c_str());
      scene(ui, demo, state);
      ImGui::End();
    });
  }

  void show(std::string_view which) {
    demo = which;
    g.frames(2);
  }

  bool shown(std::string_view text) const {
    return std::any_of(g.painted_runs().begin(), g.painted_runs().end(), [&](const auto& run) {
      return run.layer.find(LAYER) != std::string::npos && run.text.find(text) != std::string::npos;
    });
  }

  bool enabled(toolkit::Role role, std::string_view name) {
    const auto* node = g.find(role, name);
    if (node == nullptr) return false;
    const auto& widgets = g.ui().widgets();
    const auto it = std::find_if(widgets.begin(), widgets.end(),
                                 [&](const toolkit::WidgetRecord& w) { return w.id == node->id; });
    return it != widgets.end() && it->enabled;
  }

  // Clicks the widget inside the figure's window (the program's own windows may have one of the
  // same name, such as a notice's Dismiss).
  bool click_in_figure(toolkit::Role role, std::string_view name) {
    for (const auto& n : g.access().nodes()) {
      if (n.role != role || n.name != name) continue;
      if (n.bounds.min.y < FIGURE_TOP || n.bounds.max.y > FIGURE_TOP + FIGURE_SIZE.y ||
          n.bounds.max.x > 20 + FIGURE_SIZE.x)
        continue;
      g.click_at({(n.bounds.min.x + n.bounds.max.x) / 2, (n.bounds.min.y + n.bounds.max.y) / 2});
      return true;
    }
    return false;
  }

  GuiHarness g;
  FigureState state;
  std::string demo;
};

const std::vector<std::string_view>& sample_names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const auto& m : app::engine_setup::figure::samples()) out.push_back(m.name);
    return out;
  }();
  return names;
}

TEST_F(EngineFigures, TheModelTableShowsTheRowsTheFunnelAndTheSearchLeave) {
  const struct {
    bool funnel_off;
    std::string search;
    std::vector<std::size_t> rows;
  } cases[] = {
      {false, "", {0, 1, 3, 4}},
      {true, "", {0, 1, 2, 3, 4}},
      {false, " B18C384 ", {0}},
      {true, "b18c384", {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.search);
    state.funnel_off = c.funnel_off;
    state.search = c.search;
    show("models");
    for (std::size_t i = 0; i < sample_names().size(); ++i)
      EXPECT_EQ(shown(sample_names()[i]),
                std::find(c.rows.begin(), c.rows.end(), i) != c.rows.end())
          << i;
  }
  // The funnel, clicked, shows the older network again; typed into the figure's own search box,
  // b15 then leaves only row 3.
  state = {};
  show("models");
  EXPECT_FALSE(shown(sample_names()[2]));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Show only suggested, downloaded and added models"));
  g.frames(2);
  EXPECT_TRUE(state.funnel_off);
  EXPECT_TRUE(shown(sample_names()[2]));
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type("b15");
  g.frames(2);
  EXPECT_EQ(state.search, "b15");
  for (std::size_t i = 0; i < sample_names().size(); ++i)
    EXPECT_EQ(shown(sample_names()[i]), i == 3) << i;
}

TEST_F(EngineFigures, TheModelRowsCells) {
  state.funnel_off = true;
  show("models");
  // Speeds against the first sample, the Elo with its margin, the badge and the warning sign.
  for (const char* speed : {"1.0×", "0.4×", "4.8×", "16.2×"}) EXPECT_TRUE(shown(speed)) << speed;
  EXPECT_TRUE(shown("13600 ± 20"));
  EXPECT_TRUE(shown("Speed"));
  EXPECT_TRUE(shown("Recommended"));
  EXPECT_TRUE(shown("b28c512nbt"));
  const auto* sign = g.find(toolkit::Role::Label, "⚠");
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->value, "Needs KataGo 1.19.0 or later");
  // The model in use has no action; the other one here can be removed, the rest downloaded.
  EXPECT_TRUE(shown("Remove"));
  EXPECT_TRUE(shown("Download"));
  for (const auto& run : g.painted_runs())
    EXPECT_FALSE(run.text.starts_with("[wizard-")) << run.text;
}

TEST_F(EngineFigures, APickLightsUseSelectedModelWhichOnlyClearsIt) {
  const auto model_before = g.app().view().settings().engine.model;
  show("models");
  EXPECT_FALSE(enabled(toolkit::Role::Button, "Use selected model"));
  // A model not on this computer cannot be picked.
  EXPECT_FALSE(enabled(toolkit::Role::CheckBox, sample_names()[1]));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, sample_names()[4]));
  g.frames(2);
  ASSERT_EQ(state.pick.row, std::optional<std::size_t>(4));
  EXPECT_TRUE(enabled(toolkit::Role::Button, "Use selected model"));
  // Picking the model in use again dims it.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, sample_names()[0]));
  g.frames(2);
  EXPECT_FALSE(state.pick.row);
  EXPECT_FALSE(enabled(toolkit::Role::Button, "Use selected model"));
  // Use selected model clears the pick and switches nothing.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, sample_names()[4]));
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Use selected model"));
  g.frames(2);
  EXPECT_FALSE(state.pick.row);
  EXPECT_EQ(g.app().view().settings().engine.model, model_before);
}

TEST_F(EngineFigures, TheLogFigureFiltersItsSamplesAndItsButtonsStayInside) {
  show("logs");
  EXPECT_TRUE(shown("Times are in UTC."));
  EXPECT_TRUE(shown("KataGo v1.18.2"));
  EXPECT_TRUE(shown("\"id\":\"version\""));
  EXPECT_TRUE(shown("started: katago analysis"));
  // Both streams off: the note alone; a search then looks at the texts only.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "stdout"));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "stderr"));
  g.frames(2);
  EXPECT_FALSE(state.log.stdout_shown);
  EXPECT_FALSE(state.log.stderr_shown);
  EXPECT_TRUE(shown("started: katago analysis"));
  EXPECT_FALSE(shown("KataGo v1.18.2"));
  EXPECT_FALSE(shown("\"id\":\"version\""));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "stderr"));
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type("CUDA");
  g.frames(2);
  EXPECT_TRUE(shown("Found GPU NVIDIA"));
  EXPECT_FALSE(shown("started: katago analysis"));

  // Copy all never reaches the clipboard, Open log folder neither the disk nor the desktop.
  ImGui::SetClipboardText("kept");
  const fs::path logs = g.app().view().places().data_root / "logs";
  const bool logs_before = fs::exists(logs);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Copy all"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Open log folder"));
  g.frames(2);
  EXPECT_STREQ(ImGui::GetClipboardText(), "kept");
  EXPECT_TRUE(g.harness().clipboard->texts().empty());
  EXPECT_EQ(fs::exists(logs), logs_before);
  // The real Logs tab's filters are not the figure's.
  EXPECT_EQ(g.ui().memory().get<app::engine_setup::LogFilters>(toolkit::id("engine_log_filters")),
            nullptr);
}

TEST_F(EngineFigures, OptionRowsEditTheFiguresMapOnly) {
  const auto settings_before = g.app().view().settings().engine;
  show("options");
  EXPECT_TRUE(shown("nnCacheSizePowerOfTwo"));
  EXPECT_TRUE(shown("cpuctExploration"));
  // maxVisits is written by the program: its words only, no editor.
  EXPECT_TRUE(shown("maxVisits"));
  EXPECT_TRUE(shown("Change Fast visits"));
  // conservativePass: the box unticked stores false; Reset takes the key away again.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Careful passing"));
  g.frames(2);
  ASSERT_TRUE(state.options.contains("conservativePass"));
  EXPECT_EQ(state.options.at("conservativePass"), "false");
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Reset"));
  g.frames(2);
  EXPECT_FALSE(state.options.contains("conservativePass"));
  // A must-be warning for a bad value the figure holds.
  state.options["nnCacheSizePowerOfTwo"] = "99";
  g.frames(2);
  EXPECT_TRUE(shown("must be between -1")) << g.painter_text();
  EXPECT_EQ(g.app().view().settings().engine.launch_options, settings_before.launch_options);
  EXPECT_EQ(g.app().view().settings().engine.query_options, settings_before.query_options);
}

TEST_F(EngineFigures, TheBuildRowsWithTheirTextsAndNumberedParts) {
  show("builds");
  EXPECT_TRUE(g.find(toolkit::Role::Heading, "Which engine to use"));
  EXPECT_TRUE(shown("Channel"));
  EXPECT_TRUE(shown("Stable"));
  for (const char* text :
       {"CUDA (NVIDIA GPU)", "TensorRT", "OpenCL (GPU)", "Eigen AVX2 (CPU)",
        "Recommended for your NVIDIA GeForce RTX 3060", "For your NVIDIA GeForce RTX 3060",
        "For this computer's processor", "Fastest on NVIDIA GPUs.", "No GPU needed. Much slower.",
        "KataGo 1.18.2 build 1", "Downloaded", "612.0 MB", "41.0 MB", "In use", "Remove"})
    EXPECT_TRUE(shown(text)) << text << "\n" << g.painter_text();
  // The recommended build is chosen and in use; no row offers Download until another is chosen.
  const auto* cuda =
      g.find(toolkit::Role::Button, "CUDA (NVIDIA GPU) katago-1.18.2-cuda-linux-x64");
  ASSERT_NE(cuda, nullptr);
  EXPECT_EQ(cuda->value, "selected");
  EXPECT_EQ(g.find(toolkit::Role::Button, "Download"), nullptr);
  // Each of the seven parts carries its number once.
  for (int n = 1; n <= 7; ++n) {
    const auto count = std::count_if(
        g.access().nodes().begin(), g.access().nodes().end(), [&](const toolkit::AccessNode& node) {
          return node.role == toolkit::Role::Label && node.name == std::to_string(n);
        });
    EXPECT_EQ(count, 1) << n;
  }
  for (const auto& run : g.painted_runs())
    EXPECT_FALSE(run.text.starts_with("[wizard-")) << run.text;
}

TEST_F(EngineFigures, AClickInTheBuildsFigureStartsNoDownloadAndChangesNoSettings) {
  const auto engine_before = g.app().view().settings().engine;
  const auto check_before = g.app().view().settings().update.check;
  show("builds");
  // A title moves the figure's choice; the chosen build that is not downloaded offers Download.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "TensorRT katago-1.18.2-tensorrt-linux-x64"));
  g.frames(2);
  EXPECT_EQ(state.builds.row, std::optional<std::size_t>(1));
  EXPECT_EQ(g.find(toolkit::Role::Button, "TensorRT katago-1.18.2-tensorrt-linux-x64")->value,
            "selected");
  ASSERT_TRUE(click_in_figure(toolkit::Role::Button, "Download"));
  g.frames(2);
  ASSERT_TRUE(click_in_figure(toolkit::Role::Button, "Remove"));
  g.frames(2);
  // Choosing a downloaded build switches nothing either.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "OpenCL (GPU) katago-1.18.2-opencl-linux-x64"));
  g.frames(2);
  EXPECT_EQ(state.builds.row, std::optional<std::size_t>(2));
  // The figure's channel is its own.
  state.channel = tavro::settings::Channel::Beta;
  g.frames(2);
  EXPECT_TRUE(shown("Beta"));

  const auto& flow = g.app().view().engine_window().install_flow.flow;
  EXPECT_TRUE(std::holds_alternative<app::install_flow::stage::Idle>(flow.stage));
  EXPECT_FALSE(flow.plan.engine);
  const auto& engine = g.app().view().settings().engine;
  EXPECT_EQ(engine.executable, engine_before.executable);
  EXPECT_EQ(engine.backend, engine_before.backend);
  EXPECT_EQ(engine.channel, engine_before.channel);
  EXPECT_EQ(g.app().view().settings().update.check, check_before);
  // The sample executables never reach the engine.
  if (const auto& exe = g.app().view().engine().launch_config.executable) {
    EXPECT_EQ(exe->string().find("/figure/"), std::string::npos);
  }
}

TEST_F(EngineFigures, TheUpdateStripFigureAndItsItems) {
  EXPECT_EQ(update_items(false),
            (std::vector<std::string>{"KataGo 1.18.3 build 1 (cuda)",
                                      "model kata1-b18c384nbt-s10123456768-d4401234567"}));
  EXPECT_TRUE(update_items(true).empty());
  EXPECT_TRUE(update_strip_row(true).labels.empty());
  // The banner's own buttons for an offered build: Install… stays idle, Ignore this build and
  // Dismiss each wave the offer away in the figure, and none of them reaches the settings.
  const auto update_before = g.app().view().settings().update;
  const struct {
    const char* button;
    bool waves;
  } cases[] = {{"Install…", false}, {"Ignore this build", true}, {"Dismiss", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    state.offer_waved = false;
    show("updates");
    EXPECT_TRUE(
        shown("An update is available: KataGo 1.18.3 build 1 (cuda), model "
              "kata1-b18c384nbt-s10123456768-d4401234567."))
        << g.painter_text();
    ASSERT_TRUE(click_in_figure(toolkit::Role::Button, c.button));
    g.frames(2);
    EXPECT_EQ(state.offer_waved, c.waves);
    EXPECT_EQ(shown("An update is available"), !c.waves);
  }
  EXPECT_EQ(g.app().view().settings().update.ignored_engines, update_before.ignored_engines);
  EXPECT_FALSE(std::holds_alternative<app::install_flow::stage::Downloading>(
      g.app().view().engine_window().install_flow.flow.stage));
  // An unknown figure draws nothing.
  show("builds");
  EXPECT_TRUE(g.find(toolkit::Role::Heading, "Which engine to use"));
  show("nothing");
  EXPECT_FALSE(shown("Which engine to use"));
  EXPECT_GT(speed_against_reference("kata1-b10c128-s1-d1").value_or(0), 16.0);
}

}  // namespace
}  // namespace tavro::ui::help_examples::engine
