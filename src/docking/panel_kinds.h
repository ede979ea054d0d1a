#pragma once
// docking/panel_kinds.h: the one table of the facts of the kinds of panel an area can show.
// A row for every choice of the area's Panel submenu (the graph kind has one for each of its four
// layouts), in the submenu's order: the name layout files store, the message id of the title,
// whether View › Panels lists it, and the manual page the area menu's Help opens. The dock, the
// menus and the manual take their lists and names from here.
//
//   const PanelKind& chart = panel_kind(Editor::of(EditorKind::chart));  // "chart", "areas-chart"
//   std::optional<Editor> e = editor_of_stored_name("graph_radial");
//
// A new kind of panel is its value at the end of EditorKind (tree.h) and its row here
// (panel_kinds.cpp), its folder under ui/panels with its row in ui/panels/registry, and its
// messages in resources/. Stored names never change: layout files written by earlier versions
// name their areas with them.
//
// Not here: the kinds themselves (EditorKind, Editor: tree.h), the bodies that draw each kind
// (ui/panels/registry), the options an area keeps (view_options.h), the titles in the interface
// language (labels.h).

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "docking/tree.h"

namespace tavro::docking {

// The last EditorKind (tree.h): a kind added at the end of the enum takes its place here.
inline constexpr EditorKind LAST_EDITOR_KIND = EditorKind::blank;
inline constexpr std::size_t EDITOR_KIND_COUNT = static_cast<std::size_t>(LAST_EDITOR_KIND) + 1;

struct PanelKind {
  Editor editor;              // the kind, and for the graph kind its layout
  const char* stored_name;    // the area's "editor" in layout files
  const char* title_message;  // the title's message id
  bool in_panels_menu;        // View › Panels lists it (every row is in the Panel submenu)
  const char* help_page;      // the title message of the manual page the area's Help opens
};

// Every row, in the Panel submenu's order: board, moves, candidates, comment, tree, chart, the
// four graph layouts, tools, summary, properties, game info, engine stats, move controls,
// players, blank, coach.
std::span<const PanelKind> panel_kinds();
// The editor's row. An editor no row names (a value from outside the enums) gets its kind's first
// row, or Blank's.
const PanelKind& panel_kind(const Editor& editor);
// The editor a layout file's stored name names; none for a name no row has.
std::optional<Editor> editor_of_stored_name(std::string_view name);

}  // namespace tavro::docking
