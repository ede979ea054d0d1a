/*
 * Feeds hand-made reports of a self-play game to LiveGame and checks the tree, the line and the
 * analyses they leave. A report gives a turn, the moves played before it and the move chosen
 * there, so create can build a whole game from a single one and apply extends it with later ones.
 * What apply returns speaks of added moves alone: it can be empty although an analysis was stored.
 * The last test works on a list of games, where order and last_seen decide which one is picked or
 * dropped.
 */
#include "app/contribute/live_game.h"

#include <gtest/gtest.h>

#include "report_builder.h"

namespace tavro::contribute {
namespace {

using testing::report;

const std::vector<std::string> OPENING = {"E5", "D4", "C3", "F6", "G7", "B2", "H8", "A1", "J9", "E3", "C7", "G3"};

TEST(LiveGame, AFirstReportLateInTheGameBuildsEveryListedMove) {
  auto g = LiveGame::create(report("G", 12, OPENING, "D6"));
  ASSERT_TRUE(g);
  // Twelve listed moves and the chosen D6 make 13; the line also holds the root, hence 14 nodes.
  EXPECT_EQ(g->moves_played(), 13u);
  EXPECT_EQ(g->line.size(), 14u);
  EXPECT_EQ(g->game.main_line().size(), 14u);
  // Only the reported turn has an analysis. The positions before it are built from bare moves and
  // have none.
  ASSERT_EQ(g->analyses.size(), 1u);
  EXPECT_EQ(g->analyses.begin()->first, 12u);
  EXPECT_EQ(g->analyses.at(12).turn_number, std::optional<std::uint32_t>(12));
  EXPECT_TRUE(g->in_progress());
  const auto& root = g->game.node(g->game.root());
  EXPECT_EQ(root.first_value("PB"), std::optional<std::string_view>("p"));
  EXPECT_FALSE(root.has("PL"));
  EXPECT_FALSE(g->rating);
}

TEST(LiveGame, RepeatedLateAndNextReports) {
  auto g = LiveGame::create(report("G", 12, OPENING, "D6"));
  ASSERT_TRUE(g);
  // The same turn again: nothing.
  EXPECT_FALSE(g->apply(report("G", 12, OPENING, "D6")));
  EXPECT_EQ(g->moves_played(), 13u);
  // A late report of turn 5: only its analysis.
  std::vector<std::string> five(OPENING.begin(), OPENING.begin() + 5);
  // All five moves and B2 are already in the line, so the result is empty even though turn 5 gains
  // an analysis.
  EXPECT_FALSE(g->apply(report("G", 5, five, "B2")));
  EXPECT_EQ(g->moves_played(), 13u);
  EXPECT_EQ(g->analyses.size(), 2u);
  EXPECT_TRUE(g->analyses.contains(5));
  // The next turn adds one move.
  auto moves = OPENING;
  moves.push_back("D6");
  auto added = g->apply(report("G", 13, moves, "pass"));
  ASSERT_TRUE(added);
  // from is the number of moves played before the added ones: 13 were there, and the pass is the
  // fourteenth.
  EXPECT_EQ(added->from, 13u);
  ASSERT_EQ(added->moves.size(), 1u);
  EXPECT_TRUE(added->moves[0].is_pass());
  EXPECT_EQ(g->moves_played(), 14u);
  // Too few listed moves: nothing changes.
  EXPECT_FALSE(g->apply(report("G", 20, moves, "A2")));
  // Turn 20 needs twenty moves before it and only 13 were listed, so the game stays at 14 rather
  // than growing with a gap.
  EXPECT_EQ(g->moves_played(), 14u);
}

TEST(LiveGame, AnIllegalMoveBecomesABareNode) {
  // White answers on the point Black has just taken. The move still counts and stays as a W
  // property; dropping it would leave moves_played at 1, behind the reported turns.
  auto g = LiveGame::create(report("G", 1, {"E5"}, "E5"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->moves_played(), 2u);
  const auto& last = g->game.node(g->line.back());
  ASSERT_TRUE(last.get("W"));
  EXPECT_EQ(last.first_value("W"), std::optional<std::string_view>("ee"));
}

TEST(LiveGame, RootSettingsAndRefusedReports) {
  // The lower-case w comes out as PL[W] on the root, and with White's name changed the game is
  // marked as rating.
  auto w = report("G", 0, {}, "E5");
  w.initial_player = "w";
  w.move.player = "W";
  w.white_player = "other";
  auto g = LiveGame::create(w);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->game.node(g->game.root()).first_value("PL"), std::optional<std::string_view>("W"));
  EXPECT_TRUE(g->rating);

  auto setup = report("G", 0, {}, "E5");
  setup.initial_stones = {{"B", "C3"}, {"w", "G7"}};
  auto s = LiveGame::create(setup);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->game.node(s->game.root()).setup_black.size(), 1u);
  EXPECT_EQ(s->game.node(s->game.root()).setup_white.size(), 1u);

