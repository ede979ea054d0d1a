/*
 * Carries the frame loop's calls to the App and brings back what the App wants from the window. A
 * logic step lets the App work first, then raises the window if asked and brings the title up to
 * date. A draw puts up the menu bar, the empty main panel and the logs window, and applies changed
 * settings last. create() sets app_ before it hands the client out, and the other calls rely on
 * that; only on_exit() also copes without it, because the destructor runs it too.
 */
#include "app/shell/app_client.h"

#include <fmt/format.h>
#include <imgui.h>

#include "app/app/staged_offer.h"
#include "app/files/document.h"
#include "app/i18n/localizer.h"
#include "app/logs/logs_window.h"
#include "app/runtime/runtime.h"
#include "app/settings/settings_file.h"
#include "app/shell/scenes.h"
#include "app/shell/settings_apply_app.h"
#include "app/shell/startup_client.h"
#include "base/log.h"

namespace tavro::shell {
namespace {
constexpr std::string_view TARGET = "tavro_app::app";
}  // namespace

AppFrameClient::AppFrameClient(main::Startup startup, gui::Host* host)
    : host_(host),
      event_ring_(startup.event_ring ? startup.event_ring : std::make_shared<app::LogRing>()),
      settings_path_(startup.settings_path),
      locale_(startup.locale),
      screenshots_(startup.screenshots.has_value()),
      process_start_(startup.process_start) {}

// When the App can't be built, its error is returned and the half-made client is destroyed with
// app_ still empty, which on_exit() accepts by doing nothing.
std::expected<std::unique_ptr<AppFrameClient>, std::string> AppFrameClient::create(
    main::Startup startup, app::AppServices services, gui::Host* host) {
  // The constructor gets a copy of `startup`, and the warnings are read from it next; both must
  // come before the move into the App below.
  std::unique_ptr<AppFrameClient> client(new AppFrameClient(startup, host));
  for (const auto& w : startup.warnings) {
    log::warn(TARGET, "settings warning", {log::field("warning", settings::to_string(w))});
  }
  auto built = app::App::create(std::move(startup), std::move(services));
  if (!built) return std::unexpected(built.error());
  client->app_ = std::move(*built);
  return client;
}

AppFrameClient::~AppFrameClient() { on_exit(); }

// Without a settings path the folder stays empty and only the locale and the App's settings are
// passed on.
void AppFrameClient::apply_at_start(gui::Context& ui) {
  std::optional<std::filesystem::path> folder;
  if (settings_path_) folder = settings_path_->parent_path();
  shell::apply_at_start(ui, folder, locale_, app_->settings());
}

// A path games/a.sgf puts "a.sgf" in front of the program's name. No path, or one that ends in a
// separator and so has an empty filename, leaves the program's name alone.
std::string AppFrameClient::title() const {
  const auto& path = app_->document().path;
  if (!path || path->filename().empty()) return "Tavro.AI";
  return fmt::format("{} - Tavro.AI", path->filename().string());
}

void AppFrameClient::show_document(gui::Context& ui) {
  const auto& doc = app_->document();
  // Runs in every logic step, so the title command and the log line are held to a change of
  // document id.
  if (shown_document_ && *shown_document_ == doc.id) return;
  shown_document_ = doc.id;
  ui.push_command(gui::command::SetTitle{title()});
  if (doc.path) {
    log::info(TARGET, "record shown",
              {log::field("path", doc.path->string()),
               log::field("nodes", static_cast<std::int64_t>(app_->game().node_count()))});
  }
}

void AppFrameClient::logic_step(gui::Context& ui, std::chrono::steady_clock::time_point /*now*/) {
  app_->logic();
  if (app_->take_raise_window()) ui.push_command(gui::command::Focus{});
  // Comes after logic(), so a document opened in that call is titled in the same step.
  show_document(ui);
}

void AppFrameClient::menu_bar() {
  // ImGui wants EndMenuBar and EndMenu only after a Begin that returned true, hence the early
  // return and the nested ends.
  if (!ImGui::BeginMenuBar()) return;
  if (ImGui::BeginMenu(i18n::tr("menu-title-file").c_str())) {
    if (ImGui::MenuItem(i18n::tr("menu-quit").c_str())) app_->perform(keymap::Action::Quit);
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu(i18n::tr("menu-title-help").c_str())) {
    if (ImGui::MenuItem(i18n::tr("menu-show-logs").c_str())) logs_open_ = true;
    ImGui::EndMenu();
  }
  ImGui::EndMenuBar();
}

void AppFrameClient::record_window_size() {
  // Sizes seen while screenshots are taken aren't the user's choice and must not reach the App.
  if (host_ == nullptr || screenshots_) return;
  const gui::Vec2 size = host_->inner_size();
  // A window without area, such as a minimised one, keeps the last recorded size.
  if (size.x <= 0 || size.y <= 0) return;
  app_->record_window_size(size.x, size.y);
}

void AppFrameClient::draw(gui::Context& ui) {
  menu_bar();
  draw_empty_main(ui);
  logs::log_window(ui, *event_ring_, logs_open_);
  record_window_size();
  if (!first_frame_logged_) {
    // Set once, so the time from process start is measured at the end of the first drawing only.
    first_frame_logged_ = true;
    const auto since = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                 process_start_);
    log::debug(TARGET, "event loop started",
               {log::field("since_start_ms", since.count()), log::field("rss_kb", resident_kb())});
  }
  // Last: what this frame changed in the settings takes effect, and is saved 600 ms later.
  apply_settings_changes(*app_, ui);
}

