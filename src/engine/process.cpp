/*
 * Runs an engine as a child process, talks to it in lines of text and starts it again when it
 * dies. Engine is a thin front over EngineShared, whose state lock guards the state, the current
 * process and the unanswered queries; a ChildIo does the piping for one child and hears back
 * through a weak pointer. A command becomes a line in the ChildIo queue; output lines are parsed,
 * taken off the pending list and broadcast as events. When output ends, the child is reaped and
 * exit_watch decides on a restart, which resends what is still pending. A watchdog timer kills a
 * ready child that stays silent too long.
 */
#include "engine/process.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>

#include "base/log.h"
#include "base/overloaded.h"
#include "engine/child.h"

namespace tavro::engine {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// Small texts

std::string_view to_string(StartPhase p) {
  switch (p) {
    case StartPhase::Launching:
      return "Launching";
    case StartPhase::LoadingModel:
      return "LoadingModel";
    case StartPhase::Tuning:
      return "Tuning";
  }
  // Reached only by a value outside the enumeration; the switch has no default.
  return "Launching";
}

std::string to_string(const EngineState& s) {
  return std::visit(base::overloaded{
                        [](const state::Starting& st) {
                          // The doubled braces print as single ones, giving for example "Starting
                          // { phase: Tuning }".
                          return fmt::format("Starting {{ phase: {} }}", to_string(st.phase));
                        },
                        [](const state::Ready&) { return std::string("Ready"); },
                        [](const state::Dead& d) { return fmt::format("Dead({})", d.message); },
                    },
                    s);
}

bool is_ready(const EngineState& s) { return std::holds_alternative<state::Ready>(s); }
bool is_dead(const EngineState& s) { return std::holds_alternative<state::Dead>(s); }

std::string to_string(const EngineRequestError& e) {
  return std::visit(base::overloaded{
                        [](const request_error::NotRunning& x) {
                          return fmt::format("engine is not running: {}", x.reason);
                        },
                        [](const request_error::Write& x) {
                          return fmt::format("failed to write to engine: {}", x.reason);
                        },
                        [](const request_error::BuildQuery& x) {
                          return fmt::format("failed to build query: {}", to_string(x.error));
                        },
                    },
                    e);
}

// Joins the program and its arguments for the log note written at each start; the child itself is
// started from the LaunchSpec, not from this text. An argument with a space is put in quotes, so
// the arguments -model and "my net.bin" stay recognisable as two.
std::string command_line_text(const LaunchSpec& spec) {
  std::string out = spec.program.string();
  for (const auto& a : spec.args) {
    out += ' ';
    if (a.find(' ') != std::string::npos) {
      out += '"';
      out += a;
      out += '"';
    } else {
      out += a;
    }
  }
  return out;
}

std::expected<std::filesystem::path, std::string> resolve_program(
    const std::filesystem::path& program) {
  // Gives 0 for a file that can be run, otherwise an errno value. The regular-file test comes
  // first because a directory usually passes the X_OK check too.
  auto executable = [](const std::filesystem::path& p) -> int {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EACCES;
    if (::access(p.c_str(), X_OK) != 0) return errno;
    return 0;
  };
  if (program.empty()) return std::unexpected(std::string(std::strerror(ENOENT)));
  // An absolute path is returned without looking at the disk, so a missing or unrunnable file
  // first shows up when the child is spawned.
  if (program.is_absolute()) return program;
  const std::string text = program.string();
  if (text.find('/') != std::string::npos) {
    return std::unexpected(std::string("a relative program path is not run"));
  }
  const char* path_env = std::getenv("PATH");
  std::string_view path = path_env ? path_env : "";
  // Stays ENOENT until a folder gives a more telling reason. If one folder holds the program
  // without execute permission and the later ones lack it, the caller gets the permission error
  // and not "no such file".
  int last_error = ENOENT;
  // Takes one entry of PATH per round. With "/usr/bin::bin:/opt/x" it looks in /usr/bin and /opt/x
  // and passes over the empty entry and "bin". The first runnable match wins, and an unset PATH
  // ends after one empty round.
  while (true) {
    auto colon = path.find(':');
    std::string_view dir = path.substr(0, colon);
    // Empty and relative entries name the current folder or lie below it: never searched.
    if (!dir.empty() && dir.front() == '/') {
      std::filesystem::path candidate = std::filesystem::path(std::string(dir)) / program;
      int err = executable(candidate);
      if (err == 0) return candidate;
      if (err != ENOENT && err != ENOTDIR) last_error = err;
    }
    if (colon == std::string_view::npos) break;
    path.remove_prefix(colon + 1);
  }
  return std::unexpected(std::string(std::strerror(last_error)));
}

// ---------------------------------------------------------------------------------------------
// Shared state

struct EngineCounters {
  // The counters are atomic because the child's strand writes most of them while stats() and the
  // watchdog read them from elsewhere. They belong to the shared state, so they run on across
  // restarts.
  std::atomic<std::uint64_t> bytes_read{0}, lines_read{0}, bytes_written{0}, lines_written{0};
  std::atomic<std::uint64_t> stderr_bytes{0}, stderr_lines{0}, answers{0}, partial_answers{0};
  std::atomic<std::uint64_t> unparsed_lines{0}, interval_total_us{0}, interval_count{0};
  std::atomic<std::uint64_t> last_answer_us{0}, spawned_at_us{0};
  std::atomic<std::uint64_t> heard_us{0};  // the last standard-output line
  // The zero point of every _us value here. Being a steady clock, it is not moved by changes of
  // the system time.
  Clock::time_point made = Clock::now();

  std::uint64_t now_us() const {
    auto d = Clock::now() - made;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(d).count());
  }
};

