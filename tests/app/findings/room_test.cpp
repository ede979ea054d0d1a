// The findings room on its own: a session over a small game with the engine's figures stored and
// a stand-in engine that takes nothing, with the needs made here; no App.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/findings/findings.h"
#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"

using namespace tavro;
using app::findings::Findings;

namespace {

// Black's B[cc] (line index 3) and White's W[ff] (index 6) each give away 10 points.
struct Room {
  std::unique_ptr<app::session::AnalysisSession> session;
  app::session::Document document;
  std::vector<game::NodeKey> line;
  std::vector<game::NodeKey> selected;
  Findings findings;

  Room() {
    auto g = game::Game::create(9, 9, game::RuleSet{}, 6.5);
    auto at = g.root();
    line.push_back(at);
    for (std::uint8_t i = 0; i < 8; ++i) {
      const auto colour = i % 2 == 0 ? game::Color::Black : game::Color::White;
      auto played = g.apply(game::PlayMove{at, colour, game::Point{i, i}});
      EXPECT_TRUE(played);
      at = played->show;
      line.push_back(at);
    }
    auto [scheduler, updates] =
        engine::Scheduler::create_detached(engine::NullEngine::create("no engine here"));
    session = std::make_unique<app::session::AnalysisSession>(std::move(g), std::move(scheduler),
                                                              app::session::AnalysisConfig{});
    const double lead[] = {0, 0, 0, -10, -10, -10, 0, 0, 0};
    for (std::size_t i = 0; i < line.size(); ++i) {
      auto& a = session->store().entry_or_default(line[i]);
      a.root = review::RootInfo{};
      a.root->visits = 500;
      a.root->winrate = 0.5;
      a.root->score_lead = lead[i];
    }
    select(line.back());
  }
  void select(game::NodeKey node) { (void)session->focus(node); }
  app::findings::Needs needs() {
    return app::findings::Needs{
        .session = *session,
        .document = document,
        .select_node =
            [this](game::NodeKey node) {
              selected.push_back(node);
              select(node);
            },
    };
  }
  void apply(const app::findings::Command& c) { findings.apply(c, needs()); }
  static review::FindingsFilter filter(std::uint8_t player, review::FindingsKindTag tag) {
    review::FindingsFilter f;
    f.player = player;
    f.kind.tag = tag;
    return f;
  }
  game::NodeKey current() const { return session->current(); }
};

}  // namespace

TEST(FindingsRoom, TheFilterJumpsBeforeItsFirstFindingAndClearingItGoesBack) {
  Room r;
  r.apply(app::findings::ApplyFindingsFilter{
      Room::filter(review::COLOUR_BLACK, review::FindingsKindTag::Mistakes)});
  EXPECT_EQ(r.current(), r.line[2]);  // the position before Black's loss
  r.apply(app::findings::ApplyFindingsFilter{
      Room::filter(review::COLOUR_WHITE, review::FindingsKindTag::Mistakes)});
  EXPECT_EQ(r.current(), r.line[5]);
  EXPECT_EQ(r.findings.filter_state().start, r.line[8]) << "the first change's start is kept";
  EXPECT_EQ(r.findings.filter_state().landed, r.line[5]);
  r.apply(app::findings::ApplyFindingsFilter{{}});
  EXPECT_EQ(r.current(), r.line[8]);
  EXPECT_FALSE(r.findings.filter_state().start);
  EXPECT_EQ(r.selected.size(), 3U);
  // The same filter again selects nothing.
  r.apply(app::findings::ApplyFindingsFilter{{}});
  EXPECT_EQ(r.selected.size(), 3U);
}

TEST(FindingsRoom, TheJumpsAndTheWalkGoByWhatTheFilterKeeps) {
  Room r;
  r.select(r.line[0]);
  r.apply(app::findings::JumpToFinding{true});
  EXPECT_EQ(r.current(), r.line[2]);
  r.apply(app::findings::JumpToFinding{true});
  EXPECT_EQ(r.current(), r.line[5]);
  r.apply(app::findings::JumpToFinding{true});  // no wrap-around
  EXPECT_EQ(r.current(), r.line[5]);
  r.apply(app::findings::JumpToFinding{false});
  EXPECT_EQ(r.current(), r.line[2]);
  EXPECT_EQ(r.findings.target(false, *r.session), std::nullopt);

  r.apply(app::findings::GoToFinding{2});
  EXPECT_EQ(r.current(), r.line[5]);
  r.apply(app::findings::GoToFinding{3});  // past the end: nothing
  EXPECT_EQ(r.current(), r.line[5]);
  EXPECT_EQ(r.findings.line_findings(*r.session).size(), 2U);
}

TEST(FindingsRoom, TheLineFindingsAreMadeAgainOnlyWhenSomethingTheyAreMadeOfChanged) {
  Room r;
  r.select(r.line[2]);
  const auto& first = r.findings.refresh(*r.session, r.document);
  EXPECT_EQ(first.nodes.size(), 2U);
  EXPECT_TRUE(first.known);
  EXPECT_EQ(first.builds, 1U);
  const auto updates = first.updates;
  r.select(r.line[4]);  // along the same line: only the index moves
  EXPECT_EQ(r.findings.refresh(*r.session, r.document).builds, 1U);
  EXPECT_EQ(r.findings.line().updates, updates);
  EXPECT_EQ(r.findings.line().current, 4U);
  // New analysis of one position: only its places are read again.
  const std::vector<game::NodeKey> changed{r.line[7]};
  r.document.analysis_changes.record(r.document.analysis_revision + 1, changed);
  ++r.document.analysis_revision;
  EXPECT_EQ(r.findings.refresh(*r.session, r.document).builds, 1U);
  EXPECT_EQ(r.findings.line().updates, updates + 1);
  // Another document builds them afresh.
  r.document.id += 1;
  EXPECT_EQ(r.findings.refresh(*r.session, r.document).builds, 2U);
}

// The panels' command before they read the line's findings: made on the first, kept while nothing
// they are made of changed, the index following the board along the line.
TEST(FindingsRoom, TheRefreshCommandKeepsTheLineFindingsUpToDate) {
  Room r;
  EXPECT_EQ(r.findings.line().builds, 0U);
  r.apply(app::findings::RefreshLineFindings{});
  EXPECT_EQ(r.findings.line().builds, 1U);
  EXPECT_EQ(r.findings.line().nodes.size(), 2U);
  EXPECT_EQ(r.findings.line().current, r.line.size() - 1);
  r.select(r.line[3]);
  r.apply(app::findings::RefreshLineFindings{});
  EXPECT_EQ(r.findings.line().builds, 1U);
  EXPECT_EQ(r.findings.line().current, 3U);
  EXPECT_TRUE(r.selected.empty());  // refreshing selects nothing
}
