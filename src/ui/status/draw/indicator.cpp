// The engine status icon at the right end of the menu bar, its ring, tooltip and caption.
#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"

namespace tavro::status::draw {

gui::Color tone_color(const gui::Context& ui, IndicatorTone tone) {
  const auto colors = gui::theme_colors(ui);
  switch (tone) {
    case IndicatorTone::Busy:
      return colors.warning;
    case IndicatorTone::Trouble:
      return colors.error;
    case IndicatorTone::Ready:
      // Ready has no colour of its own and leaves the switch for the theme's text colour.
      break;
  }
  return colors.text;
}

namespace {
// Scales all four channels to a quarter, rounded: 255 becomes 64. An alpha of 1 rounds to 0, and
// paint_ring then skips the track.
gui::Color track_of(gui::Color c) {
  auto q = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * 0.25)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
}  // namespace

void paint_ring(gui::Painter& painter, const gui::Rect& rect, const IndicatorRing& ring,
                gui::Color tone, double time, float zoom) {
  if (ring.kind == RingKind::None) return;
  // The stroke is two points wide, so the outline is drawn in by one point on each side to keep
  // its outer edge within the rectangle.
  const gui::Rect inner{{rect.min.x + zoom, rect.min.y + zoom},
                        {rect.max.x - zoom, rect.max.y - zoom}};
  // The outline is laid out in points around the origin, then placed and scaled.
  const gui::Rect local{{0, 0},
                        {(inner.max.x - inner.min.x) / zoom, (inner.max.y - inner.min.y) / zoom}};
  auto path = ring_path(local);
  // Takes its points by value, because `path` is needed again in local units for the moving
  // segment.
  auto place = [&](std::vector<gui::Vec2> pts) {
    for (auto& p : pts) p = {inner.min.x + p.x * zoom, inner.min.y + p.y * zoom};
    return pts;
  };
  const gui::Color track = track_of(tone);
  const float width = 2.0F * zoom;
  if (track.a > 0) painter.polyline(place(path), false, width, track);
  float from = 0;
  float to = 0;
  if (ring.kind == RingKind::Fraction) {
    // The finite test comes first because clamp would let a NaN through. Such a fraction draws as
    // no progress.
    to = std::isfinite(ring.fraction) ? std::clamp(ring.fraction, 0.0F, 1.0F) : 0.0F;
  } else {
    // One turn takes 1.5 seconds and the arc covers a quarter of the ring. At 2.0 seconds `from`
    // is about 0.33 and `to` about 0.58. Near the end of a turn `to` passes 1, so ring_segment
    // receives values up to 1.25.
    const double turns = std::isfinite(time) ? time / 1.5 : 0.0;
    from = static_cast<float>(turns - std::floor(turns));
    to = from + 0.25F;
  }
  // A fraction of 0 leaves only the faint track.
  if (to <= from || tone.a == 0) return;
  painter.polyline(place(ring_segment(path, from, to)), false, width, tone);
}

void paint_indicator(gui::Painter& painter, const gui::Rect& rect, const EngineIndicator& indicator,
                     gui::Color tone, std::optional<gui::Color> hover_fill, double time,
                     float zoom) {
  // Painted first so that the icon and the ring lie on top of it.
  if (hover_fill) painter.rect_filled(rect, 4.0F * zoom, *hover_fill);
  const float icon = 13.2F * zoom;
  const gui::Vec2 c{(rect.min.x + rect.max.x) * 0.5F, (rect.min.y + rect.max.y) * 0.5F};
  panels::icons::paint(painter,
                       {{c.x - icon / 2, c.y - icon / 2}, {c.x + icon / 2, c.y + icon / 2}},
                       panels::Icon::EngineSetup, tone);
  paint_ring(painter, rect, indicator.ring, tone, time, zoom);
}

gui::Color indicator_hover_fill() {
  return gui::from_imgui(gui::color_u32(gui::StyleColor::FrameBgHovered));
}

// Takes the layout space and the input but paints no icon. The returned rectangle tells the caller
// where to paint.
IndicatorResponse status_indicator_area(gui::Context& ui, const EngineIndicator& indicator) {
  const float side = INDICATOR_SIZE * ui.zoom();
  gui::push_id("engine_status_indicator");
  IndicatorResponse r;
  r.clicked = gui::invisible_button("##indicator", gui::Vec2(side, side));
  r.hovered = gui::is_item_hovered();
  const gui::Vec2 a = gui::item_rect_min();
  const gui::Vec2 b = gui::item_rect_max();
  r.rect = {{a.x, a.y}, {b.x, b.y}};
  const std::string line = line_of(indicator);
  // Must directly follow the button, since it records the last item and the tooltip below adds
  // items of its own.
  gui::record_last_item(ui, gui::Role::Button, i18n::tr("wizard-indicator-name"), true, true, line);
  if (r.hovered) {
    gui::begin_tooltip();
    gui::push_font(ui.font(gui::FontRole::Strong));
    gui::text_unformatted(i18n::tr("wizard-indicator-name").c_str());
    gui::pop_font();
    gui::text_unformatted(line.c_str());
    gui::end_tooltip();
  }
  gui::pop_id();
  return r;
}

IndicatorResponse status_indicator(gui::Context& ui, const EngineIndicator& indicator) {
  const IndicatorResponse r = status_indicator_area(ui, indicator);
  gui::DrawListPainter painter(gui::window_draw_list(), ui);
  paint_indicator(painter, r.rect, indicator, tone_color(ui, indicator.tone),
                  r.hovered ? std::optional(indicator_hover_fill()) : std::nullopt,
                  gui::elapsed_seconds(), ui.zoom());
  // Only the spinning ring moves with time, so only it asks for new frames, about 30 a second. The
  // other kinds change with their values.
  if (indicator.ring.kind == RingKind::Spinning) {
    ui.request_repaint_after(std::chrono::milliseconds(33));
  }
  return r;
}

void engine_status_caption(gui::Context& ui, const std::optional<std::string>& text,
                           IndicatorTone tone, const gui::Rect& indicator, float bar_bottom) {
  if (!text) return;
  const gui::Vec2 pad = gui::style().window_padding();
  const gui::Vec2 size = gui::calc_text_size(text->c_str());
  // The width is worked out before the window exists, because its position is set first. Text 100
  // wide with padding 8 gives 116, so the window starts 116 to the left of the indicator's right
  // edge and the two right edges line up.
  const float width = size.x + 2 * pad.x;
  gui::set_next_window_pos(gui::Vec2(indicator.max.x - width, bar_bottom + 2.0F * ui.zoom()));
  gui::set_next_window_bg_alpha(0.92F);
  const gui::WindowFlags flags =
      gui::WindowFlags::NoDecoration | gui::WindowFlags::NoMove |
      gui::WindowFlags::NoSavedSettings | gui::WindowFlags::AlwaysAutoResize |
      gui::WindowFlags::NoFocusOnAppearing | gui::WindowFlags::NoNav | gui::WindowFlags::NoInputs;
  // The matching end_window call is made whether or not the window is visible, as the toolkit
  // requires.
  if (gui::begin_window("##engine_status_caption", nullptr, flags)) {
    // The label's colour follows the theme in force (warning, widget text, error).
    const auto col = gui::to_imgui_vec(tone_color(ui, tone));
    gui::push_style_color(gui::StyleColor::Text, gui::Vec4(col[0], col[1], col[2], col[3]));
    gui::text_unformatted(text->c_str());
    gui::pop_style_color();
    gui::record_last_item(ui, gui::Role::Label, *text, false, true);
  }
  gui::end_window();
}

}  // namespace tavro::status::draw
