// The auxiliary window frame on a headless main window: first placement, the keyboard claim,
// Escape's modifiers, the Close Window command and the scroll area a window body is shown in.
#include "ui/frame/aux_window.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ui/frame/aux_window_rules.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;
using tavro::ui::frame::Placement;

TEST(AuxPlacement, FirstPositionOfEachPlacement) {
  const tavro::ui::toolkit::Rect screen{{0, 0}, {700, 500}};
  struct Case {
    Placement placement;
    tavro::ui::toolkit::Vec2 size;
    std::optional<tavro::ui::frame::FirstPosition> expected;
  };
  const Case cases[] = {
      {Placement::Kind::Free, {300, 200}, std::nullopt},
      {Placement::Kind::Centred,
       {300, 200},
       tavro::ui::frame::FirstPosition{{350, 250}, {0.5F, 0.5F}}},
      {Placement::Kind::CentredOnScreen,
       {300, 200},
       tavro::ui::frame::FirstPosition{{200, 150}, {0, 0}}},
      // Larger than the main window: its top-left corner stays on screen.
      {Placement::Kind::CentredOnScreen,
       {820, 560},
       tavro::ui::frame::FirstPosition{{0, 0}, {0, 0}}},
      {Placement::Kind::CentredOnScreen,
       {820, 100},
       tavro::ui::frame::FirstPosition{{0, 200}, {0, 0}}},
      {Placement::at({30, 40}), {300, 200}, tavro::ui::frame::FirstPosition{{30, 40}, {0, 0}}},
      {std::optional<tavro::ui::toolkit::Vec2>{}, {300, 200}, std::nullopt},
      {Placement::at({NAN, 40}), {300, 200}, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(tavro::ui::frame::first_position(cases[i].placement, screen, cases[i].size),
              cases[i].expected)
        << i;
  }
  const tavro::ui::toolkit::Rect main{{0, 0}, {700, 500}};
  EXPECT_TRUE(tavro::ui::frame::off_screen({{800, 0}, {900, 100}}, main));
  EXPECT_TRUE(
      tavro::ui::frame::off_screen({{681, 481}, {981, 681}}, main));  // the toolkit's sliver
  EXPECT_TRUE(tavro::ui::frame::off_screen({{-300, 50}, {20, 90}}, main));
  EXPECT_FALSE(tavro::ui::frame::off_screen({{600, 400}, {900, 600}}, main));
  EXPECT_FALSE(tavro::ui::frame::off_screen({{-100, -100}, {200, 200}}, main));
  EXPECT_TRUE(tavro::ui::frame::off_screen({{NAN, 0}, {100, 100}}, main));
}

struct Win {
  std::string key;
  tavro::ui::toolkit::Vec2 size{300, 200};
  Placement placement = Placement::Kind::CentredOnScreen;
  bool claims = true;
  bool open = false;
  int runs = 0;
};

// A main window of 700 × 500 points whose auxiliary windows the test opens and closes.
class AuxFrame : public ::testing::Test {
 protected:
  void frame(const std::function<void()>& input = {}) {
    if (input) input();
    ui.begin_headless_frame({700, 500});
    tavro::ui::toolkit::begin_background(ui);
    for (Win& w : windows) {
      tavro::ui::frame::aux_window::show(
          ui, w.key, w.key, w.size, w.open, w.placement,
          [&](tavro::ui::toolkit::Context& inner) {
            ++w.runs;
            tavro::ui::toolkit::button(inner, "OK##" + w.key);
          },
          w.claims);
    }
    tavro::ui::toolkit::end_background();
    tavro::ui::frame::keyboard_window(ui);
    ui.end_headless_frame();
  }
  void press(tavro::ui::toolkit::KeyCode key, tavro::ui::toolkit::Modifiers mods = {}) {
    ui.input().push(tavro::ui::toolkit::KeyEvent{key, true, false, mods});
  }
  std::optional<tavro::ui::toolkit::Layer> layer_of(std::string_view key) {
    for (const auto& l : ui.paint_order()) {
      if (l.id == tavro::ui::frame::aux_window::embedded_id(key)) return l;
    }
    return std::nullopt;
  }
  std::optional<tavro::ui::toolkit::Id> keyboard() {
    return tavro::ui::frame::aux_windows::keyboard_window_open(ui);
  }

  tavro::ui::toolkit::Context ui;
  std::vector<Win> windows;
};

TEST_F(AuxFrame, AWindowIsPlacedOnItsFirstAppearanceOnly) {
  windows = {{.key = "browser", .size = {820, 560}}, {.key = "logs", .size = {300, 200}}};
  windows[0].open = true;
  windows[1].open = true;
  frame();
  frame();
  ASSERT_TRUE(layer_of("browser"));
  EXPECT_EQ(layer_of("browser")->rect.min, (tavro::ui::toolkit::Vec2{0, 0}));
  EXPECT_EQ(layer_of("logs")->rect.min, (tavro::ui::toolkit::Vec2{200, 150}));
  // Moved by the user (dragging its title bar), it stays where it was put, closed and reopened.
  ui.input().push(tavro::ui::toolkit::PointerMoved{{210, 155}});
  frame();
  ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
      tavro::ui::toolkit::PointerButton::Primary, true, {210, 155}, {}});
  frame();
  ui.input().push(tavro::ui::toolkit::PointerMoved{{310, 205}});
  frame();
  ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
      tavro::ui::toolkit::PointerButton::Primary, false, {310, 205}, {}});
  frame();
  frame();
  const tavro::ui::toolkit::Vec2 moved = layer_of("logs")->rect.min;
  EXPECT_NE(moved, (tavro::ui::toolkit::Vec2{200, 150}));
  windows[1].open = false;
  frame();
  frame();
  windows[1].open = true;
  frame();
  frame();
  EXPECT_EQ(layer_of("logs")->rect.min, moved);
}

