#pragma once
// settings/settings_file.h: settings.json: where it lies, loading it with its warnings (a damaged
// file is moved aside to "<file>.bad" or "<file>.bad.1" … "<file>.bad.999"; an unreadable one is
// left untouched and saving is withheld), and writing it whole through the atomic write.
#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "base/atomic_write.h"
#include "settings/settings.h"

namespace tavro::settings {

inline constexpr std::string_view FILE_NAME = "settings.json";
// How many names a damaged file may be moved aside to: ".bad" and ".bad.1" … ".bad.999".
inline constexpr std::size_t ASIDE_NAME_COUNT = 1000;
// Files larger than this are not read (they count as unreadable).
inline constexpr std::size_t MAX_FILE_SIZE = 16U << 20U;

// Why a file that was read could not be used.
namespace problem {
struct NotObject {  // the JSON value is not an object
  bool operator==(const NotObject&) const = default;
};
struct Parse {  // not JSON; `detail` names the line and column
  std::string detail;
  bool operator==(const Parse&) const = default;
};
struct NotSettings {  // JSON object, but a value did not convert; `detail` names the key path
  std::string detail;
  bool operator==(const NotSettings&) const = default;
};
}  // namespace problem
using Problem = std::variant<problem::NotObject, problem::Parse, problem::NotSettings>;

// What became of a damaged file.
namespace aside {
struct Kept {
  std::filesystem::path path;
  bool operator==(const Kept&) const = default;
};
struct Full {  // all ASIDE_NAME_COUNT names are taken; the file stays where it is
  bool operator==(const Full&) const = default;
};
struct Failed {
  std::string error;  // the system's text
  bool operator==(const Failed&) const = default;
};
}  // namespace aside
using Aside = std::variant<aside::Kept, aside::Full, aside::Failed>;

// What loading (or clearing) the settings had to report. Each variant names the message that
// describes it on screen ("errors-settings-…"); `to_string` gives the English text for logs.
namespace warning {
struct Unreadable {
  static constexpr std::string_view MESSAGE = "errors-settings-unreadable";
  std::filesystem::path path;
  std::error_code code;
  std::string error;
  bool operator==(const Unreadable&) const = default;
};
struct Damaged {
  static constexpr std::string_view MESSAGE = "errors-settings-damaged";
  std::filesystem::path path;
  Problem problem;
  Aside aside;
  bool operator==(const Damaged&) const = default;
};
struct NotCleared {
  static constexpr std::string_view MESSAGE = "errors-settings-not-cleared";
  std::filesystem::path path;
  std::error_code code;
  std::string error;
  bool operator==(const NotCleared&) const = default;
};
struct NoDirectory {
  static constexpr std::string_view MESSAGE = "errors-settings-no-directory";
  bool operator==(const NoDirectory&) const = default;
};
// A service address in the file was refused (not https, and not http to this machine); the
// section's default address is used instead. `key` is the key path, such as "coach.url".
struct UrlRefused {
  static constexpr std::string_view MESSAGE = "errors-settings-url-refused";
  std::string key;
  std::string url;
  std::string reason;
  bool operator==(const UrlRefused&) const = default;
};
}  // namespace warning
using SettingsWarning = std::variant<warning::Unreadable, warning::Damaged, warning::NotCleared,
                                     warning::NoDirectory, warning::UrlRefused>;

std::string_view message_id(const SettingsWarning& w);
std::string to_string(const SettingsWarning& w);
// "object", "parse", "settings"; "kept", "full", "failed" (the messages' selector values).
std::string_view to_string(const Problem& p);
std::string_view to_string(const Aside& a);

struct LoadedSettings {
  Settings settings;
  std::vector<SettingsWarning> warnings;
  // The file exists but could not be read: nothing may be written over it during the run.
  bool persist_withheld = false;
};

// The settings path: `data_dir`/settings.json with a data folder; otherwise settings.json in the
// per-user configuration folder (Linux: $XDG_CONFIG_HOME/tavro when that is absolute, else
// ~/.config/tavro); none when no home folder is known.
std::optional<std::filesystem::path> path(const std::optional<std::filesystem::path>& data_dir);
// The folder that holds the settings file; none when there is no settings path.
std::optional<std::filesystem::path> directory(
    const std::optional<std::filesystem::path>& data_dir);

// Loads the file; never fails. See the header comment for what becomes of a bad file.
LoadedSettings load(const std::filesystem::path& file);
// Loads the file at `file`, or, when there is no settings path, gives the defaults with the
// NoDirectory warning.
LoadedSettings load_at(const std::optional<std::filesystem::path>& file);

// Deletes the file (an absent file counts as deleted); the warning when deleting failed.
std::optional<SettingsWarning> clear_file(const std::filesystem::path& file);

// The first free set-aside name at or after the `first`-th (0 is ".bad", n is ".bad.n"); none
// when every name up to ".bad.999" is taken.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file,
                                                std::size_t first = 0);
// Moves the damaged file aside and returns the warning that reports it.
SettingsWarning damaged_warning(const std::filesystem::path& file, Problem problem);

// Writes the whole record, creating the folder when needed. The write holds an exclusive lock on
// the file's sibling "<name>.lock", waiting at most SETTINGS_LOCK_WAIT for another copy's write.
inline constexpr std::chrono::milliseconds SETTINGS_LOCK_WAIT{3000};
std::expected<void, base::IoError> save_file(const Settings& settings,
                                             const std::filesystem::path& file);

// The file's text for a record: pretty JSON with two-space indentation, every key in declaration
// order, and a final line feed. A path that is not valid UTF-8 is left out (optional members are
// written as null, list entries are skipped) with a log line, so that it never blocks a save.
std::string to_json_text(const Settings& settings);

// Reads a settings document from text by the same rules as `load`, without touching any file.
// Refused service addresses are replaced by their defaults and reported in `notes`.
std::expected<Settings, Problem> from_json_text(std::string_view text,
                                                std::vector<SettingsWarning>* notes = nullptr);

}  // namespace tavro::settings
