#pragma once
// app/gui/painter.h: what panels draw with.
//
// A Painter takes program colours (premultiplied, color.h) and points. DrawListPainter draws into
// an ImGui draw list (converting each colour to straight alpha at this boundary);
// RecordingPainter keeps every call as data, for tests that check what a panel drew.
//
//   gui::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
//   p.rect_filled(r, 4, theme.panel);
//   p.text({10, 10}, gui::FontRole::Body, "Black to play", gui::WHITE);

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/gui/color.h"
#include "app/gui/geometry.h"

struct ImDrawList;
struct ImFont;

namespace tavro::gui {

class Context;
enum class FontRole : std::uint8_t;

using TextureId = void*;

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void rect_filled(const Rect& r, float rounding, Color fill) = 0;
  virtual void rect_stroke(const Rect& r, float rounding, float width, Color stroke) = 0;
  virtual void line(Vec2 a, Vec2 b, float width, Color stroke) = 0;
  virtual void polyline(std::span<const Vec2> points, bool closed, float width, Color stroke) = 0;
  // A convex polygon, filled.
  virtual void convex_filled(std::span<const Vec2> points, Color fill) = 0;
  virtual void circle_filled(Vec2 center, float radius, Color fill) = 0;
  virtual void circle_stroke(Vec2 center, float radius, float width, Color stroke) = 0;
  // Text with its left-top corner at `pos`, in the font of `role` at `size` points (0: the role's
  // own size).
  virtual void text(Vec2 pos, FontRole role, float size, std::string_view text, Color color) = 0;
  virtual void image(TextureId texture, const Rect& r, const Rect& uv, Color tint) = 0;
  // Drawing is clipped to `r` until the matching pop_clip.
  virtual void push_clip(const Rect& r) = 0;
  virtual void pop_clip() = 0;
};

class DrawListPainter final : public Painter {
 public:
  // `ui` gives the fonts of the roles.
  DrawListPainter(ImDrawList* list, const Context& ui) : list_(list), ui_(ui) {}
  void rect_filled(const Rect& r, float rounding, Color fill) override;
  void rect_stroke(const Rect& r, float rounding, float width, Color stroke) override;
  void line(Vec2 a, Vec2 b, float width, Color stroke) override;
  void polyline(std::span<const Vec2> points, bool closed, float width, Color stroke) override;
  void convex_filled(std::span<const Vec2> points, Color fill) override;
  void circle_filled(Vec2 center, float radius, Color fill) override;
  void circle_stroke(Vec2 center, float radius, float width, Color stroke) override;
  void text(Vec2 pos, FontRole role, float size, std::string_view text, Color color) override;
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
  bool operator==(const RectFilled&) const = default;
};
struct RectStroke {
  Rect rect;
  float rounding;
  float width;
  Color stroke;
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
  bool operator==(const Text&) const = default;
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
                        CircleStroke, Text, Image, PushClip, PopClip>;
}  // namespace paint

class RecordingPainter final : public Painter {
 public:
  void rect_filled(const Rect& r, float rounding, Color fill) override;
  void rect_stroke(const Rect& r, float rounding, float width, Color stroke) override;
  void line(Vec2 a, Vec2 b, float width, Color stroke) override;
  void polyline(std::span<const Vec2> points, bool closed, float width, Color stroke) override;
  void convex_filled(std::span<const Vec2> points, Color fill) override;
  void circle_filled(Vec2 center, float radius, Color fill) override;
  void circle_stroke(Vec2 center, float radius, float width, Color stroke) override;
  void text(Vec2 pos, FontRole role, float size, std::string_view text, Color color) override;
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

}  // namespace tavro::gui
