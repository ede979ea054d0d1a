/*
 * Drives the undo history against a real game, with a clock that moves only when a test moves it.
 * Edits go through `apply`, or `apply_joined` for the later parts of one gesture; `undo` and
 * `redo` then move steps between two lists and return the node to select. Calls to `line` and
 * `detach` change the game directly, so the history knows nothing of them, and several tests use
 * this to set up nodes or to make recorded steps stale. Whole-game comparisons use the text from
 * `dump`.
 */
#include "game/history.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tavro::game {
namespace {

using namespace std::chrono_literals;
using testing::dump;
using testing::line;

struct FakeClock {
  std::chrono::steady_clock::time_point now{};
  History::Clock fn() {
    // The function holds a pointer to this object, so the clock must stay in place for as long as
    // a history uses it.
    return [this] { return now; };
  }
};

// Member order matters: the history is built from the clock and the node from the game. Copying a
// fixture would leave the copied history reading the first one's clock.
struct Fixture {
  FakeClock clock;
  History history{clock.fn()};
  Game game = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey node = line(game, game.root(), {"B dd"});
};

std::optional<std::string> comment_of(const Game& g, NodeKey k) { return g.node(k).comment(); }

TEST(History, CommentTypingMergesWithinTheWindow) {
  Fixture f;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("h")}));
  f.clock.now += 300ms;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("he")}));
  // The window runs from the latest keystroke, not the first: this one comes 799 ms after the
  // first and still merges.
  f.clock.now += 499ms;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("hel")}));
  EXPECT_EQ(f.history.undo_steps().size(), 1u);
  f.clock.now += 500ms;  // a pause of exactly the window starts a new step
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("hello")}));
  EXPECT_EQ(f.history.undo_steps().size(), 2u);
  // A merged step takes back all its keystrokes at once, so the second undo goes from "hel" to no
  // comment at all.
  f.history.undo(f.game);
  EXPECT_EQ(comment_of(f.game, f.node), "hel");
  f.history.undo(f.game);
  EXPECT_EQ(comment_of(f.game, f.node), std::nullopt);  // as it was before the first keystroke
  EXPECT_FALSE(f.history.undo(f.game));
}

TEST(History, NoMergeIntoAStepUncoveredByUndo) {
  Fixture f;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("a")}));
  f.clock.now += 10ms;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetProperty{f.node, "N", {"x"}}));
  // Undoing the title puts the comment step back on top of the list. The next comment comes only
  // 20 ms after it on the same node, so time alone would let them merge.
  f.history.undo(f.game);
  f.clock.now += 10ms;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("ab")}));
  EXPECT_EQ(f.history.undo_steps().size(), 2u);
  // Other nodes' comments and other commands never merge either.
  NodeKey other = line(f.game, f.node, {"W pp"});
  ASSERT_TRUE(f.history.apply(f.game, other, SetComment{other, std::string("z")}));
  EXPECT_EQ(f.history.undo_steps().size(), 3u);
}

TEST(History, StampsIncrease) {
  Fixture f;
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("a")}));
  std::uint64_t first = f.history.undo_steps().back().stamp;
  // The clock has not moved, so this edit joins the first step, yet the step must still show as
  // newer.
  ASSERT_TRUE(
      f.history.apply(f.game, f.node, SetComment{f.node, std::string("ab")}));  // merged: new stamp
  EXPECT_GT(f.history.undo_steps().back().stamp, first);
  // Free-standing stamps and step stamps come from one rising sequence, so the two can be compared
  // for order.
  EXPECT_GT(next_sequence_stamp(), f.history.latest_stamp());
}

TEST(History, AtMostAThousandSteps) {
  Fixture f;
  // The clock stands still here, yet none of these edits merge: the short window applies to
  // comment typing and not to other properties.
  for (int i = 0; i < 1001; ++i) {
    ASSERT_TRUE(f.history.apply(f.game, f.node, SetProperty{f.node, "N", {std::to_string(i)}}));
  }
  EXPECT_EQ(f.history.undo_steps().size(), 1000u);
  int undone = 0;
  while (f.history.undo(f.game)) ++undone;
  EXPECT_EQ(undone, 1000);
  EXPECT_EQ(*f.game.node(f.node).first_value("N"), "0");  // the first step was dropped
}

