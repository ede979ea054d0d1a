#include "ui/board/stones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

#include "base/log.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/memory.h"
#include "ui/toolkit/textures.h"

namespace tavro::ui::board {

namespace {

constexpr std::string_view STONES_TARGET = "board";

struct V3 {
  double x, y, z;
};
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Shading {
  double a, b, s;
  int e;
  double f0, w1, w2, sky, board;
};
// worn black, worn white, glossy black, glossy white
constexpr std::array<Shading, 4> SHADING{{
    {0.62, 0.45, 0.30, 22, 0, 0, 0, 0, 0},
    {0.74, 0.30, 0.12, 40, 0, 0, 0, 0, 0},
    {0.60, 0.35, 0.09, 6, 0.05, 16, 6, 0.5, 0.35},
    {0.72, 0.28, 0.0, 1, 0.04, 5, 1.6, 0, 0},
}};

constexpr V3 L{-0.4504281, -0.60057086, 0.6606279};
constexpr V3 H{-0.24715781, -0.32954377, 0.91121566};
constexpr V3 C1{-0.29897034, -0.3986271, 0.86701393};
constexpr V3 U1{0.79999995, -0.6, 0};
constexpr V3 V1{0.52020836, 0.6936111, 0.49828386};
constexpr V3 C2{0.60168713, 0.5014059, 0.6217433};
constexpr V3 U2{-0.4776365, -0.39803037, 0.7832211};
constexpr V3 V2{-0.6401844, 0.7682213, 0};

// v to the whole power E by squaring: the worn white's 40th power is seven products, not forty in a
// chain.
template <int E>
constexpr double ipow(double v) {
  double r = 1;
  int e = E;
  while (e > 0) {
    if ((e & 1) != 0) r *= v;
    e >>= 1;
    if (e > 0) v *= v;
  }
  return r;
}
double smooth_fall(double value, double half, double falloff) {
  const double m = std::clamp((value - half) / falloff, 0.0, 1.0);
  return 1 - (3 - 2 * m) * m * m;
}
double window(V3 r, V3 c, V3 u, V3 v, double half_s, double half_t, double falloff,
              double strength) {
  const double q = dot(r, c);
  if (!(q > 0)) return 0;
  const double s = std::abs(dot(r, u)) / q;
  const double t = std::abs(dot(r, v)) / q;
  return smooth_fall(s, half_s, falloff) * smooth_fall(t, half_t, falloff) * strength;
}

// The nearest byte, halves away from zero; not-a-number gives 0. Without the library's round: a
// texture takes a million of these.
std::uint8_t byte(double v) {
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  const double whole = static_cast<double>(static_cast<int>(v));  // v's whole part
  return static_cast<std::uint8_t>(static_cast<int>(whole) + (v - whole >= 0.5 ? 1 : 0));
}

}  // namespace

namespace {

// What depends on a sample's distance from the centre alone: the slope over the distance, the
// normal's length reciprocal and the coverage. The disc is symmetric about both axes, so one
// quadrant of the 512 × 512 samples serves all four.
struct Radial {
  double slope = 0;  // k / ρc
  double inv_len = 0;
  double coverage = 0;
};

double sample_coord(int i) { return (static_cast<double>(i) + 0.5) / 512.0 * 2 - 1; }

std::vector<Radial> radial_table() {
  constexpr int HALF = 256;
  std::vector<Radial> t(static_cast<std::size_t>(HALF) * HALF);
  for (int j = 0; j < HALF; ++j) {
    for (int i = 0; i < HALF; ++i) {
      const double u = sample_coord(i), v = sample_coord(j);
      const double rho = std::sqrt(u * u + v * v);
      Radial& r = t[static_cast<std::size_t>(j) * HALF + i];
      r.coverage = std::clamp((1 - rho) * 256 + 0.5, 0.0, 1.0);
      if (r.coverage == 0) continue;
      const double rc = std::clamp(rho, 0.0001, 0.999);
      const double p14 = std::pow(rc, 1.4);
      const double k = 0.66 * p14 / std::sqrt(1 - p14 * rc);  // rc^2.4 = rc^1.4 · rc
      r.slope = k / rc;
      const double gx = r.slope * u, gy = r.slope * v;
      r.inv_len = 1 / std::sqrt(gx * gx + gy * gy + 1);
    }
  }
  return t;
}

// The table (1.5 MB) while stones are being rendered: the renders that run at once share it, and
// it goes when the last of them ends (a theme's stones are rendered once, at its first use).
std::shared_ptr<const std::vector<Radial>> shared_radial_table() {
  static std::mutex mutex;
  static std::weak_ptr<const std::vector<Radial>> kept;
  std::lock_guard lock(mutex);
  auto table = kept.lock();
  if (!table) {
    table = std::make_shared<const std::vector<Radial>>(radial_table());
    kept = table;
  }
  return table;
}

}  // namespace

namespace {

// The texture of the stone of shading `KIND` (an index of SHADING): the shading's numbers are
// constants here, so that its whole powers are unrolled products and the worn stones skip the
// glossy reflections outright. Each sample is worked out by the same operations in the same order
// whatever the kind.
template <std::size_t KIND>
void render_kind(const StoneKey& key, const std::vector<Radial>& radial, toolkit::Picture& pic) {
  constexpr Shading sh = SHADING[KIND];
  const double cr = key.colour.r / 255.0, cg = key.colour.g / 255.0, cb = key.colour.b / 255.0;
  for (std::uint32_t py = 0; py < TEXTURE_SIDE; ++py) {
    for (std::uint32_t px = 0; px < TEXTURE_SIDE; ++px) {
      double sum_r = 0, sum_g = 0, sum_b = 0, sum_c = 0;
      for (int sy = 0; sy < 2; ++sy) {
        for (int sx = 0; sx < 2; ++sx) {
          const int i = static_cast<int>(2 * px) + sx, j = static_cast<int>(2 * py) + sy;
          const double u = sample_coord(i), v = sample_coord(j);
          const Radial& rad = radial[static_cast<std::size_t>(j < 256 ? j : 511 - j) * 256 +
                                     (i < 256 ? i : 511 - i)];
          const double cov = rad.coverage;
          if (cov == 0) continue;
          const V3 n{rad.slope * u * rad.inv_len, rad.slope * v * rad.inv_len, rad.inv_len};
          const double d = std::max(dot(n, L), 0.0);
          const double shade = sh.a + sh.b * d;
          const double spec = sh.s * ipow<sh.e>(std::max(dot(n, H), 0.0));
          double r = cr * shade + spec, g = cg * shade + spec, b = cb * shade + spec;
          if constexpr (sh.f0 > 0) {
            const V3 R{2 * n.z * n.x, 2 * n.z * n.y, 2 * n.z * n.z - 1};
            const double F = sh.f0 + (1 - sh.f0) * ipow<5>(1 - n.z);
            const double w1 = window(R, C1, U1, V1, 0.165, 0.085, 0.07, sh.w1);
            const double w2 = window(R, C2, U2, V2, 0.03, 0.19, 0.06, sh.w2);
            const double rz = std::max(R.z, 0.0);
            const double sky = rz * rz * sh.sky;
            const double bd = (1 - std::clamp(3 * R.z, 0.0, 1.0)) * sh.board;
            r += F * (w1 + w2 + sky + 0.86 * bd);
            g += F * (w1 + 0.92 * w2 + sky + 0.68 * bd);
            b += F * (w1 + 0.8 * w2 + sky + 0.36 * bd);
          }
          sum_r += std::clamp(r, 0.0, 1.0) * cov;
          sum_g += std::clamp(g, 0.0, 1.0) * cov;
          sum_b += std::clamp(b, 0.0, 1.0) * cov;
          sum_c += cov;
        }
      }
      if (sum_c == 0) continue;
      std::uint8_t* out = &pic.rgba[(static_cast<std::size_t>(py) * TEXTURE_SIDE + px) * 4];
      out[0] = byte(sum_r / sum_c * 255);
      out[1] = byte(sum_g / sum_c * 255);
      out[2] = byte(sum_b / sum_c * 255);
      out[3] = byte(sum_c * 0.25 * 255);
    }
  }
}

}  // namespace

toolkit::Picture render_texture(const StoneKey& key) {
  const std::shared_ptr<const std::vector<Radial>> table = shared_radial_table();
  toolkit::Picture pic;
  pic.width = TEXTURE_SIDE;
  pic.height = TEXTURE_SIDE;
  pic.rgba.assign(static_cast<std::size_t>(TEXTURE_SIDE) * TEXTURE_SIDE * 4, 0);
  switch ((key.glossy ? 2 : 0) + (key.white ? 1 : 0)) {
    case 0:
      render_kind<0>(key, *table, pic);
      break;
    case 1:
      render_kind<1>(key, *table, pic);
      break;
    case 2:
      render_kind<2>(key, *table, pic);
      break;
    default:
      render_kind<3>(key, *table, pic);
      break;
  }
  return pic;
}

toolkit::Picture render_shadow() {
  toolkit::Picture pic;
  pic.width = SHADOW_SIDE;
  pic.height = SHADOW_SIDE;
  pic.rgba.assign(static_cast<std::size_t>(SHADOW_SIDE) * SHADOW_SIDE * 4, 255);
  const double radius = 1.0 / (1.0 + SHADOW_BLUR / 2);
  const double blur = SHADOW_BLUR * radius;
  for (std::uint32_t y = 0; y < SHADOW_SIDE; ++y) {
    for (std::uint32_t x = 0; x < SHADOW_SIDE; ++x) {
      const double u = (x + 0.5) / SHADOW_SIDE * 2 - 1, v = (y + 0.5) / SHADOW_SIDE * 2 - 1;
      const double d = std::sqrt(u * u + v * v);
      const double t = std::clamp((radius + blur / 2 - d) / blur, 0.0, 1.0);
      pic.rgba[(static_cast<std::size_t>(y) * SHADOW_SIDE + x) * 4 + 3] =
          byte(t * t * (3 - 2 * t) * 255);
    }
  }
  return pic;
}

toolkit::Picture render_disc() {
  toolkit::Picture pic;
  pic.width = DISC_SIDE;
  pic.height = DISC_SIDE;
  pic.rgba.assign(static_cast<std::size_t>(DISC_SIDE) * DISC_SIDE * 4, 255);
  for (std::uint32_t y = 0; y < DISC_SIDE; ++y) {
    for (std::uint32_t x = 0; x < DISC_SIDE; ++x) {
      const double u = (x + 0.5) / DISC_SIDE * 2 - 1, v = (y + 0.5) / DISC_SIDE * 2 - 1;
      const double edge = (1 - std::sqrt(u * u + v * v)) * DISC_SIDE / 2 + 0.5;
      pic.rgba[(static_cast<std::size_t>(y) * DISC_SIDE + x) * 4 + 3] =
          byte(std::clamp(edge, 0.0, 1.0) * 255);
    }
  }
  return pic;
}

namespace {

// A white square of `side` pixels whose alpha is `alpha` (0 to 1) of each pixel's distance from
// the middle.
template <typename Alpha>
toolkit::Picture round_picture(std::uint32_t side, Alpha alpha) {
  toolkit::Picture pic;
  pic.width = side;
  pic.height = side;
  pic.rgba.assign(static_cast<std::size_t>(side) * side * 4, 255);
  const double middle = side / 2.0;
  for (std::uint32_t y = 0; y < side; ++y) {
    for (std::uint32_t x = 0; x < side; ++x) {
      const double u = x + 0.5 - middle, v = y + 0.5 - middle;
      pic.rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] =
          byte(std::clamp(alpha(std::sqrt(u * u + v * v)), 0.0, 1.0) * 255);
    }
  }
  return pic;
}

}  // namespace

