// The dialog button row: the platforms' orders, the destructive swap and the widths.
#include "ui/widgets/dialog_buttons.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "ui/toolkit/context.h"
#include "ui/widgets/dialog_layout.h"

namespace tavro::ui::widgets::dialog_buttons {
namespace {

// Checks the dialog button row in two layers: the rules as plain functions, then the row drawn in
// a headless context. order() arranges slots by platform, and plan() turns slots and text widths
// into button widths and the space before the row. show_for() draws the row and answers by role,
// so a caller need not know where a button landed. The constants here are shorthand for the
// expected orders.
constexpr Slot P{SlotKind::Primary, 0};
constexpr Slot C{SlotKind::Cancel, 0};
constexpr Slot S{SlotKind::Spacer, 0};
constexpr Slot E0{SlotKind::Extra, 0};
// The index tells the caller's further buttons apart: 0 is the first, 1 the second.
constexpr Slot E1{SlotKind::Extra, 1};

TEST(DialogButtons, OrdersOfThePlatforms) {
  struct Case {
    Platform platform;
    std::size_t extras;
    bool destructive;
    std::vector<Slot> slots;
    // An index into the arranged slots, so a spacer counts: with one further button on macOS the
    // default is at 3, after E0, S and C.
    std::size_t default_at;
  };
  const Case cases[] = {
      {Platform::Linux, 0, false, {C, P}, 1},
      {Platform::Linux, 2, false, {E0, E1, C, P}, 3},
      {Platform::Linux, 0, true, {P, C}, 1},   // [Discard][Cancel], Cancel the default
      {Platform::MacOs, 0, false, {C, P}, 1},  // no spacer without further buttons
      {Platform::MacOs, 1, false, {E0, S, C, P}, 3},
      {Platform::MacOs, 1, true, {E0, S, P, C}, 3},
      {Platform::Windows, 0, false, {P, C}, 0},
      {Platform::Windows, 2, false, {P, E0, E1, C}, 0},
      {Platform::Windows, 1, true, {C, E0, P}, 0},
  };
  for (const Case& c : cases) {
    // Packs the case into one number for the failure message: an ending of 11 means one further
    // button and a destructive primary.
    SCOPED_TRACE(static_cast<int>(c.platform) * 100 + static_cast<int>(c.extras) * 10 +
                 c.destructive);
    auto slots = order(c.platform, c.extras, c.destructive);
    EXPECT_EQ(slots, c.slots);
    // default_slot() is not told whether the primary is destructive. The swap in order() does that
    // work: it puts Cancel at the index where the primary would stand.
    EXPECT_EQ(default_slot(c.platform, c.extras), c.default_at);
  }
  EXPECT_EQ(current_platform(), Platform::Linux);
}

TEST(DialogButtons, EveryOrderHoldsEachSlotOnce) {
  for (Platform p : {Platform::Linux, Platform::MacOs, Platform::Windows}) {
    for (std::size_t n = 0; n < 4; ++n) {
      for (bool d : {false, true}) {
        auto slots = order(p, n, d);
        // The spacer is not counted here, since only some orders have one.
        EXPECT_EQ(std::ranges::count(slots, P), 1) << "every order has a primary slot";
        EXPECT_EQ(std::ranges::count(slots, C), 1) << "every order has a Cancel slot";
        for (std::size_t i = 0; i < n; ++i) {
          EXPECT_EQ(std::ranges::count(slots, Slot{SlotKind::Extra, i}), 1)
              << "every order has each other slot";
        }
      }
    }
  }
}

TEST(DialogButtons, WidthsHaveAnEightyPointFloorAndNoNegativeLeadingSpace) {
  const std::vector<Slot> slots{E0, S, C, P};
  const std::vector<float> text{30, 0, 45, 120};
  // Padding of 8 goes on both sides of the text and 6 between slots: 30 + 16 = 46 is raised to 80,
  // 120 + 16 gives 136, and the spacer is 24 whatever its text entry. The total is 320 + 18 = 338,
  // which leaves 262 in front.
  RowPlan row = plan(slots, text, 8, 6, 600);
  EXPECT_EQ(row.widths, (std::vector<float>{80, 24, 80, 136}));
  EXPECT_FLOAT_EQ(row.total, 80 + 24 + 80 + 136 + 3 * 6);
  EXPECT_FLOAT_EQ(row.leading, 600 - row.total);
  // The 338 points do not fit into 100; the leading space stops at 0 instead of going to -238.
  RowPlan narrow = plan(slots, text, 8, 6, 100);
  EXPECT_FLOAT_EQ(narrow.leading, 0);
  // Text widths that are not finite fall back to the floor of 80, and an unknown available width
  // gives no leading space.
  RowPlan odd = plan(slots, std::vector<float>{NAN, 0, INFINITY, 10}, 8, 6, NAN);
  EXPECT_EQ(odd.widths, (std::vector<float>{80, 24, 80, 80}));
  EXPECT_FLOAT_EQ(odd.leading, 0);
  // Rounds to the nearest 1/32: 10.01 × 32 = 320.32 goes to 320, and 10.02 × 32 = 320.64 goes to
  // 321, which is 10.03125.
  EXPECT_FLOAT_EQ(round_32(10.01F), 10);
  EXPECT_FLOAT_EQ(round_32(10.02F), 10.03125F);
}

TEST(DialogButtons, RowIsRightAlignedAndAnswersInTheCallersOrder) {
  toolkit::Context ui;
  DialogButtonsResponse row;
  float right = 0;
  for (int frame = 0; frame < 2; ++frame) {
    ui.begin_headless_frame({640, 480});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 200});
    ImGui::Begin("Dialog");
    row = show_for(ui, Platform::Linux, {"Save", true, false},
                   {{"Later", true, false}, {"Never", false, false}}, {"Cancel", true, false});
    // ImGui gives this relative to the window; it compares with the buttons' rectangles because
    // the window stands at 0, 0.
    right = ImGui::GetWindowContentRegionMax().x;
    ImGui::End();
    ui.end_headless_frame();
  }
  ASSERT_EQ(row.extras.size(), 2U);
  // [Later][Never][Cancel][Save], flush with the right edge of the content region.
  EXPECT_LT(row.extras[0].rect.max.x, row.extras[1].rect.min.x);
  EXPECT_LT(row.extras[1].rect.max.x, row.cancel.rect.min.x);
  EXPECT_LT(row.cancel.rect.max.x, row.primary.rect.min.x);
  EXPECT_NEAR(row.primary.rect.max.x, right, 1.0F);
  EXPECT_FLOAT_EQ(row.cancel.rect.width(), 80);
  EXPECT_FALSE(row.extras[1].enabled);
  // A disabled button still has its accessibility node.
  EXPECT_TRUE(ui.access().find(toolkit::Role::Button, "Never"));
}

