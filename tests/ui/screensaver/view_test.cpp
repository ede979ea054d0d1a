// What the screensaver window draws from the feed's snapshot, and how the poller keeps it.
#include "ui/screensaver/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>

#include "local_server.h"

namespace tavro::ui::screensaver {
namespace {

constexpr toolkit::Rect AREA{{0, 0}, {1280, 800}};
// The tests find the win-rate bar by these exact colours, so they must equal the ones draw_view
// fills with. BAR is the full-width strip, BAR_FILL the dark part that grows with the win rate.
constexpr toolkit::Color BAR_FILL = toolkit::rgb(40, 40, 40);
constexpr toolkit::Color BAR = toolkit::rgb(235, 235, 235);

// The length of the stones text is not checked against the size, because some tests pass a
// mismatch on purpose.
FeedGame game_of(std::string stones, std::uint8_t width = 9, std::uint8_t height = 9) {
  FeedGame g;
  g.id = "g1";
  g.width = width;
  g.height = height;
  g.stones = std::move(stones);
  g.label = "Move 12";
  return g;
}

Snapshot one_game(FeedGame g) {
  Snapshot s;
  s.status = "Contributing";
  s.games.push_back(std::move(g));
  return s;
}

// A new painter for each call keeps the lists comparable: two snapshots look the same exactly when
// their recorded operations are equal.
std::vector<toolkit::paint::Op> ops_of(const std::optional<Snapshot>& s) {
  toolkit::RecordingPainter p;
  draw_view(p, AREA, s, {});
  return p.ops();
}

std::vector<toolkit::paint::RectFilled> rects_in(const std::optional<Snapshot>& s,
                                                 toolkit::Color c) {
  toolkit::RecordingPainter p;
  draw_view(p, AREA, s, {});
  std::vector<toolkit::paint::RectFilled> out;
  for (const auto& r : p.all<toolkit::paint::RectFilled>())
    if (r.fill == c) out.push_back(r);
  return out;
}

TEST(ScreensaverView, AStonesTextOfTheWrongLengthShowsAnEmptyBoardOfItsSize) {
  const std::string empty(81, '.');
  std::string one = empty;
  // Index 40 is 4 * 9 + 4, the centre point of a 9 by 9 board.
  one[40] = 'X';
  EXPECT_EQ(position_of(game_of(one)).stone_count(game::Color::Black), 1U);

  // Three characters where 81 are needed: the whole text is dropped, not read as the first three
  // points.
  const auto short_text = position_of(game_of("X.O"));
  EXPECT_EQ(short_text.width(), 9);
  EXPECT_EQ(short_text.height(), 9);
  EXPECT_TRUE(short_text.is_empty());
  // Drawn exactly as the empty position is.
  EXPECT_EQ(ops_of(one_game(game_of("X.O"))), ops_of(one_game(game_of(empty))));
  // Guards the comparison above: if stones were never recorded as operations, the two drawings
  // would be equal for any text.
  EXPECT_NE(ops_of(one_game(game_of(one))), ops_of(one_game(game_of(empty))));

  // Sizes no board has are held to 2..52 rather than refused with a crash.
  for (auto [w, h] : {std::pair{0, 0}, std::pair{255, 255}, std::pair{1, 300 % 256}}) {
    // The last pair is 1 by 44, as 300 % 256 is 44, so there only the width has to be corrected.
    const auto b =
        position_of(game_of("", static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h)));
    EXPECT_GE(b.width(), 2);
    EXPECT_LE(b.width(), 52);
    EXPECT_GE(b.height(), 2);
    EXPECT_LE(b.height(), 52);
    EXPECT_FALSE(
        ops_of(one_game(game_of("", static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h))))
            .empty());
  }
}

TEST(ScreensaverView, TheWinRateBarFillsByTheWinRateHeldToItsEnds) {
  struct Case {
    std::optional<double> winrate;
    float dark;  // of the board's width
    bool bar;
  };
  // Values past the ends are held to them: 1.3 fills the whole bar and -0.2 none of it. NaN
  // compares false with both ends, so comparisons alone would not catch it; it must show an
  // unfilled bar. Only a missing win rate removes the bar.
  const Case cases[] = {
      {0.25, 0.25F, true},         {1.3, 1.0F, true},
      {-0.2, 0.0F, true},          {std::numeric_limits<double>::quiet_NaN(), 0.0F, true},
      {std::nullopt, 0.0F, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winrate ? *c.winrate : -1);
    FeedGame g = game_of(std::string(81, '.'));
    g.winrate = c.winrate;
    const auto bars = rects_in(one_game(g), BAR);
    ASSERT_EQ(bars.size(), c.bar ? 1U : 0U);
    const auto dark = rects_in(one_game(g), BAR_FILL);
    // No dark rectangle at all is expected here, not one of zero width. Leaving the loop early
    // also keeps bars[0] below from being read when the row without a win rate has left bars
    // empty.
    if (c.dark == 0) {
      EXPECT_TRUE(dark.empty());
      continue;
    }
    ASSERT_EQ(dark.size(), 1U);
    EXPECT_FLOAT_EQ(dark[0].rect.width(), c.dark * bars[0].rect.width());
    EXPECT_FLOAT_EQ(bars[0].rect.height(), 3);
  }
}

