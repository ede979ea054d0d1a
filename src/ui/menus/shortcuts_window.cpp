// The Keyboard Shortcuts window, drawn through the auxiliary window shell.
#include "ui/menus/shortcuts_window.h"

#include <imgui.h>

#include <algorithm>

#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/widgets.h"

namespace tavro::menus::shortcuts_window {

// Draws the subtitle and the customize button on one line, and returns true only in the frame the
// button is clicked.
bool header(gui::Context& ui) {
  const std::string subtitle = i18n::tr("menu-shortcuts-subtitle");
  const std::string customize = i18n::tr(keymap::CUSTOMIZE_MESSAGE);
  ImGui::AlignTextToFramePadding();
  gui::label(ui, subtitle);
  const ImGuiStyle& style = ImGui::GetStyle();
  // The button's width is needed before it is drawn, to right-align it: text 80 wide with padding
  // 4 gives 88, so in a region ending at 424 it starts at 336.
  const float w = ImGui::CalcTextSize(customize.c_str()).x + style.FramePadding.x * 2;
  ImGui::SameLine(std::max(ImGui::GetContentRegionMax().x - w, ImGui::GetCursorPosX()));
  const bool clicked = gui::button(ui, customize);
  if (ImGui::IsItemHovered()) {
    const std::string hint = i18n::tr(keymap::CUSTOMIZE_HINT_MESSAGE);
    // The translated hint goes in as an argument, so a percent sign in it is not read as a format.
    ImGui::SetTooltip("%s", hint.c_str());
  }
  return clicked;
}

void body(gui::Context& ui, const Content& content) {
  // One name column for every group, so the keys line up down the whole list.
  float name_width = 0;
  // Each group is a table of its own and would size its columns alone, so the widest name of all
  // groups is measured first.
  for (const auto& group : content.groups) {
    for (const auto& row : group.rows)
      name_width = std::max(name_width, ImGui::CalcTextSize(row.name.c_str()).x);
  }
  name_width += ImGui::GetStyle().ItemSpacing.x * 2;
  int n = 0;
  for (const auto& group : content.groups) {
    if (ImFont* strong = ui.font(gui::FontRole::Strong)) ImGui::PushFont(strong);
    ImGui::TextUnformatted(group.title.c_str());
    // Repeats the test made before PushFont, so a missing strong font leaves the font stack
    // balanced.
    if (ui.font(gui::FontRole::Strong) != nullptr) ImGui::PopFont();
    // The group's number keeps the ids of the equally named tables apart.
    ImGui::PushID(n++);
    if (ImGui::BeginTable("##grid", 2)) {
      ImGui::TableSetupColumn("##name", ImGuiTableColumnFlags_WidthFixed, name_width);
      ImGui::TableSetupColumn("##keys", ImGuiTableColumnFlags_WidthStretch);
      for (const auto& row : group.rows) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(row.name.c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(row.keys.c_str());
      }
      ImGui::EndTable();
    }
    ImGui::PopID();
    ImGui::Dummy(ImVec2(0, GROUP_GAP));
  }
  if (content.escape_note) {
    // Zero wraps at the right edge of the window's content.
    ImGui::PushTextWrapPos(0.0F);
    ImGui::TextDisabled("%s", content.escape_note->c_str());
    ImGui::PopTextWrapPos();
  }
}

// The click travels out through the captured flag, which stays false if the shell does not run the
// callback.
bool show(gui::Context& ui, bool& open, const keymap::Keymap& keymap, shell::Placement placement,
          bool claims_keyboard) {
  bool customize = false;
  shell::aux_window::show(
      ui, KEY, i18n::tr("menu-shortcuts-title"), {440, 520}, open, placement,
      [&](gui::Context& w) {
        customize = header(w);
        // The child scrolls by itself, leaving the header in place; EndChild must be called
        // whatever BeginChild returns.
        ImGui::BeginChild("##shortcuts_body");
        body(w, content(keymap, false));
        ImGui::EndChild();
      },
      claims_keyboard);
  return customize;
}

}  // namespace tavro::menus::shortcuts_window
