#pragma once
// ui/toolkit/painter.h: what panels draw with.
//
// A Painter takes program colours (premultiplied, color.h) and points. DrawListPainter draws into
// an ImGui draw list (converting each colour to straight alpha at this boundary);
// RecordingPainter keeps every call as data, for tests that check what a panel drew.
//
//   gui::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
//   p.rect_filled(r, 4, theme.panel);
//   p.text({10, 10}, gui::FontRole::Body, 0, "Black to play", gui::WHITE);
//   p.text({10, 30}, gui::FontRole::Small, 0, comment, gui::WHITE,
//          {.width = 200, .wrap = true, .align = gui::Align::Right, .clip = panel_rect});
//
// Text sizes are in points; the painter draws them at the window's zoom, with the same rule as
// Context::measure_text and the widgets, so a measured width is the drawn width. Shapes whose
// numbers are not finite, or whose size is negative, are skipped; sizes beyond any screen are
// clamped (limits below).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"

struct ImDrawList;
struct ImFont;

namespace tavro::ui::toolkit {

class Context;
enum class FontRole : std::uint8_t;

using TextureId = void*;

// Which corners of a rectangle are rounded (when the rounding is above 0).
enum class Corners : std::uint8_t {
  None = 0,
  TopLeft = 1,
  TopRight = 2,
  BottomRight = 4,
  BottomLeft = 8,
  Top = TopLeft | TopRight,
  Bottom = BottomLeft | BottomRight,
  Left = TopLeft | BottomLeft,
  Right = TopRight | BottomRight,
  All = 15,
};
constexpr Corners operator|(Corners a, Corners b) {
  return static_cast<Corners>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Corners set, Corners corner) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(corner)) != 0;
}

// One corner of a mesh: where, where in the texture (0..1), and its colour (premultiplied).
struct MeshVertex {
  Vec2 pos;
  Vec2 uv;
  Color color;
  bool operator==(const MeshVertex&) const = default;
};

// How a text is laid out. With `width` above 0 the text lies in a box that wide starting at the
// position: each line is aligned in it and, with `wrap`, broken at word ends to fit it (a word
// longer than the box is broken where it overflows). Without a width, lines are aligned on the
// widest of them. `clip` limits the drawing to a rectangle.
enum class Align : std::uint8_t { Left, Center, Right };
struct TextLayout {
  float width = 0.0F;
  bool wrap = false;
  Align align = Align::Left;
  std::optional<Rect> clip = std::nullopt;
  bool operator==(const TextLayout&) const = default;
};

// A path of straight lines, circular arcs and cubic curves, stroked and/or filled as one shape.
// Angles are in radians, 0 pointing right and growing clockwise on the screen (y points down).
class Path {
 public:
  struct LineTo {
    Vec2 to;
    bool operator==(const LineTo&) const = default;
  };
  struct ArcTo {
    Vec2 center;
    float radius;
    float from;
    float to;
    bool operator==(const ArcTo&) const = default;
  };
  struct CurveTo {
    Vec2 control1, control2, to;
    bool operator==(const CurveTo&) const = default;
  };
  using Step = std::variant<LineTo, ArcTo, CurveTo>;

  Path& line_to(Vec2 to) {
    steps_.emplace_back(LineTo{to});
    return *this;
  }
  // An arc; a line joins it to the point before.
  Path& arc_to(Vec2 center, float radius, float from, float to) {
    steps_.emplace_back(ArcTo{center, radius, from, to});
    return *this;
  }
  Path& curve_to(Vec2 control1, Vec2 control2, Vec2 to) {
    steps_.emplace_back(CurveTo{control1, control2, to});
    return *this;
  }
  // The last point joins the first.
  Path& close() {
    closed_ = true;
    return *this;
  }
  [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }
  [[nodiscard]] bool closed() const { return closed_; }
  bool operator==(const Path&) const = default;

 private:
  std::vector<Step> steps_;
  bool closed_ = false;
};

