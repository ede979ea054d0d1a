// The leading slots of a help page's list item: none for a plain item, the icon's before the
// dot's, the dot left out when hidden or transparent.
#include "ui/widgets/legend_item.h"

#include <gtest/gtest.h>

namespace tavro::ui::widgets {
namespace {

constexpr toolkit::Color RED{200, 40, 40, 255};
constexpr toolkit::Color INK{20, 20, 20, 255};

TEST(LegendItem, SlotsComeIconFirstThenDot) {
  const struct {
    bool icon, dot;
    int slots;
  } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
  for (const auto& c : cases) {
    const auto s = legend_slots({100, 50}, 14, c.icon, c.dot);
    EXPECT_FLOAT_EQ(s.text_x, 100 + LEGEND_SLOT_WIDTH * static_cast<float>(c.slots));
    EXPECT_EQ(s.icon.has_value(), c.icon);
    EXPECT_EQ(s.dot.has_value(), c.dot);
    EXPECT_FLOAT_EQ(s.height, c.slots > 0 ? 21.0F : 0.0F);
    if (c.icon && c.dot) {
      EXPECT_FLOAT_EQ(s.icon->min.x, 100);
      EXPECT_FLOAT_EQ(s.dot->min.x, 118);
      EXPECT_FLOAT_EQ(s.dot->max.y, 71);
    }
  }
}

TEST(LegendItem, PaintsTheIconInItsSquareAndTheDotAtItsCentre) {
  toolkit::RecordingPainter plain;
  const auto none = paint_legend_slots(plain, {0, 0}, 14, {"Text only", {}, {}}, INK, false);
  EXPECT_TRUE(plain.ops().empty());
  EXPECT_FLOAT_EQ(none.text_x, 0);

  toolkit::RecordingPainter both;
  paint_legend_slots(both, {10, 20}, 14, {"Loss", Icon::Triangle, RED}, INK, false);
  const auto filled = both.all<toolkit::paint::CircleFilled>();
  const auto outline = both.all<toolkit::paint::CircleStroke>();
  ASSERT_FALSE(filled.empty());
  ASSERT_EQ(outline.size(), 1U);
  // The dot, last, at the second slot's centre.
  EXPECT_EQ(filled.back(), (toolkit::paint::CircleFilled{{37, 30.5F}, 6, RED}));
  EXPECT_FLOAT_EQ(outline[0].width, 1.0F);
  EXPECT_LT(outline[0].stroke.a, 255);
  EXPECT_GT(both.ops().size(), 2U);  // the icon's ops come first
  EXPECT_TRUE(std::holds_alternative<toolkit::paint::CircleStroke>(both.ops().back()));

  // A hidden painter or a transparent dot paints no dot (the slot stays).
  for (const auto& [colour, hidden] :
       {std::pair{RED, true}, std::pair{toolkit::Color{200, 40, 40, 0}, false}}) {
    toolkit::RecordingPainter p;
    const auto s = paint_legend_slots(p, {0, 0}, 14, {"x", {}, colour}, INK, hidden);
    EXPECT_TRUE(p.ops().empty());
    EXPECT_FLOAT_EQ(s.text_x, LEGEND_SLOT_WIDTH);
  }
}

}  // namespace
}  // namespace tavro::ui::widgets
