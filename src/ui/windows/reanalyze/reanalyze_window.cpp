// The Re-analyze Game window: visits per move, only losses, an optional move range, and Start,
// which queues the requests (at the lowest priority) and closes the window.
#include "ui/windows/reanalyze/reanalyze_window.h"

#include <optional>
#include <string>

#include "app/core/command.h"
#include "app/forms/reanalyze.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/windows/reanalyze_form/reanalyze_form.h"

namespace tavro::ui::windows::reanalyze {

namespace ra = app::forms::reanalyze;

app::core::WindowResult draw(window_kit::WindowCall& call, ReanalyzeWindowState& state) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  if (!state.form) state.form = ra::initial(call.app.settings().engine.max_visits);
  ra::ReanalyzeState& form = *state.form;
  const std::uint32_t last_move = ra::last_move(call.app.game());
  bool open = true;
  std::optional<ra::ReanalyzeRequest> request;
  frame::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      frame::Placement::Kind::CentredOnScreen, [&](toolkit::Context& ui) {
        request = reanalyze_form::form_body(ui, form, last_move, call.app.engine().takes_work);
        if (toolkit::is_any_item_active()) result.wants_keyboard = true;
      });
  if (request) {
    open = false;
    call.commands.push(app::questions::Reanalyze{*request});
  }
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::reanalyze