toolkit::Picture render_round(std::uint32_t side, double outer, double inner) {
  // A pixel's share of a disc is about how far its centre lies inside the edge, plus a half.
  return round_picture(side, [&](double d) {
    return std::clamp(outer - d + 0.5, 0.0, 1.0) -
           (inner > 0 ? std::clamp(inner - d + 0.5, 0.0, 1.0) : 0.0);
  });
}

toolkit::Picture render_outline(std::uint32_t side, double centre, double reach) {
  return round_picture(side, [&](double d) { return 1 - std::abs(d - centre) / reach; });
}

toolkit::Picture render_ring(std::uint32_t side, float width) {
  const double outer = side / 2.0 * (1 - RING_MARGIN);
  return render_round(side, outer, outer * (1 - std::clamp(static_cast<double>(width), 0.0, 1.0)));
}

std::optional<toolkit::TextureId> StoneTextures::made_once(
    std::optional<std::optional<toolkit::TextureId>>& slot, const toolkit::Picture& picture,
    std::string_view what) {
  if (textures_ == nullptr) return std::nullopt;
  if (!slot) {
    auto uploaded = textures_->upload(picture);
    ++uploads_;
    slot.emplace();
    if (uploaded) {
      *slot = *uploaded;
    } else {
      base::log::warn(STONES_TARGET, "could not upload a stone picture; drawing plain shapes",
                      {{"picture", std::string(what)},
                       {"error", std::string(toolkit::to_string(uploaded.error()))}});
    }
  }
  return *slot;
}

