// Starting the engine process: the launch of the program and model the room found, with the tuned
// configuration, held until the first frame is on the screen while the App is built.
#include <memory>
#include <optional>

#include "app/engine_room/engine_room.h"
#include "provision/launch.h"
#include "provision/records.h"
#include "runtime/asio.h"

namespace tavro::app::engine_room {

std::expected<engine::LaunchSpec, std::string> engine_launch_spec(const EngineBoot& boot) {
  provision::EngineLaunchConfig config;
  config.overrides = boot.launch_options;
  config.executable = boot.program;
  config.model = boot.model;
  config.nn_cache_power_of_two = boot.cache_power;
  auto environment = provision::install::LaunchEnvironment::current();
  environment.path = boot.search_path;
  auto spec =
      provision::install::launch_spec(config, provision::DataDirs{boot.data_root}, environment);
  if (!spec) return std::unexpected(provision::to_string(spec.error()));
  return *spec;
}

std::expected<std::shared_ptr<engine::EngineHandle>, std::string> launch_engine_process(
    const EngineBoot& boot) {
  if (!boot.runtime) return std::unexpected(std::string("no background runtime"));
  auto spec = engine_launch_spec(boot);
  if (!spec) return std::unexpected(spec.error());
  engine::LaunchOptions options;
  options.log = boot.log;
  options.held = static_cast<bool>(boot.start_later);
  auto started = engine::Engine::launch(runtime::io_context(*boot.runtime), *spec, options);
  if (!started) return std::unexpected(engine::to_string(started.error()));
  // The engine's own start-up (a model read, its threads) runs on the cores the first frame is
  // drawn on, and that frame shows only that it is starting.
  if (options.held) {
    // Started at once (no frame to wait for), a process that does not start is this launch's
    // failure, as without the hold.
    struct Start {
      bool launching = true;
      std::optional<engine::SendResult> at_once;
    };
    auto start = std::make_shared<Start>();
    boot.start_later([held = std::weak_ptr<engine::Engine>(*started), start] {
      auto e = held.lock();
      if (!e) return;
      auto r = e->start_held();
      if (start->launching) start->at_once = std::move(r);
    });
    start->launching = false;
    if (start->at_once && !*start->at_once)
      return std::unexpected(engine::to_string(start->at_once->error()));
  }
  return std::shared_ptr<engine::EngineHandle>(*started);
}

}  // namespace tavro::app::engine_room
