// The lit stone textures and the stone painter.
#include "ui/board/stones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "base/log.h"
#include "board_test_support.h"
#include "ui/board/paint.h"
#include "ui/toolkit/textures.h"

namespace {

using namespace tavro;
using tavro::ui::toolkit::RecordingPainter;
namespace ops = tavro::ui::toolkit::paint;
using tavro::ui::board::StoneKey;

struct Kind {
  std::string name;
  StoneKey key;
};
const std::vector<Kind> KINDS{
    {"worn black", {false, false, tavro::ui::toolkit::rgb(30, 30, 32)}},
    {"worn white", {false, true, tavro::ui::toolkit::rgb(236, 234, 228)}},
    {"glossy black", {true, false, tavro::ui::toolkit::rgb(20, 20, 23)}},
    {"glossy white", {true, true, tavro::ui::toolkit::rgb(237, 235, 226)}},
};

const std::uint8_t* pixel(const tavro::ui::toolkit::Picture& p, int x, int y) {
  return &p.rgba[(static_cast<std::size_t>(y) * p.width + static_cast<std::size_t>(x)) * 4];
}

// Every 16th pixel of each texture, as text, against a golden file: each channel may differ by
// one (the floating-point power functions of another library).
TEST(StoneTexture, DigestsMatchWithinOnePerChannel) {
  std::string now;
  for (const auto& k : KINDS) {
    const tavro::ui::toolkit::Picture pic = tavro::ui::board::render_texture(k.key);
    ASSERT_EQ(pic.width, 256U);
    ASSERT_EQ(pic.rgba.size(), 262144U);
    now += "== " + k.name + "\n";
    for (int y = 8; y < 256; y += 16) {
      for (int x = 8; x < 256; x += 16) {
        const auto* px = pixel(pic, x, y);
        now += std::to_string(px[0]) + "," + std::to_string(px[1]) + "," + std::to_string(px[2]) +
               "," + std::to_string(px[3]) + (x + 16 < 256 ? " " : "\n");
      }
    }
  }
  const std::string path = std::string(TAVRO_SOURCE_DIR) + "/tests/ui/board/stones.golden";
  if (const char* update = std::getenv("TAVRO_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(path) << now;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in);
  std::string golden((std::istreambuf_iterator<char>(in)), {});
  auto numbers = [](const std::string& s) {
    std::vector<int> out;
    int v = -1;
    for (char c : s) {
      if (std::isdigit(static_cast<unsigned char>(c))) {
        v = (v < 0 ? 0 : v * 10) + (c - '0');
      } else if (v >= 0) {
        out.push_back(v);
        v = -1;
      }
    }
    return out;
  };
  const auto a = numbers(golden), b = numbers(now);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_LE(std::abs(a[i] - b[i]), 1) << "value " << i;
  }
}

TEST(StoneTexture, CoverageAndLight) {
  for (const auto& k : KINDS) {
    SCOPED_TRACE(k.name);
    const tavro::ui::toolkit::Picture pic = tavro::ui::board::render_texture(k.key);
    for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) {
      EXPECT_EQ(pixel(pic, x, y)[3], 0);
      EXPECT_EQ(pixel(pic, x, y)[0], 0);
    }
    EXPECT_EQ(pixel(pic, 128, 128)[3], 255);
    EXPECT_EQ(pixel(pic, 127, 127)[3], 255);
  }
  // A worn black stone is brightest up and to the left of its centre.
  const tavro::ui::toolkit::Picture worn = tavro::ui::board::render_texture(KINDS[0].key);
  int best = 0, bx = 0, by = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      if (pixel(worn, x, y)[3] < 255) continue;
      if (pixel(worn, x, y)[0] > best) {
        best = pixel(worn, x, y)[0];
        bx = x;
        by = y;
      }
    }
  }
  EXPECT_LT(bx, 128);
  EXPECT_LT(by, 128);
  // A glossy black stone has a warm tint near its rim (red above blue).
  const tavro::ui::toolkit::Picture glossy = tavro::ui::board::render_texture(KINDS[2].key);
  const auto* rim = pixel(glossy, 128, 252);
  EXPECT_GT(rim[0], rim[2]);
}

