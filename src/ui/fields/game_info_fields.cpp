#include "ui/fields/game_info_fields.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>
#include <utility>

#include "app/files/document.h"
#include "app/forms/komi.h"
#include "app/forms/new_game.h"
#include "i18n/localizer.h"
#include "ui/fields/number_box.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell {

namespace gi = dialogs::game_info;

std::optional<game::SetGameInfo> game_info_fields(gui::Context& ui, gi::GameInfoForm& f,
                                                  const game::GameInfo& info) {
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {6.0F, 3.0F});
  if (ImGui::BeginTable("game_info_fields", 2, ImGuiTableFlags_SizingStretchProp)) {
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("field", ImGuiTableColumnFlags_WidthStretch);
    const std::pair<const char*, std::string*> rows[] = {
        {"files-game-info-black", &f.black},         {"files-game-info-black-rank", &f.black_rank},
        {"files-game-info-white", &f.white},         {"files-game-info-white-rank", &f.white_rank},
        {"files-game-info-result", &f.result},       {"files-game-info-date", &f.date},
        {"files-game-info-event", &f.event},         {"files-game-info-place", &f.place},
        {"files-game-info-game-name", &f.game_name},
    };
    for (const auto& [id, text] : rows) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      ImGui::AlignTextToFramePadding();
      const std::string label = i18n::tr(id);
      gui::label(ui, label);
      ImGui::TableNextColumn();
      ImGui::SetNextItemWidth(-1.0F);
      ImGui::InputText((std::string("##") + id).c_str(), text);
      gui::record_last_item(ui, gui::Role::TextField, label, true, true, *text);
    }
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    gui::label(ui, i18n::tr("files-game-info-komi"));
    ImGui::TableNextColumn();
    const game::RuleSet rules = f.rules;
    const number_box::Spec komi_spec{-dialogs::komi::LIMIT, dialogs::komi::LIMIT, 2,
                                     [&](double before, bool up) {
                                       return dialogs::komi::after_change(
                                           before, before + (up ? 1 : -1),
                                           dialogs::komi::Change::Stepped, rules);
                                     },
                                     90.0F};
    number_box::show(ui, "##komi", i18n::tr("files-game-info-komi"), f.komi, komi_spec);
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::AlignTextToFramePadding();
    gui::label(ui, i18n::tr("files-game-info-rules"));
    ImGui::TableNextColumn();
    ImGui::SetNextItemWidth(-1.0F);
    const std::string shown = files::rules_label(f.rules);
    if (ImGui::BeginCombo("##game_info_rules", shown.c_str())) {
      for (auto kind : dialogs::new_game::RULE_SETS) {
        if (ImGui::Selectable(files::rules_label(game::RuleSet{kind}).c_str(),
                              f.rules == game::RuleSet{kind}))
          f.rules = game::RuleSet{kind};
      }
      ImGui::EndCombo();
    }
    gui::record_last_item(ui, gui::Role::ComboBox, i18n::tr("files-game-info-rules"), true, true,
                          shown);
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
  ImGui::Dummy({0, 6});
  ImGui::PushTextWrapPos(0.0F);
  ImGui::TextWrapped("%s", i18n::tr("files-game-info-note").c_str());
  ImGui::PopTextWrapPos();
  ImGui::Separator();
  const bool changed = gi::diff(f, info).has_value();
  std::optional<game::SetGameInfo> edit;
  if (gui::button(ui, i18n::tr("files-game-info-apply"), changed)) edit = gi::diff(f, info);
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", i18n::tr("files-game-info-apply.tooltip").c_str());
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("files-game-info-revert"), changed)) gi::load(f, info);
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
    ImGui::SetTooltip("%s", i18n::tr("files-game-info-revert.tooltip").c_str());
  if (!changed) {
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    gui::weak_label(ui, i18n::tr("files-game-info-unchanged"));
  }
  return edit;
}

}  // namespace tavro::shell
