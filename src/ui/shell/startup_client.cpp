/*
 * Runs the window with a small frame client: each logic step drains background events, each draw
 * paints the menu, the empty main area and the Logs window and notes the window's size. Menu items
 * only set flags, which the frame loop or the next draw reads. Size changes stay in the settings
 * record in memory and reach the disk in the exit path, which compares the record with the copy
 * taken at construction. The free functions serve that client and can be used without it.
 */
#include "ui/shell/startup_client.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/log.h"
#include "i18n/localizer.h"
#include "platform/single_instance/single_instance.h"
#include "settings/settings_file.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/settings_apply.h"
#include "ui/shell/settings_apply_app.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/logs/logs_window.h"

namespace tavro::ui::shell {
namespace {
constexpr std::string_view STARTUP_CLIENT_TARGET = "tavro_app::app";
}  // namespace

namespace {
// Finds the line starting with `key` and parses the number behind it: for "VmRSS:   20480 kB",
// atoll skips the blanks, stops at the unit and gives 20480. The key has to include the colon, or
// parsing would begin at it and give 0.
std::int64_t status_kb(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(key)) return std::atoll(line.c_str() + key.size());
  }
  // Reached when the file cannot be opened or has no such line.
  return 0;
}
}  // namespace

std::int64_t resident_kb() { return status_kb("VmRSS:"); }
std::int64_t peak_resident_kb() { return status_kb("VmHWM:"); }

void apply_interface_at_start(const settings::Settings& settings,
                              const std::optional<std::string>& locale, toolkit::Context& ui) {
  // No settings folder is passed, so no overlay of edited messages is loaded on this path.
  apply_at_start(ui, std::nullopt, locale, settings);
}

void draw_empty_main(toolkit::Context& ui) {
  const toolkit::Vec2 min = toolkit::cursor_screen_pos();
  const toolkit::Vec2 avail = toolkit::content_region_avail();
  const auto colors = toolkit::theme_colors(ui);
  toolkit::DrawList dl = toolkit::window_draw_list();
  toolkit::DrawListPainter p(dl, ui);
  p.rect_filled({{min.x, min.y}, {min.x + avail.x, min.y + avail.y}}, 4.0F, colors.panel_fill);
  const std::string name = "Tavro.AI";
  const toolkit::Vec2 text = ui.measure_text(toolkit::FontRole::Heading, name);
  // Half the space left over goes before the text: in an area 800 wide, a name 120 wide starts 340
  // from the left edge.
  p.text({min.x + (avail.x - text.x) / 2, min.y + (avail.y - text.y) / 2},
         toolkit::FontRole::Heading, 0, name, colors.weak_text);
}

StartupClient::StartupClient(app::startup::Startup startup, toolkit::Host* host)
    : startup_(std::move(startup)), host_(host) {
  auto built = runtime::build_background_runtime();
  // There is no way to run without the background runtime, so a failure here is fatal.
  if (!built) TAVRO_FATAL("failed to start the background runtime");
  runtime_ = std::move(*built);
  // Sending an event wakes the window through its host; without a host the wake does nothing, and
  // events wait until the next logic step drains them.
  runtime::Wake wake = host_ != nullptr ? runtime::Wake(host_->waker()) : runtime::Wake([] {});
  auto [sender, events] = runtime::ui_channel(std::move(wake));
  sender_ = std::move(sender);
  events_ = std::move(events);
  platform::single_instance::listen(sender_);
  // The baseline for the exit path: settings equal to this copy are not written.
  applied_ = startup_.settings;
  for (const auto& w : startup_.warnings) {
    base::log::warn(STARTUP_CLIENT_TARGET, "settings warning",
                    {base::log::field("warning", settings::to_string(w))});
  }
}

// Covers a client destroyed without its exit having been run; after an earlier on_exit this call
// does nothing.
StartupClient::~StartupClient() { on_exit(); }

void StartupClient::apply_at_start(toolkit::Context& ui) {
  apply_interface_at_start(startup_.settings, startup_.locale, ui);
}

void StartupClient::logic_step(toolkit::Context& ui,
                               std::chrono::steady_clock::time_point /*now*/) {
  for (auto& event : events_.drain()) {
    if (const auto* launch = std::get_if<runtime::ui_event::LaunchReceived>(&event)) {
      base::log::info(STARTUP_CLIENT_TARGET, "launch received",
                      {base::log::field("request", runtime::to_string(launch->launch))});
      // A second launch brings this window to the front; its request is only logged.
      ui.push_command(toolkit::command::Focus{});
    } else {
      base::log::debug(STARTUP_CLIENT_TARGET, "background event",
                       {base::log::field("event", runtime::event_name(event))});
    }
  }
}

