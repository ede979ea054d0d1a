// The settings in the window: applied at start (edited messages, languages, fonts, plug-in,
// coordinate style, interface), and at the end of every frame what changed reaches the toolkit:
// a zoom restyles the next frame, a theme its chrome record, a language the fonts with exactly
// one discarded frame, new keys the next key press; a ui-only change touches none of it.
#include "ui/frame/settings_apply.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "app/harness/harness.h"
#include "docking/tree.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "settings/settings_file.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/frame.h"
#include "ui/shell/app_client.h"
#include "ui/shell/settings_apply_app.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::frame {
namespace {
namespace fs = std::filesystem;
using keymap::Action;

class SettingsInTheWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = shell::AppFrameClient::create(h.startup, h.services, nullptr);
    ASSERT_TRUE(built.has_value());
    client = std::move(*built);
  }
  void TearDown() override {
    client.reset();
    i18n::set_overlay({});
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    i18n::coordinates::set_style_setting("");
  }
  app::core::Inside app() { return app::harness::core_of(client->app()); }
  // One headless frame through the window's frame: logic, the drawing, the settings at its end.
  void frame() {
    Frame f(*client, std::nullopt);
    ui.begin_headless_frame({1200, 800});
    f.logic(ui);
    f.update(ui);
    ui.end_headless_frame();
  }

  app::harness::Harness h;
  std::unique_ptr<shell::AppFrameClient> client;
  toolkit::Context ui;
};

TEST_F(SettingsInTheWindow, ZoomCommandsRestyleTheNextFrame) {
  struct Case {
    const char* name;
    float scale;
    Action command;
    float zoom;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"zoom in", 1.0F, Action::ZoomIn, 1.05F},
      {"zoom out", 1.0F, Action::ZoomOut, 0.95F},
      {"actual size", 1.7F, Action::ActualSize, 1.0F},
      {"zoom in at the top", 3.0F, Action::ZoomIn, 3.0F},
      {"zoom out at the bottom", 0.5F, Action::ZoomOut, 0.5F},
      {"from an odd scale", 1.234F, Action::ZoomIn, 1.3F},  // 24.68 steps round to 25
      {"from no number", nan, Action::ZoomIn, 1.05F},
  };
  client->apply_at_start(ui);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app().change_settings([&](auto& s) { s.display.interface_scale = c.scale; });
    app().perform(c.command);
    frame();
    EXPECT_NEAR(ui.zoom(), c.zoom, 1e-5);
    ImGui::SetCurrentContext(ui.imgui());
    EXPECT_NEAR(ImGui::GetIO().FontGlobalScale, c.zoom, 1e-5);
    // The style is rebuilt at the new size: padding 10 points.
    EXPECT_EQ(ImGui::GetStyle().WindowPadding.x, std::floor(10.0F * c.zoom));
  }
}

TEST_F(SettingsInTheWindow, ThemeAndAccentReachTheChromeRecord) {
  struct Case {
    const char* theme;
    std::optional<std::string> accent;
    toolkit::InterfaceTheme expected;
    std::optional<toolkit::Color> accent_seen;
  };
  const Case cases[] = {
      {"midnight", std::nullopt, toolkit::InterfaceTheme::Midnight, std::nullopt},
      {"light", std::string("#ff0000"), toolkit::InterfaceTheme::Light,
       toolkit::Color{255, 0, 0, 255}},
      {"high_contrast", std::string("not a colour"), toolkit::InterfaceTheme::HighContrast,
       std::nullopt},
      {"high-contrast", std::nullopt, toolkit::InterfaceTheme::BlenderDark, std::nullopt},
      {"", std::nullopt, toolkit::InterfaceTheme::BlenderDark, std::nullopt},
  };
  client->apply_at_start(ui);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.theme);
    app().change_settings([&](auto& s) {
      s.display.interface_theme = c.theme;
      s.display.accent_color = c.accent;
    });
    frame();
    const auto& p = toolkit::palette(c.expected);
    const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
    EXPECT_EQ(chrome.fills, p.chrome.fills);
    EXPECT_EQ(chrome.accent, c.accent_seen.value_or(p.accent));
    EXPECT_EQ(toolkit::theme_colors(ui).light, p.light);
  }
}

TEST_F(SettingsInTheWindow, SeparateWindowsAndAnimationStyleAreInGuiMemory) {
  client->apply_at_start(ui);
  EXPECT_FALSE(frame::separate_windows(ui));
  app().change_settings([](auto& s) {
    s.display.separate_windows = true;
    s.display.animation_style = settings::ActivityStyle::Pulse;
  });
  frame();
  EXPECT_TRUE(frame::separate_windows(ui));
  const auto* style = ui.memory().get<settings::ActivityStyle>(toolkit::id(ANIMATION_STYLE_ID));
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(*style, settings::ActivityStyle::Pulse);
}

