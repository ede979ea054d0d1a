#include "ui/board_panels/count_window.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::count_tool {
namespace {

constexpr float FIGURE = 44.0F;
constexpr float TICK = 12.0F;

struct Fonts {
  ImFont* strong = nullptr;
  ImFont* small = nullptr;
};

// A figure cell: 44 points wide, the text against its right edge.
void figure_cell(gui::Context& ui, const std::string& text, bool weak) {
  const float w = ImGui::CalcTextSize(text.c_str()).x;
  const ImVec2 at = ImGui::GetCursorPos();
  ImGui::SetCursorPosX(at.x + std::max(0.0F, FIGURE - w));
  if (weak)
    gui::weak_label(ui, text);
  else
    gui::label(ui, text);
  ImGui::SameLine(0, 0);
  ImGui::SetCursorPosX(at.x + FIGURE);
  ImGui::Dummy({0, ImGui::GetFrameHeight()});
}

void count_table(gui::Context& ui, const CountView& view, const Fonts& fonts) {
  const auto rows = count_rows(*view.score);
  const std::string heading = i18n::tr("board-count-rules", {{"rules", view.rules}});
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {7.0F, 1.0F});
  const ImGuiTableFlags flags = ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoPadOuterX;
  if (!ImGui::BeginTable("count-table", 3, flags)) {
    ImGui::PopStyleVar();
    return;
  }
  const float label_w = label_column_width(ImGui::GetContentRegionAvail().x);
  ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed, label_w);
  ImGui::TableSetupColumn("black", ImGuiTableColumnFlags_WidthFixed, FIGURE);
  ImGui::TableSetupColumn("white", ImGuiTableColumnFlags_WidthFixed, FIGURE);
  ImGui::TableNextRow();
  ImGui::TableNextColumn();
  if (fonts.small) ImGui::PushFont(fonts.small);
  gui::weak_label(ui, heading);
  if (fonts.small) ImGui::PopFont();
  ImGui::TableNextColumn();
  figure_cell(ui, i18n::tr("board-count-col-black"), true);
  ImGui::TableNextColumn();
  figure_cell(ui, i18n::tr("board-count-col-white"), true);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool total = i + 1 == rows.size();
    if (total && fonts.strong) ImGui::PushFont(fonts.strong);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    gui::label(ui, rows[i].label);
    ImGui::TableNextColumn();
    figure_cell(ui, rows[i].black, false);
    ImGui::TableNextColumn();
    figure_cell(ui, rows[i].white, false);
    if (total && fonts.strong) ImGui::PopFont();
  }
  ImGui::EndTable();
  ImGui::PopStyleVar();
}

void counting_mode_toggle(gui::Context& ui, const CountView& view, app::CountChoice& choice) {
  const std::string tip = i18n::tr("board-count-as.tooltip");
  ImGui::AlignTextToFramePadding();
  gui::label(ui, i18n::tr("board-count-as"));
  if (!ui.modal_open() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tip.c_str());
  ImGui::SameLine();
  const bool territory = territory_in_force(choice, view.game_territory);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {1.0F, ImGui::GetStyle().ItemSpacing.y});
  namespace w = panels::widgets;
  const auto left = w::widget_text(
      w::segmented_icons(ui, static_cast<std::uint8_t>(w::SegmentPosition::First), territory,
                         panels::NO_ICON, i18n::tr("board-count-territory")),
      tip);
  ImGui::SameLine();
  const auto right =
      w::widget_text(w::segmented_icons(ui, static_cast<std::uint8_t>(w::SegmentPosition::Last),
                                        !territory, panels::NO_ICON, i18n::tr("board-count-area")),
                     tip);
  ImGui::PopStyleVar();
  if (left.clicked) choice = choose(true, view.game_territory);
  if (right.clicked) choice = choose(false, view.game_territory);
}

// A command button: its command card on hover, its action queued when clicked.
void queue_on_click(gui::Context& ui, std::span<const keymap::KeyBinding> bindings, bool clicked,
                    keymap::Action action, std::vector<keymap::Action>& out) {
  const keymap::CommandState state;
  menus::command_card({ui, state, bindings, false}, action, true);
  if (clicked) out.push_back(action);
}

