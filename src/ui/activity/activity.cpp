/*
 * Computes the animated colour wash that shows activity on the board, and the labels and figures
 * that go with it. paint_activity_wash samples colours on a grid and appends coloured quads to a
 * mesh; the rainbow takes its colours from gradient noise, the other styles from fixed colours or
 * a sine of position or phase. The noise exists twice, once per point and once per row, and both
 * must give equal results. The progress functions keep no state of their own: the caller holds the
 * tracker between calls.
 */
#include "ui/activity/activity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "i18n/localizer.h"

namespace tavro::ui::activity {

std::string style_label(std::uint8_t style) {
  static constexpr std::array<const char*, 10> IDS{
      "board-activity-rainbow",     "board-activity-blue-wave",  "board-activity-solid-blue",
      "board-activity-blue-pulse",  "board-activity-solid-gray", "board-activity-solid-green",
      "board-activity-gray-wave",   "board-activity-gray-pulse", "board-activity-green-wave",
      "board-activity-green-pulse",
  };
  // A style outside the table gets the first label instead of an index past the end.
  return i18n::tr(style <= 9 ? IDS[style] : IDS[0]);
}

bool style_moves(std::uint8_t style) {
  if (style > 9) return false;
  const auto s = static_cast<ActivityStyle>(style);
  return s != ActivityStyle::Solid && s != ActivityStyle::SolidGray &&
         s != ActivityStyle::SolidGreen;
}

namespace {

// A fixed permutation of the 256 byte values (the first sixteen as the wash was designed with).
constexpr std::array<std::uint8_t, 256> make_permutation() {
  std::array<std::uint8_t, 256> p{};
  constexpr std::array<std::uint8_t, 16> head{36, 106, 163, 61,  117, 249, 93,  44,
                                              24, 128, 191, 220, 65,  199, 238, 229};
  // Marks the bytes already placed, since a permutation must hold each value exactly once.
  std::array<bool, 256> used{};
  std::size_t n = 0;
  for (auto v : head) {
    p[n++] = v;
    used[v] = true;
  }
  // The rest in a fixed shuffled order: multiples of a unit modulo 256, skipping those taken.
  for (std::size_t k = 0; n < 256; ++k) {
    // 167 is odd, so k = 0 to 255 gives every byte once and the loop is sure to fill the table.
    // The order starts 13, 180, 91.
    const auto v = static_cast<std::uint8_t>((k * 167U + 13U) & 255U);
    if (used[v]) continue;
    used[v] = true;
    p[n++] = v;
  }
  return p;
}
constexpr std::array<std::uint8_t, 256> PERM = make_permutation();

// The mask lets callers pass a sum such as A + 1 = 256, which wraps to entry 0.
int P(int i) { return PERM[static_cast<std::size_t>(i & 255)]; }

// Goes from 0 to 1 with first and second derivatives of zero at both ends, so neighbouring noise
// cells join without a visible crease; fade(0.5) is 0.5.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double lerp(double t, double a, double b) { return a + t * (b - a); }
// Gives the dot product of the offset (u, v, w) with a direction chosen by the low four bits of
// the hash: two of the three components, each with its own sign. Hash 0 gives u + v, hash 9 gives
// w - v.
double grad(int hash, double u, double v, double w) {
  const int k = hash & 15;
  double first = k < 8 ? u : v;
  double second = k < 4 ? v : (k == 12 || k == 14) ? u : w;
  if ((hash & 1) != 0) first = -first;
  if ((hash & 2) != 0) second = -second;
  return first + second;
}

// The clamp comes before the cast because converting an out-of-range double to a byte is
// undefined; the fraction is cut off, not rounded.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

double srgb_encode(double x) {
  return x < 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
}

// round(encode(x) * 255) without a power per channel: the linear values where the rounded byte
// steps up, found once by bisection (encode is increasing), then a search of 8 steps per channel.
struct SrgbSteps {
  std::array<double, 256> up{};  // up[b]: the least x whose byte is above b (b < 255)
  SrgbSteps() {
    for (int b = 0; b < 255; ++b) {
      double lo = 0;
      double hi = 1;
      // Sixty halvings narrow the interval to the limits of a double. `hi` always stays on the
      // side that rounds above b, so x >= up[b] means a byte greater than b.
      for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        if (std::round(srgb_encode(mid) * 255.0) > b) {
          hi = mid;
        } else {
          lo = mid;
        }
      }
      up[static_cast<std::size_t>(b)] = hi;
    }
    // Lies above every clamped input, so the last entry never counts as a step.
    up[255] = 2.0;
    for (std::size_t i = 0; i < start.size(); ++i) {
      const double x = static_cast<double>(i) / static_cast<double>(start.size());
      std::size_t b = 0;
      while (b < 255 && x >= up[b]) ++b;
      start[i] = static_cast<std::uint8_t>(b);
    }
  }
  // start[i]: the byte at the low end of the cell i / 4096.
  std::array<std::uint8_t, 4096> start{};
};

// Takes a linear value and gives its sRGB byte. The table is built on the first call and shared
// afterwards.
std::uint8_t srgb_byte(double x) {
  static const SrgbSteps steps;
  // Scaling by 4095 keeps x = 1 inside the table. The cell's low end, cell / 4096, is then never
  // above x, so the starting byte is never too high and the search only has to go up: x = 0.5
  // starts from cell 2047.
  const auto cell = static_cast<std::size_t>(std::clamp(x, 0.0, 1.0) * 4095.0);
  std::size_t b = steps.start[cell];
  while (b < 255 && x >= steps.up[b]) ++b;  // a step or two within the cell
  return static_cast<std::uint8_t>(b);
}

// Gives c * a / 255 rounded to nearest without a division. For c = 200 and a = 128, t is 25728, t
// >> 8 is 100, and 25828 >> 8 gives 100.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
  const unsigned t = static_cast<unsigned>(c) * a + 128U;
  return static_cast<std::uint8_t>((t + (t >> 8U)) >> 8U);
}

