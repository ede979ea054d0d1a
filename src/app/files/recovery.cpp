/*
 * Keeps a crash copy of the open game on disk and finds the copies that earlier runs left behind.
 * A copy is a record plus a description under one name, beside a lock file whose flock marks its
 * owner as still running. write_copy takes that lock on first use and holds it until release or
 * until the holder closes the descriptor; scan skips names whose lock is held and lists the rest,
 * newest first. The schedule touches no files: tick says when to write or remove, and the caller
 * must report a successful write through written.
 */
#include "app/files/recovery.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/files/record.h"
#include "base/atomic_write.h"
#include "i18n/localizer.h"

namespace tavro::app::files {

// ---- store
// ----------------------------------------------------------------------------------------

RecoveryStore::LockHolder::~LockHolder() {
  if (fd >= 0) ::close(fd);
}

// Process id and milliseconds form the name: process 4120 at 1700000000000 gets
// "4120-1700000000000", so runs sharing the folder keep separate files.
RecoveryStore RecoveryStore::create(std::filesystem::path folder,
                                    std::chrono::system_clock::time_point now) {
  return with_name(std::move(folder), fmt::format("{}-{}", ::getpid(), unix_millis(now)));
}

RecoveryStore RecoveryStore::with_name(std::filesystem::path folder, std::string name) {
  RecoveryStore s;
  s.folder_ = std::move(folder);
  s.name_ = std::move(name);
  return s;
}

CopyPaths RecoveryStore::paths(const std::filesystem::path& folder, std::string_view name) {
  return {folder / fmt::format("{}.sgf", name), folder / fmt::format("{}.json", name),
          folder / fmt::format("{}.lock", name)};
}

namespace {
std::string errno_text(int err) { return std::strerror(err); }

// Creates the folder and its missing parents; the recovery folder itself is private.
std::expected<void, std::string> make_private_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error code is not looked at here: if the parents could not be made, the mkdir below fails
  // and reports why.
  if (!folder.parent_path().empty()) std::filesystem::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return std::unexpected(errno_text(errno));
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return std::unexpected(errno_text(errno));
  // mkdir also says EEXIST when a plain file has the name, so the type is checked before the path
  // counts as a folder.
  if (!S_ISDIR(st.st_mode)) return std::unexpected(errno_text(ENOTDIR));
  return {};
}
}  // namespace

std::expected<void, Error> RecoveryStore::write_copy(const SaveSnapshot& snapshot, const Meta& meta,
                                                     review::payload::IncludeMaps maps) const {
  auto p = paths();
  {
    // The mutex covers only taking the lock, not the writes below. Later calls find the descriptor
    // open and skip this block.
    std::lock_guard guard(lock_->mutex);
    if (lock_->fd < 0) {
      if (auto made = make_private_folder(folder_); !made)
        return std::unexpected(io_failure(made.error()));
      // The kernel drops the flock when the last descriptor for this open goes away, even after a
      // crash, so no cleanup is needed for the copy to become findable. O_CLOEXEC keeps a program
      // started from here from holding the lock on after this process ends.
      int fd = ::open(p.lock.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd < 0) return std::unexpected(io_failure(errno_text(errno)));
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        int err = errno;
        ::close(fd);
        return std::unexpected(io_failure(errno_text(err)));
      }
      lock_->fd = fd;
    }
  }
  // The description is made before anything is written, so a path that cannot be stored fails
  // the copy without touching the files of the last good one.
  auto description = write_meta(meta);
  if (!description) {
    // A path the description cannot hold (not UTF-8) must not leave the game unprotected: the
    // copy is kept as an untitled game.
    description = write_meta(Meta{DocumentSource{source::Untitled{}}, meta.written});
    if (!description) return std::unexpected(description.error());
  }
  auto text = record_text(snapshot, maps);
  if (!text) return std::unexpected(malformed(to_string(text.error())));
  // The record goes before the description. A first write cut short between them leaves a lone
  // record, which scan still offers; a lone description would be deleted by scan.
  if (auto r = base::write_atomically(p.sgf, *text); !r)
    return std::unexpected(io_failure(r.error().message()));
  ::chmod(p.sgf.c_str(), 0600);
  if (auto r = base::write_atomically(p.json, *description); !r)
    return std::unexpected(io_failure(r.error().message()));
  ::chmod(p.json.c_str(), 0600);
  return {};
}

void RecoveryStore::remove_copy(const std::filesystem::path& folder, std::string_view name) {
  auto p = paths(folder, name);
  ::unlink(p.json.c_str());
  ::unlink(p.sgf.c_str());
}

void RecoveryStore::remove_all(const std::filesystem::path& folder, std::string_view name) {
  remove_copy(folder, name);
  ::unlink(paths(folder, name).lock.c_str());
}

// The copy is removed while the lock is still held, so a scan running meanwhile does not offer it.
// Setting the descriptor to -1 stops the destructor from closing it twice and lets a later
// write_copy take the lock again.
void RecoveryStore::release() const {
  remove_copy(folder_, name_);
  std::lock_guard guard(lock_->mutex);
  if (lock_->fd >= 0) {
    ::unlink(paths().lock.c_str());
    ::close(lock_->fd);
    lock_->fd = -1;
  }
}

bool RecoveryStore::holds_lock() const {
  std::lock_guard guard(lock_->mutex);
  return lock_->fd >= 0;
}

// ---- scan
// -------------------------------------------------------------------------------------------

bool recovery::lock_held(const std::filesystem::path& folder, std::string_view name) {
  // Tests the lock by trying to take it without waiting; if that succeeds, the close below gives
  // it up again. flock conflicts between separate opens even inside one process, so a store's own
  // lock also reads as held. A lock file that is missing or cannot be opened counts as not held.
  auto lock = RecoveryStore::paths(folder, name).lock;
  int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return held;
}

