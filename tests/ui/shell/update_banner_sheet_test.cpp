// The update banner in each of its states in a real window (CI runs this under xvfb-run), in
// English and Japanese: the engine row with a model only and with a faster build and a model, the
// release row offered (with Update and restart, as an AppImage copy), downloading at 75%, failed
// and staged. Each state's banner is cut out of the window and the cuts are stacked into one PNG
// in <build>/review-sheets for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "app/updates/update_banner.h"
#include "support/https_server.h"
#include "support/picture_sheet.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace ue = runtime::ui_event;
namespace up = services::updates;
namespace su = services::self_update;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv runs, because the pointer getenv returns
  // may not survive a change to the environment.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, not left as an empty string; the empty
  // optional is what tells the two cases apart.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would put the old value back a second time, at the end of its own life.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// One artifact, for the architecture the test is built for, so that it matches the machine the
// test runs on.
up::LatestRelease release(const std::string& url) {
  up::LatestRelease r;
  r.version = "9.0.0";
  up::Artifact a;
  a.os = "linux";
#if defined(__aarch64__)
  a.arch = "arm64";
#else
  a.arch = "x64";
#endif
  a.kind = up::ArtifactKind::Appimage;
  a.url = url;
  // As long as a SHA-256 in hex. The download gets no answer here, so no file is ever compared
  // with it.
  a.sha256 = std::string(64, 'a');
  r.artifacts.push_back(a);
  return r;
}

// Hands the answer straight to the App, without a real check; it is called from inside the frame
// callback.
void offer_release(app::core::Inside& a, const std::string& url) {
  up::UpdateCheck check;
  check.release = release(url);
  a.handle_event(ue::UpdateCheckDone{std::make_shared<up::UpdateCheck>(std::move(check))});
}

provision::ModelAsset model(std::string id) {
  provision::ModelAsset m;
  m.id = std::move(id);
  return m;
}

