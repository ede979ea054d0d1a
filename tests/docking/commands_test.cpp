/*
 * Layout commands run here against an in-memory set of windows, and the tests check the returned
 * flag, the resulting tree as text, and the state left in the targeted area, the undo history and
 * the context. A command test builds a Fixture from tree text, targets a leaf and calls run, often
 * several times, so later expectations depend on earlier commands. The last test is separate and
 * feeds hand-written message lookups to the label functions.
 */
#include "docking/commands.h"

#include <gtest/gtest.h>

#include "docking/labels.h"
#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;
using testing::tree_to_text;

struct Fixture {
  explicit Fixture(const char* main = "(v 0.5 board chart)") : windows(tree_from_text(main)) {}
  Windows windows;
  LayoutHistory history;
  LayoutCommandContext context;
  bool run(LayoutCommand c) { return run_layout_command(windows, history, c, context); }
  // Leaves count from zero in text order, so in the default tree 0 is the board and 1 the chart.
  // The node is looked up in the tree as it is now, so target again after a command that clears
  // the target, such as close.
  void target_main(std::size_t n) {
    windows.targeted = AreaRef{WindowRef::main(), nth_leaf(windows.main_tree(), n)};
  }
};

TEST(LayoutCommands, ActionIdsRoundTrip) {
  // Relies on the enumerators running without gaps from 0 to add_bottom; a command declared after
  // add_bottom would not be visited.
  for (int i = 0; i <= static_cast<int>(LayoutCommand::add_bottom); ++i) {
    auto c = static_cast<LayoutCommand>(i);
    EXPECT_EQ(layout_command_for(action_id(c)), c);
  }
  EXPECT_FALSE(layout_command_for("layout_simple"));
}

TEST(LayoutCommands, OneStepWhenSomethingChangedAndNoneOtherwise) {
  Fixture f;
  f.target_main(1);
  EXPECT_FALSE(f.run(LayoutCommand::maximize));  // zoom is no step
  EXPECT_EQ(f.windows.main_tree().zoomed(), nth_leaf(f.windows.main_tree(), 1));
  EXPECT_TRUE(f.run(LayoutCommand::add_left));  // clears the zoom first
  // The blank area goes beside the whole tree, not beside the targeted chart: it takes 0.25, and
  // the old split keeps its own 0.5 inside the rest.
  EXPECT_EQ(tree_to_text(f.windows.main_tree()), "(v 0.25 blank (v 0.5 board chart))");
  EXPECT_EQ(f.history.undo_size(), 1u);
  f.windows.targeted.reset();
  EXPECT_FALSE(f.run(LayoutCommand::close));  // nothing targeted
  EXPECT_EQ(f.history.undo_size(), 1u);
}

TEST(LayoutCommands, CloseArea) {
  Fixture f;
  f.target_main(1);
  f.context.armed =
      AreaGesture{WindowRef::main(), nth_leaf(f.windows.main_tree(), 0), GestureMode::free, false};
  EXPECT_TRUE(f.run(LayoutCommand::close));
  EXPECT_EQ(tree_to_text(f.windows.main_tree()), "board");
  EXPECT_FALSE(f.windows.targeted);
  EXPECT_TRUE(f.context.armed);  // armed on another area: kept
  f.target_main(0);
  EXPECT_FALSE(f.run(LayoutCommand::close));  // the main window's last area stays

  // Same tree and target as the first close above, apart from the star on board; here close is
  // refused although the target is the unstarred chart.
  Fixture z("(v 0.5 board* chart)");
  z.target_main(1);
  EXPECT_FALSE(z.run(LayoutCommand::close));

  Fixture p;
  auto id = *p.windows.duplicate_area(
      AreaRef{WindowRef::main(), nth_leaf(p.windows.main_tree(), 1)}, std::nullopt);
  p.windows.targeted = AreaRef{WindowRef::popout(id), p.windows.popout(id)->tree.root()};
  EXPECT_TRUE(p.run(LayoutCommand::close));  // the pop-out's only area: the window closes
  EXPECT_EQ(p.windows.tree_of(WindowRef::popout(id)), nullptr);
  EXPECT_FALSE(p.run(LayoutCommand::maximize));  // targeted window gone: nothing, no stop
}

TEST(LayoutCommands, CloseDisarmsAGestureOnTheSameArea) {
  Fixture f;
  f.target_main(1);
  // Splitting only arms a gesture on the target and leaves the tree alone, hence no undo step yet.
  EXPECT_FALSE(f.run(LayoutCommand::split_vertical));
  ASSERT_TRUE(f.context.armed);
  EXPECT_EQ(f.context.armed->mode, GestureMode::split_vertical);
  EXPECT_TRUE(f.run(LayoutCommand::close));
  EXPECT_FALSE(f.context.armed);
}

