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
// app/modes, app/findings), the Settings window its own (app/settings_window), the file dialogs
// the documents room (app/documents).
//
//   if (app.states().document.line_requests.preview_panel_open) ...

#include "app/core/explore.h"
#include "app/core/line_requests_state.h"
#include "app/core/request_retry.h"
#include "app/core/windows_registry.h"
#include "app/files/source_record.h"

namespace tavro::app::core {

// The document and its record.
struct DocumentStates {
  files::SourceRecord source_record;
  RequestRetry request_retry;
  explore::ExplorationSlot exploration;
  LineRequestsState line_requests;
};

struct States {
  DocumentStates document;
};

}  // namespace tavro::app::core