  struct Case {
    std::string name;
    SelfplayMove report;
  };
  // Each case starts from a fresh report and changes one field, so the refusal can only come from
  // that field. A setup stone needs a point, which is why a pass is refused there though it is a
  // valid move.
  std::vector<Case> refused;
  auto r = report("G", 0, {}, "E5");
  r.board_x_size = 1;
  refused.push_back({"board 1", r});
  r = report("G", 0, {}, "E5");
  r.board_y_size = 26;
  refused.push_back({"board 26", r});
  r = report("G", 0, {}, "E5");
  r.move.player = "Black";
  refused.push_back({"colour word", r});
  r = report("G", 0, {}, "Z9");
  refused.push_back({"off the board", r});
  r = report("G", 0, {}, "E5");
  r.initial_stones = {{"B", "pass"}};
  refused.push_back({"setup pass", r});
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(LiveGame::create(c.report));
  }
}

TEST(LiveGame, SnapshotAndAnalysesBetween) {
  auto g = LiveGame::create(report("G", 3, {"E5", "D4", "C3"}, "F6"));
  ASSERT_TRUE(g);
  std::vector<std::string> two{"E5", "D4"};
  g->apply(report("G", 2, two, "C3"));
  auto snap = g->snapshot_game();
  ASSERT_TRUE(snap);
  EXPECT_EQ(snap->main_line().size(), g->line.size());
  EXPECT_TRUE(snap->node(snap->root()).has("AP"));
  // The range includes its start and excludes its end: turns 2 and 3 have analyses, 0 to 3 gives
  // only turn 2, and 3 to 4 gives turn 3.
  auto between = g->analyses_between(0, 3);
  ASSERT_EQ(between.size(), 1u);
  EXPECT_EQ(between[0].first, 2u);
  EXPECT_EQ(g->analyses_between(3, 4).size(), 1u);
  EXPECT_TRUE(g->analyses_between(4, 10).empty());
}

TEST(LiveGame, OnlyTheLatestTurnKeepsOwnershipAndPolicy) {
  auto with_maps = [](SelfplayMove r) {
    // Ownership has one value for each of the 81 points of a 9 × 9 board; policy has one more, for
    // the pass.
    r.ownership = std::vector<float>(81, 0.5f);
    r.policy = std::vector<float>(82, 0.01f);
    return r;
  };
  auto g = LiveGame::create(with_maps(report("G", 1, {"E5"}, "D4")));
  ASSERT_TRUE(g);
  ASSERT_TRUE(g->analyses.at(1).ownership);
  g->apply(with_maps(report("G", 2, {"E5", "D4"}, "C3")));
  EXPECT_FALSE(g->analyses.at(1).ownership);
  EXPECT_FALSE(g->analyses.at(1).policy);
  EXPECT_TRUE(g->analyses.at(1).root_info);  // the root info and candidates stay
  ASSERT_TRUE(g->analyses.at(2).ownership);
  EXPECT_EQ(g->analyses.at(2).policy->size(), 82u);
  // A late report of an earlier turn keeps neither.
  g->apply(with_maps(report("G", 0, {}, "E5")));
  ASSERT_TRUE(g->analyses.contains(0));
  EXPECT_FALSE(g->analyses.at(0).ownership);
  EXPECT_TRUE(g->analyses.at(2).ownership);
}

TEST(LiveGames, PruneAndOldest) {
  std::vector<LiveGame> games;
  for (int i = 0; i < 12; ++i) {
    auto g = LiveGame::create(report("G" + std::to_string(i), 0, {}, "E5"));
    ASSERT_TRUE(g);
    g->last_seen = static_cast<std::uint64_t>(100 - i % 3);
    if (i % 4 != 0) g->stopped = true;  // 9 ended, 3 in progress (0, 4, 8)
    games.push_back(std::move(*g));
  }
  // G2 was also last seen at 98 and stands earlier in the list, but it has stopped and is passed
  // over.
  EXPECT_EQ(live_games::oldest_in_progress(games)->id, "G8");  // last seen 98; G0 100, G4 99
  games[8].last_seen = 100;
  games[4].last_seen = 100;
  EXPECT_EQ(live_games::oldest_in_progress(games)->id, "G0");  // equals: the first in the list
  // Games in progress move to the front, and both groups keep their list order. last_seen plays no
  // part: G1, seen at 99, stays ahead of G3, seen at 100.
  live_games::prune(games);
  ASSERT_EQ(games.size(), 3u + MAX_FINISHED_GAMES);
  EXPECT_EQ(games[0].id, "G0");
  EXPECT_EQ(games[1].id, "G4");
  EXPECT_EQ(games[2].id, "G8");
  EXPECT_EQ(games[3].id, "G1");
  EXPECT_EQ(games.back().id, "G10");  // G11 was the ninth ended game
  EXPECT_EQ(live_games::count_in_progress(games), 3u);
  EXPECT_EQ(live_games::find(games, "G9")->id, "G9");
  EXPECT_EQ(live_games::find(games, "G11"), nullptr);
}

}  // namespace
}  // namespace tavro::contribute
