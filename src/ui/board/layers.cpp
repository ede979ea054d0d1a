/*
 * Lays out and paints the strip of layer buttons in the top right corner of a board area, and
 * finds the rectangle left for the board. The hit test, flip and the painting all share the index
 * into layer_toggles, so its order is the order of the buttons. Both the strip and the board
 * rectangle depend on whether the area is landscape, and must be given the same area to fit
 * together. The last two functions size the text on a board and the rectangle behind it.
 */
#include "ui/board/layers.h"

#include <algorithm>
#include <cmath>

#include "ui/board/style.h"

namespace tavro::ui::board {

namespace {
using toolkit::Rect;
using toolkit::Vec2;
}  // namespace

// Each entry holds a pointer to a flag of BoardView, so painting and flipping need no case per
// layer. A new layer needs an entry here and a matching LAYER_TOGGLES.
const std::array<LayerToggle, LAYER_TOGGLES>& layer_toggles() {
  static const std::array<LayerToggle, LAYER_TOGGLES> toggles{{
      {"toggle_candidates", widgets::Icon::CircleLines, &docking::BoardView::candidates},
      {"toggle_ownership", widgets::Icon::Territory, &docking::BoardView::ownership},
      {"toggle_policy", widgets::Icon::Sizes, &docking::BoardView::policy},
      {"toggle_eval_dots", widgets::Icon::Target, &docking::BoardView::eval_dots},
      {"toggle_death_marks", widgets::Icon::AutoMarkDead, &docking::BoardView::death_marks},
  }};
  return toggles;
}

// A square area counts as portrait, so its strip lies flat along the top.
bool landscape(const Rect& area) { return area.width() > area.height(); }

Rect strip_rect(const Rect& area) {
  const bool l = landscape(area);
  const float w = l ? STRIP_SHORT : STRIP_LONG;
  const float h = l ? STRIP_LONG : STRIP_SHORT;
  const float left = area.max.x - w - STRIP_INSET;
  const float top = area.min.y + STRIP_INSET;
  return {{left, top}, {left + w, top + h}};
}

Rect strip_button_rect(const Rect& area, std::size_t index) {
  const Rect s = strip_rect(area);
  // Buttons are one unit apart and start 4 units inside the strip, so button 2 begins 4 + 2 ×
  // (STRIP_BUTTON + 1) along it.
  const float step = (STRIP_BUTTON + 1.0F) * static_cast<float>(index);
  const Vec2 at = landscape(area) ? Vec2{s.min.x + 4, s.min.y + 4 + step}
                                  : Vec2{s.min.x + 4 + step, s.min.y + 4};
  return {at, {at.x + STRIP_BUTTON, at.y + STRIP_BUTTON}};
}

// A point on the padding or in the gap between two buttons gives none.
std::optional<std::size_t> strip_button_at(const Rect& area, Vec2 point) {
  for (std::size_t i = 0; i < LAYER_TOGGLES; ++i) {
    if (strip_button_rect(area, i).contains(point)) return i;
  }
  return std::nullopt;
}

void flip(docking::BoardView& view, std::size_t index) {
  // An index out of range changes nothing; without this check it would read past the table.
  if (index >= LAYER_TOGGLES) return;
  bool& flag = view.*(layer_toggles()[index].flag);
  flag = !flag;
}

void paint_layer_strip(toolkit::Painter& painter, const Rect& area, const docking::BoardView& view,
                       toolkit::Color panel, toolkit::Color accent, toolkit::Color icon,
                       bool hovered) {
  // Without the pointer over it the whole strip is drawn at half strength, the panel then at 0.8 ×
  // 0.5 = 0.4.
  const float k = hovered ? 1.0F : 0.5F;
  painter.rect_filled(strip_rect(area), 4, board::times(board::times(panel, 0.8), k));
  for (std::size_t i = 0; i < LAYER_TOGGLES; ++i) {
    const auto& t = layer_toggles()[i];
    const Rect r = strip_button_rect(area, i);
    const bool on = view.*(t.flag);
    if (on) painter.rect_filled(r, 3, board::times(accent, k));
    const Rect inner{{r.min.x + 3, r.min.y + 3}, {r.max.x - 3, r.max.y - 3}};
    widgets::icons::paint(painter, inner, t.icon, board::times(icon, k));
  }
}

void paint_layer_strip(toolkit::Painter& painter, const Rect& area, const docking::BoardView& view,
                       const toolkit::ThemeChrome& chrome, toolkit::Color icon, bool hovered) {
  paint_layer_strip(painter, area, view, chrome.shade, chrome.accent, icon, hovered);
}

Rect board_rect(const Rect& area, const docking::BoardView& view, std::uint8_t columns,
                std::uint8_t rows) {
  // The margin is a percentage of each dimension per side. Capped at 25, it leaves at least half
  // the width and height: 10 on a width of 800 takes 80 from both sides.
  const float m = static_cast<float>(std::min<std::uint8_t>(view.margin, 25)) / 100.0F;
  const float aw = area.width(), ah = area.height();
  Rect r{{area.min.x + m * aw, area.min.y + m * ah}, {area.max.x - m * aw, area.max.y - m * ah}};
  if (!view.buttons || columns == 0 || rows == 0) return r;
  // An odd number of quarter turns swaps columns and rows on the screen.
  const bool odd = (view.orientation.turns & 1) != 0;
  const float across = odd ? rows : columns;
  const float down = odd ? columns : rows;
  const float W = r.width(), H = r.height();
  float cell = 0, border = 0;
  if (view.coordinates) {
    // Coordinates take a border one cell wide on all sides, so a board 19 across needs 21 cells.
    cell = std::min(W / (across + 2), H / (down + 2));
    border = cell;
  } else {
    cell = std::min(W / across, H / down);
  }
  // Turns away zero, NaN, infinite and denormal cells before a board extent is computed from them.
  if (!std::isnormal(cell) || cell <= 0) return r;
  const Vec2 c = r.center();
  const float hw = (across * cell + 2 * border) / 2, hh = (down * cell + 2 * border) / 2;
  const Rect drawn{{c.x - hw, c.y - hh}, {c.x + hw, c.y + hh}};
  const Rect s = strip_rect(area);
  // The strip takes space from the board only if the centred board would meet it. Rectangles that
  // just touch count as meeting, since the comparisons are strict.
  const bool apart = drawn.max.y < s.min.y || s.max.x < drawn.min.x || drawn.max.x < s.min.x ||
                     s.max.y < drawn.min.y;
  if (apart) return r;
  if (landscape(area)) {
    // The cut follows the strip's direction: a standing strip costs width on the right, a lying
    // one height at the top.
    r.max.x = std::min(r.max.x, s.min.x - STRIP_INSET);
  } else {
    r.min.y = std::max(r.min.y, s.max.y + STRIP_INSET);
  }
  return r;
}

// At cell 40 the size is 22; cells under about 16.4 stay at the minimum of 9.
paint::Font text_font(const game::BoardGeometry& g) {
  return {std::max(0.55F * g.cell, 9.0F), 700};
}

// Measured with text_font, so text drawn in another font would not match the rectangle. It is
// centred on the point, which may be fractional, and grows by 0.08 cell per side, 4 at cell 50.
Rect text_rect(const paint::TextMeasure& measure, const game::BoardGeometry& g,
               std::string_view text, float column, float row) {
  const toolkit::Vec2 size = paint::text_size(measure, text, text_font(g));
  const auto c = g.to_screen_f(column, row);
  const float grow = 0.08F * g.cell;
  return {{c.x - size.x / 2 - grow, c.y - size.y / 2 - grow},
          {c.x + size.x / 2 + grow, c.y + size.y / 2 + grow}};
}

}  // namespace tavro::ui::board
