/*
 * Runs undo and redo over window layouts by taking a snapshot before and after a change and
 * handing the pair to `record`, whose result says whether it became a step. `undo` and `redo` are
 * given the present snapshot and return an optional one; they leave the windows alone, so a test
 * that wants the old layout back assigns it itself. Later tests apply a snapshot to live windows
 * and read the facts derived from the targeted area. Leaves are found by position with `nth_leaf`.
 */
#include "docking/history.h"

#include <gtest/gtest.h>

#include "docking/layout_json.h"
#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

TEST(LayoutHistory, OnlyChangesOfTheSavedFormAreSteps) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  LayoutHistory h;
  LayoutSnapshot before = snapshot(w);
  w.main_tree().toggle_maximize(nth_leaf(w.main_tree(), 0));
  EXPECT_FALSE(h.record(before, snapshot(w)));
  EXPECT_EQ(h.undo_size(), 0u);

  // Taken while the first leaf is still maximized. The next toggle takes that zoom off again, so
  // the split is what makes this pair a step.
  before = snapshot(w);
  w.main_tree().toggle_maximize(nth_leaf(w.main_tree(), 0));
  w.main_tree().split_leaf(nth_leaf(w.main_tree(), 1), SplitDirection::horizontal, false, 0.5f);
  EXPECT_TRUE(h.record(before, snapshot(w)));
  EXPECT_EQ(h.undo_size(), 1u);

  // Moving a pop-out on the screen is no step; the same windows in another order are.
  w.duplicate_area(AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), 0)}, std::nullopt);
  w.duplicate_area(AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), 1)}, std::nullopt);
  // Taken after both pop-outs exist, so opening them is not part of the compared pair.
  before = snapshot(w);
  w.popouts()[0].x = 300;
  w.popouts()[0].width = 900;
  EXPECT_FALSE(h.record(before, snapshot(w)));
  before = snapshot(w);
  std::swap(w.popouts()[0], w.popouts()[1]);
  EXPECT_TRUE(h.record(before, snapshot(w)));
}

TEST(LayoutHistory, CapsAtOneHundredStepsDroppingTheOldest) {
  LayoutHistory h;
  Windows w{tree_from_text("board")};
  LayoutSnapshot first = snapshot(w);
  // Round i starts with i + 1 areas, so the 101 recorded layouts hold 1 to 101 areas. With 100
  // kept, the smallest one left holds 2.
  for (int i = 0; i < 101; ++i) {
    LayoutSnapshot before = snapshot(w);
    w.main_tree().add_edge_area(Edge::right);
    ASSERT_TRUE(h.record(before, snapshot(w)));
  }
  EXPECT_EQ(h.undo_size(), 100u);
  // The oldest step (the single board) is gone: undoing everything stops one area short.
  LayoutSnapshot current = snapshot(w);
  std::optional<LayoutSnapshot> last;
  // `current` must follow each step back, because `undo` is told the present layout. It is copied
  // out before `s` is moved into `last`.
  while (auto s = h.undo(current)) {
    current = *s;
    last = std::move(s);
  }
  ASSERT_TRUE(last);
  EXPECT_EQ(last->main.leaf_count(), 2u);
  EXPECT_FALSE(same_layout(last->main, first.main));
}

