#include "contribute/live_game.h"

#include <gtest/gtest.h>

#include <random>

#include "report_builder.h"

namespace tavro::contribute {
namespace {

using testing::report;

const std::vector<std::string> OPENING = {"E5", "D4", "C3", "F6", "G7", "B2",
                                          "H8", "A1", "J9", "E3", "C7", "G3"};

TEST(LiveGame, AFirstReportLateInTheGameBuildsEveryListedMove) {
  auto g = LiveGame::create(report("G", 12, OPENING, "D6"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->moves_played(), 13u);
  EXPECT_EQ(g->line.size(), 14u);
  EXPECT_EQ(g->game.main_line().size(), 14u);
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
  EXPECT_FALSE(g->apply(report("G", 5, five, "B2")));
  EXPECT_EQ(g->moves_played(), 13u);
  EXPECT_EQ(g->analyses.size(), 2u);
  EXPECT_TRUE(g->analyses.contains(5));
  // The next turn adds one move.
  auto moves = OPENING;
  moves.push_back("D6");
  auto added = g->apply(report("G", 13, moves, "pass"));
  ASSERT_TRUE(added);
  EXPECT_EQ(added->from, 13u);
  ASSERT_EQ(added->moves.size(), 1u);
  EXPECT_TRUE(added->moves[0].is_pass());
  EXPECT_EQ(g->moves_played(), 14u);
  // Too few listed moves: nothing changes.
  EXPECT_FALSE(g->apply(report("G", 20, moves, "A2")));
  EXPECT_EQ(g->moves_played(), 14u);
}

TEST(LiveGame, AnIllegalMoveBecomesABareNode) {
  auto g = LiveGame::create(report("G", 1, {"E5"}, "E5"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->moves_played(), 2u);
  const auto& last = g->game.node(g->line.back());
  ASSERT_TRUE(last.get("W"));
  EXPECT_EQ(last.first_value("W"), std::optional<std::string_view>("ee"));
}

TEST(LiveGame, RootSettingsAndRefusedReports) {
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
  auto between = g->analyses_between(0, 3);
  ASSERT_EQ(between.size(), 1u);
  EXPECT_EQ(between[0].first, 2u);
  EXPECT_EQ(g->analyses_between(3, 4).size(), 1u);
  EXPECT_TRUE(g->analyses_between(4, 10).empty());
}

TEST(LiveGame, OnlyTheLatestTurnKeepsOwnershipAndPolicy) {
  auto with_maps = [](SelfplayMove r) {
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
  EXPECT_EQ(live_games::oldest_in_progress(games)->id, "G8");  // last seen 98; G0 100, G4 99
  games[8].last_seen = 100;
  games[4].last_seen = 100;
  EXPECT_EQ(live_games::oldest_in_progress(games)->id, "G0");  // equals: the first in the list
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

// The reports of one random 9x9 game as the engine would send them: now and then a report comes
// again, comes late, skips turns (the tree then misses moves), plays on an occupied point (a bare
// node), or passes.
std::vector<SelfplayMove> random_reports(std::uint32_t seed, game::KoRule ko) {
  std::mt19937 rng(seed);
  static const char* COLUMNS = "ABCDEFGHJ";
  std::vector<std::string> played;
  std::vector<SelfplayMove> out;
  for (std::uint32_t turn = 0; turn < 120; ++turn) {
    std::string move = rng() % 15 == 0
                           ? "pass"
                           : std::string(1, COLUMNS[rng() % 9]) + std::to_string(1 + rng() % 9);
    auto r = report("R", turn, played, move);
    r.rules.rules.ko = ko;
    r.rules.rules.suicide = turn % 2 == 0;
    if (turn % 5 == 0) r.ownership = std::vector<float>(81, 0.25f * static_cast<float>(turn % 4));
    const auto kind = rng() % 12;
    if (kind == 0 || out.empty()) {
      out.push_back(r);
    } else if (kind == 1) {
      out.push_back(r);
      out.push_back(r);  // the same report again
    } else if (kind == 2 && turn > 3) {
      out.push_back(r);
      auto late =
          report("R", turn - 3, std::vector<std::string>(played.begin(), played.end() - 3), "E5");
      late.rules = r.rules;
      out.push_back(late);  // a late one about an earlier turn
    } else if (kind == 3) {
      // skipped: the next report carries this move in its list
    } else {
      out.push_back(r);
    }
    played.push_back(move);
  }
  return out;
}

// Reports prepared by the reader and linked in give the same live game, move for move, as reports
// applied on the interface thread alone.
TEST(LiveGame, PreparedReportsBuildTheSameGame) {
  for (auto ko : {game::KoRule::Simple, game::KoRule::Positional, game::KoRule::Situational}) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("ko " + std::to_string(static_cast<int>(ko)) + " seed " + std::to_string(seed));
      const auto reports = random_reports(seed, ko);
      ReportPreparer preparer;
      auto first = preparer.prepare(reports[0]);
      ASSERT_TRUE(first.created);
      EXPECT_FALSE(first.report);
      auto alone = LiveGame::create(reports[0]);
      ASSERT_TRUE(alone);
      LiveGame& linked = *first.created;
      std::size_t used = 0;
      for (std::size_t i = 1; i < reports.size(); ++i) {
        auto prepared = preparer.prepare(reports[i]);
        EXPECT_FALSE(prepared.created);
        const auto* last_board = prepared.report && !prepared.report->played.empty()
                                     ? prepared.report->played.back().after.get()
                                     : nullptr;
        auto a = alone->apply(reports[i]);
        auto b = linked.apply(reports[i], prepared.report.get());
        ASSERT_EQ(a.has_value(), b.has_value()) << i;
        if (a) {
          EXPECT_EQ(a->from, b->from);
          EXPECT_EQ(a->moves, b->moves);
          if (last_board && linked.game.board_at(linked.line.back()).get() == last_board) ++used;
        }
        ASSERT_EQ(alone->line.size(), linked.line.size()) << i;
        EXPECT_EQ(*alone->game.board_at(alone->line.back()),
                  *linked.game.board_at(linked.line.back()))
            << i;
        EXPECT_EQ(alone->analyses, linked.analyses) << i;
      }
      EXPECT_EQ(alone->game.prepare_for_save(), linked.game.prepare_for_save());
      for (std::size_t k = 0; k < alone->line.size(); ++k) {
        EXPECT_EQ(alone->line[k].index, linked.line[k].index);
        EXPECT_EQ(alone->game.is_illegal(alone->line[k]), linked.game.is_illegal(linked.line[k]))
            << k;
      }
      EXPECT_GT(used, 50u);  // most reports were linked in, not played again
    }
  }
}

// A prepared report that no longer fits the game (the game was built apart from the reader, or
// the reader lost track of it) is redone from the report itself.
TEST(LiveGame, PreparedReportsThatNoLongerFitAreRedone) {
  ReportPreparer preparer;
  ASSERT_TRUE(preparer.prepare(report("G", 0, {}, "E5")).created);
  auto ahead = preparer.prepare(report("G", 1, {"E5"}, "D4"));
  ASSERT_TRUE(ahead.report);
  // The interface thread built its own game, which has already taken turn 1 and 2.
  auto g = LiveGame::create(report("G", 2, {"E5", "D4"}, "C3"));
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->apply(report("G", 1, {"E5"}, "D4"), ahead.report.get()));
  EXPECT_EQ(g->moves_played(), 3u);
  EXPECT_EQ(g->analyses.at(1).root_info->visits,
            101);  // the late turn's answer, from the prepared one
  // Prepared for turn 2 on the reader's own game: the other game is at turn 3 already.
  auto next = preparer.prepare(report("G", 2, {"E5", "D4"}, "C3"));
  ASSERT_TRUE(next.report);
  auto added = g->apply(report("G", 3, {"E5", "D4", "C3"}, "F6"), nullptr);
  ASSERT_TRUE(added);
  EXPECT_EQ(g->moves_played(), 4u);
  // A report of another id is not prepared; one whose moves do not parse neither.
  EXPECT_FALSE(preparer.prepare(report("H", 1, {"E5"}, "D4")).report);
  EXPECT_FALSE(preparer.prepare(report("G", 4, {"E5", "D4", "C3", "Z9"}, "F6")).report);
  EXPECT_FALSE(preparer.prepare(report("G", 9, {"E5"}, "F6")).report);  // too few listed moves
}

TEST(LiveGame, ThePreparerForgetsTheLeastRecentGames) {
  ReportPreparer preparer;
  for (std::size_t i = 0; i < ReportPreparer::GAMES_KEPT + 5; ++i) {
    ASSERT_TRUE(preparer.prepare(report("G" + std::to_string(i), 0, {}, "E5")).created);
    if (i > 0) {
      ASSERT_TRUE(preparer
                      .prepare(report("G0", static_cast<std::uint32_t>(i),
                                      std::vector<std::string>(i, "pass"), "pass"))
                      .report);
    }
  }
  EXPECT_EQ(preparer.games_followed(), ReportPreparer::GAMES_KEPT);
  EXPECT_TRUE(preparer.prepare(report("G0", 200, std::vector<std::string>(200, "pass"), "pass"))
                  .report);                                               // kept: reported often
  EXPECT_FALSE(preparer.prepare(report("G1", 1, {"E5"}, "D4")).report);   // forgotten
  EXPECT_FALSE(preparer.prepare(report("G1", 1, {"E5"}, "D4")).created);  // and not built again
}

}  // namespace
}  // namespace tavro::contribute
