// The chart's plot with its pointer handling and hover card, and its options menu.
#include <chrono>
#include <cmath>

#include "i18n/localizer.h"
#include "ui/chart/scaled_painter.h"
#include "ui/panels/chart/chart_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/paced_repaint.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::panels::chart {

namespace {

// Factors that turn wheel events counted in lines or pages into points: three lines make 150
// points.
constexpr float POINTS_PER_LINE = 50.0F;
constexpr float POINTS_PER_PAGE = 400.0F;

// The frame's wheel, in points, taken from the log when `take` (so no scroll area around the
// chart moves as well).
std::pair<float, float> wheel(toolkit::Context& ui, bool take) {
  float dx = 0, dy = 0;
  for (const auto& e : ui.input().events()) {
    if (const auto* w = std::get_if<toolkit::WheelEvent>(&e)) {
      // Units other than points and pages are counted as lines.
      const float k = w->unit == toolkit::WheelUnit::Points  ? 1.0F
                      : w->unit == toolkit::WheelUnit::Pages ? POINTS_PER_PAGE
                                                             : POINTS_PER_LINE;
      dx += w->delta.x * k;
      dy += w->delta.y * k;
    }
  }
  // A plain turn of (0, 100) becomes (100, 0). A device that already reports sideways motion keeps
  // its axes, because dx is then not zero.
  if (toolkit::io().key_shift() && dx == 0) std::swap(dx, dy);  // Shift turns the wheel sideways
  if (take && (dx != 0 || dy != 0)) {
    // The wheel is recorded twice, in the event log and in the toolkit's own wheel values. Both
    // must be cleared, or a surrounding scroll area would still move.
    ui.input().consume_if([](const toolkit::InputEvent& e) {
      return std::holds_alternative<toolkit::WheelEvent>(e);
    });
    toolkit::io().set_mouse_wheel(0);
    toolkit::io().set_mouse_wheel_h(0);
  }
  return {dx, dy};
}

}  // namespace

// Lays an invisible button over `rect` to sense the mouse, then translates its state for the
// painter. Mouse positions arrive in screen pixels and leave in points: at zoom 1.5, x 300 becomes
// 200.
ui::chart::PointerInput plot_pointer(toolkit::Context& ui, toolkit::Id panel,
                                     const toolkit::Rect& rect) {
  const float zoom = ui.zoom() > 0 ? ui.zoom() : 1.0F;
  // The panel senses clicks and drags on the whole rectangle.
  toolkit::set_cursor_screen_pos({rect.min.x, rect.min.y});
  // The panel id keeps the buttons of several chart panels apart, since they share one label.
  toolkit::push_id(static_cast<int>(panel));
  const bool clicked = toolkit::invisible_button("##chart_plot", {rect.width(), rect.height()});
  const bool hovered = toolkit::is_item_hovered();
  const bool active = toolkit::is_item_active();
  const bool deactivated = toolkit::is_item_deactivated();
  toolkit::pop_id();
  const toolkit::Io io = toolkit::io();
  auto points = [&](toolkit::Vec2 p) { return toolkit::Vec2{p.x / zoom, p.y / zoom}; };

  ui::chart::PointerInput ptr;
  if (hovered && toolkit::is_mouse_pos_valid()) ptr.hover = points(io.mouse_pos());
  ptr.clicked = clicked;
  ptr.double_clicked = io.mouse_double_clicked(toolkit::MouseButton::Left) && hovered;
  // A double click also counts as a click, so that `interact` below carries its position.
  if (ptr.double_clicked) ptr.clicked = true;
  ptr.dragging = active && toolkit::is_mouse_dragging(toolkit::MouseButton::Left, 2.0F);
  // The distance is squared, so 4.0 matches the 2-pixel drag threshold above. A release that the
  // button reports as a click is not also the end of a drag.
  ptr.drag_ended =
      deactivated && !clicked && io.mouse_drag_max_distance_sqr(toolkit::MouseButton::Left) > 4.0F;
  if ((ptr.clicked || ptr.dragging || ptr.drag_ended) && toolkit::is_mouse_pos_valid())
    ptr.interact = points(io.mouse_pos());
  // The wheel is read here without being taken. Only after painting is it known whether the chart
  // used it, and plot_outcome then removes it from the log.
  if (ptr.hover) std::tie(ptr.scroll_x, ptr.scroll_y) = wheel(ui, false);
  return ptr;
}