TEST(LayoutHistory, UndoRedoKeepStampsAndANewStepEmptiesRedo) {
  std::uint64_t shared = 10;
  // The source returns the counter and then raises it: the first recorded step gets 10 and the
  // next taker 11.
  LayoutHistory h([&] { return shared++; });
  Windows w{tree_from_text("(v 0.5 board chart)")};
  LayoutSnapshot before = snapshot(w);
  w.main_tree().add_edge_area(Edge::left);
  ASSERT_TRUE(h.record(before, snapshot(w)));
  EXPECT_EQ(h.newest_undo_stamp(), 10u);

  auto back = h.undo(snapshot(w));
  ASSERT_TRUE(back);
  EXPECT_EQ(tree_to_text(back->main), "(v 0.5 board chart)");
  // The step keeps stamp 10 on its way from the undo list to the redo list; no new stamp is drawn.
  EXPECT_EQ(h.newest_redo_stamp(), 10u);
  EXPECT_FALSE(h.newest_undo_stamp());
  // A document edit after the undo takes stamp 11: the layout redo is stale.
  const std::uint64_t doc_edit = shared++;
  // The document's newest undo stamp 11 is above the layout's redo stamp 10, which blocks the
  // redo. Without a document step the same redo is allowed.
  EXPECT_FALSE(can_redo(doc_edit, std::nullopt, h.newest_undo_stamp(), h.newest_redo_stamp()));
  EXPECT_TRUE(can_redo(std::nullopt, std::nullopt, h.newest_undo_stamp(), h.newest_redo_stamp()));
  h.trim_redo(doc_edit);
  EXPECT_EQ(h.redo_size(), 0u);

  // A real change after an undo empties the redo list.
  w.main_tree() = back->main;
  before = snapshot(w);
  w.main_tree().add_edge_area(Edge::top);
  ASSERT_TRUE(h.record(before, snapshot(w)));
  // The returned snapshot is dropped and `w` keeps its top area. The call is here to put one step
  // on the redo list for the next `record` to clear.
  ASSERT_TRUE(h.undo(snapshot(w)));
  EXPECT_EQ(h.redo_size(), 1u);
  before = snapshot(w);
  w.main_tree().add_edge_area(Edge::bottom);
  ASSERT_TRUE(h.record(before, snapshot(w)));
  EXPECT_EQ(h.redo_size(), 0u);
  EXPECT_FALSE(h.redo(snapshot(w)));
}

}  // namespace
}  // namespace tavro::docking

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

TEST(ApplySnapshot, KeepsNewerOptionsAndReopensOrClosesPopouts) {
  Windows w{tree_from_text("(v 0.5 board chart)")};
  // Opened before the snapshot, so `before` knows this pop-out but not `added`, which is opened
  // later.
  auto kept =
      *w.duplicate_area(AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), 1)}, std::nullopt);
  LayoutSnapshot before = snapshot(w);
  w.main_tree().add_edge_area(Edge::right);
  w.main_tree().leaf(nth_leaf(w.main_tree(), 0))->view.coordinates = false;  // an option change
  w.popout(kept)->x = 400;
  auto added =
      *w.duplicate_area(AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), 0)}, std::nullopt);
  std::vector<std::uint64_t> closed;
  w.on_popout_closed = [&](std::uint64_t id) { closed.push_back(id); };
  // The tree goes back to two areas and `added` is closed, while the switched-off coordinates and
  // the x of 400, both newer than `before`, stay.
  apply_snapshot(w, before);
  EXPECT_EQ(tree_to_text(w.main_tree()), "(v 0.5 board chart)");
  EXPECT_FALSE(w.main_tree().leaf(nth_leaf(w.main_tree(), 0))->view.coordinates);
  ASSERT_EQ(w.popouts().size(), 1u);
  EXPECT_EQ(w.popouts()[0].id, kept);
  EXPECT_EQ(w.popouts()[0].x, 400.0f);
  EXPECT_EQ(closed, std::vector<std::uint64_t>{added});
}

TEST(AreaContextTest, TargetedAreaFacts) {
  Windows w{tree_from_text("(h 0.9 second:28 (v 0.5 chart tree) move_controls)")};
  EXPECT_FALSE(area_context(w));
  EXPECT_FALSE(board_available(w));
  // Leaves count from the left: chart 0, tree 1, move_controls 2. Leaf 2 is the half pinned by
  // `second:28` and gives `fixed` 1; the unpinned chart gives 0 and a pop-out's lone area 2.
  w.targeted = AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), 2)};
  auto c = area_context(w);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->area_count, 3u);
  EXPECT_EQ(c->fixed, 1);
  EXPECT_FALSE(c->only_area_of_popout);
  w.targeted = AreaRef{WindowRef::main(), nth_leaf(w.main_tree(), 0)};
  w.main_tree().toggle_focus(nth_leaf(w.main_tree(), 0));
  c = area_context(w);
  EXPECT_EQ(c->fixed, 0);
  EXPECT_TRUE(c->zoomed && c->focus);
  auto id = *w.duplicate_area(*w.targeted, std::nullopt);
  w.targeted = AreaRef{WindowRef::popout(id), w.popout(id)->tree.root()};
  c = area_context(w);
  EXPECT_EQ(c->fixed, 2);
  EXPECT_TRUE(c->only_area_of_popout);
  w.close_popout(id);
  // `targeted` still names the closed pop-out here, and a target that no longer exists must give
  // no context.
  EXPECT_FALSE(area_context(w));
}

}  // namespace
}  // namespace tavro::docking