void StartupClient::menu_bar(toolkit::Context& /*ui*/) {
  // The end calls are made only when the matching begin returned true, so each early way out must
  // keep them paired.
  if (!toolkit::begin_menu_bar()) return;
  if (toolkit::begin_menu(i18n::tr("menu-title-file").c_str())) {
    // Only a flag: wants_exit() reports it, and the frame loop decides when to leave.
    if (toolkit::menu_item(i18n::tr("menu-quit").c_str())) quit_ = true;
    toolkit::end_menu();
  }
  if (toolkit::begin_menu(i18n::tr("menu-title-help").c_str())) {
    if (toolkit::menu_item(i18n::tr("menu-show-logs").c_str())) logs_open_ = true;
    toolkit::end_menu();
  }
  toolkit::end_menu_bar();
}

// Skipped without a window and in screenshot runs, so a size forced for pictures never reaches the
// user's settings.
void StartupClient::record_window_size() {
  if (host_ == nullptr || startup_.screenshots) return;
  const toolkit::Vec2 size = host_->inner_size();
  // An empty size, as a minimised window may report, would be useless at the next start, so the
  // last real one is kept.
  if (size.x <= 0 || size.y <= 0) return;
  auto& ui = startup_.settings.ui;
  if (ui.window_width != size.x || ui.window_height != size.y) {
    ui.window_width = size.x;
    ui.window_height = size.y;
  }
}

void StartupClient::draw(toolkit::Context& ui) {
  menu_bar(ui);
  draw_empty_main(ui);

  windows::logs::log_window(ui, *startup_.event_ring, logs_open_);

  record_window_size();
  // Logged once, after the first frame's drawing calls, so the time covers start-up from the
  // process start up to here.
  if (!first_frame_logged_) {
    first_frame_logged_ = true;
    const auto since = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                 startup_.process_start);
    base::log::debug(STARTUP_CLIENT_TARGET, "event loop started",
                     {base::log::field("since_start_ms", since.count()),
                      base::log::field("rss_kb", resident_kb())});
  }
}

// Needs at least one path, because the first is read unchecked. With three files, the log names
// the first and counts 2 others.
void StartupClient::on_dropped_files(toolkit::Context& /*ui*/,
                                     std::vector<std::filesystem::path> files) {
  // Opening records comes with the App; until then the drop is only reported.
  base::log::info(STARTUP_CLIENT_TARGET, "files dropped",
                  {base::log::field("first", files.front().string()),
                   base::log::field("others", static_cast<std::int64_t>(files.size() - 1))});
}

// May be called more than once; the flag lets only the first call do the work.
void StartupClient::on_exit() {
  if (exited_) return;
  exited_ = true;
  // Pending jobs are waited for before the settings are compared and written.
  if (runtime_) runtime::runtime_block_on(*runtime_);
  if (startup_.settings != applied_) {
    applied_ = startup_.settings;
    // Withheld settings, or settings without a file, are left unwritten even when they changed.
    if (!startup_.persist_withheld && startup_.settings_path) {
      // A failed write is logged and the exit carries on.
      if (auto r = settings::save_file(startup_.settings, *startup_.settings_path); !r) {
        base::log::warn("tavro_app::app::settings_sync",
                        fmt::format("could not write {}: {}", startup_.settings_path->string(),
                                    r.error().message()));
      }
    }
  }
  base::log::debug(STARTUP_CLIENT_TARGET, "exiting");
}

// Keep in step with enter_scene and leave_scene: the main scene needs no set-up, the Logs scene
// opens its window and closes it again.
bool StartupClient::has_scene(std::uint8_t scene) const {
  return scene == frame::SCENE_MAIN || scene == frame::SCENE_LOGS;
}

void StartupClient::enter_scene(toolkit::Context& /*ui*/, std::uint8_t scene) {
  if (scene == frame::SCENE_LOGS) logs_open_ = true;
}

void StartupClient::leave_scene(toolkit::Context& /*ui*/, std::uint8_t scene) {
  if (scene == frame::SCENE_LOGS) logs_open_ = false;
}

void StartupClient::stage_offer(toolkit::Context& /*ui*/) {
  // The update strips that show a staged offer come with the App.
}

}  // namespace tavro::ui::shell
