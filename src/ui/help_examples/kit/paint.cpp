/*
 * Draws the small props of the manual's figures through a painter, at fixed sizes. Key caps, pills
 * and tags measure their text first, build the plate from that size plus padding and return the
 * plate, so that a figure can place other things by it. Text is measured through a passed
 * function, which keeps these props independent of a window. The figure panel and the caption
 * instead take their space from a Region, and the panel holds a clip for as long as it lives.
 * Painting over panels opens an overlay child window for a draw-list painter and paints directly
 * for others.
 */
#include "ui/help_examples/kit/paint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/frame_state.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::kit {

namespace {

// Indices into POINTER_SHAPE. The outline is concave, so it is cut by hand into five triangles:
// the first three fill the arrow's head, the last two the tail between points 2, 3, 4 and 5.
// Changing the shape's points means checking these too.
constexpr std::array<std::uint32_t, 15> POINTER_TRIANGLES{0, 1, 2, 0, 2, 5, 0, 5,
                                                          6, 2, 3, 4, 2, 4, 5};

void pointer_mesh(toolkit::Painter& painter, toolkit::Vec2 at, toolkit::Color colour) {
  // Untextured: the painter draws it with the default texture's white texel.
  std::array<toolkit::MeshVertex, 7> v{};
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = {{at.x + POINTER_SHAPE[i].x, at.y + POINTER_SHAPE[i].y}, {0, 0}, colour};
  painter.mesh(v, POINTER_TRIANGLES, nullptr);
}

// Empty text never reaches the measure function and counts as zero, so its plate shrinks to the
// padding; the callers skip painting it as well.
toolkit::Vec2 text_size(const Measure& measure, toolkit::FontRole role, float size,
                        std::string_view t) {
  return t.empty() ? toolkit::Vec2{0, 0} : measure(role, size, t);
}

}  // namespace

// The returned function keeps a reference to `ui`, so it must not outlive the context.
Measure measure_of(const toolkit::Context& ui) {
  return [&ui](toolkit::FontRole role, float size, std::string_view text) {
    return ui.measure_text(role, text, size);
  };
}

toolkit::Color at_strength(toolkit::Color c, float percent) {
  return toolkit::scaled(c, percent / 100.0F);
}

void paint_pointer(toolkit::Painter& painter, bool pressed, toolkit::Vec2 tip) {
  // The same mesh, 1 right and 1.5 down. It goes first, or it would darken the white body.
  pointer_mesh(painter, {tip.x + 1.0F, tip.y + 1.5F}, {0, 0, 0, 70});
  pointer_mesh(painter, tip, toolkit::WHITE);
  std::array<toolkit::Vec2, 7> outline{};
  for (std::size_t i = 0; i < outline.size(); ++i)
    outline[i] = {tip.x + POINTER_SHAPE[i].x, tip.y + POINTER_SHAPE[i].y};
  painter.polyline(outline, true, 1.2F, toolkit::rgb(20, 20, 20));
  // Centred on the tip, the point being pressed, rather than on the arrow's middle.
  if (pressed) painter.circle_stroke(tip, 9.0F, 2.0F, {170, 170, 170, 170});
}

toolkit::Rect paint_label(toolkit::Painter& painter, const Measure& measure, std::string_view text,
                          bool pressed, toolkit::Vec2 centre) {
  const toolkit::Vec2 t = text_size(measure, toolkit::FontRole::Mono, 13, text);
  // 7 of padding on each side, but at least 26 wide so that one-letter caps look alike: a text 20
  // wide gives 34, one 8 wide gives 26 instead of 22.
  const float w = std::max(t.x + 14.0F, 26.0F), h = 24.0F;
  // A pressed cap sinks by 1.5 and loses the dark edge below it. The returned rectangle sinks too,
  // so anything placed by it moves with the press.
  const float cy = centre.y + (pressed ? 1.5F : 0.0F);
  const toolkit::Rect cap{{centre.x - w / 2, cy - h / 2}, {centre.x + w / 2, cy + h / 2}};
  if (!pressed)
    painter.rect_filled({{cap.min.x, cap.min.y + 2}, {cap.max.x, cap.max.y + 2}}, 4,
                        toolkit::rgb(25, 25, 25));
  painter.rect_filled(cap, 4, pressed ? toolkit::rgb(70, 120, 200) : toolkit::rgb(55, 55, 55));
  painter.rect_stroke(cap, 4, 1, toolkit::rgb(110, 110, 110));
  if (!text.empty())
    painter.text({centre.x - t.x / 2, cy - t.y / 2}, toolkit::FontRole::Mono, 13, text,
                 toolkit::WHITE);
  return cap;
}

