/*
 * Ties each kind of state submenu to its draw and apply functions in one constant table, which is
 * handed out whole or searched by kind.
 */
#include "ui/menus/state_lists.h"

#include <array>

namespace tavro::ui::menus {

namespace {
using Kind = keymap::MenuItem::Kind;
// One line per list.
constexpr std::array REGISTERED{
    StateList{Kind::OpenRecent, &open_recent_list, &apply_open_recent},
    StateList{Kind::Panels, &panels_list, &apply_panels},
    StateList{Kind::RestoreLayout, &restore_layout_list, &apply_restore_layout},
    StateList{Kind::Findings, &findings_list, &apply_findings},
};
}  // namespace

std::span<const StateList> state_lists() { return REGISTERED; }

// Returns null for an unregistered kind, so test the result before calling through it.
const StateList* state_list(Kind kind) {
  for (const auto& list : REGISTERED) {
    if (list.kind == kind) return &list;
  }
  return nullptr;
}

// Titles are kept apart from the table: a kind registered without a case here gets an empty title.
std::string_view state_list_title(Kind kind) {
  switch (kind) {
    case Kind::OpenRecent:
      return "menu-open-recent-title";
    case Kind::RestoreLayout:
      return "menu-restore-layout-title";
    case Kind::Panels:
      return "menu-panels-title";
    case Kind::Findings:
      return "menu-findings-title";
    default:
      return {};
  }
}

}  // namespace tavro::ui::menus
