#pragma once
// platform/single_instance/single_instance.h: handing a launch to the copy of the program already
// running.
//
// One copy runs per settings folder. A starting process offers what it was asked to open to the
// running copy over a Unix-domain stream socket named "tavro.sock"; when the copy answers "ok" the
// starting process ends. When nobody answers, the starting process binds the socket itself and,
// once the App exists, listens for later launches on a thread of its own.
//
// The socket lives in the user's private runtime folder ($XDG_RUNTIME_DIR/tavro/<key>/tavro.sock,
// folders 0700, socket 0600), keyed by the settings folder so that copies with different data
// folders never meet; only when there is no usable runtime folder does it lie beside settings.json.
// Both sides check that the peer runs as the same user, and what the running copy receives is
// bounded and must be an absolute file path or an http(s) link.
//
// The line a starting process sends: "tavro-instance 1", a blank, the Launch as JSON
// ({"Path": "..."}, {"Link": "..."} or "Show") and a line feed; the answer is "ok" and a line feed.
// Both sides use 3-second read and write time-outs.
//
//   if (!single_instance::offer_launch(settings_path, launch, flags.new_instance)) return 0;
//   ... later, while the App is built:
//   single_instance::listen(ui_sender);
#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/launch.h"
#include "runtime/runtime.h"

namespace tavro::platform::single_instance {

using Launch = runtime::Launch;

inline constexpr std::string_view GREETING = "tavro-instance 1";
inline constexpr std::size_t MAX_LINE = 65'536;  // bytes the running copy reads at most
inline constexpr std::size_t MAX_ANSWER = 64;    // bytes the starting process reads at most
inline constexpr std::chrono::seconds TIMEOUT{3};
// How long a starting process waits for the answer of a copy that bound the socket but is still
// starting (its accept thread not yet running), beyond which it counts as silent.
inline constexpr std::chrono::seconds STARTING_WAIT{30};
// How long a starting process waits for the lock under which it decides who listens.
inline constexpr std::chrono::milliseconds DECISION_WAIT{5000};
// How often a launch is offered again when the copy it reached went away before answering.
inline constexpr int HAND_OVER_ROUNDS = 4;
// The socket's names: "tavro.sock", then "tavro-1.sock" and so on when something that is not a
// socket of this program lies at a name.
inline constexpr int SOCKET_NAMES = 4;

// The hand-off line for `launch`, or none when its path is not valid UTF-8.
std::optional<std::string> command_line(const Launch& launch);

// What the running copy accepts: the line (without its line feed; trailing white space allowed)
// must be the greeting, a blank and the JSON of a Launch whose path is absolute or whose link is an
// http(s) address. None for anything else.
std::optional<Launch> parse_command_line(std::string_view line);

// The names the socket may take, the first one first (those that fit a socket address).
std::vector<std::filesystem::path> socket_names(const std::filesystem::path& sock);

// Where the socket of the settings folder `settings_dir` lies; none when no usable name fits a
// socket address. `runtime_dir` is the user's runtime folder (XDG_RUNTIME_DIR); it is used only
// when it is an absolute folder owned by this user and closed to others.
std::optional<std::filesystem::path> socket_path(const std::filesystem::path& settings_dir,
                                                 const char* runtime_dir);
// The same with the process's XDG_RUNTIME_DIR.
std::optional<std::filesystem::path> socket_path(const std::filesystem::path& settings_dir);

// Returns true when this process must go on starting, false when a running copy took the launch.
// With `new_instance` nothing is handed over. When the process goes on, it binds the socket (taking
// over a stale one) and keeps the listener for `listen`. Who listens is decided under a lock file
// beside the socket ("tavro.sock.lock"), so that of launches started together exactly one goes on;
// the copy that bound the socket holds "tavro.sock.starting" until it answers, and launches that
// reached it wait for it that long (STARTING_WAIT at most). A name held by anything but a socket
// of this user is reported (a warning) and the next name is used.
bool offer_launch(const std::filesystem::path& settings_path, const Launch& launch,
                  bool new_instance);

// Starts the accept thread "tavro-instance" with the listener offer_launch kept; each accepted
// connection is served on a thread "tavro-instance-request" that posts one LaunchReceived event.
// Releases the starting lock. Does nothing when no listener is kept.
void listen(const runtime::UiEventSender& sender);

// Read and write time-outs of TIMEOUT on a connected socket.
std::expected<void, std::error_code> set_timeouts(int fd);

// True when the bytes are valid UTF-8.
bool is_utf8(std::string_view bytes);

}  // namespace tavro::platform::single_instance
