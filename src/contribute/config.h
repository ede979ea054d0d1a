#pragma once
// contribute/config.h: the configuration file the engine's contribute mode reads
// (`contribute.cfg`), and the preparation of a run: the stored account, the command, pruning of
// old run files and the file itself.
//
//   auto spec = contribute::prepare_run(data_dir, tools, 16, secrets);   // LaunchSpec or
//   StartError
//
// The file holds the account's password in the clear, because the engine reads it from there. It
// is created anew with owner-only permissions for every run, inside a folder only the owner may
// enter, and removed as soon as the run reports its first event.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "base/secret_store.h"
#include "engine/process.h"
#include "settings/keyring.h"

namespace tavro::contribute {

// The address of the engine's public training service, written as the file's serverUrl.
inline constexpr std::string_view TRAINING_SERVER_URL = "https://katagotraining.org/";
// The service under which the training password is kept in the keyring (its account is the
// training account's name).
inline constexpr std::string_view TRAINING_PASSWORD_KEY = "training contribution";
inline constexpr std::string_view CONFIG_FILE_NAME = "contribute.cfg";
inline constexpr std::string_view PID_FILE_NAME = "katago.pid";

struct ContributeCfg {
  std::string server_url;
  std::string username;
  std::string password;
  std::filesystem::path home_data_dir;
  std::uint32_t max_simultaneous_games = 0;
};

// A failure to write the file: the operating system's code (or invalid_argument for a refused
// value) and the one-line English text ("username cannot be written to a KataGo config").
struct ConfigError {
  std::error_code code;
  std::string message;
  bool operator==(const ConfigError&) const = default;
};

// A double quote, the value with a backslash before every '"' and '\', a double quote.
std::string quote_config_value(std::string_view value);
// Refuses a value holding a carriage return or a line feed: "{key} cannot be written to a KataGo
// config". The engine's reader takes an empty quoted value as an error, so an empty user name or
// password is refused too: "{key} cannot be empty in a KataGo config".
std::expected<void, ConfigError> config_value_check(std::string_view key, std::string_view value);
// The whole text of the file (seven lines, each ending in a line feed), after the checks. A home
// folder whose path is not valid UTF-8 is refused rather than written with replaced characters.
std::expected<std::string, ConfigError> render_contribute_cfg(const ContributeCfg& cfg);
// Checks and renders, creates the parent folders, removes an old file and creates the new one
// exclusively with the bits 0600, writes it and flushes it to the disk.
std::expected<void, ConfigError> write_contribute_cfg(const std::filesystem::path& path,
                                                      const ContributeCfg& cfg);

// Why a run could not be prepared or started.
namespace start_error {
struct NoLogin {
  bool operator==(const NoLogin&) const = default;
};
struct NoEngine {
  bool operator==(const NoEngine&) const = default;
};
struct Io {
  std::string message;
  bool operator==(const Io&) const = default;
};
}  // namespace start_error
using StartError = std::variant<start_error::NoLogin, start_error::NoEngine, start_error::Io>;
std::string to_string(const StartError& e);  // "NoLogin", "NoEngine", "Io(message)"

// Why the command of a run could not be built.
namespace paths_error {
struct NoKatago {
  bool operator==(const NoKatago&) const = default;
};
struct Io {
  std::string message;
  bool operator==(const Io&) const = default;
};
}  // namespace paths_error
using PathsError = std::variant<paths_error::NoKatago, paths_error::Io>;

// What preparing a run needs of engine provisioning, as functions so that tests (and a later
// provisioning layer) can supply them.
struct RunTools {
  // Builds the command of a run from the data folder and the configuration path.
  std::function<std::expected<engine::LaunchSpec, PathsError>(const std::filesystem::path& data_dir,
                                                              const std::filesystem::path& cfg)>
      contribute_paths;
  // Prunes old files of past runs; the number deleted or an error text.
  std::function<std::expected<std::size_t, std::string>(const std::filesystem::path& contribute_dir,
                                                        std::chrono::system_clock::time_point now)>
      contribute_dirs;
  std::function<std::chrono::system_clock::time_point()> now;  // empty: the system clock
};

// The command of a run: the custom KataGo program when that file exists, else the installed
// engine of the data folder, else `katago` on PATH; then contribute, -config, -base-dir, -cacerts
// (when a cacert.pem lies beside the program) and the installed build's device settings as
// -override-config, with the build's environment.
std::expected<engine::LaunchSpec, PathsError> default_contribute_paths(
    const std::optional<std::filesystem::path>& custom_katago,
    const std::filesystem::path& data_dir, const std::filesystem::path& cfg);

// Deletes old files in the run folders directly inside `contribute_dir`: under `tdata` those last
// changed more than a day before `now`, under `sgfs` and `logs` more than 30 days before. Only
// regular files go; links are neither followed nor deleted. An absent folder gives 0.
std::expected<std::size_t, std::string> prune_run_files(const std::filesystem::path& contribute_dir,
                                                        std::chrono::system_clock::time_point now);

// Tools with default_contribute_paths (for the given custom program) and prune_run_files.
RunTools default_run_tools(std::optional<std::filesystem::path> custom_katago);

struct PreparedRun {
  engine::LaunchSpec spec;
  std::filesystem::path config_path;
};

// Prepares one run (blocking: run it on a background thread): reads the stored account and its
// password (the keyring first, then a password an older account file still holds), builds the
// command, prunes old files, writes the configuration for `games` games at once.
std::expected<PreparedRun, StartError> prepare_run(const std::filesystem::path& data_dir,
                                                   const RunTools& tools, std::uint32_t games,
                                                   settings::SecretStore& secrets);

// Removes a stale configuration file and pid file left by a run that never reported (a crash or
// a kill of the program), and makes the contribute folder owner-only. Called once at start-up.
void clean_stale_run_files(const std::filesystem::path& contribute_dir);

}  // namespace tavro::contribute
