// Node selection, moving through the tree and the edits of the board context.
#include <gtest/gtest.h>

#include "app/core/test_util.h"
#include "app/harness/harness.h"

using namespace tavro;
using keymap::Action;
using tavro::app::core::testing::name_of;
using tavro::app::core::testing::node_of;
using tavro::app::harness::Harness;

namespace {
// The harness owns what `a` points to, so the pointer must not outlive `h`, and a later
// `h.start()` calls for taking it again.
struct Tree {
  Harness h;
  app::core::Inside* a = nullptr;
  Tree(const char* record = app::core::testing::SMALL_TREE) {
    // The record has to be on disk and named in `startup` before `start()`, which takes no
    // arguments and so learns of the game only from there.
    h.startup.sgf = h.write_file("t.sgf", record);
    a = &h.start();
  }
  std::string at() const {
    return tavro::app::core::testing::name_of(a->view().game(), a->view().current_node());
  }
  void go(const std::string& name) {
    // Selects the node directly, with no action performed, which lets a test jump to any node by
    // its name.
    a->select_node(tavro::app::core::testing::node_of(a->view().game(), name));
  }
};
}  // namespace

// Selecting the node that is already current must return early: autoplay keeps running, no new
// engine query goes out and no repaint is asked for.
TEST(SelectNode, ReselectingTouchesNothing) {
  Tree t;
  t.h.install_engine();
  t.h.start();
  // The constructor has already started once without an engine, so the pointer is taken again
  // after this second start.
  t.a = &t.h.app();
  t.a->perform(Action::GoStart);
  t.a->run_command(app::actions::Plain{app::actions::PlainCommand::ToggleAutoplay});
  ASSERT_TRUE(t.a->view().modes().autoplay_on);
  // Both baselines are read after autoplay is on, so that what switching it on causes is not
  // counted against the reselection.
  auto queries = t.h.queries().size();
  auto repaints = t.a->view().clock().repaints;
  t.a->select_node(t.a->view().current_node());
  EXPECT_TRUE(t.a->view().modes().autoplay_on);
  EXPECT_EQ(t.h.queries().size(), queries);
  EXPECT_EQ(t.a->view().clock().repaints, repaints);
}

TEST(SelectNode, AutoplayStopsOnAClickButNotOnItsOwnStep) {
  Tree t;
  t.a->perform(Action::GoStart);
  t.a->run_command(app::actions::Plain{app::actions::PlainCommand::ToggleAutoplay});
  t.h.frame();  // the first step is due at once
  EXPECT_EQ(t.at(), "B[aa]");
  EXPECT_TRUE(t.a->view().modes().autoplay_on);
  // Moves the clock by the configured interval, so the second step falls due whatever the default
  // setting is.
  t.h.advance(std::chrono::milliseconds(t.a->view().settings().ui.autoplay_interval_ms));
  t.h.frame();
  EXPECT_EQ(t.at(), "W[bb]");
  EXPECT_TRUE(t.a->view().modes().autoplay_on);
  t.go("B[ff]");  // a click elsewhere
  EXPECT_FALSE(t.a->view().modes().autoplay_on);
}

// The default record is root, B[aa], W[bb], then a fork: the main line B[cc], W[dd], B[ee] and the
// variation B[ff], W[gg]. Steps past either end stop there: ten back from B[ee], the fifth move,
// gives the root. W[gg] is the fourth move, so returning to the main line lands on its fourth
// move, W[dd].
TEST(BoardContext, NavigationOverATreeWithAVariation) {
  struct Case {
    const char* from;
    Action action;
    const char* to;
  } cases[] = {
      {"W[dd]", Action::StepBack, "B[cc]"},
      {"root", Action::StepBack, "root"},
      {"B[ee]", Action::StepForward, "B[ee]"},
      {"W[bb]", Action::StepForward, "B[cc]"},
      {"B[ee]", Action::StepBack10, "root"},
      {"B[aa]", Action::StepForward10, "B[ee]"},
      {"W[bb]", Action::GoEnd, "B[ee]"},
      {"B[ee]", Action::GoStart, "root"},
      {"B[cc]", Action::NextSibling, "B[ff]"},
      {"B[ff]", Action::PrevSibling, "B[cc]"},
      {"B[cc]", Action::PrevSibling, "B[cc]"},
      {"B[ee]", Action::PrevFork, "W[bb]"},
      {"root", Action::NextFork, "W[bb]"},
      {"root", Action::NextComment, "W[dd]"},
      {"B[ee]", Action::PrevComment, "W[dd]"},
      {"W[gg]", Action::ReturnToMainLine, "W[dd]"},
      {"B[cc]", Action::ReturnToMainLine, "B[cc]"},
  };
  for (const auto& c : cases) {
    // A fresh tree for each case, since the line viewed in one case would steer the forward steps
    // of the next.
    Tree t;
    t.go(c.from);
    t.a->perform(c.action);
    EXPECT_EQ(t.at(), c.to) << c.from << " " << keymap::name(c.action);
  }
}

TEST(BoardContext, StepsForwardReturnAlongTheVariationLastViewed) {
  Tree t;
  t.go("W[gg]");
  // From W[gg] this passes B[ff] and W[bb] to B[aa]. Going forward again, the fork at W[bb] must
  // lead to B[ff], although B[cc] is the first child.
  for (int i = 0; i < 3; ++i) t.a->perform(Action::StepBack);
  EXPECT_EQ(t.at(), "B[aa]");
  t.a->perform(Action::StepForward);
  t.a->perform(Action::StepForward);
  t.a->perform(Action::StepForward);
  EXPECT_EQ(t.at(), "W[gg]");
  t.go("B[cc]");  // another branch: it becomes the line end
  t.a->perform(Action::StepBack);
  t.a->perform(Action::StepForward);
  EXPECT_EQ(t.at(), "B[cc]");
}

