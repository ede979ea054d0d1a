/*
 * Runs the contribute engine as a child process served by four blocking tasks. start_process
 * spawns the child and wires two channels: text lines go in to stdin_task, and events come out of
 * one reader_task per output stream and of exit_task. The handle it returns signals the child
 * directly and reaches exit_task through the kill wake-up. The readers leave the latest refusal
 * and their running count in RunShared, and exit_task waits for that count to reach zero before it
 * sends Exited, which is why Exited comes last.
 */
#include "contribute/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/steady_timer.hpp>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>

#include "base/log.h"
#include "contribute/live_game.h"
#include "engine/child.h"
#include "runtime/asio.h"
#include "runtime/runtime.h"

namespace tavro::contribute {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_engine::contribute::process";
// How long the exit waits for the output readers once the process is gone (a grandchild may
// still hold the pipes open).
constexpr std::chrono::seconds READER_DRAIN_LIMIT{5};

// A one-shot wake-up that poll() can watch.
class Wakeup {
 public:
  // Nothing reads the counter back, so a fired wake-up stays readable: a poll that starts later
  // returns at once too, and one fire reaches several pollers.
  Wakeup() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~Wakeup() {
    if (fd_ >= 0) ::close(fd_);
  }
  Wakeup(const Wakeup&) = delete;
  Wakeup& operator=(const Wakeup&) = delete;
  void fire() {
    std::uint64_t one = 1;
    (void)!::write(fd_, &one, sizeof one);
  }
  [[nodiscard]] int fd() const { return fd_; }

 private:
  int fd_;
};

// The kill channel: a message, or the last sender going away, wakes the exit task.
struct KillShared {
  Wakeup wake;
  std::mutex mutex;
  int senders = 0;
};

// Counts itself in KillShared for as long as it lives, and the last one to go fires the wake-up.
// With the copy constructor declared there is no implicit move, so moving a sender copies it and
// each destructor matches one attach.
class KillSender {
 public:
  explicit KillSender(std::shared_ptr<KillShared> s) : s_(std::move(s)) { attach(); }
  KillSender(const KillSender& o) : s_(o.s_) { attach(); }
  KillSender& operator=(const KillSender&) = delete;
  ~KillSender() {
    if (!s_) return;
    bool last = false;
    {
      std::lock_guard lock(s_->mutex);
      last = --s_->senders == 0;
    }
    if (last) s_->wake.fire();
  }
  void send() const { s_->wake.fire(); }

 private:
  void attach() {
    std::lock_guard lock(s_->mutex);
    ++s_->senders;
  }
  std::shared_ptr<KillShared> s_;
};

// Shared by the tasks of one run.
struct RunShared {
  std::mutex refusal_lock;
  std::optional<Refusal> refusal_slot;
  std::atomic<bool> exited{false};
  std::mutex readers_mutex;
  std::condition_variable readers_cv;
  // One for stdout and one for stderr. It must equal the number of reader tasks start_process
  // spawns, or exit_task ends its wait too early or never.
  int readers_running = 2;
  Wakeup abort_readers;
};

// stdin_task takes a write error other than EINTR for a failure, so a pipe left non-blocking would
// end it with EAGAIN once the pipe is full.
void set_blocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

int pidfd_signal(int pidfd, int sig) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0));
}

void handle_line(engine::LineSplitter::Line&& l, engine::LogStream stream, RunShared& shared,
                 const std::shared_ptr<engine::EngineLog>& log,
                 const runtime::Sender<ContributeEvent>& events, ReportPreparer& preparer) {
  if (l.overlong) {
    if (log)
      log->push(engine::LogStream::Note,
                fmt::format("\ta line of {} bytes was dropped", l.raw_bytes));
    events.send(event::Line{line::Unrecognised{}});
    return;
  }
  auto classified = contribute_line_parse(l.text);
  if (log && !std::holds_alternative<line::Selfplay>(classified)) log->push(stream, l.text);
  if (const auto* r = std::get_if<line::Refused>(&classified)) {
    std::lock_guard lock(shared.refusal_lock);
    shared.refusal_slot = r->refusal;
  }
  // Prepared before the event is built, because building it moves classified, and the self-play
  // move inside it, away.
  ReportPreparer::Prepared prepared;
  if (const auto* s = std::get_if<line::Selfplay>(&classified))
    prepared = preparer.prepare(s->move);
  events.send(
      event::Line{std::move(classified), std::move(prepared.created), std::move(prepared.report)});
}

