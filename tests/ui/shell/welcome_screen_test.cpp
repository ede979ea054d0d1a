// The welcome screen through whole frames: it stands in for the menu bar and the areas at a first
// launch, its privacy boxes unticked until answered; Get started stores the experience and both
// answers and puts the layout in place without an undo step; a launch that quits before it shows
// the screen again. The cards' miniatures are painted from the standard layouts.
#include "ui/windows/welcome/welcome_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/core/windows_registry.h"
#include "app/harness/harness.h"
#include "app/questions/questions.h"
#include "describe/describe_errors.h"
#include "docking/experience.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "settings/settings_file.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;

bool checked(GuiHarness& g, std::string_view name) {
  const auto* n = g.find(toolkit::Role::CheckBox, name);
  return n != nullptr && n->checked.value_or(false);
}

TEST(WelcomeScreen, GetStartedStoresTheAnswersWithoutAnUndoStep) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.harness().startup.settings.privacy.statistics = false;
  g.start();
  g.frames(3);
  ASSERT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
  EXPECT_TRUE(g.painted("Welcome to Tavro.AI")) << g.painter_text();
  EXPECT_TRUE(g.painted("Simple"));
  EXPECT_TRUE(g.painted("Developer"));
  // No menu bar or areas behind it.
  EXPECT_FALSE(g.painted("File"));
  // Unanswered: unticked; answered false: unticked.
  EXPECT_FALSE(checked(g, "Send crash reports"));
  EXPECT_FALSE(checked(g, "Send anonymous statistics"));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Send crash reports"));
  g.frames(2);
  EXPECT_TRUE(checked(g, "Send crash reports"));
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Simple"));
  g.frames(2);
  EXPECT_EQ(g.app().view().files().questions.welcome().screen->experience, 0);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Get started"));
  g.frames(3);
  EXPECT_FALSE(g.app().view().files().questions.welcome().screen.has_value());
  const auto& s = g.app().view().settings();
  EXPECT_EQ(s.ui.experience, settings::Experience::Simple);
  EXPECT_EQ(s.privacy.crash_reports, true);
  EXPECT_EQ(s.privacy.statistics, false);
  EXPECT_EQ(g.app().windows().main_tree().leaf_rects({{0, 0}, {1280, 760}}).leaves.size(),
            docking::standard_layout(docking::Experience::simple)
                .leaf_rects({{0, 0}, {1280, 760}})
                .leaves.size());
  // The normal window now, and nothing to undo in the layout.
  EXPECT_TRUE(g.painted("File"));
  EXPECT_EQ(g.app().view().layout_history().undo_size(), 0U);
}

// A settings file that could not be used is told while the welcome screen is up, as a problem of
// the settings, not after Get started.
TEST(WelcomeScreen, SettingsProblemsShowOverIt) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.harness().startup.warnings = {settings::warning::Damaged{
      "/home/u/.config/tavro/settings.json", settings::problem::Parse{"line 1 column 2"},
      settings::aside::Kept{"/home/u/.config/tavro/settings.json.bad"}}};
  g.start();
  g.frames(3);
  ASSERT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
  EXPECT_TRUE(g.painted("Welcome to Tavro.AI"));
  EXPECT_TRUE(g.painted("There is a problem with the settings")) << g.painter_text();
  EXPECT_TRUE(g.painted("not be parsed (line 1 column 2)")) << g.painter_text();
  EXPECT_FALSE(g.painted("The record was read with warnings"));
}

