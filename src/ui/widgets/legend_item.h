#pragma once
// ui/widgets/legend_item.h: the leading slots of a help page's list item, as the manual's legends
// draw them: an icon, then a colour dot, each in a slot 18 points wide and 1.5 × the text size
// high, before the item's text.
//
//   const auto slots = panels::paint_legend_slots(painter, origin, 14, item, icon_colour, false);
//   ... the item's text from slots.text_x on
#include <optional>
#include <string>

#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::widgets {

struct LegendItem {
  std::string text;
  std::optional<Icon> icon;
  std::optional<toolkit::Color> dot;
};

struct LegendSlots {
  std::optional<toolkit::Rect> icon;  // the slot, when the item has an icon
  std::optional<toolkit::Rect> dot;   // the slot, when the item has a dot
  float text_x = 0;                   // where the text begins
  float height = 0;                   // the slots' height (0 without any)
};

inline constexpr float LEGEND_SLOT_WIDTH = 18.0F;
inline constexpr float LEGEND_ICON_SIZE = 16.0F;
inline constexpr float LEGEND_DOT_RADIUS = 6.0F;

// The slots of an item whose line starts at `origin` (left, top).
LegendSlots legend_slots(toolkit::Vec2 origin, float text_size, bool icon, bool dot);

// Paints the icon into the 16 by 16 square centred in its slot, in `icon_colour`, and the dot (a
// filled circle of radius 6 with a 1-point translucent dark outline) at its slot's centre unless
// `hidden` or the dot's colour is fully transparent. Returns the slots.
LegendSlots paint_legend_slots(toolkit::Painter& painter, toolkit::Vec2 origin, float text_size,
                               const LegendItem& item, toolkit::Color icon_colour, bool hidden);

}  // namespace tavro::ui::widgets
