// The game against the engine: when the engine's colour is to move, the position is read to the
// play budget and the engine's best move is played; a position it answered is not answered again.
#include "app/modes/engine_move.h"

#include <gtest/gtest.h>

#include <string>

#include "app/harness/harness.h"

namespace tavro::app::modes {
namespace {

using core::Inside;
using engine_move::Step;
using harness::Harness;
using keymap::Action;

review::NodeAnalysis reading(std::uint32_t visits, bool completed, bool with_best = true) {
  review::NodeAnalysis a;
  a.root = review::RootInfo{};
  a.root->visits = visits;
  a.completed = completed;
  if (with_best) {
    review::Candidate c;
    c.move = review::Vertex::at(2, 3);
    c.order = 0;
    a.candidates[c.move] = c;
  }
  return a;
}

TEST(EngineMove, TheTurnAndTheReadingDecideTheStep) {
  const auto full = reading(50, true);
  const auto partial_running = reading(20, false);
  const auto partial_done = reading(20, true);
  const auto no_best = reading(50, true, false);
  const review::NodeAnalysis unread;
  engine_move::Facts turn;
  turn.colour_set = turn.engine_to_move = turn.leaf_or_start = turn.play_tool = true;
  turn.budget = 50;
  struct Case {
    const char* what;
    engine_move::Facts facts;
    Step step;
  };
  auto with = [&](auto change) {
    auto f = turn;
    change(f);
    return f;
  };
  const Case cases[] = {
      {"no colour played", with([](auto& f) { f.colour_set = false; }), Step::Idle},
      {"the user's turn", with([](auto& f) { f.engine_to_move = false; }), Step::Idle},
      {"inside the line", with([](auto& f) { f.leaf_or_start = false; }), Step::Idle},
      {"answered already", with([&](auto& f) { f.moved = true, f.analysis = &full; }), Step::Idle},
      {"another tool", with([&](auto& f) { f.play_tool = false, f.analysis = &full; }), Step::Idle},
      {"nothing read", turn, Step::Wait},
      {"no root yet", with([&](auto& f) { f.analysis = &unread; }), Step::Wait},
      {"read to the budget", with([&](auto& f) { f.analysis = &full; }), Step::Play},
      {"below it, searching", with([&](auto& f) { f.analysis = &partial_running; }), Step::Wait},
      {"below it, query out",
       with([&](auto& f) { f.analysis = &partial_done, f.in_flight = true; }), Step::Wait},
      {"below it, all done", with([&](auto& f) { f.analysis = &partial_done; }), Step::Play},
      {"no best move", with([&](auto& f) { f.analysis = &no_best; }), Step::Wait},
      {"budget 0 is 1", with([&](auto& f) { f.budget = 0, f.analysis = &partial_running; }),
       Step::Play},
  };
  for (const auto& c : cases) EXPECT_EQ(engine_move::next_step(c.facts), c.step) << c.what;

  EXPECT_EQ(engine_move::move_of(full), (game::Point{2, 3}));
  auto pass = reading(50, true, false);
  review::Candidate c;
  c.order = 0;
  pass.candidates[c.move] = c;
  EXPECT_EQ(engine_move::move_of(pass), std::nullopt);
}

// Black has played; the user takes Black, so White, the engine, is to move.
struct VersusGame {
  Harness h;
  Inside* a = nullptr;
  std::string best = "E5";
  explicit VersusGame(const char* sgf = "(;GM[1]FF[4]SZ[9];B[cc])") {
    h.install_engine();
    h.startup.settings.engine.fast_visits = 10;
    h.startup.settings.engine.max_visits = 10;
    h.startup.settings.analysis.play_visits = 40;
    h.startup.sgf = h.write_file("v.sgf", sgf);
    a = &h.start();
    h.frame();
    a->select_node(a->view().game().main_line().back());
    h.frame();
    // The engine's answers name `best` as the best move.
    h.answer_shape = [this](engine::AnalysisResponse& r) {
      r.move_infos.front().move = best;
      r.move_infos.front().pv = {best};
    };
  }
  std::size_t asked_for(std::uint32_t visits) const {
    const std::string key = "\"maxVisits\":" + std::to_string(visits);
    std::size_t n = 0;
    for (const auto& q : h.queries()) n += q.find(key) != std::string::npos;
    return n;
  }
  std::optional<game::Move> last_move() const {
    return a->view().game().node(a->view().current_node()).move;
  }
};

TEST(EngineMove, TheEngineAnswersTheUsersMovesAndAnUndoneAnswerIsNotReplayed) {
  VersusGame v;
  const auto start = v.a->view().current_node();
  const auto steps = v.a->view().history().undo_steps().size();
  v.a->perform(Action::PlayAsBlack);
  v.h.frame();
  EXPECT_EQ(v.asked_for(40), 1U) << "the position is read to the play budget";
  EXPECT_EQ(v.a->view().current_node(), start);
  v.h.frame();
  EXPECT_EQ(v.asked_for(40), 1U) << "asked once";

  v.h.answer_all(40);
  v.h.frame();
  ASSERT_NE(v.a->view().current_node(), start);
  ASSERT_TRUE(v.last_move());
  EXPECT_EQ(v.last_move()->color, game::Color::White);
  EXPECT_EQ(v.last_move()->point, (game::Point{4, 4}));
  EXPECT_EQ(v.a->view().history().undo_steps().size(), steps + 1) << "its move is one step";

  // The user's move is answered in turn.
  v.best = "G7";
  v.a->play_at(game::Point{6, 6});
  const auto users = v.a->view().current_node();
  v.h.frame();
  v.h.answer_all(40);
  v.h.frame();
  ASSERT_NE(v.a->view().current_node(), users);
  EXPECT_EQ(v.last_move()->color, game::Color::White);
  EXPECT_EQ(v.last_move()->point, (game::Point{6, 2}));

  // Taken back, the answer is not played again: the user goes back one more move to play on.
  v.a->perform(Action::Undo);
  EXPECT_EQ(v.a->view().current_node(), users);
  v.h.answer_all(40);
  v.h.frame();
  v.h.frame();
  EXPECT_EQ(v.a->view().current_node(), users);
  EXPECT_EQ(v.a->view().game().first_child(users), std::nullopt);
}

TEST(EngineMove, NoMoveOnTheUsersTurnWithAnotherToolOrOnceTheGameIsLeft) {
  {
    VersusGame v;  // the user takes White, whose turn it is: nothing is asked
    const auto before = v.asked_for(40);
    v.a->perform(Action::PlayAsWhite);
    v.h.answer_all(40);
    v.h.frame();
    EXPECT_EQ(v.asked_for(40), before);
    EXPECT_EQ(v.a->view().game().first_child(v.a->view().current_node()), std::nullopt);
  }
  {
    VersusGame v;  // a marking tool in hand holds the engine back until Play is taken up
    const auto start = v.a->view().current_node();
    v.a->perform(Action::ToolTriangle);
    v.a->perform(Action::PlayAsBlack);
    v.h.answer_all(40);
    v.h.frame();
    EXPECT_EQ(v.a->view().current_node(), start);
    v.a->perform(Action::ToolPlay);
    v.h.frame();
    v.h.answer_all(40);
    v.h.frame();
    EXPECT_NE(v.a->view().current_node(), start);
  }
  {
    VersusGame v;  // the game ended before the engine's reading came
    const auto start = v.a->view().current_node();
    v.a->perform(Action::PlayAsBlack);
    v.h.frame();
    v.a->perform(Action::PlayAsBlack);
    v.h.answer_all(40);
    v.h.frame();
    EXPECT_EQ(v.a->view().current_node(), start);
  }
}

}  // namespace
}  // namespace tavro::app::modes
