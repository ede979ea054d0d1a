// The Training tab's rules: what of an edit goes back to the settings and when the run is
// re-decided, when Sign in can be pressed, and the tail of the output kept across frames.
#include "contribute/training_tab.h"

#include <gtest/gtest.h>

#include <string>

#include "contribute/live_game.h"
#include "report_builder.h"

namespace tavro::contribute::tab {
namespace {

using settings::ContributeWhen;

TEST(TrainingTabRules, WriteBackKeepsUntouchedValuesAndSaysWhenToReDecide) {
  struct Case {
    const char* name;
    settings::ContributeSection stored;
    Shown edited;  // the tab's values after the frame
    settings::ContributeSection expected;
    bool redecide;
  };
  const settings::ContributeSection zeros{0, false, ContributeWhen::Always, 0};
  const settings::ContributeSection high{200, false, ContributeWhen::Always, 90};
  const Case cases[] = {
      {"a stored 0 shown as 1 stays 0", zeros, {1, ContributeWhen::Always, 1}, zeros, false},
      {"values above the range stay until moved",
       high,
       {64, ContributeWhen::Always, 60},
       high,
       false},
      {"games moved",
       zeros,
       {2, ContributeWhen::Always, 1},
       {2, false, ContributeWhen::Always, 0},
       false},
      {"minutes moved",
       zeros,
       {1, ContributeWhen::Always, 3},
       {0, false, ContributeWhen::Always, 3},
       true},
      {"when switched",
       zeros,
       {1, ContributeWhen::Idle, 1},
       {0, false, ContributeWhen::Idle, 0},
       true},
      {"typed past the maximum is held",
       zeros,
       {500, ContributeWhen::Always, 61},
       {64, false, ContributeWhen::Always, 60},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto section = c.stored;
    const Shown before = shown_settings(section);
    EXPECT_EQ(write_back(section, before, c.edited), c.redecide);
    EXPECT_EQ(section, c.expected);
  }
}

TEST(TrainingTabRules, SignInNeedsANameBeyondWhiteSpaceAndAPassword) {
  EXPECT_TRUE(can_sign_in("ann", "pw"));
  EXPECT_TRUE(can_sign_in("  ann ", "pw"));
  EXPECT_FALSE(can_sign_in(" \t\u00a0 ", "pw"));  // no-break space counts as white space
  EXPECT_FALSE(can_sign_in("ann", ""));
  EXPECT_TRUE(can_sign_in("ann", " "));  // a password is taken as typed
}

TEST(TrainingTabRules, TheTailKeepsTheNewest200AcrossUpdatesAndStartsAfreshOnClear) {
  auto log = engine::EngineLog::create();
  LogTail tail;
  tail.update(*log);
  EXPECT_TRUE(tail.lines().empty());
  for (int i = 0; i < 150; ++i) log->push(engine::LogStream::Stdout, std::to_string(i));
  tail.update(*log);
  EXPECT_EQ(tail.lines().size(), 150U);
  for (int i = 150; i < 260; ++i) log->push(engine::LogStream::Stderr, std::to_string(i));
  tail.update(*log);
  ASSERT_EQ(tail.lines().size(), LOG_LINES_SHOWN);
  EXPECT_EQ(tail.lines().front().text, "60");
  EXPECT_EQ(tail.lines().back().text, "259");
  EXPECT_EQ(tail.lines().back().stream, engine::LogStream::Stderr);
  tail.update(*log);  // nothing new
  EXPECT_EQ(tail.lines().size(), LOG_LINES_SHOWN);
  log->clear();
  log->push(engine::LogStream::Note, "fresh");
  tail.update(*log);
  ASSERT_EQ(tail.lines().size(), 1U);
  EXPECT_EQ(tail.lines().front().text, "fresh");
  // Another run's log.
  auto other = engine::EngineLog::create();
  other->push(engine::LogStream::Stdout, "other");
  tail.update(*other);
  ASSERT_EQ(tail.lines().size(), 1U);
  EXPECT_EQ(tail.lines().front().text, "other");
}

// The list of the run's games: players, moves, and how each ended; names that would break the
// line are shown on one line and cut.
TEST(TrainingTabRules, TheGamesListNamesEachGameAndHowItEnded) {
  auto live = [](const std::string& id) {
    auto g = LiveGame::create(testing::report(id, 2, {"E5", "C3"}, "D4"));
    EXPECT_TRUE(g.has_value());
    return std::move(*g);
  };
  std::vector<LiveGame> games;
  games.push_back(live("playing"));
  games.back().black = "kata-b40";
  games.back().white = "kata-b40";
  games.push_back(live("rated"));
  games.back().black = "old";
  games.back().white = "new";
  games.back().rating = true;
  games.back().sgf_path = "/tmp/rated.sgf";
  games.push_back(live("stopped"));
  games.back().stopped = true;
  games.back().black = std::string("a\nb\tc\x7f", 6);  // line feed, tab, delete
  games.back().white = std::string(10 * 1024, 'w');

  const auto rows = game_rows(games);
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0].id, "playing");
  EXPECT_NE(rows[0].players.find("kata-b40"), std::string::npos);
  EXPECT_NE(rows[0].moves.find('3'), std::string::npos);  // three moves played
  EXPECT_TRUE(rows[0].marks.empty());
  EXPECT_EQ(rows[1].marks, (std::vector<std::string>{"Ended", "Rating game"}));
  EXPECT_EQ(rows[2].marks, (std::vector<std::string>{"Abandoned"}));
  EXPECT_NE(rows[2].players.find("a b c "), std::string::npos) << rows[2].players;
  EXPECT_EQ(rows[2].players.find('\n'), std::string::npos);
  EXPECT_LT(rows[2].players.size(), 2 * MAX_NAME_SHOWN + 32);

  // A name cut inside a character keeps the character whole or drops it.
  games.erase(games.begin() + 1, games.end());
  games[0].black = std::string(MAX_NAME_SHOWN - 1, 'x') + "\u00e9\u00e9";
  const auto cut = game_rows(games);
  EXPECT_NE(cut[0].players.find(std::string(MAX_NAME_SHOWN - 1, 'x') + "\u2026"), std::string::npos)
      << cut[0].players;
}

}  // namespace
}  // namespace tavro::contribute::tab