void paint_mouse(toolkit::Painter& painter, toolkit::Vec2 c, float wheel) {
  painter.rect_filled({{c.x - 11, c.y - 16}, {c.x + 11, c.y + 16}}, 10, toolkit::rgb(55, 55, 55));
  painter.rect_stroke({{c.x - 11, c.y - 16}, {c.x + 11, c.y + 16}}, 10, 1,
                      toolkit::rgb(150, 150, 150));
  // A NaN or infinite wheel value counts as standing still, so no arrow is drawn for it.
  const bool turning = wheel != 0.0F && std::isfinite(wheel);
  const toolkit::Color lit = toolkit::rgb(90, 160, 240);
  painter.rect_filled({{c.x - 2, c.y - 11.5F}, {c.x + 2, c.y - 2.5F}}, 2,
                      turning ? lit : toolkit::rgb(150, 150, 150));
  if (!turning) return;
  // y grows downwards, so s = 1 runs the shaft from c.y + 8 to c.y - 12, pointing up, and s = -1
  // mirrors it. The two short strokes form the head at the far end.
  const float s = wheel > 0 ? 1.0F : -1.0F;
  painter.line({c.x + 20, c.y + 8 * s}, {c.x + 20, c.y - 12 * s}, 2, lit);
  painter.line({c.x + 20, c.y - 12 * s}, {c.x + 16, c.y - 7 * s}, 2, lit);
  painter.line({c.x + 20, c.y - 12 * s}, {c.x + 24, c.y - 7 * s}, 2, lit);
}

toolkit::Rect pill_label(toolkit::Painter& painter, const Measure& measure, std::string_view text,
                         toolkit::Color fill, toolkit::Vec2 corner) {
  const toolkit::Vec2 t = text_size(measure, toolkit::FontRole::Small, 10.5F, text);
  // The plate grows left and up from its fixed corner: a text of 30 by 12 gives a plate of 40 by
  // 16, with the text 5 and 2 inside.
  const toolkit::Rect plate{{corner.x - t.x - 10, corner.y - t.y - 4}, corner};
  painter.rect_filled(plate, 4, fill);
  if (!text.empty())
    painter.text({plate.min.x + 5, plate.min.y + 2}, toolkit::FontRole::Small, 10.5F, text,
                 toolkit::WHITE);
  return plate;
}

toolkit::Rect paint_tag(toolkit::Painter& painter, const Measure& measure, std::string_view text,
                        toolkit::Vec2 at) {
  const toolkit::Vec2 t = text_size(measure, toolkit::FontRole::Small, 12, text);
  // The padding lies outside `at`: the chip starts 6 to the left of it and 3 above.
  const toolkit::Rect chip{{at.x - 6, at.y - 3}, {at.x + t.x + 6, at.y + t.y + 3}};
  painter.rect_filled(chip, 4, {0, 0, 0, 170});
  if (!text.empty()) painter.text(at, toolkit::FontRole::Small, 12, text, toolkit::WHITE);
  return chip;
}

void number_badge(toolkit::Painter& painter, const Measure& measure, std::uint64_t number,
                  toolkit::Color fill, toolkit::Vec2 c) {
  painter.circle_filled(c, 8.5F, fill);
  painter.circle_stroke(c, 8.5F, 1, {0, 0, 0, 0x5A});
  const std::string digits = std::to_string(number);
  // Measured directly, as a number always has at least one digit. The disc keeps its radius of 8.5
  // however long the number is.
  const toolkit::Vec2 t = measure(toolkit::FontRole::Small, 11, digits);
  painter.text({c.x - t.x / 2, c.y - t.y / 2}, toolkit::FontRole::Small, 11, digits,
               toolkit::WHITE);
}

