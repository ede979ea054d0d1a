// The session's line read once and shared: a reading of the main line made beside the game is
// taken as the kept line (focusing its end walks nothing), the review's nodes of the line and of
// the main line are the one reading every area is handed, a stale reading is refused, and the
// readings follow the board to a variation and the game through an edit.
#include "app/session/line_reading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/session/session.h"
#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "review/line.h"

using namespace tavro;
using app::session::AnalysisSession;

namespace {

// A 9x9 game: a main line of `length` moves and, from its third move, a variation of two.
struct SideTree {
  game::Game game = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  std::vector<game::NodeKey> main{game.root()};
  std::vector<game::NodeKey> side;

  explicit SideTree(std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) main.push_back(play(main.back(), i));
    side.push_back(play(main[2], 40));
    side.push_back(play(side.back(), 41));
  }
  game::NodeKey play(game::NodeKey parent, std::size_t i) {
    const auto colour = game.to_play(parent);
    const game::Point p{static_cast<std::uint8_t>(i % 9), static_cast<std::uint8_t>(i / 9)};
    auto played = game.apply(game::PlayMove{parent, colour, p});
    EXPECT_TRUE(played.has_value());
    return played->show;
  }
};

AnalysisSession session_over(game::Game game) {
  auto [scheduler, updates] =
      engine::Scheduler::create_detached(engine::NullEngine::create("no engine"));
  (void)updates;
  return AnalysisSession(std::move(game), std::move(scheduler), {});
}

std::vector<game::NodeKey> line_keys(const review::GameLine& line) {
  std::vector<game::NodeKey> out;
  for (const auto& n : line.nodes) out.push_back(n.node);
  return out;
}

}  // namespace

TEST(LineReading, IsTheLineFromTheRootWithItsReviewNodes) {
  SideTree t(12);
  const auto end = t.side.back();
  const auto r = app::session::read_line(t.game, end);
  const std::vector<game::NodeKey> expected{t.main[0], t.main[1], t.main[2], t.side[0], t.side[1]};
  EXPECT_EQ(r.keys, expected);
  EXPECT_EQ(r.game_changes, t.game.change_count());
  ASSERT_TRUE(r.review);
  EXPECT_EQ(line_keys(*r.review), expected);
  EXPECT_EQ(r.review->width, 9);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.index.find(expected[i]), i);
  EXPECT_FALSE(r.index.find(t.main[3]));
  // The variation's first move is the one that is not a first child.
  EXPECT_EQ(r.branch, 3U);
  EXPECT_EQ(app::session::read_line(t.game, t.main.back()).branch, 0U);
}

TEST(LineReading, AnAdoptedReadingIsTheSessionsLineUntilTheGameChanges) {
  SideTree t(30);
  auto reading = app::session::read_line(t.game, t.main.back());
  const auto* keys = reading.keys.data();
  const auto* review = reading.review.get();
  auto s = session_over(std::move(t.game));
  ASSERT_TRUE(s.adopt_line(std::move(reading)));
  (void)s.focus(t.main.back());
  // Neither the focus nor the readings walked the game: they are the reading's own.
  EXPECT_EQ(s.line_through(t.main[10]).data(), keys);
  EXPECT_EQ(s.line().data(), keys);
  EXPECT_EQ(&s.line_reading(), review);
  EXPECT_EQ(&s.main_line_reading(), review);
  EXPECT_EQ(s.lines_read(), 0U);
  EXPECT_EQ(s.kept_line_place(t.main[7]), 7U);
  EXPECT_EQ(s.kept_line_place(t.side[0]), std::nullopt);

  // On the variation the line is another, read once however often it is asked for; the main
  // line's reading stays the adopted one, read no more.
  (void)s.focus(t.side.back());
  const std::vector<game::NodeKey> side{t.main[0], t.main[1], t.main[2], t.side[0], t.side[1]};
  EXPECT_EQ(line_keys(s.line_reading()), side);
  const auto read = s.lines_read();
  EXPECT_EQ(&s.line_reading(), &s.line_reading());
  EXPECT_EQ(s.lines_read(), read);
  EXPECT_EQ(&s.main_line_reading(), review);
  EXPECT_EQ(s.lines_read(), read);
  EXPECT_EQ(s.kept_line_place(t.side[1]), 4U);

  // An edit of the game: both are read again, from the game as it is now.
  (void)s.focus(t.main.back());
  auto& g = s.game();
  auto played = g.apply(game::PlayMove{t.main.back(), g.to_play(t.main.back()), game::Point{8, 8}});
  ASSERT_TRUE(played);
  auto main = t.main;
  main.push_back(played->show);
  (void)s.focus(played->show);
  EXPECT_EQ(line_keys(s.line_reading()), main);
  EXPECT_EQ(line_keys(s.main_line_reading()), main);
  EXPECT_EQ(&s.main_line_reading(), &s.line_reading());
}

// A reading the session cannot take (made at another change of the game, not from the root, or
// not to a line's end) is refused, and the session walks its line itself.
TEST(LineReading, AReadingOfAnotherStateIsRefused) {
  struct Case {
    const char* name;
    bool edit_after;    // the game changes after the reading
    bool from_mid;      // the reading starts below the root
    bool short_of_end;  // it stops above the line's end
  };
  const Case cases[] = {
      {"made before an edit", true, false, false},
      {"not from the root", false, true, false},
      {"not to the line's end", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SideTree t(10);
    auto reading = app::session::read_line(t.game, c.short_of_end ? t.main[6] : t.main.back());
    if (c.from_mid) reading.keys.erase(reading.keys.begin());
    auto main = t.main;
    if (c.edit_after) {
      auto played = t.game.apply(
          game::PlayMove{t.main.back(), t.game.to_play(t.main.back()), game::Point{8, 8}});
      ASSERT_TRUE(played);
      main.push_back(played->show);
    }
    auto s = session_over(std::move(t.game));
    EXPECT_FALSE(s.adopt_line(std::move(reading)));
    (void)s.focus(main.back());
    EXPECT_EQ(s.line_through(main.back()), main);
    EXPECT_EQ(line_keys(s.line_reading()), main);
  }
}
