#include "help/figures.h"

namespace tavro::help::examples {

std::vector<std::string> figure_captions(FigureId /*figure*/) { return {}; }

}  // namespace tavro::help::examples
