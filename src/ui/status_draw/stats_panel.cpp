// The Engine Stats panel's grid and its rows: name, figure and the last thirty seconds as a graph.
#include <cmath>

#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::status_draw {

namespace es = app::analysis::engine_stats;

namespace {
// Lays out statistics rows in a three-column table, with a small graph in the last column where a
// row has one. stats_panel opens the scrolling area and the table and hands its rows to sparkline
// one by one, which fills the cells and calls graph. sparkline opens no table itself, so it needs
// one already begun.
void graph(toolkit::Context& ui, const std::vector<double>& points, toolkit::Color accent) {
  const float z = ui.zoom();
  toolkit::dummy(toolkit::Vec2(90 * z, 14 * z));
  // The space is reserved first, so the row keeps its size when nothing is drawn. Two points are
  // the minimum, since the spacing below divides by n - 1.
  if (!toolkit::is_item_visible() || points.size() < 2) return;
  const toolkit::Vec2 a = toolkit::item_rect_min();
  const toolkit::Vec2 b = toolkit::item_rect_max();
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  double max = 0;
  for (double p : points)
    if (std::isfinite(p)) max = std::max(max, p);
  // With no finite value above zero there is no scale to divide by, so a faint flat line stands in
  // for the curve.
  if (!(max > 0)) {
    painter.line({a.x, b.y - 0.5F * z}, {b.x, b.y - 0.5F * z}, 1 * z,
                 widgets::icons::derived(accent, 0.4F));
    return;
  }
  const std::size_t n = points.size();
  std::vector<toolkit::Vec2> line(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Heights are relative to the largest finite value, and a value that isn't finite sits on the
    // floor: 2, 4 and NaN give 0.5, 1 and 0.
    const double v = std::isfinite(points[i]) ? std::clamp(points[i] / max, 0.0, 1.0) : 0.0;
    line[i] = {a.x + static_cast<float>(i) * (b.x - a.x) / static_cast<float>(n - 1),
               b.y - static_cast<float>(v) * (b.y - a.y)};
  }
  const toolkit::Color fill = widgets::icons::derived(accent, 0.18F);
  std::vector<toolkit::MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(n * 2);
  // Point i becomes vertex 2i on the curve and 2i + 1 below it on the floor, an order the indices
  // rely on.
  for (const auto& p : line) {
    vertices.push_back({p, {0, 0}, fill});
    vertices.push_back({{p.x, b.y}, {0, 0}, fill});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t k = i * 2;
    // Two triangles fill the strip between neighbouring points: three points give 6 vertices and
    // 12 indices.
    for (std::uint32_t v : {k, k + 2, k + 3, k, k + 3, k + 1}) indices.push_back(v);
  }
  painter.mesh(vertices, indices, nullptr);
  if (accent != toolkit::TRANSPARENT) painter.polyline(line, false, 1 * z, accent);
}
}  // namespace

void sparkline(toolkit::Context& ui, const es::StatsRow& row, toolkit::Color accent) {
  toolkit::table_next_row();
  toolkit::table_next_column();
  if (row.heading) {
    toolkit::dummy(toolkit::Vec2(0, 6 * ui.zoom()));
    toolkit::push_font(ui.font(toolkit::FontRole::Strong));
    toolkit::text_unformatted(row.name.c_str());
    toolkit::pop_font();
    toolkit::record_last_item(ui, toolkit::Role::Heading, row.name, false, true);
    // A heading steps through the other two columns and leaves them empty.
    toolkit::table_next_column();
    toolkit::table_next_column();
    return;
  }
  toolkit::text_unformatted(row.name.c_str());
  toolkit::table_next_column();
  if (row.figure) {
    toolkit::text_unformatted(row.figure->c_str());
    toolkit::record_last_item(ui, toolkit::Role::Label, row.name, false, true, *row.figure);
  } else {
    toolkit::weak_label(ui, std::string(es::UNKNOWN));
  }
  toolkit::table_next_column();
  if (row.graph) graph(ui, *row.graph, accent);
}

void stats_panel(toolkit::Context& ui, const std::vector<es::StatsRow>& rows,
                 toolkit::Color accent) {
  toolkit::begin_child("engine_stats_scroll");
  toolkit::push_style_var(toolkit::StyleVar::CellPadding,
                          toolkit::Vec2(5.0F * ui.zoom(), 1.5F * ui.zoom()));
  if (toolkit::begin_table("engine_stats", 3, toolkit::TableFlags::SizingFixedFit)) {
    for (const auto& row : rows) sparkline(ui, row, accent);
    toolkit::end_table();
  }
  toolkit::pop_style_var();
  toolkit::end_child();
}

}  // namespace tavro::ui::status_draw
