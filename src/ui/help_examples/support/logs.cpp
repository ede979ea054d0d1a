/*
 * Builds a fixed set of log records and shows them in a small copy of the log view. While the
 * lines are showing, each drawn frame makes the records anew through the translator, so no text is
 * kept between frames. The only state is a flag that the buttons set and reset, and it decides
 * between the list and the empty message.
 */
#include "ui/help_examples/support/logs.h"

#include <cerrno>
#include <chrono>
#include <string>

#include "app/files/save.h"
#include "base/atomic_write.h"
#include "i18n/localizer.h"
#include "provision/choose.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/logs/logs_window.h"

namespace tavro::ui::help_examples::support {

namespace {

// 09:41:02 and the like on a day of the sample evening, UTC.
std::chrono::system_clock::time_point at(int h, int m, int s) {
  using namespace std::chrono;
  // The date is fixed, so the sample does not depend on the clock: at(9, 41, 2) is 09:41:02 UTC on
  // that day.
  return sys_days{year{2026} / 3 / 14} + hours{h} + minutes{m} + seconds{s};
}

// Joins without adding a separator, so rest must start with a slash: "/club-night.ngf" gives
// "/home/you/Go/club-night.ngf".
std::string in_home(std::string_view rest) { return std::string(SAMPLE_HOME) + std::string(rest); }

}  // namespace

std::vector<base::LogRecord> log_sample() {
  using base::log::Level;
  constexpr std::string_view NOTICES = "tavro_app::notices";
  // The failed save's reason, as the save writes it for a write the system refused.
  const std::string denied =
      app::files::save_error_text(app::files::SaveError{app::files::save_error::Write{
          base::IoError::from_errno(EACCES, "create " + in_home("/usb/club-night.sgf"))}});
  // The times must rise down the list, as the records are listed oldest first. The last two belong
  // together: the save under /usb is refused at 09:52:45, and 17 seconds later the same file name
  // is saved directly in the sample folder.
  return {
      {Level::Info, "tavro_app::engine_setup::job",
       provision::install::pruned_log_text({"katago-1.18.1-cuda-2"}), at(9, 41, 2)},
      {Level::Error, std::string(NOTICES),
       i18n::tr("files-load-failed", {{"kind", "too-few-lines"},
                                      {"path", in_home("/club-night.ngf")},
                                      {"line", ""},
                                      {"max", "25"},
                                      {"format", "NGF"},
                                      {"found", 4},
                                      {"needed", 11},
                                      {"error", ""}}),
       at(9, 44, 17)},
      {Level::Warn, std::string(NOTICES), i18n::tr("files-reanalyze-nothing"), at(9, 49, 30)},
      {Level::Info, std::string(NOTICES), i18n::tr("files-result-set", {{"result", "B+3.5"}}),
       at(9, 52, 40)},
      {Level::Error, std::string(NOTICES),
       i18n::tr("files-save-failed", {{"path", in_home("/usb/club-night.sgf")}, {"error", denied}}),
       at(9, 52, 45)},
      {Level::Info, std::string(NOTICES),
       i18n::tr("files-saved", {{"path", in_home("/club-night.sgf")}}), at(9, 53, 2)},
  };
}

void logs_figure(Region& region, LogsFigureState& state) {
  const kit::FigurePanel panel(region, 196 * region.zoom);
  const toolkit::Rect in = panel.inner();
  // Leaves before anything is pushed or begun when there is no room or the panel is out of view; a
  // NaN size fails these tests as well.
  if (!(in.width() > 1) || !(in.height() > 1) || !region.visible(panel.outer())) return;
  toolkit::set_cursor_screen_pos(in.min);
  toolkit::push_id(static_cast<int>(region.key("logs")));
  if (toolkit::begin_child("logs_figure", {in.width(), in.height()}, false,
                           toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                               toolkit::WindowFlags::NoScrollWithMouse)) {
    windows::logs::header(region.ui, [&] {
      // Clear only sets the flag. No record is deleted, which is why the button below can bring
      // the lines back by resetting it.
      if (toolkit::button(region.ui, i18n::tr("files-logs-clear"))) state.cleared = true;
      toolkit::same_line();
      // Copy leaves the clipboard alone in the copy.
      (void)toolkit::button(region.ui, i18n::tr("files-logs-copy"));
    });
    toolkit::separator();
    if (state.cleared) {
      toolkit::label(region.ui, i18n::tr("files-logs-empty"));
      toolkit::dummy({0, 8});
      if (toolkit::button(region.ui, i18n::tr("help-support-fig-logs-again")))
        state.cleared = false;
    } else {
      windows::logs::list(region.ui, log_sample());
    }
  }
  // Stands outside the if, so the child is ended whatever begin_child returned.
  toolkit::end_child();
  toolkit::pop_id();
}

}  // namespace tavro::ui::help_examples::support
