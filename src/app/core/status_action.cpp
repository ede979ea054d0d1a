// What a button of the engine's status does:
//   Retry, Restart   the engine is started again (with the settings chosen);
//   UseCpu      the engine's back end becomes the processor's (eigenavx2 when the processor has
//               AVX2, else eigen) and the engine is started again with it;
//   Configure, OpenSetup   the Engine & Model window opens on its first tab (one open stays);
//   SetUpTraining          the same window on its training tab (number 4);
//   TrainingOn/Off         contributing is wanted and the run re-evaluated / contributing stops.
#include "app/core/status_action.h"

#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "provision/gpu.h"

namespace tavro::app::core {

namespace {
// The Engine & Model window on the tab given; one already open stays open.
constexpr std::uint8_t FIRST_TAB = 0;
constexpr std::uint8_t TRAINING_TAB = 4;
void open_engine_setup(Inside app, std::uint8_t tab) { app.run_command(actions::EngineSetup{tab}); }
}  // namespace

void run_status_action(Inside app, core::StatusAction action, bool cpu_has_avx2) {
  switch (action) {
    case core::StatusAction::Retry:
    case core::StatusAction::Restart:
      app.apply(engine_room::RestartEngine{});
      break;
    case core::StatusAction::UseCpu:
      app.change_settings([&](settings::Settings& s) {
        s.engine.backend =
            cpu_has_avx2 ? settings::BackendChoice::EigenAvx2 : settings::BackendChoice::Eigen;
      });
      app.apply(engine_room::RestartEngine{});
      break;
    case core::StatusAction::Configure:
    case core::StatusAction::OpenSetup:
      open_engine_setup(app, FIRST_TAB);
      break;
    case core::StatusAction::TrainingOn:
    case core::StatusAction::TrainingOff: {
      app.apply(training::Switch{action == core::StatusAction::TrainingOn});
      break;
    }
    case core::StatusAction::SetUpTraining:
      open_engine_setup(app, TRAINING_TAB);
      break;
  }
}

template <>
void carry_out(Core& app, const command::RunStatusAction& c) {
  run_status_action(app, c.action, provision::gpu::cpu_has_avx2());
}

}  // namespace tavro::app::core
