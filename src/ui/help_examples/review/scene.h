#pragma once
// ui/help_examples/review/scene.h: the figures of the chapter on reading the review: the numbers
// of a position stepped through the sample game (0), the reader's classes as a scale (1), the
// review's passes (2), White's only move (3), the real Summary panel over the sample game (4) and
// the accuracy curve (5). Any other number draws figure 0.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/help_examples/figure.h"
#include "ui/help_examples/review/data.h"

namespace tavro::ui::help_examples::review {

// The figures' states: the move the numbers figure shows, the scale's marker, the curve's report.
inline constexpr std::size_t NUMBERS_FIRST_MOVE = 11;
struct NumbersFigureState {
  std::size_t index = NUMBERS_FIRST_MOVE;  // into Demo::main_line
};
struct ScaleFigureState {
  double marker = 4.0;
};
struct CurveFigureState {
  ReportSlot slot;
};
inline constexpr std::size_t ONLY_MOVE_INDEX = 21;

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::review
