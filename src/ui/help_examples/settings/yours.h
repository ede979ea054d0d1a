#pragma once
// ui/help_examples/settings/yours.h: the "yours" pill the Settings chapter's figures put beside
// the example that matches the reader's own choice.
//
//   kit::choice_outline(painter, frame, accent);
//   help::settings_yours_marker(painter, kit::measure_of(ui), accent, frame.max.x - 6,
//                               frame.min.y + 10);

#include "ui/help_examples/kit/paint.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples {

// The word of help-settings-yours, white at 10 points in the body font, on a pill of `fill`
// rounded 3 with 4 points beside the word and 2 above and below it. (x, y) is the middle of the
// pill's right edge, so a longer word grows the pill to the left. An anchor that is no number
// draws nothing.
void settings_yours_marker(toolkit::Painter& painter, const kit::Measure& measure,
                           toolkit::Color fill, float x, float y);

}  // namespace tavro::ui::help_examples
