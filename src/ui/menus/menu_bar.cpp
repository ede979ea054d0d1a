// The in-window menu bar: the keyboard's way into the menus, the nine menus and the command strip.
// What the bar chose is pushed as commands after it is drawn, never while it is drawn.
#include "app/core/view.h"
#include "ui/menus/bar.h"
#include "ui/menus/scene_menu.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::menus {

void menu_bar(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& sink,
              const keymap::CommandState& state, SceneMenu& scene) {
  const bool focus_mode = app.windows().main_tree().focus();
  bar_keys(ui, app, focus_mode);
  if (focus_mode) return;
  // A documented scene that shows a menu keeps it open.
  if (scene.close) {
    toolkit::close_popups();
    scene.close = false;
  }
  if (scene.menu && !ui.popup_open()) {
    (void)open_menu(ui, *scene.menu, false);
  }
  MenuBarOutput out;
  draw_bar(ui, app, state, out);
  apply_output(app, sink, out);
}

}  // namespace tavro::ui::menus
