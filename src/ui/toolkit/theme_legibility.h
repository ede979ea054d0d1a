#pragma once
// ui/toolkit/theme_legibility.h: the colours that keep each interface theme legible: the edge of an
// empty check box or radio button (3:1 against the window, panel, menu bar and text-box fills) and
// the words of trouble and caution (4.5:1 on the same fills).
//
//   ImGui::PushStyleColor(ImGuiCol_Border, to_imgui(gui::control_outline()));

#include "ui/toolkit/color.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::toolkit {

Color control_outline(InterfaceTheme theme);
Color error_colour(InterfaceTheme theme);
Color warning_colour(InterfaceTheme theme);
// The control outline of the theme last applied to the current toolkit context (the dark theme's
// before any).
Color control_outline();

}  // namespace tavro::ui::toolkit
