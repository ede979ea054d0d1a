// The keyboard's decisions about the menu bar, without a display.
#include "ui/menus/bar_keys.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"
#include "ui/menus/strip_layout.h"

namespace tavro::ui::menus {
namespace {

using keymap::Key;
using keymap::KeyChord;
using keymap::MenuId;

// The chord is spelled as text and goes through parse_chord, so its modifiers land in the same
// KeyChord fields that the presses below fill by hand.
keymap::KeyBinding bind(std::string_view chord, keymap::Action action) {
  return keymap::KeyBinding{keymap::parse_chord(chord), action};
}

TEST(BarKeys, AccessKeysOfTheEnglishMenus) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  EXPECT_EQ(access_key_code(MenuId::File), Key::F);
  // The access letter need not be the title's first: Game answers to M and Mode to O, which leaves
  // G without a menu.
  EXPECT_EQ(access_key_code(MenuId::Game), Key::M);
  EXPECT_EQ(access_key_code(MenuId::Mode), Key::O);
  EXPECT_EQ(access_key_code(MenuId::Help), Key::H);
}

TEST(BarKeys, LettersMissingOrTooLongGiveNoKey) {
  // The overlay replaces two English titles. "FI" is two letters and gives no key, while a
  // lower-case v followed by a space still resolves to Key::V.
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      "menu-title-file = File\n    .access-key = FI\n"
                      "menu-title-view = View\n    .access-key = v \n"}});
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  EXPECT_EQ(access_key_code(MenuId::File), std::nullopt);
  EXPECT_EQ(access_key_code(MenuId::View), Key::V);
  // A frame's Alt+F finds no menu; Alt+V opens View.
  const KeyChord presses[] = {{.key = Key::F, .alt = true}, {.key = Key::V, .alt = true}};
  // The result holds the menu and the index of the press that matched. Alt+F at index 0 is passed
  // over rather than ending the search, so Alt+V is reported with press 1.
  const auto found = find_access_press(presses, {});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->menu, MenuId::View);
  EXPECT_EQ(found->press, 1U);
  i18n::set_overlay({});
}

TEST(BarKeys, ABoundAltChordRunsItsCommandInstead) {
  // A failed ASSERT leaves its test at once and skips an overlay reset at the end, so this test
  // clears the overlay itself before reading English letters.
  i18n::set_overlay({});
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const KeyChord alt_m{.key = Key::M, .alt = true};
  const KeyChord presses[] = {alt_m};
  // The control case: with no bindings the same press opens Game, so the empty result below comes
  // from the binding alone.
  EXPECT_EQ(find_access_press(presses, {})->menu, MenuId::Game);
  const keymap::KeyBinding taken[] = {bind("Alt+M", keymap::Action::ExcludeRegion)};
  EXPECT_TRUE(access_chord_taken(taken, Key::M));
  EXPECT_FALSE(find_access_press(presses, taken));
  // The preset's Alt+G never opens a menu: no language gives a menu G.
  const auto katrain = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  EXPECT_TRUE(access_chord_taken(katrain.bindings, Key::G));
}