void choice_outline(toolkit::Painter& painter, const toolkit::Rect& a, toolkit::Color accent) {
  // 2 px outside the area: the stroke's middle 1 px out.
  painter.rect_stroke({{a.min.x - 1, a.min.y - 1}, {a.max.x + 1, a.max.y + 1}}, 4, 2, accent);
}

void change_outline(toolkit::Painter& painter, const toolkit::Rect& a, toolkit::Color accent,
                    float strength) {
  // Written this way round so that NaN returns as well as zero and below. The step is rounded up,
  // so a faint outline stays at 1/16 until the strength reaches zero: 0.51 * 16 = 8.16 becomes
  // 9/16, and values above 1 count as 1.
  if (!(strength > 0.0F)) return;
  // In steps of a sixteenth: the eye sees no step on a thin line, and a fade over a few seconds
  // changes the picture a few times a second rather than every frame (a long outline's every
  // change draws again all that lies under it).
  const float step = std::ceil(std::min(strength, 1.0F) * CHANGE_OUTLINE_STEPS) /
                     static_cast<float>(CHANGE_OUTLINE_STEPS);
  painter.rect_stroke(a, 6, 2.5F, toolkit::scaled(accent, step));
}

// Takes the space, paints the frame, then pushes the clip, in that order: the frame's own stroke
// lies partly outside the clip. The panel keeps a reference to the region, which has to outlive
// it.
FigurePanel::FigurePanel(Region& region, float height) : region_(region) {
  outer_ = region.allocate(size_or_zero(height));
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(region.ui);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  region.painter.rect_filled(outer_, 6, chrome.shade);
  region.painter.rect_stroke(outer_, 6, 1,
                             chrome.border.value_or(toolkit::scaled(colours.weak_text, 0.6F)));
  // Limited to half of each side, so a panel 10 wide is inset by 5 and its inner width is 0, not
  // negative.
  const float inset = std::min({8.0F, outer_.width() / 2, outer_.height() / 2});
  inner_ = {{outer_.min.x + inset, outer_.min.y + inset},
            {outer_.max.x - inset, outer_.max.y - inset}};
  toolkit::Rect clip{{std::max(outer_.min.x + 1, region.clip.min.x),
                      std::max(outer_.min.y + 1, region.clip.min.y)},
                     {std::min(outer_.max.x - 1, region.clip.max.x),
                      std::min(outer_.max.y - 1, region.clip.max.y)}};
  // A panel scrolled out of the region's clip would give an inverted rectangle; this makes it
  // empty.
  clip.max.x = std::max(clip.max.x, clip.min.x);
  clip.max.y = std::max(clip.max.y, clip.min.y);
  region.painter.push_clip(clip);
}

// Pops one clip, so clips pushed inside the figure must be popped before the panel goes out of
// scope. Copying is deleted because a copy would pop a second time.
FigurePanel::~FigurePanel() { region_.painter.pop_clip(); }

void caption_label(Region& region, std::string_view text) {
  region.space(2 * region.zoom);
  const toolkit::ThemeColors colours = toolkit::theme_colors(region.ui);
  const float w = size_or_zero(region.width);
  const toolkit::Vec2 size =
      region.ui.measure_text(toolkit::FontRole::Italic, text, 0, std::max(1.0F, w));
  toolkit::TextLayout layout;
  layout.width = w;
  layout.wrap = true;
  if (!text.empty())
    region.painter.text({region.origin.x, region.y}, toolkit::FontRole::Italic, 0, text,
                        colours.weak_text, layout);
  // At least one line's height, so an empty caption takes the same space as a caption of one line.
  region.space(std::max(size.y, region.ui.text_pixels(toolkit::FontRole::Italic)));
}