// The App words the settings' problems before the window applies the interface language: from the
// first frame on the notice is in the language of the settings, and it follows a change of it.
TEST(WelcomeScreen, SettingsProblemsAreWordedInTheLanguageInForce) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.harness().startup.settings.display.language = "ja";
  const settings::SettingsWarning problem = settings::warning::NoDirectory{};
  g.harness().startup.warnings = {problem};
  g.start();
  g.frames(2);
  auto shown = [&] {
    std::vector<std::string> out;
    for (const auto& n : g.app().view().notices().items())
      if (n.text.message == "files-settings-problems") out.push_back(n.text.render());
    return out;
  };
  ASSERT_EQ(i18n::current_language().language, "ja");
  const std::string japanese = describe::settings_warning(problem);
  ASSERT_EQ(shown().size(), 1U);
  EXPECT_EQ(shown()[0], i18n::tr("files-settings-problems", {{"warnings", japanese}}));
  EXPECT_EQ(shown()[0].find("configuration"), std::string::npos) << shown()[0];
  g.app().change_settings([](settings::Settings& s) { s.display.language = "de"; });
  g.frames(3);
  const std::string german = describe::settings_warning(problem);
  ASSERT_NE(german, japanese);
  ASSERT_EQ(shown().size(), 1U);
  EXPECT_NE(shown()[0].find(german), std::string::npos) << shown()[0];
  g.app().change_settings([](settings::Settings& s) { s.display.language = "en"; });
  g.frames(2);
  EXPECT_NE(shown().at(0).find(describe::settings_warning(problem)), std::string::npos);
}

TEST(WelcomeScreen, UntouchedGetStartedStoresAdvancedAndNoConsent) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.start();
  g.frames(3);
  // Both boxes start unticked, and the line under them says so, inside the screen, above the
  // button.
  EXPECT_FALSE(checked(g, "Send crash reports"));
  EXPECT_FALSE(checked(g, "Send anonymous statistics"));
  const std::string note = "Both boxes start unticked: nothing is sent unless you tick one.";
  const auto at = g.painted_at(note);
  ASSERT_TRUE(at.has_value()) << g.painter_text();
  const auto* button = g.find(toolkit::Role::Button, "Get started");
  const auto* box = g.find(toolkit::Role::CheckBox, "Send crash reports");
  ASSERT_TRUE(button != nullptr && box != nullptr);
  EXPECT_GE(at->min.y, box->bounds.max.y);
  EXPECT_LE(at->max.y, button->bounds.min.y);
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Get started"));
  g.frames(2);
  const auto& s = g.app().view().settings();
  EXPECT_EQ(s.ui.experience, settings::Experience::Advanced);
  EXPECT_EQ(s.privacy.crash_reports, false);
  EXPECT_EQ(s.privacy.statistics, false);
}

TEST(WelcomeScreen, QuittingFirstShowsItAgain) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.start();
  g.frames(3);
  ASSERT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
  // Leaving before Get started stores no experience: the next launch starts here again.
  EXPECT_FALSE(g.app().view().settings().ui.experience.has_value());
  g.exit();
  g.start();
  g.frames(3);
  EXPECT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
  EXPECT_TRUE(g.painted("Get started"));
}

TEST(WelcomeScreen, MiniaturesFollowTheStandardLayouts) {
  const toolkit::Rect picture{{0, 0}, {224, 133}};
  const windows::welcome::MiniatureColours colours{toolkit::rgb(1, 1, 1), toolkit::rgb(2, 2, 2),
                                                   toolkit::rgb(3, 3, 3), toolkit::rgb(4, 4, 4)};
  for (auto e : docking::ALL_EXPERIENCES) {
    toolkit::RecordingPainter p;
    windows::welcome::paint_miniature(p, e, picture, colours);
    const auto leaves = docking::standard_layout(e).leaf_rects({{0, 0}, {1280, 760}}).leaves;
    std::size_t leaf_fills = 0, wood = 0, charts = 0;
    for (const auto& op : p.ops()) {
      if (const auto* f = std::get_if<toolkit::paint::RectFilled>(&op)) {
        if (f->fill == colours.leaf) ++leaf_fills;
        if (f->fill == toolkit::rgb(220, 179, 92)) ++wood;
      }
      if (const auto* l = std::get_if<toolkit::paint::Polyline>(&op)) {
        EXPECT_EQ(l->points.size(), 8U);
        ++charts;
      }
    }
    EXPECT_EQ(leaf_fills, leaves.size()) << docking::to_string(e);
    EXPECT_GE(wood, 1U) << docking::to_string(e);
    if (e == docking::Experience::simple) {
      EXPECT_GE(charts, 1U);
    }
  }
}

