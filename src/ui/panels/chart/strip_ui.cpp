// The chart strip: measure buttons, key and the position's figures under the plot.
#include <array>

#include "i18n/localizer.h"
#include "ui/chart/strip_layout.h"
#include "ui/panels/chart/chart_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::chart {

using chart::ChartStripInput;

namespace {

constexpr toolkit::Color FIGURE_TEXT = toolkit::rgb(235, 235, 235);

// A pen that moves from left to right along one row of the strip. Positions are screen pixels,
// while sizes and gaps are given in points and scaled here. With `paint` off the pen advances by
// the same amounts but draws nothing, so a measured width equals the painted one; each new drawing
// step must keep both paths in agreement.
struct Part {
  toolkit::Context& ui;
  toolkit::DrawListPainter painter;
  float zoom;
  float x;    // screen x of the next item
  float top;  // screen top of the 22-point box
  float start;
  toolkit::Color small;
  bool paint = true;  // false: only measure

  float box_mid() const { return top + ui::chart::STRIP_BOX * zoom / 2; }
  // A text of `size` points, centred in the box; its hover text when given.
  void text(std::string_view t, float size, toolkit::Color c, std::string_view tooltip = {}) {
    const toolkit::Vec2 m = ui.measure_text(toolkit::FontRole::Body, t, size);
    if (!paint) {
      x += m.x * zoom;
      return;
    }
    painter.text({x, box_mid() - m.y * zoom / 2}, toolkit::FontRole::Body, size, t, c);
    hover({x, box_mid() - m.y * zoom / 2}, {m.x * zoom, m.y * zoom}, tooltip);
    x += m.x * zoom;
  }
  void hover(toolkit::Vec2 at, toolkit::Vec2 size, std::string_view tooltip) {
    if (tooltip.empty() || !paint) return;
    // The painted texts and marks are not toolkit items, so hovering is tested against a plain
    // rectangle. The window check keeps the hint away when another window covers the strip.
    if (toolkit::is_mouse_hovering_rect({at.x, at.y}, {at.x + size.x, at.y + size.y}) &&
        toolkit::is_window_hovered(toolkit::HoveredFlags::AllowWhenBlockedByActiveItem))
      toolkit::set_tooltip("%s", std::string(tooltip).c_str());
  }
  void space(float points) { x += points * zoom; }
  // Draws a diamond for a highlight and a circle otherwise, centred in a box of `box_w` points.
  // The pen advances by the box and not by the radius, so the caller sets the spacing.
  void mark(bool highlight, toolkit::Color colour, float radius, float box_w,
            std::string_view tip) {
    if (!paint) {
      x += box_w * zoom;
      return;
    }
    const float cx = x + box_w * zoom / 2;
    // Marks are drawn in points about their centre.
    toolkit::DrawListPainter& p = painter;
    if (highlight) {
      const float r = radius * zoom;
      const toolkit::Vec2 pts[4] = {
          {cx, box_mid() - r}, {cx + r, box_mid()}, {cx, box_mid() + r}, {cx - r, box_mid()}};
      p.convex_filled(pts, colour);
      p.polyline(pts, true, 1.2F * zoom, toolkit::rgb(84, 84, 90));
    } else {
      p.circle_filled({cx, box_mid()}, radius * zoom, colour);
      p.circle_stroke({cx, box_mid()}, radius * zoom, 1.2F * zoom, toolkit::rgb(84, 84, 90));
    }
    hover({x, box_mid() - 6 * zoom}, {box_w * zoom, 12 * zoom}, tip);
    x += box_w * zoom;
  }
  // Turns the distance travelled back into points, the unit the strip's layout works in.
  float width() const { return (x - start) / zoom; }
};

// Returns the text id, not the translated label, because draw_buttons also appends ".tooltip" to
// it. `m` must lie in 0 to 2.
std::string measure_label(int m) {
  static constexpr const char* IDS[3] = {"review-measure-points", "review-measure-winrate",
                                         "review-measure-territory"};
  return IDS[m];
}

float draw_buttons(toolkit::Context& ui, float left, float top, docking::ChartView& options) {
  const float zoom = ui.zoom();
  static constexpr widgets::Icon ICONS[3] = {widgets::Icon::PlusMinus, widgets::Icon::Percent,
                                             widgets::Icon::AreaChart};
  toolkit::set_cursor_screen_pos({left, top});
  // The gap of 1 point between buttons is counted in chart_strip_ui, which reserves three boxes
  // plus 2 points for the two gaps. Changing it here alone would make the reserved width wrong.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {1 * zoom, 4 * zoom});
  toolkit::begin_group();
  for (int m = 0; m < 3; ++m) {
    if (m > 0) toolkit::same_line();
    const std::string id = measure_label(m);
    const auto r = widgets::widgets::icon_toggle(ui, ICONS[m], i18n::tr(id),
                                                 static_cast<int>(options.measure) == m,
                                                 ui::chart::STRIP_BOX * zoom);
    widgets::widgets::widget_text(r, i18n::tr(id + ".tooltip"));
    // Changes the caller's options at once; buttons later in the loop already compare with the new
    // measure.
    if (r.clicked) options.measure = static_cast<docking::ChartMeasure>(m);
  }
  toolkit::end_group();
  toolkit::pop_style_var();
  return toolkit::item_rect_size().x / zoom;
}

// Serves both passes of chart_strip_ui: one with `paint` off to learn the width, one to draw at
// the place the layout chose. The content depends on the findings filter, so the width does too.
float draw_key(toolkit::Context& ui, float left, float top, const ChartStripInput& in, bool paint) {
  const float zoom = ui.zoom();
  const toolkit::Color small = toolkit::theme_colors(ui).weak_text;
  Part p{
      ui,   toolkit::DrawListPainter(toolkit::window_draw_list(), ui), zoom, left, top, left, small,
      paint};
  // The decided swatch.
  {
    const toolkit::Rect box{{p.x, p.box_mid() - 6 * zoom},
                            {p.x + 12 * zoom, p.box_mid() + 6 * zoom}};
    if (paint) {
      p.painter.rect_filled(box, 2 * zoom, {88, 60, 112, 128});
      p.painter.rect_stroke(box, 2 * zoom, 1 * zoom, toolkit::rgb(120, 120, 120));
    }
    p.hover(box.min, {box.width(), box.height()},
            i18n::tr("review-legend-decided-tooltip", {{"percent", 95}, {"moves", 5}}));
    // The swatch is drawn without the pen's own methods, so the pen is moved past it by hand, in
    // both passes.
    p.x = box.max.x;
    p.space(6);
    p.text(i18n::tr("review-legend-decided"), 11, small);
  }
  p.space(8);
  if (in.filter.player != review::COLOUR_EITHER) {
    p.text(i18n::tr("review-legend-player",
                    {{"player", in.filter.player == review::COLOUR_BLACK ? "black" : "white"}}),
           11, small);
    p.space(6);
  }
  auto class_name = [&](std::size_t c) {
    return in.classes ? in.classes->class_name(c) : std::string();
  };
  auto losses = [&] {
    const std::size_t count = in.classes ? in.classes->size() : 0;
    // The empty case is caught first because `count - 1` would wrap around on an unsigned type.
    // With a floor of 3 and six classes the loop marks classes 0 to 3; with only two classes it
    // stops at 1.
    const std::size_t last = count == 0 ? 0 : count - 1;
    for (std::size_t c = 0; c <= std::min(in.findings_floor, last); ++c) {
      const float r = ui::chart::mark_radius(c);
      // The box is the mark's diameter plus 3 points, so larger marks keep the same gap: a radius
      // of 4 takes 11 points.
      p.mark(false, ui::chart::class_colour(in.class_colours, c), r, 2 * r + 3, class_name(c));
    }
    p.space(4);
    p.text(i18n::tr("review-legend-mistakes"), 11, small);
  };
  auto highlight = [&] {
    p.mark(true, ui::chart::GOLD, 3.5F, 10, i18n::tr("review-legend-highlights.tooltip"));
    p.space(4);
    p.text(i18n::tr("review-legend-highlights"), 11, small);
  };
  using Tag = review::FindingsKindTag;
  switch (in.filter.kind.tag) {
    case Tag::Mistakes:
      losses();
      break;
    case Tag::All:
      losses();
      p.space(6);
      highlight();
      break;
    case Tag::Highlights:
      highlight();
      break;
    case Tag::Class: {
      const std::size_t c = in.filter.kind.class_index;
      const float r = ui::chart::mark_radius(c);
      p.mark(false, ui::chart::class_colour(in.class_colours, c), r, 2 * r + 3, {});
      p.space(4);
      p.text(class_name(c), 11, small);
      break;
    }
  }
  return p.width();
}

float draw_eval(toolkit::Context& ui, float left, float top, const ChartStripInput& in,
                bool paint) {
  const float zoom = ui.zoom();
  const toolkit::Color small = toolkit::theme_colors(ui).weak_text;
  Part p{
      ui,   toolkit::DrawListPainter(toolkit::window_draw_list(), ui), zoom, left, top, left, small,
      paint};
  const std::string tip = i18n::tr("review-eval-hidden.tooltip");
  if (!in.evaluation) {
    p.text(i18n::tr("review-eval-hidden"), 11, small, tip);
    return p.width();
  }
  const std::string& score = in.evaluation->first;
  const auto split = score.find(" \u00b1");
  // The score's margin is set smaller and weaker than its lead. "3.5 ±2.1" is drawn as "3.5", a
  // gap of 4 points in place of the space, then "±2.1". A score without a margin is drawn whole.
  if (split != std::string::npos) {
    p.text(score.substr(0, split), 13, FIGURE_TEXT, tip);
    p.space(4);
    p.text(score.substr(split + 1), 11, small, tip);
  } else {
    p.text(score, 13, FIGURE_TEXT, tip);
  }
  p.space(10);
  p.text(in.evaluation->second, 13, FIGURE_TEXT, tip);
  return p.width();
}

}  // namespace