std::optional<toolkit::TextureId> StoneTextures::shadow() {
  if (textures_ == nullptr) return std::nullopt;
  if (shadow_) return *shadow_;
  return made_once(shadow_, render_shadow(), "shadow");
}

std::optional<toolkit::TextureId> StoneTextures::disc() {
  if (textures_ == nullptr) return std::nullopt;
  if (disc_) return *disc_;
  return made_once(disc_, render_disc(), "disc");
}

namespace {

// The side of the ring's picture for a stone of radius `r` pixels, and a rim `width` pixels wide
// as a share of the radius in 512ths (within a thousandth of the radius); none for a picture
// below 6 or above 256 pixels across, or a rim of no width.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ring_size(float r, float width) {
  if (!std::isfinite(r) || !std::isfinite(width) || width <= 0) return std::nullopt;
  // Sides about a fifth apart (2 to the quarter): drawn at most that much smaller, a ring stays
  // as even as one drawn at its size.
  constexpr std::array<std::uint32_t, 15> SIDES{16, 19, 23, 27,  32,  38,  45, 54,
                                                64, 76, 91, 108, 128, 152, 181};
  const float across = 2 * r / (1 - RING_MARGIN);
  if (!(across >= 6) || across > 256) return std::nullopt;
  std::uint32_t side = 256;
  for (const std::uint32_t s : SIDES) {
    if (static_cast<float>(s) >= across) {
      side = s;
      break;
    }
  }
  return std::pair{side, static_cast<std::uint32_t>(std::lround(std::min(width / r, 1.0F) * 512))};
}