// Holds the child for as long as someone may still need to kill it. Whoever calls take() becomes
// the only owner and must see to the reaping; later callers get null. That is how the reader,
// shutdown() and the destructor avoid handling the same child twice.
struct ChildSlot {
  std::mutex mutex;
  std::unique_ptr<ChildProcess> child;
  std::unique_ptr<ChildProcess> take() {
    std::lock_guard lock(mutex);
    return std::move(child);
  }
};

struct ChildIo;

// The two halves of a live child as the shared state sees them: io takes lines to write, slot
// gives access to the process for killing it. The ChildIo holds the same slot.
struct RunningProcess {
  std::shared_ptr<ChildIo> io;  // the writer, reader and standard-error tasks of one child
  std::shared_ptr<ChildSlot> slot;
};

// Everything that outlives a single child. Timers and ChildIo keep only weak pointers to it, so
// dropping the Engine can destroy it while they are still waiting, and its destructor then ends
// the child.
struct EngineShared : std::enable_shared_from_this<EngineShared> {
  // Not owned. The destructor still posts work to this context, so the context has to outlive the
  // shared state.
  asio::io_context* io = nullptr;
  LaunchSpec spec;
  LaunchOptions options;
  EventSender events;
  std::shared_ptr<EngineCounters> counters = std::make_shared<EngineCounters>();
  std::shared_ptr<EngineLog> log;

  // This is the outer lock: a slot's mutex and a ChildIo's queue mutex are taken while it is held,
  // as in send() and the watchdog. Code holding one of those two must not ask for this one, or the
  // two threads could wait for each other.
  mutable std::mutex mutex;  // the state lock
  // The deaths that led to a restart, as far as they are less than 300 seconds old when exit_watch
  // next looks. Their number limits the restarts.
  std::vector<Clock::time_point> deaths;
  std::optional<EngineVersion> version;
  std::optional<RunningProcess> process;
  // The latest line of standard error that looked like a crash message. exit_watch takes it for
  // the death message and clears it, so it is not blamed for a later death.
  std::optional<std::string> last_error;
  EngineState state = state::Starting{StartPhase::Launching};
  std::uint32_t restarts = 0;
  bool shutting_down = false;
  // Launched held: what is sent waits until the first process is started and has it.
  bool held = false;
  bool released = false;  // the held engine's first process is being started
  // Lines other than queries sent while held, written once the process is started.
  std::vector<std::string> held_lines;

  // Queries sent and not yet finally answered, in the order sent: sent again after a restart.
  struct Pending {
    std::string id;
    std::string line;
    // How long the query may search without a line: its maxTime; none when it reports during
    // the search; unknown (never judged) when it does neither, as a long search by visits may.
    std::optional<std::chrono::milliseconds> time_limit;
    // A query of several turns stays pending until each of its turns has its final answer; a
    // restarted engine is asked only for the turns still unanswered.
    std::shared_ptr<const Query> query;
    // Sorted and without duplicates, as query_turns returns them. Erasing answered turns keeps
    // that order, which lets resend_line compare the list directly with the full one.
    std::vector<std::uint32_t> turns_left;
  };
  std::vector<Pending> pending;
  std::uint64_t waiting_since_us = 0;  // when the first of the pending queries went out
  bool silenced = false;               // the running child is being ended for not answering
  bool watchdog_armed = false;

  // Used for the age of deaths, where LaunchOptions may supply another clock. The counters and the
  // watchdog timer do not go through it.
  Clock::time_point now() const { return options.clock ? options.clock() : Clock::now(); }
  void broadcast(EngineEvent e) const { events.send(std::move(e)); }
  // The change is sent while the state is held: whoever reads the new state has been sent its
  // event already (a later subscriber never gets it late), and two changes arrive in the order
  // they were made. Sending never blocks.
  void set_state(EngineState s) {
    std::lock_guard lock(mutex);
    state = s;
    broadcast(event::State{std::move(s)});
  }
  void note(std::string_view text) const {
    if (log) log->push(LogStream::Note, text);
  }
  ~EngineShared();
};

// The turns a query asks about: those it names, or the position after its last move.
std::vector<std::uint32_t> query_turns(const Query& q) {
  // Without named turns, a query with 12 moves asks about turn 12. Named turns such as 5, 3, 5
  // become 3, 5, so one final answer per turn is enough to empty the pending list.
  if (q.analyze_turns.empty()) return {static_cast<std::uint32_t>(q.moves.size())};
  std::vector<std::uint32_t> turns = q.analyze_turns;
  std::sort(turns.begin(), turns.end());
  turns.erase(std::unique(turns.begin(), turns.end()), turns.end());
  return turns;
}

// The line that asks a restarted engine for what is still unanswered of a pending query.
std::string resend_line(const EngineShared::Pending& p) {
  // If nothing has been answered yet, the stored line is sent again as it was. Otherwise a copy of
  // the query is narrowed: asked for turns 3, 5 and 9 with 5 answered, the new line names 3 and 9.
  // The stored query is shared and const, hence the copy.
  if (!p.query || p.turns_left == query_turns(*p.query)) return p.line;
  auto rest = std::make_shared<Query>(*p.query);
  rest->analyze_turns = p.turns_left;
  return write_command_line(QueryCommand{std::move(rest)});
}

void reap_in_background(asio::io_context& io, std::unique_ptr<ChildProcess> child);
SendResult spawn_process(const std::shared_ptr<EngineShared>& shared);
void arm_watchdog_locked(const std::shared_ptr<EngineShared>& shared,
                         std::chrono::microseconds after);

// ---------------------------------------------------------------------------------------------
// One child's tasks. Every descriptor operation runs on the child's strand.

