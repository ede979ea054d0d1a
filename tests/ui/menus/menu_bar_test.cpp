// The menu bar frame by frame: rows against the menu tree, clicks, keys into the menus, the strip
// and Open Recent.
#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>
#include <iostream>
#include <variant>

#include "app/files/document.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "keymap/menu.h"
#include "support/gui_harness.h"
#include "ui/menus/bar.h"
#include "ui/menus/strip_layout.h"
#include "ui/shell/app_client.h"
#include "ui/status/engine_status.h"

namespace tavro::ui::menus {
namespace {

using gui_testing::GuiHarness;
using gui_testing::PaintedRun;
using keymap::Action;

constexpr toolkit::KeyCode LEFT_ALT = 0x400000E2;

std::string name_of(Action a) { return keymap::label(a).name; }

bool row_shown(GuiHarness& g, Action a) {
  return g.find(toolkit::Role::MenuItem, name_of(a)) != nullptr;
}

const toolkit::WidgetRecord* widget_of(GuiHarness& g, Action a) {
  const auto* node = g.find(toolkit::Role::MenuItem, name_of(a));
  if (node == nullptr) return nullptr;
  for (const auto& w : g.ui().widgets()) {
    if (w.id == node->id) return &w;
  }
  return nullptr;
}

// How many vertices the last frame drew inside a rectangle.
int vertices_in(GuiHarness& g, const toolkit::Rect& r) {
  g.ui().make_current();
  const ImDrawData* data = ImGui::GetDrawData();
  int n = 0;
  for (int i = 0; data != nullptr && i < data->CmdListsCount; ++i) {
    for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
      if (v.pos.x >= r.min.x && v.pos.x <= r.max.x && v.pos.y >= r.min.y && v.pos.y <= r.max.y) ++n;
    }
  }
  return n;
}

// The number of code points of a UTF-8 text.
std::size_t code_points(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

struct Bar : ::testing::Test {
  GuiHarness g;
  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.start();
    // The pointer is in the window, as a user's is (its first move counts as no motion).
    g.move({700, 600});
    g.frames(2);
  }
  void open(std::size_t menu) {
    ASSERT_TRUE(open_menu(g.ui(), menu));
    // The menu appears on the first frame, laid out where it stays on the second.
    g.frames(2);
  }
  void alt_tap() {
    g.key(toolkit::KeyEvent{LEFT_ALT, true, false, {.alt = true}});
    g.frame();
    g.key(toolkit::KeyEvent{LEFT_ALT, false, false, {}});
    g.frame();
  }
};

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
      for (const auto& row : menu.rows) {
        if (row.kind != keymap::MenuItem::Kind::Submenu) continue;
        for (const auto& inner : row.rows) in_submenu |= inner.action == a;
      }
      if (in_submenu) continue;
      EXPECT_TRUE(row_shown(g, a)) << keymap::name(a);
    }
  }
  EXPECT_EQ(keymap::menu_actions(keymap::menu(keymap::MenuId::Go).rows).size(), 18U);
  EXPECT_EQ(keymap::menu_actions(keymap::menu(keymap::MenuId::View).rows).size(), 5U);
}

TEST_F(Bar, RowsShowTheFirstKeyGreyAndCheckedStates) {
  open(static_cast<std::size_t>(keymap::MenuId::Go));
  // Next Move has Right and X in katrain; only the first shows.
  const auto* next = g.find(toolkit::Role::MenuItem, name_of(Action::StepForward));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->value, "Right");
  open(static_cast<std::size_t>(keymap::MenuId::Edit));
  // Nothing to undo in a fresh game: the row stays, greyed.
  const auto* undo = widget_of(g, Action::Undo);
  ASSERT_NE(undo, nullptr);
  EXPECT_FALSE(undo->enabled);
  open(static_cast<std::size_t>(keymap::MenuId::Mode));
  const auto* analysis = g.find(toolkit::Role::MenuItem, name_of(Action::ModeAnalysis));
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(analysis->checked, true);
  EXPECT_EQ(g.find(toolkit::Role::MenuItem, name_of(Action::ToggleGuessMode))->checked, false);
}

TEST_F(Bar, ARowClickRunsItsCommandOnceAndClosesTheMenu) {
  open(static_cast<std::size_t>(keymap::MenuId::Help));
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, name_of(Action::ShowShortcuts)));
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  g.frames(2);
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
}

