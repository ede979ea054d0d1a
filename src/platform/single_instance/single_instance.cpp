#include "platform/single_instance/single_instance.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "base/log.h"
#include "base/overloaded.h"
#include "base/text.h"
#include "base/utf8.h"

namespace tavro::platform::single_instance {
namespace {

constexpr std::string_view TARGET = "tavro_app::single_instance";

std::string errno_text(int err) { return std::error_code(err, std::system_category()).message(); }

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) {
      reset();
      fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
  }
  ~Fd() { reset(); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

std::mutex g_slot_mutex;
std::unique_ptr<Fd> g_listener;

bool starts_with_ascii_ci(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::expected<sockaddr_un, std::string> make_address(const std::filesystem::path& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string& s = path.native();
  if (s.empty() || s.size() >= sizeof addr.sun_path)
    return std::unexpected("the socket path is too long");
  std::memcpy(addr.sun_path, s.data(), s.size());
  return addr;
}

// The user id of the process at the other end of a connected socket.
std::optional<uid_t> peer_uid(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return std::nullopt;
  return cred.uid;
}

// Writes all of `data`; false on any failure (a time-out included).
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads up to and including a line feed, at most `limit` bytes. The error is the system's text, or
// a text of its own for an over-long line or an early end.
std::expected<std::string, std::string> read_line(int fd, std::size_t limit) {
  std::string line;
  char buf[8192];
  for (;;) {
    std::size_t room = limit - line.size();
    if (room == 0) return std::unexpected("the line is too long");
    ssize_t n = ::recv(fd, buf, std::min(room, sizeof buf), 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return std::unexpected("timed out");
      return std::unexpected(errno_text(errno));
    }
    if (n == 0) return line;  // end of stream: what came is the line
    std::string_view got(buf, static_cast<std::size_t>(n));
    auto lf = got.find('\n');
    if (lf != std::string_view::npos) {
      line.append(got.substr(0, lf + 1));
      return line;
    }
    line.append(got);
  }
}

bool owned_private_folder(const std::filesystem::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Creates `dir` (one level) with mode 0700 unless it exists; then it must be a private folder of
// ours.
bool ensure_private_folder(const std::filesystem::path& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  return owned_private_folder(dir);
}

std::uint64_t fnv1a(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

// A lock file beside the socket, held through an open file of its own (flock): `decision` is held
// by a starting process while it finds out whether a copy listens and, when none does, binds the
// socket; `starting` is held by the copy that bound it until its accept thread runs.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path)
      : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {}
  // Waits at most `wait` for the lock; false when it could not be had (or there is no file).
  bool lock(int operation, std::chrono::milliseconds wait) {
    if (!fd_.valid()) return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_.get(), operation | LOCK_NB) != 0) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
        return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void unlock() { fd_.reset(); }

 private:
  Fd fd_;
};

std::unique_ptr<FileLock> g_starting;  // beside g_listener, under g_slot_mutex

// True while the copy that bound the socket has not yet started answering (it holds the starting
// lock from binding until its accept thread runs).
bool winner_starting(const std::filesystem::path& starting) {
  Fd fd(::open(starting.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd.valid()) return false;
  if (::flock(fd.get(), LOCK_SH | LOCK_NB) == 0) return false;
  return errno == EWOULDBLOCK;
}

std::filesystem::path beside(const std::filesystem::path& sock, std::string_view suffix) {
  return std::filesystem::path(sock.native() + std::string(suffix));
}

// What lies at a socket name.
enum class Slot : std::uint8_t { Free, Ours, Taken };
struct SlotState {
  Slot slot = Slot::Free;
  std::string what;  // for a taken name: what takes it
};
SlotState look_at(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return {Slot::Taken, errno_text(errno)};
  }
  if (S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) return {Slot::Ours, {}};
  if (S_ISSOCK(st.st_mode)) return {Slot::Taken, "a socket of another user"};
  if (S_ISLNK(st.st_mode)) return {Slot::Taken, "a symbolic link"};
  if (S_ISREG(st.st_mode)) return {Slot::Taken, "a regular file"};
  if (S_ISDIR(st.st_mode)) return {Slot::Taken, "a folder"};
  return {Slot::Taken, "a special file"};
}

// Binds a listening socket at `path`, replacing a socket of ours left there (a copy that ended, or
// the copy a new instance takes over from).
std::expected<Fd, std::string> bind_listener(const std::filesystem::path& path) {
  auto addr = make_address(path);
  if (!addr) return std::unexpected(addr.error());
  for (int attempt = 0; attempt < 2; ++attempt) {
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid()) return std::unexpected(errno_text(errno));
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) == 0) {
      if (::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), 64) != 0) {
        return std::unexpected(errno_text(errno));
      }
      return fd;
    }
    int err = errno;
    if (err != EADDRINUSE || attempt == 1) return std::unexpected(errno_text(err));
    if (look_at(path).slot != Slot::Ours) return std::unexpected("another file occupies the path");
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::unexpected(errno_text(errno));
  }
  return std::unexpected("the socket path stays occupied");
}

