#pragma once
// app/core/training_tab_state.h: what the Training tab keeps while the program runs: the sign-in
// form as typed (in memory only, never in the settings) and the tail of the run's output it
// draws.
//
//   app.states_mut().training_tab.name = "ann";
#include <string>

#include "contribute/training_tab.h"

namespace tavro::app {

struct TrainingTabState {
  std::string name;
  std::string password;  // zeroed once handed on, and whenever the tab goes away
  contribute::tab::LogTail log;
};

}  // namespace tavro::app
