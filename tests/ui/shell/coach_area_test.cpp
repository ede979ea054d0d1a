// The Coach area through whole frames: nothing to ask at the root; Automatically waits until
// every position is read and then asks once per node; an error stays and is not resent; hidden
// (and nothing explored) while guessing; an answer about an earlier game is dropped.
#include <gtest/gtest.h>

#include <string>

#include "app/harness/harness.h"
#include "app/panels/coach_panel_state.h"
#include "app/session/explore.h"
#include "support/gui_harness.h"
#include "ui/shell/app_client.h"

namespace tavro::ui::frame {
namespace {

using gui_testing::GuiHarness;
constexpr const char* RECORD = "(;GM[1]SZ[9]KM[7];B[ee];W[cc];B[gg])";

bool area_painted(GuiHarness& g, std::string_view text) {
  for (const auto& run : g.painted_runs())
    if (run.text.find(text) != std::string::npos) return true;
  return false;
}

const app::panels::coach::CoachPanelState& coach(GuiHarness& g) {
  return g.app().view().panels().coach_panel;
}

// A coach area alone, over a three-move game, the coach at a port where nobody listens.
void start(GuiHarness& g) {
  g.harness().startup.settings.ui.layout = *settings::JsonValue::parse(R"({"editor":"coach"})");
  g.harness().startup.settings.coach.url = "http://127.0.0.1:9/api/v1/coach";
  g.harness().startup.sgf = g.harness().write_file("coach.sgf", RECORD);
  g.start();
  g.frames(2);
}

void go_to_last_move(GuiHarness& g) {
  const auto& game = g.app().session().game();
  g.app().select_node(game.line_end(game.root()));
  g.frames(2);
}

// The stored analysis of the current node, completed, without candidates (no lines to explore).
void analysis_arrives(GuiHarness& g) {
  review::NodeAnalysis a;
  a.completed = true;
  review::RootInfo root;
  root.visits = 10;
  a.root = root;
  g.app().session().store().analyses[g.app().session().current()] = a;
}

TEST(CoachArea, TheRootHasNothingToAskAbout) {
  GuiHarness g;
  start(g);
  g.app().select_node(g.app().session().game().root());
  g.frames(2);
  EXPECT_TRUE(area_painted(g, "No move to coach yet.")) << g.painter_text();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Ask the coach"));
  EXPECT_FALSE(coach(g).state.in_flight);
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Automatically"));
  analysis_arrives(g);
  g.frames(3);
  EXPECT_FALSE(coach(g).state.in_flight);
  EXPECT_TRUE(coach(g).state.entries.empty());
}

TEST(CoachArea, AutomaticallyWaitsForTheReadingThenAsksOnceAndKeepsTheError) {
  GuiHarness g;
  start(g);
  go_to_last_move(g);
  EXPECT_TRUE(area_painted(g, "Ask the coach for a word on the last move."));
  EXPECT_TRUE(area_painted(g, "0 of 1 positions analyzed"));
  ASSERT_TRUE(g.click(toolkit::Role::CheckBox, "Automatically"));
  g.frames(3);
  EXPECT_TRUE(coach(g).state.auto_ask);
  EXPECT_FALSE(coach(g).state.in_flight) << "asked before the position was read";
  analysis_arrives(g);
  g.frame();
  EXPECT_TRUE(coach(g).state.in_flight);
  // Nobody answers there: the error is kept and shown, and not asked again.
  ASSERT_TRUE(g.frames_until([&] { return !coach(g).state.entries.empty(); }, 3000));
  g.frames(2);
  EXPECT_FALSE(coach(g).state.in_flight);
  EXPECT_TRUE(area_painted(g, "The coach could not answer")) << g.painter_text();
  g.frames(5);
  EXPECT_FALSE(coach(g).state.in_flight);
  EXPECT_EQ(coach(g).state.entries.size(), 1U);
  // Ask asks again.
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Ask the coach"));
  EXPECT_TRUE(coach(g).state.in_flight);
}

TEST(CoachArea, HiddenWhileGuessingAndNothingExplored) {
  GuiHarness g;
  start(g);
  go_to_last_move(g);
  g.app().run_command(app::actions::Plain{app::actions::PlainCommand::ToggleGuess});
  g.frames(2);
  // Another position while guessing: nothing is planned for it.
  const auto& game = g.app().session().game();
  const auto last = game.line_end(game.root());
  g.app().select_node(*game.parent(last));
  g.frames(2);
  ASSERT_TRUE(g.app().view().modes().guess_mode);
  EXPECT_TRUE(area_painted(g, "Hidden while you guess.")) << g.painter_text();
  ASSERT_TRUE(g.click(toolkit::Role::Button, "Ask the coach"));
  EXPECT_FALSE(coach(g).state.in_flight);
  EXPECT_EQ(coach(g).plan_node, last);
  EXPECT_TRUE(g.app().view().session_room().exploration().state.pending.empty());
}

TEST(CoachArea, AnAnswerAboutAnEarlierGameIsDropped) {
  GuiHarness g;
  start(g);
  go_to_last_move(g);
  const auto before = coach(g).state.generation;
  const auto node = g.app().session().current();
  const auto document = g.app().view().document().id;
  g.app().open_path(g.harness().write_file("other.sgf", "(;GM[1]SZ[9];B[aa])"));
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().document().id != document; }, 2000));
  g.frames(2);
  ASSERT_GT(coach(g).state.generation, before);
  {
    auto inbox = coach(g).inbox;
    std::lock_guard lock(inbox->mutex);
    services::coach::CoachOutcome late;
    late.result = services::coach::Reply{"Old advice.", "m", std::nullopt};
    late.generation = before;
    late.node = {node.index, node.version};
    inbox->outcomes.push_back(std::move(late));
  }
  g.frames(2);
  EXPECT_TRUE(coach(g).state.entries.empty());
  EXPECT_FALSE(area_painted(g, "Old advice."));
}

}  // namespace
}  // namespace tavro::ui::frame