// The rainbow's colour for a noise value, premultiplied by the (truncated) alpha byte.
toolkit::Color rainbow_color(double n, std::uint8_t a) {
  // Maps noise from -1..1 to one turn of the hue circle, so both extremes give the same red. Noise
  // 0 gives hue 0.5, sector 3 with f = 0: low red, full green and blue, which is cyan.
  double hue = (n + 1.0) / 2.0;
  hue -= std::floor(hue);  // a remainder that is never negative
  const double s = hue * 6.0;
  const int k = std::clamp(static_cast<int>(std::floor(s)), 0, 5);
  const double f = s - k;
  // Of the three channels one is full, one is 0.15 and one moves: only that one is encoded here.
  static const std::uint8_t low = srgb_byte(0.15);
  static const std::uint8_t high = srgb_byte(1.0);
  // The moving channel runs between 0.15 and 1 in linear light (0.85 is the difference), so it
  // meets the fixed channels' values where two sectors join.
  auto moving = [](double c) { return srgb_byte(std::clamp(c, 0.0, 1.0)); };
  std::uint8_t r = high;
  std::uint8_t g = high;
  std::uint8_t b = high;
  switch (k) {
    case 0:
      g = moving(1 - 0.85 * (1 - f)), b = low;
      break;
    case 1:
      r = moving(1 - 0.85 * f), b = low;
      break;
    case 2:
      r = low, b = moving(1 - 0.85 * (1 - f));
      break;
    case 3:
      r = low, g = moving(1 - 0.85 * f);
      break;
    case 4:
      r = moving(1 - 0.85 * (1 - f)), g = low;
      break;
    default:
      g = low, b = moving(1 - 0.85 * f);
      break;
  }
  // Straight colour encoded to sRGB, then premultiplied by the (truncated) alpha byte.
  if (a == 255) return {r, g, b, a};
  return {premultiply(r, a), premultiply(g, a), premultiply(b, a), a};
}

}  // namespace

