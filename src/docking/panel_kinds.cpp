/*
 * One constant table backs every function here: the lookups by editor, the lookup by stored name,
 * and the list of editors in enum order. Lookups walk the table from the top and take the first
 * row that fits, so the order of rows decides ties as well as the order shown in the submenu. The
 * `Editor` members defined at the end go through `panel_kind`, which answers a row for whatever
 * editor it is given.
 */
#include "docking/panel_kinds.h"

#include <algorithm>
#include <array>

namespace tavro::docking {

namespace {
using K = EditorKind;
using G = GraphKind;

// Coach and Blank have no page of their own: their Help opens the page on areas.
constexpr const char* AREAS_PAGE = "help-title-areas";

// One row a choice of the Panel submenu, in its order; "panels": View › Panels lists it.
// clang-format off
constexpr std::array PANEL_KINDS{
    //        editor                           stored name      title message          panels help page
    PanelKind{Editor{K::board},                "board",         "areas-board",         true,  "help-title-panel-board"},
    PanelKind{Editor{K::moves},                "moves",         "areas-moves",         true,  "help-title-panel-moves"},
    PanelKind{Editor{K::candidates},           "candidates",    "areas-candidates",    true,  "help-title-panel-candidates"},
    PanelKind{Editor{K::comment},              "comment",       "areas-comment",       true,  "help-title-panel-comment"},
    PanelKind{Editor{K::tree},                 "tree",          "areas-tree",          true,  "help-title-panel-tree"},
    PanelKind{Editor{K::chart},                "chart",         "areas-chart",         true,  "help-title-panel-chart"},
    PanelKind{Editor{K::graph, G::force},      "graph_force",   "areas-graph-force",   true,  "help-title-panel-graph"},
    PanelKind{Editor{K::graph, G::layered},    "graph_layered", "areas-graph-layered", true,  "help-title-panel-graph"},
    PanelKind{Editor{K::graph, G::radial},     "graph_radial",  "areas-graph-radial",  true,  "help-title-panel-graph"},
    PanelKind{Editor{K::graph, G::board},      "graph_board",   "areas-graph-board",   true,  "help-title-panel-graph"},
    PanelKind{Editor{K::tools},                "tools",         "areas-tools",         true,  "help-title-panel-tools"},
    PanelKind{Editor{K::summary},              "summary",       "areas-summary",       true,  "help-title-panel-summary"},
    PanelKind{Editor{K::properties},           "properties",    "areas-properties",    true,  "help-title-panel-properties"},
    PanelKind{Editor{K::game_info},            "game_info",     "areas-game-info",     true,  "help-title-panel-game-info"},
    PanelKind{Editor{K::engine_stats},         "engine_stats",  "areas-engine-stats",  true,  "help-title-panel-engine-stats"},
    PanelKind{Editor{K::move_controls},        "move_controls", "areas-move-controls", true,  "help-title-panel-move-controls"},
    PanelKind{Editor{K::players},              "players",       "areas-players",       true,  "help-title-panel-players"},
    PanelKind{Editor{K::blank},                "blank",         "areas-blank",         false, AREAS_PAGE},
    PanelKind{Editor{K::coach},                "coach",         "areas-coach",         false, AREAS_PAGE},
};
// clang-format on

constexpr const PanelKind& blank_row() {
  for (const PanelKind& row : PANEL_KINDS)
    if (row.editor.kind == K::blank) return row;
  return PANEL_KINDS.front();  // never: the table has Blank's row
}
}  // namespace

// The span views a constant array with static storage, so it and references to its rows stay valid
// for the whole run.
std::span<const PanelKind> panel_kinds() { return PANEL_KINDS; }

const PanelKind& panel_kind(const Editor& editor) {
  for (const PanelKind& row : PANEL_KINDS)
    if (row.editor == editor) return row;
  // Reached when no row equals the whole editor: the graph layout is ignored and the kind alone
  // decides. A graph editor with an unknown layout thus gets the `graph_force` row, the first of
  // the four graph rows.
  for (const PanelKind& row : PANEL_KINDS)
    if (row.editor.kind == editor.kind) return row;
  return blank_row();
}

// Compares whole names byte for byte: "graph_radial" gives the radial graph, while "graph" or
// "Board" gives none.
std::optional<Editor> editor_of_stored_name(std::string_view name) {
  for (const PanelKind& row : PANEL_KINDS)
    if (name == row.stored_name) return row.editor;
  return std::nullopt;
}

const std::vector<Editor>& all_editors() {
  // Built on the first call and shared from then on, so the returned reference stays valid.
  static const std::vector<Editor> list = [] {
    std::vector<Editor> out;
    for (const PanelKind& row : PANEL_KINDS) out.push_back(row.editor);
    // Orders by enum value instead of submenu order, with the graph layout separating the four
    // graph editors. Blank stands before Coach in the table but ends up last here, being the last
    // `EditorKind`.
    std::ranges::sort(out, [](const Editor& a, const Editor& b) {
      if (a.kind != b.kind) return a.kind < b.kind;
      return a.graph < b.graph;
    });
    return out;
  }();
  return list;
}

// Never null, because `panel_kind` falls back to another row for an editor without one of its own.
const char* Editor::id() const { return panel_kind(*this).stored_name; }
const char* Editor::title_message() const { return panel_kind(*this).title_message; }

}  // namespace tavro::docking
