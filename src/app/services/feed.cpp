/*
 * Turns live games into a JSON snapshot, keeps the latest text for readers, and fetches and parses
 * such a snapshot from a port on the same machine. On the sending side, to_feed_game builds each
 * entry, Publisher::step says whether it is time, and publish_snapshot stores the text that
 * current_text hands out under the same lock. On the receiving side, http_get_games sends
 * poll_request, collects the answer and passes its body to read_snapshot. Failures come back as
 * text in std::expected, and to_json and read_snapshot must agree on field names and on null for
 * an absent value.
 */
#include "app/services/feed.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "app/base/log.h"
#include "app/i18n/localizer.h"
#include "provision/json_doc.h"

namespace tavro::services::feed {
namespace {

namespace json = provision::json;

// JSON has no NaN or infinity, so those become null. Otherwise to_chars writes the shortest text
// that reads back as the same double, at most 24 characters, which is why the buffer suffices and
// the error code is ignored.
void num(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, p);
}

void opt_str(std::string& out, const std::optional<std::string>& s) {
  if (s) json::append_quoted(out, *s);
  else out += "null";
}

// Looks up members of one JSON object and keeps the first error found. It holds a reference, so
// the object must outlive it. Callers fetch all their fields first, then test error once; only
// after that may pointers to required fields be dereferenced.
struct Fields {
  const json::Value& object;
  std::string_view record;
  std::string error;

  const json::Value* get(std::string_view name, bool required) {
    const json::Value* found = nullptr;
    // Scans to the end even after a match, since a second member of the same name is an error.
    // Members nobody asks for are ignored.
    for (const auto& [k, v] : object.members) {
      if (k != name) continue;
      if (found != nullptr) {
        if (error.empty()) error = fmt::format("duplicate field `{}` in struct {}", name, record);
        return nullptr;
      }
      found = &v;
    }
    // A member holding null counts as present here; the readers of optional fields test for null
    // themselves.
    if (found == nullptr && required && error.empty()) error = fmt::format("missing field `{}` in struct {}", name, record);
    return found;
  }
};

std::expected<std::uint8_t, std::string> as_u8(const json::Value& v, std::string_view what) {
  auto n = json::as_u64(v, what);
  if (!n) return std::unexpected(n.error());
  // Rejects instead of letting the cast wrap: 256 would otherwise become 0.
  if (*n > 255) return std::unexpected(fmt::format("invalid value: integer `{}`, expected u8 for {}", *n, what));
  return static_cast<std::uint8_t>(*n);
}

std::expected<FeedGame, std::string> read_game(const json::Value& v) {
  if (v.kind != json::Value::Kind::Object) return std::unexpected("invalid type: expected struct FeedGame");
  Fields f{v, "FeedGame", {}};
  FeedGame g;
  const auto* id = f.get("id", true);
  const auto* width = f.get("width", true);
  const auto* height = f.get("height", true);
  const auto* stones = f.get("stones", true);
  const auto* last = f.get("last", false);
  const auto* label = f.get("label", true);
  const auto* winrate = f.get("winrate", false);
  const auto* ended = f.get("ended", true);
  const auto* result = f.get("result", false);
  if (!f.error.empty()) return std::unexpected(f.error);
  auto s = json::as_string(*id, "`id`");
  if (!s) return std::unexpected(s.error());
  g.id = *s;
  auto w = as_u8(*width, "`width`");
  if (!w) return std::unexpected(w.error());
  g.width = *w;
  auto h = as_u8(*height, "`height`");
  if (!h) return std::unexpected(h.error());
  g.height = *h;
  auto st = json::as_string(*stones, "`stones`");
  if (!st) return std::unexpected(st.error());
  g.stones = *st;
  // An absent field and an explicit null both leave the optional empty; any other value must be an
  // array of exactly two small integers.
  if (last != nullptr && last->kind != json::Value::Kind::Null) {
    if (last->kind != json::Value::Kind::Array || last->items.size() != 2) return std::unexpected("`last` is not a pair");
    auto c = as_u8(last->items[0], "`last[0]`");
    if (!c) return std::unexpected(c.error());
    auto r = as_u8(last->items[1], "`last[1]`");
    if (!r) return std::unexpected(r.error());
    g.last = std::make_pair(*c, *r);
  }
  auto l = json::as_string(*label, "`label`");
  if (!l) return std::unexpected(l.error());
  g.label = *l;
  if (winrate != nullptr && winrate->kind != json::Value::Kind::Null) {
    auto x = json::as_f64(*winrate, "`winrate`");
    if (!x) return std::unexpected(x.error());
    g.winrate = *x;
  }
  auto e = json::as_bool(*ended, "`ended`");
  if (!e) return std::unexpected(e.error());
  g.ended = *e;
  if (result != nullptr && result->kind != json::Value::Kind::Null) {
    auto x = json::as_string(*result, "`result`");
    if (!x) return std::unexpected(x.error());
    g.result = *x;
  }
  return g;
}

}  // namespace

