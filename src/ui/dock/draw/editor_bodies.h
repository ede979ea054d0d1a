#pragma once
// ui/dock/draw/editor_bodies.h: what each editor kind draws inside its area.
//
// Every kind's body is a function of its own, in a file of its own, registered by one line in
// editor_bodies.cpp. A kind without a registered body gets the stub: its panel title, faint, in
// the middle of the area. A body draws into the current ImGui window (the area's child region)
// and writes what it asks for into the outcome; it never changes the layout itself. It reads the
// App's view: its own interface state it keeps in its kind's member of the dock's states, and
// every change of the App's (its states included) it hands to the command sink (which an editor
// preview's body drops).

#include <span>

#include "app/core/area_outcome.h"
#include "app/core/command.h"
#include "app/core/view.h"
#include "docking/popout.h"
#include "ui/dock/draw/dock_states.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"

namespace tavro::dock_view {

struct BodyContext {
  gui::Context& ui;
  const app::View& app;
  app::CommandSink& commands;  // every change of the App's
  DockStates& dock;            // the panel kinds' own states
  docking::AreaRef area;
  const docking::AreaView& view;
  gui::Id id;          // the area's id, or the preview's own
  gui::Rect rect;      // the body's rectangle in screen coordinates
  bool first_of_kind;  // the first area of its kind drawn this frame
  bool preview;        // drawn as an editor preview (its outcome is dropped)
  app::AreaOutcome& outcome;
};

using BodyFunction = void (*)(BodyContext& body);
struct BodyEntry {
  docking::EditorKind kind;
  BodyFunction draw = nullptr;
};
std::span<const BodyEntry> registered_bodies();

// Draws the body of the kind (its registered one, else the stub).
void draw_body(BodyContext& body);
// True when the kind has a body of its own.
bool has_body(docking::EditorKind kind);

// ---- the bodies (one file each) ----
void blank_body(BodyContext& body);
void stub_body(BodyContext& body);
void board_body(BodyContext& body);
void engine_stats_body(BodyContext& body);
void chart_body(BodyContext& body);
// The chart's options at the top of a chart area's right-click menu (body_chart.cpp).
void chart_menu_rows(gui::Context& ui, gui::Id area, const docking::AreaView& view,
                     app::AreaOutcome& outcome);
void move_controls_body(BodyContext& body);
void summary_body(BodyContext& body);
void moves_body(BodyContext& body);
void candidates_body(BodyContext& body);
// The Candidates panel's options at the top of a candidates area's right-click menu.
void candidates_menu_rows(gui::Context& ui, const docking::AreaView& view,
                          app::AreaOutcome& outcome);
void game_info_body(BodyContext& body);
void tree_body(BodyContext& body);
void tools_body(BodyContext& body);
void comment_body(BodyContext& body);
void players_body(BodyContext& body);
void properties_body(BodyContext& body);
void coach_body(BodyContext& body);
void graph_body(BodyContext& body);

// A body drawn in a child region of its own covers the area's window, so the area's right-click
// menu would not open over it: `area_menu_id` (called before the body pushes ids, in the area's
// window) names the menu, and `open_area_menu_over` (called inside the body's outermost child,
// after its content) opens it on a right-click anywhere over the child.
unsigned area_menu_id();
void open_area_menu_over(unsigned menu);

// A faint text centred in a rectangle (the stub and the blank hint).
void faint_centred_text(BodyContext& body, std::string_view text);

}  // namespace tavro::dock_view
