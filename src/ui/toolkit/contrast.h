#pragma once
// ui/toolkit/contrast.h: how well one colour reads on another, as the accessibility guidelines
// measure it: words want 4.5:1, the edge of a control 3:1.
//
//   if (gui::contrast_ratio(text, gui::over(shade, fill)) < 4.5) ...

#include "ui/toolkit/color.h"

namespace tavro::ui::toolkit {

// `top` painted over `bottom` (both premultiplied): what the screen shows.
Color over(Color top, Color bottom);
// The relative luminance of an opaque colour (sRGB channels made linear, weighted 0.2126,
// 0.7152, 0.0722): 0 for black, 1 for white. Alpha is ignored.
double relative_luminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrast_ratio(Color a, Color b);

}  // namespace tavro::ui::toolkit
