// What a button of the engine's status does:
//   Retry, Restart   the engine is started again (with the settings chosen);
//   UseCpu      the engine's back end becomes the processor's (eigenavx2 when the processor has
//               AVX2, else eigen) and the engine is started again with it;
//   Configure, OpenSetup   the Engine & Model window opens on its first tab (one open stays);
//   SetUpTraining          the same window on its training tab (number 4);
//   TrainingOn/Off         contributing is wanted and the run re-evaluated / contributing stops.
#include "app/engine_room/status_action.h"

#include "app/engine_room/engine_room.h"

namespace tavro::app::engine_room {

namespace {
// The Engine & Model window's tabs a button opens it on.
constexpr std::uint8_t FIRST_TAB = 0;
constexpr std::uint8_t TRAINING_TAB = 4;
}  // namespace

void run_status_action(StatusAction action, bool cpu_has_avx2, const Needs& needs) {
  switch (action) {
    case StatusAction::Retry:
    case StatusAction::Restart:
      needs.restart_engine();
      break;
    case StatusAction::UseCpu:
      needs.change_settings([&](settings::Settings& s) {
        s.engine.backend =
            cpu_has_avx2 ? settings::BackendChoice::EigenAvx2 : settings::BackendChoice::Eigen;
      });
      needs.restart_engine();
      break;
    case StatusAction::Configure:
    case StatusAction::OpenSetup:
      needs.open_engine_setup(FIRST_TAB);
      break;
    case StatusAction::TrainingOn:
    case StatusAction::TrainingOff:
      needs.switch_training(action == StatusAction::TrainingOn);
      break;
    case StatusAction::SetUpTraining:
      needs.open_engine_setup(TRAINING_TAB);
      break;
  }
}

}  // namespace tavro::app::engine_room
