#pragma once
// ui/board/overlays.h: the engine's per-point readings as board layers: the ownership shading,
// the policy squares, the crosses on stones judged dead and the ownership-difference map; and the
// preview marks: the blue ring of a previewed line's first stone and a numbered stone.
//
// Not here: the candidate markers (candidates.h), when an area shows a layer
// (ui/board_area/analysis_view.h).
//
// The builders are plain arithmetic over the analysis arrays (tests call them without a display);
// arrays of the wrong length are refused whole, non-finite values are skipped.
//
//   auto fills = board_paint::ownership_fills(*a.ownership, 19, 19, 0.12F, 130, style);
//   auto [cells, top] = board_paint::policy_cells(*a.policy, 19, 19);
//   auto dead = board_paint::dead_stones(position, *a.ownership, {}, 0.55F);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/board/paint.h"

namespace tavro::ui::board {

inline constexpr float DEAD_THRESHOLD = 0.55F;
inline constexpr float DEAD_KEEP_THRESHOLD = 0.40F;
inline constexpr std::uint32_t DEAD_MIN_VISITS = 40;
inline constexpr float POLICY_FLOOR = 0.001F;

// A colour at an alpha, premultiplied with the rounding the ownership cells use.
toolkit::Color with_alpha(toolkit::Color colour, std::uint8_t alpha);

// The shaded cells of an ownership array (row-major, Black positive): a finite value whose
// magnitude reaches the threshold (at least the smallest normal float) shades its cell dark for
// Black, light for White, at alpha round(min(|v|, 1) × strength); alpha 0 shades nothing. Empty
// for an array that is not width × height long.
std::vector<OwnershipFill> ownership_fills(std::span<const float> ownership, std::uint8_t width,
                                           std::uint8_t height, float threshold,
                                           std::uint8_t strength, const board::BoardStyle& style);

// The policy cells of the first width × height priors (the pass never) of at least 0.001, and the
// largest finite prior. Empty for an array shorter than the board.
struct PolicyCells {
  std::vector<PolicyCell> cells;
  float maximum = 0;
};
PolicyCells policy_cells(std::span<const float> policy, std::uint8_t width, std::uint8_t height);

// The stones the engine gives to the other colour: ownership for the stone's own colour below
// −threshold, or below −keep for a point among `previously_dead`. Points beyond the array are
// skipped; non-finite values never mark.
std::vector<game::Point> dead_stones(const game::Board& position, std::span<const float> ownership,
                                     std::span<const game::Point> previously_dead,
                                     float threshold = DEAD_THRESHOLD,
                                     float keep = DEAD_KEEP_THRESHOLD);

// Square i of the policy layer: side (0.68 s + 0.18) c with s = sqrt(min(1, p / P)), alpha
// round(150 s + 40).
struct PolicySquare {
  float side_cells = 0;
  std::uint8_t alpha = 0;
};
std::optional<PolicySquare> policy_square(float prior, float maximum);

// The ownership-difference map: a square per value of magnitude 0.1 or more, blue where the value
// is positive, green where negative; then, with a move point, its ring and triangle.
void paint_ownership_map(toolkit::Painter& painter, const game::BoardGeometry& g,
                         std::span<const float> values, std::uint8_t width,
                         std::optional<game::Point> left_out, std::optional<game::Point> move);
inline constexpr toolkit::Color INFLUENCE_CHOICE = toolkit::hex(0x347ce4);
inline constexpr toolkit::Color INFLUENCE_PLAYED = toolkit::hex(0x38a858);

// The blue ring with a soft outer fade around a previewed line's first stone.
void paint_highlight_ring(toolkit::Painter& painter, const game::BoardGeometry& g,
                          std::uint8_t column, std::uint8_t row);
// Its stroke: clamp(0.08 c, 2, 4).
float highlight_ring_width(float cell);

// The ring around a stone of a line from the graph of explored lines, in the colour of the
// stone's level there (1 to 5): radius 0.415 c, stroke 0.13 c, no fill. Other levels draw nothing;
// true when a ring was drawn.
bool paint_level_ring(toolkit::Painter& painter, const game::BoardGeometry& g, std::uint8_t column,
                      std::uint8_t row, std::uint8_t level);
// The colour of a level 1 to 5 (opaque); none for any other level.
std::optional<toolkit::Color> level_colour(std::uint8_t level);

// A stone with its number inside a ring of the other colour.
struct NumberedMove {
  game::Color colour = game::Color::Black;
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint32_t number = 0;
};
void paint_numbered_stone(toolkit::Painter& painter, const game::BoardGeometry& g,
                          const board::BoardStyle& style, const NumberedMove& move,
                          const paint::TextMeasure& measure = {});

}  // namespace tavro::ui::board

namespace tavro::ui::board {

// The ownership difference after the engine's choice against the played move, per point,
// positive where the mover does better with the engine's choice. None when either grid is missing
// or not width × height long.
std::optional<std::vector<float>> ownership_difference(std::span<const float> after_choice,
                                                       std::span<const float> after_played,
                                                       bool white_moved, std::uint8_t width,
                                                       std::uint8_t height);

// The influence key at the board's lower left: one entry per move, a 10 × 10 square of its colour
// and "board-influence-better" with the move's text. `panel` is the theme's panel colour.
struct InfluenceEntry {
  std::string vertex;
  toolkit::Color colour;
};
toolkit::Rect influence_key_rect(const toolkit::Rect& board,
                                 std::span<const InfluenceEntry> entries,
                                 const paint::TextMeasure& measure);
void paint_influence_key(toolkit::Painter& painter, const toolkit::Rect& board,
                         std::span<const InfluenceEntry> entries, toolkit::Color panel,
                         toolkit::Color text, const paint::TextMeasure& measure = {});

}  // namespace tavro::ui::board