// A frame thrown away and drawn again (the strip's width, a new language) keeps the click it saw:
// the menu opens, a row runs its command once.
TEST_F(Bar, AClickInAFrameDrawnAgainIsNotLost) {
  bool discard_next_press = false;
  g.on_draw([&](toolkit::Context& ui) {
    if (!discard_next_press) return;
    for (const auto& e : ui.input().events()) {
      const auto* b = std::get_if<toolkit::PointerButtonEvent>(&e);
      if (b != nullptr && b->pressed) {
        discard_next_press = false;
        ui.request_discard("a test");
      }
    }
  });
  const int before = g.discarded();
  discard_next_press = true;
  ASSERT_TRUE(g.click_text("Help"));
  EXPECT_EQ(g.discarded(), before + 1);
  g.frame();
  ASSERT_TRUE(row_shown(g, Action::ShowShortcuts)) << g.painter_text();
  discard_next_press = true;
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, name_of(Action::ShowShortcuts)));
  EXPECT_EQ(g.discarded(), before + 2);
  g.frames(2);
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
  EXPECT_FALSE(g.ui().popup_open());
  // Once, not twice: a second run would have closed the window again.
  g.frames(2);
  EXPECT_TRUE(g.app().view().window_open(app::core::WindowId::Shortcuts));
}

TEST_F(Bar, AGreyedRowKeepsItsCardAndDoesNothingWhenClicked) {
  g.app().perform(Action::GoStart);
  open(static_cast<std::size_t>(keymap::MenuId::Go));
  const auto* back = widget_of(g, Action::StepBack);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->enabled);
  const std::string description = keymap::label(Action::StepBack).description;
  ASSERT_FALSE(description.empty());
  EXPECT_FALSE(g.painted(description));
  g.move(back->rect.center());
  g.frames(2);
  EXPECT_TRUE(g.painted(description)) << g.painter_text();
  const auto before = g.app().view().current_node();
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, name_of(Action::StepBack)));
  EXPECT_EQ(g.app().view().current_node(), before);
}

TEST_F(Bar, AltWithAnAccessLetterOpensItsMenu) {
  g.press("Alt+N");
  g.frame();
  EXPECT_TRUE(g.ui().popup_open());
  EXPECT_TRUE(row_shown(g, Action::StepForward));
  // The keyboard-opened menu gives its first row the keyboard focus.
  g.frame();
  const auto* first = g.find(toolkit::Role::MenuItem, name_of(Action::StepForward));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g.ui().focused_widget(), first->id);
}

// While Alt is held every title underlines its access letter, and only that letter.
TEST_F(Bar, HoldingAltUnderlinesEachTitlesAccessLetter) {
  struct Letter {
    std::string title;
    toolkit::Rect under;  // the letter's box (a line's ends lie on its edges) and a little below it
    toolkit::Rect rest;   // below the rest of the title
  };
  std::vector<Letter> letters;
  for (const auto& menu : keymap::MENUS) {
    const std::string title = keymap::menu_title(menu.id);
    const auto key = keymap::menu_access_key(menu.id);
    ASSERT_TRUE(key) << title;
    const auto runs = keymap::underline_runs(title, *key);
    ASSERT_TRUE(runs) << title;
    // The bar's titles may be painted as one run of the line.
    const PaintedRun* run = nullptr;
    std::size_t at = std::string::npos;
    for (const auto& r : g.painted_runs()) {
      if (run == nullptr && r.bounds.min.y < 30 && (at = r.text.find(title)) != std::string::npos)
        run = &r;
    }
    ASSERT_NE(run, nullptr) << title << "\n" << g.painter_text();
    const std::size_t first = code_points(std::string_view(run->text).substr(0, at));
    const toolkit::Rect box = run->chars.at(first + code_points(runs->before));
    const toolkit::Rect last = run->chars.at(first + code_points(title) - 1);
    letters.push_back({title,
                       {{box.min.x - 1.5F, box.min.y}, {box.max.x + 1.5F, box.max.y + 6}},
                       {{box.max.x + 4.0F, box.max.y + 0.5F}, {last.max.x, box.max.y + 6}}});
  }
  std::vector<int> plain;
  std::vector<int> rest;
  for (const auto& l : letters) {
    plain.push_back(vertices_in(g, l.under));
    rest.push_back(vertices_in(g, l.rest));
  }
  g.key(toolkit::KeyEvent{LEFT_ALT, true, false, {.alt = true}});
  g.frame();
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_GT(vertices_in(g, letters[i].under), plain[i]) << letters[i].title;
    EXPECT_EQ(vertices_in(g, letters[i].rest), rest[i]) << letters[i].title;
  }
  g.key(toolkit::KeyEvent{LEFT_ALT, false, false, {}});
  g.frame();
}

