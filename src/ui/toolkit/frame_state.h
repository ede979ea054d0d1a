#pragma once
// ui/toolkit/frame_state.h: what the toolkit knows of the frame being drawn, for code outside the
// toolkit that must not reach into ImGui itself: the window being drawn (its rectangle and a
// painter into it), the primary button's double click and the modifier keys held.
// Not here: the input a window's frame was handed (input.h) and the pointer shapes (pointer.h).
//
//   gui::DrawListPainter painter = gui::current_window_painter(ui);
//   if (gui::primary_double_clicked()) ...
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::toolkit {

// The rectangle of the window being drawn, in screen points, and a painter into its draw list.
Rect current_window_rect();
DrawListPainter current_window_painter(const Context& ui);

// This frame's primary button: a second press close enough in time and place to the first.
bool primary_double_clicked();
// The modifier keys held now, as the toolkit's input state has them this frame.
Modifiers held_modifiers();

}  // namespace tavro::ui::toolkit
