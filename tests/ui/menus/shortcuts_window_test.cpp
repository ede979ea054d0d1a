// The Keyboard Shortcuts window: its content against the keymap, the Esc note and Customize….
#include "ui/windows/shortcuts/shortcuts_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"

namespace tavro::ui::menus {
namespace {

using keymap::Action;

keymap::Keymap katrain(const keymap::CustomMap& custom = {}) {
  return keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, custom);
}

const keymap::ShortcutGroup* group(const windows::shortcuts::Content& c, std::string_view title) {
  for (const auto& g : c.groups) {
    if (g.title == title) return &g;
  }
  return nullptr;
}

TEST(ShortcutsWindow, ContentIsTheShortcutGroups) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const auto map = katrain();
  const auto c = windows::shortcuts::content(map, false);
  const auto groups = keymap::shortcut_groups(map.bindings, false);
  ASSERT_EQ(c.groups.size(), groups.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(c.groups[i].title, groups[i].title);
    EXPECT_EQ(c.groups[i].rows.size(), groups[i].rows.size());
  }
  // katrain gives the Mode menu's commands no keys: the group is left out.
  EXPECT_EQ(group(c, "Mode"), nullptr);
  const auto* go = group(c, "Navigate");
  ASSERT_NE(go, nullptr);
  bool found = false;
  for (const auto& row : go->rows) {
    if (row.name == "Next Move") {
      found = true;
      EXPECT_EQ(row.keys, "Right   X");
    }
  }
  EXPECT_TRUE(found);
  // Every title is a text of the resources, never an id.
  for (const auto& g : c.groups) EXPECT_NE(g.title.front(), '[') << g.title;
  EXPECT_NE(group(c, "Board"), nullptr);
  EXPECT_NE(group(c, "Orientation"), nullptr);
}

TEST(ShortcutsWindow, TheEscNoteNamesWhatABareEscRuns) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  struct Case {
    std::string_view what;
    keymap::CustomMap custom;
    std::optional<std::string> names;
  };
  const Case cases[] = {
      {"preset", {}, keymap::label(Action::StopAll).name},
      {"Esc taken from Stop All", {{"stop_all", {"F12"}}}, std::nullopt},
      {"Esc given to Analyze Deeper", {{"deeper", {"Escape"}}}, keymap::label(Action::Deeper).name},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto content = windows::shortcuts::content(katrain(c.custom), false);
    if (!c.names) {
      EXPECT_FALSE(content.escape_note);
    } else {
      ASSERT_TRUE(content.escape_note);
      EXPECT_NE(content.escape_note->find(*c.names), std::string::npos) << *content.escape_note;
    }
  }
}

TEST(ShortcutsWindow, AKeyTextBecomesItsCaps) {
  struct Case {
    const char* keys;
    std::vector<std::string> caps;
  };
  const Case cases[] = {
      {"Ctrl+Shift+Z", {"Ctrl", "Shift", "Z"}},
      {"Ctrl++", {"Ctrl", "+"}},
      {"+", {"+"}},
      {"F11", {"F11"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(windows::shortcuts::caps_of(c.keys), c.caps) << c.keys;
}

TEST(ShortcutsWindow, ShownFromHelpAndCustomizeOpensTheKeysTab) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.start();
  g.app().perform(Action::ShowShortcuts);
  g.frames(2);
  EXPECT_TRUE(g.painted("Keyboard Shortcuts"));
  // The first group's first row (the rest scrolls below).
  EXPECT_TRUE(g.painted("Every shortcut in force, by menu."));
  // Keys drawn as caps, as the Keys tab draws them, and read out as the chord.
  EXPECT_NE(g.find(toolkit::Role::Label, "Ctrl+N"), nullptr);
  EXPECT_TRUE(g.painted("Ctrl"));
  ASSERT_TRUE(g.click_text("Customize"));
  g.frame();
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::Settings));
  EXPECT_EQ(g.app().view().questions().tabs().settings, app::core::SETTINGS_TAB_KEYS);
}

}  // namespace
}  // namespace tavro::ui::menus
