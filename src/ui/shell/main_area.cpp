// The main window's areas: the dock tree of the layout, each area with its panel.
#include "ui/dock_draw/dock_draw.h"
#include "ui/shell/passes.h"

namespace tavro::ui::shell::passes {

void main_area(FrameScope& scope) {
  app::core::App& app = scope.app;
  dock_draw::draw_dock(scope.ui, app.view(), scope.commands, scope.ui_states.dock,
                       docking::WindowRef::main());
  // What the frame changed in the layouts goes into the settings (saved 600 ms later).
  app.apply(app::layout::WriteBackLayouts{});
}

}  // namespace tavro::ui::shell::passes
