// The Keyboard Shortcuts window: its content against the keymap, the Esc note and Customize….
#include "ui/windows/shortcuts/shortcuts_window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "support/gui_keys.h"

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

// Typing into the window, as a keyboard sends it (each key's press, its text and its release in
// one batch), runs none of the board's commands behind it: with the KaTrain keys "count" would
// step to the next mistake (N) and show the ownership (T). The keys it does use still work: Esc
// closes it, Shift+F1 toggles it.
TEST(ShortcutsWindow, TypingIntoTheWindowRunsNothingBehindIt) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  gui_testing::GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file("r.sgf", app::harness::record_of_moves(30));
  g.harness().startup.move = 10;
  g.start();
  g.frames(3);
  const auto node = g.app().view().current_node();
  const auto view = g.app().key_board_view();
  auto type_keys = [&](std::string_view letters) {
    for (const char c : letters) {
      auto press = gui_testing::key_event(std::string(1, static_cast<char>(std::toupper(c))));
      ASSERT_TRUE(press) << c;
      press->modifiers = {};
      auto release = *press;
      release.pressed = false;
      g.batch({*press, toolkit::TextEvent{std::string(1, c)}, release});
      g.settle();
    }
  };
  g.tap_key("Shift+F1");
  g.settle();
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  type_keys("count");
  EXPECT_EQ(g.app().view().current_node(), node) << "a step ran behind the window";
  EXPECT_EQ(g.app().key_board_view(), view) << "a board toggle ran behind the window";
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  // Clicked into, the window keeps the keys too.
  ASSERT_TRUE(g.click_text("Every shortcut in force, by menu."));
  type_keys("ntxz");
  EXPECT_EQ(g.app().view().current_node(), node);
  EXPECT_EQ(g.app().key_board_view(), view);
  // Shift+F1 closes it again, and the keys reach the board once it is gone.
  g.tap_key("Shift+F1");
  g.settle();
  ASSERT_FALSE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  type_keys("x");
  EXPECT_NE(g.app().view().current_node(), node) << "the board did not get its key back";
  // Esc closes it as well.
  g.tap_key("Shift+F1");
  g.settle();
  ASSERT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  g.tap_key("Escape");
  g.settle();
  EXPECT_FALSE(g.app().view().window_open(app::core::WindowId::Shortcuts));
}

}  // namespace
}  // namespace tavro::ui::menus
