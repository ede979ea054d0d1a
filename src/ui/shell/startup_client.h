#pragma once
// ui/shell/startup_client.h: the program behind the window until the App is linked in.
//
// It owns the background runtime and the event channel (later launches are logged and bring the
// window forward), the settings record with the copy last applied, the Logs window, a menu bar
// with File › Quit and Help › Logs, the documented scenes it can draw (the main window and the
// Logs window), and the exit path: wait for pending jobs, then write the settings when they
// changed (never when they are withheld or have no file).

#include <chrono>
#include <memory>
#include <optional>

#include "app/startup/startup.h"
#include "runtime/runtime.h"
#include "ui/frame/frame.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::shell {

// Applies the settings to the interface at start: languages (the command line's, the settings',
// the system's), fonts for the chosen language, theme and scale.
void apply_interface_at_start(const settings::Settings& settings,
                              const std::optional<std::string>& locale, toolkit::Context& ui);
// The empty main window: the program's name, faint, in the middle of the panel area.
void draw_empty_main(toolkit::Context& ui);
// The process's resident memory in KiB (VmRSS), and its peak so far (VmHWM); 0 when unknown.
std::int64_t resident_kb();
std::int64_t peak_resident_kb();

class StartupClient final : public frame::FrameClient {
 public:
  // `host` may be null (tests drive the client headless); `inner_size` then reads the fixed size.
  StartupClient(app::startup::Startup startup, toolkit::Host* host);
  ~StartupClient() override;

  // What applying the settings at start does to the interface: languages, fonts, theme.
  void apply_at_start(toolkit::Context& ui);

  void logic_step(toolkit::Context& ui, std::chrono::steady_clock::time_point now) override;
  void draw(toolkit::Context& ui) override;
  void on_dropped_files(toolkit::Context& ui, std::vector<std::filesystem::path> files) override;
  [[nodiscard]] bool wants_exit() const override { return quit_; }
  void on_exit() override;

  bool has_scene(std::uint8_t scene) const override;
  void enter_scene(toolkit::Context& ui, std::uint8_t scene) override;
  void leave_scene(toolkit::Context& ui, std::uint8_t scene) override;
  void stage_offer(toolkit::Context& ui) override;

  [[nodiscard]] const settings::Settings& settings() const { return startup_.settings; }
  [[nodiscard]] bool logs_open() const { return logs_open_; }
  void set_logs_open(bool open) { logs_open_ = open; }
  [[nodiscard]] const runtime::UiEventSender& sender() const { return sender_; }

 private:
  void menu_bar(toolkit::Context& ui);
  void record_window_size();

  app::startup::Startup startup_;
  toolkit::Host* host_;
  std::unique_ptr<runtime::BackgroundRuntime> runtime_;
  runtime::UiEventSender sender_;
  runtime::Receiver<runtime::UiEvent> events_;
  settings::Settings applied_;
  bool quit_ = false;
  bool logs_open_ = false;
  bool first_frame_logged_ = false;
  bool exited_ = false;
};

}  // namespace tavro::ui::shell
