// The Game Info window: the players, result, date, event, place, game name, komi and rules of the
// open game, edited in a form and written by Apply as one undoable edit.
#include "ui/windows/game_info/game_info_window.h"

#include <optional>
#include <utility>

#include "app/core/command.h"
#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "app/forms/game_info.h"
#include "i18n/localizer.h"
#include "ui/fields/game_info_fields.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"

namespace tavro::game_info {

namespace gi = dialogs::game_info;

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  const game::GameInfo info = call.app.game().info();
  gi::GameInfoForm form = call.app.states().dialogs.game_info;
  gi::sync(form, info);
  bool open = true;
  std::optional<game::SetGameInfo> edit;
  shell::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open,
                          shell::Placement::Kind::CentredOnScreen, [&](gui::Context& ui) {
                            edit = shell::game_info_fields(ui, form, info);
                            if (gui::is_any_item_active()) result.wants_keyboard = true;
                          });
  call.commands.push(app::command::SetGameInfoForm{std::move(form)});
  if (edit) call.commands.push(app::command::ApplyGameInfo{*edit});
  result.closed = !open;
  return result;
}

}  // namespace tavro::game_info
