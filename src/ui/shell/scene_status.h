#pragma once
// ui/shell/scene_status.h: the documented scenes' hold on the engine status popover: closed for
// the pictures of the window, open under the icon for the engine-status scene.
#include "app/core/app.h"

namespace tavro::shell::scene_status {

inline constexpr std::uint8_t SCENE_ENGINE_STATUS = 29;

void close_popover(app::App& app);
void open_popover(app::App& app);

}  // namespace tavro::shell::scene_status
