#pragma once
// ui/shell/service_bundle.h: the outside services the running program hands the App, apart from
// the window's own (repaint, clipboard, dialogs): the libcurl client the engine catalogue is
// fetched with, the long-lived update check, the engine launcher, the desktop keyring, the
// clean-up of an earlier self-update, the program's path and arguments and the release key.
//
// `run_gui` adds the window's parts; a test builds the same bundle against local servers.
//
//   app::AppServices services = shell::program_services();
//   services.repaint = host.waker();
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/core/services.h"
#include "provision/signature.h"

namespace tavro::ui::shell {

struct ServiceOptions {
  // Certificate authorities to trust besides the system's (tests' local servers).
  std::optional<std::filesystem::path> ca_file;
  // One exchange of the catalogue client, from the moment it is sent.
  std::chrono::milliseconds catalogue_timeout{30'000};
  // The catalogues and the release feed are checked against these; tests give their own key.
  std::vector<provision::manifest::PublicKey> release_keys =
      provision::manifest::verification_keys();
};

// The catalogue client: each fetch runs on a thread of its own. Each exchange is bounded by the
// catalogue time limit, bodies are bounded in size, redirects lead to https only and are followed
// at most 5 times; a failure names the address it was for.
app::engine_window::CatalogueClient catalogue_client(const ServiceOptions& options = {});

app::core::AppServices program_services(const ServiceOptions& options = {});

// This process's arguments without the program name (read from /proc/self/cmdline).
std::vector<std::string> process_arguments();

}  // namespace tavro::ui::shell
