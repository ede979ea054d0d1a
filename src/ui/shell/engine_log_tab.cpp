// The Logs tab of the Engine & Model window: stdout and stderr ticks, the search, Copy all and
// Open log folder, then what the engine wrote and the program's notes about it, newest last. The
// filters and the filtered list stay in the window's memory while the program runs; each frame
// reads only the lines recorded since the last one.
#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "app/core/app.h"
#include "app/engine_setup/log_view.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "services/open_url.h"
#include "ui/shell/engine_setup_tabs.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::passes {

namespace {
namespace es = engine_setup;
constexpr float SEARCH_WIDTH = 180.0F;
constexpr float SEGMENT_GAP = 8.0F;

es::StreamTags tags() {
  return {i18n::tr("wizard-stream-stdout"), i18n::tr("wizard-stream-stderr"),
          i18n::tr("wizard-stream-note")};
}

void open_folder(const std::string& url) {
  if (auto opened = services::open_url(url, true); !opened)
    log::warn("tavro_app::engine_log_view", "could not open the log folder",
              {log::field("error", services::to_string(opened.error()))});
}

void coloured(gui::Color colour, std::string_view text) {
  ImGui::PushStyleColor(ImGuiCol_Text, gui::to_imgui(colour));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
}

// One line: time, tag, text and the cut mark, in the monospace font, never wrapped.
void line_row(const engine::EngineLogLine& line, const es::StreamTags& tags,
              const gui::ThemeColors& colours) {
  coloured(colours.weak_text, es::time_of_day(static_cast<std::int64_t>(line.time_secs)));
  ImGui::SameLine(0, SEGMENT_GAP);
  std::string tag = tags.of(line.stream);
  while (tag.size() < 6) tag += ' ';
  coloured(line.stream == engine::LogStream::Stderr ? colours.warning : colours.weak_text, tag);
  ImGui::SameLine(0, SEGMENT_GAP);
  coloured(line.stream == engine::LogStream::Note ? colours.weak_text : colours.text, line.text);
  if (line.truncated) {
    ImGui::SameLine(0, 0);
    coloured(colours.weak_text, "…");
  }
}
}  // namespace

void engine_log_line(gui::Context& ui, const engine::EngineLogLine& line) {
  line_row(line, tags(), gui::theme_colors(ui));
}

void engine_log_filters(gui::Context& ui, es::LogFilters& filters, float search_width) {
  const auto names = tags();
  gui::checkbox(ui, names.stdout_tag, filters.stdout_shown);
  ImGui::SameLine();
  gui::checkbox(ui, names.stderr_tag, filters.stderr_shown);
  ImGui::SameLine();
  const std::string search_label = i18n::tr("wizard-search");
  gui::label(ui, search_label);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(search_width);
  ImGui::InputText("##engine_log_search", &filters.search);
  gui::record_last_item(ui, gui::Role::TextField, search_label, true, true, filters.search);
}

void engine_log_tab(gui::Context& ui, app::App& app) {
  const auto filters_id = gui::id("engine_log_filters");
  const auto filtered_id = gui::id("engine_log_filtered");
  es::LogFilters filters;
  if (const auto* kept = ui.memory().get<es::LogFilters>(filters_id)) filters = *kept;
  es::FilteredLog view;
  // Taken out of the memory, so that new lines go into the list in place unless a frame still
  // holds it.
  if (auto* kept = ui.memory().get_mut<es::FilteredLog>(filtered_id)) view = std::move(*kept);
  const auto names = tags();

  engine_log_filters(ui, filters, SEARCH_WIDTH);
  if (const auto& log = app.view().engine_log()) es::refresh(view, filters, *log);
  const auto lines = view.lines;
  ui.memory().put(filtered_id, std::move(view));
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("wizard-copy-all")))
    ImGui::SetClipboardText(es::copy_all(*lines, names).c_str());
  ImGui::SameLine();
  if (gui::button(ui, i18n::tr("wizard-open-log-folder")))
    es::open_log_folder(app.view().data_root(), open_folder);
  ui.memory().put(filters_id, filters);

  gui::weak_label(ui, i18n::tr("wizard-times-utc"));
  ImGui::Separator();
  if (lines->empty()) {
    gui::weak_label(ui, i18n::tr("wizard-no-log-lines"));
    return;
  }
  const auto colours = gui::theme_colors(ui);
  ImGui::PushFont(ui.font(gui::FontRole::Mono));
  if (ImGui::BeginChild("engine_log_lines", {0, 0}, false, ImGuiWindowFlags_HorizontalScrollbar)) {
    const bool at_bottom = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(lines->size()), ImGui::GetTextLineHeightWithSpacing());
    while (clipper.Step())
      for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i)
        line_row((*lines)[static_cast<std::size_t>(i)], names, colours);
    if (at_bottom) ImGui::SetScrollHereY(1.0F);
  }
  ImGui::EndChild();
  ImGui::PopFont();
}

}  // namespace tavro::shell::passes
