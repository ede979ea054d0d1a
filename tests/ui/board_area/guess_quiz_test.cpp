// The guess-the-move quiz through whole frames: a click on the board in guess mode is judged, not
// played; a guess the engine has not read is searched first; the verdict counts in the tally and
// steps on by itself when asked; and the marks the board draws for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/board/board_state.h"
#include "support/gui_harness.h"
#include "ui/board_area/marked_candidates.h"
#include "ui/panels/board/guess_marks.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::board_area {
namespace {

using app::analysis::quiz::state::Answered;
using app::analysis::quiz::state::Awaiting;
using app::analysis::quiz::state::Thinking;
using gui_testing::GuiHarness;
using review::Vertex;

constexpr Vertex Q16 = Vertex::at(15, 3);  // the game's first move, B[pd]
constexpr Vertex D4 = Vertex::at(3, 15);
constexpr Vertex C3 = Vertex::at(2, 16);
constexpr Vertex K10 = Vertex::at(9, 9);  // a point the engine did not consider

// The empty board with Black to move and the game's next move Q16, the engine's opinion of it in
// place: Q16 best at +5.0, D4 4.96, C3 4.95 (Black's lead); guess mode on.
struct QuizBoard {
  GuiHarness g;

  explicit QuizBoard(bool auto_advance = false,
                     const char* record = "(;SZ[19]KM[6.5];B[pd];W[dp])") {
    g.harness().install_engine();
    g.harness().startup.settings.ui.guess_auto_advance = auto_advance;
    g.harness().startup.sgf = g.harness().write_file("q.sgf", record);
    g.start();
    g.harness().engine_state(engine::state::Ready{});
    EXPECT_TRUE(g.frames_until([&] { return app().view().game().main_line().size() == 3; }, 500));
    app().select_node(app().view().game().root());
    opinion(app().view().game().root());
    app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
    EXPECT_TRUE(app().view().modes().guess_mode);
    g.frames(2);
  }
  void opinion(game::NodeKey node) {
    auto& a = app().session().store().entry_or_default(node);
    a.root = review::RootInfo{};
    a.root->visits = 1000;
    a.root->score_lead = 5.0;
    a.completed = true;
    std::uint32_t order = 0;
    for (auto [v, lead, visits] :
         {std::tuple{Q16, 5.0, 600U}, std::tuple{D4, 4.96, 300U}, std::tuple{C3, 4.95, 100U}}) {
      review::Candidate c;
      c.move = v;
      c.score_lead = lead;
      c.visits = visits;
      c.order = order++;
      c.pv = {v};
      a.candidates[v] = c;
    }
  }
  app::core::Inside& app() { return g.app(); }
  const app::analysis::quiz::Quiz& quiz() { return app().view().modes().quiz; }
  toolkit::Vec2 at(Vertex v) {
    const auto& geo = *g.ui_states().dock.board_pointer.key_geometry;
    const auto p = geo.to_screen(v.x, v.y);
    return {p.x, p.y};
  }
  void click(Vertex v) {
    g.click_at(at(v));
    g.frame();
  }
  const app::analysis::quiz::GuessVerdict* verdict() {
    const auto* a = std::get_if<Answered>(&quiz().state());
    return a == nullptr ? nullptr : &a->verdict;
  }
};

TEST(GuessQuiz, AGuessIsJudgedAgainstTheBestWithinAMargin) {
  struct Case {
    Vertex guess;
    double loss;
    bool best;
  };
  // The best point itself; 0.04 worse still counts as finding it; 0.05 worse does not.
  for (const Case& c : {Case{Q16, 0.0, true}, Case{D4, 0.04, true}, Case{C3, 0.05, false}}) {
    SCOPED_TRACE(::testing::Message() << int(c.guess.x) << "," << int(c.guess.y));
    QuizBoard b;
    EXPECT_TRUE(b.app().view().modes().hides_analysis);
    const auto before = b.app().view().game().node_count();
    b.click(c.guess);
    ASSERT_NE(b.verdict(), nullptr);
    EXPECT_NEAR(b.verdict()->guess_loss, c.loss, 1e-6);
    EXPECT_EQ(b.verdict()->best, Q16);
    ASSERT_TRUE(b.verdict()->game_move.has_value());
    EXPECT_EQ(*b.verdict()->game_move, Q16);
    EXPECT_EQ(b.quiz().tally().guesses, 1U);
    EXPECT_EQ(b.quiz().tally().best, c.best ? 1U : 0U);
    // The click changed nothing in the game, the board stays, and the analysis shows again.
    EXPECT_EQ(b.app().view().game().node_count(), before);
    EXPECT_EQ(b.app().view().current_node(), b.app().view().game().root());
    EXPECT_FALSE(b.app().view().modes().hides_analysis);
    // After a verdict a click with the Play tool plays again: the game's move goes on.
    b.click(Q16);
    EXPECT_EQ(b.app().view().current_node(), b.app().view().game().main_line().at(1));
    EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));
  }
}

