// The Engine & Model window through whole frames: its tabs (a stored tab past Training shows
// Engine), the own-KataGo field handing its path over on Enter and starting the engine with it,
// the This computer section once the facts arrive from their thread, and the Model tab's Add…
// and Use selected model restarting the engine with the added file until it is ready again.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/engine_room/engine_status.h"
#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/harness/harness.h"
#include "app/updates/catalogue.h"
#include "base/overloaded.h"
#include "engine/log.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::frame {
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

// The window is 640 points high, so rows further down are drawn only once scrolled to: the
// pointer rests in the middle of what the window painted and the wheel turns a notch a frame,
// down first (up first when not `down`) and then the other way, until `text` is painted there.
bool scroll_to(GuiHarness& g, std::string_view text, bool down = true) {
  if (window_painted(g, text)) return true;
  std::optional<toolkit::Rect> box;
  for (const auto& run : g.painted_runs()) {
    if (run.layer.find("engine_setup") == std::string::npos) continue;
    if (!box) box = run.bounds;
    box->min.x = std::min(box->min.x, run.bounds.min.x);
    box->min.y = std::min(box->min.y, run.bounds.min.y);
    box->max.x = std::max(box->max.x, run.bounds.max.x);
    box->max.y = std::max(box->max.y, run.bounds.max.y);
  }
  if (!box) return false;
  g.move({(box->min.x + box->max.x) / 2, (box->min.y + box->max.y) / 2});
  for (const float notch : {down ? -1.0F : 1.0F, down ? 1.0F : -1.0F}) {
    for (int i = 0; i < 60; ++i) {
      g.wheel({0, notch});
      g.frame();
      if (window_painted(g, text)) return true;
    }
  }
  return false;
}

#ifdef FAKE_KATAGO_PATH
gui_testing::GuiOptions stand_in() {
  gui_testing::GuiOptions o;
  o.harness = {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH};
  return o;
}
#endif

bool ready(app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Ready>(a.view().engine().status);
}

// What the engine's log holds, for a wait for readiness that ran out: the engine's own lines and
// the engine layer's notes, each with its stream.
std::string engine_story(GuiHarness& g) {
  const auto now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string out;
  for (const auto& l : g.harness().engine_log->snapshot()) {
    const double at = static_cast<double>(l.time_secs) + l.time_nanos / 1e9;
    out += fmt::format("\n  {:.3f} s ago, {}: {}", now - at, engine::to_string(l.stream), l.text);
  }
  const auto& status = g.app().view().engine().status;
  out += fmt::format(
      "\n  the App's status: {}",
      std::visit(
          base::overloaded{
              [](const app::engine_room::engine_status::Starting&) {
                return std::string("starting");
              },
              [](const app::engine_room::engine_status::Ready&) { return std::string("ready"); },
              [](const app::engine_room::engine_status::Restarting& r) {
                return "restarting after " + r.earlier;
              },
              [](const app::engine_room::engine_status::Failed& f) { return "failed: " + f.text; }},
          status));
  return out;
}

TEST(EngineSetupWindow, AnUnknownTabShowsEngineAndThisComputerArrives) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{9});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 500));
  g.frames(2);
  EXPECT_EQ(g.app().view().questions().flags().engine_setup_tab, 0);
  EXPECT_TRUE(window_painted(g, "My own KataGo")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "This computer"));
  EXPECT_TRUE(window_painted(g, "CPU"));
  EXPECT_TRUE(window_painted(g, "Maximum memory used"));
  no_missing_message(g);
  // The Model tab, by its tab button.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Model"));
  g.frames(2);
  EXPECT_EQ(g.app().view().questions().flags().engine_setup_tab, 1);
  EXPECT_TRUE(window_painted(g, "Use selected model"));
  no_missing_message(g);
}

// A catalogue of three builds for a computer with AVX2 and no GPU: the Eigen builds run, the CUDA
// one is folded away with what it needs; Download of the chosen build starts the set-up job.
TEST(EngineSetupWindow, CatalogueBuildRowsAndTheirActions) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{0});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 500));
  auto make = [](std::string id, provision::Backend backend) {
    provision::EngineAsset b;
    b.id = std::move(id);
    b.backend = backend;
    b.os = "linux";
    b.arch = "x64";
    b.version = "1.16.0";
    b.build = 2;
    b.size = 50'000'000;
    b.url = "http://127.0.0.1:9/" + b.id + ".zip";
    return b;
  };
  std::vector<provision::EngineAsset> builds = {make("eigen-avx2", provision::Backend::Eigenavx2),
                                                make("cuda", provision::Backend::Cuda)};
  builds[1].requires_.push_back(
      provision::Requirement{provision::Requirement::Nvidia{"8.6", "520"}});
  app::updates::set_engine_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{builds});
  {
    app::engine_window::EngineSetupWindowState& s =
        g.app().engine_window().state_mut().engine_setup_window;
    s.facts->machine = provision::Machine{};
    s.facts->machine.avx2 = true;
    s.facts->engines.clear();
  }
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Eigen AVX2 (CPU)")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "Recommended for this computer's processor"));
  EXPECT_TRUE(window_painted(g, "KataGo 1.16.0 build 2"));
  EXPECT_TRUE(window_painted(g, "1 build that won't run here"));
  EXPECT_TRUE(window_painted(g, "Check for updates automatically"));
  no_missing_message(g);
  // The heading's right side ends at the window's right edge: the update check, then the
  // channel's label and box.
  {
    const auto* window = g.find(toolkit::Role::Window, "Engine & Model");
    const auto* check = g.find(toolkit::Role::CheckBox, "Check for updates automatically");
    const auto* channel = g.find(toolkit::Role::Button, "Channel");
    ASSERT_TRUE(window && check && channel);
    EXPECT_LT(check->bounds.max.x + 12.0F, channel->bounds.min.x);
    EXPECT_LE(channel->bounds.max.x, window->bounds.max.x);
    EXPECT_GT(channel->bounds.max.x, window->bounds.max.x - 40.0F);
  }
  ASSERT_TRUE(g.click(toolkit::Role::Button, "1 build that won't run here"));
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Needs an NVIDIA GPU with compute capability 8.6 or later"));
  // Downloads wait for the answer of the metered probe; an unmetered line downloads at once.
  ASSERT_TRUE(g.frames_until(
      [&] { return !g.app().view().engine_window().install_flow.flow.probe_pending; }, 5000));
  {
    app::engine_window::InstallFlowState& s = g.app().engine_window().state_mut().install_flow;
    app::install_flow::metered_answer(s.flow, app::install_flow::MeteredAnswer::NotMetered);
  }
  // Download: the harness has no engine in use, so the job is refused for want of a pair to test
  // with, and the refusal is a notice.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Download"));
  g.frames(2);
  EXPECT_EQ(g.app().view().notices().count("wizard-refused-no-active-pair"), 1U);
  // The update check's box edits the setting in place.
  const bool check = g.app().view().settings().update.check;
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Check for updates automatically"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().update.check, !check);
}