// Empty until plot_outcome has stored a window for this panel; chart_panel then leaves the zoom of
// its input as the caller set it.
std::optional<ui::chart::ChartZoom> kept_zoom(const toolkit::Context& ui, toolkit::Id panel) {
  return ui.memory().copy<ui::chart::ChartZoom>(toolkit::id(panel, "chart_zoom"));
}

void plot_outcome(toolkit::Context& ui, toolkit::Id panel, const ui::chart::ChartOutput& out,
                  std::span<const toolkit::Color> class_colours) {
  // Without a new zoom window from the painter, the one kept earlier stays in force.
  if (out.zoom) ui.memory().put(toolkit::id(panel, "chart_zoom"), *out.zoom);
  // The amounts are dropped because plot_pointer already handed them to the painter; this second
  // call serves only to consume the events.
  if (out.scroll_taken) (void)wheel(ui, true);
  if (out.card) {
    const toolkit::Io io = toolkit::io();
    hover_card_window(ui, *out.card, {io.mouse_pos().x, io.mouse_pos().y}, class_colours);
  }
}

// Runs one frame of the plot in a fixed order: pointer and kept zoom window first, since painting
// depends on both, then the painting, then what the painted chart asks for.
ui::chart::ChartOutput chart_panel(toolkit::Context& ui, toolkit::Id panel,
                                   const toolkit::Rect& rect, ui::chart::ChartInput in) {
  const float zoom = ui.zoom() > 0 ? ui.zoom() : 1.0F;
  ui::chart::ChartOutput none;
  // Written as a negation so that a NaN size is refused too. Returning here also avoids laying out
  // a button without an area.
  if (!(rect.width() > 1 && rect.height() > 1)) return none;
  in.pointer = plot_pointer(ui, panel, rect);
  if (auto z = kept_zoom(ui, panel)) in.zoom = *z;
  // The chart is laid out in points and the ScaledPainter is given the zoom to bring it back to
  // pixels. At zoom 1.5 an edge at pixel 900 is passed as 600.
  in.rect = {{rect.min.x / zoom, rect.min.y / zoom}, {rect.max.x / zoom, rect.max.y / zoom}};

  in.time = toolkit::elapsed_seconds();
  ImDrawList* draw_list = toolkit::window_draw_list();
  toolkit::DrawListPainter list(draw_list, ui);
  ui::chart::ScaledPainter painter(list, zoom);
  auto out = ui::chart::paint_chart(painter, in);
  // The wash over the moves being read moves on with the engine's answers.
  if (out.animating) toolkit::request_paced_repaint(ui);
  // The findings strip comes back in points. It is turned into screen pixels because
  // chart_menu_rows later tests a mouse position against it.
  if (out.strip) {
    auto& s = *out.strip;
    s = {{s.min.x * zoom, s.min.y * zoom}, {s.max.x * zoom, s.max.y * zoom}};
  }
  plot_outcome(ui, panel, out, in.class_colours);
  return out;
}

