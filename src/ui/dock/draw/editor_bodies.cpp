/*
 * Maps each editor kind to the function that draws it through one constant table, which both the
 * drawing dispatch and the has-body query scan from the top. The two apply the same test, so a
 * kind that has no body is the kind that gets the stub.
 */
#include "ui/dock/draw/editor_bodies.h"

#include <array>

#include "ui/toolkit/imm.h"

namespace tavro::dock_view {
namespace {
// One line per body.
constexpr std::array REGISTERED{
    BodyEntry{docking::EditorKind::blank, &blank_body},
    BodyEntry{docking::EditorKind::board, &board_body},
    BodyEntry{docking::EditorKind::engine_stats, &engine_stats_body},
    BodyEntry{docking::EditorKind::chart, &chart_body},
    BodyEntry{docking::EditorKind::move_controls, &move_controls_body},
    BodyEntry{docking::EditorKind::summary, &summary_body},
    BodyEntry{docking::EditorKind::moves, &moves_body},
    BodyEntry{docking::EditorKind::candidates, &candidates_body},
    BodyEntry{docking::EditorKind::game_info, &game_info_body},
    BodyEntry{docking::EditorKind::tree, &tree_body},
    BodyEntry{docking::EditorKind::tools, &tools_body},
    BodyEntry{docking::EditorKind::comment, &comment_body},
    BodyEntry{docking::EditorKind::players, &players_body},
    BodyEntry{docking::EditorKind::properties, &properties_body},
    BodyEntry{docking::EditorKind::coach, &coach_body},
    BodyEntry{docking::EditorKind::graph, &graph_body},
};
}  // namespace

std::span<const BodyEntry> registered_bodies() { return REGISTERED; }

unsigned area_menu_id() { return gui::scoped_id("##area_menu"); }

void open_area_menu_over(unsigned menu) {
  // ChildWindows makes a hover over a nested child count, and AllowWhenBlockedByPopup keeps the
  // test true while a popup is up, so a right-click elsewhere can still open the menu.
  if (gui::is_mouse_released(gui::MouseButton::Right) &&
      gui::is_window_hovered(gui::HoveredFlags::ChildWindows |
                             gui::HoveredFlags::AllowWhenBlockedByPopup))
    gui::open_popup(menu, gui::PopupFlags::MouseButtonRight);
}

bool has_body(docking::EditorKind kind) {
  // BodyEntry leaves `draw` null by default, so an entry that names a kind without a function
  // counts as no body.
  for (const auto& e : REGISTERED)
    if (e.kind == kind && e.draw != nullptr) return true;
  return false;
}

void draw_body(BodyContext& body) {
  for (const auto& e : REGISTERED) {
    if (e.kind == body.view.editor.kind && e.draw != nullptr) {
      e.draw(body);
      return;
    }
  }
  // Reached only when the scan found nothing to call; the return inside the loop keeps the stub
  // from being drawn over a real body.
  stub_body(body);
}

}  // namespace tavro::dock_view
