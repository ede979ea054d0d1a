#include "thumbnailer/canvas.h"

#include <pixman.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>
#include <utility>

namespace tavro::thumbnailer {

namespace {

bool finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

double unit(std::uint8_t channel) { return channel / 255.0; }

// One ARGB32 pixel as cairo keeps it: a native-endian 32-bit word, alpha in the top byte.
Rgba8 decode(const unsigned char* p) {
  std::uint32_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return Rgba8{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
               static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

}  // namespace

std::optional<Path> Path::circle(float cx, float cy, float radius) {
  if (!finite({cx, cy, radius}) || radius < 0) return std::nullopt;
  Path path;
  path.m_segments.push_back(Segment{Op::Circle, {cx, cy, radius, 0, 0, 0}});
  return path;
}

void PathBuilder::move_to(float x, float y) {
  m_path.m_segments.push_back(Path::Segment{Path::Op::Move, {x, y, 0, 0, 0, 0}});
}

void PathBuilder::line_to(float x, float y) {
  m_path.m_segments.push_back(Path::Segment{Path::Op::Line, {x, y, 0, 0, 0, 0}});
}

void PathBuilder::cubic_to(float x1, float y1, float x2, float y2, float x, float y) {
  m_path.m_segments.push_back(Path::Segment{Path::Op::Cubic, {x1, y1, x2, y2, x, y}});
}

void PathBuilder::close() {
  m_path.m_segments.push_back(Path::Segment{Path::Op::Close, {0, 0, 0, 0, 0, 0}});
}

std::optional<Path> PathBuilder::finish() && {
  const auto& segments = m_path.m_segments;
  if (segments.empty() || segments.front().op != Path::Op::Move) return std::nullopt;
  for (const auto& s : segments) {
    for (float v : s.v) {
      if (!std::isfinite(v)) return std::nullopt;
    }
  }
  return std::move(m_path);
}

std::optional<RadialGradient> RadialGradient::make(float x0, float y0, float r0, float x1, float y1,
                                                   float r1, std::vector<GradientStop> stops) {
  if (!finite({x0, y0, r0, x1, y1, r1}) || r0 < 0 || r1 < 0 || stops.empty()) return std::nullopt;
  for (const auto& stop : stops) {
    if (!std::isfinite(stop.offset)) return std::nullopt;
  }
  RadialGradient g;
  g.m_x0 = x0;
  g.m_y0 = y0;
  g.m_r0 = r0;
  g.m_x1 = x1;
  g.m_y1 = y1;
  g.m_r1 = r1;
  g.m_stops = std::move(stops);
  return g;
}

std::optional<Canvas> Canvas::create(std::uint32_t side) {
  // cairo addresses pixels with int and keeps rows of 4 × side bytes.
  if (side == 0 || side > 32767) return std::nullopt;
  const int n = static_cast<int>(side);
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, n);
  if (stride <= 0) return std::nullopt;
  // The pixels live in a buffer of the canvas's own, cleared to transparent black, so that the
  // finished picture can be converted where it lies and handed on without a second buffer.
  std::vector<std::uint8_t> pixels;
  try {
    pixels.assign(static_cast<std::size_t>(stride) * side, 0);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, n, n, stride);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_t* cr = cairo_create(surface);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  // A new image surface is cleared to transparent black; the fixed state of every drawing:
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_identity_matrix(cr);
  return Canvas(surface, cr, side, std::move(pixels));
}

Canvas::Canvas(Canvas&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)),
      m_image(std::exchange(other.m_image, nullptr)),
      m_cr(std::exchange(other.m_cr, nullptr)),
      m_side(std::exchange(other.m_side, 0)),
      m_pixels(std::move(other.m_pixels)),
      m_circles(std::move(other.m_circles)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this != &other) {
    release();
    m_surface = std::exchange(other.m_surface, nullptr);
    m_image = std::exchange(other.m_image, nullptr);
    m_cr = std::exchange(other.m_cr, nullptr);
    m_side = std::exchange(other.m_side, 0);
    m_pixels = std::move(other.m_pixels);
    m_circles = std::move(other.m_circles);
  }
  return *this;
}