void hover_card_window(toolkit::Context& ui, const ui::chart::CardRequest& req,
                       toolkit::Vec2 pointer, std::span<const toolkit::Color> class_colours) {
  const float zoom = ui.zoom() > 0 ? ui.zoom() : 1.0F;
  const toolkit::Io io = toolkit::io();
  // The card goes to the right only if more than 200 points are free there. At zoom 1, in a window
  // 1280 wide with the pointer at 1100, only 180 remain, so the card's right edge lands at 1086.
  const bool right_side = io.display_size().x - pointer.x > 200 * zoom;
  // Above the pointer; below it when the card would leave the window at the top.
  const int lines = 4 + (req.card.change ? 1 : 0) + (req.card.peak ? 1 : 0) + (req.note ? 2 : 0);
  const float height =
      static_cast<float>(lines) * 17 * zoom + toolkit::style().window_padding().y * 2;
  const bool above = pointer.y - 10 * zoom - height >= 0;
  // The last argument is the pivot: 1 puts the window's right or bottom edge at the given
  // position, 0 its left or top edge. This way the card grows away from the pointer.
  toolkit::set_next_window_pos({right_side ? pointer.x + 14 * zoom : pointer.x - 14 * zoom,
                                above ? pointer.y - 10 * zoom : pointer.y + 24 * zoom},
                               toolkit::Cond::Always,
                               {right_side ? 0.0F : 1.0F, above ? 1.0F : 0.0F});
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {10 * zoom, 2 * zoom});
  toolkit::begin_window("chart_hover_card", nullptr,
                        toolkit::WindowFlags::Tooltip | toolkit::WindowFlags::NoInputs |
                            toolkit::WindowFlags::NoDecoration |
                            toolkit::WindowFlags::AlwaysAutoResize |
                            toolkit::WindowFlags::NoSavedSettings |
                            toolkit::WindowFlags::NoFocusOnAppearing | toolkit::WindowFlags::NoNav);
  const auto colors = toolkit::theme_colors(ui);
  toolkit::DrawListPainter p(toolkit::window_draw_list(), ui);
  // One line of text at the cursor, in points; the cursor moves below it.
  auto line = [&](std::string_view t, toolkit::FontRole role, float size, toolkit::Color c) {
    const toolkit::Vec2 m = ui.measure_text(role, t, size);
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    p.text({at.x, at.y}, role, size, t, c);
    // Text painted through the draw list does not move the layout cursor. The dummy reserves its
    // space, which also lets the window size itself around it.
    toolkit::dummy({m.x * zoom, m.y * zoom});
  };
  const auto& card = req.card;
  line(card.title, toolkit::FontRole::Strong, 0, colors.text);
  if (card.peak) line(*card.peak, toolkit::FontRole::Body, 11, toolkit::rgb(176, 120, 224));
  if (req.note) line(*req.note, toolkit::FontRole::Body, 11, colors.text);

  // The rows, the plotted measure first.
  struct Row {
    std::string label, figure;
  };
  Row rows[3] = {{i18n::tr("board-chart-card-score"), card.score},
                 {i18n::tr("board-chart-card-winrate"), card.winrate},
                 {i18n::tr("board-chart-card-territory"), card.area}};
  const int first = static_cast<int>(req.measure);
  // The plotted measure leads and the other two keep their order: 0 gives 0, 1, 2; 1 gives 1, 0,
  // 2; 2 gives 2, 0, 1. The measure must lie in 0 to 2, as it indexes `rows`.
  int order[3] = {first, first == 0 ? 1 : 0, first == 2 ? 1 : 2};
  float label_w = 0, figure_w = 0;
  for (const auto& r : rows) {
    label_w = std::max(label_w, ui.measure_text(toolkit::FontRole::Body, r.label, 0).x);
    // The extra 6 points cover the gap that a score row puts before its ± part.
    figure_w = std::max(figure_w, ui.measure_text(toolkit::FontRole::Body, r.figure, 0).x + 6);
  }
  std::optional<Row> change;
  if (card.change) {
    change = Row{i18n::tr("board-chart-card-loss"), card.change->first};
    // The 14 points make room for the class dot, whose centre sits 7 points after the label and
    // whose radius is 4, so it ends at 11.
    label_w = std::max(label_w, ui.measure_text(toolkit::FontRole::Body, change->label, 0).x + 14);
  }
  toolkit::push_id("chart_hover_rows");
  auto row = [&](const Row& r, bool score, std::optional<std::uint8_t> dot) {
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    const toolkit::Vec2 lm = ui.measure_text(toolkit::FontRole::Body, r.label, 0);
    p.text({at.x, at.y}, toolkit::FontRole::Body, 0, r.label, colors.text);
    if (dot) {
      const toolkit::Color c = ui::chart::class_colour(class_colours, *dot);
      p.circle_filled({at.x + (lm.x + 7) * zoom, at.y + lm.y * zoom / 2}, 4 * zoom, c);
    }
    const float fx = at.x + (label_w + 10) * zoom;
    // Only the score row is split, so that its margin can be drawn weaker. For "3.5 ±2.1" the lead
    // is "3.5", and `split + 1` skips the space to give "±2.1".
    const auto split = score ? r.figure.find(" \u00b1") : std::string::npos;
    if (split != std::string::npos) {
      const std::string lead = r.figure.substr(0, split);
      const toolkit::Vec2 m = ui.measure_text(toolkit::FontRole::Body, lead, 0);
      p.text({fx, at.y}, toolkit::FontRole::Body, 0, lead, colors.text);
      p.text({fx + (m.x + 6) * zoom, at.y}, toolkit::FontRole::Body, 0, r.figure.substr(split + 1),
             colors.weak_text);
    } else {
      p.text({fx, at.y}, toolkit::FontRole::Body, 0, r.figure, colors.text);
    }
    toolkit::dummy({(label_w + 10 + figure_w + 40) * zoom, lm.y * zoom});
  };
  for (int k : order) row(rows[k], k == 0, std::nullopt);
  if (change) row(*change, false, card.change->second);
  toolkit::pop_id();
  if (req.note)
    line(i18n::tr("board-chart-card-click-finding",
                  {{"move", static_cast<std::int64_t>(req.position)}}),
         toolkit::FontRole::Body, 11, colors.weak_text);
  toolkit::end_window();
  toolkit::pop_style_var();
}

}  // namespace tavro::ui::panels::chart