// Layout and game keep separate undo histories, yet one Undo action serves both and must pick
// whichever change is newer.
TEST(BoardContext, UndoTakesBackTheNewerOfLayoutAndGame) {
  Tree t;
  t.go("B[ee]");
  t.a->perform(Action::Pass);  // a game edit
  auto after_pass = t.a->view().game().node_count();
  auto before = docking::snapshot(t.a->windows());
  t.a->perform(Action::LayoutSimple);  // a newer layout change
  // Without this entry the first Undo below would take back the pass instead.
  ASSERT_EQ(t.a->view().layout_history().undo_size(), 1U);
  (void)before;
  t.a->perform(Action::Undo);  // the layout change goes first
  EXPECT_EQ(t.a->view().layout_history().undo_size(), 0U);
  EXPECT_EQ(t.a->view().game().node_count(), after_pass);
  t.a->perform(Action::Undo);  // then the pass
  EXPECT_EQ(t.a->view().game().node_count(), after_pass - 1);
  t.a->perform(Action::Redo);  // redo restores the oldest undone: the pass
  EXPECT_EQ(t.a->view().game().node_count(), after_pass);
  // The layout change still waits in its own redo list until the next Redo.
  EXPECT_EQ(t.a->view().layout_history().redo_size(), 1U);
  t.a->perform(Action::Redo);
  EXPECT_EQ(t.a->view().layout_history().undo_size(), 1U);
}

TEST(BoardContext, PassOntoAPassChildAddsNothing) {
  Tree t("(;SZ[9];B[aa];W[])");
  t.go("B[aa]");
  auto count = t.a->view().game().node_count();
  t.a->perform(Action::Pass);
  EXPECT_EQ(t.a->view().game().node_count(), count);
  EXPECT_EQ(t.a->view().history().undo_steps().size(), 0U);
  EXPECT_TRUE(t.a->view().game().node(t.a->view().current_node()).move);
  // A pass is a move without a point. B[aa] has a point, so this also shows that the existing
  // child was selected.
  EXPECT_FALSE(t.a->view().game().node(t.a->view().current_node()).move->point);
}

// HA[3] with two AB stones leaves one to place, so the first click adds a stone to the root
// instead of a move node.
TEST(BoardContext, HandicapStonesComeBeforeTheFirstMove) {
  Tree t("(;SZ[9]HA[3]AB[cc][gg])");  // one handicap stone still to place
  t.a->play_at(game::Point{2, 6});
  auto root = t.a->view().game().root();
  EXPECT_EQ(t.a->view().current_node(), root);
  EXPECT_EQ(t.a->view().game().board_at(root)->at(game::Point{2, 6}), 1);
  t.a->play_at(game::Point{2, 6});  // occupied now: a move there is refused, nothing added
  EXPECT_EQ(t.a->view().game().node_count(), 1U);
  t.a->play_at(game::Point{4, 4});  // all three placed: White's first move
  ASSERT_NE(t.a->view().current_node(), root);
  EXPECT_EQ(t.a->view().game().node(t.a->view().current_node()).move->color, game::Color::White);
}

TEST(BoardContext, SetResultCountsAndKeepsExistingMarks) {
  // Black fills column b and White column d on a 5x5 board. That closes off column a for Black and
  // column e for White, five points each, with column c neutral between them.
  Tree t("(;SZ[5]KM[0.5];B[ba];W[da];B[bb];W[db];B[bc];W[dc];B[bd];W[dd];B[be];W[de])");
  t.a->perform(Action::GoEnd);
  t.a->perform(Action::SetResult);
  // Must hold before `items().back()` is read, which needs a list that is not empty.
  ASSERT_EQ(t.a->view().notices().count("files-result-set"), 1U);
  EXPECT_EQ(t.a->view().game().info().result, t.a->view().notices().items().back().arg("result"));
  EXPECT_TRUE(t.a->view().game().has_territory(t.a->view().current_node()));
  auto tb = t.a->view().game().node(t.a->view().current_node()).get("TB");
  ASSERT_TRUE(tb);
  auto marks = *tb;
  // Counting again keeps the marks as they are.
  t.a->perform(Action::SetResult);
  EXPECT_EQ(*t.a->view().game().node(t.a->view().current_node()).get("TB"), marks);
}

TEST(BoardContext, EditsWithNothingToDoAddNoHistory) {
  Tree t;
  t.go("B[cc]");
  // Counted after the selection, so only notices raised by the four clearing actions could make a
  // difference.
  auto notices = t.a->view().notices().items().size();
  t.a->perform(Action::ClearMarks);
  t.a->perform(Action::ClearDrawings);
  t.a->perform(Action::ClearDead);
  t.a->perform(Action::ClearRegions);
  EXPECT_EQ(t.a->view().history().undo_steps().size(), 0U);
  EXPECT_EQ(t.a->view().notices().items().size(), notices);
}

TEST(DeleteNode, TheRootIsRefusedOthersSelectTheParent) {
  Tree t;
  t.a->perform(Action::GoStart);
  auto notices = t.a->view().notices().items().size();
  t.a->delete_current_node();
  // All eight nodes remain: the root and seven moves.
  EXPECT_EQ(t.a->view().game().node_count(), 8U);
  // The refusal shows as exactly one new notice, and the document stays unmodified.
  ASSERT_EQ(t.a->view().notices().items().size(), notices + 1);
  EXPECT_FALSE(t.a->view().notices().items().back().text.render().empty());
  EXPECT_FALSE(t.a->view().document().modified);
  t.go("W[dd]");
  t.a->delete_current_node();
  EXPECT_EQ(t.at(), "B[cc]");
  EXPECT_TRUE(t.a->view().document().modified);
}