TEST(GuessQuiz, TheCandidatesAreaShowsThePromptThenTheVerdictAndTheTally) {
  QuizBoard b;
  EXPECT_TRUE(b.g.painted("Guess the move: click where you would play"));
  b.click(C3);
  b.g.frame();
  EXPECT_TRUE(b.g.painted("1 guess, 0 best")) << b.g.painter_text();
  EXPECT_TRUE(b.g.painted("engine: Q16"));
  EXPECT_TRUE(b.g.painted("game Q16"));
}

TEST(GuessQuiz, AnUnreadPointIsSearchedFirstAndScoredWhenTheAnswerComes) {
  QuizBoard b;
  const auto sent = b.g.harness().queries().size();
  b.click(K10);
  const auto* thinking = std::get_if<Thinking>(&b.quiz().state());
  ASSERT_NE(thinking, nullptr);
  EXPECT_EQ(thinking->guess, K10);
  EXPECT_TRUE(b.app().view().modes().quiz_pending);
  EXPECT_TRUE(b.app().view().modes().hides_analysis);
  // One query for the position with the guess played first.
  const auto queries = b.g.harness().queries();
  ASSERT_EQ(queries.size(), sent + 1);
  EXPECT_NE(queries.back().find("K10"), std::string::npos) << queries.back();
  EXPECT_EQ(b.quiz().tally().guesses, 0U);

  // The engine's answer: after K10 Black leads by 2.0, so the guess lost 3.0 points.
  b.g.harness().answer_shape = [](engine::AnalysisResponse& r) {
    if (r.root_info) r.root_info->score_lead = 2.0;
  };
  const auto ids = b.g.harness().in_flight_ids();
  ASSERT_FALSE(ids.empty());
  b.g.harness().answer(ids.back(), 200);
  b.g.frame();
  ASSERT_NE(b.verdict(), nullptr);
  EXPECT_EQ(b.verdict()->guess, K10);
  EXPECT_EQ(b.quiz().tally().guesses, 1U);
  EXPECT_EQ(b.quiz().tally().best, 0U);
  EXPECT_FALSE(b.app().view().modes().quiz_pending);
}

TEST(GuessQuiz, ClicksThatAreNoGuessLeaveTheQuizWaiting) {
  QuizBoard b;
  // After Black's Q16, White to move: a click on the stone is no guess.
  const auto after = b.app().view().game().main_line().at(1);
  b.app().select_node(after);
  b.g.frame();
  const auto notices = b.app().view().notices().items().size();
  const auto nodes = b.app().view().game().node_count();
  b.click(Q16);  // a stone: ignored without a word
  EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));
  EXPECT_EQ(b.app().view().notices().items().size(), notices);
  EXPECT_EQ(b.app().view().game().node_count(), nodes);
  // Off the grid: nothing.
  const auto& geo = *b.g.ui_states().dock.board_pointer.key_geometry;
  const auto corner = geo.to_screen(0, 0);
  b.g.click_at({corner.x - geo.cell * 0.9F, corner.y - geo.cell * 0.9F});
  b.g.frame();
  EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));
  EXPECT_EQ(b.quiz().tally().guesses, 0U);
  EXPECT_EQ(b.app().view().game().node_count(), nodes);
}

TEST(GuessQuiz, ASuicideGuessWarnsAndTheQuizWaitsOn) {
  // White stones on B19 and A18 make A19 suicide for Black.
  QuizBoard b(false, "(;SZ[19]KM[6.5]AW[ba][ab];B[pd];W[dp])");
  const auto notices = b.app().view().notices().items().size();
  b.click(Vertex::at(0, 0));
  EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));
  ASSERT_EQ(b.app().view().notices().items().size(), notices + 1);
  EXPECT_EQ(b.app().view().notices().items().back().kind, notices::NoticeKind::Warning);
  EXPECT_EQ(b.quiz().tally().guesses, 0U);
}

TEST(GuessQuiz, AFailedSearchOfTheGuessPutsTheQuizBackToWaiting) {
  QuizBoard b;
  b.click(K10);
  ASSERT_TRUE(std::holds_alternative<Thinking>(b.quiz().state()));
  const auto ids = b.g.harness().in_flight_ids();
  ASSERT_FALSE(ids.empty());
  b.g.harness().fail(ids.back(), "the engine refused");
  b.g.frame();
  EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));
  EXPECT_FALSE(b.app().view().modes().quiz_pending);
  EXPECT_EQ(b.quiz().tally().guesses, 0U);
  // Stop while a guess is searched does the same.
  b.click(K10);
  ASSERT_TRUE(std::holds_alternative<Thinking>(b.quiz().state()));
  b.app().perform(keymap::Action::StopAll);
  b.g.frame();
  EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));
}

