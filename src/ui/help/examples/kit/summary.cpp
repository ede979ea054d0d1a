/*
 * Hosts the summary panel inside a framed figure: the frame reserves the space and clips, a
 * centred column is cut from its inside, and the panel runs in a child window there, its outcome
 * handed back to the caller.
 */
#include "ui/help/examples/kit/summary.h"

#include <algorithm>

#include "ui/help/examples/kit/paint.h"
#include "ui/toolkit/imm.h"

namespace tavro::help::examples::kit {

gui::Rect summary_column(const gui::Rect& inner, float zoom) {
  // An inner width of 500 at zoom 1 gives a column of 380 starting 60 in; narrower insides are
  // used whole.
  const float width = std::max(0.0F, std::min(inner.width(), 380.0F * zoom));
  const float left = inner.min.x + std::max(0.0F, (inner.width() - width) / 2);
  return {{left, inner.min.y}, {left + width, std::max(inner.min.y, inner.max.y)}};
}

review_panel::SummaryOutcome summary_panel_mock(Region& region,
                                                const review_panel::SummaryInput& input,
                                                float height) {
  const FigurePanel panel(region, height * region.zoom);
  const gui::Rect column = summary_column(panel.inner(), region.zoom);
  review_panel::SummaryOutcome out;
  if (column.width() < 1 || column.height() < 1) return out;
  gui::set_cursor_screen_pos(column.min);
  if (gui::begin_child(gui::id(region.id, "summary-panel"), {column.width(), column.height()},
                       false, gui::WindowFlags::NoBackground)) {
    out = review_panel::summary_ui(region.ui, input);
  }
  // Needed even when begin_child returns false.
  gui::end_child();
  return out;
}

}  // namespace tavro::help::examples::kit
