// The First Run prompt and the install overlay through whole frames: closing the prompt is Not
// now, Choose… opens the Engine & Model window; the overlay follows the set-up job's reports
// (downloading with its progress, testing, ready) and puts the finished install away four seconds
// after it was first drawn, by the App's clock; a failure offers Resume, Details and Dismiss; on a
// metered connection a retry that would download more asks first, with the size.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/harness/harness.h"
#include "app/updates/catalogue.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::frame {
namespace {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;
namespace ifl = app::install_flow;
using gui_testing::GuiHarness;

bool painted_in(GuiHarness& g, std::string_view layer, std::string_view text) {
  for (const auto& run : g.painted_runs())
    if (run.layer.find(layer) != std::string::npos && run.text.find(text) != std::string::npos)
      return true;
  return false;
}

// The overlay's words, its wrapped lines joined again with spaces.
std::string overlay_text(GuiHarness& g) {
  std::string text;
  for (const auto& run : g.painted_runs())
    if (run.layer.find("install_overlay") != std::string::npos) text += run.text + " ";
  return text;
}

// A file server that answers nothing (the discard port refuses at once): a build with a catalogue
// of its own that cannot be reached.
constexpr const char* UNREACHABLE = "http://127.0.0.1:9";

TEST(FirstRun, ClosingIsNotNowAndChooseOpensTheEngineWindow) {
  GuiHarness g;
  g.harness().startup.settings.engine.catalogue_url = UNREACHABLE;
  g.harness().services.first_run_at_start = true;  // no engine program: the prompt opens
  g.start();
  g.frames(3);
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::FirstRun));
  EXPECT_TRUE(painted_in(g, "first_run", "Set Up the Engine")) << g.painter_text();
  g.press("Escape");  // the window's close: Not now
  g.frames(2);
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::FirstRun));
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::EngineSetup));

  g.app().apply(app::engine_window::OpenFirstRun{});
  g.frames(3);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Choose…")) << g.painter_text();
  g.frames(2);
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::FirstRun));
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::EngineSetup));
}

// Without a plan the prompt says why in words a user acts on: a build without a catalogue says it
// downloads no engine (and has nothing to try again); a catalogue that cannot be reached says so
// with Try again. Both name where KataGo and its networks are published and offer the user's own
// KataGo, which opens the Engine tab with the keyboard in the field for the program.
TEST(FirstRun, WithoutAPlanThePromptOffersTheUsersOwnKataGo) {
  struct Case {
    const char* name;
    std::optional<std::string> server;  // none: the harness's own
    const char* says;
    bool try_again;
  };
  const Case cases[] = {
      {"a build without a catalogue", std::string(settings::DEFAULT_CATALOGUE_URL),
       "This build of Tavro.AI downloads no engine", false},
      {"a catalogue that cannot be reached", UNREACHABLE, "The catalog could not be fetched", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuiHarness g;
    if (c.server) g.harness().startup.settings.engine.catalogue_url = *c.server;
    g.harness().services.first_run_at_start = true;
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return painted_in(g, "first_run", c.says); }, 5000))
        << g.painter_text();
    EXPECT_TRUE(painted_in(g, "first_run", "github.com/lightvector/KataGo/releases"))
        << g.painter_text();
    EXPECT_TRUE(painted_in(g, "first_run", "katagotraining.org/networks"));
    EXPECT_EQ(g.find(toolkit::Role::Button, "Try again") != nullptr, c.try_again);
    EXPECT_FALSE(painted_in(g, "first_run", "Fetching"));
    ASSERT_TRUE(g.click(toolkit::Role::Button, "Use my own KataGo…")) << g.painter_text();
    g.frames(3);
    EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::FirstRun));
    ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::EngineSetup));
    EXPECT_EQ(g.app().view().questions().flags().engine_setup_tab, 0);
    // Typed at once, without a click into the field, the path lands in it.
    g.type("/opt/katago");
    g.frames(2);
    const auto* field = g.find(toolkit::Role::TextField, "My own KataGo");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->value, "/opt/katago");
  }
}