// Gradient noise in the manner of Perlin: hashes the eight corners of the unit cell around the
// point, takes each corner's gradient at the point's offset and blends the eight values with the
// faded fractions. The result is 0 at whole-number coordinates and the pattern repeats every 256
// units on each axis.
double noise3(double x, double y, double z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return 0;
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const double fz = std::floor(z);
  // The low byte of each cell; coordinates beyond 2^52 have no fraction left and count as 0.
  auto low_byte = [](double f) {
    // The bound also keeps the conversion to long long defined. Masking works for negative cells
    // too: -1 becomes 255, whose upper neighbour wraps to 0, so the pattern continues across zero.
    return std::abs(f) < 4.5e15 ? static_cast<int>(static_cast<long long>(f) & 255) : 0;
  };
  const int X = low_byte(fx);
  const int Y = low_byte(fy);
  const int Z = low_byte(fz);
  x -= fx;
  y -= fy;
  z -= fz;
  const double u = fade(x);
  const double v = fade(y);
  const double w = fade(z);
  // Chained lookups mix X, then Y, then Z. A and B stand for the two x sides of the cell, the
  // second letter for the two y sides, and the + 1 inside the last lookup for the far z side.
  const int A = (P(X) + Y) & 255;
  const int AA = (P(A) + Z) & 255;
  const int AB = (P(A + 1) + Z) & 255;
  const int B = (P(X + 1) + Y) & 255;
  const int BA = (P(B) + Z) & 255;
  const int BB = (P(B + 1) + Z) & 255;
  const double r =
      lerp(w,
           lerp(v, lerp(u, grad(P(AA), x, y, z), grad(P(BA), x - 1, y, z)),
                lerp(u, grad(P(AB), x, y - 1, z), grad(P(BB), x - 1, y - 1, z))),
           lerp(v, lerp(u, grad(P(AA + 1), x, y, z - 1), grad(P(BA + 1), x - 1, y, z - 1)),
                lerp(u, grad(P(AB + 1), x, y - 1, z - 1), grad(P(BB + 1), x - 1, y - 1, z - 1))));
  return std::clamp(r, -1.0, 1.0);
}

namespace {

// noise3(xs[i] / 45, y, z) for a row of points, to the bit: the terms of y and z are worked out
// once, and the eight corner hashes once per unit cell the row crosses.
void noise_row(const float* xs, std::size_t count, double y, double z, double* out) {
  if (!std::isfinite(y) || !std::isfinite(z)) {
    std::fill(out, out + count, 0.0);
    return;
  }
  // This, the hashing and the order of the blending below must stay in step with noise3, or the
  // rows would differ from wash_color.
  auto low_byte = [](double f) {
    return std::abs(f) < 4.5e15 ? static_cast<int>(static_cast<long long>(f) & 255) : 0;
  };
  const double fy = std::floor(y);
  const double fz = std::floor(z);
  const int Y = low_byte(fy);
  const int Z = low_byte(fz);
  y -= fy;
  z -= fz;
  const double v = fade(y);
  const double w = fade(z);
  // No low byte equals -1, so the first finite point always fills the hashes.
  int cell = -1;
  int h[8] = {};
  for (std::size_t i = 0; i < count; ++i) {
    double x = static_cast<double>(xs[i]) / 45.0;
    if (!std::isfinite(x)) {
      out[i] = 0;
      continue;
    }
    const double fx = std::floor(x);
    const int X = low_byte(fx);
    // Comparing the low byte is enough, because the hashes depend on nothing else of x. With
    // points 10 apart and cells 45 wide, four or five neighbours share one set.
    if (X != cell) {
      cell = X;
      const int A = (P(X) + Y) & 255;
      const int AA = (P(A) + Z) & 255;
      const int AB = (P(A + 1) + Z) & 255;
      const int B = (P(X + 1) + Y) & 255;
      const int BA = (P(B) + Z) & 255;
      const int BB = (P(B + 1) + Z) & 255;
      // The index is the corner: 1 is added for the far x side, 2 for far y and 4 for far z.
      h[0] = P(AA), h[1] = P(BA), h[2] = P(AB), h[3] = P(BB);
      h[4] = P(AA + 1), h[5] = P(BA + 1), h[6] = P(AB + 1), h[7] = P(BB + 1);
    }
    x -= fx;
    const double u = fade(x);
    const double r =
        lerp(w,
             lerp(v, lerp(u, grad(h[0], x, y, z), grad(h[1], x - 1, y, z)),
                  lerp(u, grad(h[2], x, y - 1, z), grad(h[3], x - 1, y - 1, z))),
             lerp(v, lerp(u, grad(h[4], x, y, z - 1), grad(h[5], x - 1, y, z - 1)),
                  lerp(u, grad(h[6], x, y - 1, z - 1), grad(h[7], x - 1, y - 1, z - 1))));
    out[i] = std::clamp(r, -1.0, 1.0);
  }
}

// Opacity 0.5 gives 127, and anything below 1/255 gives 0, which the callers treat as invisible.
std::uint8_t alpha_byte(float opacity) {
  if (!std::isfinite(opacity)) opacity = 0;
  return static_cast<std::uint8_t>(
      std::clamp(static_cast<double>(opacity) * 255.0, 0.0, 255.0));  // truncated
}

}  // namespace

