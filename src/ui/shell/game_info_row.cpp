// The Game Info window: the players, result, date, event, place, game name, komi and rules of the
// open game, edited in a form and written by Apply as one undoable edit.
#include <optional>

#include "app/core/dialogs_state.h"
#include "app/core/states.h"
#include "app/forms/game_info.h"
#include "i18n/localizer.h"
#include "ui/fields/game_info_fields.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/dialog_rows.h"
#include "ui/toolkit/imm.h"

namespace tavro::shell::passes {

namespace gi = dialogs::game_info;

app::WindowResult game_info_row(FrameScope& scope, const app::WindowSpec& window) {
  app::WindowResult result;
  app::App& app = scope.app;
  const game::GameInfo info = app.view().game().info();
  gi::GameInfoForm form = app.view().states().dialogs.game_info;
  gi::sync(form, info);
  bool open = true;
  std::optional<game::SetGameInfo> edit;
  aux_window::show(scope.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height},
                   open, Placement::Kind::CentredOnScreen, [&](gui::Context& ui) {
                     edit = game_info_fields(ui, form, info);
                     if (gui::is_any_item_active()) result.wants_keyboard = true;
                   });
  app.states_mut().dialogs.game_info = form;
  if (edit) app.apply_game_info(*edit);
  result.closed = !open;
  return result;
}

}  // namespace tavro::shell::passes
