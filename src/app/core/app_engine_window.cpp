// The engine window room's side in the Core: what the room is handed at each call (restarting the
// engine, fetching a catalogue, the file browser and the window's tab stay the Core's and the
// other rooms') and its commands.
#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

engine_window::Needs Core::engine_window_needs() {
  return engine_window::Needs{
      .runtime = *runtime_,
      .sender = sender_,
      .notices = notice_board_.list(),
      .settings = settings(),
      .data_root = data_root_,
      .engine_room = engine_room_,
      .catalogue = updates_.catalogue(),
      .release_keys = services_.release_keys,
      .download_ca_file = services_.download_ca_file,
      .normal_mode = normal_mode_,
      .metered_check = metered_check_,
      .after_first_frame =
          [this](std::function<void()> work) { after_first_frame(std::move(work)); },
      .restart_engine = [this] { restart_engine(); },
      .fetch_catalogues = [this](bool engines, bool models) { fetch_catalogues(engines, models); },
      .forget_kept_engines = [this] { updates_.forget_kept_engines(); },
      .metered_answered =
          [this] {
            if (updates_.install_requested()) install_engine_offer();
          },
      .open_browser =
          [this](files::PickerKind kind) {
            apply(file_browser::OpenBrowser{kind, true});
          },
      .open_engine_setup = [this](std::uint8_t tab) { run_command(actions::EngineSetup{tab}); },
  };
}

void Core::apply_engine_window(const engine_window::Command& command) {
  engine_window_.apply(command, engine_window_needs());
}

void Core::engine_setup_opened() {
  // The documented scenes show sample catalogues: nothing is fetched over them.
  if (normal_mode_) {
    fetch_catalogues(true, true);
  }
  engine_window_.probe_metered(engine_window_needs());
}

}  // namespace tavro::app::core