// Gives the premultiplied colour of one point. The rainbow's scales, 45 and 1.92, are repeated in
// paint_activity_wash and must match there.
toolkit::Color wash_color(std::uint8_t style, float x, float y, double phase, float opacity) {
  if (!std::isfinite(phase)) phase = 0;
  const std::uint8_t a = alpha_byte(opacity);
  if (a == 0) return toolkit::TRANSPARENT;
  if (style == static_cast<std::uint8_t>(ActivityStyle::Rainbow))
    return rainbow_color(noise3(x / 45.0, y / 45.0, phase * 1.92), a);
  toolkit::Color c;
  if (style == static_cast<std::uint8_t>(ActivityStyle::SolidGray)) {
    c = toolkit::rgb(150, 150, 150);
  } else if (style == static_cast<std::uint8_t>(ActivityStyle::SolidGreen)) {
    c = toolkit::rgb(50, 180, 95);
  } else {
    // The brightness of the non-rainbow shades, from 0 to 1. A style without a case below,
    // including one above 9, stays at 0.7, which in the blue branch gives (58, 151, 235).
    double h = 0.7;
    const double two_pi = 2.0 * std::numbers::pi;
    switch (style) {
      case 1:
      case 6:
      case 8:
        // A wave 80 units long that travels towards larger x, by 120 units for each unit of phase.
        h = 0.5 + 0.5 * std::sin(two_pi * (static_cast<double>(x) / 80.0 - 1.5 * phase));
        break;
      case 3:
      case 7:
      case 9:
        // Depends on phase alone, so the whole area brightens and dims together, once every pi / 2
        // of phase.
        h = 0.5 + 0.5 * std::sin(4.0 * phase);
        break;
      default:
        break;
    }
    if (style == 6 || style == 7) {
      const auto v = channel(80 + 100 * h);
      c = toolkit::rgb(v, v, v);
    } else if (style == 8 || style == 9) {
      c = toolkit::rgb(channel(20 + 40 * h), channel(110 + 100 * h), channel(40 + 80 * h));
    } else {
      c = toolkit::rgb(channel(30 + 40 * h), channel(95 + 80 * h), channel(190 + 65 * h));
    }
  }
  if (a == 255) return c;
  return {premultiply(c.r, a), premultiply(c.g, a), premultiply(c.b, a), a};
}