TEST_F(SettingsInTheWindow, ALanguageChangeInstallsFontsAndDiscardsOneFrame) {
  client->apply_at_start(ui);
  // The move controls re-lay their row out (one more discard) when their texts change width.
  auto& tree = app().windows().main_tree();
  if (auto key = tree.find_editor(docking::Editor::of(docking::EditorKind::move_controls)))
    tree.leaf(*key)->editor = docking::Editor::of(docking::EditorKind::blank);
  frame();
  (void)ui.take_pending_fonts();
  (void)ui.take_discard();
  app().change_settings([](auto& s) {
    s.display.language = "ja";
    s.display.coordinates = "from-top";
  });
  frame();
  EXPECT_EQ(i18n::current_language().language, "ja");
  EXPECT_TRUE(ui.take_pending_fonts().has_value());
  EXPECT_EQ(ui.take_discard(), std::optional<std::string>("the language changed"));
  EXPECT_FALSE(ui.take_discard());
  EXPECT_EQ(i18n::coordinates::label_script(), i18n::coordinates::CoordinateStyle::FromTop);
  // The next frame changes nothing: no fonts, no discard.
  frame();
  EXPECT_FALSE(ui.take_pending_fonts().has_value());
  EXPECT_FALSE(ui.take_discard());
}

TEST_F(SettingsInTheWindow, ACustomBindingRunsFromTheNextFrame) {
  client->apply_at_start(ui);
  const auto chord = *keymap::parse_chord("Ctrl+F9");
  EXPECT_NE(app().view().keymap().command_for(chord), Action::ZoomIn);
  app().change_settings([](auto& s) { s.keys.custom["zoom_in"] = {"Ctrl+F9", "Ctrl+Nonsense"}; });
  frame();
  ASSERT_EQ(app().view().keymap().command_for(chord), Action::ZoomIn);
  app().perform(*app().view().keymap().command_for(chord));
  frame();
  EXPECT_NEAR(ui.zoom(), 1.05F, 1e-5);
}

TEST_F(SettingsInTheWindow, AUiOnlyChangeTouchesNothingInTheToolkit) {
  client->apply_at_start(ui);
  frame();
  (void)ui.take_pending_fonts();
  // A record the theme would replace, as a marker.
  toolkit::ThemeChrome marker = toolkit::theme_chrome(ui);
  marker.shade = toolkit::Color{1, 2, 3, 255};
  ui.memory().put(toolkit::id("tavro_theme_chrome"), marker);
  app().change_settings([](auto& s) {
    s.ui.window_width = 999;
    s.ui.window_maximized = true;
  });
  frame();
  EXPECT_EQ(toolkit::theme_chrome(ui).shade, (toolkit::Color{1, 2, 3, 255}));
  EXPECT_FALSE(ui.take_pending_fonts().has_value());
  EXPECT_TRUE(app().view().settings_window().sync().save_deadline.has_value());
  // The save falls due in 600 ms: the frame asked for a repaint then.
  EXPECT_TRUE(ui.take_repaint().has_value());
}

TEST_F(SettingsInTheWindow, StartAppliesOverlayLanguagesAndCoordinates) {
  h.write_file("translations/de.ftl", "menu-quit = Raus hier\n");
  h.write_file("translations/not-a-tag!.ftl", "menu-quit = nein\n");
  h.startup.locale = "de";
  h.startup.settings.display.coordinates = "kanji";
  h.startup.settings.display.interface_theme = "midnight";
  h.startup.settings.display.interface_scale = 1.5F;
  SetUp();
  client->apply_at_start(ui);
  EXPECT_EQ(i18n::current_language().language, "de");
  EXPECT_EQ(i18n::tr("menu-quit"), "Raus hier");
  EXPECT_EQ(i18n::coordinates::label_script(), i18n::coordinates::CoordinateStyle::Kanji);
  EXPECT_TRUE(ui.take_pending_fonts().has_value());
  EXPECT_NEAR(ui.zoom(), 1.5F, 1e-6);
  EXPECT_EQ(toolkit::theme_chrome(ui).accent,
            toolkit::palette(toolkit::InterfaceTheme::Midnight).accent);
  ImGui::SetCurrentContext(ui.imgui());
  EXPECT_FALSE(ImGui::GetIO().FontAllowUserScaling);
  // The accessibility plug-in is there once.
  EXPECT_FALSE(ui.add_plugin("tavro::ComboStates", [](toolkit::Context&) {}));
  // Starting applies nothing as a change: the first frame sees no difference.
  const auto step = shell::apply_settings_changes(client->app(), ui);
  EXPECT_FALSE(step.changed);
}

TEST_F(SettingsInTheWindow, TheExitWritesTheChangeOfTheLastFrame) {
  client->apply_at_start(ui);
  app().change_settings([](auto& s) { s.engine.max_visits = 4321; });
  frame();  // seen, the save not yet due
  client->on_exit();
  const fs::path file = *h.startup.settings_path;
  ASSERT_TRUE(fs::exists(file));
  auto loaded = settings::load(file);
  EXPECT_EQ(loaded.settings.engine.max_visits, 4321U);
}

}  // namespace
}  // namespace tavro::ui::frame
