// The menu bar frame by frame: rows against the menu tree, clicks, keys into the menus, the strip
// and Open Recent.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "app/app/app.h"
#include "app/i18n/localizer.h"
#include "app/keymap/menu.h"
#include "app/menus/bar.h"
#include "app/menus/strip_layout.h"
#include "app/shell/app_client.h"
#include "support/gui_harness.h"

namespace tavro::menus {
namespace {

using gui_testing::GuiHarness;
using keymap::Action;

constexpr gui::KeyCode LEFT_ALT = 0x400000E2;

std::string name_of(Action a) { return keymap::label(a).name; }

// The lookup goes by the label in the current language, so it relies on the English that
// Bar::SetUp sets. A greyed row still counts as shown, while the rows of a submenu that is not
// open do not.
bool row_shown(GuiHarness& g, Action a) {
  return g.find(gui::Role::MenuItem, name_of(a)) != nullptr;
}

// Joins two records of the same row: the node found by role and label gives the id, and the widget
// with that id carries the enabled flag. Null means that either half is missing. Read the result
// before drawing another frame.
const gui::WidgetRecord* widget_of(GuiHarness& g, Action a) {
  const auto* node = g.find(gui::Role::MenuItem, name_of(a));
  if (node == nullptr) return nullptr;
  for (const auto& w : g.ui().widgets()) {
    if (w.id == node->id) return &w;
  }
  return nullptr;
}

struct Bar : ::testing::Test {
  GuiHarness g;
  void SetUp() override {
    // The tests look up painted English titles such as "File" and press English access letters, so
    // the language is fixed before the harness starts.
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.start();
    // The pointer is in the window, as a user's is (its first move counts as no motion).
    g.move({700, 600});
    g.frames(2);
  }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it: the two frames are
  // then not drawn and the caller goes on with its own checks.
  void open(std::size_t menu) {
    ASSERT_TRUE(open_menu(g.ui(), menu));
    // The menu appears on the first frame, laid out where it stays on the second.
    g.frames(2);
  }
  // Press and release fall in separate frames with no other key between them, which makes this Alt
  // alone and not a chord. The release carries no modifier.
  void alt_tap() {
    g.key(gui::KeyEvent{LEFT_ALT, true, false, {.alt = true}});
    g.frame();
    g.key(gui::KeyEvent{LEFT_ALT, false, false, {}});
    g.frame();
  }
};

// Uses a harness of its own because Bar::SetUp has already drawn frames. Before the first frame
// even menu 0 is refused; after it the valid indices end at 8, so 9 is still refused.
TEST(BarStart, OpenMenuBeforeTheBarExistsDoesNothing) {
  GuiHarness g;
  g.start();
  EXPECT_FALSE(open_menu(g.ui(), 0));
  g.frame();
  EXPECT_FALSE(open_menu(g.ui(), 9));
  EXPECT_TRUE(open_menu(g.ui(), 8));
}

TEST_F(Bar, EveryMenuShowsTheRowsOfItsTree) {
  for (const auto& menu : keymap::MENUS) {
    SCOPED_TRACE(keymap::menu_title(menu.id));
    open(static_cast<std::size_t>(menu.id));
    ASSERT_TRUE(g.ui().popup_open());
    for (Action a : keymap::menu_actions(menu.rows)) {
      // Submenus open on hover; their rows are not drawn until then.
      bool in_submenu = false;
      // The tree's action list includes rows nested in a submenu, so these are picked out and
      // skipped. Only one level of nesting is searched.
      for (const auto& row : menu.rows) {
        if (row.kind != keymap::MenuItem::Kind::Submenu) continue;
        for (const auto& inner : row.rows) in_submenu |= inner.action == a;
      }
      if (in_submenu) continue;
      EXPECT_TRUE(row_shown(g, a)) << keymap::name(a);
    }
  }
  // These counts include submenu rows and must be updated when a row is added to or removed from
  // either menu.
  EXPECT_EQ(keymap::menu_actions(keymap::menu(keymap::MenuId::Go).rows).size(), 18U);
  EXPECT_EQ(keymap::menu_actions(keymap::menu(keymap::MenuId::View).rows).size(), 5U);
}

TEST_F(Bar, RowsShowTheFirstKeyGreyAndCheckedStates) {
  open(static_cast<std::size_t>(keymap::MenuId::Go));
  // Next Move has Right and X in katrain; only the first shows.
  const auto* next = g.find(gui::Role::MenuItem, name_of(Action::StepForward));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->value, "Right");
  open(static_cast<std::size_t>(keymap::MenuId::Edit));
  // Nothing to undo in a fresh game: the row stays, greyed.
  const auto* undo = widget_of(g, Action::Undo);
  ASSERT_NE(undo, nullptr);
  EXPECT_FALSE(undo->enabled);
  open(static_cast<std::size_t>(keymap::MenuId::Mode));
  const auto* analysis = g.find(gui::Role::MenuItem, name_of(Action::ModeAnalysis));
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->checked, true);
  EXPECT_EQ(g.find(gui::Role::MenuItem, name_of(Action::ToggleGuessMode))->checked, false);
}