TEST(GuessQuiz, TheAutomaticStepWaits800MsAndStopsAtTheEndOfTheLine) {
  QuizBoard b(/*auto_advance=*/true);
  b.click(D4);
  ASSERT_NE(b.verdict(), nullptr);
  b.g.harness().advance(std::chrono::milliseconds(790));
  b.g.frame();
  EXPECT_EQ(b.app().view().current_node(), b.app().view().game().root());
  b.g.harness().advance(std::chrono::milliseconds(20));
  b.g.frame();
  EXPECT_EQ(b.app().view().current_node(), b.app().view().game().main_line().at(1));
  EXPECT_TRUE(std::holds_alternative<Awaiting>(b.quiz().state()));

  // At the end of the line the verdict stays.
  const auto last = b.app().view().game().main_line().back();
  b.app().select_node(last);
  b.opinion(last);
  b.g.frame();
  b.click(C3);
  ASSERT_NE(b.verdict(), nullptr);
  EXPECT_FALSE(b.verdict()->game_move.has_value());
  b.g.harness().advance(std::chrono::milliseconds(900));
  b.g.frames(2);
  EXPECT_EQ(b.app().view().current_node(), last);
  EXPECT_NE(b.verdict(), nullptr);

  // Turning the mode off and on again starts the tally from zero.
  EXPECT_EQ(b.quiz().tally().guesses, 2U);
  b.app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  b.app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  EXPECT_EQ(b.quiz().tally().guesses, 0U);
}

// The marks of a verdict and of a searched guess, as the painter records them.
TEST(GuessQuiz, TheBoardMarksTheGuessTheBestAndTheGamesMove) {
  QuizBoard b;
  const auto& geo = *b.g.ui_states().dock.board_pointer.key_geometry;
  const float c = geo.cell;
  auto centre = [&](Vertex v) {
    const auto p = geo.to_screen(v.x, v.y);
    return toolkit::Vec2{p.x, p.y};
  };
  auto circles_at = [&](const toolkit::RecordingPainter& p, Vertex v) {
    std::vector<toolkit::paint::CircleStroke> out;
    for (const auto& s : p.all<toolkit::paint::CircleStroke>())
      if (s.center == centre(v)) out.push_back(s);
    return out;
  };
  const toolkit::Color violet = toolkit::rgb(150, 96, 232);
  const toolkit::Color mint = toolkit::rgb(130, 240, 195);

  // Nothing while the quiz waits.
  EXPECT_FALSE(quiz_marks(b.app().view(), b.app().view().current_node()).has_value());

  b.click(C3);
  auto marks = quiz_marks(b.app().view(), b.app().view().current_node());
  ASSERT_TRUE(marks.has_value());
  {
    // No marker on the board: the guess ring at 0.92 of the stone, the mint ring on the best
    // point, and the game's move as a white triangle (on the best point here).
    toolkit::RecordingPainter p;
    panels::board::paint_guess_marks(p, geo, *marks, {}, std::nullopt);
    const auto guess = circles_at(p, C3);
    ASSERT_EQ(guess.size(), 2U);  // shadow, then the ring
    EXPECT_EQ(guess[1].stroke, violet);
    EXPECT_FLOAT_EQ(guess[1].radius, 0.48F * 0.92F * c);
    EXPECT_EQ(guess[0].stroke, (toolkit::Color{0, 0, 0, 165}));
    EXPECT_FLOAT_EQ(guess[0].width, 2.1F * guess[1].width);
    const auto best = circles_at(p, Q16);
    ASSERT_EQ(best.size(), 2U);
    EXPECT_EQ(best[1].stroke, mint);
    EXPECT_EQ(p.all<toolkit::paint::Line>().size(), 6U);  // the triangle's shadow and strokes
  }
  {
    // Markers on both: the guess ring goes inside the marker's rim, the best point gets no ring,
    // and the next-move triangle already on the game's move leaves it alone.
    toolkit::RecordingPainter p;
    const std::vector<game::Point> markers{{2, 16}, {15, 3}};
    panels::board::paint_guess_marks(p, geo, *marks, markers, game::Point{15, 3});
    const auto guess = circles_at(p, C3);
    ASSERT_EQ(guess.size(), 2U);
    const float w = std::max(0.07F * c, 1.0F);
    EXPECT_FLOAT_EQ(guess[1].radius, 0.48F * c - w / 2);
    EXPECT_FLOAT_EQ(guess[0].width, 1.6F * w);
    EXPECT_TRUE(circles_at(p, Q16).empty());
    EXPECT_TRUE(p.all<toolkit::paint::Line>().empty());
  }

  // A guess being searched: one faint ring, no shadow, nothing else.
  QuizBoard s;
  s.click(K10);
  auto judging = quiz_marks(s.app().view(), s.app().view().current_node());
  ASSERT_TRUE(judging.has_value());
  EXPECT_TRUE(judging->judging);
  toolkit::RecordingPainter p;
  panels::board::paint_guess_marks(p, geo, *judging, {}, std::nullopt);
  ASSERT_EQ(p.ops().size(), 1U);
  const auto faint = p.all<toolkit::paint::CircleStroke>();
  ASSERT_EQ(faint.size(), 1U);
  EXPECT_EQ(faint[0].stroke, (toolkit::Color{68, 43, 104, 115}));

  // With the Count tool in hand the board marks nothing for the quiz.
  s.app().run_command(app::board::SelectTool{app::board::Tool::Score});
  EXPECT_FALSE(quiz_marks(s.app().view(), s.app().view().current_node()).has_value());
}

}  // namespace
}  // namespace tavro::ui::board_area
