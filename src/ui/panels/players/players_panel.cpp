/*
 * Draws one side's row: a tinted, outlined background when that side is to move, the stone, then
 * the texts from the right edge inwards. side_row paints the background and the stone, clips the
 * row and hands the rest to players_strip, which places the captures and the clock and gives
 * name_label the width they leave. Nothing is kept between calls.
 */
#include "ui/panels/players/players_panel.h"

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::players {
namespace {

// Asks about the item drawn last, so the call has to follow that item directly.
void tooltip(const toolkit::Context& ui, const std::string& text) {
  if (!ui.modal_open() && toolkit::is_item_hovered()) toolkit::set_tooltip("%s", text.c_str());
}

void name_label(toolkit::Context& ui, const PlayerSide& side, bool white, bool to_play,
                float width) {
  const std::string line = player_line(side, white);
  toolkit::Font* strong = ui.font(toolkit::FontRole::Strong);
  // Pushed before the line height is read, so that the cell is as tall as a line of the strong
  // font.
  if (strong) toolkit::push_font(strong);
  // A long name is cut at the room the clock and the captures leave.
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  const float h = toolkit::text_line_height();
  // The text is painted into a rectangle and makes no item, so this dummy reserves the place and
  // is what the record below attaches to. The width can arrive negative when clock and captures
  // fill the row, hence the floor of 1.
  toolkit::dummy({std::max(1.0F, width), h});
  const toolkit::Rect cell{{at.x, at.y}, {at.x + std::max(1.0F, width), at.y + h}};
  widgets::widgets::table_cell_text(
      ui, cell, line, toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Text)));
  toolkit::record_last_item(ui, toolkit::Role::Label, line, false, true,
                            to_play ? i18n::tr("board-players-to-play") : std::string());
  if (strong) toolkit::pop_font();
}

// Right to left: the captures, the clock, then the name in what is left.
void players_strip(toolkit::Context& ui, const toolkit::Rect& inner, const std::string& captures,
                   const PlayerSide& side, bool white, bool to_play) {
  const float spacing = 6.0F;
  const float line = toolkit::text_line_height();
  const float y = inner.min.y + (inner.height() - line) / 2;
  float right = inner.max.x;

  const float cap_w = toolkit::calc_text_size(captures.c_str()).x;
  right -= cap_w;
  toolkit::set_cursor_screen_pos({right, y});
  toolkit::weak_label(ui, captures);
  tooltip(ui, i18n::tr("board-players-captures-tooltip"));

  if (side.clock) {
    const std::string clock = clock_text(*side.clock);
    toolkit::Font* mono = ui.font(toolkit::FontRole::Mono);
    // Pushed before measuring, since the width must be that of the font the clock is drawn in.
    if (mono) toolkit::push_font(mono);
    const float w = toolkit::calc_text_size(clock.c_str()).x;
    right -= spacing + w;
    toolkit::set_cursor_screen_pos(
        {right, inner.min.y + (inner.height() - toolkit::text_line_height()) / 2});
    toolkit::label(ui, clock);
    if (mono) toolkit::pop_font();
    tooltip(ui, i18n::tr("board-players-clock-tooltip"));
  }

  toolkit::set_cursor_screen_pos({inner.min.x, y});
  // With inner from 30 to 230, captures 40 wide and a clock 50 wide, right goes 230, 190, 134 and
  // the name gets 134 - 6 - 30 = 98.
  name_label(ui, side, white, to_play, right - spacing - inner.min.x);
}

}  // namespace

void side_row(toolkit::Context& ui, const toolkit::Rect& rect, game::Color colour,
              const PlayerSide& side, bool to_play) {
  if (rect.width() < 1.0F || rect.height() < 1.0F) return;
  toolkit::DrawList list = toolkit::window_draw_list();
  toolkit::DrawListPainter painter(list, ui);
  if (to_play) {
    const toolkit::Color highlight = widgets::theme::chrome(ui).accent;
    painter.rect_filled(rect, 4.0F, toolkit::scaled(highlight, 0.18F));
    painter.rect_stroke(rect, 4.0F, 1.5F, highlight);
  }
  const toolkit::Rect inner{{rect.min.x + 8, rect.min.y}, {rect.max.x - 8, rect.max.y}};
  // Both early returns come before the id and the clip are pushed, so there is nothing to pop.
  if (inner.width() < 1.0F) return;
  const bool white = colour == game::Color::White;
  toolkit::push_id(white ? "players_side_white" : "players_side_black");
  toolkit::push_clip_rect({rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}, true);
  // The stone: 16 by 14 points, a circle of radius 7 in its middle.
  const toolkit::Vec2 stone{inner.min.x + 8, inner.min.y + inner.height() / 2};
  painter.circle_filled(stone, 7.0F, white ? toolkit::hex(0xececec) : toolkit::hex(0x121212));
  painter.circle_stroke(stone, 7.0F, 1.0F, white ? toolkit::hex(0x141414) : toolkit::hex(0x8c8c8c));
  // The texts start after the stone's 16 points and a gap of 6.
  const toolkit::Rect rest{{inner.min.x + 16 + 6, inner.min.y}, inner.max};
  players_strip(ui, rest, captures_text(side.captures), side, white, to_play);
  toolkit::pop_clip_rect();
  toolkit::pop_id();
}

}  // namespace tavro::ui::panels::players
