/*
 * Starts a child process on pipes, signals and reaps it, and cuts its output into lines.
 * spawn_child builds the pipes, signal settings, arguments and environment, then returns a
 * ChildProcess together with our pipe ends. ChildProcess works through a pidfd when there is one
 * and through the plain pid otherwise; its reaped_ flag stops any signal or wait after the exit
 * status has been collected. LineSplitter is separate: it keeps partial lines between feed calls,
 * and finish hands out what is left at the end of the stream.
 */
#include "engine/child.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/process.h"

extern char** environ;

namespace tavro::engine {

namespace {

// Raw system calls that return -1 on failure. A failed pidfd_open is not fatal: ChildProcess tests
// for a negative pidfd and uses the pid instead.
int pidfd_open(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
int pidfd_send_signal(int pidfd, int sig) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0));
}

std::string errno_text(int err) { return std::strerror(err); }

struct Pipe {
  int fds[2] = {-1, -1};
  ~Pipe() {
    for (int& f : fds) {
      if (f >= 0) ::close(f);
    }
  }
  // Hands the descriptor to the caller and leaves -1 behind, so the destructor won't close it a
  // second time.
  int take(int i) { return std::exchange(fds[i], -1); }
};

}  // namespace

void ignore_sigpipe() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

// The meaning of status depends on code: an exit code for CLD_EXITED, otherwise a signal number.
// CLD_EXITED with 1 gives "exit status: 1"; CLD_KILLED with 9 gives "signal: 9 (Killed)".
std::string exit_status_text(int code, int status) {
  if (code == CLD_EXITED) return fmt::format("exit status: {}", status);
  const char* name = ::strsignal(status);
  return fmt::format("signal: {} ({}){}", status, name ? name : "unknown",
                     code == CLD_DUMPED ? " (core dumped)" : "");
}

// Blocks until the killed child is reaped, so no zombie remains. The pidfd is closed last because
// kill and wait both use it.
ChildProcess::~ChildProcess() {
  if (!reaped_) {
    kill();
    (void)wait();
  }
  if (pidfd_ >= 0) ::close(pidfd_);
}

void ChildProcess::kill() {
  // Once reaped, the pid may belong to an unrelated process, so nothing may be signalled through
  // it.
  if (reaped_) return;
  // The child leads a process group of its own: whatever it started goes with it.
  if (pid_ > 0) (void)::kill(-pid_, SIGKILL);
  if (pidfd_ >= 0) {
    (void)pidfd_send_signal(pidfd_, SIGKILL);
  } else {
    (void)::kill(pid_, SIGKILL);
  }
}

std::optional<std::string> ChildProcess::try_reap() {
  if (reaped_) return std::string("already reaped");
  siginfo_t info{};
  int rc = pidfd_ >= 0 ? ::waitid(P_PIDFD, static_cast<id_t>(pidfd_), &info, WEXITED | WNOHANG)
                       : ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG);
  if (rc != 0) {
    reaped_ = true;  // nothing more can be learnt; don't retry forever
    return fmt::format("wait failed: {}", errno_text(errno));
  }
  // With WNOHANG, waitid also returns 0 when the child is still running; si_pid staying 0 is what
  // tells the two cases apart.
  if (info.si_pid == 0) return std::nullopt;
  reaped_ = true;
  return exit_status_text(info.si_code, info.si_status);
}

std::string ChildProcess::wait() {
  if (reaped_) return "already reaped";
  siginfo_t info{};
  int rc;
  do {
    rc = pidfd_ >= 0 ? ::waitid(P_PIDFD, static_cast<id_t>(pidfd_), &info, WEXITED)
                     : ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED);
  } while (rc != 0 && errno == EINTR);
  // Set even when waitid failed, so the destructor does not kill and wait again.
  reaped_ = true;
  if (rc != 0) return fmt::format("wait failed: {}", errno_text(errno));
  return exit_status_text(info.si_code, info.si_status);
}

