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

namespace tavro::ui::windows::engine_setup {

namespace {
namespace es = app::engine_setup;
constexpr float SEARCH_WIDTH = 180.0F;
constexpr float SEGMENT_GAP = 8.0F;

es::StreamTags tags() {
  return {i18n::tr("wizard-stream-stdout"), i18n::tr("wizard-stream-stderr"),
          i18n::tr("wizard-stream-note")};
}

void open_folder(const std::string& url) {
  if (auto opened = services::open_url(url, true); !opened)
    base::log::warn("tavro_app::engine_log_view", "could not open the log folder",
                    {base::log::field("error", services::to_string(opened.error()))});
}

void coloured(toolkit::Color colour, std::string_view text) {
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::to_imgui(colour));
  toolkit::text_unformatted(text.data(), text.data() + text.size());
  toolkit::pop_style_color();
}

// One line: time, tag, text and the cut mark, in the monospace font, never wrapped.
void line_row(const engine::EngineLogLine& line, const es::StreamTags& tags,
              const toolkit::ThemeColors& colours) {
  coloured(colours.weak_text, es::time_of_day(static_cast<std::int64_t>(line.time_secs)));
  toolkit::same_line(0, SEGMENT_GAP);
  std::string tag = tags.of(line.stream);
  while (tag.size() < 6) tag += ' ';
  coloured(line.stream == engine::LogStream::Stderr ? colours.warning : colours.weak_text, tag);
  toolkit::same_line(0, SEGMENT_GAP);
  coloured(line.stream == engine::LogStream::Note ? colours.weak_text : colours.text, line.text);
  if (line.truncated) {
    toolkit::same_line(0, 0);
    coloured(colours.weak_text, "…");
  }
}
}  // namespace

void engine_log_line(toolkit::Context& ui, const engine::EngineLogLine& line) {
  line_row(line, tags(), toolkit::theme_colors(ui));
}

void engine_log_filters(toolkit::Context& ui, es::LogFilters& filters, float search_width) {
  const auto names = tags();
  toolkit::checkbox(ui, names.stdout_tag, filters.stdout_shown);
  toolkit::same_line();
  toolkit::checkbox(ui, names.stderr_tag, filters.stderr_shown);
  toolkit::same_line();
  const std::string search_label = i18n::tr("wizard-search");
  toolkit::label(ui, search_label);
  toolkit::same_line();
  toolkit::set_next_item_width(search_width);
  toolkit::input_text("##engine_log_search", &filters.search);
  toolkit::record_last_item(ui, toolkit::Role::TextField, search_label, true, true, filters.search);
}

void engine_log_tab(toolkit::Context& ui, const app::core::View& app) {
  const auto filters_id = toolkit::id("engine_log_filters");
  const auto filtered_id = toolkit::id("engine_log_filtered");
  es::LogFilters filters;
  if (const auto* kept = ui.memory().get<es::LogFilters>(filters_id)) filters = *kept;
  es::FilteredLog view;
  // Taken out of the memory, so that new lines go into the list in place unless a frame still
  // holds it.
  if (auto* kept = ui.memory().get_mut<es::FilteredLog>(filtered_id)) view = std::move(*kept);
  const auto names = tags();

  engine_log_filters(ui, filters, SEARCH_WIDTH);
  if (const engine::EngineLog* log = app.engine().log) es::refresh(view, filters, *log);
  const auto lines = view.lines;
  ui.memory().put(filtered_id, std::move(view));
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-copy-all")))
    toolkit::set_clipboard_text(es::copy_all(*lines, names).c_str());
  toolkit::same_line();
  if (toolkit::button(ui, i18n::tr("wizard-open-log-folder")))
    es::open_log_folder(app.places().data_root, open_folder);
  ui.memory().put(filters_id, filters);

  toolkit::weak_label(ui, i18n::tr("wizard-times-utc"));
  toolkit::separator();
  if (lines->empty()) {
    toolkit::weak_label(ui, i18n::tr("wizard-no-log-lines"));
    return;
  }
  const auto colours = toolkit::theme_colors(ui);
  toolkit::push_font(ui.font(toolkit::FontRole::Mono));
  if (toolkit::begin_child("engine_log_lines", {0, 0}, false,
                           toolkit::WindowFlags::HorizontalScrollbar)) {
    const bool at_bottom = toolkit::scroll_y() >= toolkit::scroll_max_y();
    toolkit::ListClipper clipper;
    clipper.begin(static_cast<int>(lines->size()), toolkit::text_line_height_with_spacing());
    while (clipper.step())
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        line_row((*lines)[static_cast<std::size_t>(i)], names, colours);
    if (at_bottom) toolkit::set_scroll_here_y(1.0F);
  }
  toolkit::end_child();
  toolkit::pop_font();
}

}  // namespace tavro::ui::windows::engine_setup
