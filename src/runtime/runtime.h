#pragma once
// runtime/runtime.h: the background runtime and the event channel to the interface thread.
//
// Background work never touches the App: a job runs on the runtime with copies of what it needs and
// reports by posting one UiEvent, which also wakes the interface thread (so an idle window
// repaints).
//
//   auto rt = TAVRO_TRY(runtime::build_background_runtime());
//   auto [sender, events] = runtime::ui_channel([&] { wake_the_gui(); });
//   rt->spawn_blocking([sender] { runtime::post_ui_event(sender, ui_event::SettingsSaved{...}); });
//   for (auto& e : events.drain()) handle(e);      // once per frame, in posting order
//   runtime::runtime_block_on(*rt);                // at exit: waits for the chain of file writes
#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/channel.h"
#include "runtime/task_failure.h"
#include "runtime/ui_event.h"

namespace tavro::runtime {

// The interface's wake-up request; safe to call from any thread. With the GUI it pushes a user
// event into the window's event queue.
using Wake = std::function<void()>;

// The sending side of the UiEvent channel plus the wake-up request. Cheap to copy; clone it into
// every job that reports back.
struct UiEventSender {
  Sender<UiEvent> channel;
  std::shared_ptr<const Wake> wake;
};

// A new channel: the sender for jobs and the receiver the interface thread drains.
std::pair<UiEventSender, Receiver<UiEvent>> ui_channel(Wake wake);

// The processors this process may run on (a process kept to two of many cores has two), at least
// one; the machine's count when the set cannot be read.
[[nodiscard]] std::size_t usable_processors();

// Puts the event on the channel, then requests a repaint. Never blocks and never waits for the
// interface thread; when the receiver is gone the event is dropped silently (the repaint is still
// requested). Returns whether the event was queued.
bool post_ui_event(const UiEventSender& sender, UiEvent event);

// Runs `work`, turning an escaping exception into a TaskFailure with `label`.
template <class F>
auto run_guarded(std::string_view label, F&& work)
    -> std::expected<std::invoke_result_t<F>, TaskFailure>;

// Handle of a file-writing job: ready once the job (and every file job before it) has finished.
class FileJob {
 public:
  FileJob() = default;
  [[nodiscard]] bool valid() const { return state_ != nullptr; }
  [[nodiscard]] bool finished() const;
  // Waits at most `limit`; true when the job has finished.
  bool wait_for(std::chrono::nanoseconds limit) const;
  void wait() const;

  struct State;

 private:
  friend class BackgroundRuntime;
  friend struct RuntimeAccess;
  explicit FileJob(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

struct RuntimeOptions {
  std::size_t workers = 0;        // 0: one per processor the process may run on
  std::size_t max_blocking = 64;  // threads of the on-demand blocking pool, at most
  std::chrono::milliseconds blocking_idle{10'000};  // an idle blocking thread ends after this
};

// A multi-threaded runtime: worker threads for short asynchronous tasks (with Asio's I/O and timer
// drivers, see runtime/asio.h) and an on-demand pool for blocking work. Every thread it starts
// is named "tavro-io". Shutting down (destruction) stops the workers after their current task and
// joins every thread.
class BackgroundRuntime {
 public:
  ~BackgroundRuntime();
  BackgroundRuntime(const BackgroundRuntime&) = delete;
  BackgroundRuntime& operator=(const BackgroundRuntime&) = delete;

  // A short task on a worker thread. It must not block for long.
  void spawn(std::function<void()> task);
  // Blocking work (file access, clipboard, child processes) on the blocking pool.
  void spawn_blocking(std::function<void()> work);

  // A file-writing job (record save, save without analysis, recovery copy): it first waits for the
  // previous file job, then runs `work` on the blocking pool, so writes happen in start order. An
  // exception escaping `work` is logged as a task failure with `label`. The runtime keeps the new
  // handle as the pending one.
  FileJob spawn_file_job(std::string label, std::function<void()> work);

  // The handle of the last file job started, if any.
  [[nodiscard]] FileJob pending() const;

  // Labels of file jobs started but not finished, oldest first.
  [[nodiscard]] std::vector<std::string> unfinished_file_jobs() const;

  [[nodiscard]] std::size_t worker_count() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  friend std::expected<std::unique_ptr<BackgroundRuntime>, std::string> build_background_runtime(
      RuntimeOptions options);
  explicit BackgroundRuntime(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  friend struct RuntimeAccess;
};

// Builds the runtime; the error is the text "failed to start the background runtime" with the
// system's reason appended after ": ".
std::expected<std::unique_ptr<BackgroundRuntime>, std::string> build_background_runtime(
    RuntimeOptions options = {});

// For the exit path: takes the pending file job and waits until it (and through the chain every
// file job started before it) has finished. The wait is bounded by `limit`: when it runs out, the
// labels of the jobs still unfinished are logged and the call returns false. A second call finds
// nothing pending and returns true at once.
bool runtime_block_on(BackgroundRuntime& runtime,
                      std::chrono::nanoseconds limit = std::chrono::seconds(30));

// Names the calling thread (at most 15 bytes are kept by the system).
void name_this_thread(const char* name);
// The calling thread's name.
std::string this_thread_name();

// Forwards every value from `source` into `destination` on the blocking pool, asking for a repaint
// after each one; ends when the source has no senders left or the destination is gone.
template <class T>
void forward_task(BackgroundRuntime& runtime, Receiver<T> source, Sender<T> destination,
                  Wake wake) {
  auto src = std::make_shared<Receiver<T>>(std::move(source));
  runtime.spawn_blocking([src, dst = std::move(destination), wake = std::move(wake)]() mutable {
    while (auto item = src->receive()) {
      if (!dst.send(std::move(*item))) break;
      if (wake) wake();
    }
  });
}

template <class F>
auto run_guarded(std::string_view label, F&& work)
    -> std::expected<std::invoke_result_t<F>, TaskFailure> {
  using R = std::invoke_result_t<F>;
  try {
    if constexpr (std::is_void_v<R>) {
      std::forward<F>(work)();
      return {};
    } else {
      return std::forward<F>(work)();
    }
  } catch (const std::exception& e) {
    return std::unexpected(TaskFailure{std::string(label), e.what()});
  } catch (...) {
    return std::unexpected(TaskFailure{std::string(label), "the task ended abruptly"});
  }
}

}  // namespace tavro::runtime
