#pragma once
// ui/board/paint.h: drawing a Go position: the board, its grid, star points and coordinates,
// the stones, the count's dead stones and territory, move numbers and the last-move mark.
//
// Not here: the engine's layers (overlays.h, candidates.h), the record's marks (markup.h), the
// board area's input (ui/panels/board).
//
// Painting is immediate: every call adds shapes to the painter and keeps nothing. Sizes are
// multiples of the cell c with pixel bounds; layers go in a fixed order, what lies under the
// stones first.
//
//   board_paint::BoardPaintInput in;
//   in.geometry = *game::BoardGeometry::create(...);
//   in.game = &game; in.node = node; in.position = game.board_at(node).get();
//   in.style = &style; in.stones = &stone_paint::textures_for(ui);
//   board_paint::paint_board(painter, in);

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "game/board.h"
#include "game/drawing.h"
#include "game/game.h"
#include "game/geometry.h"
#include "game/point.h"
#include "i18n/coordinates.h"
#include "ui/board/style.h"
#include "ui/board/text.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::board {
class StoneTextures;
}

namespace tavro::ui::board {

// The board's fill: the style's board colour at an opacity (held to 0..1), or a picture.
struct ColourFill {
  float opacity = 1.0F;
};
struct PictureFill {
  toolkit::TextureId texture = nullptr;
  float width = 0;  // the picture's size in pixels
  float height = 0;
  float opacity = 1.0F;
  bool tile = false;  // at its own size; else scaled to cover the board, centred and cropped
};
using BoardFill = std::variant<ColourFill, PictureFill>;

struct NumberedPoint {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  std::uint32_t number = 0;
  bool operator==(const NumberedPoint&) const = default;
};

struct TerritoryPoints {
  std::vector<game::Point> black;
  std::vector<game::Point> white;
};

// What the engine layers hand the painter (built by ui/board/overlays.h): the ownership shading
// under the grid, the policy squares under the stones, the crosses on stones judged dead.
struct OwnershipFill {
  game::Point point;
  toolkit::Color colour;
  bool operator==(const OwnershipFill&) const = default;
};
struct PolicyCell {
  game::Point point;
  float prior = 0;
  bool operator==(const PolicyCell&) const = default;
};
struct AnalysisOverlay {
  std::vector<OwnershipFill> ownership;
  std::vector<PolicyCell> policy;
  std::vector<game::Point> dead;
  float policy_max = 0;
  bool operator==(const AnalysisOverlay&) const = default;
};

// Every move is numbered.
inline constexpr std::uint32_t NUMBER_ALL = UINT32_MAX;

struct BoardPaintInput {
  // None, or the number of last moves whose stones carry their number (NUMBER_ALL for all).
  std::optional<std::uint32_t> numbering;
  BoardFill fill = ColourFill{};
  game::BoardGeometry geometry;
  const game::Game* game = nullptr;  // with `node`: numbers, the last move and markup
  game::NodeKey node;
  const game::Board* position = nullptr;     // the stones drawn; none draws an empty board
  const board::BoardStyle* style = nullptr;  // none: the default style
  std::span<const game::Drawing> drawings;   // only shades are drawn by paint_board
  std::span<const game::Point> marked_dead;
  const AnalysisOverlay* overlay = nullptr;
  const TerritoryPoints* territory = nullptr;
  bool coordinates = true;
  bool last_move_mark = true;
  // The window's stone textures; none draws every stone as a flat disc.
  board::StoneTextures* stones = nullptr;
  // Measures board texts (none: estimated widths).
  paint::TextMeasure measure;
  // The coordinate labels' style; none follows the setting in force.
  std::optional<i18n::coordinates::CoordinateStyle> coordinate_style;
};

// Whether the last-move mark has a number to show.
struct NumberInfo {
  bool has_number = false;
  std::uint32_t number = 0;
  bool numbers_shown = false;
};

// One rounded rectangle of a soft shadow (the shadow is a stack of them).
struct ShadowLayer {
  toolkit::Rect rect;
  float rounding = 0;
  toolkit::Color colour;
};
// A soft shadow of the rectangle, offset by (offset, offset) and blurred over `blur` pixels.
std::vector<ShadowLayer> shadow_shape(const toolkit::Rect& rect, float rounding, float offset,
                                      float blur, toolkit::Color colour);

// The board's rectangle on screen (margin included).
toolkit::Rect board_rect_of(const game::BoardGeometry& g);

// Every layer below, in order.
void paint_board(toolkit::Painter& painter, const BoardPaintInput& in);

// Layer by layer.
void paint_board_body(toolkit::Painter& painter, const game::BoardGeometry& g);
void paint_background(toolkit::Painter& painter, const game::BoardGeometry& g,
                      const board::BoardStyle& style, const BoardFill& fill);
void paint_ownership(toolkit::Painter& painter, const game::BoardGeometry& g,
                     const AnalysisOverlay& overlay);
// Layer 8: the policy squares (overlays.cpp).
void paint_policy(toolkit::Painter& painter, const game::BoardGeometry& g,
                  const board::BoardStyle& style, const AnalysisOverlay& overlay);
// Layer 15: crosses on the stones the engine judges dead (overlays.cpp).
void paint_death_marks(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style, const game::Board& position,
                       std::span<const game::Point> dead);
void paint_shades(toolkit::Painter& painter, const game::BoardGeometry& g,
                  std::span<const game::Drawing> drawings);
void paint_grid(toolkit::Painter& painter, const game::BoardGeometry& g,
                const board::BoardStyle& style);
void paint_star_points(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style);
void paint_coordinates(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style,
                       std::optional<i18n::coordinates::CoordinateStyle> labels = std::nullopt,
                       const paint::TextMeasure& measure = {});
void paint_stones(toolkit::Painter& painter, const game::BoardGeometry& g,
                  const board::BoardStyle& style, const game::Board& position, bool detailed,
                  board::StoneTextures* textures = nullptr);
void paint_marked_dead(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style, const game::Board& position,
                       std::span<const game::Point> marked_dead);
void paint_territory(toolkit::Painter& painter, const game::BoardGeometry& g,
                     const board::BoardStyle& style, const TerritoryPoints& territory,
                     std::span<const game::Point> marked_dead);
void paint_dead_crosses(toolkit::Painter& painter, const game::BoardGeometry& g,
                        const board::BoardStyle& style, const game::Board& position,
                        std::span<const game::Point> marked_dead, const TerritoryPoints* territory);
// Numbers on points: mode 0 the move numbers, modes 1 and 2 the previews' bold numbers (mode 2
// colours 1 to 5 by level). True when anything was drawn.
bool paint_point_text(toolkit::Painter& painter, const game::BoardGeometry& g,
                      const board::BoardStyle& style, const game::Board& position,
                      std::span<const NumberedPoint> points, int mode,
                      const paint::TextMeasure& measure = {});
void paint_last_move_mark(toolkit::Painter& painter, const game::BoardGeometry& g,
                          const board::BoardStyle& style, const game::Board& position,
                          std::uint8_t column, std::uint8_t row, NumberInfo info,
                          const paint::TextMeasure& measure = {});
void paint_node_last_move_mark(toolkit::Painter& painter, const BoardPaintInput& in);

// The stones of the last N moves that still stand, for move numbers.
std::vector<NumberedPoint> numbered_points(const game::Game& game, game::NodeKey node,
                                           const game::Board& position, std::uint32_t n);
// The marked-dead points in neither territory list, in list order.
std::vector<game::Point> dead_outside_territory(std::span<const game::Point> marked_dead,
                                                const TerritoryPoints& territory);

// A board that shows only a position (file tiles, previews): detailed from 8 pixels a cell, flat
// discs below; with a last move, its mark (a Number mark draws a ring: no numbers are known).
void paint_plain_board(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style, const BoardFill& fill,
                       const game::Board& position, std::optional<game::Point> last_move,
                       board::StoneTextures* textures = nullptr);

}  // namespace tavro::ui::board
