/*
 * Implements the two painters behind one interface. DrawListPainter converts points and colours at
 * each call and passes them straight to an ImGui draw list, while RecordingPainter appends each
 * call to ops_ as a value. Both keep call order, which decides what covers what and which drawing
 * a clip affects.
 */
#include "app/gui/painter.h"

#include <imgui.h>

#include <vector>

#include "app/gui/context.h"

namespace tavro::gui {
namespace {
ImVec2 v(Vec2 p) { return {p.x, p.y}; }
// ImGui takes a contiguous ImVec2 array, so the points are copied; the vector need only live
// through the draw call.
std::vector<ImVec2> points_of(std::span<const Vec2> points) {
  std::vector<ImVec2> out;
  out.reserve(points.size());
  for (auto p : points) out.push_back(v(p));
  return out;
}
}  // namespace

void DrawListPainter::rect_filled(const Rect& r, float rounding, Color fill) {
  list_->AddRectFilled(v(r.min), v(r.max), to_imgui(fill), rounding);
}
void DrawListPainter::rect_stroke(const Rect& r, float rounding, float width, Color stroke) {
  // ImGui wants the corner flags between rounding and thickness; 0 rounds all corners when
  // rounding is positive.
  list_->AddRect(v(r.min), v(r.max), to_imgui(stroke), rounding, 0, width);
}
void DrawListPainter::line(Vec2 a, Vec2 b, float width, Color stroke) {
  list_->AddLine(v(a), v(b), to_imgui(stroke), width);
}
void DrawListPainter::polyline(std::span<const Vec2> points, bool closed, float width,
                               Color stroke) {
  auto pts = points_of(points);
  // The closed flag joins the last point to the first, so callers need not repeat the first point.
  list_->AddPolyline(pts.data(), static_cast<int>(pts.size()), to_imgui(stroke),
                     closed ? ImDrawFlags_Closed : 0, width);
}
void DrawListPainter::convex_filled(std::span<const Vec2> points, Color fill) {
  auto pts = points_of(points);
  // ImGui draws nothing for fewer than three points, and its anti-aliased edge expects them in
  // clockwise order.
  list_->AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), to_imgui(fill));
}
void DrawListPainter::circle_filled(Vec2 center, float radius, Color fill) {
  // Zero segments lets ImGui choose the count from the radius.
  list_->AddCircleFilled(v(center), radius, to_imgui(fill), 0);
}
void DrawListPainter::circle_stroke(Vec2 center, float radius, float width, Color stroke) {
  list_->AddCircle(v(center), radius, to_imgui(stroke), 0, width);
}
void DrawListPainter::text(Vec2 pos, FontRole role, float size, std::string_view text,
                           Color color) {
  // With a null font, ImGui falls back to the draw list's default font.
  ImFont* f = ui_.font(role);
  if (size <= 0.0F) size = FONT_SIZES[static_cast<std::size_t>(role)];
  // The end pointer is needed because a string_view may not be zero-terminated.
  list_->AddText(f, size, v(pos), to_imgui(color), text.data(), text.data() + text.size());
}
void DrawListPainter::image(TextureId texture, const Rect& r, const Rect& uv, Color tint) {
  list_->AddImage(texture, v(r.min), v(r.max), v(uv.min), v(uv.max), to_imgui(tint));
}
// The final true intersects with the clip already in force: inside 0 to 100, pushing 50 to 150
// leaves 50 to 100.
void DrawListPainter::push_clip(const Rect& r) { list_->PushClipRect(v(r.min), v(r.max), true); }
void DrawListPainter::pop_clip() { list_->PopClipRect(); }

void RecordingPainter::rect_filled(const Rect& r, float rounding, Color fill) {
  ops_.emplace_back(paint::RectFilled{r, rounding, fill});
}
void RecordingPainter::rect_stroke(const Rect& r, float rounding, float width, Color stroke) {
  ops_.emplace_back(paint::RectStroke{r, rounding, width, stroke});
}
void RecordingPainter::line(Vec2 a, Vec2 b, float width, Color stroke) {
  ops_.emplace_back(paint::Line{a, b, width, stroke});
}
void RecordingPainter::polyline(std::span<const Vec2> points, bool closed, float width,
                                Color stroke) {
  // The points are copied because the caller's span may be gone by the time the record is read.
  ops_.emplace_back(paint::Polyline{{points.begin(), points.end()}, closed, width, stroke});
}
void RecordingPainter::convex_filled(std::span<const Vec2> points, Color fill) {
  ops_.emplace_back(paint::ConvexFilled{{points.begin(), points.end()}, fill});
}
void RecordingPainter::circle_filled(Vec2 center, float radius, Color fill) {
  ops_.emplace_back(paint::CircleFilled{center, radius, fill});
}
void RecordingPainter::circle_stroke(Vec2 center, float radius, float width, Color stroke) {
  ops_.emplace_back(paint::CircleStroke{center, radius, width, stroke});
}
void RecordingPainter::text(Vec2 pos, FontRole role, float size, std::string_view text,
                            Color color) {
  // The text is copied for the same reason. A size of 0 is recorded as 0, not as the role's own
  // size.
  ops_.emplace_back(paint::Text{pos, role, size, std::string(text), color});
}
void RecordingPainter::image(TextureId texture, const Rect& r, const Rect& uv, Color tint) {
  ops_.emplace_back(paint::Image{texture, r, uv, tint});
}
// Keeps the rectangle as given, without intersecting it: the 50 to 150 of the example above stays
// 50 to 150.
void RecordingPainter::push_clip(const Rect& r) { ops_.emplace_back(paint::PushClip{r}); }
// Recorded even without a matching push, so a test can check that the two balance.
void RecordingPainter::pop_clip() { ops_.emplace_back(paint::PopClip{}); }

}  // namespace tavro::gui
