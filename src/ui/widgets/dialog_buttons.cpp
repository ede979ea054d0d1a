#include "ui/widgets/dialog_buttons.h"

#include <imgui.h>

#include "ui/toolkit/widgets.h"

namespace tavro::panels::dialog_buttons {
namespace {

widgets::Response draw_button(gui::Context& ui, const DialogButton& b, float width, bool accent,
                              int index) {
  ImGui::PushID(index);
  const bool styled = accent && b.enabled;
  if (styled) {
    // The theme's accent is the selection colour of this program's styles.
    auto a = gui::to_imgui_vec(theme::chrome(ui).accent);
    ImVec4 sel(a[0], a[1], a[2], 1.0F);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
    ImGui::PushStyleColor(ImGuiCol_Button, sel);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                          ImVec4(sel.x * 1.1F, sel.y * 1.1F, sel.z * 1.1F, 1));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive,
                          ImVec4(sel.x * 0.9F, sel.y * 0.9F, sel.z * 0.9F, 1));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0F);
  }
  if (!b.enabled) ImGui::BeginDisabled();
  const std::string label = b.text + "##dialog_button";
  bool clicked = ImGui::Button(label.c_str(), ImVec2(width, 0));
  if (!b.enabled) ImGui::EndDisabled();
  if (styled) {
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
  }
  widgets::Response r;
  r.id = gui::last_item_id();
  ImVec2 a = ImGui::GetItemRectMin();
  ImVec2 z = ImGui::GetItemRectMax();
  r.rect = {{a.x, a.y}, {z.x, z.y}};
  r.hovered = ImGui::IsItemHovered();
  r.pressed = ImGui::IsItemActive();
  r.clicked = clicked && b.enabled;
  r.focused = ImGui::IsItemFocused();
  r.enabled = b.enabled;
  gui::record_last_item(ui, gui::Role::Button, b.text, b.enabled, b.enabled);
  ImGui::PopID();
  return r;
}

}  // namespace

DialogButtonsResponse show(gui::Context& ui, DialogButton primary, std::vector<DialogButton> extras,
                           DialogButton cancel) {
  return show_for(ui, current_platform(), std::move(primary), std::move(extras), std::move(cancel));
}

DialogButtonsResponse show_for(gui::Context& ui, Platform platform, DialogButton primary,
                               std::vector<DialogButton> extras, DialogButton cancel) {
  const std::vector<Slot> slots = order(platform, extras.size(), primary.destructive);
  const std::size_t default_at = default_slot(platform, extras.size());
  const ImGuiStyle& style = ImGui::GetStyle();
  auto button_of = [&](const Slot& s) -> const DialogButton* {
    switch (s.kind) {
      case SlotKind::Primary:
        return &primary;
      case SlotKind::Cancel:
        return &cancel;
      case SlotKind::Extra:
        return &extras[s.extra];
      case SlotKind::Spacer:
        return nullptr;
    }
    return nullptr;
  };
  std::vector<float> text_widths;
  text_widths.reserve(slots.size());
  for (const Slot& s : slots) {
    const DialogButton* b = button_of(s);
    text_widths.push_back(b ? ImGui::CalcTextSize(b->text.c_str(), nullptr, true).x : 0.0F);
  }
  const RowPlan row = plan(slots, text_widths, style.FramePadding.x, style.ItemSpacing.x,
                           ImGui::GetContentRegionAvail().x);
  DialogButtonsResponse out;
  out.extras.resize(extras.size());
  ImGui::PushID("dialog_buttons");
  ImGui::BeginGroup();
  bool first = true;
  if (row.leading > 0) {
    ImGui::Dummy(ImVec2(round_32(row.leading - style.ItemSpacing.x), ImGui::GetFrameHeight()));
    first = false;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!first) ImGui::SameLine();
    first = false;
    const Slot& s = slots[i];
    if (s.kind == SlotKind::Spacer) {
      ImGui::Dummy(ImVec2(round_32(SPACER_WIDTH - style.ItemSpacing.x), ImGui::GetFrameHeight()));
      continue;
    }
    widgets::Response r =
        draw_button(ui, *button_of(s), row.widths[i], i == default_at, static_cast<int>(i));
    switch (s.kind) {
      case SlotKind::Primary:
        out.primary = r;
        break;
      case SlotKind::Cancel:
        out.cancel = r;
        break;
      case SlotKind::Extra:
        out.extras[s.extra] = r;
        break;
      case SlotKind::Spacer:
        break;
    }
  }
  ImGui::EndGroup();
  ImGui::PopID();
  return out;
}

}  // namespace tavro::panels::dialog_buttons
