#pragma once
// ui/shell/scene_servers.h: the open-from-server scene: the Open from Server window over a
// sample cache of three followed players (one with two new games, one whose list failed), the
// third selected with its dated and ranked games and the status line.
#include <cstdint>

#include "app/core/core.h"

namespace tavro::ui::shell::scene_servers {

inline constexpr std::uint8_t SCENE_OPEN_FROM_SERVER = 23;

void open(app::core::Core& app);
void close(app::core::Core& app);

}  // namespace tavro::ui::shell::scene_servers
