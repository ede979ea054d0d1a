#pragma once
// ui/panels/chart/chart_draw.h: the chart panel drawn with the toolkit: the strip under the plot
// (measure buttons, key, the position's figures), the options menu, the plot with its pointer
// handling and the hover card.
//
// Not here: the painting without the toolkit (ui/chart/paint.h), the series (chart_data.h).
//
//   auto strip = chart_strip::chart_strip_ui(ui, panel_id, rect, strip_input);
//   auto out = chart_draw::chart_panel(ui, panel_id, strip.plot, panel_input);
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "docking/view_options.h"
#include "review/findings_filter.h"
#include "ui/chart/paint.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::chart {

struct ChartStripInput {
  review::FindingsFilter filter;
  // The score and win-rate texts of the board's position; none while the opinion is hidden.
  std::optional<std::pair<std::string, std::string>> evaluation;
  std::span<const toolkit::Color> class_colours;
  const review::MoveClasses* classes = nullptr;
  std::size_t findings_floor = 3;
  docking::ChartView options;
};

struct ChartStripResult {
  toolkit::Rect plot;  // the panel above the strip
  docking::ChartView options;
};

}  // namespace tavro::ui::panels::chart

namespace tavro::ui::panels::chart {
chart::ChartStripResult chart_strip_ui(toolkit::Context& ui, toolkit::Id panel,
                                       const toolkit::Rect& rect, const chart::ChartStripInput& in);
}  // namespace tavro::ui::panels::chart

namespace tavro::ui::panels::chart {
// The chart's options as menu rows, edited in place (inside an open menu).
void chart_measure_menu(toolkit::Context& ui, docking::ChartView& options);
}  // namespace tavro::ui::panels::chart

namespace tavro::ui::panels::chart {
// The plot of one chart panel in `rect` (screen coordinates): reads the pointer, keeps the zoom
// window under "chart_zoom" and the panel id, paints, shows the hover card and asks for the
// frames a moving wash needs. `in.rect`, `in.zoom` and `in.pointer` are filled here.
ui::chart::ChartOutput chart_panel(toolkit::Context& ui, toolkit::Id panel,
                                   const toolkit::Rect& rect, ui::chart::ChartInput in);
// The pieces of chart_panel for a plot painted elsewhere (a figure of the manual paints it with
// its story): the plot's square laid out over `rect` and the frame's pointer over it, in points;
// the zoom window the panel keeps; and what a painted plot asks of the window (its zoom window
// kept, the wheel taken, the hover card shown).
ui::chart::PointerInput plot_pointer(toolkit::Context& ui, toolkit::Id panel,
                                     const toolkit::Rect& rect);
std::optional<ui::chart::ChartZoom> kept_zoom(const toolkit::Context& ui, toolkit::Id panel);
void plot_outcome(toolkit::Context& ui, toolkit::Id panel, const ui::chart::ChartOutput& out,
                  std::span<const toolkit::Color> class_colours);
// The hover card's body and its placement beside the pointer (screen coordinates).
void hover_card_window(toolkit::Context& ui, const ui::chart::CardRequest& card,
                       toolkit::Vec2 pointer, std::span<const toolkit::Color> class_colours);
}  // namespace tavro::ui::panels::chart
