#include "ui/panels/players/players_panel.h"

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::players_panel {
namespace {

void tooltip(const gui::Context& ui, const std::string& text) {
  if (!ui.modal_open() && gui::is_item_hovered()) gui::set_tooltip("%s", text.c_str());
}

void name_label(gui::Context& ui, const PlayerSide& side, bool white, bool to_play, float width) {
  const std::string line = player_line(side, white);
  gui::Font* strong = ui.font(gui::FontRole::Strong);
  if (strong) gui::push_font(strong);
  // A long name is cut at the room the clock and the captures leave.
  const gui::Vec2 at = gui::cursor_screen_pos();
  const float h = gui::text_line_height();
  gui::dummy({std::max(1.0F, width), h});
  const gui::Rect cell{{at.x, at.y}, {at.x + std::max(1.0F, width), at.y + h}};
  panels::widgets::table_cell_text(ui, cell, line,
                                   gui::from_imgui(gui::color_u32(gui::StyleColor::Text)));
  gui::record_last_item(ui, gui::Role::Label, line, false, true,
                        to_play ? i18n::tr("board-players-to-play") : std::string());
  if (strong) gui::pop_font();
}

// Right to left: the captures, the clock, then the name in what is left.
void players_strip(gui::Context& ui, const gui::Rect& inner, const std::string& captures,
                   const PlayerSide& side, bool white, bool to_play) {
  const float spacing = 6.0F;
  const float line = gui::text_line_height();
  const float y = inner.min.y + (inner.height() - line) / 2;
  float right = inner.max.x;

  const float cap_w = gui::calc_text_size(captures.c_str()).x;
  right -= cap_w;
  gui::set_cursor_screen_pos({right, y});
  gui::weak_label(ui, captures);
  tooltip(ui, i18n::tr("board-players-captures-tooltip"));

  if (side.clock) {
    const std::string clock = clock_text(*side.clock);
    gui::Font* mono = ui.font(gui::FontRole::Mono);
    if (mono) gui::push_font(mono);
    const float w = gui::calc_text_size(clock.c_str()).x;
    right -= spacing + w;
    gui::set_cursor_screen_pos(
        {right, inner.min.y + (inner.height() - gui::text_line_height()) / 2});
    gui::label(ui, clock);
    if (mono) gui::pop_font();
    tooltip(ui, i18n::tr("board-players-clock-tooltip"));
  }

  gui::set_cursor_screen_pos({inner.min.x, y});
  name_label(ui, side, white, to_play, right - spacing - inner.min.x);
}

}  // namespace

void side_row(gui::Context& ui, const gui::Rect& rect, game::Color colour, const PlayerSide& side,
              bool to_play) {
  if (rect.width() < 1.0F || rect.height() < 1.0F) return;
  gui::DrawList list = gui::window_draw_list();
  gui::DrawListPainter painter(list, ui);
  if (to_play) {
    const gui::Color highlight = panels::theme::chrome(ui).accent;
    painter.rect_filled(rect, 4.0F, gui::scaled(highlight, 0.18F));
    painter.rect_stroke(rect, 4.0F, 1.5F, highlight);
  }
  const gui::Rect inner{{rect.min.x + 8, rect.min.y}, {rect.max.x - 8, rect.max.y}};
  if (inner.width() < 1.0F) return;
  const bool white = colour == game::Color::White;
  gui::push_id(white ? "players_side_white" : "players_side_black");
  gui::push_clip_rect({rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}, true);
  // The stone: 16 by 14 points, a circle of radius 7 in its middle.
  const gui::Vec2 stone{inner.min.x + 8, inner.min.y + inner.height() / 2};
  painter.circle_filled(stone, 7.0F, white ? gui::hex(0xececec) : gui::hex(0x121212));
  painter.circle_stroke(stone, 7.0F, 1.0F, white ? gui::hex(0x141414) : gui::hex(0x8c8c8c));
  const gui::Rect rest{{inner.min.x + 16 + 6, inner.min.y}, inner.max};
  players_strip(ui, rest, captures_text(side.captures), side, white, to_play);
  gui::pop_clip_rect();
  gui::pop_id();
}

}  // namespace tavro::players_panel
