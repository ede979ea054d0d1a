#pragma once
// ui/help_examples/support/logs.h: the copy of the Logs window: six sample lines of one evening,
// each written by the formatter of the program part that logs it, in the real window's grid with
// the real header; Clear empties the copy, a button brings the lines back, Copy does nothing.
//
//   support::logs_figure(region, state);
#include <vector>

#include "base/log_ring.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::support {

struct LogsFigureState {
  bool cleared = false;
};

// The sample home folder every sample path lies under.
inline constexpr std::string_view SAMPLE_HOME = "/home/you/Go";

// The six lines, oldest first, in the interface language.
std::vector<base::LogRecord> log_sample();

void logs_figure(Region& region, LogsFigureState& state);

}  // namespace tavro::ui::help_examples::support
