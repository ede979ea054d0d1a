#pragma once
// ui/menus/frame_commands.h: this frame's command state, kept by the shell beside the App so
// that every view of a command (the bar, the strip, the areas' and the board's menus) reads the
// one record the frame filled before anything was drawn.
//
// Not here: how the record is filled (command_state_fill.h) and what it says (keymap).
//
//   const auto& state = ui_states.frame_commands.state;

#include "keymap/command_state.h"

namespace tavro::ui::menus {

struct FrameCommands {
  keymap::CommandState state;
};

}  // namespace tavro::ui::menus