Canvas::~Canvas() { release(); }

void Canvas::release() {
  if (m_image) pixman_image_unref(std::exchange(m_image, nullptr));
  if (m_cr) cairo_destroy(std::exchange(m_cr, nullptr));
  if (m_surface) cairo_surface_destroy(std::exchange(m_surface, nullptr));
}

pixman_image* Canvas::image() {
  if (!m_image && m_surface) {
    m_image = pixman_image_create_bits_no_clear(
        PIXMAN_a8r8g8b8, static_cast<int>(m_side), static_cast<int>(m_side),
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_surface)),
        cairo_image_surface_get_stride(m_surface));
  }
  return m_image;
}

const std::vector<std::pair<double, double>>& Canvas::circle_outline(float radius) {
  for (const auto& [r, points] : m_circles) {
    if (r == radius) return points;
  }
  // The fewest corners (a multiple of 4, at least 8) whose edges stray at most CIRCLE_TOLERANCE
  // from the circle, with the corners a little outside it so that the edges lie on both sides.
  const double r = radius;
  std::size_t corners = 8;
  while (corners < 4096 &&
         r * (1 - std::cos(std::numbers::pi / static_cast<double>(corners))) > CIRCLE_TOLERANCE) {
    corners += 4;
  }
  const double sagitta = r * (1 - std::cos(std::numbers::pi / static_cast<double>(corners)));
  const double out = r + sagitta / 2;
  std::vector<std::pair<double, double>> points(corners);
  for (std::size_t i = 0; i < corners; ++i) {
    const double angle =
        2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(corners);
    points[i] = {out * std::cos(angle), out * std::sin(angle)};
  }
  if (m_circles.size() == CIRCLE_CACHE) m_circles.erase(m_circles.begin());
  m_circles.emplace_back(radius, std::move(points));
  return m_circles.back().second;
}

void Canvas::set_path(const Path& path) {
  cairo_new_path(m_cr);
  for (const auto& s : path.m_segments) {
    switch (s.op) {
      case Path::Op::Move:
        cairo_move_to(m_cr, s.v[0], s.v[1]);
        break;
      case Path::Op::Line:
        cairo_line_to(m_cr, s.v[0], s.v[1]);
        break;
      case Path::Op::Cubic:
        cairo_curve_to(m_cr, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]);
        break;
      case Path::Op::Close:
        cairo_close_path(m_cr);
        break;
      case Path::Op::Circle: {
        const double cx = s.v[0], cy = s.v[1];
        const auto& outline = circle_outline(s.v[2]);
        cairo_move_to(m_cr, cx + outline.front().first, cy + outline.front().second);
        for (std::size_t i = 1; i < outline.size(); ++i) {
          cairo_line_to(m_cr, cx + outline[i].first, cy + outline[i].second);
        }
        cairo_close_path(m_cr);
        break;
      }
    }
  }
}

bool Canvas::set_paint(const Paint& paint, cairo_pattern_t** pattern) {
  *pattern = nullptr;
  if (const auto* solid = std::get_if<Rgba8>(&paint)) {
    cairo_set_source_rgba(m_cr, unit(solid->r), unit(solid->g), unit(solid->b), unit(solid->a));
    return true;
  }
  const auto& g = std::get<RadialGradient>(paint);
  cairo_pattern_t* p = cairo_pattern_create_radial(g.m_x0, g.m_y0, g.m_r0, g.m_x1, g.m_y1, g.m_r1);
  for (const auto& stop : g.m_stops) {
    cairo_pattern_add_color_stop_rgba(p, stop.offset, unit(stop.colour.r), unit(stop.colour.g),
                                      unit(stop.colour.b), unit(stop.colour.a));
  }
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  if (cairo_pattern_status(p) != CAIRO_STATUS_SUCCESS) {
    cairo_pattern_destroy(p);
    return false;
  }
  cairo_set_source(m_cr, p);
  *pattern = p;
  return true;
}

