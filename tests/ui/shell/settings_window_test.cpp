// The Settings window through whole frames: the command toggles it, it opens on Analysis and keeps
// its tab for the run, its pages edit the settings (the privacy boxes only when clicked, the
// experience only when picked), the banner when the file could not be read, and Restore defaults
// with its Undo notice, one per tab. The scale slider's drag: settings_scale_test.cpp.
#include <gtest/gtest.h>

#include "app/core/windows_registry.h"
#include "app/settings_form/backgrounds.h"
#include "app/settings_window/settings_sync.h"
#include "app/settings_window/theme_preview_state.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/gui_harness.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;

// Only runs painted in the Settings window.
std::vector<std::string> settings_texts(const GuiHarness& g) {
  std::vector<std::string> out;
  for (const auto& run : g.painted_runs()) {
    if (run.layer.find("settings") != std::string::npos) out.push_back(run.text);
  }
  return out;
}

bool settings_painted(const GuiHarness& g, std::string_view text) {
  for (const auto& t : settings_texts(g)) {
    if (t.find(text) != std::string::npos) return true;
  }
  return false;
}

void no_missing_message(const GuiHarness& g) {
  for (const auto& t : settings_texts(g)) {
    EXPECT_FALSE(t.starts_with("[") && t.find('-') != std::string::npos) << t;
  }
}

std::uint8_t tab_of(GuiHarness& g) { return g.app().view().questions().tabs().settings; }

// Scrolls the page to its foot, where Restore defaults is.
void scroll_to_foot(GuiHarness& g) {
  const auto strip = g.painted_at("Shortcuts");
  ASSERT_TRUE(strip);
  g.move({strip->min.x, strip->max.y + 120});
  for (int i = 0; i < 30; ++i) {
    g.wheel({0, -5});
    g.frame();
  }
}

void open_settings(GuiHarness& g) {
  g.app().perform(keymap::Action::ShowSettings);
  g.frames(3);
}

TEST(SettingsWindow, TheCommandTogglesItAndTheTabIsKeptForTheRun) {
  GuiHarness g;
  g.start();
  g.frame();
  EXPECT_EQ(tab_of(g), 1);
  open_settings(g);
  ASSERT_TRUE(settings_painted(g, "Mistake scale"));
  EXPECT_TRUE(settings_painted(g, "Shortcuts"));
  no_missing_message(g);
  ASSERT_TRUE(g.click_text("Display"));
  g.frames(2);
  EXPECT_EQ(tab_of(g), 3);
  EXPECT_TRUE(settings_painted(g, "The renderer takes effect"));
  no_missing_message(g);
  g.app().perform(keymap::Action::ShowSettings);
  g.frames(2);
  EXPECT_FALSE(settings_painted(g, "The renderer takes effect"));
  open_settings(g);
  EXPECT_TRUE(settings_painted(g, "The renderer takes effect"));
  // A stored tab past the last shows General.
  g.app().questions().set_settings_tab(9);
  g.frames(2);
  EXPECT_TRUE(settings_painted(g, "Experience"));
  no_missing_message(g);
}

TEST(SettingsWindow, GeneralWritesOnlyWhatIsClicked) {
  GuiHarness g;
  g.start();
  g.app().questions().set_settings_tab(0);
  const auto experience = g.app().view().settings().ui.experience;
  open_settings(g);
  EXPECT_EQ(g.app().view().settings().ui.experience, experience)
      << "drawing the tab stores nothing";
  EXPECT_FALSE(g.app().view().settings().privacy.crash_reports);
  EXPECT_FALSE(g.app().view().settings().privacy.statistics);
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Send crash and error reports"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().privacy.crash_reports, true);
  EXPECT_FALSE(g.app().view().settings().privacy.statistics);
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Send crash and error reports"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().privacy.crash_reports, false) << "unticking stores false";
}

TEST(SettingsWindow, WithheldShowsTheBannerOnEveryTab) {
  GuiHarness g;
  g.start();
  g.app().settings_window().sync_mut().persist_withheld = true;
  open_settings(g);
  EXPECT_TRUE(settings_painted(g, "could not be read"));
  ASSERT_TRUE(g.click_text("Theme"));
  g.frames(2);
  EXPECT_TRUE(settings_painted(g, "could not be read"));
}