// The document's title at the bar's right end, 10 points in, in a wide window; in a narrow one it
// is cut to the room the strip leaves and never runs into it.
TEST(BarTitle, TheDocumentTitleSitsAtTheRightEndWithinTheRoomLeft) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  for (const float width : {1500.0F, 900.0F, 700.0F}) {
    SCOPED_TRACE(width);
    gui_testing::GuiOptions options;
    options.window = {width, 600};
    GuiHarness g(options);
    g.harness().startup.sgf = g.harness().write_file(
        "A record with a rather long file name for a narrow window.sgf", "(;GM[1]SZ[9];B[aa])");
    g.start();
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path.has_value(); }));
    g.frames(2);
    const std::string title = app::files::bar_title(g.app().view().document(), false);
    const PaintedRun* run = nullptr;
    for (const auto& r : g.painted_runs()) {
      if (r.bounds.min.y < 30 && (r.text == title || r.text.ends_with("\u2026"))) run = &r;
    }
    float strip_right = 0;
    for (Action a : STRIP_COMMANDS) {
      if (const auto* n = g.find(toolkit::Role::Button, name_of(a))) {
        strip_right = std::max(strip_right, n->bounds.max.x);
      }
    }
    if (width >= 1500) {
      ASSERT_NE(run, nullptr) << g.painter_text();
      EXPECT_EQ(run->text, title);
      // The engine status icon holds the bar's right end; the title ends before it.
      EXPECT_NEAR(run->bounds.max.x, width - status::BAR_END_WIDTH - BAR_TITLE_MARGIN, 2.0);
    }
    if (run != nullptr) {
      EXPECT_GT(run->bounds.min.x, strip_right);
      EXPECT_LE(run->bounds.max.x, width - status::BAR_END_WIDTH - BAR_TITLE_MARGIN + 1);
    }
  }
}

TEST_F(Bar, APresetsAltChordRunsInsteadOfOpeningAMenu) {
  // katrain binds Alt+G to Exclude Region; no menu uses G.
  g.press("Alt+G");
  g.frame();
  EXPECT_FALSE(g.ui().popup_open());
  EXPECT_EQ(g.app().view().modes().interaction, app::board::BoardInteraction::Exclude);
}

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

// The first frame lays the strip out at width 0 and is laid out once more, centred; no frame
// after it is while the width holds; the swap to the one button of the guessing is laid out twice
// again, and the strip sits in the middle of the bar's room.
TEST_F(Bar, StripIsCentredAfterOneDiscardedPassThenSwapsForGuessing) {
  GuiHarness fresh;
  fresh.start();
  const int at_start = fresh.discarded();
  fresh.frame();
  EXPECT_EQ(fresh.discarded(), at_start + 1);
  const auto centre = [&] {
    return (gui_testing::GuiOptions{}.window.x - status::BAR_END_WIDTH * fresh.ui().zoom()) * 0.5F;
  };
  const auto* deeper = fresh.find(toolkit::Role::Button, name_of(Action::Deeper));
  if (deeper == nullptr) deeper = fresh.find(toolkit::Role::CheckBox, name_of(Action::Deeper));
  ASSERT_NE(deeper, nullptr);
  EXPECT_NEAR(deeper->bounds.min.x, centre() - strip_width(false, 0, 0) * 0.5F, 0.5F);
  fresh.frames(3);
  EXPECT_EQ(fresh.discarded(), at_start + 1);
  EXPECT_FALSE(fresh.painted("Back to analysis"));
  fresh.app().perform(Action::ToggleGuessMode);
  fresh.frame();
  EXPECT_EQ(fresh.discarded(), at_start + 2);
  EXPECT_TRUE(fresh.painted("Back to analysis"));
  const auto back = fresh.painted_at("Back to analysis");
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->center().x, centre(), 1.0F);
  fresh.frames(2);
  EXPECT_EQ(fresh.discarded(), at_start + 2);
  ASSERT_TRUE(fresh.click_text("Back to analysis"));
  EXPECT_FALSE(fresh.app().view().modes().guess_mode);
}

