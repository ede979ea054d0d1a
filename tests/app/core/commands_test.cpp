// The command table in the App: what each row does to it.
#include <gtest/gtest.h>

#include <cmath>

#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::core::testing::node_of;
using tavro::app::harness::Harness;

// Each action gets an App of its own, so one that quits, edits or opens a window cannot influence
// the next. The frame after it lets work left for the frame loop run too, and the current node
// must still belong to the tree, even after an action that deletes.
TEST(Commands, EveryActionRunsInAFreshApp) {
  for (auto action : keymap::ALL_ACTIONS) {
    tavro::app::harness::Harness h;
    h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
    auto& a = h.start();
    a.perform(action);
    h.frame();
    EXPECT_TRUE(a.view().game().is_attached(a.view().current_node())) << keymap::name(action);
  }
}

TEST(Commands, ZoomSteps) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  // The starting scale lies between two steps: zooming in lands on 1.05, not on 1.02 plus a step.
  a.preferences().set_interface_scale(1.02F);
  a.perform(Action::ZoomIn);
  EXPECT_NEAR(a.view().settings().display.interface_scale, 1.05F, 1e-6);
  // A scale that is not a number counts as 1.0, so one step down gives 0.95 and the NaN does not
  // carry on into later steps.
  a.preferences().set_interface_scale(std::nanf(""));
  a.perform(Action::ZoomOut);
  EXPECT_NEAR(a.view().settings().display.interface_scale, 0.95F, 1e-6);
  // More presses than needed: at 0.05 a step, 0.95 reaches 3.0 after 41, and the remaining 19 must
  // leave it at that upper limit.
  for (int i = 0; i < 60; ++i) a.perform(Action::ZoomIn);
  EXPECT_NEAR(a.view().settings().display.interface_scale, 3.0F, 1e-6);
  a.perform(Action::ActualSize);
  EXPECT_FLOAT_EQ(a.view().settings().display.interface_scale, 1.0F);
}

TEST(Commands, PlayAsTwiceEndsTheGame) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  a.perform(Action::PlayAsWhite);
  EXPECT_EQ(a.view().modes().vs_engine.color, game::Color::White);
  EXPECT_EQ(a.view().modes().vs_engine.start, a.view().current_node());
  // The same colour again ends the game, whereas the other colour, tried below, switches sides
  // without ending it first. Guess mode and a game against the engine exclude each other, so
  // turning guess mode on clears the colour.
  a.perform(Action::PlayAsWhite);
  EXPECT_FALSE(a.view().modes().vs_engine.color);
  a.perform(Action::PlayAsWhite);
  a.perform(Action::PlayAsBlack);
  EXPECT_EQ(a.view().modes().vs_engine.color, game::Color::Black);
  a.perform(Action::ToggleGuessMode);
  EXPECT_FALSE(a.view().modes().vs_engine.color);
  EXPECT_TRUE(a.view().modes().guess_mode);
}

// Without an engine a game against it and the analysis modes do not start: each says at once
// that an engine is needed, naming the command, rather than waiting for one.
TEST(Commands, WithoutAnEngineTheCommandsThatNeedOneSaySo) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  const struct {
    Action action;
    const char* name;
  } cases[] = {{Action::PlayAsWhite, "Play as White"},
               {Action::PlayAsBlack, "Play as Black"},
               {Action::Deeper, "Analyze Deeper"},
               {Action::Sweep, "Analyze Whole Game"}};
  // One App serves all the cases, so the notices add up: the count must be 1 after the first
  // command and 4 after the last. A command that stayed silent, or spoke twice, fails at its own
  // case.
  std::size_t said = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    a.perform(c.action);
    EXPECT_FALSE(a.view().modes().vs_engine.color);
    EXPECT_EQ(a.view().modes().mode, app::core::AnalysisMode::None);
    EXPECT_EQ(a.view().notices().count("wizard-command-needs-engine"), ++said);
    EXPECT_EQ(a.view().notices().count("files-mode-stopped"), 0U);  // not "refused"
  }
}

TEST(Commands, GuessDeadStonesNeedsFortyVisitsAndOwnership) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("d.sgf", "(;SZ[5];B[aa];W[cc];B[ab])");
  auto& a = h.start();
  auto cur = a.view().current_node();
  // A reference into the App's own store: changing the entry here is what the next action sees,
  // with no engine answer needed.
  auto& entry = a.session().store().entry_or_default(cur);
  // One visit short of the forty required, so the first attempt is refused although ownership is
  // there.
  entry.root = app::core::testing::root_info(39, 0.5, 0);
  // One value for each point of the 5 by 5 board; negative values mean White.
  entry.ownership = std::vector<float>(25, -0.9F);  // White owns everything
  a.perform(Action::AutoMarkDead);
  EXPECT_EQ(a.view().notices().count("board-notice-too-little-for-dead"), 1U);
  entry.root->visits = 40;
  a.perform(Action::AutoMarkDead);
  // Still 1 from the refused attempt: at exactly 40 visits the command goes through and adds no
  // second refusal.
  EXPECT_EQ(a.view().notices().count("board-notice-too-little-for-dead"), 1U);
  auto dead = a.view().game().territory_points(a.view().current_node());
  EXPECT_EQ(dead.size(), 2U);  // both black stones, as one group; the white stone lives
  // Both stones are marked in a single undo step, and the refused attempt left none.
  EXPECT_EQ(a.view().history().undo_steps().size(), 1U);
}

