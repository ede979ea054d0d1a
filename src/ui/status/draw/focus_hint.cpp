// The Focus Mode hint: how to leave, shown at the top as Focus Mode starts.
#include "keymap/action.h"
#include "ui/shell/passes.h"
#include "ui/status/app_status.h"
#include "ui/status/draw/status_draw.h"
#include "ui/status/status_state.h"

namespace tavro::shell::passes {

void focus_hint(FrameScope& scope) {
  const app::View& app = scope.app.view();
  const bool on = app.windows().main_tree().focus();
  const auto key = status::first_key_text(app, keymap::Action::FocusMode);
  status::draw::focus_hint_ui(scope.ui, scope.ui_states.status.hint, on, key, app.clock_now());
}

}  // namespace tavro::shell::passes