// Which buttons of a drawn row wear the accent: the default one, and only while it is enabled.
TEST(DialogButtons, OnlyAnEnabledDefaultButtonWearsTheAccent) {
  struct Case {
    const char* name;
    DialogButton primary;
    bool primary_accent;
    bool cancel_accent;
  };
  const Case cases[] = {
      {"the primary is the default", {"Save", true, false}, true, false},
      {"a disabled primary is plain", {"Save", false, false}, false, false},
      {"a destructive primary is plain, Cancel the default", {"Discard", true, true}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toolkit::Context ui;
    const auto accent = toolkit::to_imgui_vec(theme::chrome(ui).accent);
    const ImU32 accent_u32 = ImGui::ColorConvertFloat4ToU32({accent[0], accent[1], accent[2], 1});
    bool primary_accent = false;
    bool cancel_accent = false;
    for (int frame = 0; frame < 2; ++frame) {
      ui.begin_headless_frame({640, 480});
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({600, 200});
      ImGui::Begin("Dialog");
      auto row = show_for(ui, Platform::Linux, c.primary, {}, {"Cancel", true, false});
      // Whether a vertex in the accent's hue lies inside the rectangle (at any alpha: a disabled
      // button is drawn faded).
      auto accented = [&](const toolkit::Rect& r) {
        // Keeps the three colour bytes of ImGui's packed colour and drops the alpha in the top
        // byte.
        constexpr ImU32 RGB = 0x00ffffffU;
        for (const ImDrawVert& v : ImGui::GetWindowDrawList()->VtxBuffer) {
          if ((v.col & RGB) == (accent_u32 & RGB) && r.contains(toolkit::Vec2{v.pos.x, v.pos.y}))
            return true;
        }
        return false;
      };
      // Has to come before End(), while the dialog is still the current window whose draw list is
      // searched.
      primary_accent = accented(row.primary.rect);
      cancel_accent = accented(row.cancel.rect);
      ImGui::End();
      ui.end_headless_frame();
    }
    EXPECT_EQ(primary_accent, c.primary_accent);
    EXPECT_EQ(cancel_accent, c.cancel_accent);
  }
}

}  // namespace
}  // namespace tavro::ui::widgets::dialog_buttons
