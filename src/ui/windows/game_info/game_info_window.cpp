// The Game Info window: the players, result, date, event, place, game name, komi and rules of the
// open game, edited in a form and written by Apply as one undoable edit.
#include "ui/windows/game_info/game_info_window.h"

#include <optional>
#include <utility>

#include "app/core/command.h"
#include "app/forms/game_info.h"
#include "app/questions/questions.h"
#include "i18n/localizer.h"
#include "ui/fields/game_info_fields.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::windows::game_info {

namespace gi = app::forms::game_info;

app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  const game::GameInfo info = call.app.game().info();
  gi::GameInfoForm form = call.app.files().questions.dialogs().game_info;
  gi::sync(form, info);
  bool open = true;
  std::optional<game::SetGameInfo> edit;
  frame::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open,
                          frame::Placement::Kind::CentredOnScreen, [&](toolkit::Context& ui) {
                            edit = fields::game_info_fields(ui, form, info);
                            if (toolkit::is_any_item_active()) result.wants_keyboard = true;
                          });
  call.commands.push(app::questions::SetGameInfoForm{std::move(form)});
  if (edit) call.commands.push(app::questions::ApplyGameInfo{*edit});
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::game_info