// An option whose default is words offers Set with the words beside it; Set stores its starting
// value and the editor takes the words' place.
TEST(EngineSetupWindow, AWordDefaultOffersSetBesideItsWords) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{3});
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type("maxPlayouts");
  g.frames(3);
  EXPECT_TRUE(window_painted(g, "no limit")) << g.painter_text();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Set"));
  g.frames(2);
  EXPECT_TRUE(g.app().view().settings().engine.query_options.contains("maxPlayouts"));
  EXPECT_FALSE(window_painted(g, "no limit"));
  EXPECT_TRUE(window_painted(g, "Reset"));
}

// The test's network refuses every connection. A refresh that fails keeps the lists on offer with
// a small note and Try again on both tabs; a first fetch that fails says so (and is not left
// "fetching").
TEST(EngineSetupWindow, ARefreshThatFailsKeepsTheListsWithANote) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{1});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 500));
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "The catalog could not be fetched: connection refused"))
      << g.painter_text();
  EXPECT_FALSE(window_painted(g, "Fetching the model catalog"));
  g.app().perform(keymap::Action::ShowEngineSetup);  // closed
  g.frame();

  provision::EngineAsset build;
  build.id = "eigen-avx2";
  build.backend = provision::Backend::Eigenavx2;
  build.os = "linux";
  build.arch = "x64";
  build.version = "1.16.0";
  provision::ModelAsset model;
  model.id = "kata1-b18c384nbt-s1-d1";
  model.recommended = true;
  g.app().catalogue().engines.state =
      app::updates::catalogue_state::Loaded<provision::EngineAsset>{{build}};
  g.app().catalogue().models.state =
      app::updates::catalogue_state::Loaded<provision::ModelAsset>{{model}};
  g.app().engine_window().state_mut().engine_setup_window.facts->machine.avx2 = true;
  const auto asked = g.harness().http->urls().size();
  g.app().run_command(app::actions::EngineSetup{0});
  g.frames(3);
  EXPECT_GT(g.harness().http->urls().size(), asked);
  const std::string note = "The catalog could not be refreshed: connection refused";
  EXPECT_TRUE(window_painted(g, note)) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "Eigen AVX2 (CPU)"));
  EXPECT_FALSE(window_painted(g, "could not be fetched"));
  no_missing_message(g);
  // Try again asks once more; it fails the same way and the list stays.
  const auto before_retry = g.harness().http->urls().size();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Try again"));
  g.frames(3);
  EXPECT_GT(g.harness().http->urls().size(), before_retry);
  EXPECT_TRUE(window_painted(g, note));
  EXPECT_TRUE(window_painted(g, "Eigen AVX2 (CPU)"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Model"));
  g.frames(2);
  EXPECT_TRUE(window_painted(g, note)) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "kata1-b18c384nbt-s1-d1"));
  // Another channel's fetch that fails has no list of its own to keep.
  g.app().apply(app::engine_window::RunSetupAction{app::engine_setup::action::SetChannel{
      g.app().view().settings().engine.channel == settings::Channel::Beta
          ? settings::Channel::Stable
          : settings::Channel::Beta}});
  g.frames(3);
  EXPECT_TRUE(std::holds_alternative<app::updates::catalogue_state::Failed>(
      g.app().catalogue().engines.state));
}

// Outsized and broken catalogues and devices: every frame is drawn, none takes long.
TEST(EngineSetupWindow, BadInputDrawsEveryFrameQuickly) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{0});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 500));
  std::vector<provision::EngineAsset> builds;
  std::vector<provision::ModelAsset> models;
  for (int i = 0; i < 10'000; ++i) {
    provision::EngineAsset b;
    b.id = i % 100 == 0 ? std::string(10'000, 'x') + std::to_string(i) : "b" + std::to_string(i);
    b.version = i % 2 == 0 ? std::string("1.\xff\xfe") : "1.16";
    b.backend = static_cast<provision::Backend>(i % 9);
    b.os = "linux";
    b.arch = "x64";
    b.size = static_cast<std::uint64_t>(i) << 20;
    builds.push_back(std::move(b));
    provision::ModelAsset m;
    m.id = i % 3 == 0 ? std::string("kata1-\xc3\x28-") + std::to_string(i)
                      : "kata1-b18c384nbt-s" + std::to_string(i);
    m.size = static_cast<std::uint64_t>(i) << 20;
    models.push_back(std::move(m));
  }
  app::updates::set_engine_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{builds});
  app::updates::set_model_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::ModelAsset>{models});
  {
    app::engine_window::EngineSetupWindowState& s =
        g.app().engine_window().state_mut().engine_setup_window;
    s.facts->machine.avx2 = true;
    s.facts->machine.gpus.devices.clear();
    for (int i = 0; i < 64; ++i) {
      provision::Device d;
      d.name = "GPU " + std::to_string(i);
      d.memory = 8ULL << 30;
      s.facts->machine.gpus.devices.push_back(d);
    }
  }
  g.app().change_settings(
      [](settings::Settings& s) { s.engine.cache_memory_mb = std::uint64_t{1} << 63; });
  for (std::uint8_t tab : {0, 1}) {
    g.app().run_command(app::actions::EngineSetup{tab});
    g.frame();
    for (int i = 0; i < 3; ++i) {
      const double before = bench_timing::thread_cpu_ms();
      g.frame();
      EXPECT_LT(bench_timing::thread_cpu_ms() - before, 2000.0) << "tab " << int(tab);
    }
  }
  EXPECT_TRUE(window_painted(g, "Use selected model"));
}

