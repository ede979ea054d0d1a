// The in-window menu bar: the keyboard's way into the menus, the nine menus and the command strip.
// What the bar chose is carried out after it is drawn, never while it is drawn.
#include "app/menus/bar.h"
#include "app/menus/frame_commands.h"
#include "app/shell/passes/passes.h"

namespace tavro::shell::passes {

void menu_bar(FrameScope& scope) {
  app::App& app = scope.app;
  const bool focus_mode = app.windows().main_tree().focus();
  menus::bar_keys(scope.ui, app, focus_mode);
  if (focus_mode) return;
  menus::MenuBarOutput out;
  menus::draw_bar(scope.ui, app, app.state<menus::FrameCommands>().state, out);
  menus::apply_output(app, out);
}

}  // namespace tavro::shell::passes
