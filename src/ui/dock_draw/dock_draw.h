#pragma once
// ui/dock_draw/dock_draw.h: one window's dock tree drawn once per frame.
//
// Not here: the bodies of the areas (ui/panels/<kind>, picked by ui/panels/registry), the layout's
// changes (carried out by the App).
//
// Into the current ImGui window's content region: the window background, every area's panel
// background, body (an ImGui child at the area's rectangle, its id from the area's key) and
// frame, the corner zones an area is dragged from, the gaps that resize areas (a drag is one undo
// step), the restore strip while an area is maximized and the panel flash. It reads the layout
// from the App's view and hands every change of it to the command sink (the targeted area, a
// drag source, a gap's drag, each area's outcome); it keeps the window's rectangles for the area
// gesture in the dock's own states.
//
//   dock_view::draw_dock(ui, app, commands, dock, docking::WindowRef::main());

#include <cstdint>
#include <optional>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/layout/area_outcome.h"
#include "docking/popout.h"
#include "keymap/command_state.h"
#include "ui/dock_draw/dock_states.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::dock_draw {

void draw_dock(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& commands,
               DockStates& dock, const docking::WindowRef& window);

// The area gesture of the window's pass, after its areas (area_gesture.cpp): a corner drag arms
// it; the target under the pointer is previewed every frame; a drop is one undo step. `origin`
// is the window's (0, 0) on the toolkit's screen, `zoom` its pixels per point.
void area_gesture(toolkit::Context& ui, const app::core::View& app,
                  app::core::CommandSink& commands, DockStates& dock,
                  const docking::WindowRef& window, toolkit::Vec2 origin, float zoom);

}  // namespace tavro::ui::dock_draw