// A plan whose build brings a vendor library shows its licence frame as tall as its text, with
// the buttons right under it, not pushed below the rest of the window.
TEST(FirstRun, TheLicenceFrameLeavesTheButtonsInView) {
  GuiHarness g;
  g.harness().services.first_run_at_start = true;
  g.start();
  ASSERT_TRUE(g.frames_until(
      [&] { return g.app().view().engine_window().engine_setup_window.facts.has_value(); }, 2000));
  g.frames(3);
  provision::EngineAsset build;
  build.id = "eigen";
  build.backend = provision::Backend::Eigen;
  build.os = "linux";
  build.arch = "x64";
  build.version = "1.16.4";
  build.size = 40'000'000;
  build.components.push_back(provision::Component{
      "runtime",
      "A vendor runtime",
      "",
      "",
      100'000'000,
      provision::License{"Vendor Runtime License", "https://example.invalid/license"},
      {}});
  provision::ModelAsset model;
  model.id = "kata1-b18c384nbt-s1-d1";
  model.recommended = true;
  model.size = 97'000'000;
  app::updates::set_engine_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{{build}});
  app::updates::set_model_catalog(
      g.app().catalogue(), app::updates::catalogue_state::Loaded<provision::ModelAsset>{{model}});
  // From the first frame that shows it.
  g.frame();
  ASSERT_TRUE(painted_in(g, "first_run", "I accept these license terms")) << g.painter_text();
  // The buttons follow the frame closely (the body scrolls to them in a short window).
  const auto* box = g.find(toolkit::Role::CheckBox, "I accept these license terms");
  const auto* download = g.find(toolkit::Role::Button, "Download");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(download, nullptr);
  EXPECT_GT(download->bounds.min.y, box->bounds.max.y);
  EXPECT_LT(download->bounds.min.y - box->bounds.max.y, 40.0F);
  // The box inside the frame can be ticked.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "I accept these license terms"));
  g.frames(2);
  const auto& licences = g.ui_states().first_run.licences;
  ASSERT_TRUE(licences);
  EXPECT_TRUE(licences->accepted);
}

provision::job::InstallProgress progress(std::uint64_t job, std::uint64_t received,
                                         std::uint64_t total, double rate) {
  provision::job::InstallProgress p;
  p.job = job;
  p.kind = provision::job::DownloadKind::Engine;
  p.progress.received = received;
  p.progress.total = total;
  p.progress.rate = rate;
  return p;
}

TEST(InstallOverlay, FollowsTheJobAndGoesFourSecondsAfterReady) {
  GuiHarness g;
  g.start();
  g.frame();
  // A job under way, as the flow leaves it when it spawns one.
  provision::EngineAsset build;
  build.id = "cuda-1";
  build.version = "1.16.0";
  build.backend = provision::Backend::Cuda;
  provision::ModelAsset model;
  model.id = "kata1-b18c384nbt-s1-d1";
  constexpr std::uint64_t JOB = 7;
  {
    app::engine_window::InstallFlowState& s = g.app().engine_window().state_mut().install_flow;
    s.flow.plan = ifl::InstallPlan{model, build};
    s.flow.job = JOB;
    s.flow.counter = JOB;
    s.flow.stage = ifl::downloading(ifl::AssetKind::Engine);
  }
  g.harness().post(ue::SetupProgress{std::make_shared<provision::job::InstallProgress>(
      progress(JOB, 41'000'000, 97'000'000, 6.2e6))});
  g.frames(2);
  EXPECT_TRUE(painted_in(g, "install_overlay", "Downloading the engine: KataGo 1.16.0"))
      << g.painter_text();
  EXPECT_TRUE(painted_in(g, "install_overlay", "41.0 MB of 97.0 MB"));
  EXPECT_TRUE(painted_in(g, "install_overlay", "Cancel"));
  // A report of another job changes nothing.
  g.harness().post(ue::SetupJobReport{std::make_shared<provision::setup::StageEvent>(
      provision::setup::StageEvent{JOB + 1, provision::setup::Stage::Testing})});
  g.frame();
  EXPECT_TRUE(painted_in(g, "install_overlay", "41.0 MB of 97.0 MB"));
  g.harness().post(ue::SetupJobReport{std::make_shared<provision::setup::StageEvent>(
      provision::setup::StageEvent{JOB, provision::setup::Stage::Testing})});
  g.frames(2);
  EXPECT_TRUE(painted_in(g, "install_overlay", "Testing the engine"));
  // It passes: the pair becomes the settings' and the engine restarts once.
  auto outcome = std::make_shared<provision::setup::SetupOutcome>();
  outcome->job = JOB;
  outcome->result = engine::SmokeReport{};
  provision::InstalledEngine installed;
  installed.executable = g.harness().data_dir / "engines/cuda-1/katago";
  outcome->installed_engine = installed;
  provision::InstalledModel installed_model;
  installed_model.file = g.harness().data_dir / "models/m.bin.gz";
  outcome->installed_model = installed_model;
  g.harness().post(ue::SmokeTestResult{outcome});
  g.frames(2);
  EXPECT_TRUE(painted_in(g, "install_overlay", "Engine and model ready"));
  EXPECT_EQ(g.app().view().settings().engine.executable, installed.executable);
  EXPECT_EQ(g.app().view().settings().engine.model, installed_model.file);
  g.harness().advance(std::chrono::milliseconds(3900));
  g.frames(2);
  EXPECT_TRUE(painted_in(g, "install_overlay", "Engine and model ready"));
  g.harness().advance(std::chrono::milliseconds(200));
  g.frames(2);
  EXPECT_FALSE(painted_in(g, "install_overlay", "ready"));
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(
      g.app().view().engine_window().install_flow.flow.stage));
}