std::expected<SpawnedChild, std::string> spawn_child(const LaunchSpec& spec, StdinMode in_mode,
                                                     StderrMode err_mode) {
  ignore_sigpipe();
  const std::string shown = spec.program.string();
  auto resolved = resolve_program(spec.program);
  if (!resolved) return std::unexpected(fmt::format("spawn {}: {}", shown, resolved.error()));
  const std::string path = resolved->string();

  // Until take is called, these own their descriptors, so each early return below closes them.
  Pipe in, out, err;
  // Close-on-exec keeps the pipe ends out of other children. A stray copy of a write end would
  // stop its reader from ever seeing end of file.
  if (::pipe2(in.fds, O_CLOEXEC) != 0 || ::pipe2(out.fds, O_CLOEXEC) != 0 ||
      ::pipe2(err.fds, O_CLOEXEC) != 0) {
    return std::unexpected(fmt::format("spawn {}: {}", shown, errno_text(errno)));
  }
  int devnull = -1;
  if (in_mode == StdinMode::Null || err_mode == StderrMode::Null) {
    devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the new descriptor, so 0, 1 and 2 survive the exec while the
  // originals close.
  posix_spawn_file_actions_adddup2(&actions, in_mode == StdinMode::Pipe ? in.fds[0] : devnull, 0);
  posix_spawn_file_actions_adddup2(&actions, out.fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_mode == StderrMode::Pipe ? err.fds[1] : devnull,
                                   2);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t def, mask;
  sigemptyset(&def);
  // An ignored signal stays ignored across exec, so the child would otherwise inherit our ignored
  // SIGPIPE. The empty mask likewise keeps it from inheriting signals blocked in this thread.
  sigaddset(&def, SIGPIPE);
  sigemptyset(&mask);
  posix_spawnattr_setsigdefault(&attr, &def);
  posix_spawnattr_setsigmask(&attr, &mask);
  // A process group of its own, so that killing the child also ends the processes it started
  // (and a terminal's Ctrl+C reaches only this program, which ends the child itself).
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  // argv and the environment: ours, with each pair added or replacing.
  std::vector<std::string> args;
  // argv[0] is the program as the caller gave it; the resolved path is only used to find the file.
  args.push_back(shown);
  for (const auto& a : spec.args) args.push_back(a);
  std::vector<char*> argv;
  // Pointers are taken only once args is complete, since a growing vector would move the strings
  // and leave them dangling. The same holds for env below.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
  for (const auto& [name, value] : spec.env) {
    // The "=" is part of the match, so setting PATH removes "PATH=/bin" but leaves "PATHEXT=x"
    // alone.
    std::string prefix = name + "=";
    std::erase_if(env, [&](const std::string& s) { return s.starts_with(prefix); });
    env.push_back(prefix + value);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (devnull >= 0) ::close(devnull);
  // posix_spawn returns the error number instead of setting errno.
  if (rc != 0) return std::unexpected(fmt::format("spawn {}: {}", shown, errno_text(rc)));

  int pidfd = pidfd_open(pid);
  SpawnedChild out_child;
  out_child.child = std::make_unique<ChildProcess>(pid, pidfd);
  // Close the child's ends here; keep ours, non-blocking.
  ::close(in.take(0));
  ::close(out.take(1));
  ::close(err.take(1));
  out_child.stdin_fd = in.take(1);
  out_child.stdout_fd = out.take(0);
  out_child.stderr_fd = err.take(0);
  // The flag belongs to each pipe end's own open file description, so the child's ends stay
  // blocking.
  for (int fd : {out_child.stdin_fd, out_child.stdout_fd, out_child.stderr_fd}) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  }
  if (in_mode == StdinMode::Null) {
    ::close(out_child.stdin_fd);
    out_child.stdin_fd = -1;
  }
  if (err_mode == StderrMode::Null) {
    ::close(out_child.stderr_fd);
    out_child.stderr_fd = -1;
  }
  return out_child;
}

std::string sanitize_utf8(std::string_view s) { return base::text::replace_invalid_utf8(s); }

// Builds the line from the collected state and resets that state for the next one. For "ok\r\n"
// the text is "ok" and raw_bytes is 3, as the '\r' is counted but trimmed.
LineSplitter::Line LineSplitter::make_line() {
  Line line;
  line.raw_bytes = raw_;
  line.overlong = overlong_;
  if (!overlong_) {
    line.text = sanitize_utf8(base::text::trim_end(buf_, "\r\n"));
  }
  buf_.clear();
  raw_ = 0;
  overlong_ = false;
  return line;
}

void LineSplitter::feed(std::string_view bytes, const std::function<void(Line&&)>& on_line) {
  while (!bytes.empty()) {
    auto nl = bytes.find('\n');
    std::string_view part = nl == std::string_view::npos ? bytes : bytes.substr(0, nl);
    raw_ += part.size();
    if (!overlong_) {
      // With a limit of 4, "abc" followed by "de" makes 5 and drops the text; exactly 4 bytes are
      // kept. raw_ goes on counting, so the full length is still reported.
      if (buf_.size() + part.size() > max_) {
        overlong_ = true;
        buf_.clear();
        buf_.shrink_to_fit();
      } else {
        buf_.append(part);
      }
    }
    if (nl == std::string_view::npos) return;
    on_line(make_line());
    bytes.remove_prefix(nl + 1);
  }
}

std::optional<LineSplitter::Line> LineSplitter::finish() {
  // Nothing has arrived since the last newline, so there is no unfinished line to report.
  if (raw_ == 0 && buf_.empty() && !overlong_) return std::nullopt;
  return make_line();
}

}  // namespace tavro::engine
