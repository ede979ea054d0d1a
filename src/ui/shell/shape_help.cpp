// The shape help popup of a clicked shape name, over the areas, in the board theme's colours.
#include "ui/review_panels/shape_help.h"

#include "app/core/app.h"
#include "ui/board/style.h"
#include "ui/shell/passes.h"

namespace tavro::shell::passes {

void shape_help_popup(gui::Context& ui, const app::View& app) {
  if (!shape_help::open_request(ui)) return;
  const auto& settings = app.view().settings();
  const board::BoardStyle style = board::theme_from_settings(settings.display, settings.analysis);
  shape_help::PictureColours colours;
  colours.board = style.board;
  colours.line = style.line;
  colours.black = style.black_stone;
  colours.white = style.white_stone;
  colours.outline = style.stone_edge;
  shape_help::popup_step(ui, colours);
}

void shape_help(FrameScope& scope) { shape_help_popup(scope.ui, scope.app.view()); }

}  // namespace tavro::shell::passes