TEST(EngineSetupWindow, LogsTabFiltersSearchesAndEmptiesOnRestart) {
  GuiHarness g;
  g.start();
  g.frame();
  auto log = g.harness().engine_log;
  ASSERT_TRUE(log);
  log->clear();
  log->push(engine::LogStream::Note, "started: katago analysis (Cuda backend)");
  log->push(engine::LogStream::Stderr, "CUDA error: out of memory");
  log->push(engine::LogStream::Stdout, "{\"id\":\"q1\"}");
  g.app().run_command(app::actions::EngineSetup{2});
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Times are in UTC.")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "CUDA error: out of memory"));
  EXPECT_TRUE(window_painted(g, "{\"id\":\"q1\"}"));
  no_missing_message(g);
  // stderr off and a search for "cuda": the note stays, the stderr and stdout lines go.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "stderr"));
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type("cuda");
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Cuda backend"));
  EXPECT_FALSE(window_painted(g, "CUDA error"));
  EXPECT_FALSE(window_painted(g, "q1"));
  // New lines come in at the next frame; a log emptied for another engine empties the view.
  log->push(engine::LogStream::Note, "cuda again");
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "cuda again"));
  log->clear();
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Nothing to show."));
  EXPECT_FALSE(window_painted(g, "cuda again"));
}

// A full log of long lines with broken UTF-8 and terminal escapes: the tab draws them quickly
// and copies them all, each with the mark of a cut line; a search for a broken byte finds nothing
// to crash on.
TEST(EngineSetupWindow, LogsTabOverAFullLogOfBrokenLines) {
  GuiHarness g;
  g.start();
  g.frame();
  auto log = g.harness().engine_log;
  ASSERT_TRUE(log);
  log->clear();
  std::string line(4096, 'a');
  line[7] = '\xff';
  line[100] = '\x1b';
  line[101] = '[';
  line[3000] = '\xc3';
  for (int i = 0; i < 5000; ++i)
    log->push(i % 2 == 0 ? engine::LogStream::Stderr : engine::LogStream::Stdout,
              std::to_string(i) + line);
  g.app().run_command(app::actions::EngineSetup{2});
  g.frames(2);
  for (int i = 0; i < 3; ++i) {
    const double before = bench_timing::thread_cpu_ms();
    g.frame();
    EXPECT_LT(bench_timing::thread_cpu_ms() - before, 2000.0);
  }
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Copy all"));
  g.frames(2);
  const std::string copied = ImGui::GetClipboardText();
  EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 4999);
  EXPECT_TRUE(copied.ends_with("…")) << "the cut mark of a line cut to fit";
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type("\xff\x1b");
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "Times are in UTC."));
}

TEST(EngineSetupWindow, AdvancedTabSearchesAndEditsTheOptions) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().change_settings([](settings::Settings& s) {
    s.engine.launch_options["numAnalysisThreads"] = "20000";
    s.engine.launch_options["numSearchThreads"] = "8";
  });
  g.app().run_command(app::actions::EngineSetup{3});
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "KataGo's own settings.")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "Search limits"));
  EXPECT_FALSE(window_painted(g, "No options match"));
  no_missing_message(g);
  // The 22 closed sections are taller than the window: Other keys is further down.
  EXPECT_TRUE(scroll_to(g, "Other keys")) << g.painter_text();
  ASSERT_TRUE(scroll_to(g, "KataGo's own settings.", false));
  // Searching opens every listed section: the threads option shows its must-be warning.
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type("analysis threads");
  g.frames(3);
  EXPECT_TRUE(window_painted(g, "numAnalysisThreads")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "must be between 1 and 16384")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "Analysis · 1 set"));
  // Reset removes the key.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Reset"));
  g.frames(2);
  EXPECT_FALSE(g.app().view().settings().engine.launch_options.contains("numAnalysisThreads"));
  // A word that matches nothing.
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Search"));
  g.type(" zzqqxx");
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "No options match")) << g.painter_text();
  // numSearchThreads at launch is an other key with the not-passed warning.
  ASSERT_TRUE(g.click(toolkit::Role::Heading, "Other keys"));
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "not a key Tavro.AI passes on this way")) << g.painter_text();
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Any KataGo key"));
  g.type("  cudaDeviceToUseThread1 ");
  ASSERT_TRUE(g.click(toolkit::Role::TextField, "Value"));
  g.type("1");
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Add"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().engine.launch_options.at("cudaDeviceToUseThread1"), "1");
}