TEST(InstallOverlay, AFailureOffersResumeDetailsAndDismiss) {
  GuiHarness g;
  g.start();
  g.frame();
  {
    app::engine_window::InstallFlowState& s = g.app().engine_window().state_mut().install_flow;
    s.flow.job = 3;
    s.flow.counter = 3;
    s.flow.stage = ifl::stage::Failed{"connection reset by peer", "download", true, true};
  }
  g.frames(2);
  EXPECT_TRUE(painted_in(g, "install_overlay", "The download step failed:"));
  EXPECT_TRUE(painted_in(g, "install_overlay", "Resume"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Details"));
  g.frames(2);
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::EngineSetup));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Dismiss"));
  g.frames(2);
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Idle>(
      g.app().view().engine_window().install_flow.flow.stage));
  EXPECT_FALSE(painted_in(g, "install_overlay", "Resume"));
}

// A retry that would download more over a metered connection asks first; Not now leaves the
// failure as it was, the sized button retries with the download allowed. Unknown or unmetered
// connections, and a retry with nothing left to download, retry at once. A question left open
// belongs to its job: a new job shows the row of buttons again.
TEST(InstallOverlay, AMeteredRetryAsksFirstWithTheSize) {
  struct Case {
    const char* name;
    ifl::MeteredAnswer metered;
    std::uint64_t left;
    bool resumable;
    bool asks;
  } cases[] = {
      {"metered, resumable", ifl::MeteredAnswer::Metered, 56'000'000, true, true},
      {"metered, from the start", ifl::MeteredAnswer::Metered, 56'000'000, false, true},
      {"metered, nothing left", ifl::MeteredAnswer::Metered, 0, true, false},
      {"not known", ifl::MeteredAnswer::Unknown, 56'000'000, true, false},
      {"not metered", ifl::MeteredAnswer::NotMetered, 56'000'000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiHarness g;
    g.start();
    g.frame();
    auto fail = [&](std::uint64_t job) {
      app::engine_window::InstallFlowState& s = g.app().engine_window().state_mut().install_flow;
      s.flow.job = job;
      s.flow.counter = job;
      s.flow.metered = c.metered;
      s.flow.bytes_to_download = c.left;
      s.flow.stage = ifl::stage::Failed{"connection reset by peer", "download", true, c.resumable};
    };
    auto job = [&] { return g.app().view().engine_window().install_flow.flow.job; };
    fail(3);
    g.frames(2);
    const char* retry = c.resumable ? "Resume" : "Try again";
    const char* sized = c.resumable ? "Resume, up to 56.0 MB" : "Download again, up to 56.0 MB";
    const char* question = c.resumable ? "This connection is metered. Resume the download?"
                                       : "This connection is metered. Download again?";
    ASSERT_TRUE(g.click(toolkit::Role::Button, retry)) << g.painter_text();
    g.frames(2);
    if (!c.asks) {
      EXPECT_NE(job(), 3u) << "retried at once";
      EXPECT_FALSE(painted_in(g, "install_overlay", "This connection is metered."));
      continue;
    }
    EXPECT_EQ(job(), 3u);
    EXPECT_NE(overlay_text(g).find(question), std::string::npos) << overlay_text(g);
    EXPECT_FALSE(painted_in(g, "install_overlay", "Details"));
    ASSERT_TRUE(g.click(toolkit::Role::Button, "Not now"));
    g.frames(2);
    EXPECT_EQ(job(), 3u);
    EXPECT_TRUE(std::holds_alternative<ifl::stage::Failed>(
        g.app().view().engine_window().install_flow.flow.stage));
    EXPECT_EQ(overlay_text(g).find(question), std::string::npos);
    EXPECT_TRUE(painted_in(g, "install_overlay", "Details"));
    // Asked again, and then the job is replaced: the new job's failure shows its buttons.
    ASSERT_TRUE(g.click(toolkit::Role::Button, retry));
    g.frames(2);
    ASSERT_NE(overlay_text(g).find(question), std::string::npos);
    fail(4);
    g.frames(2);
    EXPECT_EQ(overlay_text(g).find(question), std::string::npos);
    ASSERT_TRUE(g.click(toolkit::Role::Button, retry));
    g.frames(2);
    ASSERT_TRUE(g.click(toolkit::Role::Button, sized)) << g.painter_text();
    g.frames(2);
    EXPECT_NE(job(), 4u) << "the allowed retry spawns a new job";
    EXPECT_FALSE(painted_in(g, "install_overlay", "was not confirmed"));
  }
}

}  // namespace
}  // namespace tavro::ui::frame
