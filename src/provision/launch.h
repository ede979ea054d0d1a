#pragma once
// provision/launch.h: how the engine is started: which program, which command line, the rendered
// configuration file, the engine's data and log folders, the GPU it must use and its environment;
// the same for the training mode (`contribute`), and tidying what that mode leaves behind.
//
//   auto spec = install::launch_spec(config, dirs);        // on a background task
//   if (!spec) show(to_string(spec.error()));              // "no KataGo binary found", ...
//   engine::Engine::start(io, *spec);
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/overrides.h"
#include "engine/process.h"
#include "provision/errors.h"
#include "provision/gpus.h"
#include "provision/records.h"

namespace tavro::provision {

using engine::LaunchSpec;

// What the engine settings give the launch.
struct EngineLaunchConfig {
  std::vector<std::pair<std::string, std::string>>
      overrides;                                    // the user's engine options, in key order
  std::optional<std::filesystem::path> executable;  // the user's own program
  std::optional<std::filesystem::path> model;       // the chosen model file
  std::optional<std::uint32_t> nn_cache_power_of_two;
};

struct LaunchError {
  struct NoEngine {
    bool operator==(const NoEngine&) const = default;
  };
  struct NoModel {
    bool operator==(const NoModel&) const = default;
  };
  struct Io {
    IoError error;
  };
  std::variant<NoEngine, NoModel, Io> v;
};
// "no KataGo binary found", "no model found", "io: {}".
std::string to_string(const LaunchError& e);

// What an installed build adds to its launch.
struct LaunchExtras {
  std::vector<std::pair<std::string, std::string>> config;
  std::vector<std::pair<std::string, std::string>> env;
  bool operator==(const LaunchExtras&) const = default;
};

namespace install {

// What a launch reads of the computer; `current()` is the real one. Tests replace the parts.
struct LaunchEnvironment {
  std::function<Machine()> machine;
  std::function<std::vector<OpenClDevice>()> opencl;
  std::optional<std::string> path;  // the variable PATH
  // The back end a program was built for; unset: `engine_backend` asks the program.
  std::function<Backend(const std::filesystem::path&)> backend;
  unsigned cores = 0;  // the processors a search may use; 0: this machine's
  // The check each override entry passes; the default refuses the keys the program sets itself
  // and any value that would change what the engine reads (see `option_entry`).
  engine::OverrideEntry entry;

  static LaunchEnvironment current();
};

// The default entry check: a non-empty key of letters, digits and '_', not one of the keys the
// program controls (logDir, logFile, maxTime, numBots, maxVisits, homeDataDir, logDirDated,
// logToStdout, wideRootNoise, debugSkipNeuralNet, reportAnalysisWinratesAs, numSearchThreads),
// and a trimmed value that is not empty and holds no line break, ',' or '='; a key of the KataGo
// option catalogue also needs a value of its kind and range (`katago_options::check_value`).
std::optional<std::string> option_entry(std::string_view key, std::string_view value);

// The analysis engine's launch. Writes configs/analysis.cfg.
std::expected<LaunchSpec, LaunchError> launch_spec(
    const EngineLaunchConfig& config, const DataDirs& dirs,
    const LaunchEnvironment& environment = LaunchEnvironment::current());
// The training mode's launch, with the run's own configuration file; never NoModel.
std::expected<LaunchSpec, LaunchError> contribute_launch_spec(
    const EngineLaunchConfig& config, const DataDirs& dirs,
    const std::filesystem::path& config_file,
    const LaunchEnvironment& environment = LaunchEnvironment::current());

// Deletes training outputs past their age: tdata after a day, sgfs and logs after 30 days, in
// every run folder of `contribute`. Links are never followed. The number of files deleted.
std::expected<std::uint64_t, IoError> prune_contribute_output(
    const std::filesystem::path& folder, std::chrono::system_clock::time_point now);
std::uint64_t prune_older_than(const std::filesystem::path& folder,
                               std::chrono::system_clock::time_point now,
                               std::chrono::seconds limit);

std::string render_analysis_cfg(std::uint64_t max_visits, std::uint32_t power,
                                std::string_view log_folder, std::uint32_t search_threads = 32);
// Replaced in one step, so a second launch at the same moment never reads half a file.
std::expected<std::filesystem::path, IoError> write_analysis_cfg(const DataDirs& dirs,
                                                                 std::uint64_t max_visits,
                                                                 std::uint32_t power,
                                                                 std::uint32_t search_threads = 32);

// The back end named by the engine's `version` output ("Using Eigen(CPU) backend"); Unknown when
// it names none.
Backend backend_from_version_text(std::string_view text);
// What the program's `version` says of its back end. It runs with no input, for at most two
// seconds; a program that does not start, or says nothing of it, is Unknown. Each program file
// (by path, size and time of change) is asked once per run.
Backend probe_backend(const std::filesystem::path& program);
// The program's back end: its install record's when it has one, else `environment.backend`, else
// `probe_backend`.
Backend engine_backend(const std::filesystem::path& program, const LaunchEnvironment& environment);
// Search threads for one position. On the processor (the Eigen builds) one per core: more
// threads than cores only spread the visits over more moves without looking deeper. On a
// graphics card, 32.
std::uint32_t search_threads_for(Backend backend, unsigned cores);
std::uint32_t search_threads(const std::filesystem::path& program,
                             const LaunchEnvironment& environment = LaunchEnvironment::current());

// nnCacheSizePowerOfTwo for a memory budget: log2 of budget / 3088 entries, within 10 … 40.
std::uint32_t nn_cache_power_of_two(std::uint64_t bytes);

// The build's configuration entries, environment and device key, from install.json beside the
// program.
LaunchExtras device_keys(const std::filesystem::path& program,
                         const LaunchEnvironment& environment = LaunchEnvironment::current());

// The user's program, else the best installed one, else `katago` on the search path.
std::optional<std::filesystem::path> find_engine_program(const EngineLaunchConfig& config,
                                                         const DataDirs& dirs,
                                                         const LaunchEnvironment& environment);
// `katago` in the absolute folders of the search path, then /usr/local/bin; it must be an
// executable regular file. Empty and relative entries (the working folder) are skipped.
std::optional<std::filesystem::path> find_on_path(std::string_view search_path);

// Position in the OpenCL list: by PCI bus, device and function, else by normalised name.
std::optional<std::uint32_t> opencl_device_number(const Device& device,
                                                  const std::vector<OpenClDevice>& opencl);
// Lower case, "(tm)" and "(r)" dropped, single blanks: "amd radeon rx 6800 xt".
std::string normalize_device_name(std::string_view name);

// Whether the engine can take a data folder: its text holds none of ',', '=', '#' or a line break,
// which would end or extend a configuration value.
bool data_folder_usable_by_engine(const std::filesystem::path& root);

}  // namespace install

namespace contribute {
// The text as a quoted configuration value, backslashes and double quotes escaped. A line break
// or NUL (which would start another configuration line) gives none.
std::optional<std::string> quote_value(std::string_view text);
}  // namespace contribute

}  // namespace tavro::provision