void Canvas::fill(const Path& path, const Paint& paint) {
  if (!m_cr) return;
  cairo_pattern_t* pattern = nullptr;
  if (!set_paint(paint, &pattern)) return;
  set_path(path);
  cairo_fill(m_cr);
  if (pattern) cairo_pattern_destroy(pattern);
}

void Canvas::stroke(const Path& path, const Paint& paint, const Stroke& stroke) {
  if (!m_cr) return;
  if (!std::isfinite(stroke.width) || stroke.width < 0 || !std::isfinite(stroke.miter_limit)) {
    return;
  }
  cairo_pattern_t* pattern = nullptr;
  if (!set_paint(paint, &pattern)) return;
  set_path(path);
  cairo_set_line_width(m_cr, stroke.width);
  cairo_set_miter_limit(m_cr, stroke.miter_limit);
  cairo_stroke(m_cr);
  if (pattern) cairo_pattern_destroy(pattern);
}

void Canvas::fill(const AlphaMask& mask, Rgba8 colour, std::uint32_t x, std::uint32_t y) {
  if (!m_cr || mask.m_bytes.empty() || x >= m_side || y >= m_side) return;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      // cairo reads the mask and never writes it.
      const_cast<unsigned char*>(mask.m_bytes.data()), CAIRO_FORMAT_A8,
      static_cast<int>(mask.m_width), static_cast<int>(mask.m_height),
      static_cast<int>(mask.m_stride));
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_set_source_rgba(m_cr, unit(colour.r), unit(colour.g), unit(colour.b), unit(colour.a));
    cairo_mask_surface(m_cr, surface, x, y);
  }
  cairo_surface_destroy(surface);
}

void Canvas::draw(Canvas& other, std::int32_t x, std::int32_t y) {
  if (!m_cr || !other.m_surface || &other == this) return;
  pixman_image* const source = other.image();
  pixman_image* const target = image();
  if (!source || !target) return;
  // Laid on by the compositor that cairo's own drawing of the other canvas at a whole-pixel
  // offset would end in (the same pixels), without the set-up of a cairo drawing for each of
  // the few hundred small pictures a thumbnail lays; what lies beyond this canvas is left out.
  cairo_surface_flush(other.m_surface);
  cairo_surface_flush(m_surface);
  const auto side = static_cast<int>(other.m_side);
  pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, x, y, side, side);
  cairo_surface_mark_dirty_rectangle(m_surface, x, y, side, side);
}

std::optional<AlphaMask> AlphaMask::create(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > 32767 || height > 32767) return std::nullopt;
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, static_cast<int>(width));
  if (stride <= 0) return std::nullopt;
  AlphaMask mask;
  mask.m_width = width;
  mask.m_height = height;
  mask.m_stride = static_cast<std::size_t>(stride);
  try {
    mask.m_bytes.assign(mask.m_stride * height, 0);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  return mask;
}

void AlphaMask::clear() { std::fill(m_bytes.begin(), m_bytes.end(), std::uint8_t{0}); }

const unsigned char* Canvas::pixels() {
  if (!m_surface) return nullptr;
  cairo_surface_flush(m_surface);
  return cairo_image_surface_get_data(m_surface);
}

Rgba8 Canvas::premultiplied(std::uint32_t x, std::uint32_t y) {
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface));
  return decode(pixels() + y * stride + std::size_t{x} * 4);
}

std::vector<std::uint8_t> Canvas::premultiplied_rgba() {
  if (!m_surface) return {};
  const unsigned char* data = pixels();
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface));
  std::vector<std::uint8_t> out(std::size_t{m_side} * m_side * 4);
  std::size_t i = 0;
  for (std::uint32_t y = 0; y < m_side; ++y) {
    const unsigned char* row = data + y * stride;
    for (std::uint32_t x = 0; x < m_side; ++x) {
      const Rgba8 p = decode(row + std::size_t{x} * 4);
      out[i++] = p.r;
      out[i++] = p.g;
      out[i++] = p.b;
      out[i++] = p.a;
    }
  }
  return out;
}

