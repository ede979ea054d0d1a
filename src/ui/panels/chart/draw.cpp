// The Chart area: the strip with the measure buttons, the key and the board's figures, the plot
// with its findings strip, and a note in place of the plot while the line has no values.
#include "ui/panels/chart/draw.h"

#include <cmath>
#include <utility>

#include "app/findings/findings.h"
#include "i18n/localizer.h"
#include "ui/board/style.h"
#include "ui/panels/chart/chart_data.h"
#include "ui/panels/chart/chart_draw.h"
#include "ui/panels/kit/line_builds.h"
#include "ui/status/app_status.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::panels::chart {

namespace {

// The empty-analysis note over the plot, with its button; the action pressed, if any.
std::optional<app::engine_room::StatusAction> empty_note(kit::BodyContext& body,
                                                         const toolkit::Rect& r) {
  // When the status has no note to give, a plain waiting text without a button is shown.
  auto note = status::empty_analysis_note(body.app, 1);
  if (!note) note = status::empty_note::EmptyNote{i18n::tr("board-graph-note-waiting"), {}};
  const float pad = 8 * body.ui.zoom();
  const toolkit::Rect inner{{r.min.x + pad, r.min.y + pad}, {r.max.x - pad, r.max.y - pad}};
  // This leaves before begin_child, so the child window's begin and end stay paired.
  if (!(inner.width() > 1 && inner.height() > 1)) return std::nullopt;
  toolkit::set_cursor_screen_pos({inner.min.x, inner.min.y});
  toolkit::begin_child("chart_empty", {inner.width(), inner.height()}, false,
                       toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar);
  const float h = std::round(inner.height() * 32) / 32;
  // A spacer pushes the text towards the middle: half the height less 24 points, and never
  // negative. At zoom 1 a height of 200 gives 76.
  toolkit::dummy({1, std::max(h / 2 - 24 * body.ui.zoom(), 0.0F)});
  const toolkit::Vec2 size = body.ui.measure_text(toolkit::FontRole::Body, note->text);
  // measure_text answers in points, so its width is scaled before it is set against the pixel
  // width of the area.
  toolkit::set_cursor_pos_x(std::max(0.0F, (inner.width() - size.x * body.ui.zoom()) / 2));
  toolkit::push_style_color(toolkit::StyleColor::Text,
                            toolkit::to_imgui(toolkit::theme_colors(body.ui).weak_text));
  toolkit::text_unformatted(note->text.c_str());
  toolkit::pop_style_color();
  std::optional<app::engine_room::StatusAction> pressed;
  if (note->action) {
    const std::string label = status::action_label(*note->action);
    const float bw =
        toolkit::calc_text_size(label.c_str()).x + toolkit::style().frame_padding().x * 2;
    toolkit::set_cursor_pos_x(std::max(0.0F, (inner.width() - bw) / 2));
    if (toolkit::plain_button(label.c_str())) pressed = *note->action;
  }
  toolkit::end_child();
  return pressed;
}

}  // namespace

