#include "services/feed.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/localizer.h"
#include "local_server.h"

namespace tavro::services::feed {
namespace {

Snapshot sample() {
  Snapshot s;
  s.status = "Contributing \"now\"";
  s.games.push_back(FeedGame{"00ff00ff00ff00ff", 2, 2, "X.O.",
                             std::make_pair<std::uint8_t, std::uint8_t>(1, 0), "Move 3", 0.25,
                             false, std::nullopt});
  s.games.push_back(FeedGame{"1111111111111111", 9, 9, std::string(81, '.'), std::nullopt, "Move 0",
                             std::nullopt, true, "B+R"});
  return s;
}

TEST(FeedSnapshot, Golden) {
  EXPECT_EQ(
      to_json(sample()),
      R"({"status":"Contributing \"now\"","message":null,"games":[)"
      R"({"id":"00ff00ff00ff00ff","width":2,"height":2,"stones":"X.O.","last":[1,0],"label":"Move 3","winrate":0.25,"ended":false,"result":null},)"
      R"({"id":"1111111111111111","width":9,"height":9,"stones":")" +
          std::string(81, '.') +
          R"(","last":null,"label":"Move 0","winrate":null,"ended":true,"result":"B+R"}]})");
  auto back = read_snapshot(to_json(sample()));
  ASSERT_TRUE(back) << to_string(back.error());
  EXPECT_EQ(*back, sample());
}

TEST(FeedSnapshot, StrictReader) {
  const std::string game =
      R"({"id":"a","width":2,"height":2,"stones":"....","label":"Move 0","ended":false})";
  struct Case {
    std::string text;
    const char* error;  // empty: reads
  } cases[] = {
      {R"({"status":"s","games":[]})", ""},
      {R"({"status":"s","games":[)" + game + "],\"extra\":1}", ""},
      {R"({"status":"s","status":"t","games":[]})", "duplicate field `status` in struct Snapshot"},
      {R"({"games":[]})", "missing field `status` in struct Snapshot"},
      {R"({"status":"s","games":[{"id":"a","height":2,"stones":"","label":"","ended":false}]})",
       "missing field `width` in struct FeedGame"},
      {R"({"status":"s","games":[{"id":"a","width":256,"height":2,"stones":"","label":"","ended":false}]})",
       "u8"},
      {R"({"status":"s","games":[{"id":"a","width":2,"height":2,"stones":"","label":"","ended":false,"last":[1,300]}]})",
       "u8"},
      {R"({"status":"s","games":[]} x)", "trailing"},
  };
  for (const auto& c : cases) {
    auto r = read_snapshot(c.text);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(r) << c.text << ": " << (r ? "" : to_string(r.error()));
    } else {
      ASSERT_FALSE(r) << c.text;
      EXPECT_NE(to_string(r.error()).find(c.error), std::string::npos) << to_string(r.error());
    }
  }
}

TEST(FeedGames, FromLiveGames) {
  LiveGameView nine{
      "g",   9,     9,           std::vector<std::uint8_t>(81, 0), std::nullopt, 0, std::nullopt,
      false, false, std::nullopt};
  nine.points[0] = 1;
  nine.points[80] = 2;
  auto g = to_feed_game(nine);
  ASSERT_EQ(g.stones.size(), 81u);
  EXPECT_EQ(g.stones.front(), 'X');
  EXPECT_EQ(g.stones.back(), 'O');
  EXPECT_FALSE(g.last);
  EXPECT_FALSE(g.ended);
  EXPECT_EQ(g.label, i18n::tr("training-move", {{"number", 0}}));
  LiveGameView wide{"w",
                    19,
                    13,
                    {},
                    std::make_pair<std::uint8_t, std::uint8_t>(3, 4),
                    10,
                    std::numeric_limits<double>::quiet_NaN(),
                    false,
                    true,
                    std::nullopt};
  auto w = to_feed_game(wide);
  EXPECT_EQ(w.stones.size(), 247u);
  EXPECT_FALSE(w.winrate) << "a win rate that is not a number is left out";
  EXPECT_TRUE(w.ended) << "a stopped game has ended";
  wide.stopped = false;
  wide.finished = true;
  wide.result = "W+3.5";
  EXPECT_EQ(to_feed_game(wide).result, "W+3.5");
  EXPECT_FALSE(empty_message(true, true));
  EXPECT_EQ(empty_message(false, true), i18n::tr("training-waiting"));
  EXPECT_EQ(empty_message(false, false), i18n::tr("training-screensaver-start"));
}

TEST(FeedPublisher, OnePublicationPerQuarterSecond) {
  using namespace std::chrono_literals;
  Publisher p;
  const auto t0 = Publisher::Clock::time_point{} + 10s;
  EXPECT_FALSE(p.step(t0, false, true).publish) << "nothing changed";
  EXPECT_FALSE(p.step(t0, true, false).publish) << "no handle";
  ASSERT_TRUE(p.step(t0, true, true).publish);
  p.published(t0);
  auto soon = p.step(t0 + 100ms, true, true);
  EXPECT_FALSE(soon.publish);
  EXPECT_EQ(soon.repaint_after, 150ms);
  EXPECT_TRUE(p.step(t0 + 250ms, true, true).publish);
  FeedHandle h;
  publish_snapshot(h, sample());
  EXPECT_EQ(current_text(h), to_json(sample()));
}

TEST(FeedPoller, Answers) {
  const std::string body = to_json(sample());
  testing::LocalServer ok(
      [&](const testing::RecordedRequest&) { return testing::reply(200, body); });
  auto r = http_get_games(ok.port());
  ASSERT_TRUE(r) << to_string(r.error());
  EXPECT_EQ(*r, sample());
  ASSERT_EQ(ok.requests().size(), 1u);
  EXPECT_EQ(ok.requests()[0].target, "/v1/games");
  EXPECT_EQ(poll_request(47315), "GET /v1/games HTTP/1.0\r\nHost: 127.0.0.1:47315\r\n\r\n");

  testing::LocalServer missing(
      [&](const testing::RecordedRequest&) { return testing::reply(404, "no"); });
  auto refused = http_get_games(missing.port());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, PollError::Kind::Status);

  testing::LocalServer slow([&](const testing::RecordedRequest&) {
    auto reply = testing::reply(200, body);
    reply.delay = std::chrono::milliseconds(800);
    return reply;
  });
  auto late = http_get_games(slow.port(), {std::chrono::milliseconds(200), 1u << 20});
  ASSERT_FALSE(late);
  EXPECT_NE(to_string(late.error()).find("in time"), std::string::npos);
  EXPECT_EQ(late.error().kind, PollError::Kind::TimedOut);

  testing::LocalServer endless([&](const testing::RecordedRequest&) {
    auto reply = testing::reply(200);
    reply.endless = true;
    return reply;
  });
  auto big = http_get_games(endless.port(), {std::chrono::milliseconds(2000), 64 * 1024});
  ASSERT_FALSE(big);
  EXPECT_NE(to_string(big.error()).find("larger than"), std::string::npos);
  EXPECT_EQ(big.error().kind, PollError::Kind::TooLarge);

  testing::LocalServer garbage(
      [&](const testing::RecordedRequest&) { return testing::reply(200, "{not json"); });
  auto unreadable = http_get_games(garbage.port());
  ASSERT_FALSE(unreadable);
  EXPECT_EQ(unreadable.error().kind, PollError::Kind::Reply);
  auto nobody = http_get_games(testing::unused_port());
  ASSERT_FALSE(nobody);
  EXPECT_EQ(nobody.error().kind, PollError::Kind::Network);
}

}  // namespace
}  // namespace tavro::services::feed
