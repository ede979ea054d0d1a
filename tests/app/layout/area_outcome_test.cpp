// An area's outcome: the record's merge, and what the layout room does with one in the App (the
// chosen editor, the leaf's options, the board look, the candidate text, the queued commands, a
// pop-out closed, the help page) and with the Count window's commands. The dock's own part (the
// previews, the flash) is tests/ui/dock/area_apply_test.cpp's.
#include "app/layout/area_outcome.h"

#include <gtest/gtest.h>

#include "app/harness/harness.h"
#include "app/layout/area_state.h"
#include "app/layout/layout.h"

namespace tavro::app::layout {
namespace {
using docking::AreaRef;
using docking::Editor;
using docking::EditorKind;
using docking::WindowRef;
using keymap::Action;

// Merge fills what the target has not set and never overwrites it. The target is the earlier
// writer, so the order in which outcomes are merged decides who wins.
TEST(AreaOutcomeMerge, EarlierWriterWinsFlagsCombineActionsAppend) {
  AreaOutcome target;
  target.actions = {Action::StepForward};
  target.chosen_editor = Editor::of(EditorKind::chart);
  target.tree_options.good_colors = true;
  target.area_background = BackgroundCleared{};
  AreaOutcome source;
  source.actions = {Action::Undo, Action::StepForward};
  source.chosen_editor = Editor::of(EditorKind::tree);
  source.hovered_editor = Editor::of(EditorKind::moves);
  source.tree_options.good_colors = false;
  source.tree_options.mistake_colors = false;
  source.area_background = docking::Background{};
  source.open_help = true;
  target.merge(source);
  // The source's commands go behind the target's, and a repeated StepForward stays: pressing a
  // step twice has to move twice.
  EXPECT_EQ(target.actions, (std::vector{Action::StepForward, Action::Undo, Action::StepForward}));
  EXPECT_EQ(target.chosen_editor, Editor::of(EditorKind::chart));
  EXPECT_EQ(target.hovered_editor, Editor::of(EditorKind::moves));
  // The options merge field by field: good_colors keeps the target's true, while mistake_colors,
  // unset in the target, takes the source's false.
  EXPECT_EQ(target.tree_options.good_colors, true);  // value by value
  EXPECT_EQ(target.tree_options.mistake_colors, false);
  // A cleared background is a choice of its own, not an empty field, so the source's background
  // cannot replace it.
  EXPECT_TRUE(std::holds_alternative<BackgroundCleared>(target.area_background));
  EXPECT_TRUE(target.open_help);
  EXPECT_FALSE(target.empty());
  EXPECT_TRUE(AreaOutcome{}.empty());
}

// These tests run a started App, since an outcome touches the dock tree, the settings, the undo
// history and the windows together.
class ApplyOutcome : public ::testing::Test {
 protected:
  app::harness::Harness h;
  void SetUp() override { h.start(); }
  app::core::Inside& app() { return h.app(); }
  // The dock's command for the area's outcome, carried out on the App at once.
  void apply_area_outcome(const AreaRef& area, AreaOutcome outcome) {
    app().apply(ApplyAreaOutcome{area, std::move(outcome)});
  }
  docking::DockTree& main_tree() { return app().windows().main_tree(); }
  AreaRef area_of(EditorKind kind) {
    // The found key is dereferenced without a check, so the kind must be in the main window's
    // layout at that moment. The key also carries a version and goes stale once the area is gone.
    return AreaRef{WindowRef::main(), *main_tree().find_editor(Editor::of(kind))};
  }
};

TEST_F(ApplyOutcome, ChosenEditorComesBeforeOptionsAsOneUndoStep) {
  const AreaRef chart = area_of(EditorKind::chart);
  const auto steps = app().view().layout_history().undo_size();
  AreaOutcome out;
  out.chosen_editor = Editor::of(EditorKind::board);
  docking::BoardView view;
  // The value is flipped so that it differs from the default; otherwise the check on the leaf's
  // view would pass even if the options were dropped.
  view.ownership = !view.ownership;
  out.board_view = view;
  apply_area_outcome(chart, out);
  EXPECT_EQ(main_tree().leaf(chart.key)->editor, Editor::of(EditorKind::board));
  // The view belongs to a board, and the area was a chart until this outcome. Had the options come
  // first, they would have met a chart.
  EXPECT_EQ(main_tree().leaf(chart.key)->view, view);
  // Editor and view together add one step, so a single undo brings the chart back.
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 1);
  h.press(Action::Undo);
  EXPECT_EQ(main_tree().leaf(chart.key)->editor, Editor::of(EditorKind::chart));