// A rim's colour as it is drawn over its stone: every channel at 40 %.
toolkit::Color rim_tint(toolkit::Color c) {
  const auto part = [](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(v * 0.4 + 0.5, 0.0, 255.0));
  };
  return {part(c.r), part(c.g), part(c.b), part(c.a)};
}

}  // namespace

toolkit::Picture render_stone_with_rim(const toolkit::Picture& face, std::uint32_t side,
                                       float width, toolkit::Color tint) {
  const toolkit::Picture ring = render_ring(side, width);
  toolkit::Picture out;
  out.width = side;
  out.height = side;
  out.rgba.assign(static_cast<std::size_t>(side) * side * 4, 0);
  if (face.width == 0 || face.height != face.width) return out;
  const double middle = side / 2.0;
  const double scale = face.width / (2 * middle * (1 - RING_MARGIN));  // face pixels per pixel
  const int n = std::max(1, static_cast<int>(std::ceil(scale)));
  const double tint_alpha = tint.a / 255.0;
  // The face's pixels under each pixel's row and column, in steps finer than a face pixel (none:
  // past the face).
  std::vector<int> under(static_cast<std::size_t>(side) * n);
  for (std::uint32_t x = 0; x < side; ++x) {
    for (int i = 0; i < n; ++i) {
      const double f = face.width / 2.0 + (x + (i + 0.5) / n - middle) * scale;
      under[static_cast<std::size_t>(x) * n + i] =
          f >= 0 && f < face.width ? static_cast<int>(f) : -1;
    }
  }
  for (std::uint32_t y = 0; y < side; ++y) {
    for (std::uint32_t x = 0; x < side; ++x) {
      // The face's pixels under this one, premultiplied.
      std::uint32_t r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < n; ++j) {
        const int fy = under[static_cast<std::size_t>(y) * n + j];
        if (fy < 0) continue;
        const std::uint8_t* row = &face.rgba[static_cast<std::size_t>(fy) * face.width * 4];
        for (int i = 0; i < n; ++i) {
          const int fx = under[static_cast<std::size_t>(x) * n + i];
          if (fx < 0) continue;
          const std::uint8_t* px = row + static_cast<std::size_t>(fx) * 4;
          r += std::uint32_t{px[0]} * px[3];
          g += std::uint32_t{px[1]} * px[3];
          b += std::uint32_t{px[2]} * px[3];
          a += px[3];
        }
      }
      const double samples = static_cast<double>(n) * n;
      const double pr = r / (samples * 255), pg = g / (samples * 255), pb = b / (samples * 255);
      const double pa = a / (samples * 255);
      // The ring over it.
      const std::size_t at = (static_cast<std::size_t>(y) * side + x) * 4;
      const double ra = ring.rgba[at + 3] / 255.0 * tint_alpha;
      const double oa = ra + pa * (1 - ra);
      if (oa <= 0) continue;
      out.rgba[at] = byte((tint.r * ra + pr * (1 - ra)) / oa);
      out.rgba[at + 1] = byte((tint.g * ra + pg * (1 - ra)) / oa);
      out.rgba[at + 2] = byte((tint.b * ra + pb * (1 - ra)) / oa);
      out.rgba[at + 3] = byte(oa * 255);
    }
  }
  return out;
}