struct ChildIo : std::enable_shared_from_this<ChildIo> {
  // The three descriptors go to stream descriptors, which own and close them from here on. The
  // object must be held by a shared_ptr before start() or push_line(), since both call
  // shared_from_this().
  ChildIo(asio::io_context& io, int in_fd, int out_fd, int err_fd, std::size_t max_line)
      : strand(asio::make_strand(io)),
        in(strand, in_fd),
        out(strand, out_fd),
        err(strand, err_fd),
        out_lines(max_line),
        err_lines(max_line) {}

  asio::strand<asio::io_context::executor_type> strand;
  asio::posix::stream_descriptor in, out, err;
  // Weak, because the shared state holds this object through its RunningProcess; a strong pointer
  // back would keep both alive forever.
  std::weak_ptr<EngineShared> shared;
  std::shared_ptr<EngineCounters> counters;
  std::shared_ptr<EngineLog> log;
  std::shared_ptr<ChildSlot> slot;
  std::function<void(WireLine)> wire_tap;

  // The command-line queue (unbounded, first in first out).
  std::mutex queue_mutex;
  std::deque<std::string> queue;
  bool queue_closed = false;
  // True while a write is running or has been posted. It keeps one async_write at a time on the
  // pipe, without which the bytes of two lines could mix.
  bool writing = false;

  std::array<char, 8192> out_buf{}, err_buf{};
  LineSplitter out_lines, err_lines;
  // Set on the strand by abort(). The read handlers return at once when they see it, so an aborted
  // child does not go through stdout_ended().
  bool aborted = false;
  bool stdout_done = false, stderr_done = false, exited = false;
  std::string status_text;
  std::unique_ptr<asio::posix::stream_descriptor> pid_wait;
  std::unique_ptr<asio::steady_timer> stderr_grace;

  // Starts both readers on the strand. spawn_process calls it after registering the process, as
  // the readers may find the end of output straight away.
  void start() {
    auto self = shared_from_this();
    asio::dispatch(strand, [self] {
      self->read_stdout();
      self->read_stderr();
    });
  }

  // Queues one line; false when the writer has ended.
  bool push_line(std::string line) {
    // The flag is decided under the lock and acted on after it. A push during a running write only
    // queues its line, as write_next() goes on until the queue is empty.
    bool kick = false;
    {
      std::lock_guard lock(queue_mutex);
      if (queue_closed) return false;
      queue.push_back(std::move(line));
      if (!writing) {
        writing = true;
        kick = true;
      }
    }
    if (kick) {
      auto self = shared_from_this();
      asio::post(strand, [self] { self->write_next(); });
    }
    return true;
  }

  // Drops the lines not yet written and makes later pushes return false. Queries lost this way are
  // still on the pending list of the shared state, from which a restart resends them.
  void close_queue() {
    std::lock_guard lock(queue_mutex);
    queue_closed = true;
    queue.clear();
  }

  // Writes the front line and calls itself from the completion handler. Clearing the writing flag
  // happens under the same lock as the test for an empty queue; otherwise a push in between would
  // see a writer that has just stopped, and its line would lie there unsent.
  void write_next() {
    std::shared_ptr<std::string> line;
    {
      std::lock_guard lock(queue_mutex);
      if (aborted || queue.empty()) {
        writing = false;
        return;
      }
      // Shared so that the handler can hold it: the buffer given to async_write only points at the
      // text, which must live until the write is done.
      line = std::make_shared<std::string>(std::move(queue.front()));
      queue.pop_front();
    }
    if (wire_tap) {
      std::string_view text(*line);
      if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
      wire_tap(WireLine{WireLine::Direction::ToEngine, text});
    }
    auto self = shared_from_this();
    asio::async_write(
        in, asio::buffer(*line),
        asio::bind_executor(strand, [self, line](boost::system::error_code ec, std::size_t) {
          if (ec) {
            // The child's death shows up through the reader; the writer just ends.
            self->close_queue();
            {
              std::lock_guard lock(self->queue_mutex);
              self->writing = false;
            }
            boost::system::error_code ignored;
            self->in.close(ignored);
            return;
          }
          self->counters->bytes_written += line->size();
          self->counters->lines_written += 1;
          self->write_next();
        }));
  }

  // Abort: stop all three tasks. Runs on the strand.
  void abort() {
    // May be called from any thread. The queue is closed at once, while the descriptors and timers
    // are touched only on the strand, where their handlers run. The handlers hold a pointer to
    // this object, so it lives until the cancelled ones have run.
    auto self = shared_from_this();
    close_queue();
    asio::dispatch(strand, [self] {
      self->aborted = true;
      boost::system::error_code ignored;
      self->in.close(ignored);
      self->out.close(ignored);
      self->err.close(ignored);
      if (self->pid_wait) self->pid_wait->close(ignored);
      if (self->stderr_grace) self->stderr_grace->cancel();
    });
  }

  // Keeps one read outstanding and starts the next after its bytes are handled, since both would
  // use out_buf. Any bytes that came are fed to the splitter before the error is looked at, and at
  // the end finish() yields a last line that had no line break.
  void read_stdout() {
    auto self = shared_from_this();
    out.async_read_some(
        asio::buffer(out_buf),
        asio::bind_executor(strand, [self](boost::system::error_code ec, std::size_t n) {
          if (self->aborted) return;
          if (n > 0) {
            bool gone = false;
            self->out_lines.feed(std::string_view(self->out_buf.data(), n),
                                 [&](LineSplitter::Line&& l) {
                                   // The feed cannot be stopped halfway, so once the shared state
                                   // is gone the remaining lines of this chunk are skipped here.
                                   if (!gone) gone = !self->on_stdout_line(std::move(l));
                                 });
            if (gone) {
              self->stdout_ended();
              return;
            }
          }
          if (ec) {
            if (auto last = self->out_lines.finish()) (void)self->on_stdout_line(std::move(*last));
            self->stdout_ended();
            return;
          }
          self->read_stdout();
        }));
  }

