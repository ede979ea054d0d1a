#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the network services' tests: it records every
// request and answers each by a script (status and body, a pause, a stall, a body without end,
// a closed connection).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavro::services::testing {

struct RecordedRequest {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // lower-case names
  std::string body;
};

struct Reply {
  int status = 200;
  std::string body;
  std::map<std::string, std::string> headers;
  std::chrono::milliseconds delay{0};
  bool stall = false;          // read the request, never answer
  bool endless = false;        // a status line, then body bytes until the client goes
  bool close_at_once = false;  // close without a word
  bool http10 = false;         // no Content-Length; the body ends when the connection closes
};

inline Reply reply(int status, std::string body = {}) {
  Reply r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

class LocalServer {
 public:
  using Script = std::function<Reply(const RecordedRequest&)>;
  explicit LocalServer(Script script);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  [[nodiscard]] std::uint16_t port() const { return port_; }
  [[nodiscard]] std::string url(const std::string& path) const;
  std::vector<RecordedRequest> requests();

 private:
  void serve(int fd);
  Script script_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex lock_;
  std::vector<RecordedRequest> requests_;
  std::vector<std::thread> workers_;
};

// A port on 127.0.0.1 that nothing listens on.
std::uint16_t unused_port();

}  // namespace tavro::services::testing
