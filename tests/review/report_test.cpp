/*
 * Checks the path from node analyses to a review: a loss is taken from the leads before and after
 * a move, MoveClasses turns it into a class by falling thresholds, build_report sums up the losses
 * per player, and the findings pick out single moves. Leads count from Black's side throughout, so
 * the sign turns for White. Class 0 holds the worst losses, while class_counts runs the other way,
 * best class first. The lines come from alternating_line, where node 0 is a position without a
 * move and Black plays the odd nodes.
 */
#include "review/report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "review/classes.h"

namespace tavro::review {
namespace {

using test::alternating_line;
using test::analyses_with_losses;
using test::candidate;
using test::key;

TEST(MoveClasses, DefaultScheme) {
  auto c = MoveClasses::defaults();
  struct Row {
    double loss;
    MoveClass cls;
  };
  // Thresholds are lower bounds, themselves included: 12.0 is class 0 and 11.99 class 1, 0.5 is
  // class 4 and 0.49 class 5. The last class also takes gains, so -2.0 has a class too.
  for (Row r : {Row{12.0, 0}, Row{11.99, 1}, Row{6.0, 1}, Row{0.5, 4}, Row{0.49, 5}, Row{-2.0, 5},
                Row{100, 0}}) {
    EXPECT_EQ(c.class_of(r.loss), r.cls) << r.loss;
  }
  EXPECT_EQ(c.class_name(0), "Blunder");
  EXPECT_EQ(c.class_name(5), "Best");
}

TEST(MoveClasses, ShortAndLongSchemes) {
  auto one = MoveClasses::from_thresholds({3.0});
  EXPECT_EQ(one.class_of(100), 0u);
  EXPECT_EQ(one.class_of(-1), 0u);
  EXPECT_EQ(one.class_name(0), "Best");

  auto three = MoveClasses::from_thresholds({10, 5, 0});
  EXPECT_EQ(three.names, (std::vector<std::string>{"Blunder", "Mistake", "Best"}));

  auto seven = MoveClasses::from_thresholds({20, 12, 6, 3, 1.5, 0.5, 0});
  EXPECT_EQ(seven.class_name(6), "Class 6");
  EXPECT_EQ(seven.class_name(5), "Best");
  EXPECT_EQ(seven.class_of(0.4), 6u);

  auto none = MoveClasses::from_thresholds({});
  EXPECT_EQ(none.class_of(5), 0u);
  EXPECT_EQ(none.class_name(0), "Class 0");
}

TEST(MoveClasses, FromSettingsNamesEveryClass) {
  auto built_in = [](std::size_t i) { return "built-in " + std::to_string(i); };
  auto numbered = [](std::size_t n) { return "class " + std::to_string(n); };
  // The thresholds set the number of classes, seven here. A name left out, as nullopt or past the
  // end of the list, comes from built_in by its index, from 0; index 6 lies beyond the six
  // built-in classes and goes to numbered, which counts from 1 and so gets 7.
  auto c = MoveClasses::from_settings(std::vector<double>{20, 12, 6, 3, 1.5, 0.5, 0},
                                      {std::nullopt, std::string("Ouch")}, built_in, numbered);
  EXPECT_EQ(c.names, (std::vector<std::string>{"built-in 0", "Ouch", "built-in 2", "built-in 3",
                                               "built-in 4", "built-in 5", "class 7"}));
  auto d = MoveClasses::from_settings(std::nullopt, {}, built_in, numbered);
  EXPECT_EQ(d.thresholds, MoveClasses::defaults().thresholds);
  EXPECT_EQ(d.class_name(5), "built-in 5");
}

TEST(Report, AnalysisOnEveryOtherNodeReviewsNothing) {
  auto line = alternating_line(6);
  Analyses a;
  // Nodes 0, 2, 4 and 6 have figures. A loss takes both the position before a move and the one
  // after it, and here one of the two is missing for all six moves.
  for (std::size_t i = 0; i < line.nodes.size(); i += 2) a[line.nodes[i].node] = test::with_root(0);
  auto r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  EXPECT_FALSE(r.black.present);
  EXPECT_FALSE(r.white.present);
  ASSERT_EQ(r.class_counts.size(), 6u);
  for (auto [b, w] : r.class_counts) EXPECT_EQ(b + w, 0u);
  EXPECT_TRUE(r.losses.empty());
}

TEST(Report, LossesClassesAndAccuracy) {
  auto line = alternating_line(4);
  // Black loses 0 and 4, White gains 2 and loses 3.
  auto a = analyses_with_losses(line, {0, -2, 4, 3});
  auto r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  ASSERT_TRUE(r.black.present);
  ASSERT_TRUE(r.white.present);
  EXPECT_EQ(r.black.moves, 2u);
  EXPECT_EQ(r.losses.at(0), (std::vector<double>{0, 4}));
  EXPECT_EQ(r.losses.at(1), (std::vector<double>{0, 3}));  // the gain counts as no loss
  // Best class first: the two zero losses in entry 0 (class 5), 4 and 3 in entry 3 (class 2).
  EXPECT_EQ(r.class_counts[0], (std::pair<std::uint64_t, std::uint64_t>{1, 1}));
  EXPECT_EQ(r.class_counts[3], (std::pair<std::uint64_t, std::uint64_t>{1, 1}));
  // No priors: weight 0, adjusted max(0.05, loss / 4) capped at 1.
  EXPECT_EQ(r.black.complexity, 0);
  // The weights are 0.05 for the loss of 0 and 4 / 4 = 1 for the loss of 4, so the weighted loss
  // is 4 / 1.05, about 3.81, against a plain mean of 2, and the accuracy is 100 * 0.75^3.81, about
  // 33.4. The floor of 0.05 keeps the divisor above 0 when a player loses nothing.
  double wl = (0 * 0.05 + 4 * 1.0) / (0.05 + 1.0);
  EXPECT_NEAR(r.black.weighted_loss, wl, 1e-12);
  EXPECT_NEAR(r.black.accuracy, 100 * std::pow(0.75, wl), 1e-9);
  EXPECT_NEAR(r.black.mean_loss, 2.0, 1e-12);
}

TEST(Report, LosslessPlayerHasFullAccuracy) {
  auto line = alternating_line(4);
  auto r = build_report(line, analyses_with_losses(line, {}), MoveClasses::defaults(), 0, 1e9);
  EXPECT_EQ(r.black.accuracy, 100);
  EXPECT_EQ(r.white.accuracy, 100);
}

TEST(Report, WhiteMoveThatRaisesBlacksLeadLosesPoints) {
  auto line = alternating_line(2);
  Analyses a;
  a[key(0)] = test::with_root(0);
  a[key(1)] = test::with_root(0);
  a[key(2)] = test::with_root(3);
  auto r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  EXPECT_EQ(r.losses.at(1), (std::vector<double>{3}));
}

// The loss the board, the tree and the moves list show: the node's own root summary first, else
// the parent's candidate for the played move; the parent's root summary always.
TEST(Report, MoveLossFromTheRootsOrTheParentsCandidate) {
  const auto line = alternating_line(2);  // 1: Black at (1, 0), 2: White at (2, 0)
  const Vertex black_move = line.nodes[1].move->vertex;
  const Vertex white_move = line.nodes[2].move->vertex;
  const auto analysed = [](double root, std::vector<Candidate> candidates = {}) {
    NodeAnalysis a = test::with_root(root);
    for (const Candidate& c : candidates) a.candidates[c.move] = c;
    return a;
  };
  // Used in two roles below. As the node itself it has no root lead, so the parent's candidate
  // steps in; as the parent it rules out a loss, although it holds a candidate for the played
  // move, because there is no root lead to compare with.
  NodeAnalysis rootless;
  rootless.candidates[black_move] = candidate(black_move, 0, 9);
  struct Case {
    const char* name;
    std::size_t node;
    std::vector<std::pair<std::uint32_t, NodeAnalysis>> analyses;
    // For Black the parent's lead minus the lead after the move, for White the reverse: 2 - (-1) =
    // 3 and 5 - 2 = 3. With the parent's candidate in place of the node's root it is 1 - (-2.5) =
    // 3.5 for Black and 4 - 1 = 3 for White. Gains stay negative here, where build_report counts
    // them as 0.
    std::optional<double> loss;
  } cases[] = {
      {"Black: the roots", 1, {{0, analysed(2)}, {1, analysed(-1)}}, 3.0},
      {"White: the roots, sign turned", 2, {{1, analysed(2)}, {2, analysed(5)}}, 3.0},
      {"a gain is not clamped", 1, {{0, analysed(0)}, {1, analysed(1.5)}}, -1.5},
      {"the own root before the candidate",
       1,
       {{0, analysed(1, {candidate(black_move, 0, -7)})}, {1, analysed(0)}},
       1.0},
      {"Black: the parent's candidate",
       1,
       {{0, analysed(1, {candidate(black_move, 0, -2.5)})}},
       3.5},
      {"White: the parent's candidate", 2, {{1, analysed(1, {candidate(white_move, 0, 4)})}}, 3.0},
      {"a node without a root takes the candidate",
       1,
       {{0, analysed(1, {candidate(black_move, 0, 0.5)})}, {1, rootless}},
       0.5},
      {"the played move is no candidate",
       1,
       {{0, analysed(1, {candidate(white_move, 0, 0)})}},
       std::nullopt},
      {"the parent has no root", 1, {{0, rootless}, {1, analysed(0)}}, std::nullopt},
      {"the parent is not analysed", 1, {{1, analysed(0)}}, std::nullopt},
      {"the root has no move", 0, {{0, analysed(0)}}, std::nullopt},
  };
  for (const auto& c : cases) {
    Analyses a;
    for (const auto& [k, analysis] : c.analyses) a[key(k)] = analysis;
    EXPECT_EQ(move_loss(a, line.nodes[c.node]), c.loss) << c.name;
  }

  // A pass finds the parent's pass candidate.
  GameLine passed = alternating_line(1);
  passed.nodes[1].move->vertex = Vertex::pass();
  Analyses a;
  a[key(0)] = analysed(0, {candidate(Vertex::pass(), 0, -4), candidate(black_move, 1, 0)});
  EXPECT_EQ(move_loss(a, passed.nodes[1]), 4.0);
}

// The move and the reply together: the position before Black's move against the one after
// White's answer, from Black's side; both roots needed.
TEST(Report, LeadLostOverTheReply) {
  Analyses a;
  a[key(0)] = test::with_root(1);
  a[key(1)] = test::with_root(-2);
  a[key(2)] = test::with_root(-4);
  EXPECT_EQ(lead_lost(a, key(0), key(2), COLOUR_BLACK), 5.0);
  EXPECT_EQ(lead_lost(a, key(0), key(2), COLOUR_WHITE), -5.0);
  // Over a single move the two functions agree: from key(0) to key(1) Black's lead falls from 1 to
  // -2, a loss of 3.
  EXPECT_EQ(lead_lost(a, key(0), key(1), COLOUR_BLACK),
            node_analysis_above(a, alternating_line(1).nodes[1]));
  EXPECT_EQ(lead_lost(a, key(0), key(3), COLOUR_BLACK), std::nullopt);
  a[key(2)].root.reset();
  EXPECT_EQ(lead_lost(a, key(0), key(2), COLOUR_BLACK), std::nullopt);
}

TEST(Report, NoThresholdsCountInOneEntry) {
  auto line = alternating_line(3);
  auto r = build_report(line, analyses_with_losses(line, {1, 2, 3}),
                        MoveClasses::from_thresholds({}), 0, 1e9);
  ASSERT_EQ(r.class_counts.size(), 1u);
  EXPECT_EQ(r.class_counts[0].first + r.class_counts[0].second, 3u);
}

TEST(Report, WeightTopMoveAndApproval) {
  auto line = alternating_line(1);
  Vertex played = line.nodes[1].move->vertex;
  Analyses a;
  a[key(0)] = test::with_root(5.0);
  a[key(1)] = test::with_root(4.7);  // Black lost 0.3
  auto& parent = a[key(0)];
  parent.candidates.emplace(Vertex::at(9, 9), candidate(Vertex::at(9, 9), 0, 5.0, 0.5));
  parent.candidates.emplace(played, candidate(played, 1, 4.7, 0.5));
  auto r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  // pl of the candidates: 0 and 0.3; weight (0 + 0.3 * 0.5) / 1.0.
  EXPECT_NEAR(r.black.complexity, 0.15, 1e-12);
  // Order 1 is not the top move, yet it is approved with a loss of 0.3. The change to order 5
  // below withdraws the approval with the loss unchanged.
  EXPECT_EQ(r.black.top_move_rate, 0);
  EXPECT_EQ(r.black.approved_rate, 1);

  parent.candidates.at(played).order = 5;
  r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  EXPECT_EQ(r.black.approved_rate, 0);
  // Candidates with order 999 or without a prior do not weigh.
  parent.candidates.at(played).order = 999;
  parent.candidates.at(Vertex::at(9, 9)).prior.reset();
  r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  // Now neither candidate weighs: the played one has order 999, the other no prior. The sum of
  // priors is 0, and the complexity has to come out as 0 and not as 0 / 0.
  EXPECT_EQ(r.black.complexity, 0);

  // An incomplete parent still counts the move but adds no top move or approval.
  parent.candidates.at(played).order = 0;
  parent.completed = false;
  r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  EXPECT_EQ(r.black.moves, 1u);
  EXPECT_EQ(r.black.top_move_rate, 0);
  EXPECT_EQ(r.black.approved_rate, 0);
  parent.completed = true;
  r = build_report(line, a, MoveClasses::defaults(), 0, 1e9);
  EXPECT_EQ(r.black.top_move_rate, 1);
}

TEST(Report, MoveRangeBoundsTheReview) {
  auto line = alternating_line(10, 3);  // 9 points: moves 0 .. 4 with end 0.5 (ceil 4.5 = 5)
  auto r = build_report(line, analyses_with_losses(line, std::vector<double>(10, 1.0)),
                        MoveClasses::defaults(), 0, 0.5);
  // Node 0 falls within the range but has no move, which leaves nodes 1 to 4, two moves for each
  // player. The other reports here pass 1e9 as the end to take in the whole line.
  EXPECT_EQ(r.black.moves + r.white.moves, 4u);
}

// ---- Findings ---------------------------------------------------------------------------

TEST(Findings, BarStopsAtTheFloorClass) {
  std::vector<double> losses{4.0};
  // After the loss of 4.0 come 30 between 1.5 and 2.8. i % 14 is 0 for i = 0, 14 and 28, so three
  // of them lie right on the bar of 1.5 and must be kept: 1 + 30 = 31.
  for (int i = 0; i < 30; ++i) losses.push_back(1.5 + (i % 14) * 0.1);
  // Every loss is Black's: White's moves between lose nothing.
  std::vector<double> both;
  for (double l : losses) {
    both.push_back(l);
    both.push_back(0);
  }
  auto line = alternating_line(both.size());
  auto a = analyses_with_losses(line, both);
  auto sel = select_findings(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_EITHER);
  EXPECT_EQ(sel.bar, 1.5);
  EXPECT_EQ(sel.bar_class, 3u);
  EXPECT_EQ(sel.kept.size(), 31u);
}

TEST(Findings, BarStopsEarlyWhenEnoughLosses) {
  std::vector<double> both;
  for (int i = 0; i < 12; ++i) {
    // Twelve losses from 6.0 to 10.4, all in class 1. They are enough to stop the bar there,
    // before it comes down to the floor class, and the smallest, exactly 6.0, is kept.
    both.push_back(6.0 + i * 0.4);
    both.push_back(0);
  }
  auto line = alternating_line(both.size());
  auto sel = select_findings(line, analyses_with_losses(line, both), MoveClasses::defaults(),
                             FindingSettings{}, COLOUR_BLACK);
  EXPECT_EQ(sel.bar, 6.0);
  EXPECT_EQ(sel.bar_class, 1u);
  EXPECT_EQ(sel.kept.size(), 12u);
}

TEST(Findings, FloorBeyondTheLastClassIsCapped) {
  auto line = alternating_line(2);
  FindingSettings s;
  // The scheme has classes 0 to 5. Two small losses don't stop the bar early, so it goes down to
  // the floor, which must be held at 5, or a threshold would be read past the end.
  s.findings_floor_class = 40;
  auto sel = select_findings(line, analyses_with_losses(line, {0.1, 0.2}), MoveClasses::defaults(),
                             s, COLOUR_EITHER);
  EXPECT_EQ(sel.bar_class, 5u);
  EXPECT_EQ(sel.bar, 0.0);
  EXPECT_EQ(sel.kept.size(), 2u);
}

TEST(Findings, MoveRecordKeepsTheSignAndClass) {
  auto line = alternating_line(2);
  auto a = analyses_with_losses(line, {-1.0, 7.0});
  auto f = move_findings(a, MoveClasses::defaults(), line.nodes[1], FindingKind::Loss, false, 0);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->loss, -1.0);
  EXPECT_EQ(f->move_class, 5u);
  EXPECT_EQ(f->visits, 100u);
  EXPECT_EQ(f->move_number, 1u);
  EXPECT_FALSE(
      move_findings(a, MoveClasses::defaults(), line.nodes[0], FindingKind::Loss, false, 0));
  auto of_class = findings_of_class(line, a, MoveClasses::defaults(), 1, COLOUR_EITHER);
  ASSERT_EQ(of_class.size(), 1u);
  EXPECT_EQ(of_class[0].node, key(2));
}

TEST(Findings, HighlightsByMarginAndPolicyRank) {
  auto line = alternating_line(2, 9);
  Vertex played = line.nodes[1].move->vertex;  // Black at (1, 0)
  auto a = analyses_with_losses(line, {0, 0});
  auto& parent = a[key(0)];
  parent.candidates.emplace(played, candidate(played, 0, 5.0));
  parent.candidates.emplace(Vertex::at(4, 4), candidate(Vertex::at(4, 4), 1, 2.0));
  auto h = highlights(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_EITHER);
  ASSERT_EQ(h.size(), 1u);  // the margin of exactly 3 makes an only move
  EXPECT_TRUE(h[0].only_move);
  EXPECT_EQ(h[0].margin, 3.0);
  EXPECT_EQ(h[0].kind, FindingKind::Highlight);

  // The engine's only candidate: never an only move, but hard to see by policy.
  parent.candidates.erase(Vertex::at(4, 4));
  EXPECT_TRUE(
      highlights(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_EITHER).empty());
  // 81 points of a 9x9 board and the pass at the end. A point has the index y * 9 + x, so the move
  // at (1, 0) is entry 1 and gets 0.05; the six entries of 0.1 give it rank 6, as the rank is the
  // number of higher entries.
  std::vector<float> policy(82, 0.0f);
  for (int i = 10; i < 16; ++i) policy[i] = 0.1f;  // six points above the played one
  policy[1] = 0.05f;
  parent.policy = policy;
  EXPECT_EQ(policy_rank(a, line.nodes[1], 9, 9), 6u);
  h = highlights(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_EITHER);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_FALSE(h[0].only_move);
  EXPECT_TRUE(
      highlights(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_WHITE).empty());
}

// The played move is a highlight only when it is the engine's best-ranked candidate (by order,
// then visits, then the move), wherever it and the runner-up lie among the candidates; the
// margin is to the runner-up.
TEST(Findings, AHighlightIsTheBestRankedCandidateWhereverTheCandidatesLie) {
  auto line = alternating_line(2, 9);
  const Vertex played = line.nodes[1].move->vertex;  // Black at (1, 0)
  const Vertex before = Vertex::at(0, 0), after = Vertex::at(8, 8);
  struct Other {
    Vertex at;
    std::uint32_t order;
    double score;
    std::uint32_t visits;
  };
  struct Case {
    const char* name;
    std::optional<Other> own;  // the played move's candidate (order, score, visits)
    std::vector<Other> others;
    // The played move's score less the runner-up's, as in 9 - 4 = 5. The runner-up goes by rank,
    // not by score: in the case with more visits it is the order 0 candidate with score 1, giving
    // 8, and not the order 1 candidate with score 4, which would give 5.
    std::optional<double> margin;  // none: no highlight
  };
  const Case cases[] = {
      {"best, the runner-up after it",
       Other{played, 0, 9, 10},
       {{after, 1, 4, 10}, {before, 2, 1, 10}},
       5},
      {"best, the runner-up before it",
       Other{played, 0, 9, 10},
       {{before, 1, 4, 10}, {after, 2, 1, 10}},
       5},
      {"second by order", Other{played, 1, 9, 10}, {{before, 0, 4, 10}}, std::nullopt},
      {"second by order, the best after it",
       Other{played, 1, 9, 10},
       {{after, 0, 4, 10}},
       std::nullopt},
      {"one order, more visits",
       Other{played, 0, 9, 20},
       {{after, 0, 1, 10}, {before, 1, 4, 10}},
       8},
      {"one order, fewer visits", Other{played, 0, 9, 5}, {{after, 0, 1, 10}}, std::nullopt},
      {"one order and visits, the move before it",
       Other{played, 0, 9, 10},
       {{before, 0, 1, 10}},
       std::nullopt},
      {"one order and visits, the move after it", Other{played, 0, 9, 10}, {{after, 0, 5, 10}}, 4},
      {"not a candidate", std::nullopt, {{before, 0, 1, 10}, {after, 1, 1, 10}}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto a = analyses_with_losses(line, {0, 0});
    auto& parent = a[key(0)];
    if (c.own)
      parent.candidates.emplace(played,
                                candidate(played, c.own->order, c.own->score, 0.1, c.own->visits));
    for (const auto& o : c.others)
      parent.candidates.emplace(o.at, candidate(o.at, o.order, o.score, 0.1, o.visits));
    const auto h = highlights(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_EITHER);
    if (!c.margin) {
      EXPECT_TRUE(h.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(h.size(), 1u) << c.name;
    EXPECT_TRUE(h[0].only_move) << c.name;
    EXPECT_EQ(h[0].margin, *c.margin) << c.name;
  }
}

TEST(Findings, PassMatchesPassAndRanksThePassEntry) {
  GameLine line = alternating_line(1, 9);
  line.nodes[1].move->vertex = Vertex::pass();
  auto a = analyses_with_losses(line, {0});
  a[key(0)].candidates.emplace(Vertex::pass(), candidate(Vertex::pass(), 0, 0));
  std::vector<float> policy(82, 0.5f);
  // The last entry is the pass. All 81 points have 0.5, above its 0.1, so the rank is 81. As the
  // pass is the only candidate, the highlight rests on this rank and not on a margin.
  policy[81] = 0.1f;
  a[key(0)].policy = policy;
  EXPECT_EQ(policy_rank(a, line.nodes[1], 9, 9), 81u);
  EXPECT_EQ(highlights(line, a, MoveClasses::defaults(), FindingSettings{}, COLOUR_EITHER).size(),
            1u);
}

TEST(Findings, DecidedStretches) {
  std::vector<std::optional<double>> wr{0.85, 0.9, 0.1, 0.15, std::nullopt, 0.95};
  // At 0.8 the first two values are decided for Black, and 0.1 and 0.15 for White, whose limit is
  // the mirrored 1 - 0.8 = 0.2. The first and last index both belong to the stretch. The missing
  // value ends one, and the single 0.95 after it counts only with a minimum length of 1.
  EXPECT_EQ(decided_stretches(wr, 0.8, 2),
            (std::vector<DecidedStretch>{{0, 1, COLOUR_BLACK}, {2, 3, COLOUR_WHITE}}));
  EXPECT_EQ(decided_stretches(wr, 0.8, 1).size(), 3u);
  EXPECT_TRUE(decided_stretches({}, 0.8, 1).empty());
}

}  // namespace
}  // namespace tavro::review