// How a hand-over failed: the copy is gone (the connection ended without an answer, so another
// round may find the socket stale or a new copy there), or it is there but would not take it.
struct HandOverFailure {
  std::string text;
  bool gone = false;
};

// Body of the hand-off thread: the line out, one answer line in. A read that times out while the
// copy is still starting (see winner_starting) is tried again, up to STARTING_WAIT in all.
std::expected<void, HandOverFailure> hand_over(Fd stream, const std::string& line,
                                               const std::filesystem::path& starting) {
  if (auto t = set_timeouts(stream.get()); !t)
    return std::unexpected(HandOverFailure{t.error().message()});
  if (!write_all(stream.get(), line))
    return std::unexpected(HandOverFailure{errno_text(errno), true});
  const auto give_up = std::chrono::steady_clock::now() + STARTING_WAIT;
  auto answer = read_line(stream.get(), MAX_ANSWER);
  // A copy seen starting gets one more time-out once it has started: it answers the launches
  // queued meanwhile one after the other.
  bool seen_starting = false, grace = false;
  while (!answer && answer.error() == "timed out" && std::chrono::steady_clock::now() < give_up) {
    if (winner_starting(starting)) {
      seen_starting = true;
    } else if (seen_starting && !grace) {
      grace = true;
    } else {
      break;
    }
    answer = read_line(stream.get(), MAX_ANSWER);
  }
  if (!answer) return std::unexpected(HandOverFailure{answer.error()});
  if (answer->empty()) return std::unexpected(HandOverFailure{"the running copy refused", true});
  if (!is_utf8(*answer))
    return std::unexpected(HandOverFailure{"stream did not contain valid UTF-8"});
  if (base::text::trim_end(*answer) != "ok")
    return std::unexpected(HandOverFailure{"the running copy refused"});
  return {};
}

// Connects to a socket of ours; none when nobody listens there.
std::optional<Fd> connect_to(const std::filesystem::path& sock) {
  auto addr = make_address(sock);
  if (!addr) return std::nullopt;
  Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!fd.valid()) return std::nullopt;
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*addr), sizeof *addr) != 0)
    return std::nullopt;
  return fd;
}

// Hands the line over on a connected stream in the thread "tavro-hand-over", waiting for the
// answer as long as the thread may take.
std::expected<void, HandOverFailure> offer(Fd fd, const std::string& line,
                                           const std::filesystem::path& starting) {
  // What we open is only handed to a copy run by this same user.
  auto uid = peer_uid(fd.get());
  if (!uid || *uid != ::getuid())
    return std::unexpected(HandOverFailure{"the socket belongs to another user"});
  using Result = std::expected<void, HandOverFailure>;
  auto result = std::make_shared<std::promise<Result>>();
  auto future = result->get_future();
  try {
    std::thread([result, stream = std::move(fd), line, starting]() mutable {
      runtime::name_this_thread("tavro-hand-over");
      result->set_value(hand_over(std::move(stream), line, starting));
    }).detach();
  } catch (const std::system_error& e) {
    return std::unexpected(HandOverFailure{e.what()});
  }
  if (future.wait_for(STARTING_WAIT + 2 * TIMEOUT) != std::future_status::ready) {
    return std::unexpected(HandOverFailure{"the running copy did not answer"});
  }
  return future.get();
}

void serve(runtime::UiEventSender sender, Fd stream) {
  if (!set_timeouts(stream.get())) return;
  auto uid = peer_uid(stream.get());
  if (!uid || *uid != ::getuid()) return;
  auto line = read_line(stream.get(), MAX_LINE);
  if (!line || line->empty() || line->back() != '\n') return;
  auto launch = parse_command_line(*line);
  if (!launch) return;
  runtime::post_ui_event(sender, runtime::ui_event::LaunchReceived{*launch});
  (void)write_all(stream.get(), "ok\n");
}

