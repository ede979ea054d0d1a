#pragma once
// ui/board/markup.h: what the record itself carries over a painted board: the node's marks
// and labels, the letters of the branches leaving it, and its drawings (pen strokes, lines,
// arrows, rectangles, texts; shades lie under the grid, paint.h).
//
// Not here: the engine's layers (overlays.h, candidates.h), editing the marks (the App's board
// tools).
//
// Board areas draw them after the candidate markers: markup, variation letters, drawings.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/markup.h"
#include "ui/board/paint.h"

namespace tavro::ui::board {

struct VariationMark {
  std::optional<std::string> letter;  // none for the main line's next move
  game::Point point;
  game::Color colour = game::Color::Black;  // the colour to play there
  bool operator==(const VariationMark&) const = default;
};

// One mark on a point, its colour × alpha.
void paint_markup_mark(toolkit::Painter& painter, const game::BoardGeometry& g,
                       const board::BoardStyle& style, const game::Board& position,
                       std::uint8_t column, std::uint8_t row, float alpha,
                       const game::MarkupEntry& entry, const paint::TextMeasure& measure = {});
// Every mark of the input's node that lies on the board.
void paint_markup(toolkit::Painter& painter, const BoardPaintInput& in);
std::vector<game::Point> marked_points(std::span<const game::MarkupEntry> markup);

// The letter of the n-th lettered branch (0: "A", 25: "Z", 26: "AA").
std::string branch_letter(std::size_t n);
// The branches of the node that show a faint stone: children with a point that is empty and
// unmarked; the first child has no letter, the others take consecutive letters.
std::vector<VariationMark> variation_marks(const game::Game& game, game::NodeKey node,
                                           const game::Board& position);
void paint_variation_letters(toolkit::Painter& painter, const BoardPaintInput& in,
                             std::span<const game::Point> skip = {});

// The drawings at an opacity (0..1); shades are skipped.
void paint_drawings(toolkit::Painter& painter, const game::BoardGeometry& g,
                    std::span<const game::Drawing> drawings, float opacity,
                    const paint::TextMeasure& measure = {});

// The pass notice, centred across the board: in its middle, or, when stones stand there, at the
// height nearest the middle where it covers none (with `position` given); a board with no such
// room has it over its bottom edge.
struct NoticeLayout {
  std::string text;
  paint::Font font;
  toolkit::Color colour;
  toolkit::Rect box;
  toolkit::Vec2 padding;
};
NoticeLayout layout_notice(const game::BoardGeometry& g, std::string_view text,
                           toolkit::Color colour, const paint::TextMeasure& measure = {},
                           const game::Board* position = nullptr);
// A pill in the passer's stone colour × 0.75 with the text in the other stone's colour.
void paint_notice(toolkit::Painter& painter, const game::BoardGeometry& g,
                  const board::BoardStyle& style, bool white_passed, std::string_view text,
                  const paint::TextMeasure& measure = {}, const game::Board* position = nullptr);

}  // namespace tavro::ui::board