  void read_stderr() {
    auto self = shared_from_this();
    err.async_read_some(
        asio::buffer(err_buf),
        asio::bind_executor(strand, [self](boost::system::error_code ec, std::size_t n) {
          if (self->aborted) return;
          if (n > 0) {
            self->err_lines.feed(
                std::string_view(self->err_buf.data(), n),
                [&](LineSplitter::Line&& l) { self->on_stderr_line(std::move(l)); });
          }
          if (ec) {
            if (auto last = self->err_lines.finish()) self->on_stderr_line(std::move(*last));
            self->stderr_done = true;
            // Ends the wait begun in after_reap() early: cancelling makes the timer's handler run
            // now, and nothing more can arrive on standard error.
            if (self->stderr_grace) self->stderr_grace->cancel();
            return;
          }
          self->read_stderr();
        }));
  }

  static std::string overlong_text(const LineSplitter::Line& l, std::size_t limit) {
    return fmt::format("line of {} bytes discarded (longer than {} bytes)", l.raw_bytes, limit);
  }

  // The query `id` is no longer pending: the given turn of it, or all of it (no turn).
  static void end_pending(EngineShared& sh, const std::string& id,
                          std::optional<std::uint32_t> turn) {
    std::lock_guard lock(sh.mutex);
    // For a query pending on turns 3 and 5, the final answer for 3 leaves 5 waiting and the one
    // for 5 removes the entry. An unknown id, such as that of a query terminated meanwhile,
    // changes nothing.
    std::erase_if(sh.pending, [&](EngineShared::Pending& p) {
      if (p.id != id) return false;
      if (!turn) return true;
      std::erase(p.turns_left, *turn);
      return p.turns_left.empty();
    });
  }

  // False when the shared state is gone (the reader then stops).
  bool on_stdout_line(LineSplitter::Line&& l) {
    auto sh = shared.lock();
    if (!sh) return false;
    auto& c = *counters;
    if (l.overlong) {
      std::string text = overlong_text(l, sh->options.max_line_bytes);
      c.bytes_read += l.raw_bytes + 1;
      c.lines_read += 1;
      c.unparsed_lines += 1;
      if (log) log->push(LogStream::Note, "stdout " + text);
      tavro::base::log::warn(
          "tavro_engine::process", "engine output line discarded",
          {tavro::base::log::field("bytes", static_cast<unsigned long long>(l.raw_bytes))});
      sh->broadcast(event::Unparsed{std::move(text)});
      return true;
    }
    c.bytes_read += l.text.size() + 1;
    c.lines_read += 1;
    // The watchdog measures silence from here, so any line of normal length counts as a sign of
    // life, even one that does not parse.
    c.heard_us = c.now_us();
    if (wire_tap) wire_tap(WireLine{WireLine::Direction::FromEngine, l.text});
    if (log) log->push(LogStream::Stdout, l.text);
    auto parsed = parse_response_line(l.text);
    if (!parsed) {
      c.unparsed_lines += 1;
      sh->broadcast(event::Unparsed{std::move(l.text)});
      return true;
    }
    Response& r = *parsed;
    // The answer to the version question that spawn_process sends marks the engine as ready. An
    // answer other than a version does so as well, leaving the version empty. The version is
    // stored before the state changes, so whoever learns of Ready can already read it. Probe
    // answers are neither counted nor broadcast as responses.
    if (response_id(r) == READY_PROBE_ID) {
      bool ready_already = false;
      {
        std::lock_guard lock(sh->mutex);
        if (const auto* v = std::get_if<VersionResponse>(&r)) {
          sh->version = EngineVersion{v->version, v->git_hash};
        } else {
          sh->version.reset();
        }
      }
      {
        std::lock_guard lock(sh->mutex);
        ready_already = is_ready(sh->state);
      }
      if (!ready_already) sh->set_state(state::Ready{});
      return true;
    }
    c.answers += 1;
    // An error ends the whole query; a turn's last word ends that turn only.
    std::visit(base::overloaded{
                   [&](const AnalysisResponse& a) {
                     if (a.has_results() && a.is_during_search) c.partial_answers += 1;
                     if (a.no_results || (a.has_results() && !a.is_during_search))
                       end_pending(*sh, a.id, a.turn_number);
                   },
                   [&](const ErrorResponse& e) { end_pending(*sh, e.id, std::nullopt); },
                   [](const auto&) {},
               },
               r);
    // One is added so that a stored time is never 0, which stands for "no answer yet". The first
    // answer therefore adds no interval; after one stored as 1001, an answer stored as 1501 adds
    // 500 microseconds.
    std::uint64_t now = c.now_us() + 1;
    std::uint64_t prev = c.last_answer_us.exchange(now);
    if (prev != 0) {
      c.interval_total_us += now > prev ? now - prev : 0;
      c.interval_count += 1;
    }
    sh->broadcast(event::Response{std::make_shared<const Response>(std::move(r))});
    return true;
  }

