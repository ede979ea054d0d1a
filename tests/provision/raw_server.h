/*
 * Answers HTTP requests from a thread that the constructor starts and the destructor joins. Each
 * connection goes through loop(): read up to the blank line, log the request, ask the handler,
 * send, close. The handler runs on that thread, so state it shares with the test needs its own
 * synchronisation; the log has a mutex.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests that need exact control of the answer: status,
// headers, body and where the connection drops. One connection at a time, closed after each answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavro::provision::testing {

struct RawRequest {
  std::string target;
  std::optional<std::string> range;  // the Range header, when sent
};

struct RawAnswer {
  std::string head;  // status line and headers, without the blank line
  std::string body;
  // The head goes out unchanged, so a Content-Length of 10 there with send_only 4 leaves the
  // client 6 bytes short.
  std::optional<std::size_t> send_only;  // bytes of the body to send before the connection drops
};

class RawServer {
 public:
  using Handler = std::function<RawAnswer(const RawRequest&)>;

  explicit RawServer(Handler handler) : handler_(std::move(handler)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname() can read it back only after bind().
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because loop() needs the listening socket and the members declared after
    // thread_.
    thread_ = std::thread([this] { loop(); });
  }
  ~RawServer() {
    // The flag cannot wake a blocked accept(); shutting the socket down makes it fail, so loop()
    // returns and join() ends.
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<RawRequest> log() const {
    std::lock_guard lock(mutex_);
    return log_;
  }

 private:
  void loop() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string in;
      char buf[4096];
      while (in.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        in.append(buf, static_cast<std::size_t>(n));
      }
      RawRequest req;
      auto sp1 = in.find(' ');
      auto sp2 = in.find(' ', sp1 + 1);
      if (sp1 != std::string::npos && sp2 != std::string::npos)
        req.target = in.substr(sp1 + 1, sp2 - sp1 - 1);
      // Begins at the end of the request line and takes the text between two line ends: "Range:
      // bytes=5-" is kept as "bytes=5-".
      for (std::size_t pos = in.find("\r\n"); pos != std::string::npos;) {
        auto next = in.find("\r\n", pos + 2);
        if (next == std::string::npos) break;
        std::string line = in.substr(pos + 2, next - pos - 2);
        if (line.size() > 6 && (line.rfind("Range:", 0) == 0 || line.rfind("range:", 0) == 0)) {
          auto v = line.substr(6);
          while (!v.empty() && v.front() == ' ') v.erase(0, 1);
          req.range = v;
        }
        pos = next;
      }
      {
        // Logged before the handler runs, so a client holding its answer finds its request in
        // log().
        std::lock_guard lock(mutex_);
        log_.push_back(req);
      }
      RawAnswer a = handler_(req);
      std::string out = a.head + "\r\nConnection: close\r\n\r\n";
      out += a.send_only ? a.body.substr(0, *a.send_only) : a.body;
      send_all(c, out);
      ::shutdown(c, SHUT_WR);
      ::close(c);
    }
  }
  static void send_all(int c, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
      // With MSG_NOSIGNAL a client that hung up gives an error here, not a SIGPIPE that would end
      // the test process.
      ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return;
      off += static_cast<std::size_t>(n);
    }
  }

  Handler handler_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<RawRequest> log_;
};

}  // namespace tavro::provision::testing
