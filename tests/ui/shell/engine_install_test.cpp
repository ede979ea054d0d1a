// A whole install against a local HTTPS server with the program's own services: the signed engine
// catalogue arrives, First Run's Download fetches the build, tests it with the stand-in engine and
// switches to it; the install overlay shows each stage and goes four seconds after Ready; Cancel
// stops the download and Resume asks only for the rest. Started from the Engine tab, the progress
// shows in the build's row instead of the corner; a server that stalls freezes no frame.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <mutex>

#include "app/engine_window/engine_setup_state.h"
#include "app/engine_window/install_flow_state.h"
#include "app/harness/harness.h"
#include "app/updates/catalogue.h"
#include "fixtures.h"
#include "support/files.h"
#include "support/gui_harness.h"
#include "support/https_server.h"
#include "support/thread_clock.h"
#include "ui/shell/service_bundle.h"

namespace tavro::ui::frame {
namespace {

namespace fs = std::filesystem;
namespace ifl = app::install_flow;
using gui_testing::GuiHarness;
using tavro::testing::read_file;
using tavro::testing::Reply;

bool painted_in(GuiHarness& g, std::string_view layer, std::string_view text) {
  for (const auto& run : g.painted_runs())
    if (run.layer.find(layer) != std::string::npos && run.text.find(text) != std::string::npos)
      return true;
  return false;
}

gui_testing::GuiOptions stand_in() {
  gui_testing::GuiOptions o;
  o.harness = {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH};
  return o;
}

struct Install {
  GuiHarness g{stand_in()};
  // What the server's routes read: made before the server and so gone only after its threads
  // have stopped.
  std::string program = read_file(FAKE_KATAGO_PATH);
  std::mutex mutex;
  std::chrono::milliseconds pace{0};
  bool stall = false;  // the build's reply stops after its headers
  services::testing::TestKey key;
  tavro::testing::LocalHttpsServer server;