  // Besides counting and broadcasting the line, this searches its text for two things: crash
  // messages, kept for the death report, and signs of the start phase. The phase moves only while
  // the state is Starting, so such words in a later line change nothing.
  void on_stderr_line(LineSplitter::Line&& l) {
    auto sh = shared.lock();
    if (!sh) return;
    std::string text =
        l.overlong ? overlong_text(l, sh->options.max_line_bytes) : std::move(l.text);
    counters->stderr_bytes += (l.overlong ? l.raw_bytes : text.size()) + 1;
    counters->stderr_lines += 1;
    if (log)
      log->push(l.overlong ? LogStream::Note : LogStream::Stderr,
                l.overlong ? "stderr " + text : text);
    {
      std::lock_guard lock(sh->mutex);
      if (text.find("Uncaught exception") != std::string::npos ||
          text.find("what()") != std::string::npos) {
        sh->last_error = text;
      }
      if (auto* st = std::get_if<state::Starting>(&sh->state)) {
        StartPhase phase = st->phase;
        if (text.find("Tuning") != std::string::npos ||
            text.find("autotuning") != std::string::npos ||
            text.find("Beginning GPU tuning") != std::string::npos) {
          phase = StartPhase::Tuning;
        } else if (text.find("nnModelFile") != std::string::npos ||
                   text.find("Initializing neural net") != std::string::npos) {
          // Tuning is not stepped back: a line about the neural net that follows a tuning line
          // leaves the phase at Tuning.
          if (phase != StartPhase::Tuning) phase = StartPhase::LoadingModel;
        }
        if (phase != st->phase) {
          st->phase = phase;
          // Sent under the lock, so that the phase changes reach subscribers in order.
          sh->broadcast(event::State{sh->state});
        }
      }
    }
    sh->broadcast(event::Unparsed{std::move(text)});
  }

  // Standard output ended: take the child and wait for its exit, then run the exit watch.
  void stdout_ended() {
    stdout_done = true;
    // Taking the child out of the slot makes this object responsible for reaping it; from now on
    // pid() gives nothing. An empty slot means that shutdown or the destructor has taken and
    // killed the child, so there is no death to report.
    auto child = slot->take();
    if (!child) {
      status_text = "already reaped";
      finish_exit();
      return;
    }
    auto owned = std::shared_ptr<ChildProcess>(std::move(child));
    if (auto s = owned->try_reap()) {
      status_text = *s;
      after_reap();
      return;
    }
    // The stream descriptor closes the descriptor it is given, while the child object keeps using
    // its own, so it gets a duplicate. A pidfd becomes readable when the process ends, which gives
    // a wait that does not block a thread. If duplicating fails, the blocking wait() is used
    // instead.
    int fd = ::dup(owned->pidfd());
    if (fd < 0) {
      status_text = owned->wait();
      after_reap();
      return;
    }
    pid_wait = std::make_unique<asio::posix::stream_descriptor>(strand, fd);
    auto self = shared_from_this();
    pid_wait->async_wait(asio::posix::stream_descriptor::wait_read,
                         asio::bind_executor(strand, [self, owned](boost::system::error_code ec) {
                           if (self->aborted && ec)
                             return;  // the owned child is reaped by its destructor
                           auto s = owned->try_reap();
                           self->status_text = s ? *s : owned->wait();
                           self->after_reap();
                         }));
  }

  // The child is reaped; give standard error a moment to deliver its last lines.
  void after_reap() {
    exited = true;
    if (stderr_done || aborted) {
      finish_exit();
      return;
    }
    // A crash message may still be in the pipe when the child is already reaped. Without this
    // pause, exit_watch could report the death without it. The handler ignores its error code
    // because a cancelled timer means that standard error has ended or the tasks were aborted.
    stderr_grace = std::make_unique<asio::steady_timer>(strand, std::chrono::milliseconds(300));
    auto self = shared_from_this();
    stderr_grace->async_wait(
        asio::bind_executor(strand, [self](boost::system::error_code) { self->finish_exit(); }));
  }

  // Makes sure that one child's end is reported at most once.
  bool finished = false;
  void finish_exit() {
    if (finished) return;
    finished = true;
    if (status_text == "already reaped") return;  // killed on purpose (drop or shutdown)
    auto sh = shared.lock();
    if (!sh) return;
    exit_watch(sh, status_text);
  }

  static void exit_watch(const std::shared_ptr<EngineShared>& sh, const std::string& status);
};

// Runs when the last strong pointer goes, which may happen in a handler holding a temporary one.
// It must not block, so the child is killed here and its exit awaited in the background.
EngineShared::~EngineShared() {
  std::optional<RunningProcess> p;
  {
    std::lock_guard lock(mutex);
    p = std::move(process);
    process.reset();
  }
  if (p) {
    if (auto child = p->slot->take()) {
      child->kill();
      reap_in_background(*io, std::move(child));
    }
    p->io->abort();
  }
}

// Collects the exit of a child that was just killed, without making the caller wait. The handler
// owns both the child and the descriptor, so both live until the exit is seen. Only if the pidfd
// cannot be duplicated does the call block.
void reap_in_background(asio::io_context& io, std::unique_ptr<ChildProcess> child) {
  auto owned = std::shared_ptr<ChildProcess>(std::move(child));
  if (owned->try_reap()) return;
  int fd = ::dup(owned->pidfd());
  if (fd < 0) {
    (void)owned->wait();
    return;
  }
  auto desc = std::make_shared<asio::posix::stream_descriptor>(io, fd);
  // If the runtime stops before this runs, the child's destructor kills and reaps it.
  desc->async_wait(asio::posix::stream_descriptor::wait_read,
                   [desc, owned](boost::system::error_code) {
                     if (!owned->try_reap()) (void)owned->wait();
                   });
}

