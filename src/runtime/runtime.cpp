/*
 * Runs background work in three ways: tasks on a fixed set of io_context workers, blocking work on
 * a pool that grows on demand, and file jobs, which use that pool but run one after another. All
 * three go through run_guarded, and a failure is logged by report_task_failure. At exit
 * runtime_block_on waits for the file jobs; destroying the runtime then ends the workers first and
 * the pool second. UI events travel separately, over a channel paired with a wake callback.
 */
#include "runtime/runtime.h"

#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "base/log.h"
#include "runtime/asio.h"
#include "runtime/blocking_jobs.h"

namespace tavro::runtime {
namespace {

constexpr std::string_view TARGET = "tavro_app::runtime";
constexpr const char* THREAD_NAME = "tavro-io";

// Blocking jobs running now in the whole process, whatever runtime started them.
std::atomic<std::size_t> g_blocking_jobs{0};

std::mutex g_describe_mutex;
// Callers hold g_describe_mutex while they use the reference. The local static is built on first
// use, so it does not depend on the order of static initialisation.
std::function<std::string(const TaskFailure&)>& describe_slot() {
  static std::function<std::string(const TaskFailure&)> f;
  return f;
}

// The on-demand pool for blocking work. Threads start when work waits and no thread is idle, and
// end after an idle spell. The pool is shared with its threads, so a thread stuck in a job at
// shutdown never touches freed memory.
struct BlockingPool : std::enable_shared_from_this<BlockingPool> {
  std::mutex mutex;
  std::condition_variable work_ready;
  std::condition_variable all_exited;
  std::deque<std::function<void()>> queue;
  // Threads started and not yet at the end of run(); shut_down waits for this to reach zero.
  std::size_t threads = 0;
  // Threads inside the timed wait, including those notified that have not yet taken the lock back.
  std::size_t idle = 0;
  std::size_t max_threads = 64;
  std::chrono::milliseconds idle_limit{10'000};
  bool stopping = false;

  // Compares the queue with the idle count because a notified thread still counts as idle until it
  // wakes. With two idle threads, two queued jobs need no new thread, but a third makes 3 > 2 and
  // starts one. At the thread limit the job waits in the queue for a busy thread to return.
  void submit(std::function<void()> work) {
    std::unique_lock lock(mutex);
    queue.push_back(std::move(work));
    if (queue.size() <= idle) {
      lock.unlock();
      work_ready.notify_one();
      return;
    }
    if (threads < max_threads) {
      // Counted under the lock before the thread exists, so the limit and shut_down include it at
      // once.
      ++threads;
      try {
        std::thread([self = shared_from_this()] { self->run(); }).detach();
      } catch (const std::system_error& e) {
        --threads;
        base::log::error(TARGET, "could not start a blocking thread",
                         {base::log::field("error", e.what())});
      }
    }
    lock.unlock();
    work_ready.notify_one();
  }

  // Holds the lock except while a job runs or the thread sleeps. The queue is checked before
  // `stopping`, so work already queued is still run during a shutdown.
  void run() {
    name_this_thread(THREAD_NAME);
    std::unique_lock lock(mutex);
    for (;;) {
      if (!queue.empty()) {
        auto job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        g_blocking_jobs.fetch_add(1, std::memory_order_relaxed);
        auto r = run_guarded("blocking", job);
        if (!r) report_task_failure(r.error());
        job = nullptr;  // what the job holds goes before it counts as ended
        // The release pairs with the acquire load in blocking_jobs_running(): whoever reads zero
        // also sees what the finished jobs wrote.
        g_blocking_jobs.fetch_sub(1, std::memory_order_release);
        lock.lock();
        continue;
      }
      if (stopping) break;
      ++idle;
      bool woke = work_ready.wait_for(lock, idle_limit, [&] { return !queue.empty() || stopping; });
      --idle;
      // False means the idle spell passed with no work and no shutdown, so this thread is surplus.
      if (!woke) break;
    }
    --threads;
    all_exited.notify_all();
  }

  // Stops taking new idle spells; waits at most `limit` for running jobs and queued work to end.
  void shut_down(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    stopping = true;
    work_ready.notify_all();
    if (!all_exited.wait_for(lock, limit, [&] { return threads == 0; })) {
      base::log::warn(TARGET, "blocking work still running at shutdown",
                      {base::log::field("threads", threads)});
    }
  }
};

// The order of file jobs: `last` is the newest job, which the next one waits for. The ids tell
// apart unfinished jobs that share a label. Jobs hold the chain by shared pointer, so it can
// outlive the runtime.
struct FileChain {
  std::mutex mutex;
  std::shared_ptr<FileJob::State> last;
  std::uint64_t next_id = 1;
  std::deque<std::pair<std::uint64_t, std::string>> unfinished;
};

}  // namespace

struct FileJob::State {
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;

