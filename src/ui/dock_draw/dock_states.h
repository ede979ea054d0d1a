#pragma once
// ui/dock_draw/dock_states.h: what the dock keeps between frames beside the App's states: the area
// panel kinds' own states (panel_states.h), the dock's own memories of its areas (the previews,
// the windows' rectangles, the kinds drawn) and where each window's areas lie, and two things the
// areas share with the rest of the interface: the command state's document part (read by the
// menu bar) and the picture dialog's answers (asked for by the Settings window too).
//
// Not for what the App acts on (the tree's folds, the findings filter, the boards' input): that
// is in the App's states (app/core/states.h). The shell owns one DockStates for all its windows.
//
//   dock_view::draw_dock(ui, app, commands, dock, docking::WindowRef::main());
#include "ui/dock/areas_frame_state.h"
#include "ui/dock/image_dialog.h"
#include "ui/dock/window_geometry_state.h"
#include "ui/menus/document_part_cache.h"
#include "ui/panels/registry/panel_states.h"

namespace tavro::ui::dock_draw {

struct DockStates : panels::registry::PanelStates {
  // The dock's own: its areas' frame memories, and where each window's areas lie.
  dock::AreasFrameState frame;
  dock::WindowGeometryState window_geometry;

  // Shared with the rest of the interface.
  menus::DocumentPartCache document_part;
  dock::ImageDialogState image_dialog;
};

}  // namespace tavro::ui::dock_draw