TEST_F(Bar, ARowClickRunsItsCommandOnceAndClosesTheMenu) {
  open(static_cast<std::size_t>(keymap::MenuId::Help));
  ASSERT_TRUE(g.click(gui::Role::MenuItem, name_of(Action::ShowShortcuts)));
  EXPECT_TRUE(g.app().window_open(app::WindowId::Shortcuts));
  g.frames(2);
  // The window is checked again after the menu has closed: if a later frame ran the command a
  // second time and toggled the window, it would show here.
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_TRUE(g.app().window_open(app::WindowId::Shortcuts));
}

TEST_F(Bar, AGreyedRowDoesNothingWhenClicked) {
  // At the start of the game there is no earlier move, which is what greys the row for stepping
  // back.
  g.app().perform(Action::GoStart);
  open(static_cast<std::size_t>(keymap::MenuId::Go));
  const auto before = g.app().current_node();
  ASSERT_TRUE(g.click(gui::Role::MenuItem, name_of(Action::StepBack)));
  EXPECT_EQ(g.app().current_node(), before);
}

TEST_F(Bar, AltWithAnAccessLetterOpensItsMenu) {
  g.press("Alt+N");
  g.frame();
  EXPECT_TRUE(g.ui().popup_open());
  EXPECT_TRUE(row_shown(g, Action::StepForward));
  // The keyboard-opened menu gives its first row the keyboard focus.
  g.frame();
  const auto* first = g.find(gui::Role::MenuItem, name_of(Action::StepForward));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g.ui().focused_widget(), first->id);
}

TEST_F(Bar, APresetsAltChordRunsInsteadOfOpeningAMenu) {
  // katrain binds Alt+G to Exclude Region; no menu uses G.
  g.press("Alt+G");
  g.frame();
  EXPECT_FALSE(g.ui().popup_open());
  // The closed popup alone would also fit a chord that did nothing, so the changed interaction
  // proves that the command ran.
  EXPECT_EQ(g.app().interaction(), app::BoardInteraction::Exclude);
}

// Each step starts from the state the last one left: F10 opens, the first tap closes, the second
// opens again.
TEST_F(Bar, F10AndAltAloneOpenTheFirstMenuOrClosePopups) {
  g.press("F10");
  g.frame();
  EXPECT_TRUE(row_shown(g, Action::NewGame));
  alt_tap();
  EXPECT_FALSE(g.ui().popup_open());
  alt_tap();
  EXPECT_TRUE(row_shown(g, Action::NewGame));
}

TEST_F(Bar, EscapeClosesTheMenuFirst) {
  open(static_cast<std::size_t>(keymap::MenuId::File));
  g.press("Escape");
  g.frame();
  g.frame();
  EXPECT_FALSE(g.ui().popup_open());
}

TEST_F(Bar, ThePointerSwitchesBetweenOpenMenus) {
  ASSERT_TRUE(g.click_text("File"));
  ASSERT_TRUE(row_shown(g, Action::NewGame));
  const auto edit = g.painted_at("Edit");
  ASSERT_TRUE(edit);
  // Only a move is sent, without a second click: once one menu is open, hovering another title is
  // enough to switch.
  g.move(edit->center());
  g.frame();
  g.frame();
  EXPECT_TRUE(row_shown(g, Action::Undo));
  EXPECT_FALSE(row_shown(g, Action::NewGame));
}

TEST_F(Bar, FocusModeHasNoBarAndAltOpensNothing) {
  auto& tree = g.app().windows().main_tree();
  tree.toggle_focus(tree.leaves().front());
  g.frame();
  EXPECT_FALSE(g.painted("Navigate"));
  g.press("Alt+F");
  g.frame();
  EXPECT_FALSE(g.ui().popup_open());
}