void accept_loop(Fd listener, runtime::UiEventSender sender) {
  runtime::name_this_thread("tavro-instance");
  for (;;) {
    int c = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) {
      if (errno == EBADF || errno == EINVAL) return;
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      continue;
    }
    Fd conn(c);
    try {
      std::thread([sender, s = std::move(conn)]() mutable {
        runtime::name_this_thread("tavro-instance-request");
        serve(std::move(sender), std::move(s));
      }).detach();
    } catch (const std::system_error& e) {
      base::log::warn(TARGET, fmt::format("could not answer a launch: {}", e.what()));
    }
  }
}

std::string to_hex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(DIGITS[c >> 4]);
    out.push_back(DIGITS[c & 0xF]);
  }
  return out;
}

std::optional<std::string> from_hex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

}  // namespace

bool is_utf8(std::string_view s) { return base::text::is_valid_utf8(s); }

std::optional<std::string> command_line(const Launch& launch) {
  nlohmann::json j = std::visit(base::overloaded{
                                    [](const Launch::Path& p) -> nlohmann::json {
                                      // A name that is not UTF-8 goes as its bytes, in hex.
                                      if (!is_utf8(p.path.native()))
                                        return {{"PathBytes", to_hex(p.path.native())}};
                                      return {{"Path", p.path.native()}};
                                    },
                                    [](const Launch::Link& l) -> nlohmann::json {
                                      return {{"Link", l.url}};
                                    },
                                    [](const Launch::Show&) -> nlohmann::json { return "Show"; },
                                },
                                launch.request);
  if (const auto* l = std::get_if<Launch::Link>(&launch.request); l && !is_utf8(l->url))
    return std::nullopt;
  return std::string(GREETING) + " " + j.dump() + "\n";
}

