#pragma once
// ui/help_examples/support/scene.h: the five figures of the chapter on help and feedback: the
// shortcut presets side by side, keys while a text box has the keyboard, a copy of the feedback
// window, a copy of the Help Translate window and a copy of the Logs window. The copies run the
// real windows' bodies on the figure's own buffers and drop every outcome: nothing typed in them
// is sent, saved or written.
//
//   examples::support::scene(number, region, context, states);
//
// The pieces the figures are made of (presets.h, typing.h, feedback.h, logs.h, translate.h) are
// beside this file; the search texts are help::examples::support::captions (help/figures.h).
#include <cstdint>

#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::support {

inline constexpr std::uint8_t SUPPORT_FIGURE_COUNT = 5;

// The height of each figure's panel, in points (the typing figure's scene without its player).
float support_figure_height(std::uint8_t number);

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::support
