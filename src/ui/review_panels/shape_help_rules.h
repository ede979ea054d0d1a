#pragma once
// ui/review_panels/shape_help_rules.h: the shape a move makes as the move tables carry it (its
// dictionary name, its stones and a small picture of the board around it), and the name turned
// into the interface language with its help text.
//   auto info = shape_help::shape_info(board, game::Color::Black, game::Point{2, 2}, rules);
//   auto text = shape_help::shape_point_text(info->name);   // "3-3 point" and its help
//
// Not here: the drawing (shape_help.h), the shape dictionary itself (review/).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/point.h"
#include "game/rules.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::review_panels {

// The part of the board around a shape, for the help popup.
struct ShapePicture {
  std::uint8_t columns = 0, rows = 0;
  std::vector<std::uint8_t> cells;    // row by row: 0 a black stone, 1 a white stone, 2 empty
  std::vector<std::uint8_t> members;  // non-zero where the stone belongs to the shape
  std::size_t move_index = 0;         // the cell of the stone the move placed
  bool left_edge = false, top_edge = false, right_edge = false, bottom_edge = false;
  friend bool operator==(const ShapePicture&, const ShapePicture&) = default;
};

// What the shapes dictionary found for one move on one position.
struct ShapeInfo {
  std::string name;  // the dictionary's own name ("Tiger’s Mouth", "3-3 Point")
  std::optional<std::string> page;
  std::vector<game::Point> stones;  // where the shape's stones lie
  std::vector<game::Point> cells;   // every point of the match
  std::optional<ShapePicture> picture;
  friend bool operator==(const ShapeInfo&, const ShapeInfo&) = default;
};

// The shape of a move on the position before it; none for a pass or a move the dictionary does
// not name.
std::optional<ShapeInfo> shape_info(const game::Board& board, game::Color colour,
                                    std::optional<game::Point> move, const game::RuleSet& rules);

// The points of the shape that hold a stone on `after` (the position once the move is played).
std::vector<game::Point> outlined_stones(const ShapeInfo& shape, const game::Board& after);

// The message id of a dictionary name: "shape-" and the name as a slug ("Tiger’s Mouth" →
// "shape-tigers-mouth").
std::string message_id(std::string_view name);

struct ShapeText {
  std::string name;
  std::optional<std::string> help;
  friend bool operator==(const ShapeText&, const ShapeText&) = default;
};
// The display name and help of a dictionary name in the interface language: its own message;
// else, for "n-m Point", the general point message with the two numbers; else the name as the
// dictionary spells it, with no help.
ShapeText shape_point_text(std::string_view name);

// The two numbers of a "n-m Point" name, split at its first "-"; none for any other name.
std::optional<std::pair<std::uint32_t, std::uint32_t>> point_numbers(std::string_view name);

// The straight-line distance from a point to a rectangle (0 inside it); an empty rectangle is
// infinitely far.
float distance_to(const toolkit::Rect& rect, toolkit::Vec2 point);
// Whether the help popup stays: the pointer within `reach` of the clicked name or of the popup.
bool popup_stays(const toolkit::Rect& anchor, const toolkit::Rect& popup, toolkit::Vec2 pointer,
                 float reach);

}  // namespace tavro::ui::review_panels
