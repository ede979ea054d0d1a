#pragma once
// app/core/services.h: everything outside the App that the App talks to, bundled so that the
// program passes the real ones and a test passes fakes (app/harness/harness.h has a set): the
// clock, the engine launcher, the catalogue client, the keyring, the file dialogs, the clipboard,
// the repaint request, the update checker, the environment and the server cache.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/analysis/failure_report.h"
#include "app/core/record_files.h"
#include "app/engine_room/engine_room.h"
#include "app/engine_setup/ranking.h"
#include "app/engine_window/catalogue_request.h"
#include "app/files/in_app_dialogs.h"
#include "app/updates/updates.h"
#include "base/file_dialogs.h"
#include "engine/log.h"
#include "engine/process.h"
#include "platform/clipboard/clipboard.h"
#include "provision/gpus.h"
#include "provision/http.h"
#include "provision/signature.h"
#include "runtime/runtime.h"
#include "services/feedback.h"
#include "settings/keyring.h"
#include "settings/settings.h"

namespace tavro::servers {
struct HttpClient;
}

namespace tavro::app::core {

struct AppClock {
  std::function<std::chrono::steady_clock::time_point()> steady;  // empty: steady_clock
  std::function<std::int64_t()> unix_ms;                          // empty: system_clock
};

struct AppServices {
  AppClock clock;
  // The engine's line record (its output and the program's notes about it); empty: a new one.
  std::shared_ptr<engine::EngineLog> engine_log;
  engine_room::EngineLauncher launch_engine;  // empty: engine_room::launch_engine_process
  bool detached_scheduler = false;            // true: nobody reads engine events; tests feed them
  engine_window::CatalogueClient http;        // no transport: nothing is fetched (logged)
  // The client web links to records are downloaded with (Open from URL, pasted and handed-over
  // links); empty: the program's default client, built at the first link.
  std::shared_ptr<servers::HttpClient> link_http;
  // The keyring behind the credential store; empty: the desktop keyring. It is probed on a
  // background thread, so a slow or locked keyring never holds up the start.
  std::function<std::unique_ptr<settings::SecretStore>()> keyring;
  // Starts the start's work that the first frame does not show once that frame is on the screen
  // (the shell holds it: the keyring's probe loads the desktop's bus, the catalogue requests the
  // network libraries); empty: at once. The App lets go of it once it is built.
  std::function<void(std::function<void()>)> after_first_frame;
  // The file dialogs; they answer later, so the frame loop never waits on them. Empty: Save As
  // tells that there is no dialog.
  std::shared_ptr<base::dialogs::FileDialogs> dialogs;
  // The in-app file browser as a dialog (the dialog chain's last resort): what is asked of it is
  // taken by the App at its next frame.
  std::shared_ptr<files::InAppDialogs> in_app_dialogs = std::make_shared<files::InAppDialogs>();
  std::shared_ptr<platform::clipboard::Clipboard> clipboard;
  std::function<void()> repaint;
  // A repaint at once, not at the pace of the background jobs' wake-ups: asked when the engine is
  // left with nothing to search, so that the frame sends it what waits (the next round of the
  // whole-game pass). Empty: `repaint`.
  std::function<void()> repaint_now;
  // Starts the long-lived update check (never while the scenes are drawn); empty: no checks.
  std::function<updates::UpdateCheckHandle(updates::UpdateCheckStart)> start_update_check;
  // This computer's devices, asked on the update check's thread; empty: the process's device
  // report (provision::gpu::machine).
  std::function<provision::Machine()> detect_machine;
  std::function<std::optional<std::string>(const char* name)> getenv;  // empty: the process's
  std::optional<std::filesystem::path> program_path;                   // for the bundle folder
  // Settles the engine from the components shipped beside the program; answers whether it did.
  std::function<bool(const std::filesystem::path& bundle, bool no_program, bool no_model)>
      resolve_bundle;
  // Starts an install of the shipped components (the engine setup's job): its job id, or the
  // refusal code (0 busy, 1 empty plan, 2 licence not accepted, 3 metered, 4 no active pair).
  // Empty: every install is refused as busy.
  std::function<std::expected<std::uint64_t, std::uint8_t>(
      const engine_setup::InstallPlan& plan, bool licences_accepted, bool metered_confirmed)>
      start_engine_install;
  // At start without an engine program or a shipped one, the First Run prompt opens (the test
  // harness turns it off, so that its window covers nothing; a test of the prompt turns it on).
  bool first_run_at_start = true;
  // Receives the engine failure reports of the start-up decision; empty: logged only.
  std::function<void(analysis::EngineFailure)> engine_failure;
  // At start, by the copy that holds the data folder: removes what an earlier self-update left
  // (the installed copy's staging and the "updates" folder). Empty: only the "updates" folder.
  std::function<void(const std::filesystem::path& data_root)> clean_up_updates;
  // The client of the Go servers' jobs (Open from Server); empty: the program's default client,
  // or one that reaches nothing while the scenes are drawn.
  std::shared_ptr<servers::HttpClient> servers_http;
  // The keys the catalogues and the release feed must be signed with: the release key built into
  // the program. Tests sign with a key of their own and put it here.
  std::vector<provision::manifest::PublicKey> release_keys =
      provision::manifest::verification_keys();
  // This process's arguments without the program name: a relaunch after a self-update gets them.
  std::vector<std::string> arguments;
  runtime::RuntimeOptions runtime_options;
  // Certificate authorities the set-up job's downloads trust besides the system's (tests' local
  // servers); none: the system's only.
  std::optional<std::filesystem::path> download_ca_file;
  // Where bug reports and suggestions go: the crash-report service's address and transport. No
  // address: reports are kept with "this build cannot send reports".
  services::feedback::Sender feedback;
};

}  // namespace tavro::app::core
