// The dialog chain: its choice, the helpers' argument vectors and answers, and the threads that
// run each request. The portal's side is in portal_dialogs.cpp.
#include "platform/dialogs/desktop_dialogs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "base/log.h"
#include "base/utf8.h"
#include "platform/dialogs/desktop_dialogs_detail.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace tavro::platform::dialogs {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view TARGET = "tavro_base::dialogs";
// A helper prints one path; anything much longer is not an answer.
constexpr std::size_t MAX_HELPER_OUTPUT = 64 * 1024;

// The result is absolute in every case, so the text handed to a helper begins with '/' and cannot
// be read as an option. A relative start folder is ignored, not resolved against the current
// directory.
fs::path start_folder(const base::dialogs::DialogRequest& request, const fs::path& home) {
  if (request.start_folder && request.start_folder->is_absolute()) return *request.start_folder;
  if (home.is_absolute()) return home;
  return "/";
}

// The closing slash marks the path as a folder to open: "/home/a" could be read as the name "a"
// inside "/home", while "/home/a/" cannot. The root stays a single "/".
std::string with_slash(const fs::path& folder) {
  std::string s = folder.string();
  if (s.empty() || s.back() != '/') s.push_back('/');
  return s;
}

// With a space as separator, the extensions png and jpg give "*.png *.jpg"; a filter without
// extensions matches everything through "*".
std::string patterns_of(const base::dialogs::FileFilter& filter, std::string_view separator) {
  std::string out;
  for (const auto& ext : filter.extensions) {
    if (!out.empty()) out += separator;
    out += "*.";
    out += ext;
  }
  if (out.empty()) out = "*";
  return out;
}
}  // namespace

std::string_view to_string(ChainChoice choice) {
  switch (choice) {
    case ChainChoice::Portal:
      return "desktop portal";
    case ChainChoice::Zenity:
      return "zenity";
    case ChainChoice::Kdialog:
      return "kdialog";
    case ChainChoice::Fallback:
      return "in-app browser";
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn when a new choice is not handled.
  return "in-app browser";
}

// The order of the tests is the order of preference, so a probe with several entries filled in
// still gives one definite choice.
ChainChoice choose_chain(const ChainProbe& probe) {
  if (probe.portal) return ChainChoice::Portal;
  if (probe.zenity) return ChainChoice::Zenity;
  if (probe.kdialog) return ChainChoice::Kdialog;
  return ChainChoice::Fallback;
}

// Walks the colon-separated entries in order and returns the first match. A name containing '/' is
// refused, since it would reach outside the listed folders.
std::optional<fs::path> find_program(std::string_view path_variable, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  std::size_t start = 0;
  // The bound includes size() so that an empty last entry is still visited, and start then moves
  // to size() + 1, which ends the loop. For "/usr/bin:/bin" (13 characters) start goes 0, 9, 14.
  while (start <= path_variable.size()) {
    std::size_t end = path_variable.find(':', start);
    if (end == std::string_view::npos) end = path_variable.size();
    const std::string_view entry = path_variable.substr(start, end - start);
    start = end + 1;
    if (entry.empty() || entry.front() != '/') continue;  // the current folder never counts
    fs::path candidate = fs::path(std::string(entry)) / std::string(name);
    struct stat st {};
    // stat follows links, so a linked program counts. The regular-file test is needed because a
    // folder usually passes X_OK too, where that bit means permission to enter.
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

DesktopConfig DesktopConfig::from_environment() {
  DesktopConfig c;
  // An empty variable counts as unset, and the runtime folder is then tried. With
  // XDG_RUNTIME_DIR=/run/user/1000 the address becomes "unix:path=/run/user/1000/bus", but only if
  // a socket exists there.
  if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"); bus != nullptr && *bus != 0) {
    c.bus_address = bus;
  } else if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run != nullptr && *run == '/') {
    // The address the desktop's bus keeps without naming it; never an X11 autolaunch.
    const fs::path socket = fs::path(run) / "bus";
    struct stat st {};
    if (::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
      c.bus_address = "unix:path=" + socket.string();
    }
  }
  if (const char* path = std::getenv("PATH"); path != nullptr) c.path_variable = path;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') c.home = home;
  return c;
}

// Makes a single path component of the name, so that joined to the start folder it stays in that
// folder: "a/b" becomes "a_b", ".." becomes "_.." and an empty name becomes "_".
std::string safe_suggested_name(std::string_view name) {
  std::string out = base::text::replace_invalid_utf8(name);
  for (char& ch : out) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below 0x20,
    // turning every non-ASCII letter into underscores.
    const auto u = static_cast<unsigned char>(ch);
    if (u < 0x20 || u == 0x7F || ch == '/') ch = '_';
  }
  if (out.empty() || out == "." || out == "..") out = "_" + out;
  return out;
}

