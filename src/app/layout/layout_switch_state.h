#pragma once
// app/layout/layout_switch_state.h: a switch to a built-in layout that waits for Replace your
// layout?, because the arrangement on screen is kept nowhere else.
//
//   sink.push(app::actions::StandardLayout{docking::Experience::simple});
//   if (const auto& p = view.layout().states().layout_switch.pending) ask(p->name);
#include <optional>
#include <string>

#include "docking/experience.h"

namespace tavro::app::layout {

struct PendingLayoutSwitch {
  docking::Experience experience = docking::Experience::advanced;
  // The text of the question's name field: a name no saved layout has yet, then what the user
  // types.
  std::string name;
};

struct LayoutSwitchState {
  std::optional<PendingLayoutSwitch> pending;
};

}  // namespace tavro::app::layout
