// What a board area makes of the engine's reading without the toolkit: the candidate records and
// their filter, the overlay cache's key, halos, move weights, and the line preview's replay, reuse
// and dwell.
#include "ui/board_area/analysis_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "i18n/localizer.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "ui/board/style.h"
#include "ui/board_area/hover_text.h"

namespace tavro::ui::board_area {
namespace {

using review::Vertex;

// Loads only the first game of the collection and moves it out of the result. The text must be a
// valid record, because both results are dereferenced.
game::Game game_from(std::string_view sgf) {
  auto c = sgf::parse(sgf);
  EXPECT_TRUE(c.has_value());
  auto g = sgf::game_from_record::load_sgf(c->games.front());
  EXPECT_TRUE(g.has_value());
  return std::move(*g);
}

// Candidates sit on row 0 with x as their identity, so the filter test can compare plain x values.
// Fields not set here keep their defaults.
BoardCandidate cand(std::uint8_t x, std::uint32_t visits, double loss) {
  BoardCandidate c;
  c.move = Vertex::at(x, 0);
  c.record.visits = visits;
  c.record.score_delta = loss;
  return c;
}

// Leads and winrates go in from Black's side and come out from the side to play. Four candidates
// are added and three come back: the point outside 9 × 9 is dropped, while the pass stays and
// moves up to index 2.
TEST(CandidateRecords, FromTheSideToPlayInRankedOrder) {
  review::NodeAnalysis a;
  a.root = review::RootInfo{};
  a.root->score_lead = 2.0;  // Black leads by 2
  a.root->winrate = 0.6;
  auto add = [&](Vertex v, std::uint32_t order, double lead, std::uint32_t visits) {
    review::Candidate c;
    c.move = v;
    c.order = order;
    c.score_lead = lead;
    c.visits = visits;
    c.winrate = 0.6;
    c.pv = {v, Vertex::at(1, 1)};
    a.candidates.emplace(v, c);
  };
  add(Vertex::at(3, 3), 0, 2.0, 500);
  add(Vertex::at(4, 4), 1, 5.0, 100);   // better for Black: worse for White
  add(Vertex::at(30, 30), 2, 1.0, 50);  // off a 9 × 9 board
  add(Vertex::pass(), 3, NAN, 10);
  const std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
  const auto white = candidate_records(a, game::Color::White, 9, 9, thresholds);
  ASSERT_EQ(white.size(), 3U);
  EXPECT_EQ(white[0].move, Vertex::at(3, 3));
  EXPECT_EQ(white[0].record.order, 0U);
  EXPECT_DOUBLE_EQ(white[1].record.score_delta, 3.0);  // White loses 3 against the root
  // Thresholds run from the largest loss down and a loss equal to one belongs to it: 3.0 passes
  // over 12 and 6 and lands on index 2.
  EXPECT_EQ(white[1].record.class_index, 2U);
  EXPECT_DOUBLE_EQ(white[1].record.winrate, 0.4);
  EXPECT_FALSE(white[2].record.move.has_value());  // the pass, figures read as 0
  EXPECT_TRUE(std::isfinite(white[2].record.score));
  const auto black = candidate_records(a, game::Color::Black, 9, 9, thresholds);
  // The same move read for Black is 2 − 5 = −3. A move better than the root keeps its negative
  // loss instead of being cut to 0.
  EXPECT_DOUBLE_EQ(black[1].record.score_delta, -3.0);
  EXPECT_EQ(black[1].line.size(), 2U);
}

TEST(CandidateRecords, FilterKeepsTheNextMove) {
  const std::vector<BoardCandidate> list{cand(0, 500, 0), cand(1, 30, 0.5), cand(2, 5, 0.1),
                                         cand(3, 100, 2.0), cand(4, 90, 0.2)};
  struct Case {
    const char* name;
    CandidateFilter filter;
    std::optional<Vertex> next;
    std::vector<std::uint8_t> kept;
  };
  // A count of 0 sets no limit, and an empty threshold filters no losses. In the first case 2 % of
  // 725 is 14.5, so the move with 5 visits goes. In the fourth, moves 0 and 1 fill the count of 2,
  // move 2 stays only as the next move, and move 4 passes both other filters but finds the count
  // used up.
  const Case cases[] = {
      {"min visits 2 % of 725", {2, std::nullopt, 0}, {}, {0, 1, 3, 4}},
      {"threshold 1.2 points", {0, 1.2F, 0}, {}, {0, 1, 2, 4}},
      {"count 2", {0, std::nullopt, 2}, {}, {0, 1}},
      {"the next move stays and does not count", {2, 1.2F, 2}, Vertex::at(2, 0), {0, 1, 2}},
      {"a NaN threshold keeps every loss", {0, NAN, 0}, {}, {0, 1, 2, 3, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const auto kept = filter_candidates(list, 725, k.filter, k.next);
    std::vector<std::uint8_t> xs;
    for (const auto& c : kept) xs.push_back(c.move.x);
    EXPECT_EQ(xs, k.kept);
  }
}

// Marking has two limits: a stone needs stronger ownership to be marked than to stay marked. The
// earlier overlay, passed as the last argument, supplies the marks to keep, and it counts only if
// its document and node match the new key.
TEST(OverlayCache, DeadStonesNeed40VisitsAndKeepTheirMarksOnTheSameNode) {
  auto game = game_from("(;SZ[3];B[aa])");
  const auto node = game.line_end(game.root());
  const auto board = game.board_at(node);
  const auto style = board::style_from_names("kaya", "flat", "ring", {});
  review::NodeAnalysis a;
  a.root = review::RootInfo{};
  // One value for each point of the 3 × 3 board. Index 0 is the black stone on aa, and a negative
  // value there means the point leans to White.
  a.ownership = std::vector<float>(9, 0.0F);
  (*a.ownership)[0] = -0.6F;
  const OverlayKey key{1, node, {false, false, true}, 1};
  a.root->visits = 39;
  EXPECT_TRUE(build_overlay(key, &a, *board, {}, style, nullptr).overlay.dead.empty());
  a.root->visits = 40;
  const auto first = build_overlay(key, &a, *board, {}, style, nullptr);
  ASSERT_EQ(first.overlay.dead.size(), 1U);
  // The next answer for the node: −0.45 stays marked, −0.39 clears.
  (*a.ownership)[0] = -0.45F;
  const auto second = build_overlay({1, node, key.flags, 2}, &a, *board, {}, style, &first);
  EXPECT_EQ(second.overlay.dead.size(), 1U);
  (*a.ownership)[0] = -0.39F;
  EXPECT_TRUE(
      build_overlay({1, node, key.flags, 3}, &a, *board, {}, style, &second).overlay.dead.empty());
  // Back on the node from another one (or another document): −0.45 does not mark.
  (*a.ownership)[0] = -0.45F;
  // A copy of an overlay that does hold the mark, with only the key changed, so an unmarked result
  // can come only from the key comparison.
  OverlayCache other = first;
  other.key.node = game.root();
  EXPECT_TRUE(build_overlay(key, &a, *board, {}, style, &other).overlay.dead.empty());
  other = first;
  other.key.document = 2;
  EXPECT_TRUE(build_overlay(key, &a, *board, {}, style, &other).overlay.dead.empty());
  // Wrong-length ownership and policy are dropped, not indexed.
  a.ownership = std::vector<float>(4, -1.0F);
  a.policy = std::vector<float>(3, 0.5F);
  // All three flags are on here, so the overlay is empty because of the bad lengths and not
  // because a layer was switched off.
  const auto bad = build_overlay({1, node, {true, true, true}, 4}, &a, *board, {}, style, nullptr);
  EXPECT_TRUE(bad.empty());
}

TEST(Halos, GainsOverTheLargestWithAFloorClearedOffFlight) {
  review::NodeAnalysis a;
  // Assigning through the index replaces a candidate already there, so a later call raises its
  // visits, as a newer answer for the same node would.
  auto set = [&](std::uint8_t x, std::uint32_t visits) {
    review::Candidate c;
    c.move = Vertex::at(x, 0);
    c.visits = visits;
    a.candidates[c.move] = c;
  };
  set(0, 100);
  set(1, 100);
  set(2, 100);
  HaloMemory m;
  const game::NodeKey node{};
  update_halos(m, 1, node, &a, true);
  EXPECT_TRUE(m.intensity.empty());  // a fresh memory records, no halos
  set(0, 200);
  set(1, 200);
  set(2, 110);
  // The gains since the recorded counts are 100, 100 and 10. Divided by the largest they give 1, 1
  // and 0.1, and the last is raised to the floor of 0.3.
  update_halos(m, 1, node, &a, true);
  EXPECT_FLOAT_EQ(m.intensity.at(halo_point(0, 0)), 1.0F);
  EXPECT_FLOAT_EQ(m.intensity.at(halo_point(1, 0)), 1.0F);
  EXPECT_FLOAT_EQ(m.intensity.at(halo_point(2, 0)), 0.3F);
  // No gain: the halos stay while the node is in flight, and clear once it is not.
  update_halos(m, 1, node, &a, true);
  EXPECT_EQ(m.intensity.size(), 3U);
  update_halos(m, 1, node, &a, false);
  EXPECT_TRUE(m.intensity.empty());
  // Another document starts afresh.
  set(0, 900);
  // Visits at point 0 rose from 200 to 900, yet no halo appears: counts remembered for document 1
  // are not compared with those of document 2.
  update_halos(m, 2, node, &a, true);
  EXPECT_TRUE(m.intensity.empty());
}

TEST(MoveWeights, FloorAndGuard) {
  const std::vector<std::pair<Vertex, std::uint32_t>> counts{{Vertex::at(0, 0), 100},
                                                             {Vertex::at(1, 0), 20},
                                                             {Vertex::pass(), 50},
                                                             {Vertex::at(0, 0), 80}};
  // The divisor is the largest count among all pairs, the replaced 100 included: 80 / 100 gives
  // 0.8 and 50 / 100 gives 0.5. Dividing by the largest surviving count, 80, would give 1 for the
  // first move.
  const auto w = move_weights(counts);
  ASSERT_EQ(w.size(), 3U);
  EXPECT_FLOAT_EQ(w[0].second, 0.8F);  // the later pair replaces the earlier
  EXPECT_FLOAT_EQ(w[1].second, 0.3F);  // a fifth of the largest: the floor
  EXPECT_FLOAT_EQ(w[2].second, 0.5F);
  // With a largest count of 0 there is nothing to divide by, so the result is empty.
  const std::vector<std::pair<Vertex, std::uint32_t>> zero{{Vertex::at(0, 0), 0}};
  EXPECT_TRUE(move_weights(zero).empty());
}

TEST(LinePreview, PlaysTheLineStopsAtAnIllegalMoveAndIsReused) {
  auto game = game_from("(;SZ[9];B[ee])");
  const auto node = game.line_end(game.root());
  // White D4 (3,5), Black pass, White on E5 (occupied): two stones, numbered 1 and 3.
  const std::vector<Vertex> line{Vertex::at(3, 5), Vertex::pass(), Vertex::at(4, 4)};
  // The played count includes the pass while the numbered list holds stones only, hence 2 against
  // 1. The third move falls on Black's stone at E5 and ends the replay.
  const auto played = play_line(game, node, line);
  EXPECT_EQ(played.played, 2U);
  ASSERT_EQ(played.numbered.size(), 1U);
  EXPECT_EQ(played.numbered[0].number, 1U);
  const std::vector<Vertex> three{Vertex::at(3, 5), Vertex::at(2, 2), Vertex::at(4, 4)};
  const auto two = play_line(game, node, three);
  ASSERT_EQ(two.numbered.size(), 2U);
  EXPECT_EQ(two.numbered[1].number, 2U);
  EXPECT_EQ(two.board.at({2, 2}), 1);
  // Off-board and long lines are cut short.
  std::vector<Vertex> long_line(1000, Vertex::pass());
  long_line[3] = Vertex::at(200, 200);
  // Passes in a row do not end a line: the three before index 3 are all played, and the point off
  // the board stops it there.
  EXPECT_EQ(play_line(game, node, long_line).played, 3U);

  std::optional<LinePreview> preview;
  PreviewAsk ask{1, 7, node, node, three[0], three, 2, true};
  // The return value tells whether the line was replayed, which is what the checks below follow as
  // one field of the request changes at a time.
  EXPECT_TRUE(set_line_preview(preview, game, ask));
  ask.show_here = false;
  // Where the preview is shown does not affect the replayed position, so the flag is updated in
  // place without a new replay.
  EXPECT_FALSE(set_line_preview(preview, game, ask));  // unchanged: reused
  EXPECT_FALSE(preview->show_here);
  ask.stamp = 8;  // the game was edited
  EXPECT_TRUE(set_line_preview(preview, game, ask));
  ask.limit = 0;  // only the first move is stored
  EXPECT_TRUE(set_line_preview(preview, game, ask));
  EXPECT_EQ(preview->line.size(), 1U);
}

TEST(LinePreview, DwellRestartsOnAnotherCandidate) {
  using std::chrono::milliseconds;
  // Times are passed in, so the test never sleeps. The waits below put the dwell at 200 ms: 190 ms
  // in, 10 remain.
  const auto t0 = std::chrono::steady_clock::time_point(std::chrono::hours(5));
  Dwell d;
  EXPECT_EQ(dwell_wait(d, Vertex::at(1, 1), t0), DWELL);
  EXPECT_EQ(dwell_wait(d, Vertex::at(1, 1), t0 + milliseconds(190)), milliseconds(10));
  EXPECT_EQ(dwell_wait(d, Vertex::at(1, 1), t0 + milliseconds(200)), milliseconds(0));
  // The first candidate had already served its dwell, but another one starts again from its own
  // arrival and waits in full.
  EXPECT_EQ(dwell_wait(d, Vertex::at(2, 1), t0 + milliseconds(300)), DWELL);
  // No candidate also gives a wait of 0, the same as a finished dwell, so a caller has to look at
  // the candidate as well as the wait.
  EXPECT_EQ(dwell_wait(d, std::nullopt, t0 + milliseconds(400)), milliseconds(0));
  EXPECT_FALSE(d.candidate.has_value());
}

}  // namespace
}  // namespace tavro::ui::board_area

namespace tavro::ui::board_area {
namespace {

class CountHoverText : public ::testing::Test {
 protected:
  // The expected texts are English, so the language is set before each test and does not depend on
  // what ran earlier.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(CountHoverText, LinesAndTheShiftRule) {
  struct Case {
    const char* name;
    CountHover hover;
    std::string text;
  };
  // The status line comes first and the click line after it. The Shift line is added only when
  // Shift is up and the click changes more stones than the chain has: 5 against 2 adds it, 1
  // against 1 does not.
  const Case cases[] = {
      {"nothing to say", {}, ""},
      {"territory", {PointStatus::Territory, Owner::White, true, {}}, "White's territory"},
      {"dead on open ground",
       {PointStatus::Dead, Owner::None, false, {}},
       "Dead, but on no one's territory"},
      {"a click changing more than the chain",
       {PointStatus::Nothing, Owner::None, true, CountClick{true, 5, 2, false}},
       "Click to mark 5 stones dead\nShift-click for this chain only (2)"},
      {"Shift held: no shift line",
       {PointStatus::Nothing, Owner::None, true, CountClick{true, 5, 2, true}},
       "Click to mark 5 stones dead"},
      {"exactly the chain: no shift line",
       {PointStatus::Seki, Owner::None, true, CountClick{false, 1, 1, false}},
       "Seki: no one's territory\nClick to bring 1 stone back to life"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(count_hover_text(k.hover), k.text);
  }
}

}  // namespace
}  // namespace tavro::ui::board_area
