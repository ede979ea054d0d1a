#pragma once
// services/feed_server.h: the game feed served to other processes on the loopback interface:
// a thread that answers "GET /v1/games" with the newest text the feed handle holds (and 404 to
// anything else), one request a connection. Nothing but 127.0.0.1 is listened on.
//
//   auto server = feed::FeedServer::start(handle);   // none when the port is taken
//   app.set_feed_slot(handle);                       // the App publishes, the server hands out
#include <memory>
#include <optional>
#include <thread>

#include "services/feed.h"

namespace tavro::services::feed {

class FeedServer {
 public:
  // Listens on 127.0.0.1:handle.port; none when that fails (another copy serves it).
  static std::unique_ptr<FeedServer> start(const FeedHandle& handle);
  // Stops the loop (the stop flag, then one connection that wakes the accept) and waits for it.
  ~FeedServer();
  FeedServer(const FeedServer&) = delete;
  FeedServer& operator=(const FeedServer&) = delete;

  [[nodiscard]] std::uint16_t port() const { return port_; }

 private:
  FeedServer() = default;
  void serve();

  FeedHandle handle_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

// The answer to one request text: the stored text for a GET of /v1/games, else a 404.
std::string answer_to(std::string_view request, const std::string& text);

}  // namespace tavro::services::feed
