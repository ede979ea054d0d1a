/*
 * Picks the mouse cursor from the widgets hovered in this pass and lays an invisible window under
 * the lowest popup. Both keep their state in the context's memory under ids derived from the
 * window's, stamped with the pass number, so stale state is told by comparing passes and not by
 * clearing it. Surfaces have to be added before pointer_surfaces runs in the same pass, or they
 * count as ordinary widgets.
 */
#include "ui/toolkit/pointer.h"

#include <imgui.h>

#include <vector>

#include "ui/toolkit/internals.h"
#include "ui/toolkit/pointer_rule.h"

namespace tavro::ui::toolkit {

Id pointer_surfaces_id(const Context& ui) { return id(ui.window_id(), "pointer_surfaces"); }
Id backdrop_id(const Context& ui) { return id(ui.window_id(), "context_menu_backdrop"); }

void add_pointer_surface(Context& ui, Id widget) {
  auto& entry = ui.memory().get_or_insert<PointerSurfaces>(pointer_surfaces_id(ui));
  // The first call of a pass drops the ids of an earlier one; later calls append.
  if (entry.pass != ui.pass_number()) entry = PointerSurfaces{.pass = ui.pass_number(), .ids = {}};
  entry.ids.push_back(widget);
}

void pointer_surfaces(Context& ui) {
  if (ui.cursor_request() && *ui.cursor_request() != Cursor::Default) return;
  if (ImGui::GetMouseCursor() != ImGuiMouseCursor_Arrow) return;
  std::vector<HoveredWidget> hovered;
  for (const WidgetRecord& w : ui.widgets_now()) {
    if (!w.hovered) continue;
    hovered.push_back({.id = w.id, .click = w.click, .drag = w.drag, .enabled = w.enabled});
  }
  const auto* entry = ui.memory().get<PointerSurfaces>(pointer_surfaces_id(ui));
  if (hand_over(hovered, surfaces_of(entry, ui.pass_number()))) ui.set_cursor(Cursor::Hand);
}

void context_menu_backdrop(Context& ui) {
  const Id key = backdrop_id(ui);
  // Starts at all ones, so that a first call in pass 0 is not taken for a repeat.
  std::uint64_t& last = ui.memory().get_or_insert<std::uint64_t>(key, ~std::uint64_t{0});
  if (last == ui.pass_number()) return;
  // Stamped before the popup is looked for: one opened later in this pass gets its backdrop in the
  // next.
  last = ui.pass_number();
  // The lowest open popup of this window (not a menu of the menu bar): the backdrop goes right
  // beneath it.
  const Id popup = lowest_shown_popup();
  if (popup == 0) return;
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->Pos);
  ImGui::SetNextWindowSize(vp->Size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0F, 0.0F});
  const std::string name = "##context_menu_backdrop";
  ImGui::Begin(name.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  const Id self = current_window_id();
  ImGui::End();
  ImGui::PopStyleVar(2);
  if (self != popup) display_behind(self, popup);
}

}  // namespace tavro::ui::toolkit
