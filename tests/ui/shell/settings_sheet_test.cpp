// The Settings window in a real window (CI runs this under xvfb-run), in English, German and
// Japanese: inside the main window it is 520 by 560 points and centred (a native window of its
// own is toolkit_window_test's). The recording dialog of the Shortcuts tab and the colour picker of
// the Theme tab are written as PNGs into <build>/review-sheets for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/core/windows_registry.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/window_run.h"
#include "ui/frame/scenes.h"
#include "ui/windows/settings/settings_pages.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The parameter is the language code, which goes into the startup settings and into the names of
// the pictures.
class SettingsSheet : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsSheet, RecordingDialogAndPickerOverTheWindowCentred) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const std::string language = GetParam();
  gui_testing::LiveWindow w;
  // Set before the run begins, so the first frame already has this language and accent.
  w.harness().startup.settings.display.language = language;
  w.harness().startup.settings.display.accent_color = "#e08a2c";
  std::map<std::string, toolkit::Picture> shots;
  std::optional<toolkit::Rect> window_rect;
  toolkit::Vec2 screen{};
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        // The name is copied into the callback because the picture may arrive after this lambda
        // has returned; the map outlives the run, so a reference is enough.
        auto shoot = [&](std::string name) {
          ui.push_command(toolkit::command::Screenshot{
              [&shots, name](toolkit::Picture p) { shots[name] = std::move(p); }});
        };
        // The gaps between steps give the window frames to lay out and paint: each picture is
        // asked for six frames after its dialog or picker opens, and the run goes on four frames
        // past the last request.
        switch (frame) {
          case 5:
            a.questions().set_settings_tab(4);
            a.perform(keymap::Action::ShowSettings);
            break;
          case 10:
            windows::settings::begin_key_recording(ui, a.view(), keymap::Action::Save);
            break;
          case 16:
            // Looked up by its translated title; if it is not found, the rectangle stays empty and
            // the assertion after the run fails.
            if (const auto* n = ui.access().find(toolkit::Role::Window, i18n::tr("settings-title")))
              window_rect = n->bounds;
            screen = {ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y};
            shoot("keys-recording");
            break;
          case 20:
            a.questions().set_settings_tab(2);
            break;
          case 24:
            windows::settings::open_accent_picker(ui);
            break;
          case 30:
            shoot("theme-picker");
            break;
          case 34:
            return false;
          default:
            break;
        }
        return true;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_TRUE(window_rect);
  const float zoom = 1.0F;
  EXPECT_NEAR(window_rect->width(), 520 * zoom, 1.0F);
  // A screen lower than the window limits its height: at 500 points high, 500 is expected, not
  // 560.
  EXPECT_NEAR(window_rect->height(), std::min(560 * zoom, screen.y), 1.0F);
  // Only the horizontal centre is checked: on a screen 1280 wide, edges at 380 and 900 give 640.
  EXPECT_NEAR((window_rect->min.x + window_rect->max.x) / 2, screen.x / 2, 2.0F);
  const fs::path out = fs::path(TAVRO_BINARY_DIR) / "review-sheets";
  fs::create_directories(out);
  // These names must match those given to the screenshots above.
  for (const char* name : {"keys-recording", "theme-picker"}) {
    SCOPED_TRACE(name);
    const auto found = shots.find(name);
    ASSERT_NE(found, shots.end());
    const toolkit::Picture& p = found->second;
    // The language in the name, as in settings-ja-theme-picker.png, keeps one instance from
    // overwriting another's picture.
    const auto error = frame::scenes::write_png(
        p, out / ("settings-" + language + "-" + std::string(name) + ".png"));
    EXPECT_FALSE(error.has_value()) << *error;
    gui_testing::Shot shot{p.width, p.height, p.rgba};
    EXPECT_FALSE(shot.blank());
  }
}

// The code becomes the test's suffix, where GoogleTest takes only letters, digits and underscores,
// so a code such as fr-CA would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsSheet, ::testing::Values("en", "de", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tavro::ui::shell
