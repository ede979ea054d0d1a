// The Engine Stats panel's grid and its rows: name, figure and the last thirty seconds as a graph.
#include <cmath>

#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::status::draw {

namespace es = analysis::engine_stats;

namespace {
// Lays out engine figures as three-column table rows, the last column holding a small filled graph
// scaled to its own highest point. stats_panel opens the scrolling child and the table, sparkline
// fills one row, and graph paints into the space it has just reserved. sparkline needs an open
// table, which the popover's summary grid also provides.
void graph(gui::Context& ui, const std::vector<double>& points, gui::Color accent) {
  const float z = ui.zoom();
  gui::dummy(gui::Vec2(90 * z, 14 * z));
  // The space is reserved before this return, so rows keep their height when scrolled out of view
  // or short of data. Two points are the least that keep the division by n - 1 below valid.
  if (!gui::is_item_visible() || points.size() < 2) return;
  const gui::Vec2 a = gui::item_rect_min();
  const gui::Vec2 b = gui::item_rect_max();
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  double max = 0;
  for (double p : points)
    if (std::isfinite(p)) max = std::max(max, p);
  // No finite point above zero: a faint line along the bottom stands in for the graph, and the
  // division by max is avoided.
  if (!(max > 0)) {
    painter.line({a.x, b.y - 0.5F * z}, {b.x, b.y - 0.5F * z}, 1 * z,
                 panels::icons::derived(accent, 0.4F));
    return;
  }
  const std::size_t n = points.size();
  std::vector<gui::Vec2> line(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Non-finite and negative points sit on the baseline. With a max of 8, a point of 2 becomes
    // 0.25, a quarter of the way up.
    const double v = std::isfinite(points[i]) ? std::clamp(points[i] / max, 0.0, 1.0) : 0.0;
    line[i] = {a.x + static_cast<float>(i) * (b.x - a.x) / static_cast<float>(n - 1),
               b.y - static_cast<float>(v) * (b.y - a.y)};
  }
  const gui::Color fill = panels::icons::derived(accent, 0.18F);
  std::vector<gui::MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(n * 2);
  for (const auto& p : line) {
    vertices.push_back({p, {0, 0}, fill});
    vertices.push_back({{p.x, b.y}, {0, 0}, fill});
  }
  // Point i owns vertex 2i on the curve and 2i + 1 on the baseline, so each gap between neighbours
  // becomes two triangles. For i = 1 they are 2, 4, 5 and 2, 5, 3.
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t k = i * 2;
    for (std::uint32_t v : {k, k + 2, k + 3, k, k + 3, k + 1}) indices.push_back(v);
  }
  painter.mesh(vertices, indices, nullptr);
  if (accent != gui::TRANSPARENT) painter.polyline(line, false, 1 * z, accent);
}
}  // namespace

void sparkline(gui::Context& ui, const es::StatsRow& row, gui::Color accent) {
  gui::table_next_row();
  gui::table_next_column();
  if (row.heading) {
    gui::dummy(gui::Vec2(0, 6 * ui.zoom()));
    gui::push_font(ui.font(gui::FontRole::Strong));
    gui::text_unformatted(row.name.c_str());
    gui::pop_font();
    gui::record_last_item(ui, gui::Role::Heading, row.name, false, true);
    // A heading still steps through the two empty columns, so it takes up a complete row.
    gui::table_next_column();
    gui::table_next_column();
    return;
  }
  gui::text_unformatted(row.name.c_str());
  gui::table_next_column();
  if (row.figure) {
    gui::text_unformatted(row.figure->c_str());
    gui::record_last_item(ui, gui::Role::Label, row.name, false, true, *row.figure);
  } else {
    gui::weak_label(ui, std::string(es::UNKNOWN));
  }
  gui::table_next_column();
  if (row.graph) graph(ui, *row.graph, accent);
}

void stats_panel(gui::Context& ui, const std::vector<es::StatsRow>& rows, gui::Color accent) {
  gui::begin_child("engine_stats_scroll");
  gui::push_style_var(gui::StyleVar::CellPadding, gui::Vec2(5.0F * ui.zoom(), 1.5F * ui.zoom()));
  if (gui::begin_table("engine_stats", 3, gui::TableFlags::SizingFixedFit)) {
    for (const auto& row : rows) sparkline(ui, row, accent);
    gui::end_table();
  }
  gui::pop_style_var();
  gui::end_child();
}

}  // namespace tavro::status::draw
