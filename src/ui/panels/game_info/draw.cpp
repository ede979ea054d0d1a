// The Game Info area: the fields of the Game Info window in an area of the layout. The window and
// the area edit the one form the App keeps, so a change typed in one shows in the other, and a
// change left pending in a closed window is still here.
#include "ui/panels/game_info/draw.h"

#include <algorithm>
#include <optional>

#include "app/forms/game_info.h"
#include "app/questions/questions.h"
#include "ui/fields/game_info_fields.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::game_info {

void game_info_body(kit::BodyContext& body) {
  namespace gi = app::forms::game_info;
  const app::core::View& app = body.app;
  const game::GameInfo info = app.game().info();
  gi::GameInfoForm form = app.files().questions.dialogs().game_info;
  gi::sync(form, info);

  const float pad = 6.0F * body.ui.zoom();
  toolkit::set_cursor_screen_pos({body.rect.min.x + pad, body.rect.min.y + pad});
  const unsigned menu = kit::area_menu_id();
  toolkit::push_id("game_info_body");
  toolkit::begin_child(
      "game_info_area",
      {std::max(1.0F, body.rect.width() - 2 * pad), std::max(1.0F, body.rect.height() - 2 * pad)},
      false, toolkit::WindowFlags::NoBackground);
  const std::optional<game::SetGameInfo> edit = fields::game_info_fields(body.ui, form, info);
  kit::open_area_menu_over(menu);
  toolkit::end_child();
  toolkit::pop_id();
  if (body.preview) return;
  body.commands.push(app::questions::SetGameInfoForm{form});
  if (edit) body.commands.push(app::questions::ApplyGameInfo{*edit});
}

}  // namespace tavro::ui::panels::game_info
