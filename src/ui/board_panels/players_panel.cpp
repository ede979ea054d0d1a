/*
 * Draws one player's row: a highlight when that side is to move, the stone, then the name, clock
 * and captures. side_row frames the row, clips it and hands the space right of the stone to
 * players_strip. That one places the fixed-width texts from the right edge inwards and gives the
 * name whatever remains, so the name is the part that gets cut. Nothing is kept between frames.
 */
#include "ui/board_panels/players_panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::players_panel {
namespace {

// Speaks of the item drawn last, so it must directly follow that item. The "%s" keeps a percent
// sign in a translated text from being read as a format.
void tooltip(const gui::Context& ui, const std::string& text) {
  if (!ui.modal_open() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text.c_str());
}

void name_label(gui::Context& ui, const PlayerSide& side, bool white, bool to_play, float width) {
  const std::string line = player_line(side, white);
  ImFont* strong = ui.font(gui::FontRole::Strong);
  if (strong) ImGui::PushFont(strong);
  // A long name is cut at the room the clock and the captures leave.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float h = ImGui::GetTextLineHeight();
  // Reserves the name's place in the layout and is the item record_last_item refers to; the text
  // itself is painted into the cell. The width may arrive negative in a narrow row and is raised
  // to 1.
  ImGui::Dummy({std::max(1.0F, width), h});
  const gui::Rect cell{{at.x, at.y}, {at.x + std::max(1.0F, width), at.y + h}};
  panels::widgets::table_cell_text(ui, cell, line,
                                   gui::from_imgui(ImGui::GetColorU32(ImGuiCol_Text)));
  gui::record_last_item(ui, gui::Role::Label, line, false, true,
                        to_play ? i18n::tr("board-players-to-play") : std::string());
  if (strong) ImGui::PopFont();
}

// Right to left: the captures, the clock, then the name in what is left.
void players_strip(gui::Context& ui, const gui::Rect& inner, const std::string& captures,
                   const PlayerSide& side, bool white, bool to_play) {
  const float spacing = 6.0F;
  const float line = ImGui::GetTextLineHeight();
  const float y = inner.min.y + (inner.height() - line) / 2;
  // The left edge of what is placed so far. In a strip from 0 to 200, captures 30 wide start at
  // 170, a clock 40 wide at 124, and the name gets 118; without a clock it gets 164.
  float right = inner.max.x;

  const float cap_w = ImGui::CalcTextSize(captures.c_str()).x;
  right -= cap_w;
  ImGui::SetCursorScreenPos({right, y});
  gui::weak_label(ui, captures);
  tooltip(ui, i18n::tr("board-players-captures-tooltip"));

  if (side.clock) {
    const std::string clock = clock_text(*side.clock);
    ImFont* mono = ui.font(gui::FontRole::Mono);
    // Pushed before measuring, because both the clock's width and its line height, used to centre
    // it, depend on this font.
    if (mono) ImGui::PushFont(mono);
    const float w = ImGui::CalcTextSize(clock.c_str()).x;
    right -= spacing + w;
    ImGui::SetCursorScreenPos(
        {right, inner.min.y + (inner.height() - ImGui::GetTextLineHeight()) / 2});
    gui::label(ui, clock);
    // Popped before the tooltip, so that the tooltip is not set in the clock's font.
    if (mono) ImGui::PopFont();
    tooltip(ui, i18n::tr("board-players-clock-tooltip"));
  }

  ImGui::SetCursorScreenPos({inner.min.x, y});
  name_label(ui, side, white, to_play, right - spacing - inner.min.x);
}

}  // namespace

void side_row(gui::Context& ui, const gui::Rect& rect, game::Color colour, const PlayerSide& side,
              bool to_play) {
  if (rect.width() < 1.0F || rect.height() < 1.0F) return;
  ImDrawList* list = ImGui::GetWindowDrawList();
  gui::DrawListPainter painter(list, ui);
  if (to_play) {
    const gui::Color highlight = panels::theme::chrome(ui).accent;
    painter.rect_filled(rect, 4.0F, gui::scaled(highlight, 0.18F));
    painter.rect_stroke(rect, 4.0F, 1.5F, highlight);
  }
  const gui::Rect inner{{rect.min.x + 8, rect.min.y}, {rect.max.x - 8, rect.max.y}};
  // A narrow row still shows its highlight but no content. This return comes before the id and
  // clip pushes, so they stay balanced.
  if (inner.width() < 1.0F) return;
  const bool white = colour == game::Color::White;
  // Separate ids keep the items of the two rows apart when both are drawn in one window.
  ImGui::PushID(white ? "players_side_white" : "players_side_black");
  ImGui::PushClipRect({rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}, true);
  // The stone: 16 by 14 points, a circle of radius 7 in its middle.
  const gui::Vec2 stone{inner.min.x + 8, inner.min.y + inner.height() / 2};
  painter.circle_filled(stone, 7.0F, white ? gui::hex(0xececec) : gui::hex(0x121212));
  // The outline contrasts with the fill, so a dark stone shows on a dark background and a light
  // one on a light background.
  painter.circle_stroke(stone, 7.0F, 1.0F, white ? gui::hex(0x141414) : gui::hex(0x8c8c8c));
  // Skips the stone's 16 points and a gap of 6.
  const gui::Rect rest{{inner.min.x + 16 + 6, inner.min.y}, inner.max};
  players_strip(ui, rest, captures_text(side.captures), side, white, to_play);
  ImGui::PopClipRect();
  ImGui::PopID();
}

}  // namespace tavro::players_panel
