/*
 * Carries out drawing calls in two ways: one painter turns them into Dear ImGui draw list
 * commands, the other appends them to a list of operations. The drawing side first passes numbers
 * through shared checks that refuse non-finite values and clamp large ones, so an unfit shape is
 * dropped before it touches the draw list. Paths and arcs go through the list's single path
 * buffer, which has to be empty again when a call ends. Text is laid out only down to the bottom
 * of the current clip rectangle.
 */
#include "ui/toolkit/painter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/internals.h"
#include "ui/toolkit/text_layout.h"

namespace tavro::ui::toolkit {
namespace {

ImVec2 v(Vec2 p) { return {p.x, p.y}; }

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
float clamp_coord(float c) { return std::clamp(c, -MAX_COORD, MAX_COORD); }
// Callers check finite() first: std::clamp hands a NaN back unchanged, and an infinity would turn
// into an ordinary far point.
Vec2 clamp_point(Vec2 p) { return {clamp_coord(p.x), clamp_coord(p.y)}; }

// The points of a shape fit to draw, or empty when one of them is not finite.
std::vector<ImVec2> points_of(std::span<const Vec2> points) {
  std::vector<ImVec2> out;
  out.reserve(points.size());
  for (auto p : points) {
    // One bad point discards the whole shape, since skipping it would draw a different outline.
    // Callers see the empty result as too few points.
    if (!finite(p)) return {};
    out.push_back(v(clamp_point(p)));
  }
  return out;
}

ImDrawFlags corner_flags(Corners corners) {
  // None needs its own flag: ImGui reads a flag value without any corner bits as "round all
  // corners".
  if (corners == Corners::None) return ImDrawFlags_RoundCornersNone;
  ImDrawFlags f = 0;
  if (has(corners, Corners::TopLeft)) f |= ImDrawFlags_RoundCornersTopLeft;
  if (has(corners, Corners::TopRight)) f |= ImDrawFlags_RoundCornersTopRight;
  if (has(corners, Corners::BottomRight)) f |= ImDrawFlags_RoundCornersBottomRight;
  if (has(corners, Corners::BottomLeft)) f |= ImDrawFlags_RoundCornersBottomLeft;
  return f;
}

// The toolkit divides by zero laying out an arc whose radius is positive but under about a
// millionth of a point (its segment count for it is 0). Nothing that small shows: such roundings
// are square corners, such circles are not drawn and such arcs are their centre.
constexpr float MIN_ARC_RADIUS = 0.01F;

float rounding_of(float rounding) {
  // An infinite rounding also gives square corners; only a finite one is capped at MAX_COORD.
  if (!std::isfinite(rounding) || rounding < MIN_ARC_RADIUS) return 0.0F;
  return std::min(rounding, MAX_COORD);
}

// Angles are in radians. The bound limits the sweep, and with it the number of points an arc is
// cut into.
bool finite_angle(float a) { return std::isfinite(a) && std::fabs(a) < 1.0e4F; }

// Lays the path's steps into the draw list's path; false when a number is unfit.
bool build_path(ImDrawList* list, const Path& path) {
  // The buffer belongs to the draw list, so points left there would join this path. On success the
  // points stay for the caller, who must fill, stroke or clear them.
  list->PathClear();
  for (const auto& step : path.steps()) {
    bool ok = std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, Path::LineTo>) {
            if (!finite(s.to)) return false;
            list->PathLineTo(v(clamp_point(s.to)));
          } else if constexpr (std::is_same_v<T, Path::ArcTo>) {
            auto r = drawable_length(s.radius);
            if (!finite(s.center) || !r || !finite_angle(s.from) || !finite_angle(s.to)) {
              return false;
            }
            // The centre stands in for the tiny arc so that the steps before and after it stay
            // connected.
            if (*r < MIN_ARC_RADIUS) {
              list->PathLineTo(v(clamp_point(s.center)));
            } else {
              list->PathArcTo(v(clamp_point(s.center)), *r, s.from, s.to);
            }
          } else {
            // The remaining step type is the cubic curve, whose start is the last point already in
            // the buffer.
            if (!finite(s.control1) || !finite(s.control2) || !finite(s.to)) return false;
            list->PathBezierCubicCurveTo(v(clamp_point(s.control1)), v(clamp_point(s.control2)),
                                         v(clamp_point(s.to)));
          }
          return true;
        },
        step);
    if (!ok) {
      // The steps laid before the unfit one are dropped too, or the next shape would begin with
      // them.
      list->PathClear();
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Rect> drawable_rect(const Rect& r) {
  if (!finite(r.min) || !finite(r.max)) return std::nullopt;
  // A rectangle of zero width or height passes; only an inverted one is refused. Clamping both
  // corners to the same range keeps min at or below max.
  if (r.max.x < r.min.x || r.max.y < r.min.y) return std::nullopt;
  return Rect{clamp_point(r.min), clamp_point(r.max)};
}

std::optional<float> drawable_length(float length) {
  // Zero is a valid length here, so callers for which zero means "draw nothing" test for it
  // themselves.
  if (!std::isfinite(length) || length < 0.0F) return std::nullopt;
  return std::min(length, MAX_COORD);
}

float text_size_or_role(FontRole role, float size) {
  // A size of zero, below zero or not finite asks for the role's own size from FONT_SIZES, which
  // is returned without the cap.
  if (!std::isfinite(size) || size <= 0.0F) return FONT_SIZES[static_cast<std::size_t>(role)];
  return std::min(size, MAX_TEXT_SIZE);
}

void DrawListPainter::rect_filled(const Rect& r, float rounding, Color fill, Corners corners) {
  auto rect = drawable_rect(r);
  if (!rect) return;
  list_->AddRectFilled(v(rect->min), v(rect->max), to_imgui(fill), rounding_of(rounding),
                       corner_flags(corners));
}
void DrawListPainter::rect_stroke(const Rect& r, float rounding, float width, Color stroke,
                                  Corners corners) {
  auto rect = drawable_rect(r);
  auto w = drawable_length(width);
  if (!rect || !w) return;
  list_->AddRect(v(rect->min), v(rect->max), to_imgui(stroke), rounding_of(rounding),
                 corner_flags(corners), *w);
}
void DrawListPainter::line(Vec2 a, Vec2 b, float width, Color stroke) {
  auto w = drawable_length(width);
  if (!finite(a) || !finite(b) || !w) return;
  list_->AddLine(v(clamp_point(a)), v(clamp_point(b)), to_imgui(stroke), *w);
}
void DrawListPainter::polyline(std::span<const Vec2> points, bool closed, float width,
                               Color stroke) {
  auto pts = points_of(points);
  auto w = drawable_length(width);
  // This also catches the empty list that points_of returns for a point that is not finite.
  if (pts.size() < 2 || !w) return;
  list_->AddPolyline(pts.data(), static_cast<int>(pts.size()), to_imgui(stroke),
                     closed ? ImDrawFlags_Closed : 0, *w);
}
void DrawListPainter::convex_filled(std::span<const Vec2> points, Color fill) {
  auto pts = points_of(points);
  if (pts.size() < 3) return;
  list_->AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), to_imgui(fill));
}
void DrawListPainter::circle_filled(Vec2 center, float radius, Color fill) {
  auto r = drawable_length(radius);
  if (!finite(center) || !r || *r < MIN_ARC_RADIUS) return;
  // A segment count of 0 lets ImGui choose one from the radius.
  list_->AddCircleFilled(v(clamp_point(center)), *r, to_imgui(fill), 0);
}
void DrawListPainter::circle_stroke(Vec2 center, float radius, float width, Color stroke) {
  auto r = drawable_length(radius);
  auto w = drawable_length(width);
  if (!finite(center) || !r || *r < MIN_ARC_RADIUS || !w) return;
  list_->AddCircle(v(clamp_point(center)), *r, to_imgui(stroke), 0, *w);
}
void DrawListPainter::arc(Vec2 center, float radius, float from, float to, float width,
                          Color stroke) {
  auto r = drawable_length(radius);
  auto w = drawable_length(width);
  if (!finite(center) || !r || *r < MIN_ARC_RADIUS || !w || !finite_angle(from) ||
      !finite_angle(to)) {
    return;
  }
  // PathStroke empties the buffer after drawing, so only leftovers from before this call need
  // clearing.
  list_->PathClear();
  list_->PathArcTo(v(clamp_point(center)), *r, from, to);
  list_->PathStroke(to_imgui(stroke), 0, *w);
}
void DrawListPainter::path(const Path& path, float width, Color stroke, Color fill) {
  // Fill comes before stroke so that the outline lies on top. An open path is never filled, and an
  // unfit step in a filled path ends the call before the stroke as well.
  if (path.closed() && fill.a > 0) {
    if (!build_path(list_, path)) return;
    // Fewer than three points enclose no area; they are cleared by hand because no fill call
    // consumes them.
    if (list_->_Path.Size >= 3) {
      list_->PathFillConvex(to_imgui(fill));
    } else {
      list_->PathClear();
    }
  }
  auto w = drawable_length(width);
  if (!w || *w == 0.0F || stroke.a == 0) return;
  // PathFillConvex emptied the buffer, so the steps are laid a second time for the outline.
  if (!build_path(list_, path)) return;
  if (list_->_Path.Size < 2) {
    list_->PathClear();
    return;
  }
  list_->PathStroke(to_imgui(stroke), path.closed() ? ImDrawFlags_Closed : 0, *w);
}
void DrawListPainter::mesh(std::span<const MeshVertex> vertices,
                           std::span<const std::uint32_t> indices, TextureId texture) {
  if (indices.empty() || indices.size() % 3 != 0) return;
  // The largest index is checked once for the whole mesh. Passing also proves there is at least
  // one vertex, which the read of vertices.front() below relies on.
  if (*std::max_element(indices.begin(), indices.end()) >= vertices.size()) return;
  for (const auto& vx : vertices) {
    if (!finite(vx.pos) || !finite(vx.uv)) return;
  }
  const bool textured = texture != nullptr;
  if (textured) list_->PushTextureID(texture);
  // Without a texture of its own the mesh samples the atlas's white pixel at each corner, which
  // leaves the vertex colours as they are.
  const ImVec2 white = v(white_pixel_uv(list_));
  // A mesh's corners mostly share their colour with the corner before: each is converted once.
  Color last_colour = vertices.front().color;
  ImU32 last_packed = to_imgui(last_colour);
  auto write = [&](const MeshVertex& vx) {
    if (!(vx.color == last_colour)) {
      last_colour = vx.color;
      last_packed = to_imgui(last_colour);
    }
    list_->PrimWriteVtx(v(clamp_point(vx.pos)), textured ? v(vx.uv) : white, last_packed);
  };
  // With 16-bit indices a draw list holds 65536 corners per command; back ends that honour vertex
  // offsets let it start new commands, others cap the whole list.
  constexpr std::size_t INDEX_LIMIT = sizeof(ImDrawIdx) >= 4 ? SIZE_MAX : std::size_t{1} << 16;
  const bool offsets = (list_->Flags & ImDrawListFlags_AllowVtxOffset) != 0;
  auto room = [&] {
    // The min keeps the unsigned subtraction from wrapping. With 16-bit indices and 60000 corners
    // in use, 5536 remain.
    return INDEX_LIMIT - std::min<std::size_t>(INDEX_LIMIT, list_->_VtxCurrentIdx);
  };
  if (vertices.size() < INDEX_LIMIT && (offsets || vertices.size() < room())) {
    list_->PrimReserve(static_cast<int>(indices.size()), static_cast<int>(vertices.size()));
    // Read after PrimReserve, which may start a new vertex offset and reset the current index to
    // 0, and before the writes, because PrimWriteVtx advances it.
    const auto base = static_cast<std::size_t>(list_->_VtxCurrentIdx);
    for (const auto& vx : vertices) write(vx);
    for (auto i : indices) list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
  } else {
    // Too many corners for the indices: triangles in batches, each with corners of its own.
    constexpr std::size_t BATCH = 3 * 20000;
    for (std::size_t start = 0; start < indices.size(); start += BATCH) {
      std::size_t n = std::min(BATCH, indices.size() - start);
      if (!offsets) n = std::min(n, (room() - 1) / 3 * 3);
      if (n == 0) break;
      list_->PrimReserve(static_cast<int>(n), static_cast<int>(n));
      const auto base = static_cast<std::size_t>(list_->_VtxCurrentIdx);
      for (std::size_t k = 0; k < n; ++k) {
        write(vertices[indices[start + k]]);
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
      }
    }
  }
  if (textured) list_->PopTextureID();
}
void DrawListPainter::text(Vec2 pos, FontRole role, float size, std::string_view text, Color color,
                           const TextLayout& layout) {
  if (!finite(pos) || text.empty()) return;
  float px = ui_.text_pixels(role, size);
  ImFont* f = ui_.font_for_text(role, px, text);
  if (f == nullptr) return;
  // The font must be known first, as the size drawn depends on it. From here px is both the glyph
  // size and the line height.
  px = Context::drawn_pixels(f, px);
  pos = clamp_point(pos);
  const bool clip = layout.clip.has_value();
  if (clip) {
    auto c = drawable_rect(*layout.clip);
    // An unfit clip draws no text at all, and returning before the push leaves the clip stack
    // balanced.
    if (!c) return;
    list_->PushClipRect(v(c->min), v(c->max), true);
  }
  // Read after the push, so that it already holds the layout's clip intersected with the one in
  // force.
  const ImVec4 bounds = list_->_CmdHeader.ClipRect;
  // Lines below the visible part are not laid out at all (a 10 MB comment costs its first page).
  std::size_t max_lines = SIZE_MAX;
  if (bounds.w < pos.y) {
    max_lines = 0;
  } else if (std::isfinite(bounds.w)) {
    // From y 100 to a bottom at 400 with 20-pixel lines this gives 300 / 20 + 1 = 16; the extra
    // one covers a last line that is partly visible.
    max_lines = static_cast<std::size_t>((bounds.w - pos.y) / px) + 1;
  }
  const float box = std::isfinite(layout.width) ? std::max(0.0F, layout.width) : 0.0F;
  auto lines = layout_lines(f, px, text, layout.wrap ? box : 0.0F, max_lines);
  float block = box;
  // Without a usable width, lines are aligned against the widest line laid out, so lines cut off
  // by max_lines have no say in it.
  if (block <= 0.0F) {
    for (const auto& l : lines) block = std::max(block, l.width);
  }
  const ImU32 col = to_imgui(color);
  float y = pos.y;
  for (const auto& l : lines) {
    float x = pos.x;
    if (layout.align == Align::Center) x += (block - l.width) / 2;
    if (layout.align == Align::Right) x += block - l.width;
    // A line whose bottom edge reaches the clip's top is still drawn. Skipped and empty lines
    // advance y all the same, so those below keep their place.
    if (y + px >= bounds.y && !l.text.empty()) {
      // The wrap width is 0 because the lines are already broken; bounds makes ImGui trim glyphs
      // against the clip while it builds them.
      list_->AddText(f, px, {x, y}, col, l.text.data(), l.text.data() + l.text.size(), 0.0F,
                     &bounds);
    }
    y += px;
  }
  if (clip) list_->PopClipRect();
}
void DrawListPainter::image(TextureId texture, const Rect& r, const Rect& uv, Color tint) {
  auto rect = drawable_rect(r);
  // The texture coordinates need only be finite: they are neither ordered nor clamped, so swapped
  // corners mirror the picture.
  if (!rect || texture == nullptr || !finite(uv.min) || !finite(uv.max)) return;
  list_->AddImage(texture, v(rect->min), v(rect->max), v(uv.min), v(uv.max), to_imgui(tint));
}
void DrawListPainter::push_clip(const Rect& r) {
  // An unfit rectangle clips everything away (the pop still matches).
  auto rect = drawable_rect(r).value_or(Rect{});
  // The new clip is intersected with the current one, so a nested clip can only narrow the area.
  list_->PushClipRect(v(rect.min), v(rect.max), true);
}
void DrawListPainter::pop_clip() { list_->PopClipRect(); }

