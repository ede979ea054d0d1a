// Late in the frame, once every board area was drawn: the board-changed mark advances the board
// view generation, and a position that changed under the current node is analysed afresh.
#include "ui/shell/passes.h"

namespace tavro::ui::shell::passes {

void board_bookkeeping(FrameScope& scope) {
  scope.app.frame_step(app::core::FrameStep::AfterAreas);
}

}  // namespace tavro::ui::shell::passes
