#pragma once
// ui/windows/engine_setup/training_tab_state.h: what the Training tab of the Engine & Model window
// keeps while the program runs: the sign-in form as typed (in memory only, never in the settings)
// and the tail of the run's output it draws.
//
// Not for the account, the run or its games: those are the training controller's, which the App
// holds; the tab reads them through the view and hands Sign in and the rest on as commands.
//
//   state.training.name = "ann";
#include <string>

#include "contribute/training_tab.h"

namespace tavro::ui::windows::engine_setup {

struct TrainingTabState {
  std::string name;
  std::string password;  // zeroed once handed on, and whenever the tab goes away
  contribute::tab::LogTail log;
};

}  // namespace tavro::ui::windows::engine_setup
