// The Engine & Model window's Logs tab and the blocked-build notice in a real window (CI runs this
// under xvfb-run), in English and Japanese: the Logs tab over a short engine log (a note, stderr
// and stdout lines), the notice at the foot of the Engine tab's This computer section, and the
// notice in the First Run prompt; and the manual's figures of the window (the sample builds, the
// sample Model tab, the Logs tab, option rows and the update strip) in a window of the test's own,
// on two sheets. Each window is cut
// out of the main window into a PNG of its own in <build>/review-sheets for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/engine_window/engine_setup_state.h"
#include "app/harness/harness.h"
#include "app/updates/catalogue.h"
#include "i18n/localizer.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"
#include "ui/help_examples/engine/window_copies.h"

namespace tavro::ui::frame {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The part of the picture inside `r` (in points; `scale` pixels a point), with a margin.
toolkit::Picture cut(const toolkit::Picture& p, toolkit::Rect r, float scale) {
  const auto clampi = [](float v, std::uint32_t hi) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0F, static_cast<float>(hi)));
  };
  const std::uint32_t x0 = clampi((r.min.x - 4) * scale, p.width);
  const std::uint32_t x1 = clampi((r.max.x + 4) * scale, p.width);
  const std::uint32_t y0 = clampi((r.min.y - 4) * scale, p.height);
  const std::uint32_t y1 = clampi((r.max.y + 4) * scale, p.height);
  toolkit::Picture out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.reserve(std::size_t{out.width} * out.height * 4);
  for (std::uint32_t y = y0; y < y1; ++y) {
    const auto* row = p.rgba.data() + (std::size_t{y} * p.width + x0) * 4;
    out.rgba.insert(out.rgba.end(), row, row + std::size_t{out.width} * 4);
  }
  return out;
}

provision::EngineAsset asset(std::string id, provision::Backend backend) {
  provision::EngineAsset b;
  b.id = std::move(id);
  b.version = "1.16.0";
  b.backend = backend;
  b.os = "linux";
  b.arch = "x64";
  b.size = 60'000'000;
  return b;
}

// A ROCm build ranked above the OpenCL one for an AMD GPU whose device nodes this account may not
// open (both owned by the group render).
void store_blocked_build(app::core::Inside& a) {
  std::vector<provision::EngineAsset> rows = {asset("cl", provision::Backend::Opencl),
                                              asset("rocm", provision::Backend::Rocm)};
  provision::Requirement needs;
  needs.v = provision::Requirement::AmdGpu{{"gfx1030"}};
  rows[1].requires_ = {needs};
  rows[0].priority = 20;
  rows[1].priority = 25;
  app::updates::set_engine_catalog(
      a.catalogue(), app::updates::catalogue_state::Loaded<provision::EngineAsset>{rows});
  {
    app::engine_window::EngineSetupWindowState& s =
        a.engine_window().state_mut().engine_setup_window;
    provision::Device d;
    d.name = "AMD Radeon RX 6800";
    d.vendor = provision::GpuVendor{provision::GpuVendor::Kind::Amd};
    d.integrated = false;
    d.memory = 16ULL << 30;
    d.amd = provision::AmdDevice{"gfx1030", true};
    s.facts->machine.gpus.devices = {d};
    s.facts->machine.gpus.amd_gfx_targets.clear();
    s.facts->machine.os = 0;
    s.facts->machine.arm64 = false;
    s.facts->amd.blocked = {"gfx1030"};
    const auto denied = std::make_error_code(std::errc::permission_denied);
    s.facts->amd.denied = {
        provision::DeniedDevice{"/dev/kfd", denied, "Permission denied", "render", false},
        provision::DeniedDevice{"/dev/dri/renderD128", denied, "Permission denied", "render",
                                false}};
  }
}

void fill_log(const std::shared_ptr<engine::EngineLog>& log) {
  if (!log) return;
  log->clear();
  log->push(engine::LogStream::Note,
            "started: katago analysis -config analysis.cfg -model "
            "kata1-b18c384nbt-s9996604416-d4316597426.bin.gz");
  log->push(engine::LogStream::Stderr, "2026-09-25 09:41:06+0000: Analysis Engine starting...");
  log->push(engine::LogStream::Stderr, "2026-09-25 09:41:06+0000: KataGo v1.16.0");
  log->push(engine::LogStream::Stderr,
            "OpenCL backend thread 0: Found GPU AMD Radeon RX 6800 memory 17163091968");
  log->push(engine::LogStream::Stderr,
            "2026-09-25 09:41:09+0000: Started, ready to begin handling requests");
  log->push(engine::LogStream::Stdout, R"({"id":"version","version":"1.16.0"})");
  log->push(engine::LogStream::Stdout,
            R"({"id":"q1","isDuringSearch":true,"moveInfos":[{"move":"Q16","visits":38}]})");
  log->push(engine::LogStream::Note, "exited with status 0");
}

// Scrolls the Engine tab's body of the Engine & Model window to its foot, where This computer
// ends with the notice (the window is 640 points tall).
void scroll_engine_tab_down() {
  const std::string name = i18n::tr("wizard-window-title") + "###window engine_setup";
  if (ImGui::Begin(name.c_str())) {
    if (ImGui::BeginChild("engine_tab_body")) ImGui::SetScrollY(ImGui::GetScrollMaxY());
    ImGui::EndChild();
  }
  ImGui::End();
}

class EngineLogsSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(EngineLogsSheet, LogsTabAndTheBlockedBuildNotice) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  gui_testing::LiveWindow w;
  w.harness().install_engine();
  w.harness().startup.settings.display.language = language;
  struct Taken {
    toolkit::Picture picture;
    std::optional<toolkit::Rect> window;
  };
  std::map<std::string, Taken> shots;
  float scale = 1.0F;
  int facts_at = -1;
  bool first_run_notice = false;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        auto shoot = [&](const std::string& name, const std::string& title) {
          if (const auto* n = ui.access().find(toolkit::Role::Window, title))
            shots[name].window = n->bounds;
          scale = static_cast<float>(ImGui::GetIO().DisplayFramebufferScale.x);
          ui.push_command(toolkit::command::Screenshot{
              [&shots, name](toolkit::Picture p) { shots[name].picture = std::move(p); }});
        };
        const std::string engine_title = i18n::tr("wizard-window-title");
        if (frame == 5) {
          fill_log(w.harness().engine_log);
          a.run_command(app::actions::EngineSetup{2});
        } else if (frame == 12) {
          shoot("logs", engine_title);
        } else if (frame == 14) {
          a.run_command(app::actions::EngineSetup{0});
        } else if (frame > 14 && facts_at < 0) {
          if (a.view().engine_window().engine_setup_window.facts) {
            store_blocked_build(a);
            facts_at = frame;
          }
        } else if (facts_at >= 0 && frame < facts_at + 10) {
          scroll_engine_tab_down();
        } else if (facts_at >= 0 && frame == facts_at + 10) {
          shoot("this-computer", engine_title);
        } else if (facts_at >= 0 && frame == facts_at + 12) {
          a.apply(app::engine_window::OpenFirstRun{});
        } else if (facts_at >= 0 && frame == facts_at + 20) {
          first_run_notice =
              ui.access().find(toolkit::Role::Button, i18n::tr("wizard-check-again"));
          shoot("first-run", i18n::tr("wizard-first-run-title"));
        } else if (facts_at >= 0 && frame == facts_at + 24) {
          return false;
        }
        return frame < 2000;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_GE(facts_at, 0) << "this computer's facts never arrived";
  EXPECT_TRUE(first_run_notice) << "no Check again in the First Run prompt";
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  for (const char* name : {"logs", "this-computer", "first-run"}) {
    SCOPED_TRACE(name);
    const auto found = shots.find(name);
    ASSERT_NE(found, shots.end());
    ASSERT_TRUE(found->second.window) << "no window to cut out";
    gui_testing::Shot shot{found->second.picture.width, found->second.picture.height,
                           found->second.picture.rgba};
    EXPECT_FALSE(shot.blank());
    const auto error =
        scenes::write_png(cut(found->second.picture, *found->second.window, scale),
                          out / ("engine-" + std::string(name) + "-" + language + ".png"));
    EXPECT_FALSE(error.has_value()) << *error;
  }
}

TEST_P(EngineLogsSheet, TheManualsFigures) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  gui_testing::LiveWindow w;
  w.harness().install_engine();
  w.harness().startup.settings.display.language = language;
  help_examples::engine::FigureState figure;
  figure.pick.row = 4;
  figure.options["cpuctExploration"] = "0.85";
  figure.options["maxVisits"] = "200";
  // Two sheets, so that each fits the main window: the Engine tab's builds with the Model tab,
  // then the Logs tab, the option rows and the update strip.
  const std::vector<std::vector<const char*>> sheets = {{"builds", "models"},
                                                        {"logs", "options", "updates"}};
  const std::vector<std::string> names = {"engine-figures-builds-", "engine-figures-"};
  std::vector<std::optional<toolkit::Rect>> boxes(sheets.size());
  std::vector<toolkit::Picture> pictures(sheets.size());
  float scale = 1.0F;
  constexpr int FRAMES_A_SHEET = 12;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        const auto sheet = static_cast<std::size_t>(frame / FRAMES_A_SHEET);
        if (sheet >= sheets.size()) return false;
        ImGui::SetNextWindowPos({10, 40});
        ImGui::SetNextWindowSize({1180, 1000});
        ImGui::Begin("Figures of the test", nullptr, ImGuiWindowFlags_NoSavedSettings);
        for (const char* demo : sheets[sheet]) {
          ImGui::PushID(demo);
          help_examples::engine::scene(ui, demo, figure);
          ImGui::PopID();
          ImGui::Separator();
        }
        // The box ends under the last figure.
        const ImVec2 at = ImGui::GetWindowPos();
        const float bottom = ImGui::GetCursorScreenPos().y;
        const float width = ImGui::GetWindowSize().x;
        ImGui::End();
        if (frame % FRAMES_A_SHEET == 10) {
          boxes[sheet] = toolkit::Rect{{at.x, at.y}, {at.x + width, bottom}};
          scale = static_cast<float>(ImGui::GetIO().DisplayFramebufferScale.x);
          ui.push_command(toolkit::command::Screenshot{
              [&pictures, sheet](toolkit::Picture p) { pictures[sheet] = std::move(p); }});
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_TRUE(boxes[i]);
    gui_testing::Shot shot{pictures[i].width, pictures[i].height, pictures[i].rgba};
    ASSERT_FALSE(shot.blank());
    const auto error =
        scenes::write_png(cut(pictures[i], *boxes[i], scale), out / (names[i] + language + ".png"));
    EXPECT_FALSE(error.has_value()) << *error;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EngineLogsSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::frame
