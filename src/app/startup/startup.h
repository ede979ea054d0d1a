#pragma once
// app/startup/startup.h: what `main` does before the interface runs, step by step.
//
// Order: crash reporter, logging, the screensaver check, the environment and the option loop, the
// data folder made absolute; then either the --screenshots preparation or the offer of the launch
// to a running copy; then clearing and loading the settings (their warnings become the start-up
// notice), the crash-report consent, and finally the interface with the Startup record.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/args.h"
#include "base/atomic_write.h"
#include "base/log.h"
#include "base/log_ring.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace tavro::app::startup {

// What `main` hands to the interface.
struct Startup {
  settings::Settings settings = settings::Settings::defaults();
  std::vector<settings::SettingsWarning> warnings;
  std::optional<std::filesystem::path> sgf;
  std::optional<std::string> link;
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::string> locale;
  std::optional<std::filesystem::path> screenshots;
  std::optional<std::uint32_t> move;
  Flags flags;
  std::optional<std::filesystem::path> launch_folder;
  std::optional<std::filesystem::path> settings_path;
  base::LogRingHandle event_ring;
  bool persist_withheld = false;
  std::chrono::steady_clock::time_point process_start = std::chrono::steady_clock::now();
};

// The logging filter of TAVRO_LOG: comma-separated directives, each a level ("info") or a target
// prefix, '=' and a level ("tavro_app::single_instance=debug"). The longest matching target wins,
// then a bare level; without any valid directive only errors pass.
class LogFilter {
 public:
  static LogFilter parse(std::string_view spec);
  [[nodiscard]] bool allows(base::log::Level level, std::string_view target) const;
  // The lowest level any directive lets through.
  [[nodiscard]] base::log::Level lowest() const;

 private:
  base::log::Level default_level_ = base::log::Level::Error;
  std::vector<std::pair<std::string, base::log::Level>> targets_;
};

// Installs the process's logging: the filter in front of the terminal printer and the ring layer.
void install_logging(const LogFilter& filter, base::LogRingHandle ring);

// The start folder offered to file dialogs: the current folder unless it is the root, the
// executable's folder, the home folder or inside `system_root`; none otherwise.
std::optional<std::filesystem::path> launch_folder(
    const std::optional<std::filesystem::path>& cwd,
    const std::optional<std::filesystem::path>& exe,
    const std::optional<std::filesystem::path>& home,
    const std::optional<std::filesystem::path>& system_root);

// Two paths with the same components (trailing and doubled separators make no difference).
bool same_components(const std::filesystem::path& a, const std::filesystem::path& b);

namespace screenshots {
// Without a data folder, makes a fresh private one (mode 0700) in the temporary folder; creates the
// data folder; writes the sample record "reviewed.sgf" there and makes it the record to open.
std::expected<void, base::IoError> prepare(Startup& startup);
// The built-in sample: a reviewed 19x19 game of 83 moves, komi 6.5, result B+R, with stored
// analysis on every node.
std::string sample_record();
}  // namespace screenshots

// The interface's entry: runs until the program ends and returns the exit status. Replaced by the
// window when it is linked in (see ui/shell/run_gui.h).
using RunGui = std::function<int(Startup)>;

// Where crash reports and feedback go: the address (DSN) the build was configured with (CMake
// cache entry TAVRO_CRASH_REPORT_DSN); empty, the default, sends nothing.
extern const std::string_view BUILD_CRASH_REPORT_DSN;

// The whole start-up; returns the process's exit status. `args` come without the program name.
int run(const std::vector<std::string>& args, const std::optional<std::filesystem::path>& exe,
        const RunGui& run_gui);

}  // namespace tavro::app::startup
