#pragma once
// ui/panels/registry/registry.h: the registry of the area panels' bodies: one row an editor kind,
// with the body that draws an area of the kind (handed the kind's own state) and, for a kind with
// rows of its own at the top of the area's right-click menu, those rows.
//
// Rows are keyed by the kinds of the table of panel kinds (docking/panel_kinds.h), which holds
// the rest of a kind's facts. A new panel is a folder of its own with its body, one row here
// (registry.cpp) and its row in that table. A kind without a row here gets the stub: its panel
// title, faint, in the middle of the area.
//
// Not here: the bodies themselves (each kind's folder), what they are handed (body_context.h),
// the dock that draws the areas (dock_draw.h).
//
//   dock_view::draw_body(body, states);
//   if (dock_view::draw_menu_rows(call)) gui::separator();
#include <span>

#include "docking/panel_kinds.h"
#include "ui/panels/kit/body_context.h"
#include "ui/panels/registry/panel_states.h"

namespace tavro::ui::panels::registry {

struct BodyEntry {
  docking::EditorKind kind;
  void (*draw)(kit::BodyContext& body, PanelStates& states) = nullptr;
  void (*menu)(kit::MenuCall& call) = nullptr;  // the kind's own menu rows, when it has any
};

// Every kind with a body of its own, one row each.
std::span<const BodyEntry> registered_bodies();

// Draws the body of the area's kind from the rows given (its row's, else the stub).
void draw_body(std::span<const BodyEntry> rows, kit::BodyContext& body, PanelStates& states);
// The same with the registered rows.
void draw_body(kit::BodyContext& body, PanelStates& states);
// True when the kind has a body of its own among the rows given (the registered ones).
bool has_body(std::span<const BodyEntry> rows, docking::EditorKind kind);
bool has_body(docking::EditorKind kind);
// Draws the kind's own menu rows from the rows given (the registered ones), when it has any.
void draw_menu_rows(std::span<const BodyEntry> rows, kit::MenuCall& call);
void draw_menu_rows(kit::MenuCall& call);

}  // namespace tavro::ui::panels::registry
