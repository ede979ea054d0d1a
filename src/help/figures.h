#pragma once
// help/figures.h: what the pages and the search know of the example figures: their step
// captions. The figures themselves are drawn by the example runtime (ui/help).
//
// Until the example runtime lands, no figure has captions: every figure block is a placeholder.

#include <string>
#include <vector>

#include "help/page.h"

namespace tavro::help::examples {

// The figure's step captions in the interface language; empty for a figure without any.
std::vector<std::string> figure_captions(FigureId figure);

}  // namespace tavro::help::examples

namespace tavro::help::examples {

// What a step dot under an animated figure tells a screen reader: a button named after its step
// ("Step 3"), enabled, selected when it is the step shown.
struct StepDotInfo {
  std::string label;
  bool selected = false;
  bool enabled = true;
  bool operator==(const StepDotInfo&) const = default;
};
StepDotInfo step_dot_widget_info(bool current, std::size_t index);

}  // namespace tavro::help::examples
