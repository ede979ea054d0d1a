/*
 * Turns the table of panel kinds into menu rows, flagging each by comparing its editor with what
 * is shown.
 */
#include "ui/dock/panel_lists.h"

#include <algorithm>

#include "docking/panel_kinds.h"

namespace tavro::ui::dock {

std::vector<PanelRow> panel_submenu_rows(const docking::Editor& area_editor) {
  std::vector<PanelRow> rows;
  for (const docking::PanelKind& k : docking::panel_kinds())
    rows.push_back({k.editor, k.editor == area_editor});
  return rows;
}

std::vector<PanelRow> view_panel_rows(std::span<const docking::Editor> shown) {
  std::vector<PanelRow> rows;
  // The table drives the loop, so duplicates in `shown` add no rows and kinds kept out of this
  // menu stay out.
  for (const docking::PanelKind& k : docking::panel_kinds())
    if (k.in_panels_menu)
      rows.push_back({k.editor, std::ranges::find(shown, k.editor) != shown.end()});
  return rows;
}

}  // namespace tavro::ui::dock
