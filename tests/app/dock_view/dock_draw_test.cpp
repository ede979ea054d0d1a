// The areas pass through whole frames: what the main window draws of its layout, and what the
// pointer does with it.
#include <gtest/gtest.h>

#include "app/app/area_state.h"
#include "app/dock_view/draw/editor_bodies.h"
#include "app/i18n/localizer.h"
#include "app/menus/state_lists.h"
#include "app/status/status_state.h"
#include "docking/experience.h"
#include "docking/labels.h"
#include "support/gui_harness.h"

namespace tavro::dock_view {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

docking::MessageLookup lookup() {
  return [](std::string_view id, const docking::MessageArgs& args) {
    std::vector<i18n::Arg> list;
    for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
    return i18n::lookup(id, std::span<const i18n::Arg>(list));
  };
}

class DockDraw : public ::testing::Test {
 protected:
  GuiHarness g;
  void SetUp() override {
    // The engine status popover that opens by itself without an engine covers the top right.
    g.frame();
    g.app().update_state<status::StatusState>(
        [](status::StatusState& s) { s.close_popover = true; });
    g.frames(2);
  }
  app::App& app() { return g.app(); }
  docking::DockTree& tree() { return app().windows().main_tree(); }
  const app::WindowAreaRects& table() {
    return *app().state<app::AreaFrameState>().rects_of(docking::WindowRef::main());
  }
  // The screen rectangle of an area's body, from the access tree.
  gui::Rect body_of(EditorKind kind) { return body_of(Editor::of(kind)); }
  gui::Rect body_of(const Editor& editor) {
    const auto* node = g.find(gui::Role::Group, docking::area_label(editor, lookup()));
    EXPECT_NE(node, nullptr) << g.painter_text();
    return node ? node->bounds : gui::Rect{};
  }
};

TEST_F(DockDraw, EveryAreaOfTheLayoutGetsOneBodyAtItsRectangle) {
  ASSERT_NE(app().state<app::AreaFrameState>().rects_of(docking::WindowRef::main()), nullptr);
  const auto& rects = table().rects;
  EXPECT_EQ(rects.leaves.size(), tree().leaf_count());
  const gui::Rect board = body_of(EditorKind::board);
  const gui::Rect moves = body_of(EditorKind::moves);
  // The access tree's rectangles are the layout's, moved to where the window's areas begin.
  for (const auto& l : rects.leaves) {
    const auto* leaf = tree().leaf(l.key);
    ASSERT_NE(leaf, nullptr);
    const gui::Rect body = body_of(leaf->editor);
    EXPECT_NEAR(body.width(), l.rect.width(), 0.01) << leaf->editor.id();
    EXPECT_NEAR(body.height(), l.rect.height(), 0.01) << leaf->editor.id();
    // Offsets between bodies are the offsets between their layout rectangles.
    const auto board_leaf = *tree().find_editor(Editor::of(EditorKind::board));
    for (const auto& b : rects.leaves) {
      if (!(b.key == board_leaf)) continue;
      EXPECT_NEAR(body.min.x - board.min.x, l.rect.min.x - b.rect.min.x, 0.01);
      EXPECT_NEAR(body.min.y - board.min.y, l.rect.min.y - b.rect.min.y, 0.01);
    }
  }
  // Gaps between areas: the board and the moves table do not touch.
  EXPECT_TRUE(board.max.x < moves.min.x || moves.max.x < board.min.x || board.max.y < moves.min.y ||
              moves.max.y < board.min.y);
  // Each stub body shows its panel title; the menu bar is in the window's own layer.
  EXPECT_TRUE(g.painted(i18n::tr("areas-board")));
  EXPECT_TRUE(g.painted(i18n::tr("areas-move-controls")));
}

TEST_F(DockDraw, AKindReachesItsBodyElseTheStub) {
  EXPECT_TRUE(has_body(EditorKind::blank));
  EXPECT_FALSE(has_body(EditorKind::board));
  // A blank area shows the hint, not its title.
  const auto key = *tree().find_editor(Editor::of(EditorKind::summary));
  tree().leaf(key)->editor = Editor::of(EditorKind::blank);
  g.frame();
  EXPECT_TRUE(g.painted(i18n::tr("board-blank-hint"))) << g.painter_text();
  EXPECT_FALSE(g.painted(i18n::tr("areas-summary")));
}

TEST_F(DockDraw, TheTargetedAreaFollowsThePointerButNotUnderAContextMenu) {
  const gui::Rect board = body_of(EditorKind::board);
  const gui::Rect chart = body_of(EditorKind::chart);
  g.move(board.center());
  g.frame();
  const auto board_key = *tree().find_editor(Editor::of(EditorKind::board));
  const auto chart_key = *tree().find_editor(Editor::of(EditorKind::chart));
  EXPECT_EQ(app().windows().targeted->key, board_key);
  // A right click opens the area menu over the board; the pointer then crosses the chart.
  g.click_at(board.center(), gui::PointerButton::Secondary);
  ASSERT_TRUE(g.ui().popup_open());
  g.move(chart.center());
  g.frames(2);
  EXPECT_EQ(app().windows().targeted->key, board_key);
  // A right click on the chart retargets.
  g.click_at(chart.center(), gui::PointerButton::Secondary);
  EXPECT_EQ(app().windows().targeted->key, chart_key);
}

TEST_F(DockDraw, AGapDragIsOneUndoStepAndStopsAtTheMinimum) {
  // The gap between the chart and the areas below it (a split one above the other).
  const gui::Rect chart = body_of(EditorKind::chart);
  const gui::Vec2 gap{chart.center().x, chart.max.y + 1.4F};
  const auto steps = app().layout_history().undo_size();
  g.drag(gap, {gap.x, chart.min.y - 200}, 6);
  EXPECT_EQ(app().layout_history().undo_size(), steps + 1);
  const gui::Rect squeezed = body_of(EditorKind::chart);
  // Stops where its side of the split keeps its minimum.
  EXPECT_GE(squeezed.height(), docking::MIN_AREA_SIZE - 0.01F);
  EXPECT_LT(squeezed.height(), docking::ROOM_LIMIT + 0.01F);
  g.press("Ctrl+Z");
  g.frames(2);
  EXPECT_NEAR(body_of(EditorKind::chart).height(), chart.height(), 0.5);
  // A press on the gap without a move changes nothing and records nothing.
  const auto now = app().layout_history().undo_size();
  g.click_at(gap);
  EXPECT_EQ(app().layout_history().undo_size(), now);
}

TEST_F(DockDraw, TheRestoreStripBringsEveryAreaBackWithOneHistoryOffer) {
  const auto chart_key = *tree().find_editor(Editor::of(EditorKind::chart));
  tree().toggle_maximize(chart_key);
  g.frames(2);
  const std::string restore = i18n::tr("areas-restore");
  ASSERT_TRUE(g.painted(restore)) << g.painter_text();
  EXPECT_EQ(table().rects.leaves.size(), 1U);
  // The button sits at the top right, the area below it.
  const auto at = *g.painted_at(restore);
  const gui::Rect chart = body_of(EditorKind::chart);
  EXPECT_GT(at.min.x, chart.center().x);
  EXPECT_GT(chart.min.y, at.max.y);
  ASSERT_TRUE(g.click(gui::Role::Button, restore));
  EXPECT_FALSE(tree().zoomed());
  g.frame();
  EXPECT_EQ(table().rects.leaves.size(), tree().leaf_count());
  EXPECT_FALSE(g.painted(restore));
}

TEST_F(DockDraw, ThePanelSubmenuChangesTheKindAsOneUndoStep) {
  const gui::Rect summary = body_of(EditorKind::summary);
  const auto key = *tree().find_editor(Editor::of(EditorKind::summary));
  const auto steps = app().layout_history().undo_size();
  g.click_at(summary.center(), gui::PointerButton::Secondary);
  g.frame();  // a menu shows from its second frame
  ASSERT_TRUE(g.click_text(i18n::tr("board-menu-panel"))) << g.painter_text();
  g.frames(2);
  // Resting on a row previews it and changes nothing.
  const auto players_row = g.painted_at(i18n::tr("areas-game-info"));
  ASSERT_TRUE(players_row) << g.painter_text();
  g.move(players_row->center());
  g.frames(2);
  EXPECT_EQ(tree().leaf(key)->editor, Editor::of(EditorKind::summary));
  ASSERT_TRUE(app().state<app::AreaFrameState>().editor_preview);
  EXPECT_EQ(app().layout_history().undo_size(), steps);
  g.click_at(players_row->center());
  g.frame();
  EXPECT_EQ(tree().leaf(key)->editor, Editor::of(EditorKind::game_info));
  EXPECT_EQ(app().layout_history().undo_size(), steps + 1);
  EXPECT_FALSE(g.ui().popup_open());
  g.frame();
  EXPECT_FALSE(app().state<app::AreaFrameState>().editor_preview);
}

}  // namespace
}  // namespace tavro::dock_view