MenuMock menu_mock(toolkit::Painter& painter, const Measure& measure, const MenuPalette& palette,
                   const toolkit::Rect& frame, bool titles, float bar_height, float pass_through) {
  MenuMock out;
  out.frame = frame;
  out.pass_through = pass_through;
  painter.rect_filled(frame, 5, palette.frame_fill);
  painter.rect_stroke(frame, 5, 1, palette.frame_border);
  const bool bar = bar_height > 0.5F;
  const float top = std::isfinite(bar_height) ? std::max(bar_height, 0.0F) : 0.0F;
  // Worked out before the bar is drawn, as the body is returned with or without one. For a frame
  // of 200 by 120 at the origin and a bar of 14, it runs from (2, 16) to (198, 118).
  out.body = {{frame.min.x + 2, frame.min.y + top + 2}, {frame.max.x - 2, frame.max.y - 2}};
  if (!bar) return out;
  const toolkit::Rect strip{{frame.min.x + 1, frame.min.y + 1},
                            {frame.max.x - 1, frame.min.y + bar_height - 1}};
  painter.rect_filled(strip, 4, palette.bar_fill, toolkit::Corners::Top);
  // Titles and dashes are laid out without regard to the width, so the clip is what keeps them in
  // the bar. The title rectangles handed back are not cut.
  painter.push_clip(strip);
  float x = strip.min.x + 6;
  const float c = (strip.min.y + strip.max.y) / 2;
  if (titles) {
    for (std::size_t m = 0; m < MENU_TITLES.size(); ++m) {
      const std::string title = i18n::tr(MENU_TITLES[m]);
      // An empty title borrows the height of "M", so its menu still gets a rectangle, 8 wide, and
      // keeps its number.
      const toolkit::Vec2 t =
          title.empty() ? toolkit::Vec2{0, measure(toolkit::FontRole::Small, 10.5F, "M").y}
                        : measure(toolkit::FontRole::Small, 10.5F, title);
      if (!title.empty())
        painter.text({x, c - t.y / 2}, toolkit::FontRole::Small, 10.5F, title, palette.title);
      out.titles.emplace_back(
          static_cast<std::uint8_t>(m),
          toolkit::Rect{{x - 4, c - t.y / 2 - 1}, {x + t.x + 4, c + t.y / 2 + 1}});
      // Each rectangle reaches 4 beyond its text on both sides, so a step of 9 leaves a gap of 1
      // between neighbours and no point belongs to two menus.
      x += t.x + 9;
    }
  } else {
    const float h = strip.height();
    const toolkit::Color dash = toolkit::scaled(palette.placeholder, 0.7F);
    // With a strip 12 high a dash is 19.2 long and the next starts 27.6 further on; dashes past
    // the strip's end are clipped.
    for (int i = 0; i < 9; ++i) {
      painter.rect_filled({{x, c - 1.5F}, {x + 1.6F * h, c + 1.5F}}, 2, dash);
      x += 2.3F * h;
    }
  }
  painter.pop_clip();
  return out;
}

void paint_over_panels(Region& region, const toolkit::Rect& r, std::string_view salt,
                       const std::function<void(toolkit::Painter&)>& paint) {
  const toolkit::Rect seen{
      {std::max(r.min.x, region.clip.min.x), std::max(r.min.y, region.clip.min.y)},
      {std::min(r.max.x, region.clip.max.x), std::min(r.max.y, region.clip.max.y)}};
  if (!(seen.width() > 0 && seen.height() > 0)) return;
  // Only a draw-list painter belongs to a window that a child can be laid over.
  if (dynamic_cast<toolkit::DrawListPainter*>(&region.painter) == nullptr) {
    region.painter.push_clip(seen);
    paint(region.painter);
    region.painter.pop_clip();
    return;
  }
  // Kept and put back at the end, so the overlay does not shift the layout that follows.
  const toolkit::Vec2 cursor = toolkit::cursor_screen_pos();
  toolkit::set_cursor_screen_pos(seen.min);
  // The salt tells several overlays of one region apart; two with the same salt would share an id.
  toolkit::push_id(static_cast<int>(toolkit::id(region.id, salt)));
  toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {0, 0});
  toolkit::begin_child("over", {seen.width(), seen.height()}, false,
                       toolkit::WindowFlags::NoInputs | toolkit::WindowFlags::NoBackground |
                           toolkit::WindowFlags::NoScrollbar);
  // The painter of the child, so it must be taken between begin_child and end_child.
  toolkit::DrawListPainter over = toolkit::current_window_painter(region.ui);
  over.push_clip(seen);
  paint(over);
  over.pop_clip();
  toolkit::end_child();
  toolkit::pop_style_var();
  toolkit::pop_id();
  toolkit::set_cursor_screen_pos(cursor);
}

}  // namespace tavro::ui::help_examples::kit
