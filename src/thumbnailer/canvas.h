#pragma once
// thumbnailer/canvas.h: the small vector-drawing layer the thumbnail is drawn with.
// A square canvas of premultiplied RGBA pixels (cairo underneath), paths of lines and
// cubic curves, solid and radial-gradient paints, anti-aliased non-zero fills and strokes
// with butt caps and miter joins, always in the canvas's own pixel coordinates.
//   auto canvas = Canvas::create(256);
//   PathBuilder b; b.move_to(0, 0); b.line_to(10, 10);
//   if (auto path = std::move(b).finish()) canvas->stroke(*path, Paint{Rgba8{60, 42, 24, 255}},
//   Stroke{1});

#include <cairo.h>

union pixman_image;  // pixman.h

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tavro::thumbnailer {

// Four 8-bit channels, straight (not premultiplied) alpha.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba8&) const = default;
};

// A path ready to be drawn: only finite coordinates, starting with a move.
class Path {
 public:
  // A full circle around (cx, cy); nothing when a value is not finite or the radius is negative.
  [[nodiscard]] static std::optional<Path> circle(float cx, float cy, float radius);

 private:
  friend class PathBuilder;
  friend class Canvas;
  enum class Op : std::uint8_t { Move, Line, Cubic, Close, Circle };
  struct Segment {
    Op op;
    float v[6];
  };
  std::vector<Segment> m_segments;
};

class PathBuilder {
 public:
  void move_to(float x, float y);
  void line_to(float x, float y);
  void cubic_to(float x1, float y1, float x2, float y2, float x, float y);
  void close();
  // The path, or nothing when it is empty, does not begin with a move, or holds a
  // coordinate that is not finite.
  [[nodiscard]] std::optional<Path> finish() &&;

 private:
  Path m_path;
};

struct GradientStop {
  float offset = 0;
  Rgba8 colour;
};

// A gradient between the circle (x0, y0, r0), which carries offset 0, and the circle
// (x1, y1, r1), which carries offset 1; padded beyond both.
class RadialGradient {
 public:
  // Nothing when a value is not finite, a radius is negative or no stop is given.
  [[nodiscard]] static std::optional<RadialGradient> make(float x0, float y0, float r0, float x1,
                                                          float y1, float r1,
                                                          std::vector<GradientStop> stops);

 private:
  friend class Canvas;
  RadialGradient() = default;
  float m_x0 = 0, m_y0 = 0, m_r0 = 0, m_x1 = 0, m_y1 = 0, m_r1 = 0;
  std::vector<GradientStop> m_stops;
};

using Paint = std::variant<Rgba8, RadialGradient>;

// A coverage mask of width × height pixels, one byte each (0 none, 255 full), for a paint that
// is worked out pixel by pixel instead of through a path: starts empty.
class AlphaMask {
 public:
  // Nothing when a side is 0 or above what a canvas takes, or the bytes cannot be allocated.
  [[nodiscard]] static std::optional<AlphaMask> create(std::uint32_t width, std::uint32_t height);

  [[nodiscard]] std::uint32_t width() const { return m_width; }
  [[nodiscard]] std::uint32_t height() const { return m_height; }
  [[nodiscard]] std::uint8_t at(std::uint32_t x, std::uint32_t y) const {
    return m_bytes[std::size_t{y} * m_stride + x];
  }
  // Adds coverage `a` to the pixel (x, y), below width() and height(): it becomes
  // 1 - (1 - old)(1 - a), which is what drawing the two in turn through source-over leaves.
  void add(std::uint32_t x, std::uint32_t y, std::uint8_t a) {
    std::uint8_t& pixel = m_bytes[std::size_t{y} * m_stride + x];
    // old + a - old × a / 255, the product rounded as the compositor rounds it.
    const unsigned product = unsigned{pixel} * a + 128u;
    pixel = static_cast<std::uint8_t>(pixel + a - ((product + (product >> 8)) >> 8));
  }
  // Every pixel back to no coverage.
  void clear();

