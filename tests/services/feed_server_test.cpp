// The game feed served on the loopback interface: the newest published text for GET /v1/games,
// 404 for anything else, one copy per port, and a prompt stop.
#include "services/feed_server.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tavro::services::feed {
namespace {

Snapshot snapshot_of(const std::string& status) {
  Snapshot s;
  s.status = status;
  FeedGame g;
  g.id = "00000000000000a1";
  g.stones.assign(361, '.');
  g.label = "Move 1";
  s.games.push_back(g);
  return s;
}

TEST(FeedServer, ServesTheNewestSnapshotToThePoller) {
  FeedHandle handle;
  handle.port = 0;  // any free port
  auto server = FeedServer::start(handle);
  ASSERT_NE(server, nullptr);
  publish_snapshot(handle, snapshot_of("first"));
  auto got = http_get_games(server->port());
  ASSERT_TRUE(got) << to_string(got.error());
  EXPECT_EQ(*got, snapshot_of("first"));
  publish_snapshot(handle, snapshot_of("second"));
  got = http_get_games(server->port());
  ASSERT_TRUE(got);
  EXPECT_EQ(got->status, "second");

  // The port is this copy's: a second server on it does not start.
  FeedHandle again;
  again.port = server->port();
  EXPECT_EQ(FeedServer::start(again), nullptr);

  // Dropping the server ends its loop at once; the port then refuses.
  const auto port = server->port();
  const auto t0 = std::chrono::steady_clock::now();
  server.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
  EXPECT_FALSE(http_get_games(port, {std::chrono::milliseconds(300)}));
}

TEST(FeedServer, AnswersOnlyAGetOfTheGames) {
  const std::string text = R"({"status":"","games":[]})";
  struct Case {
    const char* request;
    bool served;
  };
  for (const Case c : {Case{"GET /v1/games HTTP/1.0\r\nHost: x\r\n\r\n", true},
                       Case{"GET /v1/games?x=1 HTTP/1.0\r\n\r\n", false},
                       Case{"POST /v1/games HTTP/1.0\r\n\r\n", false},
                       Case{"GET /../etc/passwd HTTP/1.0\r\n\r\n", false}, Case{"", false}}) {
    SCOPED_TRACE(c.request);
    const std::string answer = answer_to(c.request, text);
    EXPECT_EQ(answer.starts_with("HTTP/1.0 200 "), c.served);
    EXPECT_EQ(answer.ends_with("\r\n\r\n" + text), c.served);
  }
}

}  // namespace
}  // namespace tavro::services::feed
