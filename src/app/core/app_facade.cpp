// The App's steps, each handed to the Core it wraps.
#include <utility>

#include "app/core/core_access.h"
#include "app/core/frame_input.h"
#include "app/settings_window/settings_window.h"
#include "runtime/runtime.h"

namespace tavro::app::core {

App::App(std::unique_ptr<Core> core) : core_(std::move(core)) {}
// Defined here, where Core is a complete type, as destroying the unique_ptr that holds it
// requires.
App::~App() = default;

// A failure to build the Core comes back as its error text, and no App is made. create_or_exit has
// no such result, so its caller gets no error to handle.
std::expected<std::unique_ptr<App>, std::string> App::create(startup::Startup startup,
                                                             AppServices services) {
  auto core = Core::create(std::move(startup), std::move(services));
  if (!core) return std::unexpected(std::move(core.error()));
  return std::unique_ptr<App>(new App(std::move(*core)));
}

std::unique_ptr<App> App::create_or_exit(startup::Startup startup, AppServices services) {
  return std::unique_ptr<App>(
      new App(Core::create_or_exit(std::move(startup), std::move(services))));
}

Core& core_of(App& app) { return *app.core_; }

void App::logic() { core_->logic(); }
void App::handle_event(runtime::UiEvent event) { core_->handle_event(std::move(event)); }
FrameInputResult App::handle_frame_input(const FrameInput& input) {
  return core_->handle_frame_input(input);
}
void App::apply(const Command& command) { core_->apply(command); }
const View& App::view() const { return core_->view(); }
void App::windows_ui(WindowRows& rows) { core_->windows_ui(rows); }

void App::frame_step(FrameStep step) {
  switch (step) {
    case FrameStep::BeforeWindows:
      core_->quit_frame();
      return;
    case FrameStep::AfterAreas:
      core_->board_bookkeeping();
      return;
  }
}

std::optional<std::chrono::milliseconds> App::take_repaint_delay() {
  return core_->take_repaint_delay();
}

bool App::take_request(FrameRequest request) {
  switch (request) {
    case FrameRequest::CloseWindow:
      return core_->take_close_window();
    case FrameRequest::Fullscreen:
      return core_->take_fullscreen();
    case FrameRequest::RaiseWindow:
      return core_->take_raise_window();
  }
  // Each case above returns, so this answers for a value that none of them names.
  return false;
}

// `Inside` opens the Core's rooms to this wrapper; the needs are made for this one call.
settings_window::Step App::apply_settings_changes() {
  Inside core(*core_);
  return core.settings_window().apply_changes(core.settings_window_needs());
}
bool App::window_close_requested() { return core_->window_close_requested(); }
void App::set_feed_slot(std::optional<services::feed::FeedHandle> slot) {
  core_->apply(training::SetFeedSlot{std::move(slot)});
}

// Runs once: the flag is set before any work, so a second call returns at once, even one made
// while the first is under way. The order matters: recovery copy, pending writes, settings, then
// the engine.
void App::exit(ExitKind kind, const std::function<void(const char*)>& stage) {
  if (std::exchange(exited_, true)) return;
  // `stage` may be empty, and calling an empty std::function throws.
  const auto note = [&stage](const char* what) {
    if (stage) stage(what);
  };
  // At the session's end the two waits given here come to at most 1.8 seconds, 1500 ms for the
  // writes and 300 ms for the settings. Otherwise the writes alone may take 5 seconds.
  const bool session_end = kind == ExitKind::SessionEnd;
  // The session's end leaves a few seconds in all: the writes get a shorter wait.
  const auto writes_wait = session_end ? std::chrono::milliseconds(1500) : std::chrono::seconds(5);
  if (session_end) {
    note("writing the recovery copy");
    // Comes ahead of the wait below, so that any file write it queues on the runtime is waited for
    // too.
    core_->keep_work_for_next_start();
  }
  // Pending record and settings writes finish before the settings file is written here.
  note("waiting for the file writes");
  (void)runtime::runtime_block_on(Inside(*core_).runtime(), writes_wait);
  // Then the settings: after the running settings save (bounded), an unsaved change is written.
  note("writing the settings");
  // Opened again for the settings, as the `Inside` used for the wait was a temporary that ended
  // with its statement.
  Inside core(*core_);
  if (session_end) {
    (void)core.settings_window().save_at_exit(core.settings_window_needs(),
                                              std::chrono::milliseconds(300));
  } else {
    (void)core.settings_window().save_at_exit(core.settings_window_needs());
  }
  note("stopping the engine");
  // Last, because the steps above still use the Core's runtime and settings window. The flag tells
  // the Core which kind of exit this is.
  core_->on_exit(session_end);
}

}  // namespace tavro::app::core