std::optional<toolkit::TextureId> StoneTextures::ring(float r, float width) {
  if (textures_ == nullptr) return std::nullopt;
  const auto size = ring_size(r, width);
  if (!size) return std::nullopt;
  const auto [side, share] = *size;
  if (auto it = rings_.find(*size); it != rings_.end()) return it->second;
  if (rings_.size() >= MAX_RINGS) return std::nullopt;
  const auto tex = upload_or_warn(render_ring(side, static_cast<float>(share) / 512), ring_refused_,
                                  "could not upload a stone's ring; drawing the rims as shapes");
  rings_.emplace(*size, tex);
  return tex;
}

std::optional<DotPicture> StoneTextures::stone(const StoneKey& key, float r, const Rim& rim) {
  if (textures_ == nullptr) return std::nullopt;
  const auto size = ring_size(r, rim.width);
  if (!size) return std::nullopt;
  const toolkit::Color tint = rim_tint(rim.colour);
  const auto id = std::tuple{key, size->first, size->second,
                             std::uint32_t{tint.r} << 24 | std::uint32_t{tint.g} << 16 |
                                 std::uint32_t{tint.b} << 8 | std::uint32_t{tint.a}};
  auto it = stones_.find(id);
  if (it == stones_.end()) {
    if (stones_.size() >= MAX_RINGS || !texture(key)) return std::nullopt;
    const auto face = faces_.find(key);
    if (face == faces_.end()) return std::nullopt;
    const auto tex =
        upload_or_warn(render_stone_with_rim(face->second, size->first,
                                             static_cast<float>(size->second) / 512, tint),
                       stone_refused_,
                       "could not upload a stone with its rim; drawing the face and the rim apart");
    it = stones_.emplace(id, tex).first;
  }
  if (!it->second) return std::nullopt;
  // On the ring's square: the picture's disc on the stone's circle.
  return DotPicture{*it->second, r / (1 - RING_MARGIN)};
}

