/*
 * Settles what a start depends on: the data folder, the delay before the first update check, the
 * engine's budgets and query options, and the clean-up of leftovers. The folder, delay and
 * settings helpers work from their arguments and read neither the environment nor the clock
 * themselves. DataFolderLock owns the descriptor behind the folder's exclusive lock, and
 * clear_update_leftovers deletes only when handed a held one, so the lock has to be acquired
 * first.
 */
#include "app/core/startup_logic.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include "base/atomic_write.h"
#include "base/log.h"
#include "base/utf8.h"
#include "engine/model_info.h"
#include "provision/choose.h"
#include "provision/katago_keys.h"
#include "provision/records.h"

namespace tavro::app::core {

namespace fs = std::filesystem;

std::optional<fs::path> default_data_root(std::optional<std::string> xdg_data_home,
                                          std::optional<std::string> home) {
  // A relative value is passed over like an empty one, since the folder would otherwise change
  // with the working directory.
  if (xdg_data_home && !xdg_data_home->empty() && fs::path(*xdg_data_home).is_absolute()) {
    return fs::path(*xdg_data_home) / "tavro";
  }
  if (home && !home->empty() && fs::path(*home).is_absolute()) {
    return fs::path(*home) / ".local" / "share" / "tavro";
  }
  return std::nullopt;
}

fs::path resolve_data_root(const std::optional<fs::path>& given,
                           const std::optional<fs::path>& per_user) {
  if (given) return *given;
  if (per_user) return *per_user;
  // Relative, so it lies in whatever directory the process was started from.
  return fs::path("tavro-data");
}

// Seconds still to wait: with a check at 1000 and now at 1600, DAY_SECONDS - 600 remain; zero
// means due at once.
std::uint64_t first_update_delay(bool engine_found, std::optional<std::uint64_t> last_check,
                                 std::int64_t now_seconds) {
  if (!engine_found) return DAY_SECONDS;
  if (!last_check || now_seconds < 0) return 0;
  auto now = static_cast<std::uint64_t>(now_seconds);
  // A last check in the future, as after the clock was set back, counts as due; the unsigned
  // subtraction below would wrap.
  if (*last_check > now) return 0;
  std::uint64_t elapsed = now - *last_check;
  if (elapsed >= DAY_SECONDS) return 0;
  return DAY_SECONDS - elapsed;
}

bool path_is_utf8(const fs::path& path) { return base::text::is_valid_utf8(path.native()); }

bool remember_record(settings::UiSection& ui, const fs::path& record) {
  if (!path_is_utf8(record)) {
    base::log::warn("tavro_app::app",
                    "record path is not valid UTF-8; not kept among the recent files");
    return false;
  }
  settings::remember_opened_record(ui, record);
  return true;
}

engine::AnalysisBudgets budgets_from_settings(const settings::EngineSection& e,
                                              std::uint32_t multiplier) {
  engine::AnalysisBudgets b;
  multiplier = std::max<std::uint32_t>(multiplier, 1);
  // Finiteness is tested first because NaN would pass through std::max and std::clamp unchanged.
  double max_time = std::isfinite(e.max_time) ? std::max(e.max_time, 0.1) : 8.0;
  b.max_time = max_time * multiplier;
  b.wide_root_noise =
      std::isfinite(e.wide_root_noise) ? std::clamp(e.wide_root_noise, 0.0, 1.0) : 0.04;
  b.report_every = std::isfinite(e.report_every) ? std::clamp(e.report_every, 0.05, 5.0) : 0.2;
  b.fast_visits = std::max<std::uint32_t>(e.fast_visits, 1);
  std::uint32_t max_visits = std::max<std::uint32_t>(e.max_visits, 1);
  // Taken before the multiplier: 60 visits at multiplier 4 give a preview of 60 and a maximum of
  // 240.
  b.preview_visits = std::min<std::uint32_t>(max_visits, 100);
  b.max_visits = saturating_mul(max_visits, multiplier);
  return b;
}

engine::JsonObject query_options_from_settings(const settings::StringMap& options) {
  // A refused key or a value the engine would refuse is left out (the Advanced tab warns of it):
  // one bad value must not make every query fail.
  engine::JsonObject out;
  for (const auto& [key, text] : options) {
    auto value = provision::katago_options::query_override(key, text);
    if (!value) continue;
    std::visit([&](auto&& v) { out.emplace(key, engine::JsonValue(v)); }, std::move(*value));
  }
  return out;
}

// The start time tells apart two processes that were given the same pid: 4321 and 1700 give
// "4321-1700".
std::string instance_name(std::uint64_t pid, std::uint64_t start_ms) {
  return fmt::format("{}-{}", pid, start_ms);
}

// Never waits: a failed open or a lock held elsewhere returns an object that holds nothing. The
// lock lasts as long as the descriptor, and the file itself stays behind.
DataFolderLock DataFolderLock::try_acquire(const fs::path& data_root) {
  DataFolderLock lock;
  std::error_code ec;
  fs::create_directories(data_root, ec);
  int fd =
      ::open((data_root / "tavro.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return lock;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  return lock;
}

// The source is emptied so that its destructor does not close the descriptor and drop the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// True only when something was removed; false covers an unheld lock, nothing to remove and a
// failed removal.
bool clear_update_leftovers(const fs::path& data_root, const DataFolderLock& lock) {
  if (!lock.held()) {
    base::log::info("tavro_app::app", "another copy holds the data folder; update downloads kept");
    return false;
  }
  std::error_code ec;
  auto updates = data_root / "updates";
  // symlink_status looks at the link itself, so a dangling link is found too.
  if (!fs::exists(fs::symlink_status(updates, ec))) return false;
  fs::remove_all(updates, ec);  // remove_all removes links themselves, never their targets
  if (ec) {
    base::log::warn("tavro_app::app", "could not remove the update downloads",
                    {{"error", ec.message()}});
    return false;
  }
  return true;
}

std::size_t remove_stale_data_temporaries(const fs::path& data_root) {
  std::size_t removed = base::remove_stale_temporaries(data_root);
  std::error_code ec;
  // Goes one level down, skipping linked folders; a listing error ends the loop, while kind_ec
  // keeps one unreadable entry from doing so.
  for (fs::directory_iterator it(data_root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind_ec;
    if (it->is_directory(kind_ec) && !it->is_symlink(kind_ec))
      removed += base::remove_stale_temporaries(it->path());
  }
  if (removed > 0)
    base::log::info("tavro_app::app",
                    fmt::format("removed {} temporaries of interrupted saves", removed));
  return removed;
}

}  // namespace tavro::app::core
