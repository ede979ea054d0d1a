/*
 * Works out where a legend item's optional icon and colour dot go, then paints them there.
 * Painting starts from the same layout step callers can use alone, so both agree on where the text
 * begins.
 */
#include "ui/widgets/legend_item.h"

namespace tavro::ui::widgets {

namespace {
constexpr toolkit::Color DOT_OUTLINE{0, 0, 0, 96};
}

LegendSlots legend_slots(toolkit::Vec2 origin, float text_size, bool icon, bool dot) {
  LegendSlots out;
  const float height = 1.5F * text_size;
  float x = origin.x;
  // Each call hands out the next slot and moves x on. At text size 14 with both flags set, the
  // slots are 21 points high and text_x is origin.x + 36.
  auto slot = [&] {
    const toolkit::Rect r{{x, origin.y}, {x + LEGEND_SLOT_WIDTH, origin.y + height}};
    x += LEGEND_SLOT_WIDTH;
    out.height = height;
    return r;
  };
  if (icon) out.icon = slot();
  if (dot) out.dot = slot();
  out.text_x = x;
  return out;
}

LegendSlots paint_legend_slots(toolkit::Painter& painter, toolkit::Vec2 origin, float text_size,
                               const LegendItem& item, toolkit::Color icon_colour, bool hidden) {
  const auto slots = legend_slots(origin, text_size, item.icon.has_value(), item.dot.has_value());
  if (slots.icon && item.icon) {
    const auto c = slots.icon->center();
    const float h = LEGEND_ICON_SIZE / 2;
    icons::paint(painter, {{c.x - h, c.y - h}, {c.x + h, c.y + h}}, *item.icon, icon_colour);
  }
  // An unpainted dot keeps its slot, so hiding it doesn't shift the text.
  if (slots.dot && item.dot && !hidden && item.dot->a > 0) {
    const auto c = slots.dot->center();
    painter.circle_filled(c, LEGEND_DOT_RADIUS, *item.dot);
    painter.circle_stroke(c, LEGEND_DOT_RADIUS, 1.0F, DOT_OUTLINE);
  }
  return slots;
}

}  // namespace tavro::ui::widgets
