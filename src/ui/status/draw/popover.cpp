// The engine status popover's content: the state line, the message with the engine's output and
// its buttons, the engine summary, the training row and the Configure link.
#include <imgui.h>

#include <algorithm>
#include <string>

#include "i18n/localizer.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

namespace {
void coloured_text(gui::Color c, const std::string& text) {
  const auto v = gui::to_imgui_vec(c);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(v[0], v[1], v[2], v[3]));
  ImGui::TextWrapped("%s", text.c_str());
  ImGui::PopStyleColor();
}

// A link: hyperlink-coloured text that acts as a button.
bool link(gui::Context& ui, const std::string& text) {
  const auto v = gui::to_imgui_vec(gui::theme_colors(ui).hyperlink);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(v[0], v[1], v[2], v[3]));
  const bool clicked = ImGui::Selectable(text.c_str(), false, 0, ImGui::CalcTextSize(text.c_str()));
  ImGui::PopStyleColor();
  gui::record_last_item(ui, gui::Role::Button, text, true, true);
  return clicked;
}
}  // namespace

void detail_lines(gui::Context& ui, const EngineBanner& banner) {
  ImGui::PushFont(ui.font(gui::FontRole::Mono));
  for (const auto& line : banner.detail) {
    // Unchanged, bounded to what one label can show.
    const std::size_t shown = std::min<std::size_t>(line.size(), 4096);
    ImGui::TextUnformatted(line.data(), line.data() + shown);
  }
  ImGui::PopFont();
}

void action_buttons(gui::Context& ui, const EngineBanner& banner,
                    std::optional<StatusAction>& choice) {
  const float right = ImGui::GetContentRegionMax().x;
  for (std::size_t i = 0; i < banner.actions.size(); ++i) {
    const std::string label = action_label(banner.actions[i]);
    if (i > 0) {
      // Left to right, onto a further line when the next button does not fit.
      const float width =
          ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
      ImGui::SameLine();
      if (ImGui::GetCursorPosX() + width > right) ImGui::NewLine();
    }
    if (gui::button(ui, label)) choice = banner.actions[i];
  }
}

void summary_grid(gui::Context& ui, const std::vector<analysis::engine_stats::StatsRow>& rows) {
  const auto accent = gui::theme_chrome(ui).accent;
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(5.0F * ui.zoom(), 1.5F * ui.zoom()));
  if (ImGui::BeginTable("engine_status_summary", 3, ImGuiTableFlags_SizingFixedFit)) {
    for (const auto& row : rows) sparkline(ui, row, accent);
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
}

std::optional<StatusAction> popover_body(
    gui::Context& ui, const EngineIndicator& indicator, const std::optional<EngineBanner>& banner,
    const std::vector<analysis::engine_stats::StatsRow>* summary,
    std::optional<std::uint8_t> training) {
  const float z = ui.zoom();
  std::optional<StatusAction> choice;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + POPOVER_WIDTH * z);
  coloured_text(tone_color(ui, indicator.tone), line_of(indicator));
  gui::record_last_item(ui, gui::Role::Label, line_of(indicator), false, true);
  if (banner) {
    ImGui::Dummy(ImVec2(0, 4 * z));
    ImGui::TextWrapped("%s", banner->message.c_str());
    gui::record_last_item(ui, gui::Role::Label, banner->message, false, true);
    if (!banner->detail.empty()) {
      const std::string header = i18n::tr("wizard-banner-detail") + "###engine_status_detail" +
                                 std::to_string(banner->detail.size());
      if (ImGui::CollapsingHeader(header.c_str())) detail_lines(ui, *banner);
    }
    if (!banner->actions.empty()) action_buttons(ui, *banner, choice);
  }
  if (summary != nullptr) {
    ImGui::Dummy(ImVec2(0, 4 * z));
    summary_grid(ui, *summary);
  }
  ImGui::Separator();
  if (training) {
    if (*training == 2) {
      if (link(ui, i18n::tr("training-set-up"))) choice = StatusAction::SetUpTraining;
    } else {
      bool on = *training == 1;
      if (gui::checkbox(ui, i18n::tr("training-toggle"), on))
        choice = on ? StatusAction::TrainingOn : StatusAction::TrainingOff;
      if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", i18n::tr("training-toggle.tooltip").c_str());
    }
  }
  if (link(ui, i18n::tr("wizard-indicator-configure"))) choice = StatusAction::Configure;
  ImGui::PopTextWrapPos();
  return choice;
}

}  // namespace tavro::status::draw