// The splitter and the preparer are local, so partial lines and followed games are kept per
// stream. The loop ends at end of file, on an error or when exit_task fires abort_readers.
void reader_task(int fd, engine::LogStream stream, std::shared_ptr<RunShared> shared,
                 std::shared_ptr<engine::EngineLog> log, runtime::Sender<ContributeEvent> events) {
  engine::LineSplitter splitter(MAX_OUTPUT_LINE);
  std::string buf(64 * 1024, '\0');
  ReportPreparer preparer;
  auto on_line = [&](engine::LineSplitter::Line&& l) {
    handle_line(std::move(l), stream, *shared, log, events, preparer);
  };
  for (;;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {shared->abort_readers.fd(), POLLIN, 0}};
    int rc = ::poll(fds, 2, -1);
    if (rc < 0 && errno == EINTR) continue;
    // The abort is checked before reading; a grandchild that keeps writing would otherwise keep
    // the pipe readable and the loop alive.
    if (rc < 0 || (fds[1].revents & POLLIN)) break;
    auto n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    splitter.feed(std::string_view(buf.data(), static_cast<std::size_t>(n)), on_line);
  }
  if (auto last = splitter.finish()) on_line(std::move(*last));
  ::close(fd);
  {
    // Counted down after the last line's event is sent, since exit_task sends Exited once the
    // count is 0. Changing it under the mutex keeps the notification from falling between the
    // waiter's check and its sleep.
    std::lock_guard lock(shared->readers_mutex);
    --shared->readers_running;
  }
  shared->readers_cv.notify_all();
}

void stdin_task(int fd, runtime::Receiver<std::string> lines) {
  while (auto l = lines.receive()) {
    std::string_view rest = *l;
    bool failed = false;
    // A write may take only part of the line: if 4 of the 10 bytes of "forcequit\n" go out, the
    // next round writes the remaining 6.
    while (!rest.empty()) {
      auto n = ::write(fd, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        failed = true;
        break;
      }
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (failed) break;
  }
  ::close(fd);
}

void exit_task(std::unique_ptr<engine::ChildProcess> child, std::shared_ptr<KillShared> kill,
               std::shared_ptr<RunShared> shared, std::shared_ptr<engine::EngineLog> log,
               runtime::Sender<ContributeEvent> events) {
  for (;;) {
    pollfd fds[2] = {{child->pidfd(), POLLIN, 0}, {kill->wake.fd(), POLLIN, 0}};
    int rc = ::poll(fds, 2, -1);
    if (rc < 0 && errno == EINTR) continue;
    if (rc < 0) break;
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      child->kill();
      break;
    }
  }
  auto status = child->wait();
  auto code = exit_code_of(status);
  // From here on the handle's signal() does nothing.
  shared->exited = true;
  {
    std::unique_lock lock(shared->readers_mutex);
    if (!shared->readers_cv.wait_for(lock, READER_DRAIN_LIMIT,
                                     [&] { return shared->readers_running == 0; })) {
      // The readers poll without a timeout, so one whose pipe is still held open ends only through
      // this. The second wait has no limit, because Exited must not overtake a line still being
      // handled.
      shared->abort_readers.fire();
      shared->readers_cv.wait(lock, [&] { return shared->readers_running == 0; });
    }
  }
  if (log)
    log->push(engine::LogStream::Note,
              code ? fmt::format("exited: Some({})", *code) : "exited: None");
  std::optional<Refusal> refusal;
  {
    std::lock_guard lock(shared->refusal_lock);
    refusal = std::exchange(shared->refusal_slot, std::nullopt);
  }
  events.send(event::Exited{std::move(refusal), code});
}

class ContributeProcess final : public ContributeRun {
 public:
  ContributeProcess(runtime::BackgroundRuntime& rt, pid_t pid, int pidfd,
                    std::chrono::milliseconds grace, runtime::Sender<std::string> input,
                    std::shared_ptr<KillShared> kill, std::shared_ptr<RunShared> shared)
      : runtime_(rt),
        pid_(pid),
        pidfd_(pidfd),
        grace_(grace),
        input_(std::move(input)),
        kill_(std::move(kill)),
        shared_(std::move(shared)) {}
  ~ContributeProcess() override {
    if (pidfd_ >= 0) ::close(pidfd_);
  }

  // The process is continued first, because a stopped one could not read the command. The timer's
  // handler holds the timer itself, which keeps it alive, and a KillSender of its own, so
  // destroying the handle during the grace period does not drop the last sender.
  void stop() override {
    signal(SIGCONT);
    input_.send("forcequit\n");
    auto timer = std::make_shared<boost::asio::steady_timer>(runtime::io_context(runtime_), grace_);
    timer->async_wait([timer, sender = KillSender(kill_.shared())](
                          const boost::system::error_code&) { sender.send(); });
  }
  void kill() override { kill_.send(); }
  void pause() override { signal(SIGSTOP); }
  void resume() override { signal(SIGCONT); }
  [[nodiscard]] std::optional<std::uint32_t> pid() const override {
    if (pid_ <= 0) return std::nullopt;
    return static_cast<std::uint32_t>(pid_);
  }

