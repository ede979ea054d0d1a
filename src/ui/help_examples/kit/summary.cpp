/*
 * Hosts the real Summary panel in a centred column of a figure's panel and hands its outcome back
 * to the caller.
 */
#include "ui/help_examples/kit/summary.h"

#include <algorithm>

#include "ui/help_examples/kit/paint.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::help_examples::kit {

toolkit::Rect summary_column(const toolkit::Rect& inner, float zoom) {
  // An inner width of 500 at zoom 1 gives a column of 380 with 60 free on either side; a narrower
  // panel is filled completely.
  const float width = std::max(0.0F, std::min(inner.width(), 380.0F * zoom));
  const float left = inner.min.x + std::max(0.0F, (inner.width() - width) / 2);
  return {{left, inner.min.y}, {left + width, std::max(inner.min.y, inner.max.y)}};
}

ui::panels::summary::SummaryOutcome summary_panel_mock(
    Region& region, const ui::panels::summary::SummaryInput& input, float height) {
  const FigurePanel panel(region, height * region.zoom);
  const toolkit::Rect column = summary_column(panel.inner(), region.zoom);
  ui::panels::summary::SummaryOutcome out;
  if (column.width() < 1 || column.height() < 1) return out;
  toolkit::set_cursor_screen_pos(column.min);
  if (toolkit::begin_child(toolkit::id(region.id, "summary-panel"),
                           {column.width(), column.height()}, false,
                           toolkit::WindowFlags::NoBackground)) {
    out = ui::panels::summary::summary_ui(region.ui, input);
  }
  // Called whether or not begin_child returned true, since the toolkit's window stack has to be
  // balanced either way.
  toolkit::end_child();
  return out;
}

}  // namespace tavro::ui::help_examples::kit
