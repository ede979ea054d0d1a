/*
 * Draws the text being typed on the board and decides when it is committed. Each frame works on a
 * copy of the stored box, lets the input field edit it and writes it back, so the state carries
 * text, area and focus from frame to frame.
 */
#include "ui/board_frame/text_box_ui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/states.h"
#include "app/core/text_box.h"
#include "i18n/localizer.h"
#include "ui/board/layers.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/widgets.h"

namespace tavro::board_frame {

void text_box_ui(gui::Context& ui, const app::App& app, app::States& states,
                 panel_commands::PanelCommands& commands, const game::BoardGeometry& geometry,
                 std::uint64_t area_id) {
  using app::text_box::TextBoxState;
  auto box = app.view().states().text_box.box;
  if (!box) return;
  // The first area to draw an unclaimed box takes it, and other areas then leave it alone, so one
  // box is not edited in two places.
  if (!box->area) box->area = area_id;
  if (*box->area != area_id) return;
  if (box->node != app.view().current_node() || app.view().active_tool() != app::Tool::Text) {
    commands.run(panel_commands::CommitTextBox{});
    return;
  }
  // The text's place, widened by 0.3 cell each side, and at least three cells wide for typing.
  const float c = geometry.cell;
  const auto at = geometry.to_screen_f(box->anchor.x, box->anchor.y);
  // For a cell of 30 the height is 16.5 + 4.8 + 6 = 27.3 and the width at least 90. For a cell of
  // 10 the text part stops at 9, giving 16.6.
  const float height = std::max(0.55F * c, 9.0F) + 0.16F * c + 6.0F;
  const float width =
      std::max(3.0F * c, ImGui::CalcTextSize(box->text.c_str()).x + 0.6F * c + 8.0F);
  const ImVec2 min{at.x - width / 2, at.y - height / 2};
  const ImVec2 max{at.x + width / 2, at.y + height / 2};
  const float rounding = std::clamp(std::round(0.1F * c), 0.0F, 255.0F);
  ImGui::GetWindowDrawList()->AddRectFilled(min, max, IM_COL32(255, 255, 255, 150), rounding);

  ImGui::SetCursorScreenPos(min);
  ImGui::PushID("board_text_box");
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(box->color.r, box->color.g, box->color.b, 255));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
  ImGui::SetNextItemWidth(width);
  // The keyboard is asked for until the field has been active once; asking later would pull it
  // back after the user had left.
  if (!box->focused) ImGui::SetKeyboardFocusHere();
  const bool entered = ImGui::InputText("##text", &box->text, ImGuiInputTextFlags_EnterReturnsTrue);
  // This asks about the last item submitted, so it must directly follow the input field.
  const bool active = ImGui::IsItemActive();
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("board-text-box"), true, true,
                        box->text);
  ImGui::PopStyleColor(2);
  ImGui::PopID();
  if (box->text.size() > app::text_box::MAX_TEXT) box->text.resize(app::text_box::MAX_TEXT);
  // A right click and the menu it opens take the keyboard from the box for a while (the board
  // takes the press): not a loss.
  const bool menu = ui.popup_open() || gui::text_menu::queued(ui) != nullptr ||
                    ImGui::IsMouseDown(ImGuiMouseButton_Right) ||
                    ImGui::IsMouseReleased(ImGuiMouseButton_Right);
  // Requiring earlier focus keeps the opening frames, before the field becomes active, from
  // counting as a loss.
  const bool lost = box->focused && !active && !menu;
  if (active) box->focused = true;
  // Stored before the commit is requested, so the state already holds this frame's text.
  states.text_box.box = *box;
  if (entered || lost) commands.run(panel_commands::CommitTextBox{});
}

}  // namespace tavro::board_frame
