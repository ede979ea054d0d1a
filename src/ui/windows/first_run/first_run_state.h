#pragma once
// ui/windows/first_run/first_run_state.h: what the First Run prompt keeps for its own drawing: the
// licence tick of the build it offers (a tick for another build does not count).
//
// Not for whether the prompt is open: that is the App's (app/engine_window/install_flow_state.h),
// and the Download it answers with carries the tick along.
//
//   auto licence = install_flow::licence_state(state.licences, build_id);
#include <optional>

#include "app/install_flow/texts.h"

namespace tavro::ui::windows::first_run {

struct FirstRunState {
  std::optional<app::install_flow::LicenceAcceptance> licences;
};

}  // namespace tavro::ui::windows::first_run
