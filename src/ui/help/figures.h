#pragma once
// ui/help/figures.h: the figures of the manual's pages and the step dots under them.
//
// The example runtime that draws each figure is not built yet: every figure block shows a framed
// placeholder with the figure's number, so that the pages read whole and keep their layout.

#include <cstddef>

#include "help/figures.h"
#include "help/page.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::help::examples {

// The height a figure takes in a column of `width` pixels.
float figure_height(FigureId figure, float width, float zoom);
// Draws the figure's placeholder into the rectangle: a frame and its label.
void draw_figure(FigureId figure, gui::Painter& painter, const gui::Rect& area, gui::Color frame,
                 gui::Color text);

// A step dot's record, added to the accessibility tree when it is drawn.
void step_dot_info(gui::Context& ui, gui::Id id, const gui::Rect& dot, bool current,
                   std::size_t index);

}  // namespace tavro::help::examples