std::optional<toolkit::TextureId> StoneTextures::upload_or_warn(const toolkit::Picture& picture,
                                                                bool& refused,
                                                                std::string_view message) {
  auto uploaded = textures_->upload(picture);
  ++uploads_;
  if (uploaded) return *uploaded;
  if (!refused) {
    refused = true;
    base::log::warn(STONES_TARGET, message,
                    {{"error", std::string(toolkit::to_string(uploaded.error()))}});
  }
  return std::nullopt;
}

std::optional<DotPicture> StoneTextures::dot(float r, bool outline) {
  if (textures_ == nullptr || !std::isfinite(r)) return std::nullopt;
  // `r` is the disc's edge or the outline's middle.
  if (r < DOT_SMALLEST || r > DOT_LARGEST) return std::nullopt;
  constexpr double STEP = 1.189207115002721;  // 2 to the quarter
  int size = 0;
  double radius = DOT_SMALLEST;
  while (radius < r) {
    radius *= STEP;
    ++size;
  }
  const auto side = static_cast<std::uint32_t>(std::ceil(2 * (radius + DOT_MARGIN)));
  const std::pair key{size, outline};
  auto it = dots_.find(key);
  if (it == dots_.end()) {
    // Drawn between 0.84 and 1 of its size, an outline fading over 1 / 0.92 of the picture's
    // pixels each side fades over 0.91 to 1.09 pixels, as the toolkit's over one.
    const toolkit::Picture picture =
        outline ? render_outline(side, radius, 1 / 0.92) : render_round(side, radius, 0.0);
    const auto tex = upload_or_warn(picture, dot_refused_,
                                    "could not upload a dot's picture; drawing the dots as shapes");
    it = dots_.emplace(key, tex).first;
  }
  if (!it->second) return std::nullopt;
  // The picture's circle drawn on the one asked for.
  return DotPicture{*it->second, static_cast<float>(side / 2.0 * r / radius)};
}

StoneTextures::~StoneTextures() {
  if (textures_ == nullptr) return;
  if (shadow_ && *shadow_) textures_->free(**shadow_);
  if (disc_ && *disc_) textures_->free(**disc_);
  for (auto& [key, tex] : rings_) {
    if (tex) textures_->free(*tex);
  }
  for (auto& [key, tex] : dots_) {
    if (tex) textures_->free(*tex);
  }
  for (auto& [key, tex] : stones_) {
    if (tex) textures_->free(*tex);
  }
  for (auto& [key, tex] : made_) {
    if (tex) textures_->free(*tex);
  }
}

std::optional<toolkit::TextureId> StoneTextures::texture(const StoneKey& key) {
  if (textures_ == nullptr) return std::nullopt;
  auto it = made_.find(key);
  if (it != made_.end()) return it->second;
  toolkit::Picture picture = render_texture(key);
  auto uploaded = textures_->upload(picture);
  ++uploads_;
  std::optional<toolkit::TextureId> tex;
  if (uploaded) {
    tex = *uploaded;
    faces_.emplace(key, std::move(picture));
  } else {
    base::log::warn(STONES_TARGET, "could not upload a stone texture; drawing flat stones",
                    {{"error", std::string(toolkit::to_string(uploaded.error()))}});
  }
  made_.emplace(key, tex);
  return tex;
}

StoneTextures& textures_for(toolkit::Context& ui) {
  const toolkit::Id id = toolkit::id("lit stone");
  if (const auto* held = ui.memory().get<std::shared_ptr<StoneTextures>>(id)) return **held;
  auto made = std::make_shared<StoneTextures>(&ui.textures());
  StoneTextures& out = *made;
  ui.memory().put(id, std::move(made));
  return out;
}

namespace {

bool drawable(const Circle& c) {
  return std::isfinite(c.x) && std::isfinite(c.y) && c.r > 0 && std::isfinite(c.r);
}

}  // namespace

void paint_stone(toolkit::Painter& painter, StoneTextures* textures, const Circle& c,
                 const StoneKey& key, const Rim& rim) {
  paint_stone_face(painter, textures, c, key);
  paint_stone_rim(painter, textures != nullptr ? textures->ring(c.r, rim.width) : std::nullopt, c,
                  rim);
}

