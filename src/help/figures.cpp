#include "help/figures.h"

#include "i18n/localizer.h"

namespace tavro::help::examples {

std::vector<std::string> figure_captions(FigureId /*figure*/) { return {}; }

StepDotInfo step_dot_widget_info(bool current, std::size_t index) {
  return StepDotInfo{i18n::tr("help-example-step", {{"number", index + 1}}), current, true};
}

}  // namespace tavro::help::examples