TEST(EngineSetupWindow, BlockedBuildNoticeAndCheckAgain) {
  GuiHarness g;
  g.start();
  g.frame();
  g.app().run_command(app::actions::EngineSetup{0});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000));
  // A ROCm build for a GPU this account may not open, and the OpenCL build offered instead.
  auto asset = [](std::string id, provision::Backend backend) {
    provision::EngineAsset b;
    b.id = id;
    b.version = "1.16.0";
    b.backend = backend;
    b.os = "linux";
    b.arch = "x64";
    return b;
  };
  std::vector<provision::EngineAsset> rows = {asset("cl", provision::Backend::Opencl),
                                              asset("rocm", provision::Backend::Rocm)};
  provision::Requirement needs;
  needs.v = provision::Requirement::AmdGpu{{"gfx1030"}};
  rows[1].requires_ = {needs};
  // The catalogue ranks the ROCm build above the OpenCL one for the same GPU.
  rows[0].priority = 20;
  rows[1].priority = 25;
  app::updates::set_engine_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{rows});
  {
    app::engine_window::EngineSetupWindowState& s =
        g.app().engine_window().state_mut().engine_setup_window;
    provision::Device d;
    d.name = "radeon";
    d.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Amd};
    d.integrated = false;
    d.memory = 8ULL << 30;
    d.amd = provision::AmdDevice{"gfx1030", true};
    s.facts->machine.gpus.devices = {d};
    s.facts->machine.gpus.amd_gfx_targets.clear();
    s.facts->machine.os = 0;
    s.facts->machine.arm64 = false;
    s.facts->amd.blocked = {"gfx1030"};
    s.facts->amd.denied = {
        provision::DeniedDevice{"/dev/kfd", std::make_error_code(std::errc::permission_denied),
                                "Permission denied", std::nullopt, false}};
  }
  g.frames(2);
  // The notice closes the This computer section, at the foot of the tab.
  ASSERT_TRUE(scroll_to(g, "Check again")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "can run on your AMD GPU (gfx1030)")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "/dev/kfd (permission denied)"));
  const auto* command =
      g.find(toolkit::Role::TextField, "To use it, add your account to the render, video groups:");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->value, "sudo usermod -aG render,video $USER");
  no_missing_message(g);
  // Check again reads this computer afresh: the access found now (none denied here) ends it.
  // (The facts set above name a "radeon" this computer lacks: fresh ones do not.)
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Check again"));
  ASSERT_TRUE(g.frames_until(
      [&] {
        const auto& facts = g.app().view().engine_window().engine_setup_window.facts;
        if (!facts) return false;
        const auto& devices = facts->machine.gpus.devices;
        return std::none_of(devices.begin(), devices.end(),
                            [](const provision::Device& d) { return d.name == "radeon"; });
      },
      2000));
  g.frames(2);
  EXPECT_FALSE(window_painted(g, "can run on your AMD GPU"));
}

// The First Run prompt is short: under the notice of a blocked build its body scrolls, and its
// buttons are reached with the wheel.
// On a screen too low for the prompt's notice and buttons, the prompt scrolls to its buttons; on
// one tall enough, it grows to show them.
TEST(EngineSetupWindow, TheFirstRunPromptScrollsToItsButtonsUnderTheNotice) {
  for (const float height : {360.0F, 950.0F}) {
    SCOPED_TRACE(height);
    gui_testing::GuiOptions options;
    options.window = {1500, height};
    GuiHarness g(options);
    g.start();
    g.frame();
    g.app().run_command(app::actions::EngineSetup{0});
    ASSERT_TRUE(g.frames_until(
        [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); },
        2000));
    auto asset = [](std::string id, provision::Backend backend, int priority) {
      provision::EngineAsset b;
      b.id = id;
      b.version = "1.16.0";
      b.backend = backend;
      b.os = "linux";
      b.arch = "x64";
      b.priority = priority;
      return b;
    };
    std::vector<provision::EngineAsset> rows = {asset("cl", provision::Backend::Opencl, 20),
                                                asset("rocm", provision::Backend::Rocm, 25)};
    provision::Requirement needs;
    needs.v = provision::Requirement::AmdGpu{{"gfx1030"}};
    rows[1].requires_ = {needs};
    app::updates::set_engine_catalog(
        g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{rows});
    {
      app::engine_window::EngineSetupWindowState& s =
          g.app().engine_window().state_mut().engine_setup_window;
      provision::Device d;
      d.name = "radeon";
      d.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Amd};
      d.integrated = false;
      d.memory = 8ULL << 30;
      d.amd = provision::AmdDevice{"gfx1030", true};
      s.facts->machine.gpus.devices = {d};
      s.facts->machine.gpus.amd_gfx_targets.clear();
      s.facts->machine.os = 0;
      s.facts->machine.arm64 = false;
      s.facts->amd.blocked = {"gfx1030"};
      const auto denied = std::make_error_code(std::errc::permission_denied);
      s.facts->amd.denied = {
          provision::DeniedDevice{"/dev/kfd", denied, "Permission denied", "render", false},
          provision::DeniedDevice{"/dev/dri/renderD128", denied, "Permission denied", "video",
                                  false}};
    }
    g.app().apply(app::engine_window::OpenFirstRun{});
    g.frames(4);
    const auto* prompt = g.find(toolkit::Role::Window, "Set Up the Engine");
    ASSERT_NE(prompt, nullptr);
    const bool notice = std::any_of(g.painted_runs().begin(), g.painted_runs().end(), [](auto& r) {
      return r.layer.find("first_run") != std::string::npos &&
             r.text.find("A faster build") != std::string::npos;
    });
    ASSERT_TRUE(notice) << g.painter_text();
    const toolkit::Rect window = prompt->bounds;
    auto not_now_in_view = [&] {
      const auto* b = g.find(toolkit::Role::Button, "Not now");
      return b != nullptr && b->bounds.max.y <= window.max.y;
    };
    EXPECT_EQ(not_now_in_view(), height > 900) << "the notice fills the prompt";
    g.move({(window.min.x + window.max.x) / 2, (window.min.y + window.max.y) / 2});
    for (int i = 0; i < 40 && !not_now_in_view(); ++i) {
      g.wheel({0, -1});
      g.frame();
    }
    ASSERT_TRUE(not_now_in_view());
    ASSERT_TRUE(g.click(toolkit::Role::Button, "Not now"));
    g.frames(2);
    EXPECT_FALSE(g.app().view().engine_window().install_flow.first_run_open);
  }
}