// Draws the strip before the plot because the strip decides both the plot's rectangle and its
// options. A measure button pressed in this frame therefore already changes the plot painted below
// it.
void chart_body(kit::BodyContext& body, ui::chart::ChartState& chart) {
  const app::core::View& app = body.app;
  // Options already changed in this frame, held in the outcome, take precedence over those stored
  // in the view.
  const docking::ChartView options =
      body.outcome.chart_view ? *body.outcome.chart_view : body.view.chart;
  const ui::chart::ChartSeries* made = chart::current(app, chart, [&](std::size_t length) {
    return kit::may_build_line(body.ui, body.id, length);
  });
  if (made == nullptr) return;  // another area makes a long line's records in this frame
  const ui::chart::ChartSeries& series = *made;
  const bool hidden = chart::opinion_hidden(app);
  const std::size_t current = chart::current_index(series, app.current_node());

  // The strip: the board's figures, unless the opinion is hidden.
  const auto& analysis = app.settings().analysis;
  // The strip's input holds only a span of these colours, so the vector has to stay alive while it
  // is used.
  const std::vector<toolkit::Color> colours = ui::board::class_colours(analysis.class_colors);
  chart::ChartStripInput strip;
  strip.filter = app.modes().findings.filter();
  if (!hidden && series.size() > 0) {
    const auto card = ui::chart::hover_card(series, current);
    strip.evaluation = std::pair{card.score, card.winrate};
  }
  strip.class_colours = colours;
  strip.classes = &app.session().config().classes;
  // The limit is applied on the 64-bit setting before it is narrowed to size_t.
  strip.findings_floor =
      static_cast<std::size_t>(std::min<std::uint64_t>(analysis.findings_floor_class, 255));
  strip.options = options;
  const auto strip_out = chart::chart_strip_ui(body.ui, body.id, body.rect, strip);
  if (!(strip_out.options == body.view.chart)) body.outcome.chart_view = strip_out.options;

  // The plot.
  ui::chart::ChartInput in;
  in.series = &series;
  in.class_colours = colours;
  in.current = current;
  in.options = strip_out.options;
  const auto flying = app.session().in_flight_nodes();
  // The flags run parallel to `series.keys`, one for each position. They stay empty when no node
  // is in flight, which saves the pass over the line.
  if (!flying.empty()) {
    in.in_flight.assign(series.size(), false);
    for (std::size_t i = 0; i < series.size(); ++i)
      in.in_flight[i] = flying.contains(series.keys[i]);
  }
  const auto style = static_cast<std::uint8_t>(app.settings().display.animation_style);
  in.wash_style = style;
  in.animate = app.settings().display.animations && activity::style_moves(style);
  in.classes = &app.session().config().classes;
  const auto colors = toolkit::theme_colors(body.ui);
  in.colours.faint_text = colors.weak_text;
  in.colours.strip_background = colors.darkest;
  // While the opinion is hidden, the painter gets the board's index as its limit.
  if (hidden) in.reveal_limit = current;
  const auto out = chart::chart_panel(body.ui, body.id, strip_out.plot, in);

  // The hover slots: the first chart of the frame empties them.
  if (!body.preview) {
    const std::uint64_t frame = app.clock().frame;
    bool changed = false;
    {
      ui::chart::ChartState& s = chart;
      // The first call in a frame moves the previous hover into the `before` slots and empties the
      // current ones. A later chart with the same state finds the frame number equal and can only
      // add its hover, so it does not wipe out what an earlier chart set.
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
      // Comparing with the previous frame also catches the pointer leaving the chart, when a
      // filled slot becomes empty.
      changed = s.hover_move != s.hover_before_move || s.hover_position != s.hover_before_position;
    }
    // A board drawn before the chart shows the change on the next frame.
    if (changed) body.ui.request_repaint();
    // Stored even when there is no strip, so that a rectangle from an earlier frame does not keep
    // catching right clicks in chart_menu_rows.
    body.ui.memory().put(toolkit::id(body.id, "findings_strip"), out.strip);
  }

  std::optional<app::engine_room::StatusAction> action;
  // Runs after chart_panel so that the note lies over the painted plot.
  if (!series.has_any(static_cast<ui::chart::Measure>(strip_out.options.measure)))
    action = empty_note(body, strip_out.plot);

  // A preview draws everything but sends no commands, and above it leaves the hover slots and the
  // kept strip untouched.
  if (body.preview) return;
  // The painter's index is checked against the series before it is used to look up a node.
  if (out.go_to && *out.go_to < series.size())
    body.commands.push(app::session::SelectNode{series.keys[*out.go_to]});
  if (action) body.commands.push(app::engine_room::RunStatusAction{*action});
}

}  // namespace tavro::ui::panels::chart

namespace tavro::ui::panels::chart {

void chart_menu_rows(kit::MenuCall& call) {
  toolkit::Context& ui = call.ui;
  const toolkit::Id area = call.area;
  const docking::AreaView& view = call.view;
  app::layout::AreaOutcome& outcome = call.outcome;
  // Over the findings strip the findings filter's rows take the options' place.
  if (const auto* strip =
          ui.memory().get<std::optional<toolkit::Rect>>(toolkit::id(area, "findings_strip"));
      strip && *strip) {
    // The place of the right click is tested, not the present pointer, which moves on to the rows
    // while the menu is open.
    const toolkit::Vec2 at = toolkit::io().mouse_clicked_pos(toolkit::MouseButton::Right);
    const toolkit::Rect& r = **strip;
    if (at.x >= r.min.x && at.x <= r.max.x && at.y >= r.min.y && at.y <= r.max.y) return;
  }
  docking::ChartView options = outcome.chart_view ? *outcome.chart_view : view.chart;
  chart::chart_measure_menu(ui, options);
  toolkit::separator();
  // Written only when something differs from the stored view, so merely opening the menu reports
  // no change.
  if (!(options == view.chart)) outcome.chart_view = options;
}

}  // namespace tavro::ui::panels::chart
