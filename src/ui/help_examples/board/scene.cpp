/*
 * Picks the painter for a figure number of the board chapter and hands it the region, context and
 * states unchanged, returning right after it. Figures 5, 6 and 7 run through one painter and
 * differ just in salt, tick boxes, first move and legend. A number without a case ends in the
 * placeholder, so a new figure shows up once it has a case here.
 */
#include "ui/help_examples/board/scene.h"

#include "ui/help_examples/board/anatomy.h"
#include "ui/help_examples/board/figures.h"
#include "ui/help_examples/board/stories.h"
#include "ui/help_examples/kit/looks.h"

namespace tavro::ui::help_examples::board_figures {

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  switch (number) {
    case 0:
      reading_figure(region, context, states);
      return;
    case 1:
      wheel_figure(region, context, states);
      return;
    case 2:
      anatomy_figure(region, context, states);
      return;
    case 3:
      marker_text_figure(region, context, states);
      return;
    case 4:
      line_figure(region, context, states);
      return;
    case 5:
      // The salt names the stored state, so the three layer boards need different ones; two
      // figures with the same salt would share their ticks and move.
      layer_figure(region, context, states, "ownership", OWNERSHIP_BOXES, 24, false);
      return;
    case 6:
      layer_figure(region, context, states, "policy", POLICY_BOXES, 14, false);
      return;
    case 7:
      layer_figure(region, context, states, "eval-dots", EVAL_DOT_BOXES, 24, true);
      return;
    case 8:
      letters_figure(region, context, states);
      return;
    case 9:
      buttons_figure(region, context, states);
      return;
    case 10:
      menu_figure(region, context, states);
      return;
    case 11:
      themes_figure(region, context, states);
      return;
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

}  // namespace tavro::ui::help_examples::board_figures
