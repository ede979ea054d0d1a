#pragma once
// ui/panels/graph/levels.h: the colour of each move of a Foresight line by its distance from the
// position on the board, first to fifth: its node, the links into it and its ring on the board.
#include <array>

#include "ui/toolkit/color.h"

namespace tavro::ui::panels::graph {

inline constexpr std::array<toolkit::Color, 5> LEVEL_COLOURS{{
    {224, 48, 169, 255},
    {113, 44, 175, 255},
    {53, 70, 161, 255},
    {2, 107, 9, 255},
    {144, 139, 0, 255},
}};

}  // namespace tavro::ui::panels::graph
