#pragma once
// ui/shell/scene_status.h: the documented scenes' hold on the engine status popover: closed for
// the pictures of the window, open under the icon for the engine-status scene.
#include <cstdint>

#include "ui/shell/interface_states.h"

namespace tavro::ui::shell::scene_status {

inline constexpr std::uint8_t SCENE_ENGINE_STATUS = 29;

void close_popover(InterfaceStates& states);
void open_popover(InterfaceStates& states);

}  // namespace tavro::ui::shell::scene_status