// Turns the end of a child into state changes and, where allowed, a delayed restart. Dead and
// Starting are set under one lock: subscribers receive both events, but someone reading the state
// sees only Starting. After a shutdown it reports nothing and restarts nothing.
void ChildIo::exit_watch(const std::shared_ptr<EngineShared>& sh, const std::string& status) {
  sh->note(fmt::format("exited: {}", status));
  std::optional<RunningProcess> old;
  bool restart = false;
  {
    std::unique_lock lock(sh->mutex);
    if (sh->shutting_down) return;
    auto err = std::exchange(sh->last_error, std::nullopt);
    const bool silenced = std::exchange(sh->silenced, false);
    std::string message = silenced ? std::string("engine stopped answering")
                          : err    ? fmt::format("engine died ({}): {}", status, *err)
                                   : fmt::format("engine died ({})", status);
    tavro::base::log::warn("tavro_engine::process", message);
    sh->state = state::Dead{message, silenced ? DeathCause::NotAnswering : DeathCause::Exited};
    sh->broadcast(event::State{sh->state});
    // With the process gone, send() answers "no process" during the restart delay and adds nothing
    // to the pending list. The old tasks are aborted after the lock is released.
    old = std::move(sh->process);
    sh->process.reset();
    auto now = sh->now();
    std::erase_if(sh->deaths, [&](Clock::time_point t) {
      return std::chrono::duration_cast<std::chrono::seconds>(now - t).count() >= 300;
    });
    // Three restarts are allowed within 300 seconds. After deaths at 0, 10 and 20 seconds, one at
    // 30 finds three recorded and the engine stays Dead; one at 305 would find only two and
    // restart. A death that brings no restart is not recorded.
    if (sh->deaths.size() < 3) {
      sh->deaths.push_back(now);
      sh->restarts += 1;
      sh->state = state::Starting{StartPhase::Launching};
      sh->broadcast(event::State{sh->state});
      restart = true;
    }
  }
  if (old) old->io->abort();
  if (!restart) return;
  // The handler holds the timer, which would otherwise be destroyed and cancelled on return. It
  // holds the shared state only weakly, so an engine dropped during the delay is not started
  // again.
  auto timer = std::make_shared<asio::steady_timer>(*sh->io, sh->options.restart_delay);
  std::weak_ptr<EngineShared> weak = sh;
  timer->async_wait([timer, weak](boost::system::error_code) {
    auto s = weak.lock();
    if (!s) return;
    {
      std::lock_guard lock(s->mutex);
      if (s->shutting_down) return;
    }
    s->broadcast(event::Restarted{});
    auto r = spawn_process(s);
    // A restart that cannot spawn is not tried again: the state stays Dead and the reason is in
    // its message. The shutdown test keeps this message from replacing the one that shutdown()
    // set.
    if (!r) {
      bool down;
      {
        std::lock_guard lock(s->mutex);
        down = s->shutting_down;
      }
      if (!down) s->set_state(state::Dead{fmt::format("restart failed: {}", to_string(r.error()))});
    }
  });
}

// Spawns a child, registers it, starts its readers, asks the version question whose answer makes
// the engine ready, and then sends what was waiting. It serves the first start, a held start and
// restarts alike. Only a failed spawn is an error; the caller must not hold the state lock, which
// is taken twice here.
SendResult spawn_process(const std::shared_ptr<EngineShared>& sh) {
  auto spawned = spawn_child(sh->spec);
  if (!spawned) return std::unexpected(request_error::NotRunning{spawned.error()});
  sh->counters->spawned_at_us = sh->counters->now_us();
  sh->note("\tstarted: " + command_line_text(sh->spec));

  auto slot = std::make_shared<ChildSlot>();
  const pid_t pid = spawned->child->pid();
  slot->child = std::move(spawned->child);
  auto io = std::make_shared<ChildIo>(*sh->io, spawned->stdin_fd, spawned->stdout_fd,
                                      spawned->stderr_fd, sh->options.max_line_bytes);
  io->shared = sh;
  io->counters = sh->counters;
  io->wire_tap = sh->options.wire_tap;
  io->log = sh->log;
  io->slot = slot;

  // The process is registered and announced before its output is read: a child that exits at
  // once is then reported dead after it was announced, never left announced as starting.
  {
    std::unique_lock lock(sh->mutex);
    // Spawning is done without the lock, so shutdown() may have run meanwhile and found no process
    // to kill. The new child is then ended here, and the call still counts as a success.
    if (sh->shutting_down) {
      lock.unlock();
      io->abort();
      if (auto child = slot->take()) {
        child->kill();
        reap_in_background(*sh->io, std::move(child));
      }
      return {};
    }
    sh->process = RunningProcess{io, slot};
    if (!std::holds_alternative<state::Starting>(sh->state))
      sh->state = state::Starting{StartPhase::Launching};
    sh->broadcast(event::State{sh->state});
  }
  tavro::base::log::info("tavro_engine::process", "engine started",
                         {tavro::base::log::field("pid", static_cast<long long>(pid))});
  io->start();
  (void)io->push_line(write_command_line(QueryVersion{READY_PROBE_ID}));
  // A restarted engine gets the queries its predecessor left unanswered, in their order.
  std::lock_guard lock(sh->mutex);
  for (auto& line : std::exchange(sh->held_lines, {})) (void)io->push_line(line);
  if (!sh->pending.empty()) {
    // (A held engine's first process gets the queries sent while it was held.)
    if (sh->restarts > 0)
      sh->note(fmt::format("\tsending {} unanswered queries again", sh->pending.size()));
    for (const auto& p : sh->pending) (void)io->push_line(resend_line(p));
    // Silence of the new process is counted from now, not from when its predecessor was first
    // asked.
    sh->waiting_since_us = sh->counters->now_us();
    arm_watchdog_locked(sh, sh->options.silence_limit);
  }
  // Cleared under the same lock that sent the waiting lines. A send() that comes later finds the
  // process and writes to it directly, so no query falls between the two ways.
  sh->held = false;
  return {};
}

