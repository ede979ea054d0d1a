// The thumbnail's picture: layout numbers, colours at known pixels, the order and conditions
// of each element, and the straight RGBA conversion.

#include "thumbnailer/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "thumbnailer/png_encode.h"

namespace tavro::thumbnailer {
namespace {

struct Px {
  int r, g, b, a;
  bool operator==(const Px&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Px& p) {
  return os << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

Px px(const Picture& p, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * p.side + static_cast<std::size_t>(x)) * 4;
  return Px{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
}

Px px(const Picture& p, float x, float y) {
  return px(p, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

Px colour(Rgba8 c) { return Px{c.r, c.g, c.b, c.a}; }

const Px BOARD = colour(BOARD_COLOUR);
const Px GRID = colour(GRID_COLOUR);
const Px BLACK = colour(BLACK_STONE_COLOUR);
const Px WHITE = colour(WHITE_STONE_COLOUR);
const Px CLEAR{0, 0, 0, 0};

bool near(const Px& a, const Px& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Set TAVRO_THUMBNAIL_PICTURES to a folder to keep the pictures for a look.
void keep(const Picture& p, const std::string& name) {
  const char* dir = std::getenv("TAVRO_THUMBNAIL_PICTURES");
  if (!dir) return;
  auto png = encode_png(p.side, p.side, p.rgba);
  ASSERT_TRUE(png);
  std::ofstream(std::filesystem::path(dir) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

Picture draw(const BoardPosition& position, std::uint32_t size) {
  auto picture = draw_position(position, size);
  EXPECT_TRUE(picture);
  if (!picture) return {};
  EXPECT_EQ(picture->rgba.size(), std::size_t{picture->side} * picture->side * 4);
  return std::move(*picture);
}

BoardPosition with_stones(std::uint8_t columns, std::uint8_t rows,
                          std::initializer_list<std::tuple<int, int, int>> stones) {
  auto p = BoardPosition::empty(columns, rows);
  for (auto [x, y, c] : stones)
    p.points[static_cast<std::size_t>(y * columns + x)] = static_cast<std::uint8_t>(c);
  return p;
}

TEST(ThumbnailSide, IsClampedTo16Through2048) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {0, 16},      {1, 16},      {15, 16},       {16, 16},          {256, 256},
      {2048, 2048}, {2049, 2048}, {100000, 2048}, {UINT32_MAX, 2048}};
  for (auto [requested, side] : cases) EXPECT_EQ(clamp_side(requested), side) << requested;
}

TEST(ThumbnailLayout, MatchesTheSizeTable) {
  struct Case {
    std::uint8_t columns, rows;
    std::uint32_t side;
    float cell, corner, grid, star, stone, offset, softness, outline, ring, ring_width;
    bool shadows;
  };
  const Case cases[] = {
      // 19 × 19 at the default size.
      {19, 19, 256, 13.4737F, 4.0421F, 1, 1.5F, 6.4674F, 1.1641F, 3.2337F, 0.75F, 2.9103F, 0.8084F,
       true},
      // 9 × 9: corner radius at its upper bound.
      {9, 9, 256, 28.4444F, 6, 1, 2.56F, 13.6533F, 2.4576F, 6.8267F, 0.85333F, 6.144F, 1.70667F,
       true},
      // The smallest picture: lower bounds everywhere, no shadows.
      {19, 19, 16, 0.8421F, 2, 1, 1.5F, 0.40421F, 1, 2, 0.75F, 0.18189F, 0.050526F, false},
      // The largest: shadow offset and softness at their upper bounds.
      {19, 19, 2048, 107.7895F, 6, 3.77263F, 9.70105F, 51.7389F, 6, 16, 3.23368F, 23.2825F,
       6.46737F, true},
      // 13 × 13 at 128: shadows drawn, offset at its lower bound.
      {13, 13, 128, 9.84615F, 2.95385F, 1, 1.5F, 4.72615F, 1, 2.36308F, 0.75F, 2.12677F, 0.590769F,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << int{c.columns} << "x" << int{c.rows} << " at " << c.side);
    const auto l = layout_for(c.columns, c.rows, c.side);
    ASSERT_TRUE(l);
    EXPECT_NEAR(l->cell, c.cell, 1e-3);
    EXPECT_NEAR(l->corner_radius, c.corner, 1e-3);
    EXPECT_NEAR(l->grid_width, c.grid, 1e-3);
    EXPECT_NEAR(l->star_radius, c.star, 1e-3);
    EXPECT_NEAR(l->stone_radius, c.stone, 1e-3);
    EXPECT_NEAR(l->shadow_offset, c.offset, 1e-3);
    EXPECT_NEAR(l->shadow_softness, c.softness, 1e-3);
    EXPECT_NEAR(l->outline_width, c.outline, 1e-3);
    EXPECT_NEAR(l->ring_radius, c.ring, 1e-3);
    EXPECT_NEAR(l->ring_width, c.ring_width, 1e-3);
    EXPECT_EQ(l->shadows(), c.shadows);
  }
}

TEST(ThumbnailLayout, CentresARectangularBoard) {
  const auto l = layout_for(19, 13, 256);
  ASSERT_TRUE(l);
  EXPECT_NEAR(l->cell, 13.4737F, 1e-3);
  EXPECT_FLOAT_EQ(l->left, 0);
  EXPECT_FLOAT_EQ(l->right, 256);
  EXPECT_NEAR(l->bottom - l->top, 175.158F, 1e-3);
  EXPECT_NEAR(l->top, (256 - 175.158F) / 2, 1e-3);
  const auto [x, y] = l->centre(0, 0);
  EXPECT_NEAR(x, 13.4737F / 2, 1e-3);
  EXPECT_NEAR(y, l->top + 13.4737F / 2, 1e-3);
  // Taller than wide: the bands are left and right.
  const auto tall = layout_for(5, 10, 100);
  ASSERT_TRUE(tall);
  EXPECT_FLOAT_EQ(tall->left, 25);
  EXPECT_FLOAT_EQ(tall->top, 0);
}

TEST(ThumbnailLayout, RefusesAnEmptyBoard) {
  EXPECT_FALSE(layout_for(0, 19, 256));
  EXPECT_FALSE(layout_for(19, 0, 256));
  EXPECT_FALSE(layout_for(19, 19, 0));
  auto picture = draw_position(BoardPosition::empty(0, 0), 256);
  ASSERT_FALSE(picture);
  EXPECT_EQ(picture.error(), ThumbnailError{thumbnail_error::Size{256}});
  EXPECT_EQ(to_string(picture.error()), "a thumbnail cannot be drawn at 256 pixels");
}

TEST(StarPoints, BySize) {
  using P = std::pair<std::uint8_t, std::uint8_t>;
  EXPECT_EQ(star_points(9, 9), (std::vector<P>{{6, 2}, {2, 6}, {6, 6}, {2, 2}, {4, 4}}));
  EXPECT_EQ(star_points(13, 13).size(), 9u);
  EXPECT_EQ(star_points(13, 13)[4], (P{6, 6}));
  EXPECT_EQ(star_points(19, 19),
            (std::vector<P>{
                {15, 3}, {3, 15}, {15, 15}, {3, 3}, {9, 9}, {3, 9}, {15, 9}, {9, 3}, {9, 15}}));
  for (auto [w, h] : {P{7, 7}, P{11, 11}, P{19, 13}, P{13, 9}, P{25, 25}, P{1, 1}}) {
    EXPECT_TRUE(star_points(w, h).empty()) << int{w} << "x" << int{h};
  }
}

TEST(ThumbnailPicture, EmptyBoardHasBodyGridAndClearCorners) {
  const auto p = draw(BoardPosition::empty(19, 19), 256);
  keep(p, "empty-19-256");
  ASSERT_EQ(p.side, 256u);
  // Outside the rounded corners (radius about 4) nothing is drawn.
  for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}})
    EXPECT_EQ(px(p, x, y), CLEAR);
  // Between grid lines: the board colour, exactly.
  EXPECT_EQ(px(p, 13, 13), BOARD);
  EXPECT_EQ(px(p, 128 + 7, 128 + 7), BOARD);
  // The edges of the body away from the corners are covered.
  EXPECT_EQ(px(p, 128 - 7, 0), BOARD);
  EXPECT_EQ(px(p, 0, 128 - 7), BOARD);
  // Every pixel is either transparent or opaque board material: nothing else is drawn.
  for (std::uint32_t i = 0; i < p.rgba.size(); i += 4) {
    ASSERT_TRUE(p.rgba[i + 3] == 0 || p.rgba[i + 3] == 255 || i / 4 % 256 < 5 || i / 4 % 256 > 250)
        << "pixel " << i / 4;
  }
}

TEST(ThumbnailPicture, GridAndStarPointsAtLargeSize) {
  const auto p = draw(BoardPosition::empty(19, 19), 2048);
  const auto l = *layout_for(19, 19, 2048);
  // A vertical line (width about 3.8) fully covers the pixels at its centre, between points.
  const auto [x0, y0] = l.centre(0, 0);
  EXPECT_EQ(px(p, x0, y0 + l.cell / 2), GRID);
  EXPECT_EQ(px(p, x0 + l.cell / 2, y0), GRID);
  // Line ends are butt ends at the outer points' centres: nothing beyond them but board.
  EXPECT_EQ(px(p, x0 - 6, y0 + l.cell / 2), BOARD);
  EXPECT_EQ(px(p, x0 + l.cell / 2, y0 - 6), BOARD);
  // Star point (radius about 9.7) off the lines.
  const auto [sx, sy] = l.centre(3, 3);
  EXPECT_EQ(px(p, sx + 5, sy + 5), GRID);
  EXPECT_EQ(px(p, sx + 12, sy + 12), BOARD);
  // Not a star point.
  const auto [nx, ny] = l.centre(4, 3);
  EXPECT_EQ(px(p, nx + 5, ny + 5), BOARD);
}

TEST(ThumbnailPicture, RectangularBoardLeavesBandsAndHasNoStarPoints) {
  const auto p = draw(BoardPosition::empty(19, 13), 256);
  keep(p, "empty-19x13-256");
  const auto l = *layout_for(19, 13, 256);
  // Transparent bands above and below the body.
  for (int x = 0; x < 256; x += 5) {
    EXPECT_EQ(px(p, x, 0), CLEAR);
    EXPECT_EQ(px(p, x, static_cast<int>(l.top) - 1), CLEAR);
    EXPECT_EQ(px(p, x, static_cast<int>(l.bottom) + 1), CLEAR);
    EXPECT_EQ(px(p, x, 255), CLEAR);
  }
  EXPECT_EQ(px(p, 128 + 7, 128 + 7), BOARD);
  const auto big = draw(BoardPosition::empty(19, 13), 2048);
  const auto bl = *layout_for(19, 13, 2048);
  const auto [sx, sy] = bl.centre(3, 3);
  EXPECT_EQ(px(big, sx + 5, sy + 5), BOARD);
}

TEST(ThumbnailPicture, SmallestSizeIsMostlyGrid) {
  for (std::uint32_t requested : {0u, 1u}) {
    const auto p = draw(BoardPosition::empty(19, 19), requested);
    ASSERT_EQ(p.side, 16u);
    if (requested == 0) keep(p, "empty-19-16");
    int darker = 0;
    for (std::uint32_t i = 0; i < p.rgba.size(); i += 4) {
      // Closer to the grid colour than to the board colour.
      if (p.rgba[i] < (GRID.r + BOARD.r) / 2) ++darker;
    }
    EXPECT_GT(darker, 16 * 16 / 2);
  }
}

TEST(ThumbnailPicture, StonesHaveTheirColoursAndOutlines) {
  const auto position = with_stones(19, 19, {{3, 4, 1}, {10, 10, 2}, {11, 10, 7}});
  const auto p = draw(position, 2048);
  const auto l = *layout_for(19, 19, 2048);
  const auto [bx, by] = l.centre(3, 4);
  const auto [wx, wy] = l.centre(10, 10);
  const auto [ox, oy] = l.centre(11, 10);
  // Away from the grid lines that the stones cover.
  EXPECT_EQ(px(p, bx + 10, by + 10), BLACK);
  EXPECT_EQ(px(p, wx + 10, wy + 10), WHITE);
  EXPECT_EQ(px(p, ox + 10, oy + 10), WHITE);  // any value but 1 is white
  // The outline (width about 3.2) on the stone's edge, straight above its centre.
  EXPECT_TRUE(near(px(p, wx + 0.5F, wy - l.stone_radius), colour(OUTLINE_COLOUR), 30))
      << px(p, wx + 0.5F, wy - l.stone_radius);
  // Small sizes too: the centre pixel of a stone at the default size.
  const auto s = draw(position, 256);
  keep(s, "stones-19-256");
  const auto sl = *layout_for(19, 19, 256);
  const auto [cx, cy] = sl.centre(3, 4);
  EXPECT_TRUE(near(px(s, cx + 2, cy + 2), BLACK, 2)) << px(s, cx + 2, cy + 2);
}

TEST(ThumbnailPicture, ShadowsOnlyFromCellSizeEight) {
  // Pixels that differ from the empty board further than the stone's outline reaches are
  // shadow.
  const auto shadow_pixels = [](std::uint8_t size, std::uint32_t side) {
    const auto l = *layout_for(size, size, side);
    const auto empty = draw(BoardPosition::empty(size, size), side);
    const auto stone = draw(with_stones(size, size, {{4, 5, 1}}), side);
    const auto [cx, cy] = l.centre(4, 5);
    int count = 0;
    for (std::uint32_t y = 0; y < side; ++y) {
      for (std::uint32_t x = 0; x < side; ++x) {
        const float dx = static_cast<float>(x) + 0.5F - cx;
        const float dy = static_cast<float>(y) + 0.5F - cy;
        if (std::sqrt(dx * dx + dy * dy) <= l.stone_radius + l.outline_width / 2 + 1) continue;
        if (px(empty, static_cast<int>(x), static_cast<int>(y)) !=
            px(stone, static_cast<int>(x), static_cast<int>(y))) {
          ++count;
        }
      }
    }
    return count;
  };
  EXPECT_EQ(shadow_pixels(19, 151), 0);  // c ≈ 7.95
  EXPECT_GT(shadow_pixels(19, 152), 0);  // c = 8
  EXPECT_GT(shadow_pixels(13, 128), 0);  // c ≈ 9.85
}

TEST(ThumbnailPicture, ShadowFallsRightAndDown) {
  const auto p = draw(with_stones(19, 19, {{10, 10, 1}}), 2048);
  keep(p, "shadow-19-2048");
  const auto l = *layout_for(19, 19, 2048);
  const auto [cx, cy] = l.centre(10, 10);
  // Just below the stone, off the vertical line: inside the shadow's full disc (radius r
  // around the centre moved by 6, 6), alpha 80/255 of black over the board.
  const Px shaded{151, 122, 63, 255};
  EXPECT_TRUE(near(px(p, cx + 10, cy + l.stone_radius + 3), shaded, 1))
      << px(p, cx + 10, cy + l.stone_radius + 3);
  EXPECT_TRUE(near(px(p, cx + l.stone_radius + 3, cy + 10), shaded, 1));
  // Above and to the left the shadow does not reach beyond the stone's edge by as much.
  EXPECT_EQ(px(p, cx - 10, cy - l.stone_radius - 4), BOARD);
  EXPECT_EQ(px(p, cx - l.stone_radius - 4, cy - 10), BOARD);
  // The shadow fades out: beyond r + s/2 from its centre, the board again.
  EXPECT_EQ(px(p, cx + 6 + 10, cy + 6 + l.stone_radius + 9), BOARD);
}

// Every pixel of a stone's shadow, wherever the stone does not cover it: black with alpha
// 80/255 out to radius r around the shadow's centre, falling linearly to 0 at r + s/2, nothing
// beyond; over the board and the grid lines alike.
TEST(ThumbnailPicture, ShadowFollowsItsGradientToTheRim) {
  struct Case {
    std::uint8_t size;
    std::uint32_t side;
  };
  for (const auto c : {Case{19, 256}, Case{19, 1024}, Case{19, 2048}, Case{13, 128}}) {
    const auto l = *layout_for(c.size, c.size, c.side);
    const auto empty = draw(BoardPosition::empty(c.size, c.size), c.side);
    const auto p = draw(with_stones(c.size, c.size, {{4, 5, 1}}), c.side);
    const auto [cx, cy] = l.centre(4, 5);
    const float sx = cx + l.shadow_offset, sy = cy + l.shadow_offset;
    const float inner = l.stone_radius, outer = l.stone_radius + l.shadow_softness / 2;
    int checked = 0, rim = 0;
    for (int y = static_cast<int>(sy - outer) - 2; y <= static_cast<int>(sy + outer) + 2; ++y) {
      for (int x = static_cast<int>(sx - outer) - 2; x <= static_cast<int>(sx + outer) + 2; ++x) {
        const float px_x = static_cast<float>(x) + 0.5F, px_y = static_cast<float>(y) + 0.5F;
        const float stone = std::hypot(px_x - cx, px_y - cy);
        if (stone <= l.stone_radius + l.outline_width / 2 + 1) continue;
        const float rho = std::hypot(px_x - sx, px_y - sy);
        const float t = std::clamp((rho - inner) / (outer - inner), 0.0F, 1.0F);
        const float alpha = 80.0F / 255.0F * (1 - t);
        const Px below = px(empty, x, y);
        const Px want{static_cast<int>(std::lround(below.r * (1 - alpha))),
                      static_cast<int>(std::lround(below.g * (1 - alpha))),
                      static_cast<int>(std::lround(below.b * (1 - alpha))), 255};
        EXPECT_TRUE(near(px(p, x, y), want, 3)) << c.side << " px: (" << x << ", " << y << ") at "
                                                << rho << ": " << px(p, x, y) << ", want " << want;
        ++checked;
        if (rho > outer - 1 && rho < outer) ++rim;
      }
    }
    EXPECT_GT(checked, 0) << c.side;
    EXPECT_GT(rim, 0) << c.side;
  }
}

// The shadows, drawn through coverage masks (one strip a board row), leave what filling every
// shadow in turn with its own radial gradient leaves (the gradient paint of the canvas, over
// the pixels around each shadow's circle), on a full board whose shadows overlap, at several
// sizes, up to the rounding of each step.
TEST(ThumbnailPicture, ShadowMaskMatchesOneGradientPerStone) {
  for (const auto& [size, side] : {std::pair<std::uint8_t, std::uint32_t>{19, 256},
                                   {19, 2048},
                                   {13, 128},
                                   {9, 600},
                                   {19, 152}}) {
    auto position = BoardPosition::empty(size, size);
    for (std::size_t i = 0; i < position.points.size(); ++i) {
      position.points[i] = static_cast<std::uint8_t>(i * 7 % 5 == 0 ? 0 : 1 + i % 2);
    }
    const auto l = *layout_for(size, size, side);
    const Paint board{BOARD_COLOUR};
    auto body = Path::circle(side / 2.0F, side / 2.0F, side * 0.8F);
    ASSERT_TRUE(body);
    auto masked = *Canvas::create(side);
    masked.fill(*body, board);
    draw_shadows(masked, l, position);

    auto oracle = *Canvas::create(side);
    oracle.fill(*body, board);
    const float inner = l.stone_radius, outer = l.stone_radius + l.shadow_softness / 2;
    const std::vector<GradientStop> stops{{0, Rgba8{0, 0, 0, SHADOW_ALPHA}},
                                          {1, Rgba8{0, 0, 0, 0}}};
    for (std::uint8_t y = 0; y < size; ++y) {
      for (std::uint8_t x = 0; x < size; ++x) {
        if (position.at(x, y) == 0) continue;
        auto [cx, cy] = l.centre(x, y);
        cx += l.shadow_offset;
        cy += l.shadow_offset;
        PathBuilder b;
        b.move_to(std::floor(cx - outer), std::floor(cy - outer));
        b.line_to(std::ceil(cx + outer), std::floor(cy - outer));
        b.line_to(std::ceil(cx + outer), std::ceil(cy + outer));
        b.line_to(std::floor(cx - outer), std::ceil(cy + outer));
        b.close();
        auto g = RadialGradient::make(cx, cy, inner, cx, cy, outer, stops);
        ASSERT_TRUE(g);
        oracle.fill(*std::move(b).finish(), Paint{*g});
      }
    }
    const auto want = oracle.premultiplied_rgba();
    const auto got = masked.premultiplied_rgba();
    ASSERT_EQ(got.size(), want.size());
    int worst = 0;
    std::size_t shaded = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      worst = std::max(worst, std::abs(int{got[i]} - int{want[i]}));
      if (i % 4 == 0 && got[i] != BOARD_COLOUR.r && got[i + 3] == 255) ++shaded;
    }
    EXPECT_LE(worst, 2) << int{size} << " at " << side;  // rounding where shadows overlap
    EXPECT_EQ(shaded > 0, l.shadows()) << int{size} << " at " << side;
  }
}

// The stones, laid as stamps drawn once for each quarter-pixel position of a centre, leave what
// drawing every stone's two discs at its own centre leaves: the same pixels wherever no edge
// of a disc passes within a pixel, edges at most an eighth of a pixel off (so their pixels
// differ by a part of the edge's contrast), and the same coverage overall; on a full board
// of both colours at several sizes, the smallest (outline wider than the stone) included.
TEST(ThumbnailPicture, StampedStonesMatchTwoDiscsPerStone) {
  for (const auto& [size, side] : {std::pair<std::uint8_t, std::uint32_t>{19, 256},
                                   {19, 2048},
                                   {13, 128},
                                   {9, 600},
                                   {25, 16},
                                   {19, 300}}) {
    auto position = BoardPosition::empty(size, size);
    for (std::size_t i = 0; i < position.points.size(); ++i) {
      position.points[i] = static_cast<std::uint8_t>(i * 7 % 5 == 0 ? 0 : 1 + i % 2);
    }
    const auto l = *layout_for(size, size, side);
    auto stamped = *Canvas::create(side);
    draw_stones(stamped, l, position);

    auto oracle = *Canvas::create(side);
    const float outer = l.stone_radius + l.outline_width / 2;
    const float inner = l.stone_radius - l.outline_width / 2;
    std::vector<std::pair<float, float>> centres;
    for (std::uint8_t y = 0; y < size; ++y) {
      for (std::uint8_t x = 0; x < size; ++x) {
        const auto stone = position.at(x, y);
        if (stone == 0) continue;
        const auto [cx, cy] = l.centre(x, y);
        centres.emplace_back(cx, cy);
        oracle.fill(*Path::circle(cx, cy, outer), Paint{OUTLINE_COLOUR});
        if (inner > 0) {
          oracle.fill(*Path::circle(cx, cy, inner),
                      Paint{stone == 1 ? BLACK_STONE_COLOUR : WHITE_STONE_COLOUR});
        }
      }
    }
    const auto want = oracle.premultiplied_rgba();
    const auto got = stamped.premultiplied_rgba();
    ASSERT_EQ(got.size(), want.size());
    // How far the pixel (x, y) lies from the nearest edge of any disc.
    const float cell = l.cell;
    const auto edge_distance = [&](std::uint32_t x, std::uint32_t y) {
      const float px_x = static_cast<float>(x) + 0.5F, px_y = static_cast<float>(y) + 0.5F;
      float best = 1e9F;
      for (const auto& [cx, cy] : centres) {
        if (std::abs(cx - px_x) > 2 * cell || std::abs(cy - px_y) > 2 * cell) continue;
        const float rho = std::hypot(px_x - cx, px_y - cy);
        best = std::min({best, std::abs(rho - outer), std::abs(rho - inner)});
      }
      return best;
    };
    int worst_edge = 0;
    double coverage_got = 0, coverage_want = 0;
    for (std::uint32_t y = 0; y < side; ++y) {
      for (std::uint32_t x = 0; x < side; ++x) {
        const std::size_t i = (std::size_t{y} * side + x) * 4;
        coverage_got += got[i + 3];
        coverage_want += want[i + 3];
        int diff = 0;
        for (int c = 0; c < 4; ++c)
          diff = std::max(diff, std::abs(int{got[i + c]} - int{want[i + c]}));
        if (diff == 0) continue;
        // A pixel wholly inside or outside every disc is the same, up to the rounding of
        // laying one stamp over another; pixels on an edge differ by what an eighth of a pixel
        // (and the rasterizer's own sampling) moves of the edge.
        if (edge_distance(x, y) > 1) {
          ASSERT_LE(diff, 1) << int{size} << " at " << side << ": " << x << ", " << y;
        } else {
          worst_edge = std::max(worst_edge, diff);
        }
      }
    }
    EXPECT_LE(worst_edge, 80) << int{size} << " at " << side;
    EXPECT_NEAR(coverage_got, coverage_want, coverage_want * 0.002 + 255 * 4)
        << int{size} << " at " << side;
  }
}

// Shadows that leave out what the stones cover give the very picture of whole shadows once the
// stones are drawn over them, at sizes where the shadows are drawn.
TEST(ThumbnailPicture, ShadowsUnderStonesMayBeLeftOut) {
  for (const auto& [size, side] : {std::pair<std::uint8_t, std::uint32_t>{19, 256},
                                   {19, 2048},
                                   {13, 128},
                                   {9, 600},
                                   {19, 152},
                                   {19, 301}}) {
    auto position = BoardPosition::empty(size, size);
    for (std::size_t i = 0; i < position.points.size(); ++i) {
      position.points[i] = static_cast<std::uint8_t>(i * 7 % 5 == 0 ? 0 : 1 + i % 2);
    }
    const auto l = *layout_for(size, size, side);
    const auto picture = [&](bool stones_follow) {
      auto canvas = *Canvas::create(side);
      canvas.fill(*Path::circle(side / 2.0F, side / 2.0F, side * 0.8F), Paint{BOARD_COLOUR});
      draw_shadows(canvas, l, position, stones_follow);
      draw_stones(canvas, l, position);
      return canvas.premultiplied_rgba();
    };
    EXPECT_EQ(picture(true), picture(false)) << int{size} << " at " << side;
  }
}

// The outline is an edge of width max(0.03c, 0.75) centred on the stone's radius: inside it the
// stone's colour, on it the outline colour, outside it no outline.
TEST(ThumbnailPicture, OutlineIsCentredOnTheStonesEdge) {
  const auto l = *layout_for(19, 19, 2048);
  const auto p = draw(with_stones(19, 19, {{10, 10, 2}}), 2048);
  const auto [cx, cy] = l.centre(10, 10);
  const float half = l.outline_width / 2;
  const float grid = l.grid_width / 2 + 1;
  int on_edge = 0;
  for (int y = static_cast<int>(cy - l.stone_radius) - 4;
       y <= static_cast<int>(cy + l.stone_radius) + 4; ++y) {
    for (int x = static_cast<int>(cx - l.stone_radius) - 4;
         x <= static_cast<int>(cx + l.stone_radius) + 4; ++x) {
      const float dx = static_cast<float>(x) + 0.5F - cx, dy = static_cast<float>(y) + 0.5F - cy;
      const float rho = std::hypot(dx, dy);
      const Px at = px(p, x, y);
      if (rho < l.stone_radius - half - 1) {
        EXPECT_EQ(at, WHITE) << x << ", " << y;
      } else if (rho > l.stone_radius - half + 1 && rho < l.stone_radius + half - 1) {
        EXPECT_EQ(at, colour(OUTLINE_COLOUR)) << x << ", " << y;
        ++on_edge;
      } else if (rho > l.stone_radius + half + 1 && std::abs(dx) > grid && std::abs(dy) > grid) {
        // The board, darkened by the shadow at most.
        EXPECT_GE(at.r, 140) << x << ", " << y << ": " << at;
      }
    }
  }
  EXPECT_GT(on_edge, 100);
  // Where the outline is wider than the stone (c below 0.8), it covers the whole stone.
  const auto tiny = draw(with_stones(25, 25, {{12, 12, 2}}), 16);
  const auto tl = *layout_for(25, 25, 16);
  ASSERT_LT(tl.stone_radius, tl.outline_width / 2);
  const auto [tx, ty] = tl.centre(12, 12);
  const auto empty = draw(BoardPosition::empty(25, 25), 16);
  EXPECT_LT(px(tiny, tx, ty).r, px(empty, tx, ty).r);
}

TEST(ThumbnailPicture, LastMoveRing) {
  const auto l = *layout_for(19, 19, 2048);
  // A pixel fully inside the ring (radius about 23.3, width about 6.5) left of the centre,
  // off the horizontal grid line.
  const auto ring_pixel = [&l](std::uint8_t x, std::uint8_t y) {
    const auto [cx, cy] = l.centre(x, y);
    return std::pair{cx - l.ring_radius * 0.8F, cy - l.ring_radius * 0.6F};
  };
  struct Case {
    int stone;
    Px ring;
  };
  for (const auto& c : {Case{1, WHITE}, Case{2, BLACK}, Case{0, BLACK}}) {
    auto position =
        c.stone ? with_stones(19, 19, {{10, 10, c.stone}}) : BoardPosition::empty(19, 19);
    position.last_move = std::pair<std::uint8_t, std::uint8_t>{10, 10};
    const auto p = draw(position, 2048);
    const auto [rx, ry] = ring_pixel(10, 10);
    EXPECT_EQ(px(p, rx, ry), c.ring) << "stone " << c.stone;
  }
  // No last move: no ring.
  const auto p = draw(with_stones(19, 19, {{10, 10, 1}}), 2048);
  const auto [rx, ry] = ring_pixel(10, 10);
  EXPECT_EQ(px(p, rx, ry), BLACK);
  // At the default size the ring changes the stone's look.
  auto position = with_stones(19, 19, {{10, 10, 1}});
  const auto plain = draw(position, 256);
  position.last_move = std::pair<std::uint8_t, std::uint8_t>{10, 10};
  const auto ringed = draw(position, 256);
  keep(ringed, "ring-19-256");
  EXPECT_NE(plain.rgba, ringed.rgba);
}

TEST(StraightRgba, UnpremultipliesHalfUp) {
  struct Case {
    std::uint8_t channel, alpha, straight;
  };
  const Case cases[] = {{0, 1, 0},   {1, 1, 255},     {1, 2, 128},   {100, 200, 128},
                        {3, 7, 109}, {128, 128, 255}, {10, 254, 10}, {200, 100, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(unpremultiply(c.channel, c.alpha), c.straight)
        << int{c.channel} << "/" << int{c.alpha};
  }
}

TEST(StraightRgba, HalfTransparentFillComesBackStraight) {
  auto canvas = Canvas::create(16);
  ASSERT_TRUE(canvas);
  auto path = Path::circle(8, 8, 100);  // covers the whole canvas
  ASSERT_TRUE(path);
  canvas->fill(*path, Paint{Rgba8{255, 64, 0, 128}});
  EXPECT_EQ(canvas->premultiplied(3, 3), (Rgba8{128, 32, 0, 128}));
  const auto rgba = canvas->straight_rgba();
  ASSERT_EQ(rgba.size(), 16u * 16 * 4);
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[1], 64);
  EXPECT_EQ(rgba[2], 0);
  EXPECT_EQ(rgba[3], 128);
}

// Converting where the pixels lie gives the bytes of the copying conversion, for opaque,
// half-transparent and untouched pixels alike, and leaves an empty canvas behind.
TEST(StraightRgba, InPlaceConversionEqualsTheCopy) {
  for (const std::uint32_t side : {16u, 33u, 256u}) {
    auto canvas = Canvas::create(side);
    ASSERT_TRUE(canvas);
    const float s = static_cast<float>(side);
    canvas->fill(*Path::circle(s / 2, s / 2, s / 3), Paint{Rgba8{220, 179, 92, 255}});
    canvas->fill(*Path::circle(s / 3, s / 3, s / 4), Paint{Rgba8{255, 64, 10, 128}});
    canvas->fill(*Path::circle(s * 0.7F, s * 0.6F, s / 5), Paint{Rgba8{12, 200, 255, 3}});
    const auto copied = canvas->straight_rgba();
    const auto taken = std::move(*canvas).take_straight_rgba();
    EXPECT_EQ(taken, copied) << side;
    EXPECT_EQ(canvas->side(), 0u);
    EXPECT_TRUE(canvas->premultiplied_rgba().empty());
    canvas->fill(*Path::circle(1, 1, 1), Paint{Rgba8{}});  // nothing left to draw on
  }
}

TEST(Canvas, StartsTransparentAndSkipsPathsThatCannotBeBuilt) {
  auto canvas = Canvas::create(8);
  ASSERT_TRUE(canvas);
  const auto before = canvas->premultiplied_rgba();
  EXPECT_EQ(before, std::vector<std::uint8_t>(8 * 8 * 4, 0));
  stroke_line(*canvas, Paint{GRID_COLOUR}, Stroke{2}, NAN, 0, 4, 4);
  stroke_line(*canvas, Paint{GRID_COLOUR}, Stroke{2}, 0, 0, INFINITY, 4);
  EXPECT_EQ(canvas->premultiplied_rgba(), before);
  stroke_line(*canvas, Paint{GRID_COLOUR}, Stroke{2}, 0, 4, 8, 4);
  EXPECT_EQ(canvas->premultiplied(4, 3), GRID_COLOUR);
  EXPECT_EQ(canvas->premultiplied(4, 1), (Rgba8{0, 0, 0, 0}));
  EXPECT_FALSE(Canvas::create(0));
  EXPECT_FALSE(Path::circle(1, 1, -1));
  PathBuilder no_move;
  no_move.line_to(1, 1);
  EXPECT_FALSE(std::move(no_move).finish());
  EXPECT_FALSE(RadialGradient::make(0, 0, 1, 0, 0, 2, {}));
}

// A filled circle covers what a circle covers: every pixel well inside it, none well outside,
// and in all the area of a circle of its radius; several radii on one canvas, so that each one
// is drawn with its own corners.
TEST(Canvas, FilledCircleCoversTheCirclesArea) {
  auto canvas = Canvas::create(2048);
  ASSERT_TRUE(canvas);
  struct Case {
    float cx, cy, radius;
  };
  const Case cases[] = {{100.3F, 100.7F, 1.5F},    {200.5F, 100.25F, 6.4674F},
                        {400.1F, 400.9F, 60},      {1300.4F, 1300.6F, 600},
                        {150.6F, 300.2F, 6.4674F}, {300.2F, 150.6F, 7.2F}};
  for (const auto& c : cases) {
    auto path = Path::circle(c.cx, c.cy, c.radius);
    ASSERT_TRUE(path);
    canvas->fill(*path, Paint{Rgba8{255, 255, 255, 255}});
  }
  for (const auto& c : cases) {
    double area = 0;
    const int x0 = static_cast<int>(c.cx - c.radius) - 2,
              x1 = static_cast<int>(c.cx + c.radius) + 2;
    const int y0 = static_cast<int>(c.cy - c.radius) - 2,
              y1 = static_cast<int>(c.cy + c.radius) + 2;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const auto a =
            canvas->premultiplied(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)).a;
        area += a / 255.0;
        const float rho =
            std::hypot(static_cast<float>(x) + 0.5F - c.cx, static_cast<float>(y) + 0.5F - c.cy);
        if (rho < c.radius - 0.8F) {
          ASSERT_EQ(a, 255) << c.radius << " at " << x << ", " << y;
        }
        if (rho > c.radius + 0.8F) {
          ASSERT_EQ(a, 0) << c.radius << " at " << x << ", " << y;
        }
      }
    }
    const double want = std::numbers::pi * c.radius * c.radius;
    // The edge strays at most a tenth of a pixel either way.
    EXPECT_NEAR(area, want, 2 * std::numbers::pi * c.radius * 0.05 + 0.5) << c.radius;
  }
}

}  // namespace
}  // namespace tavro::thumbnailer