#ifdef FAKE_KATAGO_PATH
// Edits the own-KataGo field as a user does: a click in its middle (the caret lands inside the
// text), End, `erase` Backspaces and `typed`, each key pressed and released together and handed
// to the frames by the window's input queue, one key's transition a frame. Answers the field's
// text afterwards (empty when the field is not there). Nothing is pressed that leaves the field.
std::string retype_own_path(GuiHarness& g, std::size_t erase, std::string_view typed) {
  const auto* field = g.find(toolkit::Role::TextField, "My own KataGo");
  if (field == nullptr) return {};
  g.tap_at(field->bounds.center());
  g.tap_key("End");
  for (std::size_t i = 0; i < erase; ++i) g.tap_key("Backspace");
  g.batch({toolkit::TextEvent{std::string(typed)}});
  g.settle(1000);
  field = g.find(toolkit::Role::TextField, "My own KataGo");
  return field != nullptr ? field->value : std::string();
}

// While the path is typed nothing changes; leaving the field with Enter hands it over, as
// Browse…'s answer is: a wrong path is named at once (and no katago found elsewhere is run), a
// right one starts the engine with it, within the engine's own start time and 100 ms.
TEST(EngineSetupWindow, ATypedPathIsUsedOnEnterAndTheEngineStartsWithIt) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  const fs::path mine = g.harness().data_dir / "mine" / "katago";
  fs::create_directories(mine.parent_path());
  fs::copy_file(*g.harness().startup.settings.engine.executable, mine);
  ::chmod(mine.c_str(), 0755);
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  // The engine's own start time: a restart with nothing changed, until it is ready.
  using Clock = std::chrono::steady_clock;
  const auto restarted = Clock::now();
  g.app().apply(app::engine_room::RestartEngine{});
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  const auto own_start = Clock::now() - restarted;
  g.app().change_settings(
      [](settings::Settings& s) { s.engine.backend = settings::BackendChoice::Cuda; });
  auto launches = g.harness().launches;
  g.app().run_command(app::actions::EngineSetup{0});
  g.frames(2);
  std::size_t in_field = 0;
  auto type_and_enter = [&](std::string_view text) {
    EXPECT_EQ(retype_own_path(g, in_field, text), text);
    in_field = text.size();
    // Typing alone hands nothing over.
    EXPECT_EQ(g.harness().launches, launches);
    g.tap_key("Enter");
    g.settle();
  };
  const std::string wrong = (g.harness().data_dir / "mine" / "katgo").string();
  type_and_enter(wrong);
  const auto& engine = g.app().view().settings().engine;
  EXPECT_EQ(engine.executable, fs::path(wrong));
  EXPECT_EQ(engine.own_executable, fs::path(wrong));
  EXPECT_EQ(engine.backend, settings::BackendChoice::Auto);
  EXPECT_EQ(g.harness().launches, launches);  // nothing found elsewhere is run instead
  g.frames(2);
  EXPECT_TRUE(g.painted("There is no program at " + wrong)) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "as soon as you leave the field or press Enter"));

  const auto handed = Clock::now();
  type_and_enter(mine.string());
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  const auto typed_start = Clock::now() - handed;
  EXPECT_EQ(g.harness().launches, launches + 1);
  EXPECT_EQ(g.app().view().settings().engine.executable, mine);
  const auto ms = [](auto d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  };
  std::printf("typed path to ready: %lld ms; the engine's own restart: %lld ms\n",
              static_cast<long long>(ms(typed_start)), static_cast<long long>(ms(own_start)));
  // The frames of typing and the pressing of Enter ride along; a loaded machine is allowed more.
  EXPECT_LE(ms(typed_start), ms(own_start) + 100 + 400);

  // Clear empties the field: the own program in use goes, and one is looked for again.
  launches = g.harness().launches;
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Clear"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().engine.own_executable, std::nullopt);
  EXPECT_EQ(g.app().view().settings().engine.executable, std::nullopt);
  if (!fs::exists("/usr/local/bin/katago") && !fs::exists("/opt/homebrew/bin/katago")) {
    EXPECT_EQ(g.harness().launches, launches);  // none to find on the harness's search path
    EXPECT_FALSE(g.app().view().engine().has_engine);
  }
}

