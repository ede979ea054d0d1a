#include "ui/panels/board/text_box_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/states.h"
#include "app/core/text_box.h"
#include "i18n/localizer.h"
#include "ui/board/layers.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/widgets.h"

namespace tavro::board_frame {

void text_box_ui(gui::Context& ui, const app::View& app, app::CommandSink& commands,
                 const game::BoardGeometry& geometry, std::uint64_t area_id) {
  using app::text_box::TextBoxState;
  auto box = app.states().text_box.box;
  if (!box) return;
  if (!box->area) box->area = area_id;
  if (*box->area != area_id) return;
  if (box->node != app.current_node() || app.active_tool() != app::Tool::Text) {
    commands.push(app::command::CommitTextBox{});
    return;
  }
  // The text's place, widened by 0.3 cell each side, and at least three cells wide for typing.
  const float c = geometry.cell;
  const auto at = geometry.to_screen_f(box->anchor.x, box->anchor.y);
  const float height = std::max(0.55F * c, 9.0F) + 0.16F * c + 6.0F;
  const float width =
      std::max(3.0F * c, gui::calc_text_size(box->text.c_str()).x + 0.6F * c + 8.0F);
  const gui::Vec2 min{at.x - width / 2, at.y - height / 2};
  const gui::Vec2 max{at.x + width / 2, at.y + height / 2};
  const float rounding = std::clamp(std::round(0.1F * c), 0.0F, 255.0F);
  gui::window_draw_list().add_rect_filled(min, max, gui::packed_color(255, 255, 255, 150),
                                          rounding);

  gui::set_cursor_screen_pos(min);
  gui::push_id("board_text_box");
  gui::push_style_color(gui::StyleColor::Text,
                        gui::packed_color(box->color.r, box->color.g, box->color.b, 255));
  gui::push_style_color(gui::StyleColor::FrameBg, gui::packed_color(0, 0, 0, 0));
  gui::set_next_item_width(width);
  if (!box->focused) gui::set_keyboard_focus_here();
  const bool entered = gui::input_text("##text", &box->text, gui::InputTextFlags::EnterReturnsTrue);
  const bool active = gui::is_item_active();
  gui::record_last_item(ui, gui::Role::TextField, i18n::tr("board-text-box"), true, true,
                        box->text);
  gui::pop_style_color(2);
  gui::pop_id();
  if (box->text.size() > app::text_box::MAX_TEXT) box->text.resize(app::text_box::MAX_TEXT);
  // A right click and the menu it opens take the keyboard from the box for a while (the board
  // takes the press): not a loss.
  const bool menu = ui.popup_open() || gui::text_menu::queued(ui) != nullptr ||
                    gui::is_mouse_down(gui::MouseButton::Right) ||
                    gui::is_mouse_released(gui::MouseButton::Right);
  const bool lost = box->focused && !active && !menu;
  if (active) box->focused = true;
  commands.push(app::command::UpdateTextBox{*box});
  if (entered || lost) commands.push(app::command::CommitTextBox{});
}

}  // namespace tavro::board_frame