chart::ChartStripResult chart_strip_ui(toolkit::Context& ui, toolkit::Id panel,
                                       const toolkit::Rect& rect, const ChartStripInput& in) {
  // Starts with the whole panel as the plot, which is also the answer when the layout has no rows.
  chart::ChartStripResult out{rect, in.options};
  const float zoom = ui.zoom();
  const std::array<bool, 3> shown{in.options.measure_buttons, in.options.legend, in.options.eval};
  // The parts are measured before they are laid out, so the strip never needs a second pass;
  // the figures keep the widest width they had, so changing figures never move the key.
  std::array<float, 3> widths{};
  // The order of `widths`, `shown` and the cases of the switch below must agree: 0 buttons, 1 key,
  // 2 figures.
  widths[0] = 3 * ui::chart::STRIP_BOX + 2;
  widths[1] = draw_key(ui, 0, 0, in, false);
  widths[2] = draw_eval(ui, 0, 0, in, false);
  const toolkit::Id reserved = toolkit::id(toolkit::id(panel, "chart_bar"), std::uint64_t{2});
  float kept = 0;
  // A panel with nothing stored starts from 0. The width is kept per panel and written back only
  // when remember_width reports true.
  if (const float* w = ui.memory().get<float>(reserved)) kept = *w;
  if (ui::chart::remember_width(2, widths[2], kept)) ui.memory().put(reserved, kept);
  widths[2] = kept;
  const auto layout = ui::chart::layout_strip(widths, shown, rect.width() / zoom);
  if (layout.rows == 0) return out;
  // The strip takes its height from the bottom of the panel: with the bottom at 800, a height of
  // 30 points and zoom 1.5, the plot ends at 755.
  out.plot.max.y = rect.max.y - layout.height * zoom;
  toolkit::push_id(static_cast<int>(panel));
  for (const auto& place : layout.places) {
    const float left = rect.min.x + (ui::chart::STRIP_INSET + place.x) * zoom;
    // Rows are placed by their distance from the panel's bottom edge, so the strip stays attached
    // there however many rows it has.
    const float top = rect.max.y - layout.row_top_above_bottom(place.row) * zoom;
    switch (place.part) {
      // The buttons edit `out.options`, so a click reaches the caller in the same frame.
      case 0:
        (void)draw_buttons(ui, left, top, out.options);
        break;
      case 1:
        (void)draw_key(ui, left, top, in, true);
        break;
      default:
        (void)draw_eval(ui, left, top, in, true);
        break;
    }
  }
  toolkit::pop_id();
  return out;
}

}  // namespace tavro::ui::panels::chart