TEST_F(AuxFrame, APlaceOutsideTheMainWindowIsPlacedAgain) {
  windows = {{.key = "logs", .size = {300, 200}}};
  windows[0].open = true;
  ImGui::SetCurrentContext(ui.imgui());
  frame();
  // As if the toolkit remembered a place on a screen that is gone.
  ui.begin_headless_frame({700, 500});
  ImGui::SetWindowPos((std::string("logs") + "###window logs").c_str(), {2000, 1500});
  ui.end_headless_frame();
  windows[0].open = false;
  frame();
  frame();
  windows[0].open = true;
  frame();
  frame();
  EXPECT_EQ(layer_of("logs")->rect.min, (tavro::ui::toolkit::Vec2{200, 150}));
}

TEST_F(AuxFrame, AnOpeningWindowTakesTheKeyboardAndTheLaterOfTwoHoldsIt) {
  windows = {{.key = "score", .claims = false}, {.key = "logs"}, {.key = "credits"}};
  frame();
  windows[0].open = true;  // the score window never takes it
  frame();
  EXPECT_EQ(keyboard(), std::nullopt);
  windows[1].open = true;
  windows[2].open = true;  // both open in one frame: the later one drawn holds it
  frame();
  EXPECT_EQ(keyboard(), tavro::ui::frame::aux_window::embedded_id("credits"));
  frame();
  EXPECT_EQ(keyboard(), tavro::ui::frame::aux_window::embedded_id("credits"));
  // Tab reaches the window's button without a click.
  frame([&] { press(tavro::ui::toolkit::keys::TAB); });
  frame();
  // The focus is on the button of the window that holds the keyboard, not of another one.
  const tavro::ui::toolkit::Id focused = ui.focused_widget();
  ASSERT_NE(focused, 0U);
  const auto& drawn = ui.widgets_now();
  const auto it =
      std::find_if(drawn.begin(), drawn.end(),
                   [&](const tavro::ui::toolkit::WidgetRecord& w) { return w.id == focused; });
  ASSERT_NE(it, drawn.end());
  EXPECT_EQ(it->layer, tavro::ui::frame::aux_window::embedded_id("credits"));
}