// The watchdog runs only while queries wait for an answer. It counts silence from the later of
// the last standard-output line and the moment the first waiting query went out, and only while
// the engine is ready (loading a model or tuning may take minutes without a line).
void arm_watchdog_locked(const std::shared_ptr<EngineShared>& sh, std::chrono::microseconds after) {
  // One timer at most is running; the caller must hold the state lock. A later call does not
  // shorten or extend it, since the handler works out the true bound when it fires.
  if (sh->watchdog_armed) return;
  sh->watchdog_armed = true;
  auto timer = std::make_shared<asio::steady_timer>(*sh->io, after);
  std::weak_ptr<EngineShared> weak = sh;
  timer->async_wait([timer, weak](boost::system::error_code) {
    auto s = weak.lock();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    // Cleared before anything else, because arming again would otherwise return at once and the
    // watch would end.
    s->watchdog_armed = false;
    if (s->shutting_down || s->pending.empty() || !s->process) return;
    if (!is_ready(s->state)) {
      // Moves the start of the silence along while the engine is starting, so that the time spent
      // loading does not count against it once it is ready.
      s->waiting_since_us = s->counters->now_us();
      arm_watchdog_locked(s, s->options.silence_limit);
      return;
    }
    std::chrono::milliseconds longest{0};
    for (const auto& p : s->pending) {
      if (!p.time_limit) {  // a search of unknown length: looked at again later
        arm_watchdog_locked(s, s->options.silence_limit);
        return;
      }
      longest = std::max(longest, *p.time_limit);
    }
    // The longest limit is used because the engine may be busy with that query first. With a
    // silence limit of 10 s and queries of 0 and 2.5 s, the bound is 12.5 s; after 4 s of silence
    // the timer is set for the remaining 8.5 s.
    const auto bound =
        std::chrono::duration_cast<std::chrono::microseconds>(s->options.silence_limit + longest);
    const std::uint64_t since = std::max<std::uint64_t>(s->counters->heard_us, s->waiting_since_us);
    const std::uint64_t now = s->counters->now_us();
    const auto silent = std::chrono::microseconds(now > since ? now - since : 0);
    if (silent < bound) {
      arm_watchdog_locked(s, bound - silent);
      return;
    }
    // Alive but answering nothing: ended, so that the death is reported and the engine restarted
    // with its queries. The child stays in its slot, so that its exit runs the death watch.
    s->note(fmt::format("stopped answering: nothing for {} ms with {} queries waiting",
                        std::chrono::duration_cast<std::chrono::milliseconds>(silent).count(),
                        s->pending.size()));
    // Tells exit_watch to report that the engine stopped answering instead of a plain exit. The
    // kill closes the child's output, which leads through stdout_ended() to exit_watch.
    s->silenced = true;
    std::lock_guard slot_lock(s->process->slot->mutex);
    if (s->process->slot->child) s->process->slot->child->kill();
  });
}

// ---------------------------------------------------------------------------------------------
// Engine

Engine::Engine(std::shared_ptr<EngineShared> shared) : shared_(std::move(shared)) {}
Engine::~Engine() = default;

std::expected<std::shared_ptr<Engine>, EngineRequestError> Engine::start(asio::io_context& io,
                                                                         LaunchSpec spec) {
  return launch(io, std::move(spec), LaunchOptions{});
}

std::expected<std::shared_ptr<Engine>, EngineRequestError> Engine::start_with(
    asio::io_context& io, LaunchSpec spec, std::shared_ptr<EngineLog> log) {
  LaunchOptions o;
  o.log = std::move(log);
  return launch(io, std::move(spec), std::move(o));
}

// Fills the shared state and, unless it is to be held, spawns the first child at once. If that
// fails, the caller gets the error and no Engine. A held engine starts without a process and
// collects queries until start_held().
std::expected<std::shared_ptr<Engine>, EngineRequestError> Engine::launch(asio::io_context& io,
                                                                          LaunchSpec spec,
                                                                          LaunchOptions options) {
  auto sh = std::make_shared<EngineShared>();
  sh->io = &io;
  sh->events = Broadcast<EngineEvent>::make(EVENT_CAPACITY);
  sh->spec = std::move(spec);
  // The log is copied out before the options are moved on the next line.
  sh->log = options.log;
  sh->options = std::move(options);
  sh->held = sh->options.held;
  if (!sh->held) {
    auto r = spawn_process(sh);
    if (!r) return std::unexpected(r.error());
  }
  return std::make_shared<Engine>(std::move(sh));
}

// Starts the process of a held engine once; further calls, and calls on an engine not held or
// shutting down, do nothing and succeed. The held flag stays set during the spawn so that queries
// sent meanwhile still wait. If the spawn fails, it is cleared and the state becomes Dead, so
// later sends are refused.
SendResult Engine::start_held() {
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->held || shared_->released || shared_->shutting_down) return {};
    shared_->released = true;
  }
  auto r = spawn_process(shared_);
  if (!r) {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->held = false;
    }
    shared_->set_state(state::Dead{fmt::format("start failed: {}", to_string(r.error()))});
  }
  return r;
}

