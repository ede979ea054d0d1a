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

#include "app/app/app.h"
#include "app/app/update_banner.h"
#include "app/shell/scenes.h"
#include "support/https_server.h"
#include "support/window_run.h"

namespace tavro::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace ue = runtime::ui_event;
namespace up = services::updates;
namespace su = services::self_update;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  // The pointer in `name` is kept, not the text behind it, so the name has to outlive the object;
  // a string literal does.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, because setenv may change or free the text
    // getenv pointed to. A variable that was unset leaves `old_` empty, and the destructor then
    // removes it rather than setting it to an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would put the old value back a second time, perhaps after someone else had changed the
  // variable.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The artifact names the processor this test was built for, so that the release has something to
// offer on either machine. The checksum is only well formed: 64 hex digits, the length of a
// SHA-256.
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
  a.sha256 = std::string(64, 'a');
  r.artifacts.push_back(a);
  return r;
}

// Feeds in the event a finished update check would send, so no check goes over the network.
void offer_release(app::App& a, const std::string& url) {
  up::UpdateCheck check;
  check.release = release(url);
  a.handle_event(ue::UpdateCheckDone{std::make_shared<up::UpdateCheck>(std::move(check))});
}

provision::ModelAsset model(std::string id) {
  provision::ModelAsset m;
  m.id = std::move(id);
  return m;
}

// The part of the picture inside `r` (in points; `scale` pixels a point), with a margin.
gui::Picture cut(const gui::Picture& p, gui::Rect r, float scale) {
  // The margin can reach past the picture's edge, and turning a negative float into an unsigned
  // number is undefined, so the clamp comes before the cast. With min.x = 2 and scale 2, (2 - 4) *
  // 2 = -4 becomes 0.
  const auto clampi = [](float v, std::uint32_t hi) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0F, static_cast<float>(hi)));
  };
  const std::uint32_t x0 = clampi((r.min.x - 4) * scale, p.width);
  const std::uint32_t x1 = clampi((r.max.x + 4) * scale, p.width);
  const std::uint32_t y0 = clampi((r.min.y - 4) * scale, p.height);
  const std::uint32_t y1 = clampi((r.max.y + 4) * scale, p.height);
  gui::Picture out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.reserve(std::size_t{out.width} * out.height * 4);
  for (std::uint32_t y = y0; y < y1; ++y) {
    // Four bytes a pixel: skip y whole rows of the source, then x0 pixels. The row copied is as
    // wide as the cut, not as the source.
    const auto* row = p.rgba.data() + (std::size_t{y} * p.width + x0) * 4;
    out.rgba.insert(out.rgba.end(), row, row + std::size_t{out.width} * 4);
  }
  return out;
}

// The cuts one under the other, 8 pixels of grey between them.
gui::Picture stack(const std::vector<gui::Picture>& parts) {
  gui::Picture out;
  for (const auto& p : parts) {
    out.width = std::max(out.width, p.width);
    // The gap is counted after the last part too, so two cuts of 40 and 50 rows give a sheet of
    // 106. The copy loop steps by the same p.height + 8, and the two must stay equal or rows would
    // be written past the end.
    out.height += p.height + 8;
  }
  // Everything starts as grey; a part narrower than the widest one leaves it showing on its right.
  out.rgba.assign(std::size_t{out.width} * out.height * 4, 128);
  std::uint32_t top = 0;
  for (const auto& p : parts) {
    for (std::uint32_t y = 0; y < p.height; ++y)
      std::copy_n(p.rgba.data() + std::size_t{y} * p.width * 4, std::size_t{p.width} * 4,
                  out.rgba.data() + (std::size_t{top + y} * out.width) * 4);
    top += p.height + 8;
  }
  return out;
}

class UpdateBannerSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(UpdateBannerSheet, EveryStateOfBothRows) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  // An AppImage copy, so that the release row offers Update and restart; the release's address
  // never answers, so the download stays under way while the sheet is taken.
  const fs::path folder = fs::temp_directory_path() / ("tavro-banner-sheet-" + language);
  // Clears what a run that broke off may have left. The language in the folder's name keeps the
  // two parameters apart.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path image = folder / "Tavro.AI.AppImage";
  // The unnamed stream is closed at the end of the statement, so the file is complete before the
  // app can look at it.
  std::ofstream(image) << "image";
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  ASSERT_FALSE(ec);
  // Both variables are set before the window is made and, being declared earlier, are put back
  // after the window is gone. The same order keeps the server alive for as long as the window.
  ScopedEnv appimage("APPIMAGE", image.string());
  ScopedEnv appdir("APPDIR", exe.parent_path().string());
  tavro::testing::LocalHttpsServer server;
  server.route("GET", "/Tavro.AI-9.0.0.AppImage", tavro::testing::Reply::silence());

  gui_testing::LiveWindow w;
  w.harness().install_engine();  // no engine notice over the banner's right end
  w.harness().startup.settings.display.language = language;
  w.harness().services.download_ca_file = tavro::testing::ca_file();
  // The two halves come at different times: the bounds at once, the picture later through a
  // callback. An empty `banner` means the banner was not found when the shot was asked for.
  struct Taken {
    gui::Picture picture;
    std::optional<gui::Rect> banner;
  };
  const std::vector<std::string> names{"engine-model",        "engine-faster",  "release-offered",
                                       "release-downloading", "release-failed", "release-staged"};
  std::map<std::string, Taken> shots;
  float scale = 1.0F;
  auto status = w.run(
      [&](gui::Context& ui, int frame) {
        // Asks for the next frame each time, since the script below counts frames and no input
        // arrives to cause them.
        ui.request_repaint();
        app::App& a = *w.app();
        auto shoot = [&](const std::string& name) {
          if (const auto* n = ui.access().find(gui::Role::Group, "update_banner"))
            shots[name].banner = n->bounds;
          scale = static_cast<float>(ImGui::GetIO().DisplayFramebufferScale.x);
          // The callback runs after `shoot` has returned, so it holds its own copy of the name;
          // `shots` may be held by reference because it outlives the run.
          ui.push_command(gui::command::Screenshot{
              [&shots, name](gui::Picture p) { shots[name].picture = std::move(p); }});
        };
        // The frames are a script: each state is set up, shot four frames after its last change,
        // and followed by the next state one frame later. Moving one case means moving those after
        // it.
        switch (frame) {
          case 5: {
            app::EngineOffer o;
            o.model = model("kata1-b28c512");
            a.show_update_offer(o);
            break;
          }
          case 9:
            shoot("engine-model");
            break;
          case 10: {
            app::EngineOffer o;
            o.model = model("kata1-b28c512");
            o.engine.emplace();
            o.engine->id = "cuda-2";
            o.engine->version = "1.16.0";
            o.engine->backend = provision::Backend::Cuda;
            o.engine->size = 612'000'000;
            o.faster_device = "NVIDIA GeForce RTX 4090";
            a.show_update_offer(o);
            break;
          }
          case 14:
            shoot("engine-faster");
            break;
          case 15:
            // The engine row is dismissed first, so that it does not stand in the cuts of the
            // release row.
            a.press_update_strip(app::UpdateRow::Engine, up::Button::Dismiss);
            offer_release(a, server.url("/Tavro.AI-9.0.0.AppImage"));
            break;
          case 19:
            shoot("release-offered");
            break;
          case 20:
            a.press_update_strip(app::UpdateRow::Release, up::Button::UpdateAndRestart);
            break;
          case 22:
            // 150 of 200 bytes gives the 75% on the sheet; no real byte arrives from the silent
            // server.
            a.handle_event(ue::SelfUpdateProgress{150, 200});
            break;
          case 26:
            shoot("release-downloading");
            break;
          case 27:
            // The failure is handed in as the event a real update flow would end with, so the disk
            // need not be full.
            a.handle_event(ue::SelfUpdateDone{std::make_shared<su::FlowDone>(
                su::FlowDone{std::unexpected(su::FlowError{su::StagingError{su::StagingError::Io{
                    su::StagingStep::Copying, "No space left on device"}}})})});
            break;
          case 31:
            shoot("release-failed");
            break;
          case 32:
            // Leaves the failed state and offers the release afresh, so the staged result below
            // does not land on the failed row.
            a.press_update_strip(app::UpdateRow::Release, up::Button::Dismiss);
            offer_release(a, server.url("/Tavro.AI-9.0.0.AppImage"));
            a.handle_event(ue::SelfUpdateDone{std::make_shared<su::FlowDone>(su::FlowDone{
                su::Staged{su::target::AppImage{folder / "none.AppImage"}, folder / "none"}})});
            break;
          case 36:
            shoot("release-staged");
            break;
          case 40:
            // Four more frames after the last shot let its callback run before the window closes.
            return false;
          default:
            break;
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  std::vector<gui::Picture> parts;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto found = shots.find(name);
    // Fatal checks, as the lines below follow the iterator and the optional. An entry may exist
    // with bounds but no picture, hence the separate test of the width.
    ASSERT_NE(found, shots.end());
    ASSERT_TRUE(found->second.banner) << "the banner is shown";
    ASSERT_GT(found->second.picture.width, 0U);
    parts.push_back(cut(found->second.picture, *found->second.banner, scale));
    gui_testing::Shot shot{parts.back().width, parts.back().height, parts.back().rgba};
    EXPECT_FALSE(shot.blank()) << "the banner has ink";
  }
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  const auto error = scenes::write_png(stack(parts), out / ("update-banner-" + language + ".png"));
  EXPECT_FALSE(error.has_value()) << *error;
  fs::remove_all(folder, ec);
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdateBannerSheet, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::shell