TEST(LayoutCommands, FocusRetargetsToTheFirstBoard) {
  // The chart comes first so that the target and the first board are different leaves.
  Fixture f("(v 0.5 chart board)");
  f.target_main(0);
  EXPECT_FALSE(f.run(LayoutCommand::focus));
  EXPECT_EQ(f.windows.main_tree().zoomed(), nth_leaf(f.windows.main_tree(), 1));
  EXPECT_TRUE(f.windows.main_tree().focus());

  Fixture only("board");
  only.target_main(0);
  only.run(LayoutCommand::focus);
  EXPECT_FALSE(only.windows.main_tree().zoomed());

  Fixture none("(v 0.5 chart tree)");
  none.target_main(0);
  none.run(LayoutCommand::focus);
  EXPECT_FALSE(none.windows.main_tree().zoomed());
}

TEST(LayoutCommands, FixedSizeNeedsTheLastLayout) {
  Fixture f;
  f.target_main(0);
  EXPECT_FALSE(f.run(LayoutCommand::fixed_size));  // never laid out
  const Rect window{{0, 0}, {1000, 600}};
  // Computes the rects from the current tree at each call, so the second run sees the size fixed
  // by the first.
  f.context.last_window_rects = [&](const WindowRef&) {
    return f.windows.main_tree().leaf_rects(window);
  };
  EXPECT_TRUE(f.run(LayoutCommand::fixed_size));
  // Half of 1000 would be 500; 498.6 shows that the size comes from the laid-out rect, not from
  // ratio times width.
  EXPECT_EQ(tree_to_text(f.windows.main_tree()), "(v 0.5 first:498.6 board chart)");
  EXPECT_TRUE(f.run(LayoutCommand::fixed_size));
  EXPECT_EQ(tree_to_text(f.windows.main_tree()), "(v 0.5 board chart)");
}

TEST(LayoutCommands, ResetPutsBackTheExperienceAndUndoRestores) {
  Fixture f;
  int replaced = 0;
  f.context.main_layout_replaced = [&] { ++replaced; };
  f.target_main(0);
  EXPECT_TRUE(f.run(LayoutCommand::reset));
  EXPECT_TRUE(same_layout(f.windows.main_tree(), standard_layout(Experience::advanced)));
  EXPECT_EQ(replaced, 1);
  EXPECT_FALSE(f.windows.targeted);
  // Undo takes the current state and hands back the earlier one. The test doesn't apply it, so the
  // next reset starts from the advanced layout, and with no target set.
  auto back = f.history.undo(snapshot(f.windows));
  ASSERT_TRUE(back);
  EXPECT_EQ(tree_to_text(back->main), "(v 0.5 board chart)");
  f.context.experience = Experience::simple;
  EXPECT_TRUE(f.run(LayoutCommand::reset));
  EXPECT_TRUE(same_layout(f.windows.main_tree(), standard_layout(Experience::simple)));
}

TEST(LayoutCommands, DuplicateTwiceGivesConsecutiveWindows) {
  Fixture f;
  f.target_main(0);
  EXPECT_TRUE(f.run(LayoutCommand::duplicate));
  EXPECT_TRUE(f.run(LayoutCommand::duplicate));
  ASSERT_EQ(f.windows.popouts().size(), 2u);
  // The target stays on the main window after the first duplicate, so the second needs no new one.
  EXPECT_EQ(f.windows.popouts()[1].id, f.windows.popouts()[0].id + 1);
  f.windows.targeted =
      AreaRef{WindowRef::popout(f.windows.popouts()[0].id), f.windows.popouts()[0].tree.root()};
  EXPECT_FALSE(f.run(LayoutCommand::maximize));  // one area in that window
  EXPECT_FALSE(f.windows.popouts()[0].tree.zoomed());
}

TEST(AreaLabels, TitlesLabelsAndHandleNames) {
  MessageLookup english = [](std::string_view id,
                             const MessageArgs& args) -> std::optional<std::string> {
    if (id == "areas-board") return "Board";
    // Echoes the argument, so the test can see that the label is given graph_force, not a
    // looked-up title.
    if (id == "areas-area-label") return "label:" + args.at(0).second;
    return std::nullopt;
  };
  EXPECT_EQ(editor_title(Editor::of(EditorKind::board), english), "Board");
  // An id the lookup doesn't know shows up in square brackets instead of as empty text.
  EXPECT_EQ(editor_title(Editor::of(EditorKind::chart), english), "[areas-chart]");
  EXPECT_EQ(area_label(Editor::graph_of(GraphKind::force), english), "label:graph_force");
  MessageLookup nothing = [](std::string_view, const MessageArgs&) {
    return std::optional<std::string>();
  };
  EXPECT_EQ(area_label(Editor::of(EditorKind::blank), nothing), "[areas-area-label]");
  auto corner = accessible_handle_message("Resize window top-left corner");
  ASSERT_TRUE(corner);
  EXPECT_STREQ(*corner, "areas-window-resize-top-left");
  EXPECT_FALSE(accessible_handle_message("Resize window"));
}

}  // namespace
}  // namespace tavro::docking
