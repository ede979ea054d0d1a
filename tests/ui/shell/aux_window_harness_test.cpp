// The auxiliary window shell through whole frames of the program: where the Keyboard Shortcuts and
// Logs windows first appear (their registry rows), that they stay where the user moves them, which
// one takes the keyboard, and how Escape and Close Window close them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/core/windows_registry.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/gui_harness.h"
#include "ui/frame/aux_window.h"

namespace tavro::ui::frame {
namespace {

using gui_testing::GuiHarness;
using keymap::Action;

std::optional<toolkit::Rect> layer_rect(GuiHarness& g, toolkit::Id layer) {
  for (const auto& l : g.ui().paint_order()) {
    if (l.id == layer && l.visible) return l.rect;
  }
  return std::nullopt;
}

toolkit::Rect window_rect(GuiHarness& g, std::string_view key) {
  auto r = layer_rect(g, aux_window::embedded_id(key));
  EXPECT_TRUE(r) << key << " is not drawn";
  return r.value_or(toolkit::Rect{});
}

struct Shell : ::testing::Test {
  std::optional<GuiHarness> g;
  void start(toolkit::Vec2 window = {1500, 950}) {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    gui_testing::GuiOptions options;
    options.window = window;
    g.emplace(options);
    g->start();
    g->move({window.x / 2, window.y - 20});
    g->frames(3);
  }
  app::core::Inside& app() { return g->app(); }
  bool open(app::core::WindowId id) { return app().view().window_open(id); }
};

TEST_F(Shell, EachWindowFirstAppearsWhereItsRegistryRowSays) {
  struct Case {
    toolkit::Vec2 window;
    Action opener;
    std::string_view key;
    app::core::WindowId id;
  };
  const Case cases[] = {
      {{1500, 950}, Action::ShowShortcuts, "shortcuts", app::core::WindowId::Shortcuts},
      {{1500, 950}, Action::ShowLogs, "logs", app::core::WindowId::Logs},
      // Larger than the main window: its top-left stays at the main window's.
      {{600, 400}, Action::ShowLogs, "logs", app::core::WindowId::Logs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    start(c.window);
    app().perform(c.opener);
    g->frames(2);
    ASSERT_TRUE(open(c.id));
    const auto& spec = app::core::window_spec(c.id);
    ASSERT_EQ(spec.placement, app::core::WindowPlacement::CentredOnScreen);
    const toolkit::Rect r = window_rect(*g, c.key);
    EXPECT_FLOAT_EQ(r.width(), spec.width);
    EXPECT_FLOAT_EQ(r.height(), spec.height);
    EXPECT_FLOAT_EQ(r.min.x, std::max(0.0F, std::floor(c.window.x / 2 - spec.width / 2)));
    EXPECT_FLOAT_EQ(r.min.y, std::max(0.0F, std::floor(c.window.y / 2 - spec.height / 2)));
  }
}

TEST_F(Shell, AMovedWindowStaysWhereItWasPutAndIsPlacedAgainOnlyWhenGoneFromView) {
  start();
  app().perform(Action::ShowShortcuts);
  g->frames(2);
  const toolkit::Rect first = window_rect(*g, "shortcuts");
  // Dragged by its title bar.
  const toolkit::Vec2 grab{first.min.x + 60, first.min.y + 8};
  g->drag(grab, {grab.x - 300, grab.y - 120});
  g->frames(3);
  const toolkit::Rect moved = window_rect(*g, "shortcuts");
  EXPECT_NEAR(moved.min.x, first.min.x - 300, 1.0);
  EXPECT_NEAR(moved.min.y, first.min.y - 120, 1.0);
  // Closed and opened again: where the user left it.
  app().perform(Action::ShowShortcuts);
  g->frames(2);
  ASSERT_FALSE(open(app::core::WindowId::Shortcuts));
  app().perform(Action::ShowShortcuts);
  g->frames(2);
  const toolkit::Rect again = window_rect(*g, "shortcuts");
  EXPECT_NEAR(again.min.x, moved.min.x, 1.0);
  EXPECT_NEAR(again.min.y, moved.min.y, 1.0);
}

TEST_F(Shell, AnOpeningWindowTakesTheKeyboardAndOfTwoTheLaterHoldsIt) {
  start();
  app().perform(Action::ShowShortcuts);
  g->frame();
  EXPECT_EQ(aux_windows::keyboard_window_open(g->ui()), aux_window::embedded_id("shortcuts"));
  app().perform(Action::ShowShortcuts);
  g->frames(2);
  ASSERT_FALSE(open(app::core::WindowId::Shortcuts));
  // Both in one frame: Logs comes later in the window pass.
  app().perform(Action::ShowShortcuts);
  app().perform(Action::ShowLogs);
  g->frame();
  EXPECT_EQ(aux_windows::keyboard_window_open(g->ui()), aux_window::embedded_id("logs"));
  // Keys now stay with the window: the main line does not move.
  const auto node = app().view().current_node();
  g->press("Right");
  g->frames(2);
  EXPECT_EQ(app().view().current_node(), node);
}

TEST_F(Shell, EscapeWithAltClosesTheFrontWindowButNotWithCtrl) {
  start();
  app().perform(Action::ShowShortcuts);
  g->frames(2);
  app().perform(Action::ShowLogs);
  g->frames(2);
  ASSERT_TRUE(open(app::core::WindowId::Shortcuts));
  ASSERT_TRUE(open(app::core::WindowId::Logs));
  g->press("Ctrl+Escape");
  g->frames(3);
  EXPECT_TRUE(open(app::core::WindowId::Logs));
  EXPECT_TRUE(open(app::core::WindowId::Shortcuts));
  g->press("Alt+Escape");
  g->frames(3);
  EXPECT_FALSE(open(app::core::WindowId::Logs));
  EXPECT_TRUE(open(app::core::WindowId::Shortcuts));
  // Close Window closes the one left in front.
  app().perform(Action::CloseWindow);
  g->frames(3);
  EXPECT_FALSE(open(app::core::WindowId::Shortcuts));
}

// The pointer rule reaches into the auxiliary windows: the hand over the Logs window's button, the
// arrow over its title bar.
TEST_F(Shell, TheHandShowsOverAnAuxiliaryWindowsButtonOnly) {
  start();
  app().perform(Action::ShowLogs);
  g->frames(2);
  const toolkit::Rect window = window_rect(*g, "logs");
  const toolkit::AccessNode* clear = g->find(toolkit::Role::Button, "Clear");
  ASSERT_NE(clear, nullptr);
  ASSERT_TRUE(window.contains(clear->bounds.center())) << "the Clear button is not the window's";
  g->move(clear->bounds.center());
  g->frames(2);
  EXPECT_EQ(g->ui().cursor(), toolkit::Cursor::Hand);
  g->move({window.min.x + 60, window.min.y + 8});
  g->frames(2);
  EXPECT_EQ(g->ui().cursor(), toolkit::Cursor::Default);
}

}  // namespace
}  // namespace tavro::ui::frame
