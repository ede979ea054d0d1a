/*
 * Picks the drawing for a board figure by its number: 12 and 13 have their own, and the rest go to
 * the placeholder, so no number leaves the region without a call.
 */
#include "ui/help/examples/board/scene.h"

#include "ui/help/examples/kit/looks.h"

namespace tavro::help::examples::board_figures {

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 12:
      kit::stones_board(region, context, states);
      return;
    case 13:
      kit::last_move_board(region, context, states);
      return;
    default:
      placeholder_figure(3, number, region);
      return;
  }
}

}  // namespace tavro::help::examples::board_figures
