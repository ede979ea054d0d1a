// The 3-point analysis progress strip right under the menu bar; the areas start below it.
#include "ui/shell/passes.h"
#include "ui/status/app_status.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"

namespace tavro::shell::passes {

void progress_strip(FrameScope& scope) {
  const app::View& app = scope.app.view();
  if (app.windows().main_tree().focus()) return;
  const auto figures = status::strip_figures(app, scope.ui_states.status);
  const auto& display = app.settings().display;
  const status::draw::StripLook look{static_cast<std::uint8_t>(display.animation_style),
                                     display.animations};
  const gui::Viewport vp = gui::main_viewport();
  status::draw::progress_strip(scope.ui, vp.pos.x, vp.size.x, figures.busy, figures.continuous,
                               figures.done, figures.total, figures.fraction, look);
}

}  // namespace tavro::shell::passes
