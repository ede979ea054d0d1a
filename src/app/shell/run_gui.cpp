#include "app/shell/run_gui.h"

#include <signal.h>

#include <atomic>
#include <cstdio>

#include "app/base/log.h"
#include "app/runtime/runtime.h"
#include "app/single_instance/single_instance.h"

namespace tavro::shell {
namespace {

constexpr std::string_view TARGET = "tavro_app::app";
std::atomic<bool> g_stop{false};

void on_stop(int) { g_stop.store(true); }

}  // namespace

int run_gui(main::Startup startup) {
  auto built = runtime::build_background_runtime();
  if (!built) {
    std::fprintf(stderr, "Error: %s\n", built.error().c_str());
    return 1;
  }
  auto rt = std::move(*built);
  if (startup.screenshots) {
    std::fputs(
        "Error: drawing the documented scenes needs the window, which this build does not have\n",
        stderr);
    return 1;
  }
  for (const auto& w : startup.warnings) {
    log::warn(TARGET, "settings warning", {log::field("warning", settings::to_string(w))});
  }

  struct sigaction sa {};
  sa.sa_handler = &on_stop;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);

  auto [sender, events] = runtime::ui_channel({});
  single_instance::listen(sender);

  auto since_start = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               startup.process_start);
  log::debug(TARGET, "event loop started", {log::field("since_start_ms", since_start.count())});
  while (!g_stop.load()) {
    auto event = events.receive_for(std::chrono::milliseconds(100));
    if (!event) continue;
    if (const auto* launch = std::get_if<runtime::ui_event::LaunchReceived>(&*event)) {
      log::info(TARGET, "launch received",
                {log::field("request", runtime::to_string(launch->launch))});
    } else {
      log::debug(TARGET, "background event", {log::field("event", runtime::event_name(*event))});
    }
  }
  log::debug(TARGET, "exiting");
  runtime::runtime_block_on(*rt);
  return 0;
}

}  // namespace tavro::shell
