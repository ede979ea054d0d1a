/*
 * Exercises the dock tree itself: its nodes live in slots reached through keys of index and
 * version, and operations split, insert, move, swap and remove areas by key. Most operations are
 * rows of one table that parses a start text, runs one call and compares both its answer and the
 * resulting text. Separate cases cover what text cannot show: which keys survive, how zoom and
 * focus change, and how one tree takes over view state from another. That last step depends on the
 * tree id, which copies share and separately built trees do not.
 */
#include "docking/tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

AreaView view_of(EditorKind k) { return AreaView::of(Editor::of(k)); }

TEST(SlotArena, RemovedKeyStaysInvalidAfterItsSlotIsReused) {
  DockTree t = DockTree::make(view_of(EditorKind::board));
  // Slot 0 is kept for the sentinel, so the first node gets index 1.
  EXPECT_EQ(t.root().index, 1u);
  EXPECT_EQ(t.root().version, 1u);
  AreaKey chart = *t.split_leaf(t.root(), SplitDirection::vertical, false, 0.5f);
  ASSERT_TRUE(t.remove_area(chart));
  EXPECT_FALSE(t.is_valid(chart));
  // Removing one of two areas also removes their split, leaving a single node.
  EXPECT_EQ(t.node_count(), 1u);
  // The area's slot was freed last, so the next insertion takes it, with a new version.
  AreaKey again = *t.split_leaf(t.root(), SplitDirection::vertical, false, 0.5f);
  EXPECT_EQ(again.index, chart.index);
  // The version is what tells the old key from the new one, as both name the same slot. Without it
  // a kept key would silently reach another area.
  EXPECT_NE(again.version, chart.version);
  // Live keys have odd versions: 1 on first use, and odd again after the slot was freed and
  // refilled.
  EXPECT_EQ(again.version % 2, 1u);
  EXPECT_FALSE(t.is_valid(chart));
  EXPECT_TRUE(t.is_valid(again));
  EXPECT_FALSE(t.is_valid(AreaKey{0, 0}));   // the sentinel
  EXPECT_FALSE(t.is_valid(AreaKey{99, 1}));  // outside the vector
}

TEST(SlotArena, TreeIdsAreFreshForNewTreesAndKeptByCopies) {
  DockTree a = DockTree::make(view_of(EditorKind::board));
  DockTree b = DockTree::make(view_of(EditorKind::board));
  DockTree c = a;
  EXPECT_NE(a.id(), b.id());
  // A copy counts as the same lineage, which adopt_view_state needs to match areas by key;
  // copy_with_new_identity breaks that link on purpose.
  EXPECT_EQ(a.id(), c.id());
  EXPECT_NE(a.copy_with_new_identity().id(), a.id());
}

// Start and result are tree texts, where a star marks the zoomed leaf and "first:" or "second:" a
// half with a fixed size. The operation changes the tree in place.
struct OpCase {
  const char* name;
  const char* start;
  std::function<std::string(DockTree&)> op;  // answers a short text of the result
  const char* result;
  const char* answer;
};

std::string yes(bool b) { return b ? "true" : "false"; }
// Answers with the node's text because a bare key would say little in a failure. The tree comes by
// reference, so the text is read after the operation has run.
std::string key_answer(const DockTree& t, std::optional<AreaKey> k) {
  return k ? testing::node_text(t, *k) : "none";
}

