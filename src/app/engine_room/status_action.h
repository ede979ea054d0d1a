#pragma once
// app/engine_room/status_action.h: the buttons the engine's status offers (the indicator's
// popover, the empty-analysis notes of the panels) and what the engine room does for each: start
// the engine again, switch to the processor's back end, open the Engine & Model window, switch
// training on or off.
//
// Not here: the words on the buttons and when each is offered (ui/status/engine_status.h).
//
//   sink.push(app::engine_room::RunStatusAction{app::engine_room::StatusAction::Retry});
#include <cstdint>

namespace tavro::app::engine_room {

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

struct Needs;  // app/engine_room/engine_room.h

// The button's action, asked of the rest of the App through `needs`; `cpu_has_avx2` picks the
// processor back end of Use the processor.
void run_status_action(StatusAction action, bool cpu_has_avx2, const Needs& needs);

}  // namespace tavro::app::engine_room
