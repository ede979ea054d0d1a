// What an area's body asks of the toolkit, and the help window's page column.
#include "ui/widgets/area_access.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>

#include "ui/toolkit/context.h"
#include "ui/widgets/help_column.h"

namespace tavro::ui::widgets {
namespace {

TEST(AreaAccess, PressedButtonIsOneZeroOr255) {
  struct Case {
    bool over, primary, secondary;
    std::uint8_t expected;
  };
  // The secondary button is looked at first, so holding both gives 1 and primary alone gives 0.
  // With neither held, or with the pointer not over the area, the result is 255 whatever the
  // buttons do.
  const Case cases[] = {
      {true, false, true, 1},    {true, true, true, 1},    {true, true, false, 0},
      {true, false, false, 255}, {false, true, true, 255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(area_draw::pressed_button_of(c.over, c.primary, c.secondary), c.expected);
  }
  toolkit::Context ui;
  EXPECT_EQ(area_draw::pressed_button(ui, true), 255);
  ui.input().push(toolkit::PointerButtonEvent{toolkit::PointerButton::Secondary, true, {5, 5}, {}});
  EXPECT_EQ(area_draw::pressed_button(ui, true), 1);
  // The same secondary button is still held here; passing false for the pointer being over is
  // enough to turn 1 into 255.
  EXPECT_EQ(area_draw::pressed_button(ui, false), 255);
}

TEST(AreaAccess, FindingsStripHasThreeOutcomes) {
  toolkit::Context ui;
  EXPECT_EQ(area_draw::findings_strip_rect(ui, "board-1"),
            area_draw::StripRect{area_draw::NoEntry{}});
  // Storing nullopt still leaves an entry, so a board known to have no strip stays distinct from
  // one that never stored anything.
  area_draw::store_findings_strip(ui, "board-1", std::nullopt);
  EXPECT_EQ(area_draw::findings_strip_rect(ui, "board-1"),
            area_draw::StripRect{area_draw::NoStrip{}});
  const toolkit::Rect strip{{0, 300}, {400, 320}};
  area_draw::store_findings_strip(ui, "board-1", strip);
  EXPECT_EQ(area_draw::findings_strip_rect(ui, "board-1"), area_draw::StripRect{strip});
  // Entries are kept per board name: board-1's strip does not show up under board-2.
  EXPECT_EQ(area_draw::findings_strip_rect(ui, "board-2"),
            area_draw::StripRect{area_draw::NoEntry{}});
}

TEST(AreaAccess, MenuValuesRoundTripAndNodesAreNamed) {
  toolkit::Context ui;
  const toolkit::Id id = area_draw::menu_value_id("tree-3");
  EXPECT_NE(id, area_draw::menu_value_id("tree-4"));
  EXPECT_FALSE(area_draw::menu_value(ui, id));
  // The top bit is set and both halves differ, so a store that narrowed the value to 32 bits would
  // fail here.
  area_draw::store_menu_value(ui, id, 0xfedcba9876543210ULL);
  EXPECT_EQ(area_draw::menu_value(ui, id), 0xfedcba9876543210ULL);
  area_draw::store_menu_value(ui, id, 7);
  EXPECT_EQ(area_draw::menu_value(ui, id), 7U);
  EXPECT_TRUE(area_draw::access_node(ui, 42, "Board: Main", {{0, 0}, {10, 10}}));
  const toolkit::AccessNode* n = ui.access().find(42);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->name, "Board: Main");
  EXPECT_EQ(n->bounds.max.x, 10);
}

TEST(HelpColumn, GapIsAtLeastTwelvePoints) {
  EXPECT_FLOAT_EQ(help::column_gap(0), 12);
  EXPECT_FLOAT_EQ(help::column_gap(-5), 12);
  EXPECT_FLOAT_EQ(help::column_gap(NAN), 12);
  // The gap lands on the nearest 1/32 point: 40.01 * 32 = 1280.32 goes to 1280, or 40, while 40.02
  // * 32 = 1280.64 goes to 1281, or 40.03125.
  EXPECT_FLOAT_EQ(help::column_gap(40.01F), 40);
  EXPECT_FLOAT_EQ(help::column_gap(40.02F), 40.03125F);
  EXPECT_FLOAT_EQ(help::page_width(600), 588);
  // 5 - 12 would be negative, so the width stops at 0.
  EXPECT_FLOAT_EQ(help::page_width(5), 0);
}

TEST(HelpColumn, PageStandsAfterTheGapAtItsWidth) {
  toolkit::Context ui;
  float given = 0;
  float left = 0;
  float start = 0;
  ui.begin_headless_frame({800, 600});
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({800, 600});
  ImGui::Begin("Help");
  // Read before the column moves the cursor; subtracting it later cancels the window's padding.
  start = ImGui::GetCursorScreenPos().x;
  help::page_column(ui, 0, 600, [&](float w) {
    given = w;
    left = ImGui::GetCursorScreenPos().x;
  });
  ImGui::End();
  ui.end_headless_frame();
  EXPECT_FLOAT_EQ(given, 588);
  EXPECT_FLOAT_EQ(left - start, 12);
}

}  // namespace
}  // namespace tavro::ui::widgets
