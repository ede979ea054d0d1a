// The main window's area until the areas are drawn: the program's name on the empty panel.
#include "app/shell/passes/passes.h"
#include "app/shell/startup_client.h"

namespace tavro::shell::passes {

void main_area(FrameScope& scope) { draw_empty_main(scope.ui); }

}  // namespace tavro::shell::passes
