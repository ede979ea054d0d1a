/*
 * Carries live training games from the running program to a reader on the same machine. A live
 * game is flattened into a FeedGame, Publisher says when a new text is due, and publish_snapshot
 * stores that text in the handle shared with the server thread. At the other end http_get_games
 * fetches the text over loopback and reads it back into a Snapshot. The shared text is touched
 * here only under its lock.
 */
#include "services/feed.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/log.h"
#include "i18n/localizer.h"

namespace tavro::services::feed {
namespace {}  // namespace

FeedGame to_feed_game(const LiveGameView& game) {
  FeedGame g;
  g.id = game.id;
  g.width = game.width;
  g.height = game.height;
  const std::size_t n = static_cast<std::size_t>(game.width) * game.height;
  g.stones.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Missing points count as empty and surplus ones are ignored, so stones always has width *
    // height characters. A 9 by 9 game with 80 points still gives 81, the last being '.'.
    const std::uint8_t p = i < game.points.size() ? game.points[i] : 0;
    g.stones += p == 1 ? 'X' : p == 2 ? 'O' : '.';
  }
  g.last = game.last_move;
  g.label = i18n::tr("training-move", {{"number", game.moves_played}});
  // A NaN or infinite rate is dropped here, so the reader sees no rate at all.
  if (game.latest_winrate && std::isfinite(*game.latest_winrate)) g.winrate = game.latest_winrate;
  g.ended = game.finished || game.stopped;
  g.result = game.result;
  return g;
}

std::optional<std::string> empty_message(bool has_games, bool running) {
  if (has_games) return std::nullopt;
  return i18n::tr(running ? "training-waiting" : "training-screensaver-start");
}

void publish_snapshot(FeedHandle& handle, const Snapshot& snapshot) {
  // The text is built before the lock is taken, so a reader waits only for the move.
  std::string text = to_json(snapshot);
  std::lock_guard lock(handle.text->lock);
  handle.text->text = std::move(text);
}

std::string current_text(const FeedHandle& handle) {
  std::lock_guard lock(handle.text->lock);
  return handle.text->text;
}

// Only answers the question and records nothing. The caller must call published() after
// publishing, or the interval never starts.
Publisher::Step Publisher::step(Clock::time_point now, bool dirty, bool has_handle) const {
  if (!dirty || !has_handle) return {};
  if (last_) {
    // With the last publication 100 ms ago this asks for a wait of 150 ms; at exactly 250 ms it
    // publishes.
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *last_);
    if (elapsed < PUBLISH_INTERVAL) return Step{false, PUBLISH_INTERVAL - elapsed};
  }
  return Step{true, std::nullopt};
}

std::string poll_request(std::uint16_t port) {
  return fmt::format("GET {} HTTP/1.0\r\nHost: 127.0.0.1:{}\r\n\r\n", "/v1/games", port);
}

std::expected<Snapshot, PollError> http_get_games(std::uint16_t port, const PollOptions& options) {
  auto fail = [](PollError::Kind kind, std::string detail) {
    return std::unexpected(PollError{kind, std::move(detail)});
  };
  using K = PollError::Kind;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return fail(K::Network, fmt::format("socket: {}", std::strerror(errno)));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // One deadline covers connecting, sending and receiving. If connecting takes 500 ms of the
  // default 2000, 1500 ms remain for the rest.
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  auto left_ms = [&] {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    // Clamped at zero because poll takes a negative timeout as a wait without end.
    return static_cast<int>(std::max<long long>(0, left));
  };
  // The socket does not block, so EINPROGRESS is the normal answer and the outcome is collected
  // below.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    return fail(K::Network, fmt::format("connect: {}", std::strerror(errno)));
  }
  pollfd p{fd, POLLOUT, 0};
  if (::poll(&p, 1, left_ms()) <= 0) return fail(K::TimedOut, "connect: timed out");
  // Becoming writable only means that the attempt has ended. A refused connection shows up in
  // SO_ERROR.
  int err = 0;
  socklen_t len = sizeof err;
  ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
  if (err != 0) return fail(K::Network, fmt::format("connect: {}", std::strerror(err)));
  const std::string request = poll_request(port);
  std::size_t sent = 0;
  while (sent < request.size()) {
    // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end the
    // process.
    ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        p = {fd, POLLOUT, 0};
        if (::poll(&p, 1, left_ms()) <= 0) return fail(K::TimedOut, "send: timed out");
        continue;
      }
      return fail(K::Network, fmt::format("send: {}", std::strerror(errno)));
    }
    sent += static_cast<std::size_t>(n);
  }
  std::string answer;
  char buf[8192];
  while (true) {
    p = {fd, POLLIN, 0};
    int ready = ::poll(&p, 1, left_ms());
    if (ready <= 0) return fail(K::TimedOut, "the feed did not answer in time");
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    // The peer closing the connection marks the end of the answer; Content-Length is not
    // consulted.
    if (n == 0) break;
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return fail(K::Network, fmt::format("recv: {}", std::strerror(errno)));
    }
    answer.append(buf, static_cast<std::size_t>(n));
    // The limit counts the head as well as the body, and it is tested after each block is
    // appended.
    if (answer.size() > options.max_bytes)
      return fail(K::TooLarge,
                  fmt::format("the feed's answer is larger than {} bytes", options.max_bytes));
  }
  auto line_end = answer.find("\r\n");
  auto head_end = answer.find("\r\n\r\n");
  if (line_end == std::string::npos || head_end == std::string::npos)
    return fail(K::NoHead, "the feed's answer has no head");
  // The spaces keep 200 from matching inside a longer number.
  if (answer.substr(0, line_end).find(" 200 ") == std::string::npos) {
    return fail(K::Status, fmt::format("the feed answered {}", answer.substr(0, line_end)));
  }
  auto snapshot = read_snapshot(std::string_view(answer).substr(head_end + 4));
  if (!snapshot) return fail(K::Reply, to_string(snapshot.error()));
  return std::move(*snapshot);
}

}  // namespace tavro::services::feed
