/*
 * Checks the menu tables and the rows, titles and shortcut lists built from them. menu_actions
 * flattens a tree of rows into commands, display_rows turns the same rows into what an open menu
 * shows, and the shortcut functions pair commands with the keys of a resolved Keymap. Displayed
 * texts come from the localizer, whose overlay is shared state: tests that compare fixed names
 * hold an EnglishTexts object, which installs the overlay and clears it when destroyed. Many
 * expectations address rows by index, so inserting a menu row shifts them.
 */
#include "keymap/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "english.h"

namespace tavro::keymap {
namespace {

using Actions = std::vector<Action>;

TEST(MenuTree, BarHoldsEightyNineDistinctCommands) {
  std::set<Action> seen;
  std::size_t total = 0;
  for (const Menu& m : MENUS) {
    for (Action a : menu_actions(m.rows)) {
      // insert reports false for a command already in the set, so this fails when a command
      // appears twice in the bar, be it in one menu or in two.
      EXPECT_TRUE(seen.insert(a).second) << name(a);
      ++total;
    }
  }
  EXPECT_EQ(total, 89u);
  // The other 35 live in the board's and areas' own menus.
  for (Action a :
       {Action::ToggleCandidates, Action::ToggleVariationLetters, Action::ToolPlay,
        Action::MaximizeArea, Action::ToggleFixedSize, Action::RotateView, Action::ResetView}) {
    EXPECT_FALSE(seen.contains(a)) << name(a);
  }
  // FocusMode is in the bar as well as in a board's area submenu, so being offered by an area
  // doesn't rule out a place in the bar.
  EXPECT_TRUE(seen.contains(Action::FocusMode));
}

TEST(MenuTree, MenuActionsDescendIntoNamedSubmenus) {
  EXPECT_EQ(menu_actions(menu(MenuId::View).rows),
            (Actions{Action::ZoomIn, Action::ZoomOut, Action::ActualSize, Action::FocusMode,
                     Action::ToggleFullscreen}));
  // The commands of a submenu appear where the submenu stands. The four Add commands come from
  // Area, ahead of Reset Layout, and the three named layouts from Standard Layout. Restore Layout
  // adds nothing, as it has no fixed commands.
  EXPECT_EQ(menu_actions(menu(MenuId::Layout).rows),
            (Actions{Action::AddLeftColumn, Action::AddRightColumn, Action::AddBottomRow,
                     Action::AddTopRow, Action::ResetLayout, Action::SaveLayout,
                     Action::LayoutSimple, Action::LayoutAdvanced, Action::LayoutDeveloper,
                     Action::ImportLayout, Action::ExportLayout}));
  EXPECT_EQ(menu_actions(menu(MenuId::Go).rows).size(), 18u);
  const Actions file = menu_actions(menu(MenuId::File).rows);
  EXPECT_EQ(file.front(), Action::NewGame);
  EXPECT_EQ(file.back(), Action::Quit);
  EXPECT_EQ(file.size(), 11u);
}

TEST(MenuTree, AreaSubmenuRowsKeepFocusModeForABoard) {
  using K = MenuItem::Kind;
  struct Case {
    bool board;
    Actions actions;
    // Row positions, not positions among the actions. For a board, rows 0 to 2 are commands, 3 is
    // a separator, 4 to 7 are commands, 8 is a separator and 9 is CloseArea. Without FocusMode the
    // second separator moves up to 7.
    std::vector<std::size_t> separators;
  };
  for (const Case& c : {Case{true,
                             {Action::MoveSplitArea, Action::SplitAreaHorizontal,
                              Action::SplitAreaVertical, Action::MaximizeArea, Action::FocusMode,
                              Action::DuplicateArea, Action::ToggleFixedSize, Action::CloseArea},
                             {3, 8}},
                        Case{false,
                             {Action::MoveSplitArea, Action::SplitAreaHorizontal,
                              Action::SplitAreaVertical, Action::MaximizeArea,
                              Action::DuplicateArea, Action::ToggleFixedSize, Action::CloseArea},
                             {3, 7}}}) {
    const std::vector<MenuItem> rows = area_submenu_rows(c.board);
    EXPECT_EQ(menu_actions(rows), c.actions) << c.board;
    std::vector<std::size_t> separators;
    // menu_actions leaves separators out, so their places need this second pass. It also proves
    // that the other rows are plain commands, with no submenu among them.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].kind == K::Separator)
        separators.push_back(i);
      else
        EXPECT_EQ(rows[i].kind, K::Command) << i;
    }
    EXPECT_EQ(separators, c.separators) << c.board;
  }
}

TEST(MenuTree, TitleMessagesInBarOrder) {
  const std::string_view expected[] = {"menu-title-file",     "menu-title-edit", "menu-title-view",
                                       "menu-title-layout",   "menu-title-game", "menu-title-go",
                                       "menu-title-analysis", "menu-title-mode", "menu-title-help"};
  for (std::size_t i = 0; i < MENU_COUNT; ++i) {
    // The table must stand in enumerator order, since the expected titles are matched by position.
    EXPECT_EQ(static_cast<std::size_t>(MENUS[i].id), i);
    EXPECT_EQ(menu_title_message(MENUS[i].id), expected[i]);
  }
  EXPECT_EQ(submenu_title_message(SubmenuTitle::StandardLayout), "menu-standard-layout-title");
}

TEST(MenuTree, AccessKeys) {
  EXPECT_EQ(access_key_from(std::string_view("M ")), "M");
  EXPECT_EQ(access_key_from(std::string_view(" n")), "n");
  EXPECT_EQ(access_key_from(std::string_view("\u00C4")), "\u00C4");
  EXPECT_EQ(access_key_from(std::string_view("MN")), std::nullopt);
  EXPECT_EQ(access_key_from(std::string_view("")), std::nullopt);
  EXPECT_EQ(access_key_from(std::string_view("  ")), std::nullopt);
  EXPECT_EQ(access_key_from(std::nullopt), std::nullopt);

  // Must live to the end of the test, because its destructor clears the overlay. The value "HE"
  // has two letters, so Help gets no access key, while Game gets "M".
  testing::EnglishTexts texts(
      "menu-title-game = Game\n    .access-key = M \nmenu-title-help = Help\n    .access-key = "
      "HE\n");
  EXPECT_EQ(menu_access_key(MenuId::Game), "M");
  EXPECT_EQ(menu_access_key(MenuId::Help), std::nullopt);
  EXPECT_EQ(menu_title(MenuId::Game), "Game");
}

TEST(MenuTree, UnderlineRuns) {
  // The key is found without regard to case, but the underlined run keeps the title's own
  // spelling: "M" splits "Game" into "Ga", "m" and "e".
  const auto game = underline_runs("Game", "M");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->before, "Ga");
  EXPECT_EQ(game->underlined, "m");
  EXPECT_EQ(game->after, "e");
  const auto file = underline_runs("Datei", "d");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->underlined, "D");
  // The title has to be cut between characters and not bytes, and case has to be folded beyond
  // ASCII, for "ü" to find the whole "Ü".
  const auto umlaut = underline_runs("Überblick", "ü");
  ASSERT_TRUE(umlaut);
  EXPECT_EQ(umlaut->before, "");
  EXPECT_EQ(umlaut->underlined, "Ü");
  EXPECT_EQ(underline_runs("Game", "X"), std::nullopt);
  EXPECT_EQ(underline_runs("Game", ""), std::nullopt);
}