SendResult Engine::send(EngineCommand command) {
  std::string line = write_command_line(command);
  // Held from the push until the query is on the pending list. The reader needs the same lock to
  // take an answered query off, so even an immediate answer finds its entry there.
  std::lock_guard lock(shared_->mutex);
  if (const auto* dead = std::get_if<state::Dead>(&shared_->state)) {
    return std::unexpected(request_error::NotRunning{dead->message});
  }
  // Held, a query waits among the pending ones (sent as the process starts), a version question
  // after the ready probe; nothing was sent, so an end of queries only leaves them out.
  const bool held = shared_->held;
  if (!held && !shared_->process) return std::unexpected(request_error::NotRunning{"no process"});
  if (held) {
    if (std::holds_alternative<QueryVersion>(command)) shared_->held_lines.push_back(line);
  } else if (!shared_->process->io->push_line(line)) {
    return std::unexpected(request_error::Write{"channel closed"});
  }
  auto& pending = shared_->pending;
  std::visit(base::overloaded{
                 [&](const QueryCommand& q) {
                   // Only the first waiting query sets the time. Otherwise a steady flow of new
                   // queries would keep pushing back the moment at which silence is noticed.
                   if (pending.empty()) shared_->waiting_since_us = shared_->counters->now_us();
                   std::optional<std::chrono::milliseconds> limit;
                   // A maxTime of 2.5 seconds gives 2500 ms. Clamping to 1e9 seconds keeps the
                   // product within the integer range, and a negative value becomes 0. A query
                   // without maxTime that reports during the search gets 0, since its reports
                   // break the silence; one with neither gets no limit.
                   if (q.query->override_settings && q.query->override_settings->max_time)
                     limit = std::chrono::milliseconds(static_cast<std::int64_t>(
                         std::clamp(*q.query->override_settings->max_time, 0.0, 1e9) * 1000));
                   else if (q.query->report_during_search_every)
                     limit = std::chrono::milliseconds(0);
                   pending.push_back({q.query->id, line, limit, q.query, query_turns(*q.query)});
                   // Held, there is no process to be silent yet: its start arms the watch.
                   if (!held)
                     arm_watchdog_locked(shared_, shared_->options.silence_limit +
                                                      limit.value_or(std::chrono::milliseconds(0)));
                 },
                 [&](const Terminate& t) {
                   // A terminated query leaves the list at once, without waiting for the engine to
                   // confirm, so a restart does not ask for it again.
                   std::erase_if(pending, [&](const EngineShared::Pending& p) {
                     return p.id == t.terminate_id;
                   });
                 },
                 [&](const TerminateAll&) { pending.clear(); },
                 [](const auto&) {},
             },
             command);
  return {};
}

EventReceiver Engine::subscribe() { return shared_->events.subscribe(); }

EngineState Engine::state() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->state;
}

EngineHandle::Subscription Engine::subscribe_with_state() {
  // Every change of the state is sent while it is held, so none falls between the two.
  std::lock_guard lock(shared_->mutex);
  EventReceiver events = shared_->events.subscribe();
  return Subscription{std::move(events), shared_->state};
}

// Sets the flag first, under the lock: exit_watch, the restart timer and spawn_process test it and
// stop. The child is killed without waiting for its exit, so the call returns quickly. The pending
// list is left as it is, but nothing sends it any more.
void Engine::shutdown() {
  std::optional<RunningProcess> p;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->shutting_down = true;
    shared_->state = state::Dead{"shut down"};
    p = std::move(shared_->process);
    shared_->process.reset();
  }
  if (p) {
    p->io->abort();
    if (auto child = p->slot->take()) {
      child->kill();
      reap_in_background(*shared_->io, std::move(child));
    }
  }
  shared_->broadcast(event::State{state::Dead{"shut down"}});
}

// Each counter is read on its own while the engine may be running, so the figures can be a few
// lines apart. Age runs from the making of the shared state; uptime starts again with each spawned
// child.
EngineStats Engine::stats() const {
  const auto& c = *shared_->counters;
  EngineStats s;
  s.bytes_read = c.bytes_read;
  s.lines_read = c.lines_read;
  s.bytes_written = c.bytes_written;
  s.lines_written = c.lines_written;
  s.stderr_bytes = c.stderr_bytes;
  s.stderr_lines = c.stderr_lines;
  s.answers = c.answers;
  s.partial_answers = c.partial_answers;
  s.unparsed_lines = c.unparsed_lines;
  s.interval_total_us = c.interval_total_us;
  s.interval_count = c.interval_count;
  std::uint64_t age = c.now_us();
  std::uint64_t spawned = c.spawned_at_us;
  s.age = std::chrono::microseconds(age);
  s.uptime = std::chrono::microseconds(age > spawned ? age - spawned : 0);
  return s;
}

std::optional<EngineVersion> Engine::version() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->version;
}

std::optional<std::uint32_t> Engine::pid() const {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->process) return std::nullopt;
  std::lock_guard slot_lock(shared_->process->slot->mutex);
  const auto& child = shared_->process->slot->child;
  // The slot is empty once the child's output has ended, so there may be no process id although a
  // process is still registered.
  if (!child || child->reaped()) return std::nullopt;
  return static_cast<std::uint32_t>(child->pid());
}

std::uint32_t Engine::restarts() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->restarts;
}

// Blocks the calling thread until the engine is ready (no value), or returns the state that kept
// it from being so. Another thread has to run the io_context meanwhile, or no event would arrive.
std::optional<EngineState> wait_ready(EngineHandle& engine, std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  // Subscribed before the first look at the state, so a change between the two is waiting in the
  // receiver and is not missed.
  auto rx = engine.subscribe();
  while (true) {
    EngineState s = engine.state();
    if (is_ready(s)) return std::nullopt;
    if (is_dead(s)) return s;
    auto now = Clock::now();
    if (now >= deadline) return engine.state();
    auto got = rx.recv_for(deadline - now);
    if (std::holds_alternative<Closed>(got) || std::holds_alternative<Empty>(got)) {
      EngineState last = engine.state();
      if (is_ready(last)) return std::nullopt;
      return last;
    }
    if (auto* ev = std::get_if<EngineEvent>(&got)) {
      if (auto* st = std::get_if<event::State>(ev)) {
        if (is_ready(st->state)) return std::nullopt;
        if (is_dead(st->state)) {
          // A Dead event may be followed at once by Starting when a restart is due. The current
          // state decides: only an engine that is still dead ends the wait, otherwise it goes on
          // until the limit.
          EngineState cur = engine.state();
          if (is_dead(cur)) return cur;
        }
      }
    }
  }
}

}  // namespace tavro::engine
