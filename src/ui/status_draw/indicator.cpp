// The engine status icon at the right end of the menu bar, its ring, tooltip and caption.
#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::status_draw {

// Draws the engine status as an icon with a ring, and its caption in a separate window.
// status_indicator first lays out an invisible button, because the painting needs its rectangle
// and hover state, then paints the fill, the icon and the ring, later ones over earlier ones. The
// tone's colour is shared by icon, ring and caption, and a tone without a colour of its own gets
// the theme's text colour. The painting functions take rectangle, time and zoom as arguments, so
// they also work away from the button.
toolkit::Color tone_color(const toolkit::Context& ui, status::IndicatorTone tone) {
  const auto colors = toolkit::theme_colors(ui);
  switch (tone) {
    case status::IndicatorTone::Busy:
      return colors.warning;
    case status::IndicatorTone::Trouble:
      return colors.error;
    case status::IndicatorTone::Ready:
      break;
  }
  return colors.text;
}

namespace {
// Takes a quarter of the alpha as well as of the colour channels, rounded to the nearest step: 255
// becomes 64, and 1 becomes 0.
toolkit::Color track_of(toolkit::Color c) {
  auto q = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * 0.25)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
}  // namespace

void paint_ring(toolkit::Painter& painter, const toolkit::Rect& rect,
                const status::IndicatorRing& ring, toolkit::Color tone, double time, float zoom) {
  if (ring.kind == status::RingKind::None) return;
  // The inset is one point, half the stroke's width. At zoom 2 a 44-pixel square leaves 40 pixels
  // here, which is 20 points in the local rectangle.
  const toolkit::Rect inner{{rect.min.x + zoom, rect.min.y + zoom},
                            {rect.max.x - zoom, rect.max.y - zoom}};
  // The outline is laid out in points around the origin, then placed and scaled.
  const toolkit::Rect local{
      {0, 0}, {(inner.max.x - inner.min.x) / zoom, (inner.max.y - inner.min.y) / zoom}};
  auto path = status::ring_path(local);
  // Takes the points by value, so `path` itself stays in points and can still be cut into a
  // segment after the track is drawn.
  auto place = [&](std::vector<toolkit::Vec2> pts) {
    for (auto& p : pts) p = {inner.min.x + p.x * zoom, inner.min.y + p.y * zoom};
    return pts;
  };
  const toolkit::Color track = track_of(tone);
  const float width = 2.0F * zoom;
  // A very faint tone can round to a track alpha of 0, and the track is then skipped.
  if (track.a > 0) painter.polyline(place(path), false, width, track);
  float from = 0;
  float to = 0;
  if (ring.kind == status::RingKind::Fraction) {
    // std::clamp would let a NaN through, so a fraction that isn't finite counts as 0 and leaves
    // just the track.
    to = std::isfinite(ring.fraction) ? std::clamp(ring.fraction, 0.0F, 1.0F) : 0.0F;
  } else {
    // One turn takes 1.5 seconds, and only the part after the whole turns is kept: at 2.0 s, 1.333
    // turns give a start of 0.333 and an end of 0.583.
    const double turns = std::isfinite(time) ? time / 1.5 : 0.0;
    from = static_cast<float>(turns - std::floor(turns));
    // The end isn't wrapped: a start of 0.9 gives 1.15. Wrapping it to 0.15 would put it before
    // the start, and the check below would drop the segment.
    to = from + 0.25F;
  }
  if (to <= from || tone.a == 0) return;
  painter.polyline(place(status::ring_segment(path, from, to)), false, width, tone);
}

void paint_indicator(toolkit::Painter& painter, const toolkit::Rect& rect,
                     const status::EngineIndicator& indicator, toolkit::Color tone,
                     std::optional<toolkit::Color> hover_fill, double time, float zoom) {
  if (hover_fill) painter.rect_filled(rect, 4.0F * zoom, *hover_fill);
  // The icon is centred in the rectangle; in a 22-point square it leaves 4.4 points on each side,
  // where the ring runs.
  const float icon = 13.2F * zoom;
  const toolkit::Vec2 c{(rect.min.x + rect.max.x) * 0.5F, (rect.min.y + rect.max.y) * 0.5F};
  widgets::icons::paint(painter,
                        {{c.x - icon / 2, c.y - icon / 2}, {c.x + icon / 2, c.y + icon / 2}},
                        widgets::Icon::EngineSetup, tone);
  paint_ring(painter, rect, indicator.ring, tone, time, zoom);
}

