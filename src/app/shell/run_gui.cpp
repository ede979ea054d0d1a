/*
 * Opens the window and runs the interface in it, returning the host's status as the exit status,
 * or 1 when no window can be opened. The start-up record first decides the window options and the
 * renderer, then moves into the client. The frame wraps that client and is what the host's loop
 * runs.
 */
#include "app/shell/run_gui.h"

#include <cstdio>
#include <thread>

#include "app/base/log.h"
#include "app/fonts/fonts.h"
#include "provision/gpu.h"
#include "app/shell/frame.h"
#include "app/shell/renderer.h"
#include "app/shell/startup_client.h"

namespace tavro::shell {
namespace {
constexpr std::string_view TARGET = "tavro_app::app";

// Fills the process-wide device caches before the engine set-up needs them.
void warm_up() { (void)provision::gpu::machine(); }
}  // namespace

int run_gui(main::Startup startup) {
  try {
    std::thread(&warm_up).detach();
  } catch (const std::system_error&) {
    TAVRO_FATAL("failed to spawn thread");
  }
  gui::WindowOptions options = window_options(startup.settings.ui, startup.screenshots.has_value());
  options.icon = fonts::window_icon();
  if (startup.settings_path && !startup.screenshots) {
    options.gui_state_file = startup.settings_path->parent_path() / "gui_state.ini";
  }
  const gui::Renderer renderer = choose_renderer(startup.settings.display.renderer, process_env());
  auto host = gui::Host::open(options, renderer);
  if (!host) {
    std::fprintf(stderr, "Error: %s\n", host.error().c_str());
    return 1;
  }
  (*host)->set_native_icon(options.icon);
  // Copied out first because the next line moves startup away, and the frame still needs the value
  // after that.
  auto screenshots = startup.screenshots;
  StartupClient client(std::move(startup), host->get());
  client.apply_at_start((*host)->main());
  Frame frame(client, screenshots);
  const int status = (*host)->run(frame);
  log::debug(TARGET, "window closed");
  return status;
}

}  // namespace tavro::shell