std::string to_json(const Snapshot& snapshot) {
  std::string out = "{\"status\":";
  json::append_quoted(out, snapshot.status);
  out += ",\"message\":";
  opt_str(out, snapshot.message);
  out += ",\"games\":[";
  for (std::size_t i = 0; i < snapshot.games.size(); ++i) {
    const auto& g = snapshot.games[i];
    if (i) out += ',';
    out += "{\"id\":";
    json::append_quoted(out, g.id);
    out += fmt::format(",\"width\":{},\"height\":{},\"stones\":", g.width, g.height);
    json::append_quoted(out, g.stones);
    out += ",\"last\":";
    if (g.last) out += fmt::format("[{},{}]", g.last->first, g.last->second);
    else out += "null";
    out += ",\"label\":";
    json::append_quoted(out, g.label);
    out += ",\"winrate\":";
    // A non-finite rate is written as null, which read_game takes as no rate.
    if (g.winrate) num(out, *g.winrate);
    else out += "null";
    out += g.ended ? ",\"ended\":true" : ",\"ended\":false";
    out += ",\"result\":";
    opt_str(out, g.result);
    out += '}';
  }
  out += "]}";
  return out;
}

std::expected<Snapshot, std::string> read_snapshot(std::string_view text) {
  auto doc = json::parse(text, 16);
  if (!doc) return std::unexpected(doc.error());
  if (doc->kind != json::Value::Kind::Object) return std::unexpected("invalid type: expected struct Snapshot");
  Fields f{*doc, "Snapshot", {}};
  const auto* status = f.get("status", true);
  const auto* message = f.get("message", false);
  const auto* games = f.get("games", true);
  if (!f.error.empty()) return std::unexpected(f.error);
  Snapshot s;
  auto st = json::as_string(*status, "`status`");
  if (!st) return std::unexpected(st.error());
  s.status = *st;
  if (message != nullptr && message->kind != json::Value::Kind::Null) {
    auto m = json::as_string(*message, "`message`");
    if (!m) return std::unexpected(m.error());
    s.message = *m;
  }
  if (games->kind != json::Value::Kind::Array) return std::unexpected("invalid type: `games` is not a sequence");
  // One bad game fails the whole snapshot, so a caller never gets a partial list.
  for (const auto& item : games->items) {
    auto g = read_game(item);
    if (!g) return std::unexpected(g.error());
    s.games.push_back(std::move(*g));
  }
  return s;
}

FeedGame to_feed_game(const LiveGameView& game) {
  FeedGame g;
  g.id = game.id;
  g.width = game.width;
  g.height = game.height;
  const std::size_t n = static_cast<std::size_t>(game.width) * game.height;
  g.stones.reserve(n);
  // Writes one character per point, so a 9 by 9 board gives 81. A points list that is too short is
  // filled up with '.', as is any value other than 1 or 2.
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t p = i < game.points.size() ? game.points[i] : 0;
    g.stones += p == 1 ? 'X' : p == 2 ? 'O' : '.';
  }
  g.last = game.last_move;
  g.label = i18n::tr("training-move", {{"number", game.moves_played}});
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
  // The text is built before the lock is taken, so readers wait only for the move.
  std::string text = to_json(snapshot);
  std::lock_guard lock(handle.text->lock);
  handle.text->text = std::move(text);
}