toolkit::Color indicator_hover_fill() {
  return toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::FrameBgHovered));
}

IndicatorResponse status_indicator_area(toolkit::Context& ui,
                                        const status::EngineIndicator& indicator) {
  const float side = INDICATOR_SIZE * ui.zoom();
  toolkit::push_id("engine_status_indicator");
  IndicatorResponse r;
  r.clicked = toolkit::invisible_button("##indicator", toolkit::Vec2(side, side));
  r.hovered = toolkit::is_item_hovered();
  // The rectangle and the accessibility node both refer to the last item, so they are taken before
  // the tooltip submits texts of its own.
  const toolkit::Vec2 a = toolkit::item_rect_min();
  const toolkit::Vec2 b = toolkit::item_rect_max();
  r.rect = {{a.x, a.y}, {b.x, b.y}};
  const std::string line = status::line_of(indicator);
  toolkit::record_last_item(ui, toolkit::Role::Button, i18n::tr("wizard-indicator-name"), true,
                            true, line);
  if (r.hovered) {
    toolkit::begin_tooltip();
    toolkit::push_font(ui.font(toolkit::FontRole::Strong));
    toolkit::text_unformatted(i18n::tr("wizard-indicator-name").c_str());
    toolkit::pop_font();
    toolkit::text_unformatted(line.c_str());
    toolkit::end_tooltip();
  }
  toolkit::pop_id();
  return r;
}

IndicatorResponse status_indicator(toolkit::Context& ui, const status::EngineIndicator& indicator) {
  const IndicatorResponse r = status_indicator_area(ui, indicator);
  toolkit::DrawListPainter painter(toolkit::window_draw_list(), ui);
  paint_indicator(painter, r.rect, indicator, tone_color(ui, indicator.tone),
                  r.hovered ? std::optional(indicator_hover_fill()) : std::nullopt,
                  toolkit::elapsed_seconds(), ui.zoom());
  // Only the spinning ring depends on the time, so the other kinds ask for no further frames here.
  if (indicator.ring.kind == status::RingKind::Spinning) {
    ui.request_repaint_after(std::chrono::milliseconds(33));
  }
  return r;
}

void engine_status_caption(toolkit::Context& ui, const std::optional<std::string>& text,
                           status::IndicatorTone tone, const toolkit::Rect& indicator,
                           float bar_bottom) {
  if (!text) return;
  const toolkit::Vec2 pad = toolkit::style().window_padding();
  const toolkit::Vec2 size = toolkit::calc_text_size(text->c_str());
  // The window sizes itself to its text, so its width is worked out beforehand from the text and
  // both paddings; subtracting it from the indicator's right edge aligns the two.
  const float width = size.x + 2 * pad.x;
  toolkit::set_next_window_pos(
      toolkit::Vec2(indicator.max.x - width, bar_bottom + 2.0F * ui.zoom()));
  toolkit::set_next_window_bg_alpha(0.92F);
  const toolkit::WindowFlags flags =
      toolkit::WindowFlags::NoDecoration | toolkit::WindowFlags::NoMove |
      toolkit::WindowFlags::NoSavedSettings | toolkit::WindowFlags::AlwaysAutoResize |
      toolkit::WindowFlags::NoFocusOnAppearing | toolkit::WindowFlags::NoNav |
      toolkit::WindowFlags::NoInputs;
  if (toolkit::begin_window("##engine_status_caption", nullptr, flags)) {
    // The label's colour follows the theme in force (warning, widget text, error).
    const auto col = toolkit::to_imgui_vec(tone_color(ui, tone));
    toolkit::push_style_color(toolkit::StyleColor::Text,
                              toolkit::Vec4(col[0], col[1], col[2], col[3]));
    toolkit::text_unformatted(text->c_str());
    toolkit::pop_style_color();
    // A live region: a reader hears the engine's state as it changes.
    const toolkit::Vec2 a = toolkit::item_rect_min();
    const toolkit::Vec2 b = toolkit::item_rect_max();
    toolkit::AccessNode caption =
        toolkit::make_node(toolkit::id("engine-status-caption"), toolkit::Role::Label, *text, {},
                           {{a.x, a.y}, {b.x, b.y}});
    caption.live_polite = true;
    ui.access().add(std::move(caption));
  }
  // Called whatever begin_window returned, as Dear ImGui requires for windows.
  toolkit::end_window();
}

}  // namespace tavro::ui::status_draw
