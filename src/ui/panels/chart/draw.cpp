// The Chart area: the strip with the measure buttons, the key and the board's figures, the plot
// with its findings strip, and a note in place of the plot while the line has no values.
#include "ui/panels/chart/draw.h"

#include <cmath>
#include <utility>

#include "app/core/findings_filter_state.h"
#include "app/core/states.h"
#include "i18n/localizer.h"
#include "ui/board/style.h"
#include "ui/panels/chart/chart_data.h"
#include "ui/panels/chart/chart_draw.h"
#include "ui/status/app_status.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::dock_view {

namespace {

// The empty-analysis note over the plot, with its button; the action pressed, if any.
std::optional<status::StatusAction> empty_note(BodyContext& body, const gui::Rect& r) {
  auto note = status::empty_analysis_note(body.app, 1);
  if (!note) note = status::empty_note::EmptyNote{i18n::tr("board-graph-note-waiting"), {}};
  const float pad = 8 * body.ui.zoom();
  const gui::Rect inner{{r.min.x + pad, r.min.y + pad}, {r.max.x - pad, r.max.y - pad}};
  if (!(inner.width() > 1 && inner.height() > 1)) return std::nullopt;
  gui::set_cursor_screen_pos({inner.min.x, inner.min.y});
  gui::begin_child("chart_empty", {inner.width(), inner.height()}, false,
                   gui::WindowFlags::NoBackground | gui::WindowFlags::NoScrollbar);
  const float h = std::round(inner.height() * 32) / 32;
  gui::dummy({1, std::max(h / 2 - 24 * body.ui.zoom(), 0.0F)});
  const gui::Vec2 size = body.ui.measure_text(gui::FontRole::Body, note->text);
  gui::set_cursor_pos_x(std::max(0.0F, (inner.width() - size.x * body.ui.zoom()) / 2));
  gui::push_style_color(gui::StyleColor::Text, gui::to_imgui(gui::theme_colors(body.ui).weak_text));
  gui::text_unformatted(note->text.c_str());
  gui::pop_style_color();
  std::optional<status::StatusAction> pressed;
  if (note->action) {
    const std::string label = status::action_label(*note->action);
    const float bw = gui::calc_text_size(label.c_str()).x + gui::style().frame_padding().x * 2;
    gui::set_cursor_pos_x(std::max(0.0F, (inner.width() - bw) / 2));
    if (gui::plain_button(label.c_str())) pressed = *note->action;
  }
  gui::end_child();
  return pressed;
}

}  // namespace

void chart_body(BodyContext& body, chart::ChartState& chart) {
  const app::View& app = body.app;
  const docking::ChartView options =
      body.outcome.chart_view ? *body.outcome.chart_view : body.view.chart;
  const chart::ChartSeries& series = chart_data::current(app, chart);
  const bool hidden = chart_data::opinion_hidden(app);
  const std::size_t current = chart_data::current_index(series, app.current_node());

  // The strip: the board's figures, unless the opinion is hidden.
  const auto& analysis = app.settings().analysis;
  const std::vector<gui::Color> colours = board::class_colours(analysis.class_colors);
  chart::ChartStripInput strip;
  strip.filter = app.states().findings_filter.filter;
  if (!hidden && series.size() > 0) {
    const auto card = chart_render::hover_card(series, current);
    strip.evaluation = std::pair{card.score, card.winrate};
  }
  strip.class_colours = colours;
  strip.classes = &app.session().config().classes;
  strip.findings_floor =
      static_cast<std::size_t>(std::min<std::uint64_t>(analysis.findings_floor_class, 255));
  strip.options = options;
  const auto strip_out = chart_strip::chart_strip_ui(body.ui, body.id, body.rect, strip);
  if (!(strip_out.options == body.view.chart)) body.outcome.chart_view = strip_out.options;

  // The plot.
  chart::ChartInput in;
  in.series = &series;
  in.series_revision = chart.revision;
  in.class_colours = colours;
  in.current = current;
  in.options = strip_out.options;
  const auto flying = app.session().scheduler().in_flight_list();
  if (!flying.empty()) {
    in.in_flight.assign(series.size(), false);
    for (std::size_t i = 0; i < series.size(); ++i)
      in.in_flight[i] = flying.contains(series.keys[i]);
  }
  const auto style = static_cast<std::uint8_t>(app.settings().display.animation_style);
  in.wash_style = style;
  in.animate = app.settings().display.animations && status::style_moves(style);
  in.classes = &app.session().config().classes;
  const auto colors = gui::theme_colors(body.ui);
  in.colours.faint_text = colors.weak_text;
  in.colours.strip_background = colors.darkest;
  if (hidden) in.reveal_limit = current;
  const auto out = chart_draw::chart_panel(body.ui, body.id, strip_out.plot, in);

  // The hover slots: the first chart of the frame empties them.
  if (!body.preview) {
    const std::uint64_t frame = app.frame();
    bool changed = false;
    {
      chart::ChartState& s = chart;
      if (s.hover_frame != frame) {
        s.hover_before_move = std::exchange(s.hover_move, std::nullopt);
        s.hover_before_position = std::exchange(s.hover_position, std::nullopt);
        s.hover_frame = frame;
      }
      if (out.hover && *out.hover < series.size()) {
        const auto node = series.keys[*out.hover];
        if (strip_out.options.hover_moves) s.hover_move = node;
        if (strip_out.options.hover_position) s.hover_position = node;
      }
      changed = s.hover_move != s.hover_before_move || s.hover_position != s.hover_before_position;
    }
    // A board drawn before the chart shows the change on the next frame.
    if (changed) body.ui.request_repaint();
    body.ui.memory().put(gui::id(body.id, "findings_strip"), out.strip);
  }

  std::optional<status::StatusAction> action;
  if (!series.has_any(static_cast<chart::Measure>(strip_out.options.measure)))
    action = empty_note(body, strip_out.plot);

  if (body.preview) return;
  if (out.go_to && *out.go_to < series.size())
    body.commands.push(app::command::SelectNode{series.keys[*out.go_to]});
  if (action) body.commands.push(app::command::RunStatusAction{*action});
}

}  // namespace tavro::dock_view

namespace tavro::dock_view {

void chart_menu_rows(MenuCall& call) {
  gui::Context& ui = call.ui;
  const gui::Id area = call.area;
  const docking::AreaView& view = call.view;
  app::AreaOutcome& outcome = call.outcome;
  // Over the findings strip the findings filter's rows take the options' place.
  if (const auto* strip =
          ui.memory().get<std::optional<gui::Rect>>(gui::id(area, "findings_strip"));
      strip && *strip) {
    const gui::Vec2 at = gui::io().mouse_clicked_pos(gui::MouseButton::Right);
    const gui::Rect& r = **strip;
    if (at.x >= r.min.x && at.x <= r.max.x && at.y >= r.min.y && at.y <= r.max.y) return;
  }
  docking::ChartView options = outcome.chart_view ? *outcome.chart_view : view.chart;
  review_panel::chart_measure_menu(ui, options);
  gui::separator();
  if (!(options == view.chart)) outcome.chart_view = options;
}

}  // namespace tavro::dock_view
