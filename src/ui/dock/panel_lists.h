#pragma once
// ui/dock/panel_lists.h: the two lists of panels the menus offer. The Panel submenu of an
// area lists every kind an area can be given (Blank and the coach last); the View menu's Panels
// list leaves both out, and ticks the kinds some window shows.
//
// Not here: the panels' titles (docking/labels.h), the menus that show the lists (ui/menus,
// ui/panels/kit/area_menu.h).

#include <span>
#include <vector>

#include "docking/tree.h"

namespace tavro::ui::dock {

struct PanelRow {
  docking::Editor editor;
  bool on = false;  // Panel submenu: the area's own kind; View › Panels: shown somewhere
};

// Menu order: board, moves, candidates, comment, tree, chart, the four graph layouts, tools,
// summary, properties, game info, engine stats, move controls, players, blank, coach.
std::vector<PanelRow> panel_submenu_rows(const docking::Editor& area_editor);
std::vector<PanelRow> view_panel_rows(std::span<const docking::Editor> shown);

}  // namespace tavro::ui::dock
