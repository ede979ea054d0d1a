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