// The limits the painters hold to (in points): coordinates beyond ±MAX_COORD are clamped, text
// is drawn at most MAX_TEXT_SIZE high.
inline constexpr float MAX_COORD = 100000.0F;
inline constexpr float MAX_TEXT_SIZE = 512.0F;
// A rectangle fit to draw: finite, not inverted, clamped to the limits; none to skip it.
std::optional<Rect> drawable_rect(const Rect& r);
// A stroke width or radius fit to draw: finite and not negative, clamped; none to skip.
std::optional<float> drawable_length(float length);
// The text size drawn for a requested one: the role's size for 0, negative or not finite, else
// at most MAX_TEXT_SIZE.
float text_size_or_role(FontRole role, float size);

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void rect_filled(const Rect& r, float rounding, Color fill,
                           Corners corners = Corners::All) = 0;
  virtual void rect_stroke(const Rect& r, float rounding, float width, Color stroke,
                           Corners corners = Corners::All) = 0;
  virtual void line(Vec2 a, Vec2 b, float width, Color stroke) = 0;
  virtual void polyline(std::span<const Vec2> points, bool closed, float width, Color stroke) = 0;
  // A convex polygon, filled.
  virtual void convex_filled(std::span<const Vec2> points, Color fill) = 0;
  virtual void circle_filled(Vec2 center, float radius, Color fill) = 0;
  virtual void circle_stroke(Vec2 center, float radius, float width, Color stroke) = 0;
  // An arc of a circle, stroked (angles as in Path).
  virtual void arc(Vec2 center, float radius, float from, float to, float width, Color stroke) = 0;
  // A path stroked `width` wide in `stroke` (nothing for width 0 or a transparent stroke) and,
  // when closed, filled with `fill` (the fill is for convex shapes).
  virtual void path(const Path& path, float width, Color stroke, Color fill) = 0;
  // Triangles: three indices into `vertices` each, textured with `texture` (none: plain colours).
  // A mesh with an index out of range, a count of indices not divisible by three, or a vertex
  // that is not finite, is skipped whole.
  virtual void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                    TextureId texture) = 0;
  // Text with its left-top corner at `pos`, in the font of `role` at `size` points (0: the role's
  // own size), laid out as `layout` says.
  virtual void text(Vec2 pos, FontRole role, float size, std::string_view text, Color color,
                    const TextLayout& layout = {}) = 0;
  virtual void image(TextureId texture, const Rect& r, const Rect& uv, Color tint) = 0;
  // Drawing is clipped to `r` until the matching pop_clip.
  virtual void push_clip(const Rect& r) = 0;
  virtual void pop_clip() = 0;
};

class DrawListPainter final : public Painter {
 public:
  // `ui` gives the fonts of the roles.
  DrawListPainter(ImDrawList* list, const Context& ui) : list_(list), ui_(ui) {}
  void rect_filled(const Rect& r, float rounding, Color fill,
                   Corners corners = Corners::All) override;
  void rect_stroke(const Rect& r, float rounding, float width, Color stroke,
                   Corners corners = Corners::All) override;
  void line(Vec2 a, Vec2 b, float width, Color stroke) override;
  void polyline(std::span<const Vec2> points, bool closed, float width, Color stroke) override;
  void convex_filled(std::span<const Vec2> points, Color fill) override;
  void circle_filled(Vec2 center, float radius, Color fill) override;
  void circle_stroke(Vec2 center, float radius, float width, Color stroke) override;
  void arc(Vec2 center, float radius, float from, float to, float width, Color stroke) override;
  void path(const Path& path, float width, Color stroke, Color fill) override;
  void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
            TextureId texture) override;
  void text(Vec2 pos, FontRole role, float size, std::string_view text, Color color,
            const TextLayout& layout = {}) override;
  void image(TextureId texture, const Rect& r, const Rect& uv, Color tint) override;
  void push_clip(const Rect& r) override;
  void pop_clip() override;

 private:
  ImDrawList* list_;
  const Context& ui_;
};

