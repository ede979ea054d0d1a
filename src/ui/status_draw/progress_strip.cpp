// The 3-point analysis progress strip right under the menu bar; the areas start below it.
#include "ui/status/app_status.h"
#include "ui/status_draw/overlays.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::status_draw {

void progress_strip_overlay(toolkit::Context& ui, const app::core::View& app,
                            status::StatusState& status) {
  if (app.windows().main_tree().focus()) return;
  const auto figures = status::strip_figures(app, status);
  const auto& display = app.settings().display;
  const StripLook look{static_cast<std::uint8_t>(display.animation_style), display.animations};
  const toolkit::Viewport vp = toolkit::main_viewport();
  progress_strip(ui, vp.pos.x, vp.size.x, figures.busy, figures.continuous, figures.done,
                 figures.total, figures.positions, figures.fraction, look);
}

}  // namespace tavro::ui::status_draw