namespace {
bool is_regular(const std::filesystem::path& p) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link in place of a record is not taken for one.
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::uint64_t modified_seconds(const std::filesystem::path& p) {
  struct stat st {};
  // A failed stat or a time before 1970 gives 0, which sorts the copy last.
  if (::stat(p.c_str(), &st) != 0 || st.st_mtim.tv_sec < 0) return 0;
  return static_cast<std::uint64_t>(st.st_mtim.tv_sec);
}

std::optional<std::string> read_small_file(const std::filesystem::path& p) {
  // At most 1 MiB; a larger description counts as unreadable, and scan then lists its game as
  // untitled.
  auto bytes = read_record_file(p, 1 << 20);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}
}  // namespace

std::vector<FoundCopy> recovery::scan(const std::filesystem::path& folder) {
  std::vector<std::string> metas, locks, records;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  if (ec) return {};
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const auto& path = it->path();
    auto stem = path.stem().native();
    auto ext = path.extension().native();
    if (!valid_utf8(stem) || !valid_utf8(ext)) continue;
    if (ext == ".json")
      metas.push_back(stem);
    else if (ext == ".lock")
      locks.push_back(stem);
    else if (ext == ".sgf")
      records.push_back(stem);
  }
  std::vector<FoundCopy> found;
  std::set<std::string> seen;
  for (const auto& name : metas) {
    if (lock_held(folder, name)) continue;
    auto p = RecoveryStore::paths(folder, name);
    if (!is_regular(p.sgf)) {
      // A description without its game holds nothing worth keeping.
      RecoveryStore::remove_all(folder, name);
      continue;
    }
    seen.insert(name);
    auto text = read_small_file(p.json);
    std::optional<Meta> meta;
    if (text) {
      if (auto m = read_meta(*text)) meta = std::move(*m);
    }
    if (meta) {
      found.push_back({name, p.sgf, std::move(*meta), false});
    } else {
      // An unreadable description does not lose the game: it is listed as untitled, dated by the
      // record's modification time, with the last field true to tell it from a copy whose
      // description was read.
      found.push_back(
          {name, p.sgf, Meta{DocumentSource{source::Untitled{}}, modified_seconds(p.sgf)}, true});
    }
  }
  // A record whose description never got written (a crash between the two writes).
  for (const auto& name : records) {
    if (seen.contains(name) || lock_held(folder, name)) continue;
    auto p = RecoveryStore::paths(folder, name);
    if (!is_regular(p.sgf)) continue;
    std::error_code e2;
    if (std::filesystem::exists(std::filesystem::symlink_status(p.json, e2))) continue;
    found.push_back(
        {name, p.sgf, Meta{DocumentSource{source::Untitled{}}, modified_seconds(p.sgf)}, true});
  }
  for (const auto& name : locks) {
    auto p = RecoveryStore::paths(folder, name);
    struct stat st {};
    bool json_there = ::lstat(p.json.c_str(), &st) == 0;
    bool sgf_there = ::lstat(p.sgf.c_str(), &st) == 0;
    // A held lock with no files belongs to a running instance that has not written its copy yet,
    // so only a lock nobody holds is removed.
    if (!json_there && !sgf_there && !lock_held(folder, name)) ::unlink(p.lock.c_str());
  }
  std::stable_sort(found.begin(), found.end(), [](const FoundCopy& a, const FoundCopy& b) {
    return a.meta.written > b.meta.written;
  });
  return found;
}

// ---- schedule
// -----------------------------------------------------------------------------------------

RecoverySchedule::Decision RecoverySchedule::tick(bool needs_protection,
                                                  const RecoveryStamp& current,
                                                  Clock::time_point now) {
  Decision d;
  // Nothing is written yet for this game, so there is no copy to remove; a pending deadline is
  // dropped once protection is no longer needed.
  if (!last_written_) {
    if (!needs_protection) {
      due_.reset();
      return d;
    }
  } else if (needs_protection && last_written_->document_id == current.document_id) {
    if (*last_written_ == current) {
      due_.reset();
      return d;
    }
  } else {
    // The written copy belongs to another document or is no longer needed. Clearing the stamp
    // makes the removal request come once; a new document that needs protection goes on to start
    // its own delay below.
    due_.reset();
    last_written_.reset();
    d.remove_own_copy = true;
    if (!needs_protection) return d;
  }
  // The deadline is set at the first unsaved change and later changes do not push it back, so
  // steady editing cannot postpone the copy forever. With a delay of 10 s, a change at 0 s and
  // another at 8 s still give a write at 10 s. The deadline stays set until written is called, so
  // a failed write is asked for again on the next tick.
  if (!due_) due_ = now + DELAY;
  if (now < *due_) {
    d.repaint_after = *due_ - now;
  } else {
    d.write_now = true;
  }
  return d;
}

void RecoverySchedule::written(const RecoveryStamp& stamp) {
  // Takes the stamp of what was written, not the current one: if the game changed during the
  // write, the next tick sees a difference and starts a new delay.
  last_written_ = stamp;
  due_.reset();
}

// Returns true once per object, under the mutex, so that repeated or simultaneous failures lead to
// a single notice.
bool RecoveryFailureNotice::first_failure() {
  std::lock_guard guard(mutex_);
  if (told_) return false;
  told_ = true;
  return true;
}

}  // namespace tavro::app::files

namespace tavro::app::files::recovery {
std::string write_failed_text(std::string_view error) {
  return i18n::tr("files-recovery-write-failed", {{"error", error}});
}
std::string restore_failed_text(std::string_view error) {
  return i18n::tr("files-recovery-failed", {{"error", error}});
}
}  // namespace tavro::app::files::recovery