std::optional<Launch> parse_command_line(std::string_view raw) {
  if (!is_utf8(raw)) return std::nullopt;
  std::string text(tavro::base::text::trim_end(raw));
  if (text.size() <= GREETING.size() || text.compare(0, GREETING.size(), GREETING) != 0 ||
      text[GREETING.size()] != ' ') {
    return std::nullopt;
  }
  auto j = nlohmann::json::parse(text.begin() + static_cast<std::ptrdiff_t>(GREETING.size() + 1),
                                 text.end(), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  if (j.is_string()) {
    if (j.get<std::string>() == "Show") return Launch{Launch::Show{}};
    return std::nullopt;
  }
  if (!j.is_object() || j.size() != 1) return std::nullopt;
  auto only = j.begin();
  const std::string key = only.key();
  if (!only.value().is_string()) return std::nullopt;
  std::string s = only.value().get<std::string>();
  if (s.empty() || s.find('\0') != std::string::npos) return std::nullopt;
  if (key == "PathBytes") {
    auto bytes = from_hex(s);
    if (!bytes || bytes->empty() || bytes->find('\0') != std::string::npos) return std::nullopt;
    std::filesystem::path p(std::move(*bytes));
    if (!p.is_absolute()) return std::nullopt;
    return Launch{Launch::Path{p}};
  }
  if (key == "Path") {
    std::filesystem::path p(s);
    if (!p.is_absolute()) return std::nullopt;
    return Launch{Launch::Path{p}};
  }
  if (key == "Link") {
    if (!starts_with_ascii_ci(s, "http://") && !starts_with_ascii_ci(s, "https://"))
      return std::nullopt;
    for (unsigned char c : s) {
      if (c < 0x20 || c == 0x7F || c == ' ') return std::nullopt;
    }
    return Launch{Launch::Link{s}};
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> socket_path(const std::filesystem::path& settings_dir,
                                                 const char* runtime_dir) {
  constexpr std::size_t LIMIT = sizeof(sockaddr_un{}.sun_path) - 1;
  if (runtime_dir != nullptr && *runtime_dir != '\0') {
    std::filesystem::path base(runtime_dir);
    if (base.is_absolute() && owned_private_folder(base)) {
      std::error_code ec;
      auto key_source = std::filesystem::absolute(settings_dir, ec).lexically_normal();
      if (ec) key_source = settings_dir;
      auto key_text = key_source.native();
      while (key_text.size() > 1 && key_text.back() == '/') key_text.pop_back();
      auto folder = base / "tavro";
      auto keyed = folder / fmt::format("{:016x}", fnv1a(key_text));
      auto sock = keyed / "tavro.sock";
      if (sock.native().size() <= LIMIT && ensure_private_folder(folder) &&
          ensure_private_folder(keyed)) {
        return sock;
      }
    }
  }
  auto beside = settings_dir / "tavro.sock";
  if (beside.native().size() > LIMIT) return std::nullopt;
  return beside;
}

std::optional<std::filesystem::path> socket_path(const std::filesystem::path& settings_dir) {
  return socket_path(settings_dir, std::getenv("XDG_RUNTIME_DIR"));
}

std::vector<std::filesystem::path> socket_names(const std::filesystem::path& sock) {
  std::vector<std::filesystem::path> names{sock};
  const std::string stem = sock.stem().native(), ext = sock.extension().native();
  for (int i = 1; i < SOCKET_NAMES; ++i) {
    auto name = sock.parent_path() / fmt::format("{}-{}{}", stem, i, ext);
    if (!make_address(name)) break;
    names.push_back(std::move(name));
  }
  return names;
}

bool offer_launch(const std::filesystem::path& settings_path, const Launch& launch,
                  bool new_instance) {
  auto dir = settings_path.parent_path();
  if (dir.empty()) return true;
  // The settings folder is made first: the socket name is keyed by it, and it is where the socket
  // lies when there is no runtime folder.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  auto sock = socket_path(dir);
  if (!sock) return true;
  const auto names = socket_names(*sock);
  const auto starting = beside(*sock, ".starting");
  const auto line = command_line(launch);
  // Without a line nothing can be handed over: the process starts and listens.
  bool take_over = new_instance || !line;
  if (!line && !new_instance)
    base::log::debug(TARGET, "no running copy took the launch: not a Unicode link");
  std::vector<std::filesystem::path> told;  // taken names already reported
  for (int round = 0; round < HAND_OVER_ROUNDS; ++round) {
    // Deciding who listens is done under the folder's lock, so that of launches started at one
    // moment exactly one binds and the others find it listening (its queue holds them until it
    // answers).
    FileLock decision(beside(*sock, ".lock"));
    if (!decision.lock(LOCK_EX, DECISION_WAIT))
      base::log::debug(TARGET, "deciding without the instance lock");
    std::optional<std::filesystem::path> bind_at;
    std::optional<Fd> connected;
    for (const auto& name : names) {
      const auto state = look_at(name);
      if (state.slot == Slot::Taken) {
        if (std::find(told.begin(), told.end(), name) == told.end()) {
          told.push_back(name);
          base::log::warn(TARGET,
                          fmt::format("{} is {}, not a socket of this program; later launches "
                                      "are handed over under another name",
                                      name.string(), state.what));
        }
        continue;
      }
      if (state.slot == Slot::Ours && !take_over) {
        if (auto fd = connect_to(name)) {
          connected = std::move(fd);
          break;
        }
      }
      bind_at = name;  // free, stale, or taken over
      break;
    }
    if (connected) {
      decision.unlock();
      auto outcome = offer(std::move(*connected), *line, starting);
      if (outcome) return false;
      base::log::debug(TARGET,
                       fmt::format("no running copy took the launch: {}", outcome.error().text));
      // A copy that went away may leave the socket to another: look again. One that is there but
      // silent or refusing is taken over.
      if (!outcome.error().gone) take_over = true;
      continue;
    }
    if (!bind_at) {
      base::log::warn(TARGET, "not listening for later launches: every socket name is taken");
      return true;
    }
    auto listener = bind_listener(*bind_at);
    if (!listener) {
      base::log::debug(TARGET,
                       fmt::format("not listening for later launches: {}", listener.error()));
      return true;
    }
    // Held until the accept thread runs, so that launches that connect meanwhile wait for it.
    auto starting_lock = std::make_unique<FileLock>(starting);
    (void)starting_lock->lock(LOCK_EX, std::chrono::milliseconds(0));
    std::lock_guard lock(g_slot_mutex);
    g_listener = std::make_unique<Fd>(std::move(*listener));
    g_starting = std::move(starting_lock);
    return true;
  }
  return true;
}

void listen(const runtime::UiEventSender& sender) {
  std::unique_ptr<Fd> listener;
  std::unique_ptr<FileLock> starting;
  {
    std::lock_guard lock(g_slot_mutex);
    listener = std::move(g_listener);
    starting = std::move(g_starting);
  }
  if (!listener) return;
  try {
    std::thread([l = std::move(*listener), sender]() mutable {
      accept_loop(std::move(l), std::move(sender));
    }).detach();
  } catch (const std::system_error& e) {
    base::log::warn(TARGET, fmt::format("could not listen for later launches: {}", e.what()));
  }
  // `starting` goes here: the launches waiting in the queue are answered from now on.
}

std::expected<void, std::error_code> set_timeouts(int fd) {
  timeval tv{};
  tv.tv_sec = TIMEOUT.count();
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0 ||
      ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) {
    if (errno == ENOPROTOOPT) return {};
    return std::unexpected(std::error_code(errno, std::system_category()));
  }
  return {};
}

}  // namespace tavro::platform::single_instance
