#pragma once
// ui/dock/panel_lists.h: the two lists of panels the menus offer, read from the table of panel
// kinds (docking/panel_kinds.h) in its order. The Panel submenu of an area lists every row (Blank
// and the coach last) and marks the area's own; the View menu's Panels list holds the rows the
// table shows there (neither of those two), and ticks the kinds some window shows.
//
// Not here: the table itself (docking/panel_kinds.h), the panels' titles (docking/labels.h), the
// menus that show the lists (ui/menus, ui/panels/kit/area_menu.h).

#include <span>
#include <vector>

#include "docking/tree.h"

namespace tavro::ui::dock {

struct PanelRow {
  docking::Editor editor;
  bool on = false;  // Panel submenu: the area's own kind; View › Panels: shown somewhere
};

// The table's order: board, moves, candidates, comment, tree, chart, the four graph layouts,
// tools, summary, properties, game info, engine stats, move controls, players, blank, coach.
std::vector<PanelRow> panel_submenu_rows(const docking::Editor& area_editor);
std::vector<PanelRow> view_panel_rows(std::span<const docking::Editor> shown);

}  // namespace tavro::ui::dock