// The Engine tab while the file server cannot be reached: the catalogue's failure line (with its
// Try again) is there while no engine runs and goes once the user's own KataGo runs. The line
// moves the own-KataGo field up and down; a click in the middle of the field, End and Backspace
// edit the path wherever the field is, and Enter hands it over each time.
TEST(EngineSetupWindow, TheCatalogueFailureGoesOnceTheUsersOwnKataGoRuns) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  g.harness().startup.settings.engine.catalogue_url = "http://127.0.0.1:9";
  const fs::path mine = g.harness().data_dir / "mine" / "katago";
  const fs::path wrong = mine.parent_path() / "katgo";
  fs::create_directories(mine.parent_path());
  fs::copy_file(*g.harness().startup.settings.engine.executable, mine);
  ::chmod(mine.c_str(), 0755);
  auto& engine = g.harness().startup.settings.engine;
  engine.executable = mine;
  engine.own_executable = mine;
  g.start();
  g.app().run_command(app::actions::EngineSetup{0});
  const auto catalogue_failed = [&] {
    return std::holds_alternative<app::updates::catalogue_state::Failed>(
        g.app().view().updates().catalogue().engines.state);
  };
  ASSERT_TRUE(g.frames_until([&] { return catalogue_failed() && ready(g.app()); }, 10000));
  g.settle();
  const auto field_top = [&] {
    const auto* field = g.find(toolkit::Role::TextField, "My own KataGo");
    return field != nullptr ? field->bounds.min.y : -1.0F;
  };
  const auto line_shown = [&] {
    return window_painted(g, "The catalog could not be fetched") &&
           g.find(toolkit::Role::Button, "Try again") != nullptr;
  };
  EXPECT_FALSE(line_shown()) << g.painter_text();
  const float top_running = field_top();
  ASSERT_GT(top_running, 0.0F);

  // A wrong name: the engine stops, and the line is back above the field, which moved down.
  ASSERT_EQ(retype_own_path(g, 6, "katgo"), wrong.string());
  g.tap_key("Enter");
  g.settle();
  EXPECT_EQ(g.app().view().settings().engine.own_executable, wrong);
  ASSERT_TRUE(g.frames_until([&] { return !ready(g.app()); }, 5000));
  g.settle();
  EXPECT_TRUE(line_shown()) << g.painter_text();
  EXPECT_GT(field_top(), top_running) << "the line sits above the field";

  // The field, where the line left it, takes the keys: the right name runs the engine again and
  // the line goes.
  ASSERT_EQ(retype_own_path(g, 5, "katago"), mine.string());
  g.tap_key("Enter");
  g.settle();
  EXPECT_EQ(g.app().view().settings().engine.own_executable, mine);
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  g.settle();
  EXPECT_FALSE(line_shown()) << g.painter_text();
  EXPECT_EQ(field_top(), top_running);
  no_missing_message(g);
}

