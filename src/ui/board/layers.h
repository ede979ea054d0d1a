#pragma once
// ui/board/layers.h: where a board sits in its area, and the floating strip of five engine
// layer toggles at the area's upper right (the board is kept clear of it).
//
// Not here: what a layer shows (overlays.h), the board's geometry in its area
// (ui/panels/board/logic.h).
//
//   gui::Rect fit = board_frame::board_rect(area, view, 19, 19);
//   board_frame::paint_layer_strip(painter, area, view, gui::theme_chrome(ui), text, inside);
//   if (auto i = board_frame::strip_button_at(area, pointer)) board_frame::flip(view, *i);

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "docking/view_options.h"
#include "game/geometry.h"
#include "ui/board/text.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::board {

// One toggle of the strip: the command, its icon and the view flag it flips.
struct LayerToggle {
  std::string_view action;  // the command's name ("toggle_candidates")
  widgets::Icon icon;
  bool docking::BoardView::*flag;
};
inline constexpr std::size_t LAYER_TOGGLES = 5;
const std::array<LayerToggle, LAYER_TOGGLES>& layer_toggles();

inline constexpr float STRIP_LONG = 123.0F;
inline constexpr float STRIP_SHORT = 30.0F;
inline constexpr float STRIP_INSET = 6.0F;
inline constexpr float STRIP_BUTTON = 22.0F;

// Landscape areas (wider than tall) stack the buttons in a column, others lay them in a row.
bool landscape(const toolkit::Rect& area);
toolkit::Rect strip_rect(const toolkit::Rect& area);
// The rectangle of button i (0..4).
toolkit::Rect strip_button_rect(const toolkit::Rect& area, std::size_t index);
// The button under a point, if any.
std::optional<std::size_t> strip_button_at(const toolkit::Rect& area, toolkit::Vec2 point);
// Flips the button's flag.
void flip(docking::BoardView& view, std::size_t index);

// The strip's look: its background (the panel colour × 0.8 at the opacity) and the five icons,
// selected ones on an accent fill; opacity 1 while the pointer is over the strip, else 0.5.
void paint_layer_strip(toolkit::Painter& painter, const toolkit::Rect& area,
                       const docking::BoardView& view, toolkit::Color panel, toolkit::Color accent,
                       toolkit::Color icon, bool hovered);

// The rectangle the board (with its coordinates) is fitted into: the margin (at most 25 %) off
// each side, then, with the strip shown, kept clear of it.
toolkit::Rect board_rect(const toolkit::Rect& area, const docking::BoardView& view,
                         std::uint8_t columns, std::uint8_t rows);

// The rectangle a board text takes on screen: its bold line at max(0.55 c, 9) centred on the
// board position, grown by 0.08 c on every side.
toolkit::Rect text_rect(const paint::TextMeasure& measure, const game::BoardGeometry& g,
                        std::string_view text, float column, float row);
// The board text font.
paint::Font text_font(const game::BoardGeometry& g);

}  // namespace tavro::ui::board
