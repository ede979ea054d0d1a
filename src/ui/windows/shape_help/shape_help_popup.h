#pragma once
// ui/windows/shape_help/shape_help_popup.h: the help popup of a clicked shape name, over the areas
// of the window whose areas were drawn (the main window's pass, a pop-out's), in the board theme's
// colours.
//
// Not here: the popup's request, picture and text (ui/review_panels/shape_help.h).
//
//   shape_help::popup(ui, app.view());   // nothing unless a shape name was clicked
#include "app/core/view.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::windows::shape_help {

void popup(toolkit::Context& ui, const app::core::View& app);

}  // namespace tavro::ui::windows::shape_help
