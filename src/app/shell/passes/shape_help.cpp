// The shape help popup of a clicked shape name, over the areas, in the board theme's colours.
#include "app/review_panels/shape_help.h"

#include "app/board/style.h"
#include "app/shell/passes/passes.h"

namespace tavro::shell::passes {

void shape_help(FrameScope& scope) {
  if (!shape_help::open_request(scope.ui)) return;
  const auto& settings = scope.app.settings();
  const board::BoardStyle style = board::theme_from_settings(settings.display, settings.analysis);
  shape_help::PictureColours colours;
  colours.board = style.board;
  colours.line = style.line;
  colours.black = style.black_stone;
  colours.white = style.white_stone;
  colours.outline = style.stone_edge;
  shape_help::popup_step(scope.ui, colours);
}

}  // namespace tavro::shell::passes