struct CountingLayer : tavro::base::log::Layer {
  int warnings = 0;
  void on_event(const tavro::base::log::Event& e) override {
    if (e.level == tavro::base::log::Level::Warn) ++warnings;
  }
};

TEST(StonePainter, OneUploadPerKindAndFlatDiscsOnFailure) {
  game::Board full(19, 19);
  for (std::uint8_t y = 0; y < 19; ++y) {
    for (std::uint8_t x = 0; x < 19; ++x) full = full.with_stone(1, {x, y});
  }
  const auto g = board_test::geometry(19, 19, 420);
  const auto style = tavro::ui::board::style_from_names("kaya", "glossy", "ring", {});
  tavro::ui::toolkit::FakeTextures fake;
  tavro::ui::board::StoneTextures stones(&fake);
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_stones(p, g, style, full, true, &stones);
  EXPECT_EQ(p.all<ops::Image>().size(), 2U * 361);  // stones with their rims and their shadows
  EXPECT_TRUE(p.all<ops::Mesh>().empty());          // no rim drawn on its own
  // One face, the shadow, the stone with its rim; nothing of the white stones, none on the board.
  EXPECT_EQ(fake.uploads(), 3);
  tavro::ui::board::paint_stones(p, g, style, full, true, &stones);
  EXPECT_EQ(fake.uploads(), 3) << "made once";

  // A card that takes nothing this large: flat discs and one log line, and no second try.
  auto counter = std::make_shared<CountingLayer>();
  tavro::base::log::add_layer(counter);
  tavro::ui::toolkit::FakeTextures tiny(100);  // the shadow fits, the stones do not
  tavro::ui::board::StoneTextures refused(&tiny);
  tavro::ui::toolkit::RecordingPainter q;
  tavro::ui::board::paint_stones(q, g, style, full, true, &refused);
  tavro::ui::board::paint_stones(q, g, style, full, true, &refused);
  tavro::base::log::remove_all_layers();
  const auto images = q.all<ops::Image>();
  EXPECT_TRUE(std::none_of(images.begin(), images.end(),
                           [](const auto& i) { return i.tint == tavro::ui::toolkit::WHITE; }));
  EXPECT_EQ(q.all<ops::CircleFilled>().size(), 2U * 361);
  EXPECT_EQ(refused.uploads(), 3U);
  EXPECT_EQ(counter->warnings, 1);
}

// A software renderer keeps a copy of its drawing state for every change of texture until the
// frame is shown: a full board of both colours changes texture a few times, not once per stone.
TEST(StonePainter, AFullBoardChangesTextureAFewTimesNotPerStone) {
  game::Board board(19, 19);
  for (std::uint8_t y = 0; y < 19; ++y) {
    for (std::uint8_t x = 0; x < 19; ++x)
      board = board.with_stone(static_cast<std::uint8_t>((x + y) % 2 + 1), {x, y});
  }
  const auto g = board_test::geometry(19, 19, 420);
  for (const char* look : {"glossy", "worn"}) {
    SCOPED_TRACE(look);
    tavro::ui::toolkit::FakeTextures fake;
    tavro::ui::board::StoneTextures stones(&fake);
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_stones(
        p, g, tavro::ui::board::style_from_names("kaya", look, "ring", {}), board, true, &stones);
    // The toolkit's shapes draw from its own texture (none here).
    std::vector<tavro::ui::toolkit::TextureId> textures;
    for (const auto& op : p.ops()) {
      const auto* image = std::get_if<ops::Image>(&op);
      const auto* mesh = std::get_if<ops::Mesh>(&op);
      const tavro::ui::toolkit::TextureId t = image != nullptr  ? image->texture
                                              : mesh != nullptr ? mesh->texture
                                                                : nullptr;
      if (textures.empty() || textures.back() != t) textures.push_back(t);
    }
    // The shadows, the black stones with their rims, the white ones.
    EXPECT_EQ(textures.size(), 3U);
    EXPECT_EQ(p.all<ops::Image>().size(), 2U * 361);
    EXPECT_TRUE(p.all<ops::Mesh>().empty());
    EXPECT_TRUE(p.all<ops::CircleStroke>().empty());
  }
}