// GoogleTest builds a new fixture for each test, so the texts are installed before the test body
// and the overlay is cleared after it. The messages listed here are menu titles and application
// menu texts, which the command overlay doesn't contain.
class MenuTexts : public ::testing::Test {
 protected:
  testing::EnglishTexts texts{
      "menu-open-recent-title = Open Recent\nmenu-restore-layout-title = Restore Layout\n"
      "menu-panels-title = Panels\nmenu-group-area = Area\nmenu-standard-layout-title = Standard "
      "Layout\n"
      "menu-title-layout = Layout\nmenu-app-about = About Tavro.AI\nmenu-app-quit = Quit "
      "Tavro.AI\n"};
};

TEST_F(MenuTexts, ShortcutRowsAndJoinedShortcuts) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {{"undo", {"Ctrl+Z", "Ctrl+Shift+Z"}}});
  const Action list[] = {Action::Undo, Action::ModeAnalysis, Action::StepForward};
  const auto rows = shortcut_rows(list, map.bindings, false);
  // Three commands go in and two rows come out: ModeAnalysis has no key under katrain and is
  // skipped, not shown with empty keys.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Undo");
  EXPECT_EQ(rows[0].keys, "Ctrl+Z   Ctrl+Shift+Z");
  EXPECT_EQ(rows[1].name, "Next Move");
  EXPECT_EQ(rows[1].keys, "Right   X");
  // Two spaces separate the keys here, against three in shortcut_rows.
  EXPECT_EQ(joined_shortcuts(map.bindings, Action::Undo, false), "Ctrl+Z  Ctrl+Shift+Z");
  EXPECT_EQ(joined_shortcuts(map.bindings, Action::ModeAnalysis, false), "");
  // With the katrain preset the Mode menu has no keys at all.
  EXPECT_TRUE(shortcut_rows(menu_actions(menu(MenuId::Mode).rows), map.bindings, false).empty());
  // The same text on Apple platforms, because undo is bound with Ctrl here. A Cmd chord would read
  // as Cmd.
  EXPECT_EQ(shortcut_rows(list, map.bindings, true)[0].keys, "Ctrl+Z   Ctrl+Shift+Z");
}