 private:
  friend class Canvas;
  AlphaMask() = default;
  std::uint32_t m_width = 0, m_height = 0;
  std::size_t m_stride = 0;  // bytes a row, as the rasterizer wants its masks laid out
  std::vector<std::uint8_t> m_bytes;
};

// Stroke style: butt caps, miter joins, no dash.
struct Stroke {
  float width = 1;
  float miter_limit = 4;
};

class Canvas {
 public:
  // A fully transparent canvas of side × side pixels, or nothing when the side is 0 or
  // the pixels cannot be allocated.
  [[nodiscard]] static std::optional<Canvas> create(std::uint32_t side);

  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  // Non-zero fill, anti-aliased, source-over.
  void fill(const Path& path, const Paint& paint);
  // Stroke with the given width and miter limit, butt caps, miter joins, anti-aliased.
  void stroke(const Path& path, const Paint& paint, const Stroke& stroke);
  // Draws `colour` source-over through the mask laid with its top left corner on pixel
  // (x, y): each pixel under it gets the colour at the mask's coverage; what lies beyond the
  // canvas is left out.
  void fill(const AlphaMask& mask, Rgba8 colour, std::uint32_t x = 0, std::uint32_t y = 0);

  // Draws all of `other` source-over with its top left corner on pixel (x, y); what lies
  // beyond this canvas is left out.
  void draw(Canvas& other, std::int32_t x, std::int32_t y);

  [[nodiscard]] std::uint32_t side() const { return m_side; }
  // The premultiplied pixel at (x, y), both below side().
  [[nodiscard]] Rgba8 premultiplied(std::uint32_t x, std::uint32_t y);
  // The premultiplied pixels, row after row, four bytes each in r, g, b, a order.
  [[nodiscard]] std::vector<std::uint8_t> premultiplied_rgba();

  // Straight RGBA bytes of the whole canvas, row after row from the top: an opaque pixel is
  // copied, any other has each colour channel divided by its alpha (c × 255 / a, rounded
  // half up, at most 255); a transparent pixel becomes 0, 0, 0, 0.
  [[nodiscard]] std::vector<std::uint8_t> straight_rgba();
  // The same bytes, converted where the pixels lie and handed over without a copy; the canvas
  // is left empty (side 0, nothing more can be drawn or read).
  [[nodiscard]] std::vector<std::uint8_t> take_straight_rgba() &&;

 private:
  Canvas(cairo_surface_t* surface, cairo_t* cr, std::uint32_t side,
         std::vector<std::uint8_t> pixels)
      : m_surface(surface), m_cr(cr), m_side(side), m_pixels(std::move(pixels)) {}
  void set_path(const Path& path);
  // The corners of a circle of `radius` around (0, 0), kept for the few radii a picture uses.
  // A circle is drawn as this polygon: flattened once per radius rather than once per circle
  // (every stone of a picture has the same two radii), and with no more corners than the
  // tolerance needs, which the scan converter's cost follows.
  const std::vector<std::pair<double, double>>& circle_outline(float radius);
  static constexpr double CIRCLE_TOLERANCE = 0.1;  // pixels, as cairo flattens curves
  static constexpr std::size_t CIRCLE_CACHE = 4;
  // Sets the source; false when the paint cannot be made (the drawing is then skipped).
  bool set_paint(const Paint& paint, cairo_pattern_t** pattern);
  const unsigned char* pixels();
  // The same pixels as the compositor sees them, made when first needed.
  pixman_image* image();
  void release();

  cairo_surface_t* m_surface = nullptr;
  pixman_image* m_image = nullptr;
  cairo_t* m_cr = nullptr;
  std::uint32_t m_side = 0;
  std::vector<std::uint8_t> m_pixels;  // what the surface draws into, rows of 4 × side bytes
  std::vector<std::pair<float, std::vector<std::pair<double, double>>>> m_circles;
};

// Strokes the one segment (x1, y1)-(x2, y2); draws nothing when the path cannot be built.
void stroke_line(Canvas& canvas, const Paint& paint, const Stroke& stroke, float x1, float y1,
                 float x2, float y2);

// The straight value of one premultiplied colour channel under `alpha` (which is not 0).
[[nodiscard]] std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha);

}  // namespace tavro::thumbnailer
