// The feed's games made from the training controller's live games.
#include <gtest/gtest.h>

#include "contribute/live_game.h"
#include "i18n/localizer.h"
#include "services/feed.h"

namespace tavro::services::feed {
namespace {

using contribute::LiveGame;
using contribute::SelfplayMove;

// The engine's report of `turn` on a 5x5 board: the moves before it, then `move`.
SelfplayMove report(const std::string& id, std::uint32_t turn,
                    const std::vector<std::string>& before, const std::string& move,
                    double winrate) {
  SelfplayMove r;
  r.game_id = id;
  r.black_player = "a";
  r.white_player = "b";
  r.board_x_size = 5;
  r.board_y_size = 5;
  r.rules.komi = 7.5;
  r.initial_player = "B";
  for (std::size_t i = 0; i < before.size(); ++i)
    r.moves.push_back({i % 2 == 0 ? "B" : "W", before[i]});
  r.turn_number = turn;
  r.move = {turn % 2 == 0 ? "B" : "W", move};
  r.root_info.visits = 10;
  r.root_info.winrate = winrate;
  return r;
}

TEST(FeedLiveGame, ThePositionAfterTheLastMoveAndTheNewestTurnsWinRate) {
  auto g = LiveGame::create(report("G1", 2, {"C3", "B2"}, "D4", 0.25));
  ASSERT_TRUE(g);
  // A late report about the first turn adds its analysis; the newest turn's still counts.
  g->apply(report("G1", 0, {}, "C3", 0.875));
  ASSERT_EQ(g->analyses.size(), 2u);

  const FeedGame f = to_feed_game(*g);
  EXPECT_EQ(f.id, "G1");
  EXPECT_EQ(f.width, 5);
  EXPECT_EQ(f.height, 5);
  // C3 is the centre, B2 below left of it, D4 above right (rows counted from the top here).
  EXPECT_EQ(f.stones,
            "....."
            "...X."
            "..X.."
            ".O..."
            ".....");
  ASSERT_TRUE(f.last);
  EXPECT_EQ(*f.last, (std::pair<std::uint8_t, std::uint8_t>{3, 1}));
  EXPECT_EQ(f.label, i18n::tr("training-move", {{"number", 3}}));
  EXPECT_EQ(f.winrate, 0.25);
  EXPECT_FALSE(f.ended);
  EXPECT_FALSE(f.result);
}

TEST(FeedLiveGame, EndsAndPasses) {
  struct Case {
    std::string name;
    bool stopped;
    bool recorded;
    bool ended;
  };
  const std::vector<Case> cases = {
      {"in progress", false, false, false},
      {"stopped", true, false, true},
      {"recorded", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = LiveGame::create(report("G2", 1, {"C3"}, "pass", 0.5));
    ASSERT_TRUE(g);
    g->stopped = c.stopped;
    if (c.recorded) {
      g->sgf_path = "/tmp/G2.sgf";
      g->result = "W+R";
    }
    const FeedGame f = to_feed_game(*g);
    EXPECT_FALSE(f.last);  // the last move is a pass
    EXPECT_EQ(f.label, i18n::tr("training-move", {{"number", 2}}));
    EXPECT_EQ(f.ended, c.ended);
    EXPECT_EQ(f.result.has_value(), c.recorded);
  }
}

TEST(FeedLiveGame, AGameWithoutAnalysisHasNoWinRateAndTheListKeepsItsOrder) {
  auto a = LiveGame::create(report("A", 0, {}, "C3", 0.5));
  auto b = LiveGame::create(report("B", 0, {}, "B2", 0.5));
  ASSERT_TRUE(a && b);
  b->analyses.clear();
  std::vector<LiveGame> games;
  games.push_back(std::move(*b));
  games.push_back(std::move(*a));
  const auto feed = feed_games(games);
  ASSERT_EQ(feed.size(), 2u);
  EXPECT_EQ(feed[0].id, "B");
  EXPECT_FALSE(feed[0].winrate);
  EXPECT_EQ(feed[1].id, "A");
  EXPECT_EQ(feed[1].winrate, 0.5);
}

}  // namespace
}  // namespace tavro::services::feed