// Each element reaches the helper as one argument with no shell between, so spaces and quotes need
// no escaping. Texts are joined to their option with '=', so a title that starts with '-' remains
// a value.
std::vector<std::string> zenity_arguments(const fs::path& program, base::dialogs::DialogKind kind,
                                          const base::dialogs::DialogRequest& request,
                                          const fs::path& home) {
  std::vector<std::string> args{program.string(), "--file-selection"};
  if (!request.title.empty())
    args.push_back("--title=" + base::text::replace_invalid_utf8(request.title));
  const fs::path start = start_folder(request, home);
  switch (kind) {
    case base::dialogs::DialogKind::Open:
      args.push_back("--filename=" + with_slash(start));
      break;
    case base::dialogs::DialogKind::Save:
      args.emplace_back("--save");
      args.emplace_back("--confirm-overwrite");
      // The folder and the name form one path, such as "/home/a/pic.png": the helper opens the
      // folder and offers the name.
      args.push_back("--filename=" + with_slash(start) + safe_suggested_name(request.default_name));
      break;
    case base::dialogs::DialogKind::Folder:
      args.emplace_back("--directory");
      args.push_back("--filename=" + with_slash(start));
      break;
  }
  if (kind != base::dialogs::DialogKind::Folder) {
    for (const auto& filter : request.filters) {
      // One option for each filter, for example "--file-filter=Images | *.png *.jpg".
      args.push_back("--file-filter=" + base::text::replace_invalid_utf8(filter.name) + " | " +
                     patterns_of(filter, " "));
    }
  }
  return args;
}

std::vector<std::string> kdialog_arguments(const fs::path& program, base::dialogs::DialogKind kind,
                                           const base::dialogs::DialogRequest& request,
                                           const fs::path& home) {
  std::vector<std::string> args{program.string()};
  if (!request.title.empty()) {
    args.emplace_back("--title");
    args.push_back(base::text::replace_invalid_utf8(request.title));
  }
  const fs::path start = start_folder(request, home);
  // All filters share one argument, a line for each, such as "Images (*.png *.jpg)" and below it
  // "Text (*.txt)".
  std::string filters;
  for (const auto& filter : request.filters) {
    if (!filters.empty()) filters += "\n";
    filters +=
        base::text::replace_invalid_utf8(filter.name) + " (" + patterns_of(filter, " ") + ")";
  }
  switch (kind) {
    case base::dialogs::DialogKind::Open:
      args.emplace_back("--getopenfilename");
      args.push_back(with_slash(start));
      break;
    case base::dialogs::DialogKind::Save:
      args.emplace_back("--getsavefilename");
      args.push_back(with_slash(start) + safe_suggested_name(request.default_name));
      break;
    case base::dialogs::DialogKind::Folder:
      args.emplace_back("--getexistingdirectory");
      args.push_back(with_slash(start));
      // Returns before the filters are added, as they have no meaning when picking a folder. For
      // the other kinds they must follow the start path, because the arguments are told apart by
      // position.
      return args;
  }
  if (!filters.empty()) args.push_back(filters);
  return args;
}

// Appends the first extension of the first filter when the name has none: "/home/a/pic" becomes
// "/home/a/pic.png", while "pic.v2" is kept because ".v2" counts as an extension. A leading dot
// alone does not, so ".notes" becomes ".notes.png".
fs::path with_default_extension(const fs::path& chosen,
                                const base::dialogs::DialogRequest& request) {
  if (request.filters.empty() || request.filters.front().extensions.empty()) return chosen;
  if (!chosen.has_filename() || chosen.has_extension()) return chosen;
  const std::string& ext = request.filters.front().extensions.front();
  if (ext.empty() || ext == "*") return chosen;
  fs::path named = chosen;
  named += "." + ext;
  std::error_code ec;
  // The user agreed to the chosen name, not to the longer one, so an existing file must not be
  // replaced through it. symlink_status does not follow links, so a dangling link counts as
  // existing; a lookup that fails for another reason, such as a denied folder, also keeps the
  // chosen name.
  if (fs::symlink_status(named, ec).type() != fs::file_type::not_found) {
    base::log::info(TARGET,
                    "the saved name has no extension and a file with one exists; kept as chosen",
                    {base::log::field("path", chosen.string())});
    return chosen;
  }
  return named;
}

