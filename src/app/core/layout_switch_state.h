#pragma once
// app/core/layout_switch_state.h: a switch to a built-in layout that waits for Replace your
// layout?, because the arrangement on screen is kept nowhere else.
//
//   app.run_command(command::StandardLayout{docking::Experience::simple});
//   if (const auto& p = app.states().windows.layout_switch.pending) ... the question shows p->name
#include <optional>
#include <string>

#include "docking/experience.h"

namespace tavro::app::core {

struct PendingLayoutSwitch {
  docking::Experience experience = docking::Experience::advanced;
  // The text of the question's name field: a name no saved layout has yet, then what the user
  // types.
  std::string name;
};

struct LayoutSwitchState {
  std::optional<PendingLayoutSwitch> pending;
};

}  // namespace tavro::app::core