TEST(History, RedoListRules) {
  Fixture f;
  auto played = f.history.apply(f.game, f.node, PlayMove{f.node, Color::White, Point{15, 15}});
  ASSERT_TRUE(played);
  f.history.undo(f.game);
  EXPECT_TRUE(f.history.can_redo());
  // Replaying an existing move records nothing and keeps the redo list.
  NodeKey existing = line(f.game, f.node, {"W qq"});
  // "qq" is (16, 16), so this move names the child just added by hand, and its key comes back
  // instead of that of a new node.
  auto same = f.history.apply(f.game, f.node, PlayMove{f.node, Color::White, Point{16, 16}});
  ASSERT_TRUE(same);
  EXPECT_EQ(*same, existing);
  EXPECT_TRUE(f.history.can_redo());
  // A refused edit changes nothing.
  EXPECT_FALSE(f.history.apply(f.game, f.node, DeleteNode{f.game.root()}));
  EXPECT_TRUE(f.history.can_redo());
  auto redone = f.history.redo(f.game);
  ASSERT_TRUE(redone);
  // Redo must attach the same node under its old key, or keys held elsewhere would no longer find
  // it.
  EXPECT_EQ(*redone, *played);
  EXPECT_TRUE(f.game.is_attached(*played));
  // Fills the redo list again, so that the check below shows the new edit emptying it.
  f.history.undo(f.game);
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetComment{f.node, std::string("new")}));
  EXPECT_FALSE(f.history.can_redo());
}

TEST(History, UndoSelectsTheRecordedNodeWhileItIsAttached) {
  Fixture f;
  NodeKey child = line(f.game, f.node, {"W pp"});
  // The second argument is the node recorded for selection. It differs here from the node the
  // command edits, so the undo result shows which of the two was used.
  ASSERT_TRUE(f.history.apply(f.game, child, SetComment{f.node, std::string("c")}));
  EXPECT_EQ(f.history.undo(f.game), child);
  f.history.redo(f.game);
  f.game.detach(child);                       // the recorded node left the tree meanwhile
  EXPECT_EQ(f.history.undo(f.game), f.node);  // the node the inverse reported
}

TEST(History, JoinedGestureIsOneStep) {
  Fixture f;
  const std::string before = dump(f.game);
  ASSERT_TRUE(f.history.apply(f.game, f.node, SetStone{f.node, Point{0, 0}, StoneKind::Black}));
  // The node already holds a move, so the first stone went into a new child; the later stones must
  // be aimed at that child.
  NodeKey setup = f.game.node(f.node).children.back();
  ASSERT_TRUE(
      f.history.apply_joined(f.game, f.node, SetStone{setup, Point{1, 0}, StoneKind::Black}));
  ASSERT_TRUE(
      f.history.apply_joined(f.game, f.node, SetStone{setup, Point{2, 0}, StoneKind::Black}));
  ASSERT_EQ(f.history.undo_steps().size(), 1u);
  ASSERT_TRUE(f.history.undo_steps().back().command.is<Batch>());
  EXPECT_EQ(f.history.undo_steps().back().command.get_if<Batch>()->commands.size(), 3u);
  const std::string after = dump(f.game);
  ASSERT_TRUE(f.history.undo(f.game));
  EXPECT_EQ(dump(f.game), before);
  ASSERT_TRUE(f.history.redo(f.game));
  // The dump prints node indexes, so redo has to bring the setup node back in its old slot, not
  // just with equal stones.
  EXPECT_EQ(dump(f.game), after);
  // With nothing to join, a joined apply records a step of its own.
  History fresh;
  ASSERT_TRUE(fresh.apply_joined(f.game, f.node, SetComment{f.node, std::string("j")}));
  EXPECT_EQ(fresh.undo_steps().size(), 1u);
}

TEST(History, RefusedUndoEmptiesBothLists) {
  Fixture f;
  NodeKey child = line(f.game, f.node, {"W pp"});
  ASSERT_TRUE(f.history.apply(f.game, child, SetComment{child, std::string("x")}));
  ASSERT_TRUE(f.history.apply(f.game, child, SetProperty{child, "N", {"y"}}));
  // Leaves one step in each list, so that both have something to lose when the next undo is
  // refused.
  f.history.undo(f.game);
  f.game.detach(child);  // the undo steps no longer fit the game
  EXPECT_FALSE(f.history.undo(f.game));
  EXPECT_FALSE(f.history.can_undo());
  EXPECT_FALSE(f.history.can_redo());
}

}  // namespace
}  // namespace tavro::game
