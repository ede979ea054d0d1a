#include "ui/windows/logs/logs_window.h"

#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::logs {

app::WindowResult draw(windows::WindowCall& call, app::LogRing& ring) {
  app::WindowResult result;
  bool open = true;
  log_window(call.ui, ring, open, shell::Placement::Kind::CentredOnScreen,
             call.spec.claims_keyboard);
  result.closed = !open;
  return result;
}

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
  gui::begin_child("##log_scroll", {0.0F, 0.0F}, false, gui::WindowFlags::HorizontalScrollbar);
  const bool at_end = gui::scroll_y() >= gui::scroll_max_y() - 1.0F;
  list(ui, records);
  if (at_end) gui::set_scroll_here_y(1.0F);
  gui::end_child();
}

void header(gui::Context& ui, const std::function<void()>& row_buttons) {
  gui::label(ui, i18n::tr("files-logs-intro"));
  row_buttons();
  gui::spacing();
}

void buttons(gui::Context& ui, app::LogRing& ring) {
  if (gui::button(ui, i18n::tr("files-logs-clear"))) app::log_ring::clear(ring);
  gui::same_line();
  if (gui::button(ui, i18n::tr("files-logs-copy"))) {
    gui::set_clipboard_text(app::log_ring::lines(ring).c_str());
  }
}

void list(gui::Context& ui, const std::vector<app::LogRecord>& records) {
  if (records.empty()) {
    gui::label(ui, i18n::tr("files-logs-empty"));
    return;
  }
  gui::push_style_var(gui::StyleVar::CellPadding, {6.0F, 1.0F});
  if (gui::begin_table("log lines", 3,
                       gui::TableFlags::SizingFixedFit | gui::TableFlags::NoPadOuterX)) {
    gui::table_setup_column("time", gui::TableColumnFlags::WidthFixed);
    gui::table_setup_column("level", gui::TableColumnFlags::WidthFixed);
    gui::table_setup_column("message", gui::TableColumnFlags::WidthFixed);
    gui::ListClipper clipper;
    clipper.begin(static_cast<int>(records.size()));
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        row(ui, records[static_cast<std::size_t>(i)]);
    }
    gui::end_table();
  }
  gui::pop_style_var();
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
  gui::table_next_row();
  gui::table_next_column();
  const std::string time = app::log_ring::time_of_day(record.time);
  gui::text_unformatted(time.c_str());
  gui::table_next_column();
  const auto c = gui::to_imgui_vec(level_color(ui, record.level));
  const std::string_view level = log::to_string(record.level);
  gui::push_style_color(gui::StyleColor::Text, gui::Vec4{c[0], c[1], c[2], c[3]});
  gui::text_unformatted(level.data(), level.data() + level.size());
  gui::pop_style_color();
  gui::table_next_column();
  gui::text_unformatted(record.message.c_str());
  if (gui::is_item_hovered()) gui::set_tooltip("%s", record.target.c_str());
  ui.access().add(
      gui::make_node(0, gui::Role::Row, time + " " + std::string(level) + " " + record.message));
}

}  // namespace tavro::logs