namespace tavro::ui::panels::chart {

void chart_measure_menu(toolkit::Context& ui, docking::ChartView& o) {
  (void)ui;
  toolkit::text_disabled("%s", i18n::tr("review-chart-menu-measure").c_str());
  static constexpr const char* IDS[3] = {"review-measure-points", "review-measure-winrate",
                                         "review-measure-territory"};
  // The position of an id in IDS is the numeric value of its ChartMeasure, so both must keep the
  // same order.
  for (int m = 0; m < 3; ++m) {
    const bool on = static_cast<int>(o.measure) == m;
    if (widgets::widgets::menu_radio(ui, i18n::tr(IDS[m]), on).clicked)
      o.measure = static_cast<docking::ChartMeasure>(m);
  }
  // Flips the value on a click and returns true only then, which lets the axis rows below react to
  // a change.
  auto check = [](const char* id, bool& value, bool enabled = true) {
    if (toolkit::menu_item(i18n::tr(id).c_str(), nullptr, value, enabled)) {
      value = !value;
      return true;
    }
    return false;
  };
  // The band can be switched only while points are plotted; under another measure the row is
  // disabled and its value is kept.
  check("review-chart-menu-score-band", o.score_band, o.measure == docking::ChartMeasure::points);
  check("review-chart-menu-phase-lines", o.phase_lines);
  toolkit::separator();
  toolkit::text_disabled("%s", i18n::tr("review-chart-menu-show").c_str());
  check("review-chart-menu-plot", o.plot);
  check("review-chart-menu-findings", o.findings);
  // Switching an axis carries its labels along in both directions, overwriting whatever the labels
  // were set to before.
  if (check("review-chart-menu-x-axis", o.x_axis)) o.x_labels = o.x_axis;
  if (check("review-chart-menu-y-axis", o.y_axis)) o.y_labels = o.y_axis;
  check("review-chart-menu-measure-buttons", o.measure_buttons);
  check("review-chart-menu-legend", o.legend);
  check("review-chart-menu-eval", o.eval);
  toolkit::separator();
  check("review-chart-menu-hover-moves", o.hover_moves);
  check("review-chart-menu-hover-position", o.hover_position);
}

}  // namespace tavro::ui::panels::chart