  // The kind already shown records nothing.
  AreaOutcome same;
  same.chosen_editor = Editor::of(EditorKind::chart);
  const auto now = app().view().layout_history().undo_size();
  apply_area_outcome(chart, same);
  EXPECT_EQ(app().view().layout_history().undo_size(), now);
}

TEST_F(ApplyOutcome, AStaleKeySkipsTheLeafButNotTheSettings) {
  AreaRef stale = area_of(EditorKind::chart);
  // The index still points at a real slot, but the version no longer matches. This is how a key
  // looks when its area has been replaced since the outcome was made.
  stale.key.version += 9;
  AreaOutcome out;
  out.chosen_editor = Editor::of(EditorKind::blank);
  out.moves_options = docking::MovesOptions{false, false, true};
  out.board_theme = 3;
  const auto before = docking::snapshot(app().windows());
  apply_area_outcome(stale, out);
  EXPECT_TRUE(docking::same_snapshot_layout(before, docking::snapshot(app().windows())));
  // The board theme is a setting of the whole App and does not need the leaf. Index 3 is stored as
  // the name "slate".
  EXPECT_EQ(app().view().settings().display.board_theme, "slate");
}

TEST_F(ApplyOutcome, APopoutClosedThisFrameDropsTheWholeOutcome) {
  auto id = app().windows().duplicate_area(area_of(EditorKind::chart), std::nullopt);
  ASSERT_TRUE(id);
  const AreaRef in_popout{WindowRef::popout(*id),
                          app().windows().popout(*id)->tree.leaves().front()};
  // The window goes away between making the reference and applying the outcome. In contrast to a
  // stale leaf key, this drops settings and commands too.
  app().windows().close_popout(*id);
  AreaOutcome out;
  out.chosen_editor = Editor::of(EditorKind::board);
  out.stone_theme = 0;
  out.actions = {Action::MaximizeArea};
  apply_area_outcome(in_popout, out);
  // Had the outcome been applied, index 0 would have chosen a theme and MaximizeArea would have
  // zoomed an area. Both are checked because they take different paths.
  EXPECT_EQ(app().view().settings().display.stone_theme, "worn");
  EXPECT_FALSE(main_tree().zoomed());
}

TEST_F(ApplyOutcome, ACandidateTextChoiceSetsOnlyItsSlot) {
  const AreaRef board = area_of(EditorKind::board);
  struct Case {
    std::uint8_t slot, field;
    bool stored;
  };
  const Case cases[] = {{0, 0, true}, {6, 9, true}, {7, 1, false}, {2, 11, false}};
  for (const auto& c : cases) {
    // Read again for each case, since the settings keep what the earlier cases stored. The slot
    // that was not chosen must keep its value.
    const auto before = app().view().settings().analysis.candidate_text;
    AreaOutcome out;
    out.candidate_slot = std::pair{c.slot, c.field};
    AreaOutcome merged;
    merged.merge(out);
    EXPECT_EQ(merged.candidate_slot, out.candidate_slot);
    apply_area_outcome(board, out);
    auto expected = before;
    if (c.stored) {
      // Two slots are stored in this table: 0 is the first line and 6 the bottom right, which the
      // default branch covers. Slot 7 and field 11 are out of range, and then nothing may change.
      switch (c.slot) {
        case 0:
          expected.line1 = static_cast<settings::TextField>(c.field);
          break;
        default:
          expected.bottom_right = static_cast<settings::TextField>(c.field);
      }
    }
    EXPECT_EQ(app().view().settings().analysis.candidate_text, expected) << int(c.slot);
  }
}

TEST_F(ApplyOutcome, QueuedCommandsRunOnTheAreaTargeted) {
  const AreaRef tree_area = area_of(EditorKind::tree);
  // Another area is targeted first, so the test can tell whether the command follows the outcome's
  // area or the old target.
  app().windows().targeted = area_of(EditorKind::board);
  AreaOutcome out;
  out.actions = {Action::MaximizeArea};
  apply_area_outcome(tree_area, out);
  EXPECT_EQ(app().windows().targeted, tree_area);
  // The zoomed area is the tree. If the commands ran before the target was moved, the board would
  // be maximized instead.
  EXPECT_EQ(main_tree().zoomed(), tree_area.key);
}

// The chart has no background of its own at first. Picking an image copies the panel's colour and
// opacity into the area and sets the image on that copy, so the shared panel background stays
// without an image.
TEST_F(ApplyOutcome, PickedImageGivesTheAreaItsOwnCopyOfThePanelBackground) {
  const AreaRef chart = area_of(EditorKind::chart);
  app().change_settings([](settings::Settings& s) {
    s.display.panel_background.color = "#445566";
    s.display.panel_background.opacity = 0.5F;
  });
  AreaOutcome out;
  out.picked_area_image = "/pictures/wood.png";
  apply_area_outcome(chart, out);
  const auto& bg = main_tree().leaf(chart.key)->background;
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->color, "#445566");
  EXPECT_EQ(bg->opacity, 0.5F);
  EXPECT_EQ(bg->image, "/pictures/wood.png");
  EXPECT_FALSE(app().view().settings().display.panel_background.image);
}

TEST_F(ApplyOutcome, HelpOpensOnThePanelsPage) {
  AreaOutcome out;
  out.open_help = true;
  apply_area_outcome(area_of(EditorKind::chart), out);
  // The page's message and the frame of the request, so that a second request is a new one.
  const auto& asked = app().view().layout().states().area_frame.help_page;
  ASSERT_TRUE(asked);
  // The frame number after the # makes two requests for the same page differ. Without it, asking
  // again after moving to another page would look like no change.
  EXPECT_EQ(*asked, "help-title-panel-chart#" + std::to_string(app().view().clock().frame));
  EXPECT_TRUE(app().view().window_open(app::core::WindowId::Help));
  // A blank area has no panel page and falls back to the general one on areas. A graph leads to
  // the graph page, here asked with the radial kind.
  EXPECT_EQ(help_page(Editor::of(EditorKind::blank)), "help-title-areas");
  EXPECT_EQ(help_page(Editor::graph_of(docking::GraphKind::radial)), "help-title-panel-graph");
}

TEST_F(ApplyOutcome, AreaCommandsKeepTheEngineGate) {
  // Without an engine, a mode is not started from a menu.
  app().apply(ApplyAreaActions{{Action::Deeper}});
  EXPECT_EQ(app().view().modes().mode, app::core::AnalysisMode::None);
  // An empty list has to be accepted as well; there is nothing to run.
  app().apply(ApplyAreaActions{});
}

}  // namespace
}  // namespace tavro::app::layout
