#pragma once
// app/files/recovery.h: the recovery copy of unsaved work. Each running program owns one slot in
// the data directory's "recovery" folder: N.sgf (the game as Save writes it), N.json (its `Meta`)
// and N.lock, held under an exclusive flock for the life of the process. Copies whose lock is free
// are offered at the next launch. The folder is private to the user (0700) and so are the files.
//   auto store = files::RecoveryStore::create(data_dir / "recovery", now);
//   store.write_copy(snapshot, meta, maps);        // blocking; a file job
//   auto found = files::recovery::scan(folder);    // at launch, newest first
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/files/document.h"
#include "app/files/save.h"

namespace tavro::app::files {

struct Meta {
  DocumentSource source;
  std::uint64_t written = 0;  // seconds since the Unix epoch, 0 before it
  friend bool operator==(const Meta&, const Meta&) = default;
};
// Pretty-printed with two-space indentation, "source" then "written", no line feed after the
// closing brace. Fails on a path that is not valid UTF-8.
std::expected<std::string, Error> write_meta(const Meta& meta);
// Keys in any order, unknown keys ignored, a key given twice or missing is an error, only white
// space after the object.
std::expected<Meta, Error> read_meta(std::string_view text);

// Seconds and milliseconds since the epoch of a clock reading, 0 before the epoch.
std::uint64_t unix_seconds(std::chrono::system_clock::time_point t);
std::uint64_t unix_millis(std::chrono::system_clock::time_point t);

struct CopyPaths {
  std::filesystem::path sgf, json, lock;
};

class RecoveryStore {
 public:
  // "<pid>-<milliseconds>"; touches no file.
  static RecoveryStore create(std::filesystem::path folder,
                              std::chrono::system_clock::time_point now);
  static RecoveryStore with_name(std::filesystem::path folder, std::string name);
  static CopyPaths paths(const std::filesystem::path& folder, std::string_view name);

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] CopyPaths paths() const { return paths(folder_, name_); }

  // Takes the lock at the first write (creating the folder 0700 and the lock file 0600), then
  // writes N.sgf and N.json. Blocking. The error's text is for the log and the one notice per run.
  std::expected<void, Error> write_copy(const SaveSnapshot& snapshot, const Meta& meta,
                                        review::payload::IncludeMaps maps) const;
  // The copy's record and description removed (N.lock stays held); failures ignored.
  static void remove_copy(const std::filesystem::path& folder, std::string_view name);
  // remove_copy, then the lock file.
  static void remove_all(const std::filesystem::path& folder, std::string_view name);
  // At exit: the own copy, then the held lock file, closed and deleted.
  void release() const;
  [[nodiscard]] bool holds_lock() const;

 private:
  struct LockHolder {
    std::mutex mutex;
    int fd = -1;
    ~LockHolder();
  };
  std::filesystem::path folder_;
  std::string name_;
  std::shared_ptr<LockHolder> lock_ = std::make_shared<LockHolder>();
};

// A copy left by an earlier run.
struct FoundCopy {
  std::string name;
  std::filesystem::path sgf;
  Meta meta;
  // The description was missing or damaged: the game is offered as untitled, with the record's
  // modification time; its files are never deleted unasked.
  bool damaged_meta = false;
};

namespace recovery {
// True when another process holds the copy's lock.
bool lock_held(const std::filesystem::path& folder, std::string_view name);
// Copies whose lock is free, newest first. Descriptions without a record, and free orphaned lock
// files, are deleted; a record without a usable description is offered untitled.
std::vector<FoundCopy> scan(const std::filesystem::path& folder);
}  // namespace recovery

// What the program has on disk for the open game, to tell when a new copy is due.
struct RecoveryStamp {
  std::optional<std::uint64_t> undo_head, redo_head;
  std::uint64_t document_id = 0;
  std::uint64_t edits[3] = {0, 0, 0};
  std::uint64_t analysis_revision = 0;  // analysis that arrives later also gets a copy
  friend bool operator==(const RecoveryStamp&, const RecoveryStamp&) = default;
};

// The per-frame decision: a copy is written one minute after the first change it does not hold.
class RecoverySchedule {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds DELAY{60};

  struct Decision {
    bool remove_own_copy = false;                  // start the removal job first
    bool write_now = false;                        // take a snapshot and start the write job
    std::optional<Clock::duration> repaint_after;  // ask for a frame then, even without input
  };
  Decision tick(bool needs_protection, const RecoveryStamp& current, Clock::time_point now);
  // After the write job was started for `stamp`.
  void written(const RecoveryStamp& stamp);
  [[nodiscard]] bool has_copy() const { return last_written_.has_value(); }
  [[nodiscard]] std::optional<Clock::time_point> due() const { return due_; }

 private:
  std::optional<RecoveryStamp> last_written_;
  std::optional<Clock::time_point> due_;
};

// One notice per run for failing recovery writes: true only for the first failure.
class RecoveryFailureNotice {
 public:
  bool first_failure();

 private:
  std::mutex mutex_;
  bool told_ = false;
};

}  // namespace tavro::app::files

namespace tavro::app::files::recovery {
// The notice for a failing recovery write, in the interface language.
std::string write_failed_text(std::string_view error);
// The notice for a copy that could not be restored.
std::string restore_failed_text(std::string_view error);
}  // namespace tavro::app::files::recovery