TEST(DockTreeOperations, Table) {
  using D = SplitDirection;
  // The fraction is the share of the first half. An edge area takes a quarter, so a new right
  // column or bottom row reads 0.75 and a left column or top row 0.25.
  const OpCase cases[] = {
      {"split a leaf puts a copy beside it", "board",
       [](DockTree& t) { return key_answer(t, t.split_leaf(t.root(), D::vertical, false, 0.7f)); },
       "(v 0.7 board board)", "board"},
      {"split with the copy first", "(h 0.5 chart tree)",
       [](DockTree& t) {
         // The flag puts the new area first, so 0.3 is the share of the copy and not of the
         // original.
         return key_answer(t, t.split_leaf(nth_leaf(t, 1), D::vertical, true, 0.3f));
       },
       "(h 0.5 chart (v 0.3 tree tree))", "tree"},
      {"insert beside a split replaces it in its parent", "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) {
         // The first part of parent_side is the key of the split above the leaf, here the group of
         // chart and tree.
         AreaKey group = t.parent_side(nth_leaf(t, 1))->first;
         return key_answer(
             t, t.insert_beside(group, view_of(EditorKind::comment), D::horizontal, false, 0.8f));
       },
       "(v 0.5 board (h 0.8 (h 0.5 chart tree) comment))", "comment"},
      {"insert beside the root makes a new root", "board",
       [](DockTree& t) {
         return key_answer(
             t, t.insert_beside(t.root(), view_of(EditorKind::tools), D::vertical, true, 0.1f));
       },
       "(v 0.1 tools board)", "tools"},
      {"insert refused while zoomed", "(v 0.5 board* chart)",
       [](DockTree& t) {
         return key_answer(
             t, t.insert_beside(t.root(), view_of(EditorKind::tools), D::vertical, true, 0.1f));
       },
       "(v 0.5 board* chart)", "none"},
      {"remove the second child of the root", "(v 0.5 board chart)",
       [](DockTree& t) { return yes(t.remove_area(nth_leaf(t, 1))); }, "board", "true"},
      {"remove inside a group", "(v 0.5 board (h 0.3 chart (v 0.5 tree comment)))",
       [](DockTree& t) { return yes(t.remove_area(nth_leaf(t, 1))); },
       "(v 0.5 board (v 0.5 tree comment))", "true"},
      {"the only area is never removed", "board",
       [](DockTree& t) { return yes(t.remove_area(t.root())); }, "board", "false"},
      {"remove refused while zoomed", "(v 0.5 board chart*)",
       [](DockTree& t) { return yes(t.remove_area(nth_leaf(t, 0))); }, "(v 0.5 board chart*)",
       "false"},
      {"remove of a split key is refused", "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) { return yes(t.remove_area(t.parent_side(nth_leaf(t, 1))->first)); },
       "(v 0.5 board (h 0.5 chart tree))", "false"},
      {"move beside another leaf", "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) {
         // Once tree has left, its group holds just chart and collapses into it; tree then goes
         // before board.
         return key_answer(t,
                           t.move_area(nth_leaf(t, 2), nth_leaf(t, 0), D::horizontal, true, 0.4f));
       },
       "(v 0.5 (h 0.4 tree board) chart)", "tree"},
      {"move onto its own parent goes beside the former sibling",
       "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) {
         // Removing chart dissolves the very split named as the target. The sibling that takes its
         // place, tree, becomes the target instead.
         AreaKey parent = t.parent_side(nth_leaf(t, 1))->first;
         return key_answer(t, t.move_area(nth_leaf(t, 1), parent, D::vertical, false, 0.6f));
       },
       "(v 0.5 board (v 0.6 tree chart))", "chart"},
      {"move of the whole tree is refused", "board",
       [](DockTree& t) {
         return key_answer(t, t.move_area(t.root(), t.root(), D::vertical, false, 0.5f));
       },
       "board", "none"},
      {"move of the only area onto a stale key changes nothing", "board",
       [](DockTree& t) {
         // The root is index 1 with version 1, so this key names the right slot with a wrong
         // version.
         return key_answer(t, t.move_area(t.root(), AreaKey{1, 3}, D::vertical, false, 0.5f));
       },
       "board", "none"},
      {"move beside leaf inserts then removes", "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) {
         // When board leaves, the root split collapses and the group becomes the whole tree.
         return key_answer(
             t, t.move_beside_leaf(nth_leaf(t, 0), nth_leaf(t, 2), D::vertical, false, 0.5f));
       },
       "(h 0.5 chart (v 0.5 tree board))", "board"},
      {"move beside leaf refuses a split target", "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) {
         AreaKey group = t.parent_side(nth_leaf(t, 1))->first;
         return key_answer(t, t.move_beside_leaf(nth_leaf(t, 0), group, D::vertical, false, 0.5f));
       },
       "(v 0.5 board (h 0.5 chart tree))", "none"},
      {"swap keeps keys and shape", "(v 0.5 board (h 0.5 chart tree))",
       [](DockTree& t) { return yes(t.swap_areas(nth_leaf(t, 0), nth_leaf(t, 2))); },
       "(v 0.5 tree (h 0.5 chart board))", "true"},
      {"swap with itself is refused", "(v 0.5 board chart)",
       [](DockTree& t) { return yes(t.swap_areas(nth_leaf(t, 0), nth_leaf(t, 0))); },
       "(v 0.5 board chart)", "false"},
      {"swap refused while zoomed", "(v 0.5 board* chart)",
       [](DockTree& t) { return yes(t.swap_areas(nth_leaf(t, 0), nth_leaf(t, 1))); },
       "(v 0.5 board* chart)", "false"},
      {"set fixed on the area's own half", "(h 0.5 board move_controls)",
       [](DockTree& t) {
         // The size goes to the half the area sits in, here the second; the fraction of 0.5 stays
         // stored beside it.
         t.set_fixed(nth_leaf(t, 1), 28);
         return std::string("-");
       },
       "(h 0.5 second:28 board move_controls)", "-"},
      {"toggle fixed turns the size back into a fraction", "(v 0.5 first:300 board chart)",
       [](DockTree& t) {
         // The half is fixed already, so the 10 is ignored and its size becomes a fraction of the
         // extent: (300 + 1.4) / 1000 = 0.3014.
         t.toggle_fixed(nth_leaf(t, 0), 10, 1000);
         return std::string("-");
       },
       "(v 0.3014 board chart)", "-"},
      {"toggle fixed on the other half fixes this one", "(v 0.5 first:300 board chart)",
       [](DockTree& t) {
         // Here the toggled half is not the fixed one, so the 120 is used and replaces the 300 on
         // the first half.
         t.toggle_fixed(nth_leaf(t, 1), 120, 1000);
         return std::string("-");
       },
       "(v 0.5 second:120 board chart)", "-"},
      {"add a right column clears the zoom", "(v 0.5 board* chart)",
       [](DockTree& t) { return key_answer(t, t.add_edge_area(Edge::right)); },
       "(v 0.75 (v 0.5 board chart) blank)", "blank"},
      {"add a top row", "board",
       [](DockTree& t) { return key_answer(t, t.add_edge_area(Edge::top)); },
       "(h 0.25 blank board)", "blank"},
      {"add a left column", "board",
       [](DockTree& t) { return key_answer(t, t.add_edge_area(Edge::left)); },
       "(v 0.25 blank board)", "blank"},
      {"add a bottom row", "board",
       [](DockTree& t) { return key_answer(t, t.add_edge_area(Edge::bottom)); },
       "(h 0.75 board blank)", "blank"},
      {"split still acts while zoomed", "(v 0.5 board* chart)",
       [](DockTree& t) {
         // The chart is hidden behind the zoomed board, yet it is split and the zoom stays.
         return key_answer(t, t.split_leaf(nth_leaf(t, 1), D::horizontal, false, 0.5f));
       },
       "(v 0.5 board* (h 0.5 chart chart))", "chart"},
  };
  for (const OpCase& c : cases) {
    SCOPED_TRACE(c.name);
    DockTree t = tree_from_text(c.start);
    // The operation runs inside this check, so the tree must be compared after it. Refused
    // operations are rows too: their result text equals the start, which shows that nothing was
    // half done.
    EXPECT_EQ(c.op(t), c.answer);
    EXPECT_EQ(tree_to_text(t), c.result);
  }
}