void set_result_button(gui::Context& ui, bool set, std::span<const keymap::KeyBinding> bindings,
                       std::vector<keymap::Action>& out) {
  const std::string label = i18n::tr("board-count-set-result");
  if (!set) {
    const bool clicked = gui::button(ui, label);
    queue_on_click(ui, bindings, clicked, keymap::Action::SetResult, out);
    return;
  }
  // Ticked and disabled: the tick's room first, then the label.
  ImGui::BeginDisabled();
  const ImVec2 text = ImGui::CalcTextSize(label.c_str());
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 size{text.x + TICK + style.ItemInnerSpacing.x + 2 * style.FramePadding.x,
                    ImGui::GetFrameHeight()};
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const std::string id = "##count_set_result";
  ImGui::Button(id.c_str(), size);
  gui::record_last_item(ui, gui::Role::Button, label, true, false);
  ImGui::EndDisabled();
  queue_on_click(ui, bindings, false, keymap::Action::SetResult, out);
  ImDrawList* list = ImGui::GetWindowDrawList();
  gui::DrawListPainter painter(list, ui);
  const float cy = at.y + size.y / 2;
  const gui::Rect tick{{at.x + style.FramePadding.x, cy - TICK / 2},
                       {at.x + style.FramePadding.x + TICK, cy + TICK / 2}};
  panels::icons::paint(painter, tick, panels::Icon::Check, panels::theme::chrome(ui).accent);
  const gui::Color colour = gui::from_imgui(ImGui::GetColorU32(ImGuiCol_TextDisabled));
  painter.text({tick.max.x + style.ItemInnerSpacing.x, at.y + style.FramePadding.y},
               gui::FontRole::Body, 0, label, colour);
}

void dead_stone_buttons(gui::Context& ui, const CountView& view,
                        std::span<const keymap::KeyBinding> bindings,
                        std::vector<keymap::Action>& out) {
  const bool set = result_is_set(view);
  const std::string label = i18n::tr("board-count-set-result");
  const ImGuiStyle& style = ImGui::GetStyle();
  const float width = ImGui::CalcTextSize(label.c_str()).x + 2 * style.FramePadding.x +
                      (set ? TICK + style.ItemInnerSpacing.x : 0.0F);
  const float row_start = ImGui::GetCursorPosX();
  const float row_end = row_start + ImGui::GetContentRegionAvail().x;
  queue_on_click(ui, bindings, gui::button(ui, i18n::tr("board-count-autoscore")),
                 keymap::Action::AutoMarkDead, out);
  ImGui::SameLine();
  queue_on_click(ui, bindings, gui::button(ui, i18n::tr("board-count-clear")),
                 keymap::Action::ClearDead, out);
  ImGui::SameLine();
  const float left = row_end - ImGui::GetCursorPosX();
  if (!set_result_fits(width, style.ItemSpacing.x, left)) ImGui::NewLine();
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), row_end - width));
  set_result_button(ui, set, bindings, out);
}

void small_print(gui::Context& ui, const CountView& view, const Fonts& fonts) {
  if (fonts.small) ImGui::PushFont(fonts.small);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0.0F});
  const float wrap = ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x;
  ImGui::PushTextWrapPos(wrap);
  if (view.status) gui::weak_label(ui, *view.status);
  gui::weak_label(ui, view.hover ? *view.hover : i18n::tr("board-count-hint"));
  ImGui::PopTextWrapPos();
  ImGui::PopStyleVar();
  if (fonts.small) ImGui::PopFont();
}

}  // namespace

std::vector<keymap::Action> count_window(gui::Context& ui, const CountView& view,
                                         app::CountChoice& choice,
                                         std::span<const keymap::KeyBinding> bindings) {
  std::vector<keymap::Action> out;
  if (view.score == nullptr) return out;
  const Fonts fonts{ui.font(gui::FontRole::Strong), ui.font(gui::FontRole::Small)};
  count_table(ui, view, fonts);
  ImGui::Dummy({0, 6.0F});
  counting_mode_toggle(ui, view, choice);
  ImGui::Dummy({0, 6.0F});
  ImGui::Separator();
  dead_stone_buttons(ui, view, bindings, out);
  ImGui::Dummy({0, 6.0F});
  small_print(ui, view, fonts);
  return out;
}

}  // namespace tavro::count_tool