namespace paint {
struct RectFilled {
  Rect rect;
  float rounding;
  Color fill;
  Corners corners = Corners::All;
  bool operator==(const RectFilled&) const = default;
};
struct RectStroke {
  Rect rect;
  float rounding;
  float width;
  Color stroke;
  Corners corners = Corners::All;
  bool operator==(const RectStroke&) const = default;
};
struct Line {
  Vec2 a, b;
  float width;
  Color stroke;
  bool operator==(const Line&) const = default;
};
struct Polyline {
  std::vector<Vec2> points;
  bool closed;
  float width;
  Color stroke;
  bool operator==(const Polyline&) const = default;
};
struct ConvexFilled {
  std::vector<Vec2> points;
  Color fill;
  bool operator==(const ConvexFilled&) const = default;
};
struct CircleFilled {
  Vec2 center;
  float radius;
  Color fill;
  bool operator==(const CircleFilled&) const = default;
};
struct CircleStroke {
  Vec2 center;
  float radius;
  float width;
  Color stroke;
  bool operator==(const CircleStroke&) const = default;
};
struct Text {
  Vec2 pos;
  FontRole role;
  float size;
  std::string text;
  Color color;
  TextLayout layout = {};
  bool operator==(const Text&) const = default;
};
struct Arc {
  Vec2 center;
  float radius;
  float from, to;
  float width;
  Color stroke;
  bool operator==(const Arc&) const = default;
};
struct PathOp {
  Path path;
  float width;
  Color stroke;
  Color fill;
  bool operator==(const PathOp&) const = default;
};
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  TextureId texture;
  bool operator==(const Mesh&) const = default;
};
struct Image {
  TextureId texture;
  Rect rect, uv;
  Color tint;
  bool operator==(const Image&) const = default;
};
struct PushClip {
  Rect rect;
  bool operator==(const PushClip&) const = default;
};
struct PopClip {
  bool operator==(const PopClip&) const = default;
};
using Op = std::variant<RectFilled, RectStroke, Line, Polyline, ConvexFilled, CircleFilled,
                        CircleStroke, Text, Image, PushClip, PopClip, Arc, PathOp, Mesh>;
}  // namespace paint

class RecordingPainter final : public Painter {
 public:
  void rect_filled(const Rect& r, float rounding, Color fill,
                   Corners corners = Corners::All) override;
  void rect_stroke(const Rect& r, float rounding, float width, Color stroke,
                   Corners corners = Corners::All) override;
  void line(Vec2 a, Vec2 b, float width, Color stroke) override;
  void polyline(std::span<const Vec2> points, bool closed, float width, Color stroke) override;
  void convex_filled(std::span<const Vec2> points, Color fill) override;
  void circle_filled(Vec2 center, float radius, Color fill) override;
  void circle_stroke(Vec2 center, float radius, float width, Color stroke) override;
  void arc(Vec2 center, float radius, float from, float to, float width, Color stroke) override;
  void path(const Path& path, float width, Color stroke, Color fill) override;
  void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
            TextureId texture) override;
  void text(Vec2 pos, FontRole role, float size, std::string_view text, Color color,
            const TextLayout& layout = {}) override;
  void image(TextureId texture, const Rect& r, const Rect& uv, Color tint) override;
  void push_clip(const Rect& r) override;
  void pop_clip() override;

  [[nodiscard]] const std::vector<paint::Op>& ops() const { return ops_; }
  // The recorded calls of one kind, in order.
  template <class T>
  [[nodiscard]] std::vector<T> all() const {
    std::vector<T> out;
    for (const auto& op : ops_) {
      if (const T* t = std::get_if<T>(&op)) out.push_back(*t);
    }
    return out;
  }
  void clear() { ops_.clear(); }

 private:
  std::vector<paint::Op> ops_;
};

}  // namespace tavro::ui::toolkit
