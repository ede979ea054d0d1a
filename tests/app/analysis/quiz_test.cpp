/*
 * Checks the scoring of a guessed move against the engine's candidates, and the quiz state that
 * collects the scores. A verdict compares the guess with the best ranked candidate and sorts its
 * loss into a class by thresholds. The state then counts the verdict, stops hiding the analysis
 * and, if asked, sets a deadline for moving on. Times are passed in by the caller, so the deadline
 * is tested without waiting.
 */
#include "app/analysis/quiz.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavro::app::analysis::quiz {
namespace {

using namespace std::chrono_literals;

// Runs from the largest loss to the smallest, since the class is the index of the first threshold
// that the loss reaches. A loss of 2.1 misses 12, 6 and 3 but reaches 1.5, so its class is 3.
const std::vector<double> THRESHOLDS = {12.0, 6.0, 3.0, 1.5, 0.5, 0.0};

// Each row holds the move, its visits, its order and its loss. Order 0 marks the best move, and
// the losses sit on both sides of the 0.05 margin.
std::vector<CandidateRow> rows() {
  return {
      {Vertex::at(3, 3), 400, 0, 0.0},   {Vertex::at(15, 3), 200, 1, 0.04},
      {Vertex::at(3, 15), 150, 2, 0.05}, {Vertex::at(10, 10), 90, 3, 2.1},
      {Vertex::pass(), 5, 4, 20.0},
  };
}

TEST(QuizVerdict, BestAndMarginTable) {
  struct Case {
    Vertex guess;
    bool best;
    double loss;
    std::size_t class_index;
    std::uint32_t visits;
  };
  const Case cases[] = {
      {Vertex::at(3, 3), true, 0.0, 5, 400},
      {Vertex::at(15, 3), true, 0.04, 5, 200},   // 0.04 worse still finds the best
      {Vertex::at(3, 15), false, 0.05, 5, 150},  // 0.05 worse does not
      {Vertex::at(10, 10), false, 2.1, 3, 90},
      {Vertex::pass(), false, 20.0, 0, 5},
  };
  const auto r = rows();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.guess.x) << "," << int(c.guess.y));
    auto v = guess_verdict(r, c.guess, std::nullopt, THRESHOLDS);
    ASSERT_TRUE(v);
    EXPECT_EQ(counts_as_best(*v), c.best);
    EXPECT_DOUBLE_EQ(v->guess_loss, c.loss);
    EXPECT_EQ(v->class_index, c.class_index);
    EXPECT_EQ(v->visits, c.visits);
    EXPECT_EQ(v->best, Vertex::at(3, 3));
    // No game move was given, so it stays empty and its loss stays zero.
    EXPECT_FALSE(v->game_move);
    EXPECT_EQ(v->game_move_loss, 0.0);
  }
}

TEST(QuizVerdict, NotScorableYet) {
  const auto r = rows();
  EXPECT_FALSE(guess_verdict({}, Vertex::at(3, 3), std::nullopt, THRESHOLDS));
  EXPECT_FALSE(guess_verdict(r, Vertex::at(0, 0), std::nullopt,
                             THRESHOLDS));  // never considered: searched first
  // The guess has a row here, but without a ranked row there is no best move to compare it with.
  auto unranked = r;
  for (auto& row : unranked) row.order = UNRANKED_ORDER;
  EXPECT_FALSE(guess_verdict(unranked, Vertex::at(3, 3), std::nullopt, THRESHOLDS));
}

TEST(QuizVerdict, GameMove) {
  const auto r = rows();
  auto v = guess_verdict(r, Vertex::at(3, 3), Vertex::at(10, 10), THRESHOLDS);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->game_move, Vertex::at(10, 10));
  EXPECT_DOUBLE_EQ(v->game_move_loss, 2.1);
  // A game move that the engine did not consider does not spoil the verdict on the guess; only the
  // game's part is left empty.
  v = guess_verdict(r, Vertex::at(3, 3), Vertex::at(1, 1),
                    THRESHOLDS);  // no row for the game's move
  EXPECT_FALSE(v->game_move);
  v = guess_verdict(r, Vertex::at(3, 3), Vertex::pass(), THRESHOLDS);
  EXPECT_EQ(v->game_move, Vertex::pass());
}

