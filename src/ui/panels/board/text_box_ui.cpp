/*
 * Shows the open text box as an editable field on one board area and reports each frame's state
 * back through commands. An area first claims an unclaimed box or leaves one that belongs to
 * another area, then closes it if the node or tool has changed, and otherwise draws the field. The
 * edited record goes out before any commit, so the last typed text precedes the request to finish.
 */
#include "ui/panels/board/text_box_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/board/text_box_steps.h"
#include "i18n/localizer.h"
#include "ui/board/layers.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::panels::board {

void text_box_ui(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
                 const game::BoardGeometry& geometry, std::uint64_t area_id) {
  using app::board::text_box::TextBoxState;
  // The changes made below to the area, text and focus flag reach the App through the
  // UpdateTextBox command at the end.
  auto box = app.board().states().text_box.box;
  if (!box) return;
  if (!box->area) box->area = area_id;
  if (*box->area != area_id) return;
  // The field is not drawn on this path, so there is no new text to send ahead of the commit.
  if (box->node != app.current_node() || app.modes().active_tool != app::board::Tool::Text) {
    commands.push(app::board::CommitTextBox{});
    return;
  }
  // The text's place, widened by 0.3 cell each side, and at least three cells wide for typing.
  const float c = geometry.cell;
  const auto at = geometry.to_screen_f(box->anchor.x, box->anchor.y);
  // With a cell of 30 the height is 16.5 + 4.8 + 6 = 27.3; with a cell of 10 the floor of 9
  // applies and gives 16.6.
  const float height = std::max(0.55F * c, 9.0F) + 0.16F * c + 6.0F;
  // With a cell of 30 the field is 90 wide until the text needs more: a text of 100 makes it 126.
  // Half of each size goes to either side of the anchor, so it grows evenly.
  const float width =
      std::max(3.0F * c, toolkit::calc_text_size(box->text.c_str()).x + 0.6F * c + 8.0F);
  const toolkit::Vec2 min{at.x - width / 2, at.y - height / 2};
  const toolkit::Vec2 max{at.x + width / 2, at.y + height / 2};
  const float rounding = std::clamp(std::round(0.1F * c), 0.0F, 255.0F);
  toolkit::window_draw_list().add_rect_filled(min, max, toolkit::packed_color(255, 255, 255, 150),
                                              rounding);

  toolkit::set_cursor_screen_pos(min);
  toolkit::push_id("board_text_box");
  toolkit::push_style_color(toolkit::StyleColor::Text,
                            toolkit::packed_color(box->color.r, box->color.g, box->color.b, 255));
  // A clear frame lets the plate drawn above show through. Both pushed colours are taken off
  // together by the single pop after the field.
  toolkit::push_style_color(toolkit::StyleColor::FrameBg, toolkit::packed_color(0, 0, 0, 0));
  toolkit::set_next_item_width(width);
  // The request is repeated each frame until the field has been active once, which sets the flag.
  if (!box->focused) toolkit::set_keyboard_focus_here();
  const bool entered =
      toolkit::input_text("##text", &box->text, toolkit::InputTextFlags::EnterReturnsTrue);
  // Asks about the item drawn last, so it must follow the input field before another item is
  // drawn.
  const bool active = toolkit::is_item_active();
  toolkit::record_last_item(ui, toolkit::Role::TextField, i18n::tr("board-text-box"), true, true,
                            box->text);
  toolkit::pop_style_color(2);
  toolkit::pop_id();
  if (box->text.size() > app::board::text_box::MAX_TEXT)
    box->text.resize(app::board::text_box::MAX_TEXT);
  // A right click and the menu it opens take the keyboard from the box for a while (the board
  // takes the press): not a loss.
  const bool menu = ui.popup_open() || toolkit::text_menu::queued(ui) != nullptr ||
                    toolkit::is_mouse_down(toolkit::MouseButton::Right) ||
                    toolkit::is_mouse_released(toolkit::MouseButton::Right);
  // A field that has not yet been active cannot count as lost; without that condition the box
  // could close before its first focus took hold.
  const bool lost = box->focused && !active && !menu;
  if (active) box->focused = true;
  commands.push(app::board::UpdateTextBox{*box});
  if (entered || lost) commands.push(app::board::CommitTextBox{});
}

}  // namespace tavro::ui::panels::board