  Install() {
    shell::ServiceOptions options;
    options.ca_file = tavro::testing::ca_file();
    options.release_keys = provision::manifest::verification_keys(key.public_hex());
    auto bundle = shell::program_services(options);
    auto& h = g.harness();
    h.services.http = bundle.http;
    h.services.release_keys = bundle.release_keys;
    h.services.download_ca_file = tavro::testing::ca_file();
    h.startup.settings.engine.catalogue_url = server.base_url();
    h.startup.settings.update.check = false;
    h.install_engine();
    const std::string engines = fmt::format(
        R"({{"manifest_version":1,"engines":[{{"id":"eigen-1.16.4","version":"1.16.4",)"
        R"("build":1,"backend":"eigen","os":"linux","arch":"x64","url":"builds/katago",)"
        R"("sha256":"{}","size":{},"executable":"katago"}}]}})",
        services::testing::sha_hex(program), program.size());
    serve_signed("/katago/stable.json", engines);
    serve_signed("/katago/models.json", R"({"manifest_version":1,"models":[]})");
    server.route("GET", "/katago/builds/katago", [this](const tavro::testing::Request& r) {
      std::lock_guard lock(mutex);
      auto reply = tavro::testing::range_reply(r, program);
      if (stall) return reply.stall_after_headers();
      if (pace.count() > 0) {
        reply.chunk_size = 4 << 10;
        reply.with_pace(pace);
      }
      return reply;
    });
  }
  void serve_signed(const std::string& path, const std::string& body) {
    server.route("GET", path, Reply::text(200, body, "application/json"));
    server.route("GET", path + ".sig", Reply::text(200, key.sign(body)));
  }
  app::core::Inside& app() { return g.app(); }
  const ifl::InstallFlow& flow() { return app().view().engine_window().install_flow.flow; }
  // Starts the program and opens the Engine & Model window on its Engine tab, the catalogue and
  // this computer's facts in.
  void open_engine_tab() {
    g.start();
    ASSERT_TRUE(g.frames_until(
        [&] {
          return std::holds_alternative<app::core::engine_status::Ready>(
              app().view().engine().status);
        },
        10000));
    app().run_command(app::actions::EngineSetup{0});
    ASSERT_TRUE(g.frames_until(
        [&] {
          return app().view().engine_window().engine_setup_window.facts.has_value() &&
                 !flow().probe_pending && painted_in(g, "engine_setup", "Eigen (CPU)");
        },
        10000))
        << g.painter_text();
  }
  // Starts the program and opens First Run with its plan ready.
  void open_first_run() {
    g.start();
    ASSERT_TRUE(g.frames_until(
        [&] {
          return std::holds_alternative<app::core::engine_status::Ready>(
              app().view().engine().status);
        },
        10000));
    app().apply(app::engine_window::OpenFirstRun{});
    ASSERT_TRUE(g.frames_until([&] { return painted_in(g, "first_run", "Download"); }, 10000))
        << g.painter_text();
    // Downloads wait for the answer of the metered probe. The prompt grows by a row when this
    // computer's facts come in and shrinks by one when the catalogue's check ends, moving its
    // buttons: a click waits for both, or it may land where Download was a frame before.
    ASSERT_TRUE(g.frames_until(
        [&] {
          return !flow().probe_pending &&
                 app().view().engine_window().engine_setup_window.facts.has_value() &&
                 !app::updates::catalogue_checking(app().view().updates().catalogue());
        },
        10000))
        << g.painter_text();
    g.frames(2);
  }
};

TEST(EngineInstall, FirstRunDownloadInstallsTestsAndSwitches) {
  Install t;
  t.open_first_run();
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Download")) << t.g.painter_text();
  t.g.frame();
  ASSERT_TRUE(ifl::running(t.flow().stage));
  bool saw_testing = false;
  ASSERT_TRUE(t.g.frames_until(
      [&] {
        saw_testing = saw_testing || painted_in(t.g, "install_overlay", "Testing");
        return std::holds_alternative<ifl::stage::Ready>(t.flow().stage);
      },
      20000))
      << t.g.painter_text();
  t.g.frames(2);
  const fs::path installed = t.g.harness().data_dir / "engines" / "eigen-1.16.4" / "katago";
  EXPECT_EQ(read_file(installed), t.program);
  EXPECT_EQ(t.app().view().settings().engine.executable, installed);
  EXPECT_TRUE(painted_in(t.g, "install_overlay", "ready")) << t.g.painter_text();
  // The record says the build passed its test.
  const auto record =
      provision::InstalledEngine::parse(read_file(installed.parent_path() / "install.json"));
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->verified);
  // Four seconds after Ready was first drawn, by the App's clock, the overlay goes.
  t.g.harness().advance(std::chrono::milliseconds(4100));
  t.g.frames(2);
  EXPECT_FALSE(painted_in(t.g, "install_overlay", "ready"));
  (void)saw_testing;  // the test stage may pass between two frames
}

TEST(EngineInstall, CancelStopsTheDownloadAndResumeSendsRange) {
  Install t;
  t.pace = std::chrono::milliseconds(50);  // about 80 KB/s: several seconds for the build
  t.open_first_run();
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Download"));
  ASSERT_TRUE(t.g.frames_until(
      [&] {
        const auto* d = std::get_if<ifl::stage::Downloading>(&t.flow().stage);
        return d && d->received > 0;
      },
      10000));
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Cancel")) << t.g.painter_text();
  t.g.frames(2);
  ASSERT_TRUE(std::holds_alternative<ifl::stage::Canceled>(t.flow().stage));
  // The job lets go of the partial file once it sees the cancel.
  const fs::path part = t.g.harness().data_dir / "engines" / "eigen-1.16.4" / "katago.part";
  const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::uint64_t kept = 0;
  while (std::chrono::steady_clock::now() < settled) {
    std::error_code ec;
    const auto a = fs::file_size(part, ec);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto b = fs::file_size(part, ec);
    if (!ec && a == b && b > 0) {
      kept = b;
      break;
    }
  }
  ASSERT_GT(kept, 0U) << "the partial download is kept for a resume";
  EXPECT_LT(kept, t.program.size());
  {
    std::lock_guard lock(t.mutex);
    t.pace = std::chrono::milliseconds(0);
  }
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Resume")) << t.g.painter_text();
  ASSERT_TRUE(t.g.frames_until(
      [&] { return std::holds_alternative<ifl::stage::Ready>(t.flow().stage); }, 20000))
      << t.g.painter_text();
  std::vector<std::string> ranges;
  for (const auto& r : t.server.requests())
    if (r.path == "/katago/builds/katago") ranges.push_back(r.header("range").value_or("-"));
  ASSERT_EQ(ranges.size(), 2U);
  EXPECT_EQ(ranges[0], "-");
  EXPECT_EQ(ranges[1], fmt::format("bytes={}-", kept));
}

// From the Engine tab the install shows beside its build, with its own Cancel, and the corner box
// stays away; once canceled the row is no longer installing and the box says why.
TEST(EngineInstall, TheEngineTabShowsTheInstallInTheBuildsRow) {
  Install t;
  t.pace = std::chrono::milliseconds(50);
  t.open_engine_tab();
  // The build is not downloaded and needs no licence: choosing it downloads it.
  ASSERT_TRUE(t.g.click_text("Eigen (CPU)"));
  ASSERT_TRUE(t.g.frames_until(
      [&] {
        const auto* d = std::get_if<ifl::stage::Downloading>(&t.flow().stage);
        return d && d->received > 0;
      },
      10000));
  t.g.frames(2);
  EXPECT_EQ(t.flow().origin, ifl::Origin::EngineTab);
  EXPECT_TRUE(painted_in(t.g, "engine_setup", "Downloading the engine")) << t.g.painter_text();
  EXPECT_FALSE(painted_in(t.g, "install_overlay", "Downloading")) << t.g.painter_text();
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Cancel"));
  t.g.frames(2);
  ASSERT_TRUE(std::holds_alternative<ifl::stage::Canceled>(t.flow().stage));
  EXPECT_FALSE(painted_in(t.g, "engine_setup", "Downloading the engine"));
  EXPECT_TRUE(painted_in(t.g, "install_overlay", "The install was canceled")) << t.g.painter_text();
}

// A server that sends the headers and then nothing: every frame stays cheap while the download
// waits, and Cancel ends it at once.
TEST(EngineInstall, AStallingServerFreezesNoFrameAndCancelEndsTheWait) {
  Install t;
  t.stall = true;
  t.open_first_run();
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Download"));
  t.g.frame();
  ASSERT_TRUE(ifl::running(t.flow().stage));
  // The catalogues' four requests, then the build's.
  ASSERT_TRUE(t.server.wait_for_requests(5, std::chrono::seconds(10)));
  double slowest = 0;
  for (int i = 0; i < 50; ++i) {
    const double before = bench_timing::thread_cpu_ms();
    t.g.frame();
    slowest = std::max(slowest, bench_timing::thread_cpu_ms() - before);
  }
  EXPECT_TRUE(ifl::running(t.flow().stage));
  EXPECT_LT(slowest, 250.0);
  ASSERT_TRUE(t.g.click(toolkit::Role::Button, "Cancel")) << t.g.painter_text();
  t.g.frames(2);
  EXPECT_TRUE(std::holds_alternative<ifl::stage::Canceled>(t.flow().stage));
}

}  // namespace
}  // namespace tavro::ui::frame