TEST_F(MenuTexts, ShortcutGroups) {
  const Keymap katrain = Keymap::resolve(KeymapPreset::Katrain, {});
  const auto groups = shortcut_groups(katrain.bindings, false);
  std::vector<std::string> titles;
  for (const auto& g : groups) titles.push_back(g.title);
  // Mode has no keys in katrain and is left out; so are the groups whose commands have none.
  EXPECT_EQ(std::ranges::count(titles, "Mode"), 0);
  ASSERT_GE(groups.size(), 2u);
  EXPECT_EQ(titles.front(), "File");
  // File, Navigate and Mode aren't in the fixture's overlay, so these checks follow the
  // localizer's own English titles.
  const auto go = std::ranges::find(titles, "Navigate");
  // The iterator is turned into an index into groups next, so a missing title has to end the test
  // here.
  ASSERT_NE(go, titles.end());
  const auto& nav = groups[static_cast<std::size_t>(go - titles.begin())];
  EXPECT_EQ(nav.rows.front().name, "Next Move");
  EXPECT_EQ(nav.rows.front().keys, "Right   X");
  // The board's layers come after the nine menus (their titles are the board's own messages).
  const auto board = std::ranges::find(titles, i18n::tr("areas-board"));
  ASSERT_NE(board, titles.end());
  // Both differences are positions in titles, so this says that the board's group follows
  // Navigate.
  EXPECT_GT(board - titles.begin(), go - titles.begin());
  EXPECT_EQ(std::ranges::count(titles, i18n::tr("board-menu-orientation")), 1);
  EXPECT_EQ(titles.back(), "Area");  // katrain binds no tool

  // sabaki binds at least one tool, so a Tools group appears after the Area group that ends
  // katrain's list.
  const Keymap sabaki = Keymap::resolve(KeymapPreset::Sabaki, {});
  const auto with_tools = shortcut_groups(sabaki.bindings, false);
  EXPECT_EQ(with_tools.back().title, "Tools");
}

TEST_F(MenuTexts, EscapeNote) {
  // Answers for a whole keymap which command a bare Escape runs. Moving stop_all to F12 leaves
  // none, and giving Escape to deeper names deeper.
  EXPECT_EQ(escape_command(Keymap::resolve(KeymapPreset::Katrain, {})), Action::StopAll);
  EXPECT_EQ(escape_command(Keymap::resolve(KeymapPreset::Katrain, {{"stop_all", {"F12"}}})),
            std::nullopt);
  EXPECT_EQ(escape_command(Keymap::resolve(KeymapPreset::Katrain, {{"deeper", {"Escape"}}})),
            Action::Deeper);
}