std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha) {
  // channel × 255 / alpha, rounded half up: floor((2 × channel × 255 + alpha) / (2 × alpha)).
  const unsigned value = (2u * channel * 255u + alpha) / (2u * alpha);
  return static_cast<std::uint8_t>(value > 255u ? 255u : value);
}

namespace {
// One premultiplied ARGB32 pixel (native word order) as straight r, g, b, a bytes; a fully
// transparent pixel becomes 0, 0, 0, 0 and opaque pixels need no division.
inline void write_straight(std::uint32_t word, std::uint8_t* o) {
  const auto a = static_cast<std::uint8_t>(word >> 24);
  if (a == 255) {
    o[0] = static_cast<std::uint8_t>(word >> 16);
    o[1] = static_cast<std::uint8_t>(word >> 8);
    o[2] = static_cast<std::uint8_t>(word);
    o[3] = 255;
  } else if (a != 0) {
    o[0] = unpremultiply(static_cast<std::uint8_t>(word >> 16), a);
    o[1] = unpremultiply(static_cast<std::uint8_t>(word >> 8), a);
    o[2] = unpremultiply(static_cast<std::uint8_t>(word), a);
    o[3] = a;
  } else {
    std::memset(o, 0, 4);
  }
}
}  // namespace

std::vector<std::uint8_t> Canvas::straight_rgba() {
  if (!m_surface) return {};
  const unsigned char* data = pixels();
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface));
  // Allocated once, at its full size, before the conversion.
  std::vector<std::uint8_t> out(std::size_t{m_side} * m_side * 4);
  std::uint8_t* o = out.data();
  for (std::uint32_t y = 0; y < m_side; ++y) {
    const unsigned char* row = data + y * stride;
    for (std::uint32_t x = 0; x < m_side; ++x, o += 4) {
      std::uint32_t word = 0;
      std::memcpy(&word, row + std::size_t{x} * 4, sizeof word);
      write_straight(word, o);
    }
  }
  return out;
}

std::vector<std::uint8_t> Canvas::take_straight_rgba() && {
  if (!m_surface) return {};
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface));
  if (stride != std::size_t{m_side} * 4) return straight_rgba();
  cairo_surface_flush(m_surface);
  // Each pixel's four bytes are read as one word before they are rewritten in place. Most
  // pixels are opaque: four of them in a row are turned round word by word, with no look at
  // each one's alpha (on a little-endian machine a word holds b, g, r, a and the picture wants
  // r, g, b, a, so red and blue change places).
  std::uint8_t* o = m_pixels.data();
  const std::size_t count = std::size_t{m_side} * m_side;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 4 <= count; i += 4, o += 16) {
      std::uint32_t words[4];
      std::memcpy(words, o, sizeof words);
      if ((words[0] & words[1] & words[2] & words[3]) >> 24 != 0xFF) {
        for (int k = 0; k < 4; ++k) write_straight(words[k], o + 4 * k);
        continue;
      }
      for (auto& w : words) w = (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
      std::memcpy(o, words, sizeof words);
    }
  }
  for (; i < count; ++i, o += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, o, sizeof word);
    write_straight(word, o);
  }
  // The drawing is over: cairo lets go of the pixels before they leave.
  release();
  m_side = 0;
  return std::move(m_pixels);
}

void stroke_line(Canvas& canvas, const Paint& paint, const Stroke& stroke, float x1, float y1,
                 float x2, float y2) {
  PathBuilder builder;
  builder.move_to(x1, y1);
  builder.line_to(x2, y2);
  if (auto path = std::move(builder).finish()) canvas.stroke(*path, paint, stroke);
}

}  // namespace tavro::thumbnailer
