#pragma once
// thumbnailer/draw.h: draws a board position as the square preview picture.
// Fixed look: a wooden board with rounded corners, grid, star points, stones with soft
// shadows and outlines, and a ring on the last move. No coordinates, no markup.
//   auto picture = draw_position(BoardPosition::empty(19, 19), 256);   // 256 × 256 RGBA

#include <cstdint>
#include <expected>
#include <optional>
#include <utility>
#include <vector>

#include "game/geometry.h"
#include "thumbnailer/canvas.h"
#include "thumbnailer/thumbnail_error.h"

namespace tavro::thumbnailer {

// The position to draw, as the drawing reads it.
struct BoardPosition {
  std::uint8_t columns = 0;
  std::uint8_t rows = 0;
  // columns × rows bytes in row-major order from the top left: 0 empty, 1 black, any
  // other value white. Missing points count as empty.
  std::vector<std::uint8_t> points;
  // (column, row) of the last move when it was a move onto a point.
  std::optional<std::pair<std::uint8_t, std::uint8_t>> last_move;

  [[nodiscard]] static BoardPosition empty(std::uint8_t columns, std::uint8_t rows);
  [[nodiscard]] std::uint8_t at(std::uint8_t column, std::uint8_t row) const;
};

// The finished picture: side × side pixels of straight RGBA, row after row from the top.
struct Picture {
  std::uint32_t side = 0;
  std::vector<std::uint8_t> rgba;
};

inline constexpr std::uint32_t MIN_SIDE = 16;
inline constexpr std::uint32_t MAX_SIDE = 2048;

// The requested side limited to 16..2048.
[[nodiscard]] std::uint32_t clamp_side(std::uint32_t requested);

// Every length of one picture, in pixels. The board is laid out by the game model's board
// geometry, without a coordinate margin, neither mirrored nor turned.
struct ThumbnailLayout {
  game::BoardGeometry geometry;
  std::uint32_t side = 0;
  std::uint8_t columns = 0, rows = 0;
  float cell = 0;                                  // c
  float left = 0, top = 0, right = 0, bottom = 0;  // the board's extent
  float corner_radius = 0;                         // q
  float grid_width = 0;
  float star_radius = 0;
  float stone_radius = 0;     // r
  float shadow_offset = 0;    // d, right and down
  float shadow_softness = 0;  // s
  float outline_width = 0;
  float ring_radius = 0;
  float ring_width = 0;
  [[nodiscard]] bool shadows() const { return cell >= 8; }
  // The centre of point (column, row).
  [[nodiscard]] std::pair<float, float> centre(std::uint8_t column, std::uint8_t row) const;
};

// The layout of a board of columns × rows on a canvas of `side` pixels; nothing when no
// positive, finite cell size results.
[[nodiscard]] std::optional<ThumbnailLayout> layout_for(std::uint8_t columns, std::uint8_t rows,
                                                        std::uint32_t side);

// The star points (column, row) of the laid-out board: five on 9 × 9, nine on 13 × 13 and
// 19 × 19, none on any other size.
[[nodiscard]] std::vector<std::pair<std::uint8_t, std::uint8_t>> star_points(std::uint8_t columns,
                                                                             std::uint8_t rows);

// The fixed colours.
inline constexpr Rgba8 BOARD_COLOUR{220, 179, 92, 255};
inline constexpr Rgba8 GRID_COLOUR{60, 42, 24, 255};
inline constexpr Rgba8 BLACK_STONE_COLOUR{30, 30, 32, 255};
inline constexpr Rgba8 WHITE_STONE_COLOUR{236, 234, 228, 255};
inline constexpr Rgba8 OUTLINE_COLOUR{12, 12, 12, 255};
inline constexpr std::uint8_t SHADOW_ALPHA = 80;

// One step of the drawing: the shadows of every stone of the position, when the cell is at
// least 8 pixels; each a disc of black at alpha 80/255 out to the stone's radius around the
// stone's centre moved right and down by the shadow offset, fading linearly to nothing at
// half the softness further out.
void draw_shadows(Canvas& canvas, const ThumbnailLayout& layout, const BoardPosition& position);
// The same, when the stones are drawn next (draw_stones): what they cover wholly is left out,
// which leaves the same picture once they are drawn.
void draw_shadows(Canvas& canvas, const ThumbnailLayout& layout, const BoardPosition& position,
                  bool stones_follow);

// One step of the drawing: every stone of the position in row-major order, each its outline's
// disc (radius r + w/2, w the outline width) in the outline colour and then its body (radius
// r - w/2) in the stone's colour. Centres are taken to the nearest quarter of a pixel.
void draw_stones(Canvas& canvas, const ThumbnailLayout& layout, const BoardPosition& position);

// Draws the position at clamp_side(requested) pixels; fails with thumbnail_error::Size when no
// canvas or layout can be made at that side.
[[nodiscard]] std::expected<Picture, ThumbnailError> draw_position(const BoardPosition& position,
                                                                   std::uint32_t requested);

}  // namespace tavro::thumbnailer
