// The main window's area until the areas are drawn: the program's name on the empty panel.
#include "app/app/area_layouts.h"
#include "app/shell/passes/passes.h"
#include "app/shell/startup_client.h"

namespace tavro::shell::passes {

void main_area(FrameScope& scope) {
  draw_empty_main(scope.ui);
  // What the frame changed in the layouts goes into the settings (saved 600 ms later).
  app::App& app = scope.app;
  app.update_state<app::AreaLayoutsState>([&](app::AreaLayoutsState& layouts) {
    app.change_settings([&](settings::Settings& s) {
      app::area_layouts::write_back(app.windows(), layouts, s.ui);
    });
  });
}

}  // namespace tavro::shell::passes