// The screen by keys alone: Left and Right move between the cards (stopping at the ends), Tab
// reaches a privacy box and Space ticks it, Enter is Get started; and Ctrl+Q quits from it.
TEST(WelcomeScreen, TheKeysChooseACardAndStartAndCtrlQQuits) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.start();
  g.frames(3);
  ASSERT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
  const auto chosen = [&] { return g.app().view().files().questions.welcome().screen->experience; };
  struct Step {
    const char* key;
    std::uint8_t experience;
  };
  const Step steps[] = {{"Left", 0},  {"Left", 0},  {"Right", 1},
                        {"Right", 2}, {"Right", 2}, {"Left", 1}};
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Simple"));
  g.frames(2);
  for (const auto& s : steps) {
    g.tap_key(s.key);
    g.settle();
    EXPECT_EQ(chosen(), s.experience) << s.key;
  }
  // Tab to the crash reports box, Space ticks it.
  const auto* box = g.find(toolkit::Role::CheckBox, "Send crash reports");
  ASSERT_NE(box, nullptr);
  const toolkit::Id box_id = box->id;
  bool reached = false;
  for (int i = 0; i < 8 && !reached; ++i) {
    g.tap_key("Tab");
    g.settle();
    reached = g.ui().focused_widget() == box_id;
  }
  ASSERT_TRUE(reached) << "Tab never reached the box";
  g.tap_key("Space");
  g.settle();
  EXPECT_TRUE(checked(g, "Send crash reports"));
  g.tap_key("Return");
  g.settle();
  EXPECT_FALSE(g.app().view().files().questions.welcome().screen.has_value());
  EXPECT_TRUE(g.app().view().settings().privacy.crash_reports);
  EXPECT_EQ(g.app().view().settings().ui.experience, settings::Experience::Advanced);

  GuiHarness q;
  q.harness().startup.settings.ui.experience.reset();
  q.start();
  q.frames(3);
  ASSERT_TRUE(q.app().view().files().questions.welcome().screen.has_value());
  q.tap_key("Ctrl+Q");
  EXPECT_TRUE(q.frames_until([&] { return q.closed(); }, 300));
}

// Keys typed while the welcome screen is up are the screen's own: the program's shortcuts behind
// it (a step through the game, a window, an engine command) do nothing, and leave no notice;
// only the zoom keys and Quit work.
TEST(WelcomeScreen, KeysBehindItRunNothingButZoom) {
  GuiHarness g;
  g.harness().startup.settings.ui.experience.reset();
  g.start();
  g.frames(3);
  ASSERT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
  const auto& keymap = g.app().view().keymap();
  const char* const keys[] = {"A",    "D",   "G",      "N",      "P",          "Space",
                              "Down", "End", "Ctrl+O", "Ctrl+N", "Ctrl+Comma", "Ctrl+Shift+A",
                              "F1",   "F2"};
  std::size_t bound = 0;
  for (const char* key : keys) {
    const auto chord = keymap::parse_chord(key);
    ASSERT_TRUE(chord.has_value()) << key;
    if (!keymap.command_for(*chord)) continue;
    ++bound;
    g.tap_key(key);
    g.settle();
    EXPECT_TRUE(g.app().view().files().questions.welcome().screen.has_value()) << key;
    EXPECT_TRUE(g.app().view().notices().items().empty()) << key;
    for (std::size_t w = 0; w < app::core::WINDOW_COUNT; ++w) {
      EXPECT_FALSE(g.app().view().window_open(static_cast<app::core::WindowId>(w)))
          << key << " opened window " << w;
    }
  }
  EXPECT_GE(bound, 8U) << "the table should hold keys the default keymap binds";

  const auto zoom_in = keymap.chords_of(keymap::Action::ZoomIn);
  ASSERT_FALSE(zoom_in.empty());
  const float before = g.app().view().settings().display.interface_scale;
  g.tap_key(keymap::chord_label(zoom_in.front()));
  g.settle();
  EXPECT_GT(g.app().view().settings().display.interface_scale, before);
  EXPECT_TRUE(g.app().view().files().questions.welcome().screen.has_value());
}

}  // namespace
}  // namespace tavro::ui::shell
