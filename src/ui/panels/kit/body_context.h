#pragma once
// ui/panels/kit/body_context.h: what every area panel's body is handed for one frame of its area,
// and what a panel's own rows of the area's right-click menu are handed.
//
// A body draws into the current toolkit window (the area's child region) and writes what it asks
// of the layout into the outcome; it never changes the layout itself. It reads the App's view,
// keeps its own interface state in the state it is handed beside this (by the registry of bodies)
// and hands every change of the App's to the command sink (which an editor preview's body drops).
//
// Not here: the registry that picks a kind's body and hands it its state, the dock that draws the
// areas.
//
//   void moves_body(BodyContext& body, moves_panel::MovesRowsState& rows);
#include "app/core/command.h"
#include "app/core/view.h"
#include "app/layout/area_outcome.h"
#include "docking/popout.h"
#include "ui/panels/kit/board_hints.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::kit {

struct BodyContext {
  toolkit::Context& ui;
  const app::core::View& app;
  app::core::CommandSink& commands;  // every change of the App's
  BoardHints& hints;                 // what the panels ask the boards to show (the dock keeps them)
  docking::AreaRef area;
  const docking::AreaView& view;
  toolkit::Id id;      // the area's id, or the preview's own
  toolkit::Rect rect;  // the body's rectangle in screen coordinates
  bool first_of_kind;  // the first area of its kind drawn this frame
  bool preview;        // drawn as an editor preview (its outcome is dropped)
  app::layout::AreaOutcome& outcome;
};

// A panel's own rows at the top of its area's right-click menu.
struct MenuCall {
  toolkit::Context& ui;
  const app::core::View& app;
  app::core::CommandSink& commands;    // carried out at once (a slider's setting)
  app::core::CommandSink& after_menu;  // carried out once the whole menu is drawn (a chosen row)
  const docking::AreaView& view;
  toolkit::Id area;  // the area's id
  app::layout::AreaOutcome& outcome;
};

}  // namespace tavro::ui::panels::kit