TEST(BarKeys, WhichPressesOpenAMenu) {
  struct Case {
    KeyChord press;
    bool access;  // opens the menu of M
    bool menu_key;
  };
  // Shift is tolerated in both kinds of press, while Ctrl rules both out. Command rules out an
  // access press too, and the letter without Alt opens nothing.
  const Case cases[] = {
      {{.key = Key::M, .alt = true}, true, false},
      {{.key = Key::M, .alt = true, .shift = true}, true, false},
      {{.key = Key::M, .alt = true, .ctrl = true}, false, false},
      {{.key = Key::M, .alt = true, .command = true}, false, false},
      {{.key = Key::M}, false, false},
      {{.key = Key::F10}, false, true},
      {{.key = Key::F10, .shift = true}, false, true},
      {{.key = Key::F10, .ctrl = true}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(keymap::chord_label(c.press));
    EXPECT_EQ(is_access_press(c.press, Key::M), c.access);
    EXPECT_EQ(is_menu_key_press(c.press), c.menu_key);
  }
  const keymap::KeyBinding f10[] = {bind("F10", keymap::Action::ShowHelp)};
  EXPECT_TRUE(f10_taken(f10));
  // The chord has to match exactly here: a binding on Shift+F10 leaves plain F10 free, although
  // is_menu_key_press accepts both.
  const keymap::KeyBinding shift_f10[] = {bind("Shift+F10", keymap::Action::ShowHelp)};
  EXPECT_FALSE(f10_taken(shift_f10));
}

BarKeys keys(std::optional<MenuId> menu, bool alone, bool popup_open, bool focus_mode = false,
             bool apple = false) {
  BarKeys k;
  k.menu = menu;
  k.alone = alone;
  k.popup_open = popup_open;
  k.focus_mode = focus_mode;
  k.apple = apple;
  return k;
}

TEST(BarKeys, Decision) {
  using K = BarKeyAction::Kind;
  struct Case {
    std::string_view what;
    BarKeys keys;
    BarKeyAction want;
  };
  // The number is the menu's index: 0 File, 1 Edit, 8 Help. An access key over an open popup
  // switches menus instead of closing. The Focus Mode row sets both a menu and Alt alone, so Focus
  // Mode must outrank the two.
  const Case cases[] = {
      {"access key", keys(MenuId::Help, false, false), {K::Open, 8}},
      {"access key over an open popup", keys(MenuId::Edit, false, true), {K::Open, 1}},
      {"Alt alone opens File", keys(std::nullopt, true, false), {K::Open, 0}},
      {"Alt alone closes an open popup", keys(std::nullopt, true, true), {K::CloseAll, 0}},
      {"nothing pressed", keys(std::nullopt, false, false), {}},
      {"Focus Mode", keys(MenuId::File, true, false, true), {}},
      {"Apple platform", keys(MenuId::File, false, false, false, true), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bar_key_decision(c.keys), c.want);
  }
}

TEST(StripLayout, CentredButNeverOverTheTitles) {
  // First frame: width 0, the left edge is the centre.
  EXPECT_FLOAT_EQ(strip_left(0, 1000, 400, 0), 500);
  // Centring gives 500 - 118 / 2 = 441, which clears the titles' end at 400. In the narrow bar it
  // would give 300 - 59 = 241, left of 420, so the titles' end wins.
  EXPECT_FLOAT_EQ(strip_left(0, 1000, 400, 118), 441);
  // A narrow bar: the strip starts right after the titles.
  EXPECT_FLOAT_EQ(strip_left(0, 600, 420, 118), 420);
  EXPECT_TRUE(strip_width_changed(0, 118));
  // A difference of 0.4 is ignored and one of 0.6 counts, so small wobbles in the width are not
  // taken for a change.
  EXPECT_FALSE(strip_width_changed(118, 118.4F));
  EXPECT_TRUE(strip_width_changed(118, 118.6F));
}

TEST(StripLayout, WidthKnownBeforeTheStripIsDrawn) {
  // Five 22-point buttons two points apart; the back button is its text within the padding.
  EXPECT_FLOAT_EQ(strip_width(false, 0, 4), 118);
  // The text width counts only for the back button: 300 changes nothing here, as 5 * 22 + 4 * 2 =
  // 118. With the back button it is 100 + 2 * 4 = 108.
  EXPECT_FLOAT_EQ(strip_width(false, 300, 4), 118);
  EXPECT_FLOAT_EQ(strip_width(true, 100, 4), 108);
}

TEST(StripLayout, BackButtonAndSelection) {
  keymap::CommandState s;
  EXPECT_FALSE(strip_shows_back_button(s));
  s.mode.guessing = true;
  EXPECT_TRUE(strip_shows_back_button(s));
  s.mode.guessing = false;
  s.mode.playing_as = keymap::PlayerColor::White;
  EXPECT_TRUE(strip_shows_back_button(s));
  // Both reasons for the back button are cleared before an analysis mode is set, so the selection
  // is checked in the state where the five buttons show.
  s.mode.playing_as.reset();
  s.mode.running = keymap::AnalysisMode::Deeper;
  EXPECT_TRUE(strip_selected(s, keymap::Action::Deeper));
  EXPECT_FALSE(strip_selected(s, keymap::Action::Equalize));
  // StopAll is not shown as selected even while a mode is running; the running mode's own button
  // is.
  EXPECT_FALSE(strip_selected(s, keymap::Action::StopAll));
}

}  // namespace
}  // namespace tavro::ui::menus