TEST(ScreensaverView, ABoardForEveryGameAndAVeilOverEndedOnes) {
  Snapshot s;
  for (int i = 0; i < 7; ++i) {
    FeedGame g = game_of(std::string(81, '.'));
    g.ended = i == 3;
    g.result = i == 3 ? std::optional<std::string>("B+R") : std::nullopt;
    s.games.push_back(g);
  }
  const auto veils = rects_in(s, toolkit::Color{0, 0, 0, 110});
  EXPECT_EQ(veils.size(), 1U);
  toolkit::RecordingPainter p;
  draw_view(p, AREA, s, {});
  const auto texts = p.all<toolkit::paint::Text>();
  // The caption of an ended game is its label, two spaces and the result. The match is exact, so
  // this one and the six plain labels below add up to the seven games.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const auto& t) { return t.text == "Move 12  B+R"; }),
            1);
  EXPECT_EQ(
      std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Move 12"; }),
      6);
}

TEST(ScreensaverView, WithoutGamesAnEmptyBoardAndTheFeedsMessage) {
  Snapshot s;
  s.message = "Start contributing to watch games here";
  toolkit::RecordingPainter p;
  draw_view(p, AREA, s, {});
  const auto texts = p.all<toolkit::paint::Text>();
  // Exactly one text also means that the empty board brings no caption of its own.
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].text, *s.message);
  // Nothing at all yet: the same board without a word.
  toolkit::RecordingPainter none;
  draw_view(none, AREA, std::nullopt, {});
  EXPECT_TRUE(none.all<toolkit::paint::Text>().empty());
  EXPECT_GT(none.ops().size(), 1U);
}

TEST(ScreensaverPoller, ThreeFailedPollsInARowEmptyTheSnapshot) {
  SharedSnapshot shared;
  // The run of failures is counted here, outside the shared snapshot, so the same PollCount has to
  // see every result in order.
  PollCount count;
  const services::feed::PollError failed{services::feed::PollError::Kind::Network, "refused"};
  count.apply(shared, one_game(game_of("")));
  ASSERT_TRUE(snapshot(shared).has_value());
  count.apply(shared, std::unexpected(failed));
  count.apply(shared, std::unexpected(failed));
  EXPECT_TRUE(snapshot(shared).has_value());  // two failures keep the last answer
  count.apply(shared, std::unexpected(failed));
  EXPECT_FALSE(snapshot(shared).has_value());
  // An answer starts the count again.
  count.apply(shared, one_game(game_of("")));
  // Had the count gone on from the three failures above, these two would have emptied the snapshot
  // again.
  count.apply(shared, std::unexpected(failed));
  count.apply(shared, std::unexpected(failed));
  EXPECT_TRUE(snapshot(shared).has_value());
}

TEST(ScreensaverPoller, TheLoopReadsTheLoopbackFeedOncePerInterval) {
  std::atomic<int> served{0};
  services::testing::LocalServer server([&](const services::testing::RecordedRequest&) {
    // The first answer is a snapshot, every later one an error.
    if (served++ == 0) {
      auto r = services::testing::reply(200, services::feed::to_json(one_game(game_of(""))));
      r.http10 = true;
      return r;
    }
    return services::testing::reply(500, "no");
  });
  auto shared = std::make_shared<SharedSnapshot>();
  auto stop = std::make_shared<std::atomic<bool>>(false);
  std::vector<bool> seen;  // whether a snapshot was there after each poll
  FetchOptions o;
  o.port = server.port();
  o.interval = std::chrono::milliseconds(1);
  o.stop = stop;
  // Runs after each poll and is what ends the loop: fetch_games runs on this thread and would not
  // return if the stop flag were never set.
  o.repaint = [&] {
    seen.push_back(snapshot(*shared).has_value());
    if (seen.size() == 4) stop->store(true);
  };
  fetch_games(shared, o);
  // Poll 1 stores the snapshot, polls 2 and 3 fail and keep it, and poll 4 is the third failure in
  // a row, which empties it.
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
  const auto requests = server.requests();
  // One request for each poll: a failed one is not retried within its poll, and none follows once
  // stop is set.
  ASSERT_EQ(requests.size(), 4U);
  EXPECT_EQ(requests[0].target, "/v1/games");
}

}  // namespace
}  // namespace tavro::ui::screensaver
