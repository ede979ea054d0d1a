#include "ui/shell/app_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "app/core/scene_engine.h"
#include "app/core/scenes.h"
#include "app/files/document.h"
#include "app/files/record.h"
#include "app/layout/gesture_state.h"
#include "app/panels/find_state.h"
#include "app/panels/node_props.h"
#include "app/questions/questions.h"
#include "base/log.h"
#include "describe/describe_errors.h"
#include "i18n/localizer.h"
#include "platform/session_end/session_end.h"
#include "settings/settings_file.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/frame_input_guards.h"
#include "ui/frame/key_chord.h"
#include "ui/frame/scenes.h"
#include "ui/menus/bar.h"
#include "ui/menus/command_state_fill.h"
#include "ui/menus/frame_commands.h"
#include "ui/shell/app_sink.h"
#include "ui/shell/frame_input_build.h"
#include "ui/shell/passes.h"
#include "ui/shell/scene_overrides.h"
#include "ui/shell/scene_status.h"
#include "ui/shell/settings_apply_app.h"
#include "ui/shell/startup_client.h"
#include "ui/status/shown_engine.h"

namespace tavro::ui::shell {
namespace {
constexpr std::string_view APP_CLIENT_TARGET = "tavro_app::app";

// What the Logs window shows in the documented scenes: a user's session of the same game, not the
// run that draws the scenes (its folders and clock).
base::LogRingHandle scene_log() {
  auto ring = std::make_shared<base::LogRing>();
  struct Line {
    int second;
    base::log::Level level;
    const char* target;
    const char* message;
  };
  static constexpr Line LINES[] = {
      {0, base::log::Level::Info, "tavro_app::app",
       "window opened renderer=gpu width=1500 height=950"},
      {1, base::log::Level::Info, "tavro_app::app::engine",
       "engine started program=~/.local/share/tavro/engines/katago-1.16.4-opencl/katago"},
      {3, base::log::Level::Info, "tavro_engine", "KataGo v1.16.4 (OpenCL) is ready"},
      {4, base::log::Level::Info, "tavro_app::app",
       "record shown path=~/.local/share/tavro/games/spring-league-round-4.sgf moves=83"},
      {4, base::log::Level::Info, "tavro_app::files", "stored analysis read nodes=84 failures=0"},
      {9, base::log::Level::Info, "tavro_app::updates",
       "update offered engine=1.17.2 model=kata1-b18c384nbt-s9996604416-d4316597426"},
      {38, base::log::Level::Warn, "tavro_engine", "the engine is tuning OpenCL for this GPU once"},
      {95, base::log::Level::Info, "tavro_app::analysis",
       "whole game analysed positions=84 visits=400"},
  };
  // 2026-05-16 09:41:00 UTC, the day of the game.
  const std::chrono::system_clock::time_point start{std::chrono::seconds(1778924460)};
  for (const auto& l : LINES)
    ring->push({l.level, l.target, l.message, start + std::chrono::seconds(l.second)});
  return ring;
}
}  // namespace

AppFrameClient::AppFrameClient(app::startup::Startup startup, toolkit::Host* host)
    : host_(host),
      event_ring_(startup.screenshots  ? scene_log()
                  : startup.event_ring ? startup.event_ring
                                       : std::make_shared<base::LogRing>()),
      settings_path_(startup.settings_path),
      locale_(startup.locale),
      screenshots_(startup.screenshots.has_value()),
      process_start_(startup.process_start),
      settings_warnings_(startup.warnings) {}

std::expected<std::unique_ptr<AppFrameClient>, std::string> AppFrameClient::create(
    app::startup::Startup startup, app::core::AppServices services, toolkit::Host* host) {
  std::unique_ptr<AppFrameClient> client(new AppFrameClient(startup, host));
  if (!services.after_first_frame) {
    services.after_first_frame = [held = client->after_first_frame_](std::function<void()> work) {
      held->push_back(std::move(work));
    };
  }
  for (const auto& w : startup.warnings) {
    base::log::warn(APP_CLIENT_TARGET, "settings warning",
                    {base::log::field("warning", settings::to_string(w))});
  }
  // What the App says as it starts (the engine's first status, a notice) is worded in the
  // interface's languages.
  std::optional<std::filesystem::path> folder;
  if (startup.settings_path) folder = startup.settings_path->parent_path();
  apply_languages(folder, startup.locale, startup.settings);
  auto built = app::core::App::create(std::move(startup), std::move(services));
  if (!built) return std::unexpected(built.error());
  client->app_ = std::move(*built);
  return client;
}

AppFrameClient::~AppFrameClient() {
  on_exit();
  if (screenshots_) status::show_engine_as(std::nullopt);
}

void AppFrameClient::apply_at_start(toolkit::Context& ui) {
  std::optional<std::filesystem::path> folder;
  if (settings_path_) folder = settings_path_->parent_path();
  shell::apply_at_start(ui, folder, locale_, app_->view().settings());
}

std::string AppFrameClient::title() const {
  const auto& doc = app_->view().document();
  return app::files::window_title(doc, doc.modified);
}

void add_record_glyphs(toolkit::Context& ui, std::string_view characters,
                       const std::optional<std::filesystem::path>& path) {
  // Every printable ASCII character is taken in first: a name or comment of nothing else then
  // brings none.
  std::string ascii;
  for (char c = 0x20; c < 0x7F; ++c) ascii += c;
  ui.add_glyphs(ascii);
  if (path) ui.add_glyphs(path->filename().string());
  ui.add_glyphs(characters);
}

void add_record_glyphs(toolkit::Context& ui, const game::Game& game,
                       const std::optional<std::filesystem::path>& path) {
  add_record_glyphs(ui, app::files::record_characters(game), path);
}

void AppFrameClient::show_document(toolkit::Context& ui) {
  const auto& doc = app_->view().document();
  if (shown_document_ && *shown_document_ == doc.id) return;
  shown_document_ = doc.id;
  // Its names and comments are drawn from the next frames: the glyphs the atlas lacks are baked.
  // A record read in the background brings its characters; another is looked through here.
  if (doc.record_characters) {
    add_record_glyphs(ui, *doc.record_characters, doc.path);
  } else {
    add_record_glyphs(ui, app_->view().game(), doc.path);
  }
  if (doc.path) {
    base::log::info(
        APP_CLIENT_TARGET, "record shown",
        {base::log::field("path", doc.path->string()),
         base::log::field("nodes", static_cast<std::int64_t>(app_->view().game().node_count()))});
  }
}

void AppFrameClient::send_title(toolkit::Context& ui) {
  if (auto changed = window_title_.update(app_->view().document())) {
    ui.push_command(toolkit::command::SetTitle{std::move(*changed)});
  }
}

void AppFrameClient::ask_repaint(toolkit::Context& ui) {
  if (auto wait = app_->take_repaint_delay()) {
    if (wait->count() == 0) {
      ui.request_repaint();
    } else {
      ui.request_repaint_after(*wait);
    }
  }
}

void AppFrameClient::word_settings_problems() {
  if (settings_warnings_.empty()) return;
  const std::string language = i18n::current_language().to_string();
  if (language == settings_worded_in_) return;
  settings_worded_in_ = language;
  std::optional<std::uint64_t> shown;
  std::string worded;
  for (const auto& n : app_->view().notices().items()) {
    if (n.text.message == "files-settings-problems") {
      shown = n.id;
      worded = n.arg("warnings");
    }
  }
  if (!shown) {  // dismissed or expired: nothing more to word
    settings_warnings_.clear();
    return;
  }
  std::vector<std::string> clauses;
  for (const auto& w : settings_warnings_) clauses.push_back(describe::settings_warning(w));
  const auto joined = app::files::warnings_more(clauses);
  if (!joined || *joined == worded) return;
  app_->apply(app::notice_board::NoticeCardsSeen{0, std::nullopt, shown});
  app_->apply(app::notice_board::PostNotice{
      notices::NoticeKind::Warning,
      notices::message("files-settings-problems", {{"warnings", *joined}})});
}

void AppFrameClient::logic_step(toolkit::Context& ui,
                                std::chrono::steady_clock::time_point /*now*/) {
  app_->logic();
  word_settings_problems();
  if (app_->take_request(app::core::FrameRequest::RaiseWindow))
    ui.push_command(toolkit::command::Focus{});
  show_document(ui);
  ask_repaint(ui);
}

void AppFrameClient::record_window_placement(toolkit::Context& ui) {
  // The documented scenes draw a window of their own size, in no kept place.
  if (screenshots_) return;
  if (!placement_) placement_.emplace(app_->view().settings().ui);
  placement_->restore(ui);
  WindowPlacement::record(ui, *app_);
}

void AppFrameClient::close_window_and_fullscreen(toolkit::Context& ui) {
  // A pop-out in a window of its own takes the Close Window of its own keys (popout_input.h):
  // what is asked here goes to the auxiliary windows (the one holding the keyboard, else the
  // front one).
  if (app_->take_request(app::core::FrameRequest::CloseWindow)) frame::aux_window::close_front(ui);
  if (app_->take_request(app::core::FrameRequest::Fullscreen)) {
    // The target is the main window: no area is popped out into a window of its own yet.
    const bool now_on = host_ != nullptr ? host_->fullscreen() : fullscreen_;
    fullscreen_ = !now_on;
    ui.push_command(toolkit::command::Fullscreen{fullscreen_});
  }
}

void AppFrameClient::draw(toolkit::Context& ui) {
  AppSink sink(*app_);
  passes::FrameScope scope{ui, *app_, *event_ring_, ui_states_, sink};
  record_pointer_scale(ui);
  // What the commands would act on, once before anything is drawn.
  const bool menu_may_show = menus::menu_may_show(ui);
  ui_states_.frame_commands.state =
      menus::fill_command_state(app_->view(), ui_states_.dock.document_part, menu_may_show);
  if (app_->view().files().questions.welcome().screen &&
      passes::has_entries(passes::Pass::FirstRun)) {
    passes::run(passes::Pass::FirstRun, scope);
  } else {
    passes::run(passes::Pass::Windows, scope);
    send_title(ui);
    passes::run(passes::Pass::MenuBar, scope);
    passes::run(passes::Pass::Areas, scope);
    close_window_and_fullscreen(ui);
    passes::run(passes::Pass::Overlays, scope);
  }
  // What the commands of this frame's drawing set going (autoplay, say) is due later.
  ask_repaint(ui);
  record_window_placement(ui);
  // The frame shows the opened record's board (its buffers are swapped next).
  if (!board_shown_logged_ && app_->view().document().path &&
      !app_->view().files().questions.welcome().screen &&
      ui_states_.dock.board_pointer.key_geometry) {
    board_shown_due_ = true;
  }
}

void AppFrameClient::presented(toolkit::Context& /*ui*/) {
  const auto now = std::chrono::steady_clock::now();
  const auto since = [&] {
    return std::chrono::duration<double, std::milli>(now - process_start_).count();
  };
  // The system's monotonic clock, so that whoever started the program can time it from there
  // (the libraries' loading before main() included).
  const double clock_ms = std::chrono::duration<double, std::milli>(now.time_since_epoch()).count();
  // From the start of the program to the first frame on the screen, and the memory then (now and
  // at its peak).
  const bool first = !first_frame_logged_;
  if (first) {
    first_frame_logged_ = true;
    base::log::debug(
        APP_CLIENT_TARGET, "event loop started",
        {base::log::field("since_start_ms", since()), base::log::field("clock_ms", clock_ms),
         base::log::field("rss_kb", resident_kb()),
         base::log::field("hwm_kb", peak_resident_kb())});
  }
  if (board_shown_due_ && !board_shown_logged_) {
    board_shown_logged_ = true;
    base::log::debug(
        APP_CLIENT_TARGET, "record board shown",
        {base::log::field("since_start_ms", since()), base::log::field("clock_ms", clock_ms),
         base::log::field("rss_kb", resident_kb()),
         base::log::field("hwm_kb", peak_resident_kb())});
  }
  // What was held for the first whole frame starts now (after the lines above: a first frame
  // that shows the record's board has shown it before the held work starts).
  if (!whole_frame_shown_) {
    whole_frame_shown_ = true;
    // The first frame with every panel of the layout drawn with its content.
    base::log::debug(
        APP_CLIENT_TARGET, "whole frame shown",
        {base::log::field("since_start_ms", since()), base::log::field("clock_ms", clock_ms),
         base::log::field("rss_kb", resident_kb()),
         base::log::field("hwm_kb", peak_resident_kb())});
    for (auto& work : std::exchange(*after_first_frame_, {})) work();
  }
}

void AppFrameClient::after_first_frame(std::function<void()> work) {
  if (whole_frame_shown_) return work();
  after_first_frame_->push_back(std::move(work));
}

void AppFrameClient::end_frame(toolkit::Context& ui) {
  // What the commands of this frame's keys set going is due later too.
  ask_repaint(ui);
  // Last: what this frame changed in the settings, by its windows or its keys, takes effect, and
  // is saved 600 ms later.
  apply_settings_changes(*app_, ui);
}

void AppFrameClient::on_dropped_files(toolkit::Context& ui,
                                      std::vector<std::filesystem::path> files) {
  (void)ui;
  app_->apply(app::documents::OpenDropped{std::move(files)});
}

void AppFrameClient::on_dropped_text(toolkit::Context& ui, std::string text) {
  (void)ui;
  app_->apply(app::documents::DropText{std::move(text)});
}

void AppFrameClient::frame_input(toolkit::Context& ui) {
  auto built = build_frame_input(ui);
  built.input.guards.area_gesture =
      app_->view().layout().states().area_gesture.holds_escape(ui.frame_number());
  // The engine status popover is no toolkit popup: its state says it is open.
  built.input.guards.engine_popover_open =
      built.input.guards.engine_popover_open || ui_states_.status.popover_open;
  // The browser's list keeps its keys from the keymap while it has the keyboard.
  if (const auto* browser = app_->view().files().file_browser.open()) {
    built.input.guards.browser_has_keyboard = browser->model.keyboard_owner;
    built.input.guards.browser_grid_horizontal = app::files::thumbnails_shown(browser->model);
  }
  apply_frame_input_result(ui, app_->view().keymap(), built, app_->handle_frame_input(built.input));
}

bool AppFrameClient::withholds(const toolkit::Context& ui, const toolkit::InputEvent& event) const {
  // The find box's Escape closes the bar; the box would put its old text back.
  if (const auto* key = std::get_if<toolkit::KeyEvent>(&event);
      key && key->pressed && app_->view().panels().find.box_active) {
    if (auto chord = frame::key_chord(*key); chord && chord->key == keymap::Key::Escape)
      return true;
  }
  // The Ident box's open list takes Down, Up, Enter, Tab and Escape before the box sees them.
  if (const auto* key = std::get_if<toolkit::KeyEvent>(&event);
      key && key->pressed && app::panels::node_props::is_list_key(key->key) &&
      app::panels::node_props::any_list_open(app_->view().panels().props_panel))
    return true;
  return frame::withheld_from_widgets(app_->view().keymap(), frame::read_guards(ui, true), event);
}

bool AppFrameClient::on_close_requested(toolkit::Context& /*ui*/) {
  if (screenshots_) return true;
  return app_->window_close_requested();
}

bool AppFrameClient::wants_exit() const { return app_->view().files().quit_closing; }

void AppFrameClient::on_exit() {
  if (exited_ || !app_) return;
  exited_ = true;
  // The desktop session ended: nothing is asked, unsaved work stays in its recovery copy.
  if (platform::session_end::requested()) {
    app_->exit(app::core::App::ExitKind::SessionEnd, &platform::session_end::note_stage);
    platform::session_end::note_stage("closing the window");
  } else {
    app_->exit();
  }
  base::log::debug(APP_CLIENT_TARGET, "exiting");
}

bool AppFrameClient::has_scene(std::uint8_t scene) const {
  return scene_override(scene) != nullptr;
}

void AppFrameClient::enter_scene(toolkit::Context& /*ui*/, std::uint8_t scene) {
  if (const auto* row = scene_override(scene)) {
    if (row->app) app_->apply(app::core::command::StageScene{*row->app, true});
    if (row->set_up_interface != nullptr) row->set_up_interface(ui_states_);
  }
}

void AppFrameClient::leave_scene(toolkit::Context& /*ui*/, std::uint8_t scene) {
  if (const auto* row = scene_override(scene)) {
    if (row->app) app_->apply(app::core::command::StageScene{*row->app, false});
    if (row->tear_down_interface != nullptr) row->tear_down_interface(ui_states_);
  }
}

void AppFrameClient::stage_offer(toolkit::Context& /*ui*/) {
  app_->apply(app::core::command::PrepareScenes{});
  scene_status::close_popover(ui_states_);  // the indicator was seen; its popover is closed
  // The scenes run no engine but show the one their Engine tab reports running.
  status::show_engine_as(
      status::engine_state::Ready{},
      {std::string(app::core::scenes::ENGINE_VERSION), std::string(app::core::scenes::NETWORK)});
}

}  // namespace tavro::ui::shell
