// The Focus Mode hint: how to leave, shown at the top as Focus Mode starts.
#include "app/keymap/action.h"
#include "app/shell/passes/passes.h"
#include "app/status/app_status.h"
#include "app/status/draw/status_draw.h"
#include "app/status/status_state.h"

namespace tavro::shell::passes {

void focus_hint(FrameScope& scope) {
  app::App& app = scope.app;
  const bool on = app.windows().main_tree().focus();
  const auto key = status::first_key_text(app, keymap::Action::FocusMode);
  app.update_state<status::StatusState>([&](status::StatusState& s) {
    status::draw::focus_hint_ui(scope.ui, s.hint, on, key, app.clock_now());
  });
}

}  // namespace tavro::shell::passes
