#pragma once
// ui/dock_draw/gesture_preview.h: what an area gesture's drop target looks like while the
// pointer is over it, painted over the window the drop would change: the new area's part and its
// split line for a split or a dock, the shaded band with its arrow for a join, the two outlines
// and a double arrow for a swap in one window (the target's outline across windows), and for a
// pop-out the shaded source with a small window under the pointer.
//
// Not here: where a gesture drops (docking/gesture.h), carrying the drop out (the App's DropArea).
//
//   gui::DrawListPainter p(ImGui::GetForegroundDrawList(), ui);
//   paint_gesture_preview(p, {origin, zoom}, target, laid_out_in, pointer, accent);
#include <optional>

#include "docking/gesture.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::dock_draw {

// Where a window's area coordinates (points) lie in its toolkit coordinates.
struct PreviewSpace {
  toolkit::Vec2 origin;
  float zoom = 1;
  [[nodiscard]] toolkit::Vec2 at(docking::Vec2 p) const {
    return {origin.x + p.x * zoom, origin.y + p.y * zoom};
  }
};

// `laid_out` is the rectangle the window's areas are laid out in and `pointer` the pointer in
// area coordinates, when it is over this window (a pop-out's mock window follows it).
void paint_gesture_preview(toolkit::Painter& painter, const PreviewSpace& space,
                           const docking::DropTarget& target, const docking::Rect& laid_out,
                           std::optional<docking::Vec2> pointer, toolkit::Color accent);

}  // namespace tavro::ui::dock_draw
