#include "ui/windows/logs/logs_window.h"

#include <imgui.h>

#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::logs {

void log_window(gui::Context& ui, app::LogRing& ring, bool& open, shell::Placement placement,
                bool claims_keyboard) {
  if (!open) return;
  shell::aux_window::show(
      ui, WINDOW_KEY, i18n::tr("files-logs-title"), {DEFAULT_WIDTH, DEFAULT_HEIGHT}, open,
      placement, [&](gui::Context& w) { body(w, ring); }, claims_keyboard);
}

void body(gui::Context& ui, app::LogRing& ring) {
  header(ui, [&] { buttons(ui, ring); });
  const auto records = app::log_ring::snapshot(ring);
  ImGui::BeginChild("##log_scroll", {0.0F, 0.0F}, false, ImGuiWindowFlags_HorizontalScrollbar);
  const bool at_end = ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0F;
  list(ui, records);
  if (at_end) ImGui::SetScrollHereY(1.0F);
  ImGui::EndChild();
}

void header(gui::Context& ui, const std::function<void()>& row_buttons) {
  gui::label(ui, i18n::tr("files-logs-intro"));
  row_buttons();
  ImGui::Spacing();
}

void buttons(gui::Context& ui, app::LogRing& ring) {
  if (gui::button(ui, i18n::tr("files-logs-clear"))) app::log_ring::clear(ring);
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("files-logs-copy"))) {
    ImGui::SetClipboardText(app::log_ring::lines(ring).c_str());
  }
}

void list(gui::Context& ui, const std::vector<app::LogRecord>& records) {
  if (records.empty()) {
    gui::label(ui, i18n::tr("files-logs-empty"));
    return;
  }
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {6.0F, 1.0F});
  if (ImGui::BeginTable("log lines", 3,
                        ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoPadOuterX)) {
    ImGui::TableSetupColumn("time", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("level", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableSetupColumn("message", ImGuiTableColumnFlags_WidthFixed);
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(records.size()));
    while (clipper.Step()) {
      for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i)
        row(ui, records[static_cast<std::size_t>(i)]);
    }
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
}

gui::Color level_color(const gui::Context& ui, log::Level level) {
  const auto colors = gui::theme_colors(ui);
  switch (level) {
    case log::Level::Info:
      return INFO_GREEN;
    case log::Level::Warn:
      return colors.warning;
    case log::Level::Error:
      return colors.error;
    case log::Level::Trace:
    case log::Level::Debug:
      break;
  }
  return colors.weak_text;
}

void row(gui::Context& ui, const app::LogRecord& record) {
  ImGui::TableNextRow();
  ImGui::TableNextColumn();
  const std::string time = app::log_ring::time_of_day(record.time);
  ImGui::TextUnformatted(time.c_str());
  ImGui::TableNextColumn();
  const auto c = gui::to_imgui_vec(level_color(ui, record.level));
  const std::string_view level = log::to_string(record.level);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{c[0], c[1], c[2], c[3]});
  ImGui::TextUnformatted(level.data(), level.data() + level.size());
  ImGui::PopStyleColor();
  ImGui::TableNextColumn();
  ImGui::TextUnformatted(record.message.c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", record.target.c_str());
  ui.access().add(
      gui::make_node(0, gui::Role::Row, time + " " + std::string(level) + " " + record.message));
}

}  // namespace tavro::logs
