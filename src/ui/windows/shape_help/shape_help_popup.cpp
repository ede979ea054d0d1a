// The shape help popup of a clicked shape name, in the board theme's colours.
#include "ui/windows/shape_help/shape_help_popup.h"

#include "ui/board/style.h"
#include "ui/review_panels/shape_help.h"

namespace tavro::ui::windows::shape_help {

void popup(toolkit::Context& ui, const app::core::View& app) {
  if (!review_panels::open_request(ui)) return;
  const auto& settings = app.settings();
  const board::BoardStyle style = board::theme_from_settings(settings.display, settings.analysis);
  review_panels::PictureColours colours;
  colours.board = style.board;
  colours.line = style.line;
  colours.black = style.black_stone;
  colours.white = style.white_stone;
  colours.outline = style.stone_edge;
  review_panels::popup_step(ui, colours);
}

}  // namespace tavro::ui::windows::shape_help