TEST(StonePainter, ShadowPicture) {
  const tavro::ui::toolkit::Picture s = tavro::ui::board::render_shadow();
  ASSERT_EQ(s.rgba.size(), 64U * 64 * 4);
  EXPECT_EQ(pixel(s, 0, 0)[3], 0);
  EXPECT_EQ(pixel(s, 32, 32)[3], 255);
  EXPECT_EQ(pixel(s, 32, 32)[0], 255);  // white: the tint gives the colour
  // Without textures the shadows are nested discs.
  game::Board b(9, 9);
  b = b.with_stone(1, {4, 4});
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_stones(p, board_test::geometry(9, 9, 220),
                                 tavro::ui::board::style_from_names("kaya", "worn", "ring", {}), b,
                                 true, nullptr);
  EXPECT_EQ(p.all<ops::CircleFilled>().size(), 3U + 1U);
}

// Whether p lies in one of the mesh's triangles.
bool in_mesh(const ops::Mesh& m, tavro::ui::toolkit::Vec2 p) {
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const tavro::ui::toolkit::Vec2 a = m.vertices[m.indices[i]].pos,
                                   b = m.vertices[m.indices[i + 1]].pos,
                                   c = m.vertices[m.indices[i + 2]].pos;
    const auto side = [&](tavro::ui::toolkit::Vec2 u, tavro::ui::toolkit::Vec2 v) {
      return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// A rim is its ring picture tinted at 40 % strength where the cache makes one, on a band around
// the rim (covering the ring and a pixel beyond it, clear of the stone's middle) or, for a rim
// too wide for a band, on the stone's square; else the toolkit's ring. A rim of no width, or not
// a circle, draws nothing.
TEST(StonePainter, Rim) {
  tavro::ui::toolkit::FakeTextures fake;
  tavro::ui::board::StoneTextures stones(&fake);
  const StoneKey key = KINDS[0].key;
  const tavro::ui::toolkit::Color tint{80, 40, 20, 102};  // 40 % strength
  struct Case {
    float width;
    int rims;
    bool band;
    float stroke_radius;  // the toolkit's
  };
  for (const Case c : {Case{0, 0, false, 0}, Case{2, 1, true, 9}, Case{1.2F, 1, true, 9.4F},
                       Case{30, 1, false, 0}, Case{NAN, 0, false, 0}}) {
    SCOPED_TRACE(c.width);
    for (tavro::ui::board::StoneTextures* cache :
         {&stones, static_cast<tavro::ui::board::StoneTextures*>(nullptr)}) {
      tavro::ui::toolkit::RecordingPainter p;
      tavro::ui::board::paint_stone(p, cache, {50, 50, 10}, key,
                                    {c.width, tavro::ui::toolkit::Color{200, 100, 50, 255}});
      const auto images = p.all<ops::Image>();
      const auto meshes = p.all<ops::Mesh>();
      const auto rings = p.all<ops::CircleStroke>();
      if (cache == nullptr) {
        ASSERT_EQ(static_cast<int>(rings.size()), c.rims);
        if (c.rims == 1) {
          EXPECT_FLOAT_EQ(rings[0].radius, c.stroke_radius);
          EXPECT_EQ(rings[0].stroke, tint);
        }
        continue;
      }
      ASSERT_TRUE(rings.empty());
      ASSERT_EQ(images.size() + meshes.size(), 1U + c.rims);  // the face, the rim
      if (c.rims == 0) continue;
      if (!c.band) {
        ASSERT_EQ(images.size(), 2U);
        const float half = 10 / (1 - tavro::ui::board::RING_MARGIN);
        EXPECT_EQ(images[1].rect,
                  (tavro::ui::toolkit::Rect{{50 - half, 50 - half}, {50 + half, 50 + half}}));
        EXPECT_EQ(images[1].tint, tint);
        continue;
      }
      ASSERT_EQ(meshes.size(), 1U);
      const ops::Mesh& band = meshes[0];
      EXPECT_EQ(band.texture, stones.ring(10, c.width));
      // Each corner where the picture, on its square around the stone, has that point.
      const float half = 10 / (1 - tavro::ui::board::RING_MARGIN);
      for (const auto& v : band.vertices) {
        EXPECT_NEAR(v.uv.x, (v.pos.x - 50 + half) / (2 * half), 1e-5);
        EXPECT_NEAR(v.uv.y, (v.pos.y - 50 + half) / (2 * half), 1e-5);
        EXPECT_EQ(v.color, tint);
      }
      // Every point of the ring and its soft edges is on the band; the stone's middle is not.
      for (int k = 0; k < 720; ++k) {
        const double a = k * std::numbers::pi / 360;
        const auto at = [&](double radius) {
          return tavro::ui::toolkit::Vec2{static_cast<float>(50 + radius * std::cos(a)),
                                          static_cast<float>(50 + radius * std::sin(a))};
        };
        for (const double radius : {10.0 - c.width - 1, 10.0 - c.width, 10.0, 11.0}) {
          if (!in_mesh(band, at(radius))) {
            ADD_FAILURE() << "off the band at " << radius << ", " << k / 2.0 << "°";
            break;
          }
        }
        EXPECT_FALSE(in_mesh(band, at((10.0 - c.width - 1.5) * 0.96))) << k / 2.0 << "°";
      }
    }
  }
  // Not a circle: nothing at all.
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_stone(p, &stones, {NAN, 50, 10}, key, {1, tavro::ui::toolkit::BLACK});
  tavro::ui::board::paint_stone(p, &stones, {50, 50, 0}, key, {1, tavro::ui::toolkit::BLACK});
  EXPECT_TRUE(p.ops().empty());
}

// The ring's picture: clear inside and outside, opaque across a ring of some pixels, and as much
// ring in all as its area.
TEST(StonePainter, RingPicture) {
  struct Case {
    std::uint32_t side;
    float width;
  };
  for (const Case c : {Case{64, 0.25F}, Case{23, 0.0625F}, Case{16, 1.0F}}) {
    SCOPED_TRACE(c.side);
    const tavro::ui::toolkit::Picture ring = tavro::ui::board::render_ring(c.side, c.width);
    ASSERT_EQ(ring.rgba.size(), std::size_t{c.side} * c.side * 4);
    EXPECT_EQ(pixel(ring, 0, 0)[3], 0);    // a corner
    EXPECT_EQ(pixel(ring, 0, 0)[0], 255);  // white: the tint gives the colour
    const std::uint32_t mid = c.side / 2;
    EXPECT_EQ(pixel(ring, mid, mid)[3], c.width == 1.0F ? 255 : 0);
    double sum = 0;
    for (std::size_t i = 3; i < ring.rgba.size(); i += 4) sum += ring.rgba[i] / 255.0;
    const double outer = c.side / 2.0 * (1 - tavro::ui::board::RING_MARGIN);
    const double inner = outer * (1 - c.width);
    EXPECT_NEAR(sum, std::numbers::pi * (outer * outer - inner * inner), 0.02 * c.side * c.side);
  }
  // A ring of several pixels is opaque across its middle; the picture's edge is clear all round.
  const tavro::ui::toolkit::Picture wide = tavro::ui::board::render_ring(64, 0.25F);
  EXPECT_EQ(pixel(wide, 32, 7)[3], 255);
  for (const std::uint32_t side : {16U, 23U, 256U}) {
    const tavro::ui::toolkit::Picture full = tavro::ui::board::render_ring(side, 1);
    for (std::uint32_t i = 0; i < side; ++i) {
      for (const auto& [x, y] :
           {std::pair{i, 0U}, std::pair{i, side - 1}, std::pair{0U, i}, std::pair{side - 1, i}}) {
        ASSERT_EQ(pixel(full, x, y)[3], 0) << side << ": " << x << ", " << y;
      }
    }
  }
}

// Rings are made once a size, for sizes near each other once, none past the sizes a ring
// picture is fit for or past MAX_RINGS of them, and none when the card refuses them.
TEST(StonePainter, RingsOneASizeAndBounded) {
  tavro::ui::toolkit::FakeTextures fake;
  tavro::ui::board::StoneTextures stones(&fake);
  const auto ten = stones.ring(10, 0.6F);
  ASSERT_TRUE(ten);
  EXPECT_EQ(stones.ring(10, 0.6F), ten);
  EXPECT_EQ(stones.ring(9.8F, 0.588F), ten) << "within one side, the same share";
  EXPECT_NE(stones.ring(10, 1.2F), ten) << "another width";
  EXPECT_NE(stones.ring(20, 1.2F), ten) << "another side";
  EXPECT_EQ(fake.uploads(), 3);
  for (const auto& [r, width] : std::initializer_list<std::pair<float, float>>{
           {2.5F, 0.5F}, {113, 3}, {10, 0}, {NAN, 1}, {10, INFINITY}}) {
    EXPECT_FALSE(stones.ring(r, width)) << r << " " << width;
  }
  EXPECT_EQ(fake.uploads(), 3);
  for (int i = 0; i < static_cast<int>(tavro::ui::board::MAX_RINGS) + 5; ++i)
    stones.ring(30, 0.5F + 0.2F * static_cast<float>(i));
  EXPECT_EQ(fake.uploads(), static_cast<int>(tavro::ui::board::MAX_RINGS));
  // The card refuses the ring: the rim is the toolkit's, and the refusal is logged once.
  auto counter = std::make_shared<CountingLayer>();
  tavro::base::log::add_layer(counter);
  tavro::ui::toolkit::FakeTextures tiny(8);
  tavro::ui::board::StoneTextures refused(&tiny);
  EXPECT_FALSE(refused.ring(10, 1));
  EXPECT_FALSE(refused.ring(20, 1));
  tavro::base::log::remove_all_layers();
  EXPECT_EQ(counter->warnings, 1);
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_stone_rim(p, refused.ring(10, 1), {50, 50, 10},
                                    {1, tavro::ui::toolkit::BLACK});
  EXPECT_EQ(p.all<ops::CircleStroke>().size(), 1U);
  EXPECT_TRUE(p.all<ops::Mesh>().empty());
}

}  // namespace

// Keeps the pictures uploaded.
class KeepingTextures final : public tavro::ui::toolkit::Textures {
 public:
  std::expected<tavro::ui::toolkit::TextureId, tavro::ui::toolkit::TextureError> upload(
      const tavro::ui::toolkit::Picture& picture) override {
    pictures.push_back(picture);
    return reinterpret_cast<tavro::ui::toolkit::TextureId>(
        static_cast<std::uintptr_t>(pictures.size()));
  }
  std::expected<void, tavro::ui::toolkit::TextureError> update(
      tavro::ui::toolkit::TextureId, const tavro::ui::toolkit::Picture&) override {
    return {};
  }
  void free(tavro::ui::toolkit::TextureId) override {}
  [[nodiscard]] std::uint32_t max_side() const override { return 4096; }
  [[nodiscard]] std::size_t count() const override { return pictures.size(); }
  std::vector<tavro::ui::toolkit::Picture> pictures;
};

namespace {
// Dot pictures: one a size a fifth apart and a kind, drawn on a square whose picture's circle
// lands on the radius asked; the disc opaque inside, the outline opaque on its circle and clear a
// pixel off it; every picture's edge clear all round; none outside the sizes or when the card
// refuses them (logged once).
TEST(StonePainter, DotPictures) {
  KeepingTextures kept;
  tavro::ui::board::StoneTextures stones(&kept);
  const auto five = stones.dot(5.5F, false);
  ASSERT_TRUE(five);
  EXPECT_EQ(stones.dot(5.6F, false)->texture, five->texture) << "one picture a size";
  EXPECT_NE(stones.dot(5.6F, false)->half, five->half);
  EXPECT_NE(stones.dot(5.5F, true)->texture, five->texture) << "another kind";
  EXPECT_NE(stones.dot(7, false)->texture, five->texture) << "another size";
  EXPECT_EQ(kept.pictures.size(), 3U);
  for (const float r : {1.4F, 64.5F, NAN, INFINITY, -3.0F}) EXPECT_FALSE(stones.dot(r, false)) << r;
  EXPECT_EQ(kept.pictures.size(), 3U);
  for (const bool outline : {false, true}) {
    for (float r = tavro::ui::board::DOT_SMALLEST; r <= tavro::ui::board::DOT_LARGEST; r *= 1.07F) {
      SCOPED_TRACE(testing::Message() << r << (outline ? " outline" : " disc"));
      const auto dot = stones.dot(r, outline);
      ASSERT_TRUE(dot);
      const auto n = reinterpret_cast<std::uintptr_t>(dot->texture);
      const tavro::ui::toolkit::Picture& pic = kept.pictures.at(n - 1);
      const std::uint32_t side = pic.width;
      ASSERT_EQ(pic.height, side);
      // The picture's radius, from the square it is drawn on.
      const double made = side / 2.0 * r / dot->half;
      EXPECT_GE(made, r * 0.9999);
      EXPECT_LE(made, r * 1.19);
      EXPECT_LE(made + tavro::ui::board::DOT_MARGIN, side / 2.0 + 1e-3);
      for (std::uint32_t i = 0; i < side; ++i) {
        for (const auto& [x, y] :
             {std::pair{i, 0U}, std::pair{i, side - 1}, std::pair{0U, i}, std::pair{side - 1, i}}) {
          ASSERT_EQ(pixel(pic, static_cast<int>(x), static_cast<int>(y))[3], 0) << x << ", " << y;
        }
      }
      const int mid = static_cast<int>(side / 2);
      // The pixel whose middle lies within half a pixel of the circle.
      const int on = mid + static_cast<int>(std::lround(made - 0.5));
      if (!outline || made > 2.5) {
        EXPECT_EQ(pixel(pic, mid, mid)[3], outline ? 0 : 255);
      }
      if (outline) {
        EXPECT_GT(pixel(pic, on, mid)[3], 110);
        EXPECT_EQ(pixel(pic, on + 2, mid)[3], 0);
        if (made > 4) {
          EXPECT_EQ(pixel(pic, on - 2, mid)[3], 0);
        }
      } else {
        if (made > 2) {
          EXPECT_EQ(pixel(pic, on - 2, mid)[3], 255);
        }
        EXPECT_EQ(pixel(pic, on + 2, mid)[3], 0);
      }
    }
  }
  auto counter = std::make_shared<CountingLayer>();
  tavro::base::log::add_layer(counter);
  tavro::ui::toolkit::FakeTextures tiny(8);
  tavro::ui::board::StoneTextures refused(&tiny);
  EXPECT_FALSE(refused.dot(10, false));
  EXPECT_FALSE(refused.dot(20, true));
  tavro::base::log::remove_all_layers();
  EXPECT_EQ(counter->warnings, 1);
}

}  // namespace

// A stone with its rim: the face scaled onto the ring's disc the right way up (each quarter its
// colour), the tinted ring over it as blending one over the other leaves it, clear round the
// disc; the cache makes one a face, size, width and tint, only from a face it holds, drawn on the
// ring's square, and none where there is no ring.
TEST(StonePainter, StoneWithItsRim) {
  // A face whose quarters are four colours, opaque inside its disc.
  tavro::ui::toolkit::Picture face;
  face.width = face.height = 256;
  face.rgba.assign(256U * 256 * 4, 0);
  const std::array<std::array<std::uint8_t, 3>, 4> quarters{
      {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}}};  // top left, right; bottom ...
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const double u = x + 0.5 - 128, v = y + 0.5 - 128;
      if (u * u + v * v > 128.0 * 128) continue;
      const auto& q = quarters[(y < 128 ? 0 : 2) + (x < 128 ? 0 : 1)];
      std::uint8_t* px = &face.rgba[(static_cast<std::size_t>(y) * 256 + x) * 4];
      px[0] = q[0];
      px[1] = q[1];
      px[2] = q[2];
      px[3] = 255;
    }
  }
  const tavro::ui::toolkit::Color tint{40, 40, 40, 100};
  const tavro::ui::toolkit::Picture stone =
      tavro::ui::board::render_stone_with_rim(face, 64, 0.1F, tint);
  ASSERT_EQ(stone.width, 64U);
  ASSERT_EQ(stone.rgba.size(), 64U * 64 * 4);
  const tavro::ui::toolkit::Picture ring = tavro::ui::board::render_ring(64, 0.1F);
  // Inside the ring each quarter keeps its face's colour.
  const std::array<std::pair<int, int>, 4> inside{{{24, 24}, {40, 24}, {24, 40}, {40, 40}}};
  for (std::size_t k = 0; k < inside.size(); ++k) {
    const auto* px = pixel(stone, inside[k].first, inside[k].second);
    SCOPED_TRACE(k);
    EXPECT_EQ(px[0], quarters[k][0]);
    EXPECT_EQ(px[1], quarters[k][1]);
    EXPECT_EQ(px[2], quarters[k][2]);
    EXPECT_EQ(px[3], 255);
  }
  // On the ring (opaque there) the tint over the face: its share, the tint's alpha.
  const int on = 32 + static_cast<int>(32 * (1 - tavro::ui::board::RING_MARGIN)) - 2;  // right edge
  ASSERT_EQ(pixel(ring, on, 33)[3], 255);
  const double a = tint.a / 255.0;
  const auto* px = pixel(stone, on, 33);
  EXPECT_NEAR(px[0], 40 * a + quarters[3][0] * (1 - a), 1);
  EXPECT_NEAR(px[1], 40 * a + quarters[3][1] * (1 - a), 1);
  EXPECT_NEAR(px[2], 40 * a, 1);
  EXPECT_EQ(px[3], 255);
  // Past the disc nothing.
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 0}, {0, 32}})
    EXPECT_EQ(pixel(stone, x, y)[3], 0) << x << "," << y;

  KeepingTextures keep;
  tavro::ui::board::StoneTextures stones(&keep);
  const tavro::ui::board::StoneKey black{false, false, tavro::ui::toolkit::rgb(20, 20, 20)};
  const tavro::ui::board::Rim rim{1, tavro::ui::toolkit::BLACK};
  const auto made = stones.stone(black, 15, rim);
  ASSERT_TRUE(made);
  EXPECT_FLOAT_EQ(made->half, 15 / (1 - tavro::ui::board::RING_MARGIN));
  ASSERT_EQ(keep.pictures.size(), 2U);  // the face, then the stone with its rim
  EXPECT_EQ(keep.pictures[0].width, tavro::ui::board::TEXTURE_SIDE);
  // As large as the ring's picture of the same stone, at most a fifth larger than drawn.
  EXPECT_GE(keep.pictures[1].width, 2 * made->half);
  EXPECT_LE(keep.pictures[1].width, 2 * made->half * 1.19F + 1);
  EXPECT_EQ(stones.stone(black, 15, rim)->texture, made->texture) << "made once";
  EXPECT_EQ(stones.stone(black, 14.8F, {0.987F, tavro::ui::toolkit::BLACK})->texture, made->texture)
      << "within one side, the same share";
  EXPECT_NE(stones.stone(black, 15, {1, tavro::ui::toolkit::rgb(90, 90, 90)})->texture,
            made->texture)
      << "another tint";
  EXPECT_NE(stones.stone({false, true, tavro::ui::toolkit::WHITE}, 15, rim)->texture, made->texture)
      << "another face";
  EXPECT_EQ(keep.pictures.size(), 5U);  // the white face and its stone
  for (const auto& [r, width] : std::initializer_list<std::pair<float, float>>{
           {2.5F, 0.5F}, {113, 3}, {10, 0}, {NAN, 1}, {10, INFINITY}}) {
    EXPECT_FALSE(stones.stone(black, r, {width, tavro::ui::toolkit::BLACK})) << r << " " << width;
  }
  EXPECT_EQ(keep.pictures.size(), 5U);
  // No face to make it from: none, and the face is not tried again.
  tavro::ui::toolkit::FakeTextures small(128);
  tavro::ui::board::StoneTextures refused(&small);
  EXPECT_FALSE(refused.stone(black, 15, rim));
  EXPECT_FALSE(refused.stone(black, 15, rim));
  EXPECT_EQ(refused.uploads(), 1U);
}