namespace tavro::menus {
namespace {
using docking::Editor;
using docking::EditorKind;

TEST(BarLists, PanelsAndRestoreLayoutActOnTheLayout) {
  gui_testing::GuiHarness g;
  g.frames(2);
  app::App& app = g.app();
  MenuBarOutput out;
  out.panel = Editor::of(EditorKind::engine_stats);
  apply_panels(app, out);
  EXPECT_TRUE(app.windows().main_tree().find_editor(Editor::of(EditorKind::engine_stats)));

  // A saved layout of one area put in place, as one undo step.
  app.update_state<app::AreaLayoutsState>([](app::AreaLayoutsState& s) {
    s.saved.layouts.push_back(
        {"One", docking::DockTree::make(docking::AreaView::of(Editor::of(EditorKind::tree)))});
  });
  const auto steps = app.layout_history().undo_size();
  MenuBarOutput restore;
  restore.layout = 0;
  apply_restore_layout(app, restore);
  EXPECT_EQ(app.windows().main_tree().leaf_count(), 1U);
  EXPECT_EQ(app.layout_history().undo_size(), steps + 1);
  restore.layout = 7;  // no such entry
  apply_restore_layout(app, restore);
  EXPECT_EQ(app.windows().main_tree().leaf_count(), 1U);
  g.frame();
  // The saved layout is written into the settings with the next frame.
  EXPECT_EQ(app.settings().ui.saved_layouts.size(), 1U);
}

}  // namespace
}  // namespace tavro::menus