TEST_F(MenuTexts, DisplayRowsOfTheLayoutMenu) {
  using Look = MenuDisplayRow::Look;
  // reset_layout gets a key so that its row has a shortcut to show. It is bound with Cmd and
  // expected as Ctrl+Shift+L, since the rows are asked for in the form used off Apple platforms.
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {{"reset_layout", {"Cmd+Shift+L"}}});
  const auto rows = display_rows(menu(MenuId::Layout).rows, map.bindings, false, false);
  // A submenu is one row here, not its contents: the nine rows are three submenus, four commands
  // and two separators, where menu_actions gives eleven commands for the same menu.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], (MenuDisplayRow{.label = "Area", .submenu = true}));
  EXPECT_EQ(rows[1], (MenuDisplayRow{.label = "Reset Layout",
                                     .shortcut = "Ctrl+Shift+L",
                                     .look = Look::Icon,
                                     .icon = "Layout"}));
  EXPECT_TRUE(rows[2].separator);
  EXPECT_EQ(rows[3].label, "Save Layout…");
  EXPECT_EQ(rows[4],
            (MenuDisplayRow{.label = "Restore Layout", .submenu = true, .disabled = true}));
  EXPECT_EQ(rows[5], (MenuDisplayRow{.label = "Standard Layout", .submenu = true}));
  EXPECT_TRUE(rows[6].separator);
  EXPECT_EQ(rows[8].label, "Export Layout…");
  // The last argument decides whether Restore Layout can be opened: with false row 4 is disabled,
  // with true it isn't.
  EXPECT_FALSE(display_rows(menu(MenuId::Layout).rows, map.bindings, false, true)[4].disabled);
}

TEST_F(MenuTexts, DisplayRowsLooks) {
  using Look = MenuDisplayRow::Look;
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, {});
  // The third argument asks for Apple's form, hence Cmd+N below.
  const auto file = display_rows(menu(MenuId::File).rows, map.bindings, true, false);
  EXPECT_EQ(file[2],
            (MenuDisplayRow{
                .label = "Open Recent", .look = Look::Icon, .icon = "Clock", .submenu = true}));
  EXPECT_EQ(file[0].shortcut, "Cmd+N");
  const auto mode = display_rows(menu(MenuId::Mode).rows, map.bindings, false, false);
  // Just a label, with the other fields at their defaults: katrain gives the Mode commands no
  // keys, so there is no shortcut.
  EXPECT_EQ(mode[0], (MenuDisplayRow{.label = "Analysis"}));
  // The Findings submenu gives no row.
  EXPECT_EQ(display_rows(menu(MenuId::Go).rows, map.bindings, false, false).size(), 20u);
  // ToggleFixedSize isn't in the menu bar, so its row is built by hand to check that it is drawn
  // as a check box.
  const MenuItem fixed[] = {
      MenuItem{MenuItem::Kind::Command, Action::ToggleFixedSize, SubmenuTitle::Area, {}}};
  EXPECT_EQ(display_rows(fixed, map.bindings, false, false)[0].look, Look::CheckBox);
}

TEST_F(MenuTexts, ApplicationMenuAndMarkedTitles) {
  using K = AppMenuText::Kind;
  // About and Quit use the menu-app messages of the fixture, which include the program's name. The
  // kind separates commands that have a text for the application menu from ToggleFullscreen, which
  // belongs to the window menu, and Open, which has no place there.
  EXPECT_EQ(app_menu_text(Action::ShowAbout).text, "About Tavro.AI");
  EXPECT_EQ(app_menu_text(Action::Quit).text, "Quit Tavro.AI");
  EXPECT_EQ(app_menu_text(Action::ShowSettings).text, "Settings…");
  EXPECT_EQ(app_menu_text(Action::CheckForUpdates).kind, K::Text);
  EXPECT_EQ(app_menu_text(Action::ToggleFullscreen).kind, K::InWindowMenu);
  EXPECT_EQ(app_menu_text(Action::Open).kind, K::NotInAppMenu);
  // The title is wrapped in two private use characters, one before and one after it, so a
  // comparison with the plain word would fail.
  EXPECT_EQ(layout_title_label(), "\uE002Layout\uE003");
  EXPECT_EQ(area_group_label(), "\uE002Area\uE003");
}

}  // namespace
}  // namespace tavro::keymap