TEST_F(Bar, StripLaysOutOnceThenSwapsForGuessing) {
  GuiHarness fresh;
  fresh.start();
  fresh.frame();
  // The count rises to 1 on the first frame and stays there for three more, so a settled strip
  // causes no further discard. Entering guess mode changes its content and costs exactly one more.
  EXPECT_EQ(fresh.discarded(), 1);
  fresh.frames(3);
  EXPECT_EQ(fresh.discarded(), 1);
  EXPECT_FALSE(fresh.painted("Back to analysis"));
  fresh.app().perform(Action::ToggleGuessMode);
  fresh.frame();
  EXPECT_EQ(fresh.discarded(), 2);
  EXPECT_TRUE(fresh.painted("Back to analysis"));
  ASSERT_TRUE(fresh.click_text("Back to analysis"));
  EXPECT_FALSE(fresh.app().guess_mode());
}

TEST_F(Bar, TheStripStartsAfterTheTitlesInANarrowWindow) {
  gui_testing::GuiOptions narrow;
  narrow.window = {600, 600};
  GuiHarness n(narrow);
  n.start();
  n.frames(3);
  const auto help = n.painted_at("Help");
  ASSERT_TRUE(help);
  const auto* deeper = n.find(gui::Role::Button, name_of(Action::Deeper));
  // The command may be drawn as a button or as a check box; its position is what matters, so
  // either role is accepted.
  if (deeper == nullptr) deeper = n.find(gui::Role::CheckBox, name_of(Action::Deeper));
  ASSERT_NE(deeper, nullptr);
  EXPECT_GE(deeper->bounds.min.x, help->max.x);
}

TEST_F(Bar, OpenRecentGreysWhatIsGoneAndClears) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "menus_recent";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "here.sgf") << "(;GM[1]SZ[9];B[aa])";
  g.app().change_settings([&](settings::Settings& s) {
    // Only here.sgf was written to disk, so the list holds one file that exists and one that does
    // not.
    s.ui.recent_files = {dir / "here.sgf", dir / "gone.sgf"};
  });
  open(0);
  const auto title = g.painted_at("Open Recent");
  ASSERT_TRUE(title);
  g.move(title->center());
  g.frames(2);
  const auto* gone = g.find(gui::Role::MenuItem, "gone.sgf");
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(g.find(gui::Role::MenuItem, "here.sgf"), nullptr);
  ASSERT_TRUE(g.click(gui::Role::MenuItem, "Clear Menu"));
  EXPECT_TRUE(g.app().settings().ui.recent_files.empty());
  std::filesystem::remove_all(dir);
}

// A keymap of a thousand bindings and a menu title with a far longer translation stay drawable.
TEST_F(Bar, ManyBindingsAndLongTitlesKeepTheBarWorking) {
  keymap::Keymap map = g.app().keymap();
  // Even turns bind Alt+F12 and odd ones plain F12, while the actions are taken in rotation. Two
  // chords therefore end up shared by many actions, and the loop stops at 1000 bindings including
  // the preset's own.
  for (int i = 0; map.bindings.size() < 1000; ++i) {
    map.bindings.push_back(keymap::KeyBinding{
        keymap::KeyChord{.key = keymap::Key::F12, .alt = (i % 2) == 0},
        keymap::ALL_ACTIONS[static_cast<std::size_t>(i) % keymap::ALL_ACTIONS.size()]});
  }
  g.app().set_keymap(map);
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      "menu-title-file = " + std::string(2000, 'W') + "\n    .access-key = F\n"}});
  for (std::size_t m = 0; m < keymap::MENU_COUNT; ++m) open(m);
  EXPECT_TRUE(g.ui().popup_open());
  // The loop opened the menus in order, so the one left open is the last, which holds this row.
  EXPECT_TRUE(row_shown(g, Action::ShowAbout));
  // The overlay is not held by the harness, so it is cleared here to keep the long title out of
  // later tests.
  i18n::set_overlay({});
}

// The documented scenes menus-file … menus-help hold their menu open; the next scene's menu
// replaces the previous one.
TEST_F(Bar, MenuScenesShowTheirMenuInTurn) {
  g.client().enter_scene(g.ui(), 1);
  g.frames(2);
  EXPECT_TRUE(row_shown(g, Action::NewGame));
  g.client().leave_scene(g.ui(), 1);
  // Scene numbers are one above the menu index: scene 1 shows menu 0 and scene 9 menu 8. No frame
  // is drawn between leaving one scene and entering the next, so the swap must work within a
  // single frame.
  g.client().enter_scene(g.ui(), 9);
  g.frames(2);
  EXPECT_TRUE(row_shown(g, Action::ShowShortcuts));
  EXPECT_FALSE(row_shown(g, Action::NewGame));
  g.client().leave_scene(g.ui(), 9);
  g.frames(2);
  EXPECT_FALSE(g.ui().popup_open());
}

}  // namespace
}  // namespace tavro::menus
