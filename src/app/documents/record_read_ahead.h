#pragma once
// app/documents/record_read_ahead.h: the record named on the command line, read from before the
// window opens, on a thread of its own below the window's work. The load job of the command line
// takes what it read instead of reading the file again: the read fills the time the window spends
// opening, the first frame has the processor to itself, and when the read is done by then the
// first frame shows the record's board.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "app/documents/documents_state.h"
#include "app/files/record.h"

namespace tavro::app::documents {

// The load job's read of a record file into its result: the record (a failure of the read as
// its error), the layout of its tree and its characters; what the read leaves goes to
// `leftovers`, freed once the result is handed over.
void read_record_for_load(const std::filesystem::path& path, LoadResult& result,
                          files::RecordLeftovers& leftovers);

// Runs `job` on a thread of its own at `niceness` (0 to 19), below the window's work, counted
// among the blocking jobs; false when no thread could be started: the job is then dropped unrun,
// and what it holds is freed by the caller's thread.
bool run_below_window(int niceness, std::function<void()> job);

// How far below the window a large record's memory is freed: on a machine with few cores that
// freeing never takes the processor from the window's frames (a thread this nice does not preempt
// the interface thread when it wakes, and gets about a fiftieth of a core beside it).
inline constexpr int FREEING_NICENESS = 19;

class RecordReadAhead {
 public:
  // What the read left: the load job's result (its ticket unset) and what it freed only after
  // the hand-over.
  struct Read {
    LoadResult result{0,  {}, std::unexpected(files::LoadError{files::load_error::NoGames{}}),
                      {}, {}, {}};
    files::RecordLeftovers leftovers;
  };

  // Starts reading `path` (as the load job reads it) on a thread of its own; none when no
  // thread can be started (the load job then reads the file itself).
  static std::shared_ptr<RecordReadAhead> start(std::filesystem::path path);

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // Whether the read has ended.
  [[nodiscard]] bool done();
  // Waits for the read to end and hands over what it read; empty when it was taken before.
  std::unique_ptr<Read> take();

  explicit RecordReadAhead(std::filesystem::path path) : path_(std::move(path)) {}

 private:
  void finish(std::unique_ptr<Read> read);

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  bool taken_ = false;
  std::unique_ptr<Read> read_;
};

// The read ahead of the command line's record, offered by the program's start for the load job
// of that record (one at a time in the process): the load of that path takes it, once.
void offer_record_read_ahead(std::shared_ptr<RecordReadAhead> ahead);
// The read ahead offered of `path`, taken out; none when none was offered for that path.
std::shared_ptr<RecordReadAhead> take_record_read_ahead(const std::filesystem::path& path);

}  // namespace tavro::app::documents
