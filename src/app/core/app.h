#pragma once
// app/core/app.h: the App as the window's shell holds it: the few steps a frame takes (the logic
// step, an event, the window's keys, the auxiliary windows, the frame's own steps and requests),
// the commands the interface answers with, the view it draws from, and the exit path.
//
// Not for the application's insides: those are the Core's (core.h), which this wraps and which
// only the application's own folder and its headless harness reach (core_access.h).
//
//   auto app = TAVRO_TRY(app::App::create(std::move(startup), std::move(services)));
//   app->logic();
//   draw(ui, app->view(), sink);          // the sink hands each command to app->apply
//   app->frame_step(app::FrameStep::AfterAreas);
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/core/command.h"
#include "app/core/services.h"
#include "app/core/view.h"
#include "app/settings_window/settings_sync.h"
#include "app/startup/startup.h"
#include "runtime/ui_event.h"
#include "services/feed.h"

namespace tavro::app::core {

class Core;
class WindowRows;
struct FrameInput;
struct FrameInputResult;

// The frame's own steps, each taken once a frame at its place in the frame's order.
enum class FrameStep : std::uint8_t {
  BeforeWindows,  // the quit flow's step, before the auxiliary windows are drawn
  AfterAreas,     // the boards' bookkeeping, after the areas were drawn
};

// What the App asks of the window; each request is cleared when taken.
enum class FrameRequest : std::uint8_t {
  CloseWindow,  // Close Window: the front window closes
  Fullscreen,   // Full Screen: the main window toggles
  RaiseWindow,  // a later start handed its launch over: the window comes to the front
};

class App {
 public:
  // Builds the App; fails only when the background runtime cannot start.
  static std::expected<std::unique_ptr<App>, std::string> create(startup::Startup startup,
                                                                 AppServices services);
  // As create; a runtime that cannot start ends the program ("failed to start the background
  // runtime").
  static std::unique_ptr<App> create_or_exit(startup::Startup startup, AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Background events, engine answers, autoplay and the running mode, in that order.
  void logic();
  void handle_event(runtime::UiEvent event);
  // One window's keyboard and clipboard events of this frame.
  FrameInputResult handle_frame_input(const FrameInput& input);
  // A command of the interface, carried out now.
  void apply(const Command& command);
  // What the interface draws from: built once, read all frame.
  [[nodiscard]] const View& view() const;

  // The auxiliary windows and questions, in the registry's order.
  void windows_ui(WindowRows& rows);
  void frame_step(FrameStep step);
  // How long until the earliest deadline that wants a frame; taken, so each frame asks once.
  std::optional<std::chrono::milliseconds> take_repaint_delay();
  bool take_request(FrameRequest request);
  // Once a frame, at its end: what the frame changed in the settings takes effect; the step says
  // what the window must do about it.
  settings_window::Step apply_settings_changes();
  // The window manager's close: true when the window may close now (else the quit flow asks).
  bool window_close_requested();
  // The training feed's slot, when a local listener serves the screensaver.
  void set_feed_slot(std::optional<services::feed::FeedHandle> slot);
  // How the program ends: its window closed (after the quit flow), or the desktop session ended
  // (a logout, a shutdown, the terminal gone), which asks nothing and keeps unsaved work in the
  // recovery copy for the next start instead of deleting it.
  enum class ExitKind : std::uint8_t { WindowClosed, SessionEnd };
  // Waits (bounded) for pending record and settings writes, writes an unsaved settings change
  // and shuts the engine down; at the session's end first writes the recovery copy of unsaved
  // work at once, and waits less. `stage` hears each step as it starts (a literal naming it).
  // Once; later calls do nothing.
  void exit(ExitKind kind = ExitKind::WindowClosed,
            const std::function<void(const char*)>& stage = {});

 private:
  explicit App(std::unique_ptr<Core> core);
  friend Core& core_of(App& app);
  std::unique_ptr<Core> core_;
  bool exited_ = false;
};

}  // namespace tavro::app::core
