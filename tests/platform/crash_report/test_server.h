/*
 * Listens on a free local port in a thread of its own and stores each envelope posted to it, so a
 * test can point a client, or another process, at dsn() and look at what arrived. The handler and
 * the test share the request list under one mutex, and the test gets copies.
 */
#pragma once
// A crash-report service stand-in on 127.0.0.1 that records what it receives.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavro::testing {

class RecordingServer {
 public:
  struct Request {
    std::string path;
    std::string auth;
    std::string content_type;
    std::string body;
  };

  RecordingServer() {
    // Accepts any numeric project, so a test can check which path the client chose. The handler
    // runs on the library's threads, hence the lock.
    server_.Post(R"(/api/(\d+)/envelope/)",
                 [this](const httplib::Request& req, httplib::Response& res) {
                   std::lock_guard lock(mutex_);
                   requests_.push_back({req.path, req.get_header_value("X-Sentry-Auth"),
                                        req.get_header_value("Content-Type"), req.body});
                   res.set_content("{}", "application/json");
                 });
    // Binding comes first so that port_ is known before the thread starts; the constructor then
    // waits until the server runs, and a client may connect as soon as it returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RecordingServer() {
    // The thread sits in listen_after_bind until the server is stopped, so joining it first would
    // never end.
    server_.stop();
    thread_.join();
  }
  [[nodiscard]] int port() const { return port_; }
  [[nodiscard]] std::string dsn() const {
    // The path /42 makes 42 the project, and requests then arrive at /api/42/envelope/.
    return "http://0123456789abcdef0123456789abcdef@127.0.0.1:" + std::to_string(port_) + "/42";
  }
  std::vector<Request> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // Waits until at least `n` requests came, at most `limit`.
  std::vector<Request> wait_for(std::size_t n,
                                std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // A steady clock keeps the limit right if the system time changes. When it runs out, whatever
    // has arrived is returned, so callers check the size before they index.
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (requests().size() >= n) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return requests();
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Request> requests_;
  int port_ = 0;
};

// The event JSON of an envelope: its third line.
inline std::string envelope_payload(const std::string& envelope) {
  auto first = envelope.find('\n');
  auto second = envelope.find('\n', first + 1);
  auto third = envelope.find('\n', second + 1);
  // If no line break follows the payload, third is npos and the count stays larger than the rest,
  // so substr runs to the end of the text.
  return envelope.substr(second + 1, third - second - 1);
}

}  // namespace tavro::testing
