#pragma once
// ui/menus/frame_commands.h: this frame's command state, kept in the App's state set so that
// every view of a command (the bar, the strip, the areas' and the board's menus) reads the one
// record the frame filled before anything was drawn.
//
//   const auto& state = app.state<menus::FrameCommands>().state;

#include "keymap/command_state.h"

namespace tavro::menus {

struct FrameCommands {
  keymap::CommandState state;
};

}  // namespace tavro::menus
