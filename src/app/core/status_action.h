#pragma once
// app/core/status_action.h: the buttons the engine's status offers (the indicator's popover, the
// empty-analysis notes of the panels) and what the App does for each: start the engine again,
// switch to the processor's back end, open the Engine & Model window, switch training on or off.
//
// Not here: the words on the buttons and when each is offered (ui/status/engine_status.h).
//
//   sink.push(app::command::RunStatusAction{status::StatusAction::Retry});
#include <cstdint>

namespace tavro::app::core {

// The values are stored (action_from_byte): they stay.
enum class StatusAction : std::uint8_t {
  TrainingOff = 0,
  TrainingOn = 1,
  Retry = 2,
  UseCpu = 3,
  Configure = 4,
  OpenSetup = 5,
  SetUpTraining = 7,
  Restart = 8,  // the engine in use is not the one chosen: start the chosen one
};

}  // namespace tavro::app::core

namespace tavro::app::core {

class Core;
class Inside;  // app/core/core_access.h

// The button's action; `cpu_has_avx2` picks the processor back end of Use the processor.
void run_status_action(Inside app, core::StatusAction action, bool cpu_has_avx2);

}  // namespace tavro::app::core
