/*
 * Serves scripted HTTP answers over real loopback sockets, so that clients meet real delays,
 * stalls and dropped connections. One thread accepts, and each connection gets a worker that reads
 * one request, records it, asks the script for a reply and sends it. The request list and the
 * worker list share one lock. The stop flag is looked at between short waits, which lets the
 * destructor join the threads.
 */
#include "local_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tavro::services::testing {
namespace {

// Repeats the call because a stream socket may take only part of the data. MSG_NOSIGNAL makes a
// write to a client that has gone return an error; without it SIGPIPE would end the test process.
bool send_all(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::string reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 300:
      return "Multiple Choices";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

LocalServer::LocalServer(Script script) : script_(std::move(script)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // The port stays 0, so the kernel picks a free one; getsockname reads it back below.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener_, 16) != 0) {
    throw std::runtime_error("the test server could not listen");
  }
  socklen_t len = sizeof addr;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // Waiting 50 ms at a time, not blocking in accept4, lets the loop notice stop_.
      if (::poll(&p, 1, 50) <= 0) continue;
      int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::lock_guard l(lock_);
      workers_.emplace_back([this, fd] { serve(fd); });
    }
  });
}

LocalServer::~LocalServer() {
  // The acceptor has to end first: after that no worker can be added, so the list taken below is
  // complete.
  stop_ = true;
  acceptor_.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard l(lock_);
    // The threads are joined outside the lock, because a worker may still need it to record its
    // request.
    workers.swap(workers_);
  }
  for (auto& w : workers) w.join();
  ::close(listener_);
}

std::string LocalServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> LocalServer::requests() {
  std::lock_guard l(lock_);
  return requests_;
}

// Handles one request and closes fd on each way out. Bytes gather until the blank line after the
// headers, then until Content-Length bytes of body are there; without that header the body counts
// as empty. A connection that ends before the blank line is not recorded.
void LocalServer::serve(int fd) {
  std::string data;
  char buf[65536];
  RecordedRequest req;
  std::size_t head_end = std::string::npos;
  std::size_t body_len = 0;
  auto wait_readable = [&](int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  };
  while (!stop_) {
    if (!wait_readable(50)) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    data.append(buf, static_cast<std::size_t>(n));
    if (head_end == std::string::npos) {
      head_end = data.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        std::string head = data.substr(0, head_end);
        auto line_end = head.find("\r\n");
        std::string line = head.substr(0, line_end);
        auto sp1 = line.find(' ');
        auto sp2 = line.find(' ', sp1 + 1);
        req.method = line.substr(0, sp1);
        // For "GET /a HTTP/1.1" sp1 is 3 and sp2 is 6, so this takes 2 characters from position 4:
        // "/a".
        req.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t pos = line_end == std::string::npos ? head.size() : line_end + 2;
        while (pos < head.size()) {
          auto e = head.find("\r\n", pos);
          std::string h = head.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
          auto colon = h.find(':');
          if (colon != std::string::npos) {
            std::string name = h.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::string value = h.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            // A header sent twice keeps its last value.
            req.headers[name] = value;
          }
          if (e == std::string::npos) break;
          pos = e + 2;
        }
        if (auto it = req.headers.find("content-length"); it != req.headers.end())
          body_len = std::stoul(it->second);
      }
    }
    if (head_end != std::string::npos && data.size() >= head_end + 4 + body_len) {
      req.body = data.substr(head_end + 4, body_len);
      break;
    }
  }
  if (head_end == std::string::npos) {
    ::close(fd);
    return;
  }
  {
    // Recorded before the script runs, so a test sees the request even when the answer stalls or
    // never comes.
    std::lock_guard l(lock_);
    requests_.push_back(req);
  }
  // Runs on the worker's thread without the lock: the script may call requests(), but two
  // connections can run it at the same time.
  Reply reply = script_(req);
  auto until = std::chrono::steady_clock::now() + reply.delay;
  while (!stop_ && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (reply.close_at_once) {
    ::close(fd);
    return;
  }
  if (reply.stall) {
    while (!stop_) {
      if (wait_readable(50)) {
        // Reading goes on only to notice the client leaving, which shows as 0 or an error.
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
      }
    }
    ::close(fd);
    return;
  }
  std::string head = (reply.http10 ? "HTTP/1.0 " : "HTTP/1.1 ") + std::to_string(reply.status) +
                     " " + reason(reply.status) + "\r\n";
  for (const auto& [k, v] : reply.headers) head += k + ": " + v + "\r\n";
  if (reply.endless) {
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (send_all(fd, head)) {
      std::string chunk(16384, 'x');
      while (!stop_ && send_all(fd, chunk)) {
      }
    }
    ::close(fd);
    return;
  }
  if (!reply.http10) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  head += "Connection: close\r\n\r\n";
  send_all(fd, head + reply.body);
  ::shutdown(fd, SHUT_WR);
  // Let the client read before the socket goes.
  for (int i = 0; i < 20 && wait_readable(50); ++i) {
    // Closing with unread input could reset the connection and lose the reply. The loop ends when
    // the client closes, at the first 50 ms of silence, or after 20 reads.
    if (::recv(fd, buf, sizeof buf, 0) <= 0) break;
  }
  ::close(fd);
}

// Binds to port 0 to have a free port chosen, then closes the socket. The port stays unused only
// until some program takes it.
std::uint16_t unused_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace tavro::services::testing
