// The in-window menu bar: the keyboard's way into the menus, the nine menus and the command strip.
// What the bar chose is carried out after it is drawn, never while it is drawn.
#include "ui/menus/bar.h"
#include "ui/menus/frame_commands.h"
#include "ui/menus/scene_menu.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

void menu_bar(FrameScope& scope) {
  const app::View& app = scope.app.view();
  const bool focus_mode = app.windows().main_tree().focus();
  menus::bar_keys(scope.ui, app, focus_mode);
  if (focus_mode) return;
  // A documented scene that shows a menu keeps it open.
  auto& scene = scope.ui_states.scene_menu;
  if (scene.close) {
    gui::close_popups();
    scene.close = false;
  }
  if (scene.menu && !scope.ui.popup_open()) {
    (void)menus::open_menu(scope.ui, *scene.menu, false);
  }
  menus::MenuBarOutput out;
  menus::draw_bar(scope.ui, app, scope.ui_states.frame_commands.state, out);
  menus::apply_output(app, scope.commands, out);
}

}  // namespace tavro::shell::passes
