/*
 * Paints the small pieces that figures are assembled from: a pointer, key caps, a mouse, labels,
 * badges, outlines, a framed panel and a menu. Nothing is kept between calls: sizes come from text
 * measured on the spot, and the label painters return the rectangle they covered so that callers
 * can place things around it. Later shapes cover earlier ones, so the order of the painter calls
 * is part of the picture. Clips form a stack, so a push here needs its pop, either in the same
 * function or in the panel's destructor.
 */
#include "ui/help/examples/kit/paint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/help/examples/kit/text_fit.h"
#include "ui/toolkit/theme.h"

namespace tavro::help::examples::kit {

namespace {

// Five triangles, three indices apiece, into the seven vertices that pointer_mesh builds from
// POINTER_SHAPE. Changing the order or number of the shape's points means reworking this list.
constexpr std::array<std::uint32_t, 15> POINTER_TRIANGLES{0, 1, 2, 0, 2, 5, 0, 5,
                                                          6, 2, 3, 4, 2, 4, 5};

void pointer_mesh(gui::Painter& painter, gui::Vec2 at, gui::Color colour) {
  // Untextured: the painter draws it with the default texture's white texel.
  std::array<gui::MeshVertex, 7> v{};
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = {{at.x + POINTER_SHAPE[i].x, at.y + POINTER_SHAPE[i].y}, {0, 0}, colour};
  painter.mesh(v, POINTER_TRIANGLES, nullptr);
}

// Empty text counts as zero by zero without asking measure, so a plate around it shrinks to its
// padding.
gui::Vec2 text_size(const Measure& measure, gui::FontRole role, float size, std::string_view t) {
  return t.empty() ? gui::Vec2{0, 0} : measure(role, size, t);
}

}  // namespace

Measure measure_of(const gui::Context& ui) {
  // The returned function holds a reference to the context, not a copy, so it must not outlive ui.
  // It also reorders the arguments: size comes before text here and after it in measure_text.
  return [&ui](gui::FontRole role, float size, std::string_view text) {
    return ui.measure_text(role, text, size);
  };
}

gui::Color at_strength(gui::Color c, float percent) { return gui::scaled(c, percent / 100.0F); }

void paint_pointer(gui::Painter& painter, bool pressed, gui::Vec2 tip) {
  // The translucent copy, shifted right and down, is the shadow. It has to come before the white
  // body, and the outline last, or the body would cover them.
  pointer_mesh(painter, {tip.x + 1.0F, tip.y + 1.5F}, {0, 0, 0, 70});
  pointer_mesh(painter, tip, gui::WHITE);
  std::array<gui::Vec2, 7> outline{};
  for (std::size_t i = 0; i < outline.size(); ++i)
    outline[i] = {tip.x + POINTER_SHAPE[i].x, tip.y + POINTER_SHAPE[i].y};
  painter.polyline(outline, true, 1.2F, gui::rgb(20, 20, 20));
  if (pressed) painter.circle_stroke(tip, 9.0F, 2.0F, {170, 170, 170, 170});
}

gui::Rect paint_label(gui::Painter& painter, const Measure& measure, std::string_view text,
                      bool pressed, gui::Vec2 centre) {
  const gui::Vec2 t = text_size(measure, gui::FontRole::Mono, 13, text);
  // The text gets 7 on either side, but the cap is at least 26 wide so short key names still look
  // like keys: text 8 wide gives 26, text 20 wide gives 34.
  const float w = std::max(t.x + 14.0F, 26.0F), h = 24.0F;
  // A pressed key sinks by 1.5 and loses its dark lower edge. The returned rectangle sinks with
  // it, so callers that place things by it see the shift.
  const float cy = centre.y + (pressed ? 1.5F : 0.0F);
  const gui::Rect cap{{centre.x - w / 2, cy - h / 2}, {centre.x + w / 2, cy + h / 2}};
  // The same rectangle 2 lower, painted before the cap, so that just a strip shows beneath it.
  if (!pressed)
    painter.rect_filled({{cap.min.x, cap.min.y + 2}, {cap.max.x, cap.max.y + 2}}, 4,
                        gui::rgb(25, 25, 25));
  painter.rect_filled(cap, 4, pressed ? gui::rgb(70, 120, 200) : gui::rgb(55, 55, 55));
  painter.rect_stroke(cap, 4, 1, gui::rgb(110, 110, 110));
  if (!text.empty())
    painter.text({centre.x - t.x / 2, cy - t.y / 2}, gui::FontRole::Mono, 13, text, gui::WHITE);
  return cap;
}

void paint_mouse(gui::Painter& painter, gui::Vec2 c, float wheel) {
  painter.rect_filled({{c.x - 11, c.y - 16}, {c.x + 11, c.y + 16}}, 10, gui::rgb(55, 55, 55));
  painter.rect_stroke({{c.x - 11, c.y - 16}, {c.x + 11, c.y + 16}}, 10, 1, gui::rgb(150, 150, 150));
  // NaN differs from zero, so the finite test is what keeps it, and infinities, from lighting the
  // wheel and drawing an arrow.
  const bool turning = wheel != 0.0F && std::isfinite(wheel);
  const gui::Color lit = gui::rgb(90, 160, 240);
  painter.rect_filled({{c.x - 2, c.y - 11.5F}, {c.x + 2, c.y - 2.5F}}, 2,
                      turning ? lit : gui::rgb(150, 150, 150));
  if (!turning) return;
  // Screen y grows downward, so s = 1 runs the shaft from c.y + 8 up to c.y - 12 with the head at
  // the top; s = -1 mirrors it about c.y.
  const float s = wheel > 0 ? 1.0F : -1.0F;
  painter.line({c.x + 20, c.y + 8 * s}, {c.x + 20, c.y - 12 * s}, 2, lit);
  painter.line({c.x + 20, c.y - 12 * s}, {c.x + 16, c.y - 7 * s}, 2, lit);
  painter.line({c.x + 20, c.y - 12 * s}, {c.x + 24, c.y - 7 * s}, 2, lit);
}

gui::Rect pill_label(gui::Painter& painter, const Measure& measure, std::string_view text,
                     gui::Color fill, gui::Vec2 corner) {
  const gui::Vec2 t = text_size(measure, gui::FontRole::Small, 10.5F, text);
  // The corner is the plate's bottom right, and the plate grows left and up from it. Text 30 by 12
  // with its corner at (100, 50) gives a plate from (60, 34) and text from (65, 36), which leaves
  // 5 at the sides and 2 above and below.
  const gui::Rect plate{{corner.x - t.x - 10, corner.y - t.y - 4}, corner};
  painter.rect_filled(plate, 4, fill);
  if (!text.empty())
    painter.text({plate.min.x + 5, plate.min.y + 2}, gui::FontRole::Small, 10.5F, text, gui::WHITE);
  return plate;
}

gui::Rect paint_tag(gui::Painter& painter, const Measure& measure, std::string_view text,
                    gui::Vec2 at) {
  const gui::Vec2 t = text_size(measure, gui::FontRole::Small, 12, text);
  // Here the given point is where the text starts, not the chip's corner: the chip reaches 6 left
  // of it and 3 above it.
  const gui::Rect chip{{at.x - 6, at.y - 3}, {at.x + t.x + 6, at.y + t.y + 3}};
  painter.rect_filled(chip, 4, {0, 0, 0, 170});
  if (!text.empty()) painter.text(at, gui::FontRole::Small, 12, text, gui::WHITE);
  return chip;
}

void number_badge(gui::Painter& painter, const Measure& measure, std::uint64_t number,
                  gui::Color fill, gui::Vec2 c) {
  painter.circle_filled(c, 8.5F, fill);
  painter.circle_stroke(c, 8.5F, 1, {0, 0, 0, 0x5A});
  const std::string digits = std::to_string(number);
  // The digits of a number are never an empty string, so measure is called without the guard in
  // text_size.
  const gui::Vec2 t = measure(gui::FontRole::Small, 11, digits);
  painter.text({c.x - t.x / 2, c.y - t.y / 2}, gui::FontRole::Small, 11, digits, gui::WHITE);
}

void choice_outline(gui::Painter& painter, const gui::Rect& a, gui::Color accent) {
  // 2 px outside the area: the stroke's middle 1 px out.
  painter.rect_stroke({{a.min.x - 1, a.min.y - 1}, {a.max.x + 1, a.max.y + 1}}, 4, 2, accent);
}

void change_outline(gui::Painter& painter, const gui::Rect& a, gui::Color accent, float strength) {
  // Written as a negation so that NaN also returns here, along with zero and negative strengths.
  if (!(strength > 0.0F)) return;
  // In steps of a sixteenth: the eye sees no step on a thin line, and a fade over a few seconds
  // changes the picture a few times a second rather than every frame (a long outline's every
  // change draws again all that lies under it).
  const float step = std::ceil(std::min(strength, 1.0F) * CHANGE_OUTLINE_STEPS) /
                     static_cast<float>(CHANGE_OUTLINE_STEPS);
  // Rounding up keeps a faint outline visible until the strength reaches zero: in sixteenths, 0.3
  // becomes 5/16 and 0.01 becomes 1/16.
  painter.rect_stroke(a, 6, 2.5F, gui::scaled(accent, step));
}

// Takes the height from the region, paints the frame and leaves a clip pushed until the destructor
// runs. The panel keeps a reference to the region, so it must die first, and other clips pushed
// while it lives must be popped before that.
FigurePanel::FigurePanel(Region& region, float height) : region_(region) {
  outer_ = region.allocate(size_or_zero(height));
  const gui::ThemeChrome chrome = gui::theme_chrome(region.ui);
  const gui::ThemeColors colours = gui::theme_colors(region.ui);
  region.painter.rect_filled(outer_, 6, chrome.shade);
  region.painter.rect_stroke(outer_, 6, 1,
                             chrome.border.value_or(gui::scaled(colours.weak_text, 0.6F)));
  // Normally 8, but at most half of the shorter side: a panel 10 high gets an inset of 5 and an
  // inner height of 0, not an inverted rectangle.
  const float inset = std::min({8.0F, outer_.width() / 2, outer_.height() / 2});
  inner_ = {{outer_.min.x + inset, outer_.min.y + inset},
            {outer_.max.x - inset, outer_.max.y - inset}};
  gui::Rect clip{{std::max(outer_.min.x + 1, region.clip.min.x),
                  std::max(outer_.min.y + 1, region.clip.min.y)},
                 {std::min(outer_.max.x - 1, region.clip.max.x),
                  std::min(outer_.max.y - 1, region.clip.max.y)}};
  // If the panel lies outside the region's clip, the intersection comes out with max below min;
  // this folds it into an empty clip.
  clip.max.x = std::max(clip.max.x, clip.min.x);
  clip.max.y = std::max(clip.max.y, clip.min.y);
  region.painter.push_clip(clip);
}

FigurePanel::~FigurePanel() { region_.painter.pop_clip(); }

void caption_label(Region& region, std::string_view text) {
  region.space(2 * region.zoom);
  const gui::ThemeColors colours = gui::theme_colors(region.ui);
  const float w = size_or_zero(region.width);
  const gui::Vec2 size = region.ui.measure_text(gui::FontRole::Small, text, 0, std::max(1.0F, w));
  gui::TextLayout layout;
  layout.width = w;
  layout.wrap = true;
  if (!text.empty())
    region.painter.text({region.origin.x, region.y}, gui::FontRole::Small, 0, text,
                        colours.weak_text, layout);
  // Moves down by at least one line of small text, so an empty caption still takes up its line.
  region.space(std::max(size.y, region.ui.text_pixels(gui::FontRole::Small)));
}

MenuMock menu_mock(gui::Painter& painter, const Measure& measure, const MenuPalette& palette,
                   const gui::Rect& frame, bool titles, float bar_height, float pass_through) {
  MenuMock out;
  out.frame = frame;
  out.pass_through = pass_through;
  painter.rect_filled(frame, 5, palette.frame_fill);
  painter.rect_stroke(frame, 5, 1, palette.frame_border);
  const bool bar = bar_height > 0.5F;
  // Unlike the bar, which needs more than 0.5, the body is laid out for whatever height comes in,
  // with negative and non-finite ones counted as 0. With the frame at y 10 and a bar of 18, the
  // strip spans 11 to 27 and the body starts at 30.
  const float top = std::isfinite(bar_height) ? std::max(bar_height, 0.0F) : 0.0F;
  out.body = {{frame.min.x + 2, frame.min.y + top + 2}, {frame.max.x - 2, frame.max.y - 2}};
  if (!bar) return out;
  const gui::Rect strip{{frame.min.x + 1, frame.min.y + 1},
                        {frame.max.x - 1, frame.min.y + bar_height - 1}};
  painter.rect_filled(strip, 4, palette.bar_fill, gui::Corners::Top);
  // Titles or dashes too long for the bar are cut at the strip, though the title rectangles
  // returned are not cut.
  painter.push_clip(strip);
  float x = strip.min.x + 6;
  const float c = (strip.min.y + strip.max.y) / 2;
  if (titles) {
    for (std::size_t m = 0; m < MENU_TITLES.size(); ++m) {
      const std::string title = i18n::tr(MENU_TITLES[m]);
      // An empty title has no width but borrows the height of an "M", so its rectangle is still 8
      // wide and as tall as a line.
      const gui::Vec2 t = title.empty() ? gui::Vec2{0, measure(gui::FontRole::Small, 10.5F, "M").y}
                                        : measure(gui::FontRole::Small, 10.5F, title);
      if (!title.empty())
        painter.text({x, c - t.y / 2}, gui::FontRole::Small, 10.5F, title, palette.title);
      out.titles.emplace_back(static_cast<std::uint8_t>(m),
                              gui::Rect{{x - 4, c - t.y / 2 - 1}, {x + t.x + 4, c + t.y / 2 + 1}});
      // The rectangles reach 4 past the text on both sides, so a step of 9 leaves a gap of 1
      // between neighbours and they don't overlap.
      x += t.x + 9;
    }
  } else {
    const float h = strip.height();
    const gui::Color dash = gui::scaled(palette.placeholder, 0.7F);
    // Dashes stand in for titles, scaled by the strip's height h: 1.6 h long, 2.3 h apart. At h =
    // 16 that is 25.6 long with gaps of 11.2, and the clip cuts whatever runs past the strip.
    for (int i = 0; i < 9; ++i) {
      painter.rect_filled({{x, c - 1.5F}, {x + 1.6F * h, c + 1.5F}}, 2, dash);
      x += 2.3F * h;
    }
  }
  painter.pop_clip();
  return out;
}

}  // namespace tavro::help::examples::kit
