#pragma once
// ui/shell/app_client.h: the App in the window.
//
// AppFrameClient is what the frame runs once the App exists: the logic step is the App's own
// (background events, the training feed, engine answers, autoplay, the running mode) and asks for
// the repaints its deadlines want; the drawing runs the registered passes (passes/passes.h) in the
// frame's order: the auxiliary windows (App::windows_ui), the window title when it changed, the
// menu bar, the areas, Close Window and Full Screen, the overlays. While the welcome screen shows
// and a first-run entry is registered, only the first-run pass runs. The window closes when the
// App asks to quit, dropped files open through the App (the first one; the others are only
// reported), each frame ends by applying what changed in the settings (saved 600 ms after the
// last change), and the exit path waits for the background jobs and the running settings save,
// writes the settings when a change is unsaved (never when they are withheld or have no file) and
// shuts the engine down. The documented scenes are those with a row in scene_overrides.h.
//
//   auto client = AppFrameClient::create(std::move(startup), std::move(services), host);
//   Frame frame(*client, screenshots);
//   host->run(frame);

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/app.h"
#include "app/core/services.h"
#include "app/files/document.h"
#include "app/startup/startup.h"
#include "ui/frame/frame.h"
#include "ui/shell/interface_states.h"
#include "ui/shell/window_placement.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::shell {

// Asks the window for the glyphs of a record's texts (file name, game information, node names
// and comments) that its faces lack.
void add_record_glyphs(toolkit::Context& ui, const game::Game& game,
                       const std::optional<std::filesystem::path>& path);
// The same with the record's characters gathered beforehand (files::record_characters).
void add_record_glyphs(toolkit::Context& ui, std::string_view characters,
                       const std::optional<std::filesystem::path>& path);

class AppFrameClient final : public frame::FrameClient {
 public:
  // Sets the interface's languages from the start-up record (settings_apply_app.h), then builds
  // the App over it and the services, so that what the App says as it starts is in them; the
  // error when its background runtime cannot start. `host` may be null (tests drive the client
  // headless).
  static std::expected<std::unique_ptr<AppFrameClient>, std::string> create(
      app::startup::Startup startup, app::core::AppServices services, toolkit::Host* host);
  ~AppFrameClient() override;
  AppFrameClient(const AppFrameClient&) = delete;
  AppFrameClient& operator=(const AppFrameClient&) = delete;

  // Applies the settings at start: edited messages, languages, fonts, coordinates, theme.
  void apply_at_start(toolkit::Context& ui);

  void logic_step(toolkit::Context& ui, std::chrono::steady_clock::time_point now) override;
  void draw(toolkit::Context& ui) override;
  void on_dropped_files(toolkit::Context& ui, std::vector<std::filesystem::path> files) override;
  void on_dropped_text(toolkit::Context& ui, std::string text) override;
  void frame_input(toolkit::Context& ui) override;
  void end_frame(toolkit::Context& ui) override;
  [[nodiscard]] bool withholds(const toolkit::Context& ui,
                               const toolkit::InputEvent& event) const override;
  // The window system asked to close: with unsaved edits the quit question asks first (never
  // in the documented scenes).
  bool on_close_requested(toolkit::Context& ui) override;
  [[nodiscard]] bool wants_exit() const override;
  // Logs the first frame shown ("event loop started"), the first that showed the opened record's
  // board ("record board shown") and the first with every panel drawn with its content ("whole
  // frame shown"): the time since the program started, the memory.
  void presented(toolkit::Context& ui) override;
  void on_exit() override;
  // Runs `work` once the first frame that draws the whole window is on the screen (at once when
  // it is already).
  void after_first_frame(std::function<void()> work);

  bool has_scene(std::uint8_t scene) const override;
  void enter_scene(toolkit::Context& ui, std::uint8_t scene) override;
  void leave_scene(toolkit::Context& ui, std::uint8_t scene) override;
  void stage_offer(toolkit::Context& ui) override;

  [[nodiscard]] app::core::App& app() { return *app_; }
  [[nodiscard]] const app::core::App& app() const { return *app_; }
  // The interface's own state beside the App (the dock's, the status's, the menu bar's).
  [[nodiscard]] InterfaceStates& ui_states() { return ui_states_; }
  [[nodiscard]] bool logs_open() const {
    return app_->view().window_open(app::core::WindowId::Logs);
  }
  // The window title of the open document, marked while it has unsaved edits.
  [[nodiscard]] std::string title() const;
  // Whether the frame last put the main window into full screen.
  [[nodiscard]] bool fullscreen() const { return fullscreen_; }

 private:
  AppFrameClient(app::startup::Startup startup, toolkit::Host* host);
  void record_window_placement(toolkit::Context& ui);
  void show_document(toolkit::Context& ui);
  void send_title(toolkit::Context& ui);
  void close_window_and_fullscreen(toolkit::Context& ui);
  void ask_repaint(toolkit::Context& ui);
  // The settings' problems in the interface language in force: the App words its notice before
  // the window applies the language, so it is worded again then and on every change of it.
  void word_settings_problems();

  std::unique_ptr<app::core::App> app_;
  InterfaceStates ui_states_;
  toolkit::Host* host_ = nullptr;
  base::LogRingHandle event_ring_;
  std::optional<std::filesystem::path> settings_path_;
  std::optional<std::string> locale_;
  bool screenshots_ = false;
  std::chrono::steady_clock::time_point process_start_;
  std::optional<std::uint64_t> shown_document_;
  app::files::WindowTitle window_title_;
  bool fullscreen_ = false;
  std::optional<WindowPlacement> placement_;
  bool first_frame_logged_ = false;
  bool whole_frame_shown_ = false;
  // The work held until the first whole frame is on the screen (the App's and the window's).
  std::shared_ptr<std::vector<std::function<void()>>> after_first_frame_ =
      std::make_shared<std::vector<std::function<void()>>>();
  bool board_shown_due_ = false;
  bool board_shown_logged_ = false;
  bool exited_ = false;
  std::vector<settings::SettingsWarning> settings_warnings_;  // of the start
  std::string settings_worded_in_;                            // the language of their notice
};

}  // namespace tavro::ui::shell
