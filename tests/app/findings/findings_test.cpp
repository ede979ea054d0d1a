// The findings filter in force: the jump a change makes and the way back, and the findings walk
// under the filter.
#include "app/findings/findings.h"

#include <gtest/gtest.h>

#include "app/core/test_util.h"
#include "app/harness/harness.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

namespace {
// Black's B[cc] (line index 3) and White's W[ff] (index 6) each give away 10 points.
struct Game {
  Harness h;
  app::core::Inside* a = nullptr;
  std::vector<game::NodeKey> line;
  Game() {
    h.startup.sgf =
        h.write_file("f.sgf", "(;SZ[9];B[aa];W[bb];B[cc];W[dd];B[ee];W[ff];B[gg];W[hh])");
    a = &h.start();
    line = a->session().line();
    const double lead[] = {0, 0, 0, -10, -10, -10, 0, 0, 0};
    for (std::size_t i = 0; i < line.size(); ++i) {
      a->session().store().entry_or_default(line[i]).root =
          app::core::testing::root_info(500, 0.5, lead[i]);
    }
  }
  review::FindingsFilter filter(std::uint8_t player, review::FindingsKindTag tag) const {
    review::FindingsFilter f;
    f.player = player;
    f.kind.tag = tag;
    return f;
  }
  // The line's findings, made again first when something they are made of changed.
  const app::findings::LineFindings& line_findings() const {
    return a->findings().refresh(a->view().session(), a->view().document());
  }
  const app::findings::FindingsFilterState& state() const {
    return a->view().modes().findings.filter_state();
  }
};
}  // namespace

TEST(FindingsFilter, AChangeJumpsAndClearingItGoesBack) {
  Game g;
  g.a->select_node(g.line[8]);
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_BLACK, review::FindingsKindTag::Mistakes)});
  EXPECT_EQ(g.a->view().current_node(), g.line[2]);  // the position before Black's loss
  // A second change keeps the first start while the board has not moved.
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_WHITE, review::FindingsKindTag::Mistakes)});
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
  EXPECT_EQ(g.state().start, g.line[8]);
  g.a->apply(app::findings::ApplyFindingsFilter{{}});
  EXPECT_EQ(g.a->view().current_node(), g.line[8]);
  EXPECT_FALSE(g.state().start);

  // Moving after the jump: clearing leaves the board where the user put it.
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_BLACK, review::FindingsKindTag::Mistakes)});
  g.a->select_node(g.line[4]);
  g.a->apply(app::findings::ApplyFindingsFilter{{}});
  EXPECT_EQ(g.a->view().current_node(), g.line[4]);
}

TEST(FindingsFilter, AFilterThatKeepsNothingStaysPut) {
  Game g;
  g.a->select_node(g.line[7]);
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_WHITE, review::FindingsKindTag::Highlights)});
  EXPECT_EQ(g.a->view().current_node(), g.line[7]);
  EXPECT_EQ(g.state().landed, g.line[7]);
  // The same filter again changes nothing.
  g.a->select_node(g.line[1]);
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_WHITE, review::FindingsKindTag::Highlights)});
  EXPECT_EQ(g.a->view().current_node(), g.line[1]);
}

TEST(FindingsFilter, NextAndPreviousFindingWalkWhatTheFilterKeeps) {
  Game g;
  g.a->select_node(g.line[0]);
  g.a->perform(Action::NextMistake);
  EXPECT_EQ(g.a->view().current_node(), g.line[2]);
  g.a->perform(Action::NextMistake);
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
  g.a->select_node(g.line[0]);
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_WHITE, review::FindingsKindTag::All)});
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
  g.a->select_node(g.line[0]);
  g.a->perform(Action::NextMistake);  // Black's loss no longer counts
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
  g.a->perform(Action::NextMistake);  // no wrap-around
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
  g.a->select_node(g.line[6]);
  g.a->perform(Action::PrevMistake);  // on the finding's own move: its position
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
  g.a->perform(Action::PrevMistake);
  EXPECT_EQ(g.a->view().current_node(), g.line[5]);
}

TEST(FindingsFilter, TheLineFindingsAreKeptUntilSomethingChanges) {
  Game g;
  g.a->select_node(g.line[2]);
  const auto& first = g.line_findings();
  EXPECT_EQ(first.nodes.size(), 2U);
  EXPECT_TRUE(first.known);
  const auto builds = first.builds;
  const auto updates = first.updates;
  g.a->select_node(g.line[4]);  // along the same line: only the index moves
  EXPECT_EQ(g.line_findings().builds, builds);
  EXPECT_EQ(g.line_findings().updates, updates);
  EXPECT_EQ(g.line_findings().current, 4U);
  // Another filter selects again among the moves' findings kept by place, reading none again.
  g.a->apply(app::findings::ApplyFindingsFilter{
      g.filter(review::COLOUR_BLACK, review::FindingsKindTag::Mistakes)});
  EXPECT_EQ(g.line_findings().builds, builds);
  EXPECT_EQ(g.line_findings().updates, updates + 1);
  EXPECT_EQ(g.line_findings().nodes.size(), 1U);
  g.a->apply(app::findings::GoToFinding{1});
  EXPECT_EQ(g.a->view().current_node(), g.line[2]);
  g.a->apply(app::findings::GoToFinding{2});  // past the end: nothing
  EXPECT_EQ(g.a->view().current_node(), g.line[2]);
}