TEST(QuizVerdict, MoveClass) {
  EXPECT_EQ(move_class(100, std::vector<double>{5.0}), 0u);
  EXPECT_EQ(move_class(-1.0, THRESHOLDS), 5u);  // below every threshold: the last class
  EXPECT_EQ(move_class(12.0, THRESHOLDS), 0u);
}

TEST(QuizVerdict, ThinkingQueryAppendsTheGuess) {
  const std::vector<Vertex> moves = {Vertex::at(3, 3), Vertex::at(15, 15)};
  const auto q = guess_query_moves(moves, Vertex::at(2, 5));
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q.back(), Vertex::at(2, 5));
  EXPECT_EQ(q.front(), Vertex::at(3, 3));
}

TEST(QuizState, TallyAdvanceAndModes) {
  Quiz quiz;
  // The result tells whether the mode changed. A new quiz is off, so switching it off changes
  // nothing.
  EXPECT_FALSE(quiz.set_mode(false));
  EXPECT_TRUE(quiz.set_mode(true));
  EXPECT_TRUE(quiz.hides_analysis());
  // Without guesses there is no mean, which also avoids dividing by zero.
  EXPECT_FALSE(quiz.tally().mean_loss());

  const auto r = rows();
  const auto t0 = std::chrono::steady_clock::time_point{} + 1h;
  quiz.thinking(Vertex::at(0, 0));
  EXPECT_TRUE(quiz.hides_analysis());
  // The last argument asks for an automatic advance 800 ms after the given time. Dereferencing the
  // verdict is valid because this move has a row.
  quiz.record(*guess_verdict(r, Vertex::at(15, 3), std::nullopt, THRESHOLDS), t0, true);
  EXPECT_FALSE(quiz.hides_analysis());
  EXPECT_EQ(quiz.poll_advance(t0 + 799ms), Quiz::Advance::Wait);
  EXPECT_EQ(quiz.poll_advance(t0 + 800ms), Quiz::Advance::Step);
  EXPECT_EQ(quiz.poll_advance(t0 + 900ms), Quiz::Advance::None);  // stepped once
  quiz.to_awaiting();

  // Recorded without an automatic advance, so no deadline may exist, not even one left from the
  // previous guess.
  quiz.record(*guess_verdict(r, Vertex::at(10, 10), std::nullopt, THRESHOLDS), t0, false);
  EXPECT_FALSE(quiz.advance_deadline());
  EXPECT_EQ(quiz.tally().guesses, 2u);
  EXPECT_EQ(quiz.tally().best, 1u);
  EXPECT_DOUBLE_EQ(*quiz.tally().mean_loss(), (0.04 + 2.1) / 2);

  // Off and on again starts from zero.
  quiz.record(*guess_verdict(r, Vertex::at(3, 3), std::nullopt, THRESHOLDS), t0, true);
  // Switching off must also drop the pending deadline, or the quiz could step on after it was
  // closed.
  EXPECT_TRUE(quiz.set_mode(false));
  EXPECT_EQ(quiz.tally(), QuizTally{});
  EXPECT_FALSE(quiz.advance_deadline());
  EXPECT_TRUE(quiz.set_mode(true));
  EXPECT_EQ(quiz.tally().guesses, 0u);

  quiz.record(*guess_verdict(r, Vertex::at(3, 3), std::nullopt, THRESHOLDS), t0, false);
  // A new game switches the mode off as well, besides clearing the tally and going back to waiting
  // for a guess.
  quiz.reset_for_new_game();
  EXPECT_FALSE(quiz.on());
  EXPECT_EQ(quiz.tally(), QuizTally{});
  EXPECT_TRUE(std::holds_alternative<state::Awaiting>(quiz.state()));
}

}  // namespace
}  // namespace tavro::app::analysis::quiz