TEST_F(Bar, TheStripStartsAfterTheTitlesInANarrowWindow) {
  gui_testing::GuiOptions narrow;
  narrow.window = {600, 600};
  GuiHarness n(narrow);
  n.start();
  n.frames(3);
  const auto help = n.painted_at("Help");
  ASSERT_TRUE(help);
  const auto* deeper = n.find(toolkit::Role::Button, name_of(Action::Deeper));
  if (deeper == nullptr) deeper = n.find(toolkit::Role::CheckBox, name_of(Action::Deeper));
  ASSERT_NE(deeper, nullptr);
  EXPECT_GE(deeper->bounds.min.x, help->max.x);
}

TEST_F(Bar, OpenRecentGreysWhatIsGoneAndClears) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / "menus_recent";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "here.sgf") << "(;GM[1]SZ[9];B[aa])";
  g.app().change_settings([&](settings::Settings& s) {
    s.ui.recent_files = {dir / "here.sgf", dir / "gone.sgf"};
  });
  open(0);
  const auto title = g.painted_at("Open Recent");
  ASSERT_TRUE(title);
  g.move(title->center());
  g.frames(2);
  const auto* gone = g.find(toolkit::Role::MenuItem, "gone.sgf");
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(g.find(toolkit::Role::MenuItem, "here.sgf"), nullptr);
  // The file that is gone is greyed, its whole path shown on hover.
  const auto enabled = [&](std::string_view name) {
    const auto* node = g.find(toolkit::Role::MenuItem, name);
    for (const auto& w : g.ui().widgets()) {
      if (node != nullptr && w.id == node->id) return w.enabled;
    }
    return true;
  };
  EXPECT_FALSE(enabled("gone.sgf"));
  EXPECT_TRUE(enabled("here.sgf"));
  g.move(gone->bounds.center());
  g.frames(2);
  EXPECT_TRUE(g.painted((dir / "gone.sgf").string())) << g.painter_text();
  // The one that is there opens.
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, "here.sgf"));
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().path == dir / "here.sgf"; }));
  g.frames(2);
  const auto reopen = [&] {
    open(0);
    const auto at = g.painted_at("Open Recent");
    ASSERT_TRUE(at);
    g.move(at->center());
    g.frames(2);
  };
  reopen();
  ASSERT_TRUE(g.click(toolkit::Role::MenuItem, "Clear Menu"));
  EXPECT_TRUE(g.app().view().settings().ui.recent_files.empty());
  // An empty list: the title is greyed and opens nothing.
  g.frames(2);
  reopen();
  EXPECT_EQ(g.find(toolkit::Role::MenuItem, "Clear Menu"), nullptr);
  EXPECT_EQ(g.find(toolkit::Role::MenuItem, "here.sgf"), nullptr);
  std::filesystem::remove_all(dir);
}

// A keymap of a thousand bindings and a menu title with a far longer translation stay drawable.
TEST_F(Bar, ManyBindingsAndLongTitlesKeepTheBarWorking) {
  keymap::Keymap map = g.app().view().keymap();
  for (int i = 0; map.bindings.size() < 1000; ++i) {
    map.bindings.push_back(keymap::KeyBinding{
        keymap::KeyChord{.key = keymap::Key::F12, .alt = (i % 2) == 0},
        keymap::ALL_ACTIONS[static_cast<std::size_t>(i) % keymap::ALL_ACTIONS.size()]});
  }
  g.app().preferences().set_keymap(map);
  i18n::set_overlay({{*i18n::LanguageId::parse("en"),
                      "menu-title-file = " + std::string(2000, 'W') + "\n    .access-key = F\n"}});
  for (std::size_t m = 0; m < keymap::MENU_COUNT; ++m) open(m);
  EXPECT_TRUE(g.ui().popup_open());
  EXPECT_TRUE(row_shown(g, Action::ShowAbout));
  i18n::set_overlay({});
}

// The documented scenes menus-file … menus-help hold their menu open; the next scene's menu
// replaces the previous one.
TEST_F(Bar, MenuScenesShowTheirMenuInTurn) {
  g.client().enter_scene(g.ui(), 1);
  g.frames(2);
  EXPECT_TRUE(row_shown(g, Action::NewGame));
  g.client().leave_scene(g.ui(), 1);
  g.client().enter_scene(g.ui(), 9);
  g.frames(2);
  EXPECT_TRUE(row_shown(g, Action::ShowShortcuts));
  EXPECT_FALSE(row_shown(g, Action::NewGame));
  g.client().leave_scene(g.ui(), 9);
  g.frames(2);
  EXPECT_FALSE(g.ui().popup_open());
}

}  // namespace
}  // namespace tavro::ui::menus
