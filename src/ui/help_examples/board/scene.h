#pragma once
// ui/help_examples/board/scene.h: the board chapter's figures: the reading board (0) and its
// wheel (1), the candidate marker's anatomy (2) and text (3), the line preview (4), the layer
// boards (5, 6, 7), the variation letters (8), the board buttons (9) and menu (10), the board
// themes (11), the stone-theme and last-move-mark figures (12 and 13).
#include <cstdint>

#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::board_figures {

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::board_figures