  void finish() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    done_cv.notify_all();
  }
};

// A handle without a state counts as finished, here and in both waits.
bool FileJob::finished() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

bool FileJob::wait_for(std::chrono::nanoseconds limit) const {
  if (!state_) return true;
  std::unique_lock lock(state_->mutex);
  return state_->done_cv.wait_for(lock, limit, [&] { return state_->done; });
}

void FileJob::wait() const {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->done_cv.wait(lock, [&] { return state_->done; });
}

struct BackgroundRuntime::Impl {
  boost::asio::io_context io;
  // Keeps io.run() from returning while no handler is waiting; without it the workers would end as
  // soon as they ran dry.
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard;
  std::vector<std::thread> workers;
  std::shared_ptr<BlockingPool> blocking = std::make_shared<BlockingPool>();
  std::shared_ptr<FileChain> files = std::make_shared<FileChain>();
};

BackgroundRuntime::BackgroundRuntime(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// stop() lets running handlers finish but leaves those not yet started unrun. The workers are
// joined before the pool shuts down, so no task on them can submit blocking work after that.
BackgroundRuntime::~BackgroundRuntime() {
  impl_->guard.reset();
  impl_->io.stop();
  for (auto& t : impl_->workers) {
    if (t.joinable()) t.join();
  }
  impl_->blocking->shut_down(std::chrono::seconds(5));
}

void BackgroundRuntime::spawn(std::function<void()> task) {
  boost::asio::post(impl_->io, [task = std::move(task)] {
    auto r = run_guarded("task", task);
    if (!r) report_task_failure(r.error());
  });
}

std::size_t blocking_jobs_running() { return g_blocking_jobs.load(std::memory_order_acquire); }

namespace {
std::atomic<std::size_t> g_detached_jobs{0};
}  // namespace

DetachedJob::DetachedJob() {
  // The total is raised first and lowered last, because detached jobs are a part of it.
  g_blocking_jobs.fetch_add(1, std::memory_order_relaxed);
  g_detached_jobs.fetch_add(1, std::memory_order_relaxed);
}

DetachedJob::~DetachedJob() {
  g_detached_jobs.fetch_sub(1, std::memory_order_release);
  g_blocking_jobs.fetch_sub(1, std::memory_order_release);
}

std::size_t detached_jobs_running() { return g_detached_jobs.load(std::memory_order_acquire); }

void BackgroundRuntime::spawn_blocking(std::function<void()> work) {
  impl_->blocking->submit(std::move(work));
}

FileJob BackgroundRuntime::spawn_file_job(std::string label, std::function<void()> work) {
  auto state = std::make_shared<FileJob::State>();
  std::shared_ptr<FileJob::State> previous;
  std::uint64_t id = 0;
  auto chain = impl_->files;
  {
    std::lock_guard lock(chain->mutex);
    // Reading the old tail and setting the new one under one lock keeps two callers from queuing
    // behind the same job.
    previous = chain->last;
    chain->last = state;
    id = chain->next_id++;
    chain->unfinished.emplace_back(id, label);
  }
  impl_->blocking->submit(
      [chain, previous, state, id, label = std::move(label), work = std::move(work)] {
        // This wait occupies a pool thread until the earlier job ends.
        if (previous) FileJob(previous).wait();
        auto r = run_guarded(label, work);
        if (!r) report_task_failure(r.error());
        {
          std::lock_guard lock(chain->mutex);
          std::erase_if(chain->unfinished, [&](const auto& e) { return e.first == id; });
        }
        // Reached after a failed job too, so a failure does not hold up the jobs behind it. The
        // label is removed first, so a waiter woken here no longer finds it in the unfinished
        // list.
        state->finish();
      });
  return FileJob(state);
}

FileJob BackgroundRuntime::pending() const {
  std::lock_guard lock(impl_->files->mutex);
  return FileJob(impl_->files->last);
}

std::vector<std::string> BackgroundRuntime::unfinished_file_jobs() const {
  std::lock_guard lock(impl_->files->mutex);
  std::vector<std::string> out;
  for (const auto& [id, label] : impl_->files->unfinished) out.push_back(label);
  return out;
}

std::size_t BackgroundRuntime::worker_count() const { return impl_->workers.size(); }

struct RuntimeAccess {
  // Empties the tail as it takes it, so the next file job starts without a predecessor.
  static FileJob take_pending(BackgroundRuntime& rt) {
    std::lock_guard lock(rt.impl_->files->mutex);
    return FileJob(std::exchange(rt.impl_->files->last, nullptr));
  }
};

std::expected<std::unique_ptr<BackgroundRuntime>, std::string> build_background_runtime(
    RuntimeOptions options) {
  auto impl = std::make_unique<BackgroundRuntime::Impl>();
  // A limit of zero would keep submit() from ever starting a thread.
  impl->blocking->max_threads = options.max_blocking == 0 ? 1 : options.max_blocking;
  impl->blocking->idle_limit = options.blocking_idle;
  impl->guard.emplace(impl->io.get_executor());
  std::size_t n = options.workers;
  if (n == 0) n = usable_processors();
  // Made before the threads, so if starting one throws, the destructor stops and joins those
  // already running.
  std::unique_ptr<BackgroundRuntime> rt(new BackgroundRuntime(std::move(impl)));
  try {
    for (std::size_t i = 0; i < n; ++i) {
      rt->impl_->workers.emplace_back([io = &rt->impl_->io] {
        name_this_thread(THREAD_NAME);
        // An exception from a handler leaves run() without stopping the context, so the loop
        // enters it again; a normal return ends the worker.
        for (;;) {
          try {
            io->run();
            return;
          } catch (const std::exception& e) {
            base::log::error(TARGET, "a runtime task escaped its guard",
                             {base::log::field("error", e.what())});
          }
        }
      });
    }
  } catch (const std::system_error& e) {
    return std::unexpected(fmt::format("failed to start the background runtime: {}", e.what()));
  }
  return rt;
}

bool runtime_block_on(BackgroundRuntime& runtime, std::chrono::nanoseconds limit) {
  // Waiting for the newest job covers the earlier ones: with A, B and C queued, C cannot finish
  // before B, nor B before A.
  FileJob job = RuntimeAccess::take_pending(runtime);
  if (!job.valid()) return true;
  if (job.wait_for(limit)) return true;
  std::string left;
  for (const auto& label : runtime.unfinished_file_jobs()) {
    if (!left.empty()) left += ", ";
    left += label;
  }
  base::log::warn(TARGET, "stopped waiting for unfinished file jobs at exit",
                  {base::log::field("jobs", left)});
  return false;
}

boost::asio::io_context& io_context(BackgroundRuntime& runtime) { return runtime.impl().io; }

std::size_t usable_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // Counts the processors this thread may run on, so a program pinned to 2 of 16 gets 2. The
  // fallback may report 0 and is raised to 1.
  if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<std::size_t>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

std::pair<UiEventSender, Receiver<UiEvent>> ui_channel(Wake wake) {
  auto [tx, rx] = unbounded_channel<UiEvent>();
  return {UiEventSender{std::move(tx), std::make_shared<const Wake>(std::move(wake))},
          std::move(rx)};
}

bool post_ui_event(const UiEventSender& sender, UiEvent event) {
  bool queued = sender.channel.send(std::move(event));
  // Wakes after queuing, so the woken side can find the event; the callback runs even when the
  // send was dropped.
  if (sender.wake && *sender.wake) (*sender.wake)();
  return queued;
}

std::string report_task_failure(const TaskFailure& failure) {
  base::log::error(TARGET, fmt::format("the {} task failed: {}", failure.label, failure.reason));
  return task_failure_text(failure);
}

std::string task_failure_text(const TaskFailure& failure) {
  std::function<std::string(const TaskFailure&)> describe;
  {
    std::lock_guard lock(g_describe_mutex);
    // Copied so that the callback runs outside the lock and may itself call set_task_failure_text.
    describe = describe_slot();
  }
  if (describe) return describe(failure);
  return "something went wrong inside Tavro.AI; Help \xe2\x80\xba Logs has the details";
}

void set_task_failure_text(std::function<std::string(const TaskFailure&)> describe) {
  std::lock_guard lock(g_describe_mutex);
  describe_slot() = std::move(describe);
}

// Linux allows 15 characters plus the terminator; a longer name is refused and the old one stays.
void name_this_thread(const char* name) { pthread_setname_np(pthread_self(), name); }

std::string this_thread_name() {
  char buf[32] = {};
  if (pthread_getname_np(pthread_self(), buf, sizeof buf) != 0) return {};
  return buf;
}

}  // namespace tavro::runtime
