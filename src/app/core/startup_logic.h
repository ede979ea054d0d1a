#pragma once
// app/core/startup_logic.h: the decisions the App makes while it starts, kept apart from the App so
// that each can be tested alone: where the data folder is, which engine program to run, when the
// first update check is due, the recent-file list, the analysis budgets of the settings, and the
// lock that lets one copy of the program clear the leftovers of updates.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/saturating.h"
#include "engine/json_value.h"
#include "engine/scheduler.h"
#include "settings/settings.h"

namespace tavro::app::core {

// The per-user data folder: $XDG_DATA_HOME/tavro, else $HOME/.local/share/tavro; none when neither
// is set to an absolute path.
std::optional<std::filesystem::path> default_data_root(std::optional<std::string> xdg_data_home,
                                                       std::optional<std::string> home);
// The folder that holds everything the program keeps: the one given, else the per-user one, else
// the relative folder "tavro-data".
std::filesystem::path resolve_data_root(const std::optional<std::filesystem::path>& given,
                                        const std::optional<std::filesystem::path>& per_user);

inline constexpr std::uint64_t DAY_SECONDS = 86'400;
// Seconds until the first automatic update check: a day when no engine program was found; the
// rest of the day since the last check when that lies less than a day back; 0 when there is no
// last check, when it lies in the future, or when it is a day old or older.
std::uint64_t first_update_delay(bool engine_found, std::optional<std::uint64_t> last_check,
                                 std::int64_t now_seconds);

// Whether the path's text is valid UTF-8 (the settings file can hold only such paths).
bool path_is_utf8(const std::filesystem::path& path);
// Puts an opened record at the front of the recent files (cap 10, no repeats) and its folder at
// the front of the record folders. A path that is not valid UTF-8 is left out of both (the
// settings could not be written with it); answers whether it was remembered.
bool remember_record(settings::UiSection& ui, const std::filesystem::path& record);

// The scheduler's budgets from the engine section with the session's visit multiplier: max time
// at least 0.1 s (8 when not finite) times the multiplier, wide root noise within 0..1 (0.04 when
// not finite), report interval within 0.05..5 s (0.2 when not finite), fast visits at least 1,
// preview visits the max visits capped at 100, max visits at least 1 times the multiplier
// (saturating).
engine::AnalysisBudgets budgets_from_settings(const settings::EngineSection& engine,
                                              std::uint32_t multiplier);
// The user's extra engine settings for every query: "true"/"false" as booleans, numbers as
// numbers, anything else as text.
engine::JsonObject query_options_from_settings(const settings::StringMap& options);

using base::saturating_add;
using base::saturating_mul;

// "{pid}-{start in ms since 1970}": the name of this copy's recovery files.
std::string instance_name(std::uint64_t pid, std::uint64_t start_ms);

// The data folder's exclusive lock ("tavro.lock", flock). Only the copy holding it clears the
// folder of update downloads, so a second copy never deletes the first one's staged update.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  // Tries the lock without waiting; an unusable folder gives a lock that is not held.
  static DataFolderLock try_acquire(const std::filesystem::path& data_root);
  DataFolderLock(DataFolderLock&& o) noexcept;
  DataFolderLock& operator=(DataFolderLock&& o) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();
  [[nodiscard]] bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Removes the "updates" folder under the data folder when the lock is held; answers whether it
// did. Links are removed, never followed.
bool clear_update_leftovers(const std::filesystem::path& data_root, const DataFolderLock& lock);

// Removes the temporaries that saves killed in an earlier run left in the data folder and in its
// folders one level down (links not followed); answers how many. Only the copy that holds the
// data folder calls it.
std::size_t remove_stale_data_temporaries(const std::filesystem::path& data_root);

}  // namespace tavro::app::core
