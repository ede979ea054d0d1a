// The Focus Mode hint: how to leave, shown at the top as Focus Mode starts.
#include "keymap/action.h"
#include "ui/status/app_status.h"
#include "ui/status/status_state.h"
#include "ui/status_draw/overlays.h"
#include "ui/status_draw/status_draw.h"

namespace tavro::ui::status_draw {

void focus_hint_overlay(toolkit::Context& ui, const app::core::View& app,
                        status::StatusState& status) {
  const bool on = app.windows().main_tree().focus();
  const auto key = status::first_key_text(app, keymap::Action::FocusMode);
  focus_hint_ui(ui, status.hint, on, key, app.clock().now);
}

}  // namespace tavro::ui::status_draw
