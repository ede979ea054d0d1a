#pragma once
// engine/child.h: spawning a child process with piped standard streams, and the pieces every
// engine run shares: the child's pidfd for its exit, reaping with waitid, and reading lines.
// No SIGCHLD handler is installed; SIGPIPE is ignored process-wide (a write to a dead child
// gives EPIPE) and restored to its default in the child.
#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::engine {

struct LaunchSpec;

// One child process, owned until reaped. Destroying an unreaped child kills and reaps it.
class ChildProcess {
 public:
  ChildProcess(pid_t pid, int pidfd) : pid_(pid), pidfd_(pidfd) {}
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t pid() const { return pid_; }
  [[nodiscard]] int pidfd() const { return pidfd_; }
  [[nodiscard]] bool reaped() const { return reaped_; }
  // Asks the system to kill the child (SIGKILL); does not wait.
  void kill();
  // Reaps the child if it has exited; the status text when it has, none while it runs.
  std::optional<std::string> try_reap();
  // Waits for the exit and reaps; the status text ("exit status: 1", "signal: 9 (Killed)").
  std::string wait();

 private:
  pid_t pid_;
  int pidfd_;
  bool reaped_ = false;
};

struct SpawnedChild {
  std::unique_ptr<ChildProcess> child;
  int stdin_fd = -1;  // non-blocking, close-on-exec, owned by the caller
  int stdout_fd = -1;
  int stderr_fd = -1;
};

enum class StdinMode : std::uint8_t { Pipe, Null };
enum class StderrMode : std::uint8_t { Pipe, Null };

// Starts the program (resolved with resolve_program) with the arguments and the environment pairs
// on top of ours. The error is "spawn {program}: {system error}".
std::expected<SpawnedChild, std::string> spawn_child(const LaunchSpec& spec,
                                                     StdinMode in = StdinMode::Pipe,
                                                     StderrMode err = StderrMode::Pipe);

// Ignores SIGPIPE for the whole program (idempotent).
void ignore_sigpipe();

// The status text of a waitid result.
std::string exit_status_text(int code, int status);

// Valid UTF-8 unchanged; every invalid sequence becomes U+FFFD.
std::string sanitize_utf8(std::string_view bytes);

// Splits a byte stream into lines at '\n'. Each line loses every trailing '\r' and '\n' and is
// made valid UTF-8. A line longer than the limit is not kept: its bytes are dropped up to the next
// newline and it is reported as overlong with its length.
class LineSplitter {
 public:
  struct Line {
    std::string text;
    std::size_t raw_bytes = 0;  // bytes of the line without its newline
    bool overlong = false;
  };
  explicit LineSplitter(std::size_t max_line_bytes) : max_(max_line_bytes) {}
  void feed(std::string_view bytes, const std::function<void(Line&&)>& on_line);
  // The last line when the stream ended without a newline.
  std::optional<Line> finish();

 private:
  Line make_line();
  std::size_t max_;
  std::string buf_;
  std::size_t raw_ = 0;
  bool overlong_ = false;
};

}  // namespace tavro::engine