void RecordingPainter::rect_filled(const Rect& r, float rounding, Color fill, Corners corners) {
  // Arguments are recorded as given, without the checks and clamping of the drawing side, so a
  // recording also holds shapes that would not be drawn.
  ops_.emplace_back(paint::RectFilled{r, rounding, fill, corners});
}
void RecordingPainter::rect_stroke(const Rect& r, float rounding, float width, Color stroke,
                                   Corners corners) {
  ops_.emplace_back(paint::RectStroke{r, rounding, width, stroke, corners});
}
void RecordingPainter::line(Vec2 a, Vec2 b, float width, Color stroke) {
  ops_.emplace_back(paint::Line{a, b, width, stroke});
}
void RecordingPainter::polyline(std::span<const Vec2> points, bool closed, float width,
                                Color stroke) {
  // The points are copied because a span only borrows the caller's storage, which may be gone when
  // the recording is read.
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
void RecordingPainter::arc(Vec2 center, float radius, float from, float to, float width,
                           Color stroke) {
  ops_.emplace_back(paint::Arc{center, radius, from, to, width, stroke});
}
void RecordingPainter::path(const Path& path, float width, Color stroke, Color fill) {
  ops_.emplace_back(paint::PathOp{path, width, stroke, fill});
}
void RecordingPainter::mesh(std::span<const MeshVertex> vertices,
                            std::span<const std::uint32_t> indices, TextureId texture) {
  // Vertices and indices are copied as they come; an index past the vertices is recorded too. The
  // texture is kept as a handle.
  ops_.emplace_back(
      paint::Mesh{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, texture});
}
void RecordingPainter::text(Vec2 pos, FontRole role, float size, std::string_view text, Color color,
                            const TextLayout& layout) {
  // The characters are copied into a string of the operation's own, since the view does not keep
  // them alive.
  ops_.emplace_back(paint::Text{pos, role, size, std::string(text), color, layout});
}
void RecordingPainter::image(TextureId texture, const Rect& r, const Rect& uv, Color tint) {
  ops_.emplace_back(paint::Image{texture, r, uv, tint});
}
void RecordingPainter::push_clip(const Rect& r) { ops_.emplace_back(paint::PushClip{r}); }
void RecordingPainter::pop_clip() { ops_.emplace_back(paint::PopClip{}); }

}  // namespace tavro::ui::toolkit