TEST_F(AuxFrame, EscapeClosesWithAltOrShiftButNotWithCtrl) {
  windows = {{.key = "logs"}};
  windows[0].open = true;
  frame();
  frame();
  struct Case {
    tavro::ui::toolkit::Modifiers mods;
    bool closes;
  };
  const Case cases[] = {
      {tavro::ui::toolkit::ctrl_only(), false},
      {tavro::ui::toolkit::Modifiers{.command = true}, false},
      {tavro::ui::toolkit::Modifiers{.alt = true}, true},
      {tavro::ui::toolkit::shift_only(), true},
      {{}, true},
  };
  for (const Case& c : cases) {
    windows[0].open = true;
    frame();
    frame();
    frame([&] { press(tavro::ui::toolkit::keys::ESCAPE, c.mods); });
    EXPECT_EQ(!windows[0].open, c.closes) << c.mods.alt << c.mods.ctrl << c.mods.shift;
  }
}

TEST_F(AuxFrame, CloseWindowAsksTheFrontWindow) {
  windows = {{.key = "logs"}, {.key = "credits"}};
  frame();
  EXPECT_FALSE(tavro::ui::frame::frame::request_close_focused(ui));
  EXPECT_FALSE(tavro::ui::frame::frame::request_close_front(ui));  // nothing open: nothing asked
  windows[0].open = true;
  windows[1].open = true;
  frame();
  frame();
  tavro::ui::frame::aux_window::close_front(ui);
  frame();
  EXPECT_TRUE(windows[0].open);
  EXPECT_FALSE(windows[1].open);
  tavro::ui::frame::aux_window::close_front(ui);
  frame();
  EXPECT_FALSE(windows[0].open);
}

// The scroll area a native window's body is drawn in: it keeps the size it is given whatever the
// body's, and a body larger than it scrolls (sideways too) instead of being cut off.
TEST(WindowBodyScroll, FillsItsAreaAndScrollsWhatDoesNotFit) {
  struct Case {
    const char* what;
    tavro::ui::toolkit::Vec2 area;
    tavro::ui::toolkit::Vec2 body;
    tavro::ui::toolkit::Vec2 size;  // the area's size on screen
    bool sideways;                  // the body can be scrolled sideways
    bool down;                      // and down
  };
  const Case cases[] = {
      {"a line wider than the window", {200, 150}, {600, 20}, {200, 150}, true, false},
      {"a body taller than the window", {200, 150}, {100, 400}, {200, 150}, false, true},
      {"larger both ways", {200, 150}, {600, 400}, {200, 150}, true, true},
      {"a small body leaves the rest empty", {300, 250}, {20, 20}, {300, 250}, false, false},
      {"never under 64 by 64", {10, 5}, {20, 20}, {64, 64}, false, false},
      {"a size that is not a number", {NAN, INFINITY}, {20, 20}, {64, 64}, false, false},
  };
  for (const Case& c : cases) {
    tavro::ui::toolkit::Context ui;
    ImVec2 size{};
    ImVec2 scroll_max{};
    ImVec2 scrolled{};
    for (int frame = 0; frame < 4; ++frame) {
      ui.begin_headless_frame({700, 500});
      tavro::ui::toolkit::begin_background(ui);
      tavro::ui::frame::window_frame::scrolled_body(c.area, [&] {
        if (frame == 2) {
          ImGui::SetScrollX(1e6F);
          ImGui::SetScrollY(1e6F);
        }
        ImGui::Dummy({c.body.x, c.body.y});
        size = ImGui::GetWindowSize();
        scroll_max = {ImGui::GetScrollMaxX(), ImGui::GetScrollMaxY()};
        scrolled = {ImGui::GetScrollX(), ImGui::GetScrollY()};
      });
      tavro::ui::toolkit::end_background();
      ui.end_headless_frame();
    }
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(size.x, c.size.x);
    EXPECT_FLOAT_EQ(size.y, c.size.y);
    EXPECT_EQ(scroll_max.x > 0, c.sideways);
    EXPECT_EQ(scroll_max.y > 0, c.down);
    // Scrolled to the far end, the body's last column and row come into view.
    EXPECT_EQ(scrolled.x > 0, c.sideways);
    EXPECT_EQ(scrolled.y > 0, c.down);
    if (c.sideways) {
      EXPECT_FLOAT_EQ(scrolled.x, scroll_max.x);
    }
  }
}

}  // namespace