// The parameter is the language code: it goes into the settings, the temporary folder's name and
// the PNG's name, so the two runs do not share files.
class UpdateBannerSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(UpdateBannerSheet, EveryStateOfBothRows) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  // An AppImage copy, so that the release row offers Update and restart; the release's address
  // never answers, so the download stays under way while the sheet is taken.
  const fs::path folder = fs::temp_directory_path() / ("tavro-banner-sheet-" + language);
  // Clears what an earlier run left behind if it stopped at a failed assertion before its own
  // cleanup.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path image = folder / "Tavro.AI.AppImage";
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before APPIMAGE names it.
  std::ofstream(image) << "image";
  std::error_code ec;
  // APPDIR becomes the directory of the running test program, so the executable lies inside the
  // directory the variable names.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  ASSERT_FALSE(ec);
  // Both variables are set before the window is made and, being declared earlier, are put back
  // only after it is destroyed.
  ScopedEnv appimage("APPIMAGE", image.string());
  ScopedEnv appdir("APPDIR", exe.parent_path().string());
  tavro::testing::LocalHttpsServer server;
  server.route("GET", "/Tavro.AI-9.0.0.AppImage", tavro::testing::Reply::silence());

  gui_testing::LiveWindow w;
  w.harness().install_engine();  // no engine notice over the banner's right end
  w.harness().startup.settings.display.language = language;
  w.harness().services.download_ca_file = tavro::testing::ca_file();
  struct Taken {
    toolkit::Picture picture;
    // Empty when no banner was found in the frame of the shot; the checks after the run report
    // that under the shot's name.
    std::optional<toolkit::Rect> banner;
  };
  // The order of the cuts in the sheet. The map below sorts by name, so the order has to be kept
  // here, and each name must match one given to shoot.
  const std::vector<std::string> names{"engine-model",        "engine-faster",  "release-offered",
                                       "release-downloading", "release-failed", "release-staged"};
  std::map<std::string, Taken> shots;
  float scale = 1.0F;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        // Keeps frames coming without any input; the steps below are tied to frame numbers, and
        // the run ends only at frame 40.
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        // Notes the banner's bounds now and asks for the picture, which arrives through a
        // callback. The callback therefore holds its own copy of the name and writes to the same
        // entry.
        auto shoot = [&](const std::string& name) {
          if (const auto* n = ui.access().find(toolkit::Role::Group, "update_banner"))
            shots[name].banner = n->bounds;
          scale = static_cast<float>(ImGui::GetIO().DisplayFramebufferScale.x);
          ui.push_command(toolkit::command::Screenshot{
              [&shots, name](toolkit::Picture p) { shots[name].picture = std::move(p); }});
        };
        // Each state is set in one frame and shot four frames later (5 and 9, 10 and 14, 22 and
        // 26), which leaves time for the banner to be laid out and drawn.
        switch (frame) {
          case 5: {
            app::updates::EngineOffer o;
            o.model = model("kata1-b28c512");
            a.apply(app::updates::ShowOffer{o});
            break;
          }
          case 9:
            shoot("engine-model");
            break;
          case 10: {
            app::updates::EngineOffer o;
            o.model = model("kata1-b28c512");
            // The engine is optional in an offer: left empty in the first state, filled here so
            // the row speaks of a faster build as well as the model.
            o.engine.emplace();
            o.engine->id = "cuda-2";
            o.engine->version = "1.16.0";
            o.engine->backend = provision::Backend::Cuda;
            o.engine->size = 612'000'000;
            o.faster_device = "NVIDIA GeForce RTX 4090";
            a.apply(app::updates::ShowOffer{o});
            break;
          }
          case 14:
            shoot("engine-faster");
            break;
          case 15:
            // The engine row is dismissed in the same frame as the release is offered, so that the
            // following shots are of the release row.
            a.apply(app::updates::PressUpdateStrip{app::updates::UpdateRow::Engine,
                                                   up::Button::Dismiss});
            offer_release(a, server.url("/Tavro.AI-9.0.0.AppImage"));
            break;
          case 19:
            shoot("release-offered");
            break;
          case 20:
            a.apply(app::updates::PressUpdateStrip{app::updates::UpdateRow::Release,
                                                   up::Button::UpdateAndRestart});
            break;
          case 22:
            // The silent server sends no progress, so it is given by hand: 150 of 200 is the 75%
            // in the picture.
            a.handle_event(ue::SelfUpdateProgress{150, 200});
            break;
          case 26:
            shoot("release-downloading");
            break;
          case 27:
            // The failure is made by hand too, as an error in the copying step, while the real
            // request is still waiting for its answer.
            a.handle_event(ue::SelfUpdateDone{std::make_shared<su::FlowDone>(
                su::FlowDone{std::unexpected(su::FlowError{su::StagingError{su::StagingError::Io{
                    su::StagingStep::Copying, "No space left on device"}}})})});
            break;
          case 31:
            shoot("release-failed");
            break;
          case 32:
            // Dismissing the failure comes first, then a fresh offer, then the staged result, so
            // the staged row has a release to speak of.
            a.apply(app::updates::PressUpdateStrip{app::updates::UpdateRow::Release,
                                                   up::Button::Dismiss});
            offer_release(a, server.url("/Tavro.AI-9.0.0.AppImage"));
            // Neither path is created by the test; the result only puts the row in its staged
            // state.
            a.handle_event(ue::SelfUpdateDone{std::make_shared<su::FlowDone>(su::FlowDone{
                su::Staged{su::target::AppImage{folder / "none.AppImage"}, folder / "none"}})});
            break;
          case 36:
            shoot("release-staged");
            break;
          // Returning false ends the run, four frames after the last shot was asked for, so its
          // picture can still arrive.
          case 40:
            return false;
          default:
            break;
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  std::vector<toolkit::Picture> parts;
  // Goes through the names, not the map, so a shot that was never taken fails here with its name
  // in the trace.
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto found = shots.find(name);
    ASSERT_NE(found, shots.end());
    ASSERT_TRUE(found->second.banner) << "the banner is shown";
    ASSERT_GT(found->second.picture.width, 0U);
    // The bounds are in window units and the picture in framebuffer pixels: at a scale of 2, a
    // banner 400 units wide is 800 pixels wide.
    parts.push_back(picture_sheet::cut(found->second.picture, *found->second.banner, scale));
    gui_testing::Shot shot{parts.back().width, parts.back().height, parts.back().rgba};
    EXPECT_FALSE(shot.blank()) << "the banner has ink";
  }
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  // The writer returns an error only on failure, and gtest evaluates the streamed message only
  // when the check fails, so the empty optional is not dereferenced.
  const auto error = frame::scenes::write_png(picture_sheet::stack(parts),
                                              out / ("update-banner-" + language + ".png"));
  EXPECT_FALSE(error.has_value()) << *error;
  // With an error code the removal does not throw, so a folder that cannot be deleted does not
  // fail the test.
  fs::remove_all(folder, ec);
}

// The generator makes the language the suffix of the test's name, so a failure shows which sheet
// it belongs to.
INSTANTIATE_TEST_SUITE_P(Languages, UpdateBannerSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::shell