std::string current_text(const FeedHandle& handle) {
  std::lock_guard lock(handle.text->lock);
  return handle.text->text;
}

// Only reads last_, so asking has no effect on later answers. Without a previous publication it
// allows one at once.
Publisher::Step Publisher::step(Clock::time_point now, bool dirty, bool has_handle) const {
  if (!dirty || !has_handle) return {};
  if (last_) {
    // Truncating the elapsed time makes the wait slightly longer, never shorter: 99.7 ms counts as
    // 99.
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *last_);
    if (elapsed < PUBLISH_INTERVAL) return Step{false, PUBLISH_INTERVAL - elapsed};
  }
  return Step{true, std::nullopt};
}

// HTTP/1.0 without keep-alive has the server close the connection after its answer, and
// http_get_games relies on that to find the end.
std::string poll_request(std::uint16_t port) {
  return fmt::format("GET {} HTTP/1.0\r\nHost: 127.0.0.1:{}\r\n\r\n", "/v1/games", port);
}

// Blocks the calling thread, but one deadline covers connecting, sending and receiving together.
// The socket is non-blocking, so the waiting happens in poll, where the remaining time applies.
std::expected<Snapshot, std::string> http_get_games(std::uint16_t port, const PollOptions& options) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return std::unexpected(fmt::format("socket: {}", std::strerror(errno)));
  // Closes the socket on each of the many returns below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  auto left_ms = [&] {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    // Clamped at 0 because poll takes a negative timeout as wait without limit.
    return static_cast<int>(std::max<long long>(0, left));
  };
  // EINPROGRESS is the normal reply of a non-blocking connect that has yet to finish.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    return std::unexpected(fmt::format("connect: {}", std::strerror(errno)));
  }
  pollfd p{fd, POLLOUT, 0};
  if (::poll(&p, 1, left_ms()) <= 0) return std::unexpected("connect: timed out");
  // A failed connect also makes the socket writable, so only SO_ERROR tells whether it succeeded.
  int err = 0;
  socklen_t len = sizeof err;
  ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
  if (err != 0) return std::unexpected(fmt::format("connect: {}", std::strerror(err)));
  const std::string request = poll_request(port);
  std::size_t sent = 0;
  while (sent < request.size()) {
    // May take only part of the request, hence the loop. MSG_NOSIGNAL turns a closed peer into an
    // error return; without it SIGPIPE could end the process.
    ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        p = {fd, POLLOUT, 0};
        if (::poll(&p, 1, left_ms()) <= 0) return std::unexpected("send: timed out");
        continue;
      }
      return std::unexpected(fmt::format("send: {}", std::strerror(errno)));
    }
    sent += static_cast<std::size_t>(n);
  }
  std::string answer;
  char buf[8192];
  while (true) {
    p = {fd, POLLIN, 0};
    int ready = ::poll(&p, 1, left_ms());
    if (ready <= 0) return std::unexpected("the feed did not answer in time");
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n == 0) break;
    if (n < 0) {
      // Nothing to read after all: back to poll, still under the same deadline.
      if (errno == EAGAIN || errno == EINTR) continue;
      return std::unexpected(fmt::format("recv: {}", std::strerror(errno)));
    }
    answer.append(buf, static_cast<std::size_t>(n));
    // Checked after each read, so the text held exceeds the limit by at most one buffer before the
    // call gives up.
    if (answer.size() > options.max_bytes) return std::unexpected(fmt::format("the feed's answer is larger than {} bytes", options.max_bytes));
  }
  auto line_end = answer.find("\r\n");
  auto head_end = answer.find("\r\n\r\n");
  if (line_end == std::string::npos || head_end == std::string::npos) return std::unexpected("the feed's answer has no head");
  // Looks for the code with a space on both sides within the first line only, so a 200 in a header
  // or the body does not count.
  if (answer.substr(0, line_end).find(" 200 ") == std::string::npos) {
    return std::unexpected(fmt::format("the feed answered {}", answer.substr(0, line_end)));
  }
  // Skips the four characters of the blank line that ends the head; all that follows is taken as
  // the JSON body.
  return read_snapshot(std::string_view(answer).substr(head_end + 4));
}

}  // namespace tavro::services::feed