TEST(SettingsWindow, RestoreDefaultsPerTabWithItsOwnUndo) {
  GuiHarness g;
  g.start();
  g.app().change_settings([](settings::Settings& s) {
    s.analysis.low_visits = 77;
    s.analysis.candidate_text.line1 = settings::TextField::Prior;
    s.engine.fast_visits = 5;
    s.display.language = "fr";
    s.display.interface_theme = "midnight";
  });
  open_settings(g);
  scroll_to_foot(g);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Restore defaults"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().analysis.low_visits, 10u);
  EXPECT_EQ(g.app().view().settings().engine.fast_visits, 25u);
  EXPECT_EQ(g.app().view().settings().analysis.candidate_text.line1, settings::TextField::Prior);
  EXPECT_EQ(g.app().view().settings().display.language, "fr");
  // Changed again since; Undo brings back the value from before the reset.
  g.app().change_settings([](settings::Settings& s) { s.analysis.low_visits = 3; });
  g.frames(1);
  EXPECT_EQ(g.app().view().notices().count("settings-restored-defaults"), 1u);
  EXPECT_TRUE(g.painted("Analysis settings")) << g.painter_text();
  g.app().perform(keymap::Action::ShowSettings);  // out of the way of the notice
  g.frames(2);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Undo"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().analysis.low_visits, 77u);
  EXPECT_EQ(g.app().view().settings().engine.fast_visits, 5u);
  EXPECT_EQ(g.app().view().settings().display.interface_theme, "midnight");
}

TEST(SettingsWindow, TwoTabsRestoredGiveTwoNotices) {
  GuiHarness g;
  g.start();
  g.app().change_settings([](settings::Settings& s) {
    s.analysis.low_visits = 77;
    s.display.language = "fr-CA";
  });
  open_settings(g);
  scroll_to_foot(g);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Restore defaults"));
  g.frames(2);
  g.app().questions().set_settings_tab(3);
  g.frames(2);
  scroll_to_foot(g);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Restore defaults"));
  g.frames(2);
  EXPECT_EQ(g.app().view().settings().display.language, "");
  EXPECT_EQ(g.app().view().notices().count("settings-restored-defaults"), 2u);
  // The newest notice is Display's: its Undo restores the language only.
  std::vector<std::string> tabs;
  for (const auto& n : g.app().view().notices().items()) {
    if (!n.arg("tab").empty()) tabs.push_back(n.arg("tab"));
  }
  EXPECT_EQ(tabs, (std::vector<std::string>{"analysis", "display"}));
}

}  // namespace
}  // namespace tavro::ui::shell

