// A series brought up to date from the positions an answer changed equals the series built afresh
// from the same analyses, under every findings filter, and says whether its plot changed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fixture.h"
#include "i18n/localizer.h"
#include "ui/chart/line_update.h"

namespace tavro::ui::chart {
namespace {

using testing::Fixture;
using testing::key;

// Compares member by member with non-fatal checks, so one run reports each member that differs;
// `what` tells which change and context produced it. The last checks go through the query methods,
// so an answer left over from before an update shows up even when the stored members agree.
void expect_same(const ChartSeries& a, const ChartSeries& b, const std::string& what) {
  EXPECT_EQ(a.keys, b.keys) << what;
  EXPECT_EQ(a.score, b.score) << what;
  EXPECT_EQ(a.winrate, b.winrate) << what;
  EXPECT_EQ(a.loss_class, b.loss_class) << what;
  EXPECT_EQ(a.played, b.played) << what;
  EXPECT_EQ(a.mover, b.mover) << what;
  EXPECT_EQ(a.change, b.change) << what;
  EXPECT_EQ(a.score_stdev, b.score_stdev) << what;
  EXPECT_EQ(a.hidden, b.hidden) << what;
  EXPECT_EQ(a.area, b.area) << what;
  EXPECT_EQ(a.marks, b.marks) << what;
  EXPECT_EQ(a.decided, b.decided) << what;
  EXPECT_EQ(a.has_marks(), b.has_marks()) << what;
  for (auto m : {Measure::Points, Measure::Winrate, Measure::Territory})
    EXPECT_EQ(a.has_any(m), b.has_any(m)) << what;
}

// 24 moves, every position analysed: Black's 9th move loses 8 points, White's 14th is the only
// move, ownership at the even positions; the game is decided for Black from move 18.
Fixture analysed() {
  // 24 moves make 25 positions, 0 to 24, on a board of 9 by 9, hence the 81 ownership values
  // below.
  Fixture f(24, 9);
  double lead = 0;
  for (std::size_t i = 0; i <= 24; ++i) {
    // The loss stays in the running lead: 0 up to position 8, -8 from 9 to 17, then 25. A positive
    // lead is Black's.
    if (i == 9) lead -= 8;
    if (i >= 18) lead = 25;
    // At position 9 the winrate is 0.5 - 8/40 = 0.3. The formula would give 1.125 for a lead of
    // 25, so the decided stretch has a fixed 0.97.
    f.score(i, lead, i >= 18 ? 0.97 : 0.5 + lead / 40, 3.0);
    // Odd positions have no ownership, which lets a later change add it at position 3; the even
    // ones alternate in sign.
    if (i % 2 == 0) f.at(i).ownership = std::vector<float>(81, i % 4 == 0 ? 0.5F : -0.5F);
    f.at(i).completed = true;
  }
  // Stops one short of the last position, which has no following move to take as its candidate.
  for (std::size_t i = 0; i < 24; ++i) {
    const auto& next = *f.line.nodes[i + 1].move;
    auto& a = f.at(i);
    review::Candidate played;
    played.move = next.vertex;
    played.order = 0;
    played.visits = 300;
    played.score_lead = a.root->score_lead;
    played.prior = 0.2;
    a.candidates[next.vertex] = played;
    review::Candidate other = played;
    other.move = review::Vertex::at(8, 8);
    other.order = 1;
    // White is to move at position 13, so a lead 6 points higher for Black makes the alternative 6
    // points worse than the move played.
    other.score_lead = a.root->score_lead + (i == 13 ? 6.0 : -0.5);
    a.candidates[other.move] = other;
  }
  return f;
}

TEST(SeriesUpdate, EqualsTheSeriesBuiltAfreshAfterEachChange) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  struct Change {
    const char* what;
    // Left empty when the change touches no position of the line; the loop then names the key off
    // the line instead.
    std::vector<std::size_t> places;  // the positions the answer named
    std::function<void(Fixture&)> apply;
  };
  const std::vector<Change> changes = {
      {"a summary moves", {5}, [](Fixture& f) { f.at(5).root->score_lead += 12; }},
      {"the move into a position becomes a finding",
       {15},
       [](Fixture& f) { f.at(15).root->score_lead -= 20; }},
      {"ownership arrives", {3}, [](Fixture& f) { f.at(3).ownership = std::vector<float>(81, 1); }},
      {"the decided stretch breaks", {20}, [](Fixture& f) { f.at(20).root->winrate = 0.6; }},
      {"the position before the only move ranks another first",
       {13},
       [](Fixture& f) { f.at(13).candidates.begin()->second.order = 3; }},
      {"the same figures again", {5}, [](Fixture&) {}},
      {"the first and the last",
       {0, 24},
       [](Fixture& f) {
         f.at(0).root->score_lead = 4;
         f.at(24).root.reset();
       }},
      {"an analysis gone", {7}, [](Fixture& f) { f.analyses.erase(key(7)); }},
      {"a position off the line",
       {},
       [](Fixture& f) {
         f.analyses[game::NodeKey{90, 1}] = {};
       }},
  };
  std::vector<ReviewContext> contexts(5);
  contexts[1].filter.kind.tag = review::FindingsKindTag::Mistakes;
  contexts[2].filter.kind.tag = review::FindingsKindTag::Highlights;
  contexts[3].filter.kind = {review::FindingsKindTag::Class, 1};
  contexts[4].filter.player = review::COLOUR_WHITE;
  contexts[4].question = key(11);
  contexts[4].full_budget = 400;
  for (std::size_t c = 0; c < contexts.size(); ++c) {
    for (const auto& change : changes) {
      // A new fixture for each pair of context and change keeps changes from piling up.
      Fixture f = analysed();
      PlaceFindings found;
      // `found` is filled here and must go to the update together with the series it was built
      // with.
      ChartSeries s = chart::build(f.line, f.komi, f.analyses, contexts[c], found);
      (void)s.has_marks();  // the summary of the reads is worked out again after an update
      change.apply(f);
      std::vector<game::NodeKey> named;
      for (std::size_t p : change.places) named.push_back(key(p));
      if (named.empty()) named.push_back(game::NodeKey{90, 1});
      // True is expected even when the figures are the same or the named key is off the line.
      ASSERT_TRUE(chart::update(s, found, f.line, f.analyses, contexts[c], named));
      const std::string what = std::string(change.what) + " / context " + std::to_string(c);
      // The reference is built from the fixture after the change, under the same context.
      expect_same(s, f.build(contexts[c]), what);
    }
  }
}

TEST(SeriesUpdate, RefusesASeriesOfAnotherLine) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  Fixture f = analysed();
  PlaceFindings found;
  ChartSeries s = chart::build(f.line, f.komi, f.analyses, {}, found);
  Fixture shorter = analysed();
  shorter.line.nodes.pop_back();
  EXPECT_FALSE(chart::update(s, found, shorter.line, shorter.analyses, {}, std::vector{key(3)}));
  Fixture other = analysed();
  // The length still matches and the differing node, 4, is not the one named, 3, so looking only
  // at named positions would miss it.
  other.line.nodes[4].node = game::NodeKey{77, 1};
  EXPECT_FALSE(chart::update(s, found, other.line, other.analyses, {}, std::vector{key(3)}));
  // Line and analyses match the series here; the empty findings alone cause the refusal.
  PlaceFindings none;
  EXPECT_FALSE(chart::update(s, none, f.line, f.analyses, {}, std::vector{key(3)}));
}

}  // namespace
}  // namespace tavro::ui::chart
