/*
 * Answers HTTP requests on loopback with the newest feed text. start opens the listener and
 * launches one thread, which handles connections strictly one after another: accept, read the
 * head, build the answer, send, close. The text and the stop flag are shared with the handle
 * passed to start, so a new publication shows in the next answer. Destroying the server ends the
 * thread before the listener is closed.
 */
#include "services/feed_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace tavro::services::feed {

namespace {
constexpr std::size_t MAX_REQUEST = 8 * 1024;
constexpr int REQUEST_TIMEOUT_MS = 2000;

sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// Reads the request head (up to its blank line, 8 KB or 2 seconds, whichever comes first).
std::string read_request(int fd) {
  std::string in;
  // The deadline is set once, so a client that sends slowly cannot stretch it. Other clients wait
  // meanwhile, as there is only one thread.
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(REQUEST_TIMEOUT_MS);
  char buf[1024];
  // The blank line is sought in all the text so far, since it may arrive split between two reads.
  while (in.size() < MAX_REQUEST && in.find("\r\n\r\n") == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          until - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, static_cast<std::size_t>(n));
  }
  return in;
}

void send_all(int fd, std::string_view out) {
  while (!out.empty()) {
    // send may take only part of the text, so the loop goes on with the rest. An error just ends
    // the sending.
    const ssize_t n = ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    out.remove_prefix(static_cast<std::size_t>(n));
  }
}
}  // namespace

std::string answer_to(std::string_view request, const std::string& text) {
  const auto line_end = request.find("\r\n");
  const std::string_view line = request.substr(0, line_end);
  // The space after the path keeps /v1/games2 from matching; the second form accepts a request
  // line without a version.
  const bool games = line.starts_with("GET /v1/games ") || line == "GET /v1/games";
  if (!games) {
    return "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  }
  return fmt::format(
      "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      text.size(), text);
}

std::unique_ptr<FeedServer> FeedServer::start(const FeedHandle& handle) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  const int on = 1;
  (void)::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a = loopback(handle.port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return nullptr;
  }
  // Reads back the port actually bound, which matters for port 0, where the system picks one. The
  // destructor connects to port_.
  socklen_t len = sizeof a;
  (void)::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  std::unique_ptr<FeedServer> s(new FeedServer());
  s->handle_ = handle;
  s->listener_ = fd;
  s->port_ = ntohs(a.sin_port);
  // Started last, because serve reads handle_, listener_ and port_'s socket at once. The raw
  // pointer stays valid since the destructor joins the thread.
  s->thread_ = std::thread([raw = s.get()] { raw->serve(); });
  return s;
}

void FeedServer::serve() {
  while (!handle_.stop->load()) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // The flag is tested again because the connection may be the one that the destructor makes to
    // wake the loop.
    if (!handle_.stop->load()) send_all(fd, answer_to(read_request(fd), current_text(handle_)));
    ::close(fd);
  }
}

FeedServer::~FeedServer() {
  // Set before connecting, or the thread could wake, find the flag unset and block in accept
  // again. It is shared and stays set, so a server started later with the same flag leaves its
  // loop at once unless it is cleared.
  handle_.stop->store(true);
  // Wakes the accept, which then sees the flag.
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0) {
    sockaddr_in a = loopback(port_);
    (void)::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::close(fd);
  }
  // Joined before the listener is closed, as the thread uses that descriptor until it returns.
  if (thread_.joinable()) thread_.join();
  ::close(listener_);
}

}  // namespace tavro::services::feed