TEST(DockTreeOperations, RemoveKeepsTheSiblingKeyAndFreesTwoSlots) {
  DockTree t = tree_from_text("(v 0.5 board (h 0.5 chart tree))");
  AreaKey board = nth_leaf(t, 0);
  AreaKey group = t.parent_side(nth_leaf(t, 1))->first;
  ASSERT_TRUE(t.remove_area(board));
  // The group moves up with its own key, so keys held for it stay good. Of five nodes the board
  // and the old root split go, which leaves three.
  EXPECT_EQ(t.root(), group);
  EXPECT_EQ(t.node_count(), 3u);
}

TEST(DockTreeQueries, OneAreaTreeAnswersNone) {
  DockTree t = tree_from_text("board");
  EXPECT_FALSE(t.parent_side(t.root()));
  EXPECT_FALSE(t.sibling_leaf(t.root()));
  EXPECT_FALSE(t.fixed_size_of(t.root(), SplitDirection::vertical, 5));
}

TEST(DockTreeQueries, FindEditorSiblingAndFixedSize) {
  DockTree t = tree_from_text("(h 0.9 second:28 (v 0.5 graph_force chart) move_controls)");
  EXPECT_FALSE(t.find_editor(Editor::graph_of(GraphKind::layered)));
  EXPECT_EQ(t.find_editor(Editor::graph_of(GraphKind::force)), nth_leaf(t, 0));
  EXPECT_EQ(t.sibling_leaf(nth_leaf(t, 0)), nth_leaf(t, 1));
  EXPECT_FALSE(t.sibling_leaf(nth_leaf(t, 2)));  // its sibling is a split
  // Along the parent's split direction the fixed size answers; across it, on the next line, the
  // passed 5 comes back.
  EXPECT_EQ(t.fixed_size_of(nth_leaf(t, 2), SplitDirection::horizontal, 5), 28.0f);
  EXPECT_EQ(t.fixed_size_of(nth_leaf(t, 2), SplitDirection::vertical, 5), 5.0f);
  // This leaf's own half has no fixed size, so even the passed value is not returned.
  EXPECT_FALSE(t.fixed_size_of(nth_leaf(t, 0), SplitDirection::horizontal, 5));
}