void paint_stone_face(toolkit::Painter& painter, StoneTextures* textures, const Circle& c,
                      const StoneKey& key) {
  if (!drawable(c)) return;
  std::optional<toolkit::TextureId> tex;
  if (textures != nullptr) tex = textures->texture(key);
  if (tex) {
    painter.image(*tex, {{c.x - c.r, c.y - c.r}, {c.x + c.r, c.y + c.r}}, {{0, 0}, {1, 1}},
                  toolkit::WHITE);
  } else {
    painter.circle_filled({c.x, c.y}, c.r,
                          toolkit::Color{key.colour.r, key.colour.g, key.colour.b, 255});
  }
}

namespace {

// The ring's picture on a band of twelve sides around the rim rather than on its whole square:
// the band's outer sides pass a pixel and a half outside the circle and its inner corners a pixel
// and a half inside the rim's inner edge (beyond the picture's soft edges and its sampling's
// reach), so it covers every pixel of the ring, and a software renderer fills about a tenth of
// the square. A rim too wide for that draws the square.
void paint_ring(toolkit::Painter& painter, toolkit::TextureId ring, const Circle& c, float width,
                toolkit::Color colour) {
  constexpr int SIDES = 12;
  const float half = c.r / (1 - RING_MARGIN);  // the picture's square
  const float inner = c.r - width - 1.5F;
  if (inner <= 0) {
    painter.image(ring, {{c.x - half, c.y - half}, {c.x + half, c.y + half}}, {{0, 0}, {1, 1}},
                  colour);
    return;
  }
  static const std::array<std::pair<float, float>, SIDES> corners = [] {
    std::array<std::pair<float, float>, SIDES> out{};
    for (int k = 0; k < SIDES; ++k) {
      const double a = std::numbers::pi / SIDES * (2 * k + 1);
      out[static_cast<std::size_t>(k)] = {static_cast<float>(std::cos(a)),
                                          static_cast<float>(std::sin(a))};
    }
    return out;
  }();
  static const std::array<std::uint32_t, SIDES* 6> indices = [] {
    std::array<std::uint32_t, SIDES * 6> out{};
    for (std::uint32_t k = 0; k < SIDES; ++k) {
      const std::uint32_t next = (k + 1) % SIDES;
      const std::array<std::uint32_t, 6> two{2 * k,     2 * next, 2 * k + 1,
                                             2 * k + 1, 2 * next, 2 * next + 1};
      std::copy(two.begin(), two.end(), out.begin() + k * 6);
    }
    return out;
  }();
  // Past the ring the picture is clear to its edge, and sampling beyond the edge repeats it.
  const float outer = (c.r + 1.5F) / static_cast<float>(std::cos(std::numbers::pi / SIDES));
  std::array<toolkit::MeshVertex, SIDES * 2> vertices{};
  for (std::size_t k = 0; k < SIDES; ++k) {
    const auto [x, y] = corners[k];
    for (const auto& [i, radius] : {std::pair{0, outer}, std::pair{1, inner}}) {
      const float px = c.x + x * radius, py = c.y + y * radius;
      vertices[2 * k + static_cast<std::size_t>(i)] = {
          {px, py}, {(px - c.x + half) / (2 * half), (py - c.y + half) / (2 * half)}, colour};
    }
  }
  painter.mesh(vertices, indices, ring);
}

}  // namespace

void paint_stone_rim(toolkit::Painter& painter, std::optional<toolkit::TextureId> ring,
                     const Circle& c, const Rim& rim) {
  if (!drawable(c)) return;
  if (rim.width > 0 && std::isfinite(rim.width)) {
    const toolkit::Color col = rim_tint(rim.colour);
    if (ring) {
      paint_ring(painter, *ring, c, rim.width, col);
    } else {
      painter.circle_stroke({c.x, c.y}, std::max(c.r - rim.width / 2, 0.0F), rim.width, col);
    }
  }
}

}  // namespace tavro::ui::board
