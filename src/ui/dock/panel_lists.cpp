#include "ui/dock/panel_lists.h"

#include <algorithm>

namespace tavro::ui::dock {
namespace {
std::vector<docking::Editor> menu_order(bool with_blank) {
  using docking::Editor;
  using docking::EditorKind;
  using docking::GraphKind;
  std::vector<Editor> out{
      Editor::of(EditorKind::board),        Editor::of(EditorKind::moves),
      Editor::of(EditorKind::candidates),   Editor::of(EditorKind::comment),
      Editor::of(EditorKind::tree),         Editor::of(EditorKind::chart),
      Editor::graph_of(GraphKind::force),   Editor::graph_of(GraphKind::layered),
      Editor::graph_of(GraphKind::radial),  Editor::graph_of(GraphKind::board),
      Editor::of(EditorKind::tools),        Editor::of(EditorKind::summary),
      Editor::of(EditorKind::properties),   Editor::of(EditorKind::game_info),
      Editor::of(EditorKind::engine_stats), Editor::of(EditorKind::move_controls),
      Editor::of(EditorKind::players)};
  // The Panel submenu ends with Blank and the coach; View › Panels lists neither.
  if (with_blank) {
    out.push_back(Editor::of(EditorKind::blank));
    out.push_back(Editor::of(EditorKind::coach));
  }
  return out;
}
}  // namespace

std::vector<PanelRow> panel_submenu_rows(const docking::Editor& area_editor) {
  std::vector<PanelRow> rows;
  for (const auto& e : menu_order(true)) rows.push_back({e, e == area_editor});
  return rows;
}

std::vector<PanelRow> view_panel_rows(std::span<const docking::Editor> shown) {
  std::vector<PanelRow> rows;
  for (const auto& e : menu_order(false))
    rows.push_back({e, std::ranges::find(shown, e) != shown.end()});
  return rows;
}

}  // namespace tavro::ui::dock
