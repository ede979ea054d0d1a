// The overlays' last entry: the backdrop beneath an open context menu, then the pointer's hand
// over click-only widgets, once the window's panels and popups are laid out.
#include "ui/toolkit/pointer.h"

#include "ui/shell/passes.h"

namespace tavro::ui::shell::passes {

void pointer(FrameScope& scope) {
  toolkit::context_menu_backdrop(scope.ui);
  toolkit::pointer_surfaces(scope.ui);
}

}  // namespace tavro::ui::shell::passes
