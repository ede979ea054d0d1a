#include "app/documents/record_read_ahead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <utility>

#include "runtime/blocking_jobs.h"

namespace tavro::app::documents {
namespace {
std::mutex g_offered_mutex;
std::shared_ptr<RecordReadAhead> g_offered;
}  // namespace

void offer_record_read_ahead(std::shared_ptr<RecordReadAhead> ahead) {
  std::lock_guard lock(g_offered_mutex);
  g_offered = std::move(ahead);
}

std::shared_ptr<RecordReadAhead> take_record_read_ahead(const std::filesystem::path& path) {
  std::lock_guard lock(g_offered_mutex);
  if (!g_offered || g_offered->path() != path) return nullptr;
  return std::exchange(g_offered, nullptr);
}

bool run_below_window(int niceness, std::function<void()> job) {
  try {
    std::thread([niceness, job = std::move(job)] {
      const runtime::DetachedJob counted;
      (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), niceness);
      job();
    }).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

std::shared_ptr<RecordReadAhead> RecordReadAhead::start(std::filesystem::path path) {
  auto ahead = std::make_shared<RecordReadAhead>(std::move(path));
  // Below the window opening and its first frame on a machine with few cores; on an idle one the
  // read takes no longer.
  const bool started = run_below_window(10, [ahead] {
    auto read = std::make_unique<Read>();
    read_record_for_load(ahead->path(), read->result, read->leftovers);
    ahead->finish(std::move(read));
  });
  return started ? ahead : nullptr;
}

void RecordReadAhead::finish(std::unique_ptr<Read> read) {
  {
    std::lock_guard lock(mutex_);
    read_ = std::move(read);
    done_ = true;
  }
  done_cv_.notify_all();
}

bool RecordReadAhead::done() {
  std::lock_guard lock(mutex_);
  return done_;
}

std::unique_ptr<RecordReadAhead::Read> RecordReadAhead::take() {
  std::unique_lock lock(mutex_);
  if (taken_) return nullptr;
  done_cv_.wait(lock, [this] { return done_; });
  taken_ = true;
  return std::move(read_);
}

}  // namespace tavro::app::documents
