// The Logs tab of the Engine & Model window: stdout and stderr ticks, the search, Copy all and
// Open log folder, then what the engine wrote and the program's notes about it, newest last. The
// filters and the filtered list stay in the window's memory while the program runs; each frame
// reads only the lines recorded since the last one.
#include <string>

#include "app/core/view.h"
#include "app/engine_setup/log_view.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "services/open_url.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/engine_setup/engine_setup_tabs.h"

namespace tavro::engine_setup_ui {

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
  gui::push_style_color(gui::StyleColor::Text, gui::to_imgui(colour));
  gui::text_unformatted(text.data(), text.data() + text.size());
  gui::pop_style_color();
}

// One line: time, tag, text and the cut mark, in the monospace font, never wrapped.
void line_row(const engine::EngineLogLine& line, const es::StreamTags& tags,
              const gui::ThemeColors& colours) {
  coloured(colours.weak_text, es::time_of_day(static_cast<std::int64_t>(line.time_secs)));
  gui::same_line(0, SEGMENT_GAP);
  std::string tag = tags.of(line.stream);
  while (tag.size() < 6) tag += ' ';
  coloured(line.stream == engine::LogStream::Stderr ? colours.warning : colours.weak_text, tag);
  gui::same_line(0, SEGMENT_GAP);
  coloured(line.stream == engine::LogStream::Note ? colours.weak_text : colours.text, line.text);
  if (line.truncated) {
    gui::same_line(0, 0);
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
  gui::same_line();
  gui::checkbox(ui, names.stderr_tag, filters.stderr_shown);
  gui::same_line();
  const std::string search_label = i18n::tr("wizard-search");
  gui::label(ui, search_label);
  gui::same_line();
  gui::set_next_item_width(search_width);
  gui::input_text("##engine_log_search", &filters.search);
  gui::record_last_item(ui, gui::Role::TextField, search_label, true, true, filters.search);
}

void engine_log_tab(gui::Context& ui, const app::View& app) {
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
  if (const auto& log = app.engine_log()) es::refresh(view, filters, *log);
  const auto lines = view.lines;
  ui.memory().put(filtered_id, std::move(view));
  gui::same_line();
  if (gui::button(ui, i18n::tr("wizard-copy-all")))
    gui::set_clipboard_text(es::copy_all(*lines, names).c_str());
  gui::same_line();
  if (gui::button(ui, i18n::tr("wizard-open-log-folder")))
    es::open_log_folder(app.data_root(), open_folder);
  ui.memory().put(filters_id, filters);

  gui::weak_label(ui, i18n::tr("wizard-times-utc"));
  gui::separator();
  if (lines->empty()) {
    gui::weak_label(ui, i18n::tr("wizard-no-log-lines"));
    return;
  }
  const auto colours = gui::theme_colors(ui);
  gui::push_font(ui.font(gui::FontRole::Mono));
  if (gui::begin_child("engine_log_lines", {0, 0}, false, gui::WindowFlags::HorizontalScrollbar)) {
    const bool at_bottom = gui::scroll_y() >= gui::scroll_max_y();
    gui::ListClipper clipper;
    clipper.begin(static_cast<int>(lines->size()), gui::text_line_height_with_spacing());
    while (clipper.step())
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        line_row((*lines)[static_cast<std::size_t>(i)], names, colours);
    if (at_bottom) gui::set_scroll_here_y(1.0F);
  }
  gui::end_child();
  gui::pop_font();
}

}  // namespace tavro::engine_setup_ui