namespace tavro::ui::shell {
namespace {

TEST(SettingsWindow, HoveringAStoneRowPreviewsItAndWritesNothing) {
  GuiHarness g;
  g.start();
  g.app().questions().set_settings_tab(2);
  open_settings(g);
  ASSERT_TRUE(g.click(toolkit::Role::ComboBox, "Stones"));
  g.frames(2);
  const auto flat = g.painted_at("Flat");
  ASSERT_TRUE(flat);
  g.move({(flat->min.x + flat->max.x) / 2, (flat->min.y + flat->max.y) / 2});
  g.frames(2);
  const auto& previewed = g.app().view().settings_window().theme_preview().display;
  ASSERT_TRUE(previewed);
  EXPECT_EQ(previewed->stone_theme, "flat");
  EXPECT_EQ(g.app().view().settings().display.stone_theme, "worn") << "a hover writes nothing";
  // The list closed: the preview ends.
  g.press("Escape");
  g.frames(3);
  EXPECT_FALSE(g.app().view().settings_window().theme_preview().display);
  EXPECT_EQ(g.app().view().settings().display.stone_theme, "worn");
}

// The Shortcuts tab leaves room under its table for the Esc note: its last words are drawn
// without scrolling the page, in a window of the default size and in a short one.
TEST(SettingsWindow, TheShortcutsTabShowsTheEscNoteWhole) {
  for (const float height : {900.0F, 700.0F}) {
    SCOPED_TRACE(height);
    gui_testing::GuiOptions options;
    options.window.y = height;
    GuiHarness g(options);
    g.start();
    g.app().questions().set_settings_tab(4);
    open_settings(g);
    EXPECT_TRUE(settings_painted(g, "Esc does one thing")) << g.painter_text();
    EXPECT_TRUE(settings_painted(g, "run Stop")) << g.painter_text();
  }
}

TEST(SettingsWindow, RecordingAShortcut) {
  GuiHarness g;
  g.start();
  g.app().questions().set_settings_tab(4);
  open_settings(g);
  const auto row = g.find(toolkit::Role::Row, keymap::label(keymap::Action::Save).name);
  ASSERT_TRUE(row);
  const toolkit::Vec2 at{(row->bounds.min.x + row->bounds.max.x) / 2,
                         (row->bounds.min.y + row->bounds.max.y) / 2};
  g.click_at(at);
  g.click_at(at);
  g.frames(2);
  EXPECT_TRUE(g.painted("Waiting for keys"));
  g.press("F9");
  g.frames(2);
  EXPECT_TRUE(g.painted("F9")) << "the recorded key as a cap";
  g.press("Enter");
  g.frames(3);
  EXPECT_FALSE(g.painted("Waiting for keys"));
  const auto& custom = g.app().view().settings().keys.custom;
  ASSERT_TRUE(custom.count("save"));
  EXPECT_NE(std::find(custom.at("save").begin(), custom.at("save").end(), "F9"),
            custom.at("save").end());
}

void open_theme(GuiHarness& g) {
  g.app().questions().set_settings_tab(2);
  open_settings(g);
}

void click_painted(GuiHarness& g, std::string_view text) {
  const auto at = g.painted_at(text);
  ASSERT_TRUE(at) << text;
  g.click_at({(at->min.x + at->max.x) / 2, (at->min.y + at->max.y) / 2});
  g.frames(2);
}

TEST(SettingsWindow, ThemeTabRowsAccentAndBackgroundLists) {
  GuiHarness g;
  g.start();
  open_theme(g);
  for (const char* text : {"Accent", "Background", "Panels", "Panel opacity", "75%", "Progress bar",
                           "Rainbow", "Theme shade"})
    EXPECT_TRUE(settings_painted(g, text)) << text;
  no_missing_message(g);
  // Custom accent: starts as the applied theme's accent, in lower-case hex; unticked removes it.
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Custom"));
  g.frames(2);
  const auto accent = g.app().view().settings().display.accent_color;
  ASSERT_TRUE(accent);
  ASSERT_EQ(accent->size(), 7U);
  EXPECT_EQ(*accent,
            app::settings_form::hex_text(settings::Color{
                toolkit::theme_chrome(g.ui()).accent.r, toolkit::theme_chrome(g.ui()).accent.g,
                toolkit::theme_chrome(g.ui()).accent.b, 255}));
  EXPECT_TRUE(g.find(toolkit::Role::TextField, "Accent"));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Custom"));
  g.frames(2);
  EXPECT_FALSE(g.app().view().settings().display.accent_color);
  // Panels › Slate stores the preset's text; the opacity stays.
  ASSERT_TRUE(g.click(toolkit::Role::ComboBox, "Panels"));
  g.frames(2);
  click_painted(g, "Slate");
  EXPECT_EQ(g.app().view().settings().display.panel_background.color, "#2e3440");
  EXPECT_FLOAT_EQ(g.app().view().settings().display.panel_background.opacity, 0.75F);
  EXPECT_FALSE(g.find(toolkit::Role::TextField, "Panels")) << "a preset shows no hex field";
  // A colour of the user's (upper-case Charcoal) shows Custom color and the hex field.
  g.app().change_settings(
      [](settings::Settings& s) { s.display.window_background.color = "#1E1E1E"; });
  g.frames(2);
  EXPECT_TRUE(settings_painted(g, "Custom color"));
  EXPECT_TRUE(g.find(toolkit::Role::TextField, "Background"));
}

// The Theme tab's look rows: a stored name the list does not have shows as the row's fallback
// and stays stored (until the reader picks a look); a board image shows its file name in place
// of the look's; each combo box is named by its row's label and tells the choice it shows.
TEST(SettingsWindow, TheThemeRowsShowUnknownNamesAsTheirFallbacksAndKeepThem) {
  GuiHarness g;
  auto& d = g.harness().startup.settings.display;
  d.interface_theme = "blender-dark";  // a hyphen, not the stored underscore
  d.stone_theme = "pebbles";
  d.last_move_mark = "Ring";  // capitalised
  d.board_background.image = settings::ImageSource{"/home/u/boards/maple.png"};
  g.start();
  g.frame();
  g.app().questions().set_settings_tab(2);
  open_settings(g);
  struct Row {
    const char* label;
    std::string shown;
  };
  const Row rows[] = {
      {"settings-interface-label", i18n::tr("settings-theme-interface-blender-dark")},
      {"settings-theme-stones", i18n::tr("settings-theme-stone-worn")},
      {"settings-theme-last-move", i18n::tr("settings-theme-last-move-ring")},
      {"settings-theme-board", "maple.png"}};
  for (const Row& r : rows) {
    const toolkit::AccessNode* node = g.find(toolkit::Role::ComboBox, i18n::tr(r.label));
    ASSERT_NE(node, nullptr) << r.label;
    EXPECT_EQ(node->value, r.shown) << r.label;
    EXPECT_TRUE(settings_painted(g, r.shown)) << r.shown;
  }
  const auto& stored = g.app().view().settings().display;
  EXPECT_EQ(stored.interface_theme, "blender-dark");
  EXPECT_EQ(stored.stone_theme, "pebbles");
  EXPECT_EQ(stored.last_move_mark, "Ring");
  // Without the image the board row shows its look (an unknown look reads as Kaya).
  for (const auto& [look, shown] : {std::pair{"walnut", "settings-theme-board-walnut"},
                                    std::pair{"light-wood", "settings-theme-board-kaya"}}) {
    GuiHarness h;
    h.harness().startup.settings.display.board_theme = look;
    h.start();
    h.frame();
    h.app().questions().set_settings_tab(2);
    open_settings(h);
    const toolkit::AccessNode* board =
        h.find(toolkit::Role::ComboBox, i18n::tr("settings-theme-board"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->value, i18n::tr(shown)) << look;
    EXPECT_EQ(h.app().view().settings().display.board_theme, look);
  }
}

TEST(SettingsWindow, HoveringABackgroundPreviewsItOnTheWindow) {
  GuiHarness g;
  g.start();
  open_theme(g);
  ASSERT_TRUE(g.click(toolkit::Role::ComboBox, "Background"));
  g.frames(2);
  const auto charcoal = g.painted_at("Charcoal");
  ASSERT_TRUE(charcoal);
  g.move({(charcoal->min.x + charcoal->max.x) / 2, (charcoal->min.y + charcoal->max.y) / 2});
  g.frames(2);
  const auto& previewed = g.app().view().settings_window().theme_preview().display;
  ASSERT_TRUE(previewed);
  EXPECT_EQ(previewed->window_background.color, "#1e1e1e");
  EXPECT_FALSE(g.app().view().settings().display.window_background.color)
      << "a hover writes nothing";
  g.press("Escape");
  g.frames(3);
  EXPECT_FALSE(g.app().view().settings_window().theme_preview().display);
}

TEST(SettingsWindow, ImageDialogAnswersLaterAndRefusesAPathItCannotStore) {
  GuiHarness g;
  g.harness().dialogs->next_open = std::filesystem::path("/pictures/wood.png");
  g.start();
  open_theme(g);
  ASSERT_TRUE(g.click(toolkit::Role::ComboBox, "Board"));
  g.frames(2);
  click_painted(g, "Choose file");
  g.frames(2);
  const auto& d = g.app().view().settings().display;
  ASSERT_TRUE(d.board_background.image);
  EXPECT_EQ(d.board_background.image->file, "/pictures/wood.png");
  EXPECT_EQ(d.board_theme, "kaya") << "the look stays stored beneath the picture";
  EXPECT_EQ(g.app().view().settings().ui.last_directory, std::filesystem::path("/pictures"));
  EXPECT_TRUE(settings_painted(g, "wood.png"));
  // A path that is not UTF-8 is refused with a notice and changes nothing.
  g.harness().dialogs->next_open = std::filesystem::path(std::string("/p/bad\xff.png"));
  ASSERT_TRUE(g.click(toolkit::Role::ComboBox, "Panels"));
  g.frames(2);
  click_painted(g, "Choose file");
  g.frames(2);
  EXPECT_FALSE(g.app().view().settings().display.panel_background.image);
  bool warned = false;
  for (const auto& n : g.app().view().notices().items())
    warned |= n.text.message == "settings-image-not-utf8";
  EXPECT_TRUE(warned);
}

TEST(SettingsWindow, TheRowMenuRemovesAKeyAndResetsTheCommand) {
  GuiHarness g;
  g.start();
  g.app().questions().set_settings_tab(4);
  open_settings(g);
  const auto row = g.find(toolkit::Role::Row, keymap::label(keymap::Action::Save).name);
  ASSERT_TRUE(row);
  const toolkit::Vec2 at{(row->bounds.min.x + row->bounds.max.x) / 2,
                         (row->bounds.min.y + row->bounds.max.y) / 2};
  g.click_at(at, toolkit::PointerButton::Secondary);
  g.frames(2);
  EXPECT_TRUE(g.painted("Change Shortcut"));
  EXPECT_TRUE(g.painted("Copy Command ID"));
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, "Remove Shortcut"));
  g.frames(2);
  const auto& custom = g.app().view().settings().keys.custom;
  ASSERT_TRUE(custom.count("save"));
  EXPECT_TRUE(custom.at("save").empty());
  // The command now has no key: its row shows a dash and Reset gives the preset's keys back.
  const auto bare = g.find(toolkit::Role::Row, keymap::label(keymap::Action::Save).name);
  ASSERT_TRUE(bare);
  g.click_at({(bare->bounds.min.x + bare->bounds.max.x) / 2,
              (bare->bounds.min.y + bare->bounds.max.y) / 2},
             toolkit::PointerButton::Secondary);
  g.frames(2);
  EXPECT_FALSE(g.painted("Change Shortcut"));
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, "Reset Shortcut"));
  g.frames(2);
  EXPECT_FALSE(g.app().view().settings().keys.custom.count("save"));
}

}  // namespace
}  // namespace tavro::ui::shell
