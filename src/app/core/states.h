#pragma once
// app/core/states.h: the state structs the App keeps between frames, one named member each, in
// groups by what they serve (the view hands out each group, never the whole). Each struct lives
// in a header of its own beside the part of the program it serves; this aggregate only names
// them. The parts read them through Core::states() and change them through Core::states_mut()
// (an area panel reads its group through the App's view and changes it only through its command
// sink).
//
// Not for the interface's own state (the dock's panel kinds, the menus, the status indicator):
// the shell keeps that beside the App. The board, the panels, the engine window, the modes and the
// findings keep their own state in their rooms (app/board, app/panels, app/engine_window,
// app/modes, app/findings).
//
//   app.states_mut().windows.theme_preview.display.reset();

#include "app/core/file_dialogs_state.h"
#include "app/core/settings_sync.h"
#include "app/core/theme_preview_state.h"
#include "app/core/windows_registry.h"

namespace tavro::app::core {

// The auxiliary windows, dialogs and questions.
struct WindowStates {
  FileDialogsState file_dialogs;
  SettingsSyncState settings_sync;
  // The Settings window's theme choice the boards draw with while it is previewed.
  ThemePreviewState theme_preview;
};

struct States {
  WindowStates windows;
};

}  // namespace tavro::app::core
