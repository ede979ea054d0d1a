/*
 * Shows the records of a log ring as a table that follows its end, with buttons to clear and to
 * copy them. The window pass enters through draw, which hands over to log_window; that opens the
 * frame and runs body inside it. The buttons come before the snapshot is taken, so a Clear already
 * shows in the same frame. Clear works on the caller's ring directly and not through a command.
 */
#include "ui/windows/logs/logs_window.h"

#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::logs {

app::core::WindowResult draw(window_kit::WindowCall& call, base::LogRing& ring) {
  app::core::WindowResult result;
  bool open = true;
  log_window(call.ui, ring, open, frame::Placement::Kind::CentredOnScreen,
             call.spec.claims_keyboard);
  result.closed = !open;
  return result;
}

// `open` is the caller's flag: when it is false nothing is drawn, and the frame gets it by
// reference to report a close.
void log_window(toolkit::Context& ui, base::LogRing& ring, bool& open, frame::Placement placement,
                bool claims_keyboard) {
  if (!open) return;
  frame::aux_window::show(
      ui, WINDOW_KEY, i18n::tr("files-logs-title"), {DEFAULT_WIDTH, DEFAULT_HEIGHT}, open,
      placement, [&](toolkit::Context& w) { body(w, ring); }, claims_keyboard);
}

void body(toolkit::Context& ui, base::LogRing& ring) {
  header(ui, [&] { buttons(ui, ring); });
  // One snapshot serves the whole frame, so the row count given to the clipper and the rows it
  // reads agree.
  const auto records = base::log_ring::snapshot(ring);
  toolkit::begin_child("##log_scroll", {0.0F, 0.0F}, false,
                       toolkit::WindowFlags::HorizontalScrollbar);
  // Read before the rows are added, while the position still tells whether the reader was at the
  // end. With a maximum of 300, a position of 299.5 follows new lines and 250 stays put. When
  // everything fits, both are 0 and it follows.
  const bool at_end = toolkit::scroll_y() >= toolkit::scroll_max_y() - 1.0F;
  list(ui, records);
  // The cursor is now past the last row; 1.0 brings that point to the bottom of the view.
  if (at_end) toolkit::set_scroll_here_y(1.0F);
  toolkit::end_child();
}

void header(toolkit::Context& ui, const std::function<void()>& row_buttons) {
  toolkit::label(ui, i18n::tr("files-logs-intro"));
  row_buttons();
  toolkit::spacing();
}

void buttons(toolkit::Context& ui, base::LogRing& ring) {
  if (toolkit::button(ui, i18n::tr("files-logs-clear"))) base::log_ring::clear(ring);
  toolkit::same_line();
  // Copies the ring's lines, not just the rows in view.
  if (toolkit::button(ui, i18n::tr("files-logs-copy"))) {
    toolkit::set_clipboard_text(base::log_ring::lines(ring).c_str());
  }
}

void list(toolkit::Context& ui, const std::vector<base::LogRecord>& records) {
  if (records.empty()) {
    toolkit::label(ui, i18n::tr("files-logs-empty"));
    return;
  }
  // Pushed before the table is tried, so it is popped outside the if; end_table belongs only to a
  // table that began.
  toolkit::push_style_var(toolkit::StyleVar::CellPadding, {6.0F, 1.0F});
  if (toolkit::begin_table(
          "log lines", 3, toolkit::TableFlags::SizingFixedFit | toolkit::TableFlags::NoPadOuterX)) {
    toolkit::table_setup_column("time", toolkit::TableColumnFlags::WidthFixed);
    toolkit::table_setup_column("level", toolkit::TableColumnFlags::WidthFixed);
    toolkit::table_setup_column("message", toolkit::TableColumnFlags::WidthFixed);
    // Only the rows in view are drawn, however long the log. The clipper reckons with rows of
    // equal height, so a row of another height would upset the scrolling.
    toolkit::ListClipper clipper;
    clipper.begin(static_cast<int>(records.size()));
    while (clipper.step()) {
      for (int i = clipper.display_start(); i < clipper.display_end(); ++i)
        row(ui, records[static_cast<std::size_t>(i)]);
    }
    toolkit::end_table();
  }
  toolkit::pop_style_var();
}

// Trace and Debug leave the switch and take the weak text colour, as would a value outside the
// listed levels.
toolkit::Color level_color(const toolkit::Context& ui, base::log::Level level) {
  const auto colors = toolkit::theme_colors(ui);
  switch (level) {
    case base::log::Level::Info:
      return INFO_GREEN;
    case base::log::Level::Warn:
      return colors.warning;
    case base::log::Level::Error:
      return colors.error;
    case base::log::Level::Trace:
    case base::log::Level::Debug:
      break;
  }
  return colors.weak_text;
}

void row(toolkit::Context& ui, const base::LogRecord& record) {
  toolkit::table_next_row();
  toolkit::table_next_column();
  const std::string time = base::log_ring::time_of_day(record.time);
  toolkit::text_unformatted(time.c_str());
  toolkit::table_next_column();
  const auto c = toolkit::to_imgui_vec(level_color(ui, record.level));
  const std::string_view level = base::log::to_string(record.level);
  toolkit::push_style_color(toolkit::StyleColor::Text, toolkit::Vec4{c[0], c[1], c[2], c[3]});
  // A string_view need not end in a null, so both ends are passed.
  toolkit::text_unformatted(level.data(), level.data() + level.size());
  toolkit::pop_style_color();
  toolkit::table_next_column();
  toolkit::text_unformatted(record.message.c_str());
  // The hover test concerns the item drawn last, so it must follow the message directly; the time
  // and the level show no tooltip.
  if (toolkit::is_item_hovered()) toolkit::set_tooltip("%s", record.target.c_str());
  // The three cells become one accessible row. Rows the clipper skips add no node.
  ui.access().add(toolkit::make_node(0, toolkit::Role::Row,
                                     time + " " + std::string(level) + " " + record.message));
}

}  // namespace tavro::ui::windows::logs