// Exactly one closing newline is removed: "/home/a/x.png\n" is accepted, while two lines, or a
// name that itself ends in a newline, are refused rather than guessed at. A null byte is refused
// because system calls would cut the path there.
std::optional<fs::path> read_helper_answer(std::string_view printed) {
  if (printed.find('\0') != std::string_view::npos) return std::nullopt;
  if (printed.ends_with('\n')) printed.remove_suffix(1);
  if (printed.empty() || printed.find('\n') != std::string_view::npos) return std::nullopt;
  if (printed.front() != '/') return std::nullopt;
  return fs::path(std::string(printed));
}

std::optional<fs::path> path_of_file_uri(std::string_view uri) {
  constexpr std::string_view SCHEME = "file://";
  if (uri.size() < SCHEME.size()) return std::nullopt;
  for (std::size_t i = 0; i < SCHEME.size(); ++i) {
    const char c = uri[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != SCHEME[i]) return std::nullopt;
  }
  std::string_view rest = uri.substr(SCHEME.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view host = rest.substr(0, slash);
  if (!host.empty() && host != "localhost") return std::nullopt;
  rest = rest.substr(slash);
  std::string path;
  path.reserve(rest.size());
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    // Unescaped, '?' and '#' would begin a query or a fragment, which a file path does not have.
    // In a file name they arrive as %3F and %23 and are decoded below.
    if (c == '?' || c == '#' || c == '\0') return std::nullopt;
    if (c != '%') {
      path.push_back(c);
      continue;
    }
    // Both digits must lie inside the text: in "/a%4" the sign is at 2 and 2 + 2 reaches the size
    // 4, so it is refused; "/a%41" has size 5 and passes.
    if (i + 2 >= rest.size()) return std::nullopt;
    const int hi = hex(rest[i + 1]);
    const int lo = hex(rest[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Decoding is by byte, not by character: %C3%A9 gives 12*16+3 = 195 and 10*16+9 = 169,
    // together the UTF-8 form of one letter.
    const char decoded = static_cast<char>(hi * 16 + lo);
    if (decoded == '\0') return std::nullopt;
    path.push_back(decoded);
    i += 2;
  }
  if (path.empty() || path.front() != '/') return std::nullopt;
  return fs::path(path);
}

// ---- the requests -------------------------------------------------------------------------------

struct DesktopDialogs::Shared {
  // The constructors fill config and fallback before any worker starts and they are not changed
  // afterwards, so workers read them without the mutex.
  DesktopConfig config;
  std::shared_ptr<base::dialogs::FileDialogs> fallback;

  // Guards probe, choice, stopping, children and threads.
  std::mutex mutex;
  std::optional<ChainProbe> probe;  // set once, by the first request
  std::optional<ChainChoice> choice;
  bool stopping = false;
  // Running helpers. Each pid is also the id of the helper's process group, which the destructor
  // signals.
  std::set<pid_t> children;
  struct Worker {
    std::thread thread;
    // Set by the worker as its last step, so that ask() can join ended threads without waiting for
    // an open dialog.
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> threads;
  detail::PortalStops portal_stops;

  // Probing happens outside the lock, so a slow answer from the bus does not block other requests
  // or the destructor. Two early requests may therefore both probe; the first to take the lock
  // again stores its result and the other adopts it.
  ChainChoice decide() {
    {
      std::lock_guard lock(mutex);
      if (choice) return *choice;
    }
    ChainProbe found;
    if (config.bus_address) found.portal = portal_available(*config.bus_address);
    // The search stops at the first usable link, so an empty zenity or kdialog entry may also mean
    // that it was not looked for.
    if (!found.portal) {
      found.zenity = find_program(config.path_variable, "zenity");
      if (!found.zenity) found.kdialog = find_program(config.path_variable, "kdialog");
    }
    std::lock_guard lock(mutex);
    if (!choice) {
      probe = found;
      choice = choose_chain(found);
      base::log::info(TARGET, "file dialogs chosen",
                      {base::log::field("chain", to_string(*choice)),
                       base::log::field("helper", found.zenity    ? found.zenity->string()
                                                  : found.kdialog ? found.kdialog->string()
                                                                  : std::string())});
    }
    return *choice;
  }

  // Starts the helper, collects what it prints and waits for its end, blocking the worker for as
  // long as the dialog is open. An empty result covers cancellation, a failed start and an
  // unusable answer alike.
  std::optional<fs::path> run_helper(const std::vector<std::string>& args) {
    int pipe_fds[2] = {-1, -1};
    // Close-on-exec keeps both ends out of other children started meanwhile; one holding the write
    // end would delay the end of input. The copy made onto standard output does not carry the
    // flag, so the helper keeps that one.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // A group of its own, so ending it ends whatever it started too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means that the child's own pid becomes the group id, which is what kill(-pid) in the
    // destructor counts on.
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    int spawned = 0;
    {
      // Testing stopping, starting the child and recording it form one step under the lock.
      // Otherwise the destructor could run between them, miss the new child and then wait for a
      // dialog nobody closes.
      std::lock_guard lock(mutex);
      spawned = stopping
                    ? ECANCELED
                    : ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
      if (spawned == 0) children.insert(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipe_fds[1]);
    if (spawned != 0) {
      ::close(pipe_fds[0]);
      base::log::warn(TARGET, "the file dialog helper could not be started",
                      {base::log::field("program", args.front()),
                       base::log::field("error", std::generic_category().message(spawned))});
      return std::nullopt;
    }
    std::string printed;
    bool too_long = false;
    std::array<char, 4096> buffer{};
    // Reads until every write end is closed; the parent's own copy was closed above, as it would
    // otherwise keep this loop waiting forever.
    for (;;) {
      const ssize_t n = ::read(pipe_fds[0], buffer.data(), buffer.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (printed.size() + static_cast<std::size_t>(n) > MAX_HELPER_OUTPUT) {
        too_long = true;
        continue;  // keep draining, so the helper is not stuck on a full pipe
      }
      printed.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    // Reaps the child so that no zombie remains; a signal may interrupt the wait, which is then
    // repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    {
      std::lock_guard lock(mutex);
      children.erase(pid);
    }
    // A helper ended by the destructor's SIGTERM did not exit normally, so it also counts as
    // cancelled.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;  // cancelled
    auto path = too_long ? std::nullopt : read_helper_answer(printed);
    if (!path) {
      base::log::warn(TARGET, "the file dialog helper's answer is not one path; taken as cancelled",
                      {base::log::field("program", args.front()),
                       base::log::field("bytes", static_cast<std::uint64_t>(printed.size()))});
    }
    return path;
  }

  // Runs one request to its answer; the fallback answers by itself, later.
  void run(base::dialogs::DialogKind kind, const base::dialogs::DialogRequest& request,
           const base::dialogs::Answer& answer) {
    // After this call probe and choice no longer change, so the code below reads the probe without
    // the lock.
    const ChainChoice chosen = decide();
    const base::dialogs::Answer& helper_answer = answer;
    // The desktop's dialogs may hand back a name without an extension; the in-app save mode adds
    // it itself.
    const base::dialogs::Answer saved = [&](std::optional<fs::path> p) {
      if (p && kind == base::dialogs::DialogKind::Save) p = with_default_extension(*p, request);
      helper_answer(std::move(p));
    };
    const base::dialogs::Answer& answer_of_helper = saved;
    switch (chosen) {
      case ChainChoice::Portal:
        // The bus address is present here: decide() looks for the portal only with an address, and
        // the constructor taking a probe clears the portal without one.
        answer_of_helper(
            detail::run_portal_request(*config.bus_address, kind, request, portal_stops));
        return;
      case ChainChoice::Zenity:
        answer_of_helper(run_helper(zenity_arguments(*probe->zenity, kind, request, config.home)));
        return;
      case ChainChoice::Kdialog:
        answer_of_helper(
            run_helper(kdialog_arguments(*probe->kdialog, kind, request, config.home)));
        return;
      case ChainChoice::Fallback:
        break;
    }
    // With no helper and no fallback the request is answered as cancelled, so the caller is not
    // left waiting.
    if (!fallback) {
      answer(std::nullopt);
      return;
    }
    switch (kind) {
      case base::dialogs::DialogKind::Open:
        fallback->open_file(request, answer);
        break;
      case base::dialogs::DialogKind::Save:
        fallback->save_file(request, answer);
        break;
      case base::dialogs::DialogKind::Folder:
        fallback->pick_folder(request, answer);
        break;
    }
  }
};

DesktopDialogs::DesktopDialogs(DesktopConfig config,
                               std::shared_ptr<base::dialogs::FileDialogs> fallback)
    : shared_(std::make_shared<Shared>()) {
  shared_->config = std::move(config);
  shared_->fallback = std::move(fallback);
}

DesktopDialogs::DesktopDialogs(DesktopConfig config,
                               std::shared_ptr<base::dialogs::FileDialogs> fallback,
                               ChainProbe probe)
    : DesktopDialogs(std::move(config), std::move(fallback)) {
  if (probe.portal && !shared_->config.bus_address) probe.portal = false;
  // The choice must be taken before the probe is moved from on the next line. With it set,
  // decide() returns at once and never probes.
  shared_->choice = choose_chain(probe);
  shared_->probe = std::move(probe);
}

// Closes open helpers and portal requests, then waits for every worker. The order matters:
// stopping is set first so that no new helper starts, and the mutex is released before joining
// because a worker needs it to remove its child from the set.
DesktopDialogs::~DesktopDialogs() {
  std::vector<Shared::Worker> threads;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    for (pid_t pid : shared_->children) ::kill(-pid, SIGTERM);
    threads = std::exchange(shared_->threads, {});
  }
  shared_->portal_stops.stop_all();
  for (auto& w : threads) {
    if (w.thread.joinable()) w.thread.join();
  }
}

// Empty until the first request has decided, unless a probe was given to the constructor.
std::optional<ChainChoice> DesktopDialogs::choice() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->choice;
}

void DesktopDialogs::open_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) {
  ask(base::dialogs::DialogKind::Open, std::move(request), std::move(answer));
}
void DesktopDialogs::save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) {
  ask(base::dialogs::DialogKind::Save, std::move(request), std::move(answer));
}
void DesktopDialogs::pick_folder(base::dialogs::DialogRequest request,
                                 base::dialogs::Answer answer) {
  ask(base::dialogs::DialogKind::Folder, std::move(request), std::move(answer));
}

// Returns without waiting for the dialog: each request gets its own thread, and portal and helper
// answers are called on that thread, not the caller's. The thread holds its own reference to the
// shared state.
void DesktopDialogs::ask(base::dialogs::DialogKind kind, base::dialogs::DialogRequest request,
                         base::dialogs::Answer answer) {
  // An empty answer is replaced by one that does nothing, so the code further on can call it
  // without testing.
  if (!answer) answer = [](std::optional<fs::path>) {};
  std::lock_guard lock(shared_->mutex);
  if (shared_->stopping) return;
  // Threads of requests that have ended are joined here, so the list stays short.
  std::erase_if(shared_->threads, [](Shared::Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  try {
    std::thread worker(
        [shared = shared_, kind, request = std::move(request), answer = std::move(answer), done] {
          // A dialog that throws still answers, once: the answer is shared with the fallback,
          // which may keep it past this thread.
          auto answered = std::make_shared<std::atomic<bool>>(false);
          base::dialogs::Answer once = [answered, answer](std::optional<fs::path> p) {
            // exchange returns the previous value, so only the first call gets through. If the
            // answer was already given and something throws afterwards, the empty answer from the
            // handler below is dropped.
            if (answered->exchange(true)) return;
            answer(std::move(p));
          };
          try {
            shared->run(kind, request, once);
          } catch (const std::exception& e) {
            base::log::error(TARGET, "a file dialog failed", {base::log::field("error", e.what())});
            once(std::nullopt);
          }
          // Must stay last: once this is true, ask() may join the thread while holding the mutex,
          // so nothing after it may need that lock.
          done->store(true);
        });
    shared_->threads.push_back({std::move(worker), std::move(done)});
  } catch (const std::system_error& e) {
    base::log::error(TARGET, "no thread for a file dialog", {base::log::field("error", e.what())});
  }
}

}  // namespace tavro::platform::dialogs