// Opens only the first file. With three dropped, the first goes to open_record and the notice
// counts the other 2; that notice is posted even when the first is refused.
void AppFrameClient::on_dropped_files(gui::Context& ui, std::vector<std::filesystem::path> files) {
  if (files.empty()) return;
  const auto others = static_cast<std::int64_t>(files.size() - 1);
  log::info(TARGET, "files dropped",
            {log::field("first", files.front().string()), log::field("others", others)});
  // A refused record gets its notice from the App.
  if (app_->open_record(files.front())) show_document(ui);
  if (others > 0) {
    app_->post_notice(
        notices::NoticeKind::Warning,
        notices::message("files-drop-others", {{"name", files::path_label(files.front())},
                                               {"count", std::to_string(others)}}));
  }
}

bool AppFrameClient::wants_exit() const { return app_->requests().quit; }

void AppFrameClient::on_exit() {
  // The flag is set before the work, so the destructor's call after an ordinary exit does nothing.
  // Results of the waits below are dropped: a timeout or failed save doesn't stop the exit.
  if (exited_ || !app_) return;
  exited_ = true;
  // Pending record and settings writes finish before the settings file is written here.
  (void)runtime::runtime_block_on(app_->runtime(), std::chrono::seconds(5));
  // Then the settings: after the running settings save (bounded), an unsaved change is written.
  (void)app::settings_sync::save_at_exit(*app_);
  app_->on_exit();
  log::debug(TARGET, "exiting");
}

bool AppFrameClient::has_scene(std::uint8_t scene) const {
  return scene == SCENE_MAIN || scene == SCENE_LOGS;
}

// The logs scene only needs its window open, and leave_scene closes it again so that the next
// scene starts without it.
void AppFrameClient::enter_scene(gui::Context& /*ui*/, std::uint8_t scene) {
  if (scene == SCENE_LOGS) logs_open_ = true;
}

void AppFrameClient::leave_scene(gui::Context& /*ui*/, std::uint8_t scene) {
  if (scene == SCENE_LOGS) logs_open_ = false;
}

void AppFrameClient::stage_offer(gui::Context& /*ui*/) { app::scenes::stage_offer(*app_); }

}  // namespace tavro::shell
