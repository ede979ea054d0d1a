#pragma once
// ui/help/examples/board/scene.h: the board chapter's figures: the layer boards (5, 6, 7), the
// board themes (11), the stone-theme and last-move-mark figures (12 and 13); the chapter's other
// figures show their placeholder until they are built.
#include <cstdint>

#include "ui/help/examples/figure.h"

namespace tavro::help::examples::board_figures {

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::help::examples::board_figures
