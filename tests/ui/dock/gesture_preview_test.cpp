// The drop target previews as the recording painter's text: a window's areas at an origin of
// (10, 20) and a zoom of 2, each kind of target with what the window would show under the pointer.
#include "ui/dock_draw/gesture_preview.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/op_text.h"

namespace tavro::ui::dock {
namespace {

using docking::Rect;
using docking::SplitDirection;
using docking::Vec2;
namespace drop = docking::drop;

// Appears at full strength as #c86400ff. The tint #32190040 is the same colour at alpha 64 with
// its channels already multiplied: 200 * 64 / 255 is about 50, or 0x32.
constexpr toolkit::Color ACCENT{200, 100, 0, 255};
// Under the test's transform a point lands at (10 + 2x, 20 + 2y). LAID_OUT therefore ends at x =
// 1210, AREA covers 10 to 210 by 20 to 120, and OTHER starts at 410.
constexpr Rect LAID_OUT{{0, 0}, {600, 400}};
constexpr Rect AREA{{0, 0}, {100, 50}};
constexpr Rect OTHER{{200, 0}, {300, 50}};

TEST(GesturePreview, EachTargetAsPainted) {
  struct Case {
    std::string name;
    docking::DropTarget target;
    std::optional<Vec2> pointer;
    std::string painted;
  };
  const docking::AreaKey key{1, 1};
  // The split line is the 2.8-point gap doubled by the zoom. A quarter of AREA ends at 10 + 2 * 25
  // = 60, so the line runs from 57.2 to 62.8 and the new area stops at its near side. The swap's
  // arrow stops 32 short of each centre: 110 + 32 = 142 and 510 - 32 = 478. The small pop-out
  // window is placed by the pointer at (590, 10), not by the target's (900, 900), and is pushed
  // left until its right edge meets 1210.
  const std::vector<Case> cases{
      {"a split with the new area first: its quarter and the split line",
       docking::drop::Split{docking::WindowRef::main(), key, AREA, 0.25F, SplitDirection::vertical,
                            true},
       Vec2{20, 20},
       "rect_filled 10.00,20.00 57.20,120.00 r0.00 #32190040\n"
       "rect_stroke 10.00,20.00 57.20,120.00 r0.00 w4.00 #c86400ff\n"
       "rect_filled 57.20,20.00 62.80,120.00 r0.00 #c86400ff\n"},
      {"a dock below an area",
       docking::drop::Dock{docking::WindowRef::popout(3), key, AREA, 0.5F, 25,
                           SplitDirection::horizontal, false},
       Vec2{20, 40},
       "rect_filled 10.00,72.80 210.00,120.00 r0.00 #32190040\n"
       "rect_stroke 10.00,72.80 210.00,120.00 r0.00 w4.00 #c86400ff\n"
       "rect_filled 10.00,67.20 210.00,72.80 r0.00 #c86400ff\n"},
      {"a join: the shaded band and its arrow to the right",
       docking::drop::Join{key, {{50, 0}, {100, 50}}, 1}, Vec2{80, 20},
       "rect_filled 110.00,20.00 210.00,120.00 r0.00 #0000006e\n"
       "rect_stroke 110.00,20.00 210.00,120.00 r0.00 w4.00 #c86400ff\n"
       "fill #c86400ff 178.00,70.00 142.00,88.00 142.00,52.00\n"},
      {"a swap in one window: both outlines and a double arrow",
       docking::drop::Swap{docking::WindowRef::main(), key, OTHER, AREA, true}, Vec2{250, 20},
       "rect_stroke 410.00,20.00 610.00,120.00 r0.00 w4.00 #c86400ff\n"
       "rect_stroke 10.00,20.00 210.00,120.00 r0.00 w4.00 #c86400ff\n"
       "line 142.00,70.00 478.00,70.00 w6.00 #c86400ff\n"
       "fill #c86400ff 142.00,70.00 174.00,54.00 174.00,86.00\n"
       "fill #c86400ff 478.00,70.00 446.00,86.00 446.00,54.00\n"},
      {"a swap across windows: the target's outline only",
       docking::drop::Swap{docking::WindowRef::popout(3), key, OTHER, AREA, false}, std::nullopt,
       "rect_stroke 410.00,20.00 610.00,120.00 r0.00 w4.00 #c86400ff\n"},
      {"a pop-out: the shaded source and a small window kept inside the areas",
       docking::drop::PopOut{Vec2{900, 900}, AREA}, Vec2{590, 10},
       "rect_filled 10.00,20.00 210.00,120.00 r0.00 #0000006e\n"
       "rect_filled 850.00,20.00 1210.00,280.00 r8.00 #32190040\n"
       "rect_stroke 850.00,20.00 1210.00,280.00 r8.00 w4.00 #c86400ff\n"
       "rect_filled 850.00,20.00 1210.00,32.00 r0.00 #c86400ff\n"},
      {"a pop-out with the pointer over another window: the shaded source only",
       docking::drop::PopOut{std::nullopt, AREA}, std::nullopt,
       "rect_filled 10.00,20.00 210.00,120.00 r0.00 #0000006e\n"},
  };
  for (const auto& c : cases) {
    // A new painter for each case, so that the recorded operations hold one preview only.
    toolkit::RecordingPainter painter;
    dock_draw::paint_gesture_preview(painter, {{10, 20}, 2}, c.target, LAID_OUT, c.pointer, ACCENT);
    // Whole texts are compared, so the order of painting counts too: fills come before the
    // outlines laid over them, and an extra operation fails the case.
    EXPECT_EQ(widgets::testing::op_text(painter.ops()), c.painted) << c.name;
  }
}

}  // namespace
}  // namespace tavro::ui::dock