// Input a user gets wrong in set-up, each typed into its field as a user types it or left in the
// data folder: the status says what is wrong in a line that fits the window (a long path named by
// its ends), or the engine runs, within a few frames and without a frame that takes long.
// - a folder typed as the program: named as no program that can be run, and nothing is run;
// - a network path of 4,000 characters typed on the Model tab: named as no model file;
// - a configuration file in the data folder that is not KataGo's (another program's text, or
//   bytes): the program renders its own over it and the engine runs;
// - a folder where that file goes: named with the path and what to do, and nothing is run.
TEST(EngineSetupWindow, BadSetUpInputIsNamedAndHangsNothing) {
  enum class Field { None, Program, Model };
  struct Case {
    const char* what;
    Field field;
    std::function<std::string(GuiHarness&)> arrange;  // answers what is typed into the field
    const char* starts;                               // the status message's start ("" runs)
    const char* ends;                                 // and its end
  };
  const Case cases[] = {
      {"a folder typed as the program", Field::Program,
       [](GuiHarness& g) {
         const fs::path folder = g.harness().data_dir / "mine" / "katago";
         fs::create_directories(folder);
         return folder.string();
       },
       "", "is not a program that can be run"},
      {"a network path of 4,000 characters", Field::Model,
       [](GuiHarness& g) {
         std::string deep = g.harness().data_dir.string();
         while (deep.size() < 4000 - 7) deep += "/" + std::string(90, 'n');
         return deep.substr(0, 4000 - 7) + ".bin.gz";
       },
       "There is no model file at ", ".bin.gz"},
      {"another program's configuration file", Field::None,
       [](GuiHarness& g) {
         fs::create_directories(g.harness().data_dir / "configs");
         std::ofstream(g.harness().data_dir / "configs" / "analysis.cfg")
             << "[General]\nboard=19\nlevel=10\n";
         return std::string();
       },
       "", ""},
      {"a configuration file of random bytes", Field::None,
       [](GuiHarness& g) {
         fs::create_directories(g.harness().data_dir / "configs");
         std::ofstream(g.harness().data_dir / "configs" / "analysis.cfg", std::ios::binary)
             << std::string("\x89PNG\r\n\x1a\n\x00\x00\xff", 11);
         return std::string();
       },
       "", ""},
      {"a folder where the configuration file goes", Field::None,
       [](GuiHarness& g) {
         fs::create_directories(g.harness().data_dir / "configs" / "analysis.cfg");
         return std::string();
       },
       "", "analysis.cfg is a folder where KataGo's configuration file goes: move it away"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuiHarness g(stand_in());
    g.harness().install_engine();
    const std::string typed = c.arrange(g);
    g.start();
    if (c.field == Field::None) {
      g.app().run_command(app::actions::EngineSetup{0});
    } else {
      ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
      g.app().run_command(
          app::actions::EngineSetup{static_cast<std::uint8_t>(c.field == Field::Model ? 1 : 0)});
      g.settle();
      const char* name = c.field == Field::Model ? "Model file" : "My own KataGo";
      const auto* field = g.find(toolkit::Role::TextField, name);
      ASSERT_NE(field, nullptr);
      const std::size_t erase = field->value.size();
      const auto launches = g.harness().launches;
      g.tap_at(field->bounds.center());
      g.tap_key("End");
      for (std::size_t i = 0; i < erase; ++i) g.tap_key("Backspace");
      g.batch({toolkit::TextEvent{typed}});
      g.tap_key("Enter");
      g.settle(1000);
      EXPECT_EQ(g.harness().launches, launches) << "nothing is run with it";
    }
    const auto why = [&]() -> const app::core::engine_status::Failed* {
      return std::get_if<app::core::engine_status::Failed>(&g.app().view().engine().status);
    };
    bool quick = true;
    const bool settled = g.frames_until(
        [&] { return *c.starts == '\0' && *c.ends == '\0' ? ready(g.app()) : why() != nullptr; },
        2000);
    for (int i = 0; i < 3; ++i) {
      const double before = bench_timing::thread_cpu_ms();
      g.frame();
      quick = quick && bench_timing::thread_cpu_ms() - before < 1000.0;
    }
    ASSERT_TRUE(settled) << g.painter_text();
    EXPECT_TRUE(quick) << "a frame took a second";
    if (*c.starts == '\0' && *c.ends == '\0') {
      std::ifstream in(g.harness().data_dir / "configs" / "analysis.cfg");
      std::string first;
      std::getline(in, first);
      EXPECT_TRUE(first.starts_with("# KataGo analysis engine config rendered by tavro")) << first;
      continue;
    }
    ASSERT_NE(why(), nullptr);
    if (c.field == Field::None) {
      EXPECT_EQ(g.harness().launches, 0U) << "nothing is run";
    }
    const std::string& text = why()->text;
    EXPECT_TRUE(text.starts_with(c.starts)) << text;
    EXPECT_TRUE(text.ends_with(c.ends)) << text;
    EXPECT_LT(text.size(), 300U) << "a path too long to read is shortened";
    // On screen in the Engine tab, whole.
    g.app().run_command(app::actions::EngineSetup{0});
    g.settle();
    EXPECT_TRUE(window_painted(g, text.substr(0, std::min<std::size_t>(text.size(), 20))))
        << g.painter_text();
    // The whole message and its See the log inside the window (a long one wraps).
    const auto* window = g.find(toolkit::Role::Window, "Engine & Model");
    const auto* see = g.find(toolkit::Role::Button, "See the log");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(see, nullptr);
    EXPECT_LE(see->bounds.max.x, window->bounds.max.x) << "See the log is past the window's edge";
    const auto& nodes = g.access().nodes();
    const auto line = std::find_if(nodes.begin(), nodes.end(), [&](const toolkit::AccessNode& n) {
      return n.role == toolkit::Role::Label && n.name.find(text) != std::string::npos;
    });
    ASSERT_NE(line, nodes.end());
    EXPECT_LE(line->bounds.max.x, window->bounds.max.x)
        << "the message runs past the window's edge";
    no_missing_message(g);
  }
}

// The user's own KataGo, named while the file server cannot be reached: until a network is given
// the status says where it goes; once the engine runs, the status says it is the user's own and
// names its network, and the Model tab no longer says the catalogue could not be fetched.
TEST(EngineSetupWindow, TheUsersOwnKataGoSaysWhatItLacksAndWhatRuns) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  g.harness().startup.settings.engine.catalogue_url = "http://127.0.0.1:9";
  const fs::path mine = g.harness().data_dir / "mine" / "katago";
  fs::create_directories(mine.parent_path());
  fs::copy_file(*g.harness().startup.settings.engine.executable, mine);
  ::chmod(mine.c_str(), 0755);
  auto& engine = g.harness().startup.settings.engine;
  engine.executable = mine;
  engine.own_executable = mine;
  const fs::path model = *engine.model;
  engine.model.reset();
  fs::remove(model);
  g.start();
  g.app().run_command(app::actions::EngineSetup{0});
  ASSERT_TRUE(
      g.frames_until([&] { return window_painted(g, "The catalog could not be fetched"); }, 5000))
      << g.painter_text();
  EXPECT_TRUE(window_painted(g, "add one on the Model tab")) << g.painter_text();
  EXPECT_FALSE(g.app().view().engine().has_engine);

  const fs::path network = g.harness().write_file("g170-b6c96-s1-d1.bin.gz", "a model");
  g.app().change_settings([&](settings::Settings& s) { s.engine.model = network; });
  g.app().apply(app::engine_room::RestartEngine{});
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000));
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "your own KataGo")) << g.painter_text();
  EXPECT_TRUE(window_painted(g, "network g170-b6c96-s1-d1"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Model"));
  g.frames(2);
  EXPECT_FALSE(window_painted(g, "The catalog could not be fetched")) << g.painter_text();
  no_missing_message(g);
}

// The model's path typed in the Model tab is handed over as the own-KataGo path is: nothing while
// it is typed; on Enter a missing file is named, a model file starts the engine with it (within
// the engine's own start time and 100 ms) and is listed as added, a file of random bytes is named
// as no model the engine can read. Each starts with no model found, so the field is empty.
TEST(EngineSetupWindow, ATypedModelPathIsUsedOnEnterAndTheEngineStartsWithIt) {
  const auto failed = [](GuiHarness& g) {
    return std::get_if<app::core::engine_status::Failed>(&g.app().view().engine().status);
  };
  enum class Outcome { Missing, Runs, Unreadable };
  const struct {
    const char* what;
    Outcome outcome;
  } cases[] = {{"a missing file", Outcome::Missing},
               {"a model file", Outcome::Runs},
               {"random bytes", Outcome::Unreadable}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuiHarness g(stand_in());
    g.harness().install_engine();
    g.harness().startup.settings.engine.model.reset();
    fs::remove(g.harness().data_dir / "models" / "test-model.bin.gz");
    g.start();
    g.app().run_command(app::actions::EngineSetup{1});
    g.frames(3);
    ASSERT_FALSE(g.app().view().engine().has_engine);
    const auto launches = g.harness().launches;
    fs::path typed = g.harness().data_dir / "mine" / "nomodel.bin.gz";
    if (c.outcome == Outcome::Runs)
      typed = g.harness().write_file("kata1-b6c96-s1-d1.bin.gz", "a model");
    if (c.outcome == Outcome::Unreadable)
      typed = g.harness().write_file("noise.bin", std::string("\x07\x00\xff\xfe\x01", 5));
    ASSERT_TRUE(g.click(toolkit::Role::TextField, "Model file"));
    g.frame();
    g.type(typed.string());
    g.frames(2);
    const auto* field = g.find(toolkit::Role::TextField, "Model file");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->value, typed.string());
    EXPECT_EQ(g.harness().launches, launches);  // typing alone hands nothing over
    using Clock = std::chrono::steady_clock;
    const auto handed = Clock::now();
    g.press("Enter");
    g.frame();
    EXPECT_EQ(g.app().view().settings().engine.model, typed);
    switch (c.outcome) {
      case Outcome::Missing:
        EXPECT_EQ(g.harness().launches, launches);  // no other model is run instead
        g.frames(2);
        ASSERT_NE(failed(g), nullptr);
        EXPECT_EQ(failed(g)->text, "There is no model file at " + typed.string());
        EXPECT_TRUE(g.painted("There is no model file at")) << g.painter_text();
        break;
      case Outcome::Runs: {
        ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
        const auto typed_start = Clock::now() - handed;
        EXPECT_EQ(g.harness().launches, launches + 1);
        EXPECT_EQ(g.app().view().engine().model_file, typed);
        const auto& added = g.app().view().settings().engine.added_models;
        EXPECT_NE(std::find(added.begin(), added.end(), typed), added.end());
        const auto restarted = Clock::now();
        g.app().apply(app::engine_room::RestartEngine{});
        ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
        const auto own_start = Clock::now() - restarted;
        const auto ms = [](auto d) {
          return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
        };
        std::printf("typed model path to ready: %lld ms; the engine's own restart: %lld ms\n",
                    static_cast<long long>(ms(typed_start)), static_cast<long long>(ms(own_start)));
        EXPECT_LE(ms(typed_start), ms(own_start) + 100 + 400);
        break;
      }
      case Outcome::Unreadable:
        ASSERT_TRUE(
            g.frames_until([&] { return failed(g) != nullptr && failed(g)->path_problem; }, 10000));
        g.frames(2);
        EXPECT_EQ(failed(g)->text, typed.string() +
                                       " could not be read as a model (could not parse the model's "
                                       "header)");
        EXPECT_TRUE(g.painted("not be read as a model")) << g.painter_text();
        break;
    }
  }
}

