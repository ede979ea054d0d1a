#pragma once
// ui/shell/interface_states.h: the interface's own state between frames, kept by the frame client
// beside the App: the dock's (each area panel kind's state, the command state's document part,
// the picture dialog's answers), the engine status's, the menu bar's (this frame's command
// state, the menu a documented scene holds open), and the Engine & Model window's and the First
// Run prompt's. One named member each; the passes reach it through their scope.
//
// Not for what the App acts on: that is in the App's rooms (app/*).
//
//   scope.ui_states.status.close_popover = true;
//   dock_view::draw_dock(ui, app, scope.ui_states.dock, docking::WindowRef::main());
#include "ui/dock_draw/dock_states.h"
#include "ui/menus/frame_commands.h"
#include "ui/menus/scene_menu.h"
#include "ui/shell/window_states.h"
#include "ui/status/status_state.h"
#include "ui/windows/engine_setup/engine_setup_window_state.h"
#include "ui/windows/first_run/first_run_state.h"

namespace tavro::ui::shell {

struct InterfaceStates {
  dock_draw::DockStates dock;
  status::StatusState status;
  menus::FrameCommands frame_commands;
  menus::SceneMenu scene_menu;
  // The Engine & Model window's and the First Run prompt's.
  windows::engine_setup::EngineSetupState engine_setup;
  windows::first_run::FirstRunState first_run;
  // the auxiliary windows' and the find bar's
  WindowStates windows;
};

}  // namespace tavro::ui::shell