// Appends to the mesh and leaves what it already holds. A 25 by 10 rectangle becomes 3 by 1 cells:
// 8 grid colours, 12 vertices and 18 indices. An empty or non-finite rectangle adds nothing.
void paint_activity_wash(WashMesh& mesh, const toolkit::Rect& rect, std::uint8_t style,
                         double phase, float opacity) {
  const float w = rect.max.x - rect.min.x;
  const float h = rect.max.y - rect.min.y;
  if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0) return;
  // Bounded: a rectangle is never cut into more than 4096 columns or rows.
  const auto columns = static_cast<std::size_t>(std::clamp(std::ceil(w / 10.0F), 1.0F, 4096.0F));
  const auto rows = static_cast<std::size_t>(std::clamp(std::ceil(h / 10.0F), 1.0F, 4096.0F));
  // The grid's coordinates once, then one colour per grid point; the cells are written in place.
  std::vector<float> xs(columns + 1);
  std::vector<float> ys(rows + 1);
  for (std::size_t i = 0; i <= columns; ++i)
    xs[i] = rect.min.x + w * static_cast<float>(i) / static_cast<float>(columns);
  for (std::size_t j = 0; j <= rows; ++j)
    ys[j] = rect.min.y + h * static_cast<float>(j) / static_cast<float>(rows);
  // Cells that touch read the same grid entry, so their shared edges have equal colours.
  std::vector<toolkit::Color> grid((columns + 1) * (rows + 1));
  const std::uint8_t a = alpha_byte(opacity);
  // A rainbow with zero alpha takes the other branch, where wash_color returns transparent without
  // computing noise.
  if (style == static_cast<std::uint8_t>(ActivityStyle::Rainbow) && a != 0) {
    // The rainbow row by row: its noise shares each row's y and the phase.
    if (!std::isfinite(phase)) phase = 0;
    std::vector<double> noise(columns + 1);
    for (std::size_t j = 0; j <= rows; ++j) {
      noise_row(xs.data(), columns + 1, static_cast<double>(ys[j]) / 45.0, phase * 1.92,
                noise.data());
      for (std::size_t i = 0; i <= columns; ++i)
        grid[j * (columns + 1) + i] = rainbow_color(noise[i], a);
    }
  } else {
    for (std::size_t j = 0; j <= rows; ++j)
      for (std::size_t i = 0; i <= columns; ++i)
        grid[j * (columns + 1) + i] = wash_color(style, xs[i], ys[j], phase, opacity);
  }
  const std::size_t v0 = mesh.vertices.size();
  const std::size_t i0 = mesh.indices.size();
  mesh.vertices.resize(v0 + columns * rows * 4);
  mesh.indices.resize(i0 + columns * rows * 6);
  // The pointers are taken after both resizes, since growing a vector can move its storage.
  toolkit::MeshVertex* v = mesh.vertices.data() + v0;
  std::uint32_t* index = mesh.indices.data() + i0;
  // Indices count from the start of the whole mesh, so they begin after the vertices that were
  // already there.
  auto first = static_cast<std::uint32_t>(v0);
  for (std::size_t j = 0; j < rows; ++j) {
    const toolkit::Color* top = grid.data() + j * (columns + 1);
    const toolkit::Color* bottom = top + (columns + 1);
    for (std::size_t i = 0; i < columns; ++i) {
      v[0] = {{xs[i], ys[j]}, {0, 0}, top[i]};
      v[1] = {{xs[i + 1], ys[j]}, {0, 0}, top[i + 1]};
      v[2] = {{xs[i + 1], ys[j + 1]}, {0, 0}, bottom[i + 1]};
      v[3] = {{xs[i], ys[j + 1]}, {0, 0}, bottom[i]};
      // Two triangles, 0-1-2 and 0-2-3, share the diagonal from top left to bottom right.
      index[0] = first;
      index[1] = first + 1;
      index[2] = first + 2;
      index[3] = first;
      index[4] = first + 2;
      index[5] = first + 3;
      v += 4;
      index += 6;
      first += 4;
    }
  }
}

std::string progress_tooltip(bool busy, bool continuous, std::uint64_t done, std::uint64_t total) {
  return progress_tooltip(busy, continuous, done, total, false);
}

std::string progress_tooltip(bool busy, bool continuous, std::uint64_t done, std::uint64_t total,
                             bool positions) {
  // The order matters: idle wins over continuous, and the counts are shown only when neither
  // applies.
  if (!busy) return i18n::tr("board-progress-idle");
  if (continuous) return i18n::tr("board-progress-continuous");
  return i18n::tr(positions ? "board-progress-positions" : "board-progress-tasks",
                  {{"done", static_cast<double>(done)}, {"total", static_cast<double>(total)}});
}

// Derives a total from successive pending counts. Pending 5, 3, 6, 0 gives totals 5, 5, 8, 8 and
// done 0, 2, 2, 8: a rise adds to the total, a fall counts as done.
ProgressFigures track_progress(std::optional<ProgressTracker>& tracker, std::uint64_t generation,
                               std::uint64_t pending) {
  std::uint64_t total = pending;
  // A new generation, or work arriving after pending reached 0, starts a fresh batch: 4 pending
  // after the 0 above gives total 4, done 0.
  if (tracker && tracker->generation == generation && tracker->pending != 0) {
    total = tracker->total + (pending > tracker->pending ? pending - tracker->pending : 0);
  }
  // A count that went back past the total (work dropped) keeps done at 0, never wrapping.
  total = std::max(total, pending);
  tracker = ProgressTracker{generation, total, pending};
  return {total, total - pending};
}

double strip_fraction(bool continuous, std::uint64_t done, std::uint64_t total) {
  if (continuous) return 1.0;
  // A total of 0 is taken as 1, which avoids dividing by zero: with nothing done the strip is
  // empty. The cap holds when done exceeds total.
  return std::min(
      1.0, static_cast<double>(done) / static_cast<double>(std::max<std::uint64_t>(total, 1)));
}

}  // namespace tavro::ui::activity
