#pragma once
// ui/shell/scene_engine_setup.h: the documented scenes of engine set-up: the Engine & Model
// window on its Engine tab (sample builds, one in use, two GPUs) and its Model tab (five models),
// the First Run prompt (a plan with vendor licences), and the install overlay downloading and
// after a failure. The App stores each scene's sample catalogues and device report and takes
// them away (command::StageScene); here is what the scenes change in the windows' own state.
#include <cstdint>

#include "ui/shell/interface_states.h"

namespace tavro::ui::shell::scene_engine_setup {

inline constexpr std::uint8_t SCENE_ENGINE = 16;
inline constexpr std::uint8_t SCENE_MODEL = 17;
inline constexpr std::uint8_t SCENE_FIRST_RUN = 18;
inline constexpr std::uint8_t SCENE_PROGRESS = 20;
inline constexpr std::uint8_t SCENE_FAILED = 21;

// In the windows' own state: the Model tab's funnel lit (entering and leaving the window's
// scenes); on leaving the First Run scene, its licence tick gone as well.
void show_suggested(InterfaceStates& states);
void forget_first_run(InterfaceStates& states);

}  // namespace tavro::ui::shell::scene_engine_setup