 private:
  class OwnedKill {
   public:
    explicit OwnedKill(std::shared_ptr<KillShared> s) : shared_(s), sender_(std::move(s)) {}
    void send() const { sender_.send(); }
    [[nodiscard]] std::shared_ptr<KillShared> shared() const { return shared_; }

   private:
    // Must stay declared before sender_: members are initialised in this order, and the
    // constructor copies the pointer here before moving it into the sender.
    std::shared_ptr<KillShared> shared_;
    KillSender sender_;
  };

  void signal(int sig) {
    if (pidfd_ < 0 || shared_->exited) return;
    if (pidfd_signal(pidfd_, sig) != 0) {
      base::log::warn(LOG_TARGET, fmt::format("signalling katago contribute ({}): {}", pid_,
                                              std::strerror(errno)));
    }
  }

  runtime::BackgroundRuntime& runtime_;
  pid_t pid_;
  int pidfd_;
  std::chrono::milliseconds grace_;
  runtime::Sender<std::string> input_;
  OwnedKill kill_;
  std::shared_ptr<RunShared> shared_;
};

}  // namespace

// With latest at 120 and a count of 50 it asks for since(70); a log no longer than count is read
// from 0. If 53 lines come back, the first 3 are erased and the newest 50 remain.
std::vector<engine::EngineLogLine> log_tail(const engine::EngineLog& log, std::size_t count) {
  const auto latest = log.latest();
  auto since = log.since(latest > count ? latest - count : 0);
  if (since.lines.size() > count)
    since.lines.erase(since.lines.begin(), since.lines.end() - static_cast<std::ptrdiff_t>(count));
  return std::move(since.lines);
}

// The whole rest must be a number that fits: "exit status: 3x", an empty rest and a value beyond
// 32 bits all give none.
std::optional<std::int32_t> exit_code_of(std::string_view status_text) {
  constexpr std::string_view PREFIX = "exit status: ";
  if (status_text.substr(0, PREFIX.size()) != PREFIX) return std::nullopt;
  auto digits = status_text.substr(PREFIX.size());
  std::int32_t v = 0;
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  return v;
}

std::expected<StartedRun, std::string> start_process(runtime::BackgroundRuntime& rt,
                                                     const engine::LaunchSpec& spec,
                                                     std::shared_ptr<engine::EngineLog> log,
                                                     std::chrono::milliseconds grace) {
  auto spawned = engine::spawn_child(spec);
  if (!spawned) return std::unexpected(spawned.error());
  if (log) log->push(engine::LogStream::Note, "\tstarted: " + engine::command_line_text(spec));
  auto child = std::move(spawned->child);
  const pid_t pid = child->pid();
  // The child object, with its own pidfd, goes to exit_task, so the handle gets a duplicate that
  // it closes itself.
  const int handle_pidfd = child->pidfd() >= 0 ? ::fcntl(child->pidfd(), F_DUPFD_CLOEXEC, 0) : -1;
  for (int fd : {spawned->stdin_fd, spawned->stdout_fd, spawned->stderr_fd}) set_blocking(fd);

  auto [event_tx, event_rx] = runtime::unbounded_channel<ContributeEvent>();
  auto [input_tx, input_rx] = runtime::unbounded_channel<std::string>();
  auto kill = std::make_shared<KillShared>();
  auto shared = std::make_shared<RunShared>();

  rt.spawn_blocking([fd = spawned->stdin_fd,
                     rx = std::make_shared<runtime::Receiver<std::string>>(std::move(input_rx))] {
    stdin_task(fd, std::move(*rx));
  });
  rt.spawn_blocking([fd = spawned->stdout_fd, shared, log, tx = event_tx] {
    reader_task(fd, engine::LogStream::Stdout, shared, log, tx);
  });
  rt.spawn_blocking([fd = spawned->stderr_fd, shared, log, tx = event_tx] {
    reader_task(fd, engine::LogStream::Stderr, shared, log, tx);
  });
  auto handle = std::make_unique<ContributeProcess>(rt, pid, handle_pidfd, grace,
                                                    std::move(input_tx), kill, shared);
  // A unique_ptr capture would make the closure move-only; behind a shared_ptr it can be copied,
  // and the task still moves the child out.
  auto owned_child = std::make_shared<std::unique_ptr<engine::ChildProcess>>(std::move(child));
  // Takes the last event sender by move, so none stays behind in this function.
  rt.spawn_blocking([owned_child, kill, shared, log, tx = std::move(event_tx)]() mutable {
    exit_task(std::move(*owned_child), kill, shared, log, std::move(tx));
  });
  return StartedRun{std::move(handle), std::move(event_rx)};
}

}  // namespace tavro::contribute
