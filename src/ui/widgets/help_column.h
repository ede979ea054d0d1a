#pragma once
// ui/widgets/help_column.h: the help window's page column — a leading gap, then the page laid out
// in a child area at the width it is given.

#include <functional>

#include "ui/toolkit/context.h"

namespace tavro::ui::widgets::help {

// The space in front of the column: at least 12 points, rounded to 1/32 point.
float column_gap(float side_gap);
// The width the page renderer lays the page out at inside a column of width w.
float page_width(float column_width);

// Draws the gap, then runs `page` (given page_width(w)) in a child area that takes the width the
// row has left.
void page_column(toolkit::Context& ui, float side_gap, float column_width,
                 const std::function<void(float width)>& page);

}  // namespace tavro::ui::widgets::help