TEST(Commands, CutOnTheRootCopiesAndRefusesTheDelete) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  a.perform(Action::GoStart);
  // Counted after the jump to the root, so that the two notices expected below, the copy and the
  // refusal, come from the cut alone.
  auto notices = a.view().notices().items().size();
  a.perform(Action::CutSubtree);
  ASSERT_EQ(h.clipboard->texts().size(), 1U);
  EXPECT_NE(h.clipboard->texts()[0].find("B[cc]"), std::string::npos);
  EXPECT_EQ(a.view().notices().count("board-notice-branch-copied"), 1U);
  EXPECT_EQ(a.view().game().node_count(), 8U);
  ASSERT_EQ(a.view().notices().items().size(), notices + 2);
  EXPECT_EQ(a.view().notices().items().back().kind, tavro::app::core::NoticeKind::Warning);
}

TEST(Commands, WindowsRegionsToolsAndRequests) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  a.perform(Action::Region);
  EXPECT_EQ(a.view().modes().interaction, app::board::BoardInteraction::Region);
  a.perform(Action::ExcludeRegion);
  EXPECT_EQ(a.view().modes().interaction, app::board::BoardInteraction::Exclude);
  a.perform(Action::ExcludeRegion);
  EXPECT_EQ(a.view().modes().interaction, app::board::BoardInteraction::Plain);

  // Engine & Model: opening fetches the catalogues, closing fetches nothing.
  if (a.view().questions().flags().engine_setup)
    a.perform(Action::ShowEngineSetup);  // closed first
  auto fetched = h.http->urls().size();
  a.perform(Action::ShowEngineSetup);
  EXPECT_TRUE(a.view().questions().flags().engine_setup);
  EXPECT_EQ(h.http->urls().size(), fetched + 2);  // the engine and the model catalogues
  a.perform(Action::ShowEngineSetup);
  EXPECT_FALSE(a.view().questions().flags().engine_setup);
  EXPECT_EQ(h.http->urls().size(), fetched + 2);

  a.perform(Action::ToolTriangle);
  EXPECT_EQ(a.view().modes().active_tool, app::board::Tool::Triangle);
  a.perform(Action::ToolPen);
  EXPECT_EQ(a.view().modes().active_tool, app::board::Tool::Pen);

  a.perform(Action::ShowHelp);
  EXPECT_TRUE(a.view().questions().flags().help);
  a.perform(Action::ShowHelp);
  EXPECT_FALSE(a.view().questions().flags().help);
  a.perform(Action::ShowAbout);
  EXPECT_TRUE(a.view().questions().flags().credits);
  a.perform(Action::ReportBug);
  // Feedback has one window for both kinds: asking for the second while the first is open keeps it
  // open and changes the kind, rather than closing it.
  a.perform(Action::MakeSuggestion);
  EXPECT_TRUE(a.view().questions().flags().feedback);
  EXPECT_EQ(a.view().questions().flags().feedback_kind, app::core::FeedbackKind::Suggestion);
  a.perform(Action::PasteSubtree);
  // Pasting only asks the clipboard for its text here; nothing has been delivered yet.
  EXPECT_EQ(h.clipboard->paste_requests(), 1);
  a.perform(Action::Quit);
  EXPECT_TRUE(a.view().questions().requests().quit);
}

TEST(Commands, RecomputeAsksOnlyWhenThereIsAnalysis) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  auto before = h.queries().size();
  // With no answers in yet there is nothing to lose, so the queries go out again without a
  // question.
  a.perform(Action::RecomputeAnalysis);
  EXPECT_FALSE(a.view().questions().flags().discard_question);
  EXPECT_GT(h.queries().size(), before);
  // The answers are only taken in by a frame; without it the App would still hold no analysis and
  // the second request would not ask.
  h.answer_all(30);
  h.frame();
  a.perform(Action::RecomputeAnalysis);
  EXPECT_TRUE(a.view().questions().flags().discard_question);
}

TEST(Commands, TypedCommentIsCommittedBeforeASave) {
  tavro::app::harness::Harness h;
  h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  // Sets the draft alone and never commits it, so the comment found on the node below can only
  // have got there through the save.
  a.set_comment_draft("typed but not committed");
  a.apply(app::documents::Save{});
  EXPECT_EQ(a.view().game().node(a.view().current_node()).comment(), "typed but not committed");
  // The comment is in the game as soon as the command returns, but the save is reported some
  // frames later, so the modified flag is read only after its notice.
  ASSERT_TRUE(h.frames_until([&] { return a.view().notices().count("files-saved") == 1; }));
  EXPECT_FALSE(a.view().document().modified);
}
