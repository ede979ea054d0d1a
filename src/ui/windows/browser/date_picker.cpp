#include "ui/windows/browser/date_picker.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "i18n/localizer.h"
#include "i18n/render.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::browser::date_picker {

namespace {
constexpr float CELL = 28.0F;

std::string month_title(const files::calendar::Month& m) {
  i18n::render::CalendarDateRequest r;
  r.language = i18n::current_language();
  r.tag = r.language.to_string();
  r.has_month = true;
  r.year = m.year;
  r.month = m.month;
  r.fallback = files::calendar::day_text(m.year, m.month, 1).substr(0, 7);
  return i18n::render::calendar_date(r);
}
}  // namespace

std::optional<files::CalendarDay> month_grid(gui::Context& ui, files::calendar::Month& shown,
                                             std::string_view text, const files::Clock& clock) {
  using namespace files::calendar;
  std::optional<files::CalendarDay> picked;
  const auto parsed = files::SgfDate::parse(text);
  const bool selected_day = parsed && parsed->complete();
  const auto today = files::DatePicker::today(clock);

  if (panels::widgets::icon_button(ui, panels::Icon::Back, i18n::tr("files-date-previous")).clicked)
    shown = step(shown, -1);
  ImGui::SameLine();
  const auto title = month_title(shown);
  ImGui::TextUnformatted(title.c_str());
  ui.access().add(gui::make_node(0, gui::Role::Label, title));
  ImGui::SameLine(7 * CELL - ImGui::GetFrameHeight());
  if (panels::widgets::icon_button(ui, panels::Icon::Forward, i18n::tr("files-date-next")).clicked)
    shown = step(shown, 1);

  const auto language = i18n::current_language();
  const auto week = i18n::render::weekdays(language.to_string(), language);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0.0F, 0.0F});
  if (ImGui::BeginTable("days", 7,
                        ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoPadInnerX |
                            ImGuiTableFlags_NoPadOuterX)) {
    for (int c = 0; c < 7; ++c)
      ImGui::TableSetupColumn("##d", ImGuiTableColumnFlags_WidthFixed, CELL);
    ImGui::TableNextRow();
    for (unsigned c = 0; c < 7; ++c) {
      ImGui::TableNextColumn();
      const auto& name = week.names.empty() ? std::string() : week.names[(week.first_day + c) % 7];
      ImGui::TextUnformatted(name.c_str());
    }
    ImGui::TableNextRow();
    const unsigned blanks = leading_blanks(shown.year, shown.month, week.first_day);
    for (unsigned b = 0; b < blanks; ++b) ImGui::TableNextColumn();
    const unsigned days = days_in_month(shown.year, shown.month);
    for (unsigned d = 1; d <= days; ++d) {
      ImGui::TableNextColumn();
      const bool is_selected = selected_day && parsed->year == shown.year &&
                               *parsed->month == shown.month && *parsed->day == d;
      const bool is_today =
          today.year == shown.year && today.month == shown.month && today.day == d;
      const auto label = std::to_string(d) + "##day";
      ImGui::PushID(static_cast<int>(d));
      if (is_today)
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_PlotHistogram));
      if (ImGui::Selectable(label.c_str(), is_selected, ImGuiSelectableFlags_DontClosePopups,
                            {CELL, CELL}))
        picked = files::CalendarDay{shown.year, shown.month, d};
      if (is_today) ImGui::PopStyleColor();
      i18n::render::CalendarDateRequest r;
      r.language = language;
      r.tag = language.to_string();
      r.has_month = r.has_day = true;
      r.year = shown.year;
      r.month = shown.month;
      r.day = d;
      r.fallback = day_text(shown.year, shown.month, d);
      gui::record_last_item(ui, gui::Role::Button, i18n::render::calendar_date(r), true, true);
      ImGui::PopID();
    }
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
  if (gui::button(ui, i18n::tr("files-date-today"))) picked = today;
  return picked;
}

bool show(gui::Context& ui, float width, std::string& text, std::string_view label_id,
          const files::Clock& clock) {
  const auto& style = ImGui::GetStyle();
  const float button = 12.0F + 2 * style.FramePadding.x + style.ItemSpacing.x;
  ImGui::SetNextItemWidth(
      std::max(1.0F, std::min(width, ImGui::GetContentRegionAvail().x) - button));
  const auto label = i18n::tr(label_id);
  bool changed = ImGui::InputText(("##" + std::string(label_id)).c_str(), &text);
  gui::record_last_item(ui, gui::Role::TextField, label, true, true, text);
  ImGui::SameLine();
  ImGui::PushID(std::string(label_id).c_str());
  const bool open =
      panels::widgets::icon_button(ui, panels::Icon::Calendar, i18n::tr("files-date-pick")).clicked;
  const gui::Id month_id = ImGui::GetID("month");
  auto* storage = ImGui::GetStateStorage();
  if (open) {
    auto today = files::DatePicker::today_month(clock);
    auto m = files::calendar::shown_month_for(text, today);
    storage->SetInt(month_id, m.year * 100 + static_cast<int>(m.month));
    ImGui::OpenPopup("calendar");
  }
  if (ImGui::BeginPopup("calendar")) {
    const int stored = storage->GetInt(month_id, 0);
    files::calendar::Month shown = files::DatePicker::today_month(clock);
    if (stored > 0) shown = {stored / 100, static_cast<unsigned>(stored % 100)};
    if (auto day = month_grid(ui, shown, text, clock)) {
      text = files::calendar::day_text(day->year, day->month, day->day);
      changed = true;
      ImGui::CloseCurrentPopup();
    }
    storage->SetInt(month_id, shown.year * 100 + static_cast<int>(shown.month));
    ImGui::EndPopup();
  }
  ImGui::PopID();
  return changed;
}

}  // namespace tavro::browser::date_picker