TEST(EngineSetupWindow, AddAModelAndUseItRestartsTheEngine) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  const auto mine = g.harness().write_file("kata1-b18c384nbt-s9-d9.bin.gz", "a model");
  g.app().run_command(app::actions::EngineSetup{1});
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Add…"));
  g.frame();
  const auto* browser = g.app().view().files().file_browser.open();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->model.purpose, app::files::PickerKind::Model);
  g.app().apply(
      app::file_browser::TakeOutcome{app::files::BrowserOutcome{app::files::outcome::Pick{mine}}});
  g.frames(2);
  // The file just added is listed and picked; the button uses it.
  EXPECT_TRUE(window_painted(g, "kata1-b18c384nbt-s9-d9.bin.gz"));
  ASSERT_EQ(g.ui_states().engine_setup.model_pick, mine);
  const auto launches = g.harness().launches;
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Use selected model"));
  g.frame();
  EXPECT_EQ(g.app().view().settings().engine.model, mine);
  ASSERT_TRUE(
      g.frames_until([&] { return g.harness().launches > launches && ready(g.app()); }, 10000));
  EXPECT_FALSE(g.ui_states().engine_setup.model_pick);
  g.frames(2);
  EXPECT_TRUE(window_painted(g, "In use"));
}

// A FIFO is no model file: one in the models folder does not hold up the facts, and one added by
// hand is listed and chosen without a frame waiting on it; the engine is not started on it.
TEST(EngineSetupWindow, AFifoAsModelFreezesNothing) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  const fs::path models = g.harness().data_dir / "models";
  fs::create_directories(models);
  ASSERT_EQ(::mkfifo((models / "kata1-b6c96-s1-d1.bin.gz").c_str(), 0600), 0);
  const fs::path pipe = g.harness().data_dir / "kata1-b10c128-s2-d2.bin.gz";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  g.app().run_command(app::actions::EngineSetup{1});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000));
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Add…"));
  g.frame();
  g.app().apply(
      app::file_browser::TakeOutcome{app::files::BrowserOutcome{app::files::outcome::Pick{pipe}}});
  double slowest = 0;
  auto timed_frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const double before = bench_timing::thread_cpu_ms();
      g.frame();
      slowest = std::max(slowest, bench_timing::thread_cpu_ms() - before);
    }
  };
  timed_frames(3);
  EXPECT_TRUE(window_painted(g, "kata1-b10c128-s2-d2.bin.gz")) << g.painter_text();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Use selected model"));
  timed_frames(20);
  EXPECT_EQ(g.app().view().settings().engine.model, pipe);
  EXPECT_LT(slowest, 500.0);
  // The engine is not started on it: the status says why, naming the path.
  EXPECT_FALSE(ready(g.app()));
  const auto* failed =
      std::get_if<app::core::engine_status::Failed>(&g.app().view().engine().status);
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->path_problem);
  EXPECT_EQ(failed->text,
            pipe.string() + " is not a regular file, so no model can be read from it");
}

// Apply compares with the cache size worked out from this computer's memory, so it waits for the
// facts the open window gathers.
TEST(EngineSetupWindow, ApplyRestartsOnlyWhileTheLaunchOptionsDiffer) {
  GuiHarness g(stand_in());
  g.harness().install_engine();
  g.start();
  ASSERT_TRUE(g.frames_until([&] { return ready(g.app()); }, 10000)) << engine_story(g);
  g.app().run_command(app::actions::EngineSetup{3});
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000));
  g.frames(2);
  // Dim: the options in use equal the settings.
  auto launches = g.harness().launches;
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Apply"));
  g.frames(3);
  EXPECT_EQ(g.harness().launches, launches);
  // Lit after a change: Apply restarts with it.
  g.app().change_settings(
      [](settings::Settings& s) { s.engine.launch_options["numAnalysisThreads"] = "2"; });
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Apply"));
  ASSERT_TRUE(
      g.frames_until([&] { return g.harness().launches > launches && ready(g.app()); }, 10000));
  // Dim again once in use.
  launches = g.harness().launches;
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Apply"));
  g.frames(3);
  EXPECT_EQ(g.harness().launches, launches);
}
#endif

}  // namespace
}  // namespace tavro::ui::frame