TEST(DockTreeZoom, MaximizeAndFocusStates) {
  DockTree t = tree_from_text("(v 0.5 board chart)");
  AreaKey board = nth_leaf(t, 0);
  t.toggle_maximize(board);
  EXPECT_EQ(t.zoomed(), board);
  EXPECT_FALSE(t.focus());
  EXPECT_EQ(t.visible_leaves(), std::vector<AreaKey>{board});
  // Focus is a step beyond maximizing: on an area that is only maximized the toggle adds focus,
  // and the next one leaves both.
  t.toggle_focus(board);  // maximized without focus: enters focus mode
  EXPECT_TRUE(t.focus());
  t.toggle_focus(board);
  EXPECT_FALSE(t.zoomed());
  EXPECT_FALSE(t.focus());
  t.toggle_focus(board);
  t.toggle_maximize(board);  // either toggle on the zoomed area leaves zoom
  EXPECT_FALSE(t.zoomed());
  // A stale key must neither start a zoom nor disturb the state.
  t.toggle_maximize(AreaKey{9, 1});  // stale: nothing
  EXPECT_FALSE(t.zoomed());
}

TEST(DockTreeAdopt, SameLineageTakesOptionsAndZoom) {
  DockTree before = tree_from_text("(v 0.5 board chart)");
  // The copy keeps id and keys, so a key from one tree names the matching area in the other.
  DockTree now = before;
  now.leaf(nth_leaf(now, 0))->view.coordinates = false;
  now.toggle_maximize(nth_leaf(now, 1));
  before.adopt_view_state(now);
  EXPECT_FALSE(before.leaf(nth_leaf(before, 0))->view.coordinates);
  EXPECT_EQ(before.zoomed(), nth_leaf(before, 1));

  // The same text parsed again gives a tree with an id of its own; equal shape does not make it
  // the same lineage.
  DockTree other = tree_from_text("(v 0.5 board chart)");
  other.toggle_maximize(nth_leaf(other, 0));
  other.adopt_view_state(now);  // a different lineage: only the zoom is cleared
  EXPECT_TRUE(other.leaf(nth_leaf(other, 0))->view.coordinates);
  EXPECT_FALSE(other.zoomed());
}

TEST(DockTreeAdopt, DifferentKindKeepsItsOwnOptions) {
  DockTree before = tree_from_text("(v 0.5 board chart)");
  DockTree now = before;
  // A swap exchanges the contents and leaves the keys in place, so the first key now names a chart
  // in one tree and a board in the other. Options are not carried between different kinds.
  now.swap_areas(nth_leaf(now, 0), nth_leaf(now, 1));
  now.leaf(nth_leaf(now, 1))->view.coordinates = false;  // the board now in the second slot
  before.adopt_view_state(now);
  EXPECT_TRUE(before.leaf(nth_leaf(before, 0))->view.coordinates);
}

TEST(DockTreeTitles, EditorListKeepsFirstOccurrence) {
  DockTree t = tree_from_text("(v 0.5 board (h 0.5 chart board))");
  auto title = [](const Editor& e) { return std::string(e.title_message()); };
  // The second board adds no entry, and the order is that of the leaves.
  EXPECT_EQ(t.editor_list_text(title), "areas-board, areas-chart");
}

}  // namespace
}  // namespace tavro::docking
