// The dock's part of an area's outcome: the previews a menu row asks for, kept while they are
// renewed and never touching the layout, and the flash of a panel brought into view. What the App
// does with an outcome is the layout room's (tests/app/layout/area_outcome_test.cpp).
#include "ui/dock/area_apply.h"

#include <gtest/gtest.h>

#include "app/harness/harness.h"
#include "app/layout/area_outcome.h"
#include "app/layout/area_state.h"
#include "ui/shell/app_sink.h"

namespace tavro::ui::dock {
namespace {
using app::layout::AreaOutcome;
using docking::AreaRef;
using docking::Editor;
using docking::EditorKind;
using docking::WindowRef;

class ApplyOutcome : public ::testing::Test {
 protected:
  app::harness::Harness h;
  void SetUp() override { h.start(); }
  app::core::Inside& app() { return h.app(); }
  ImageDialogState images;
  // The dock's own memories of the areas (the previews).
  AreasFrameState frame;
  // The dock's calls, with every command carried out on the App at once.
  void apply_area_outcome(app::core::Inside& a, ImageDialogState& dialog, const AreaRef& area,
                          AreaOutcome outcome) {
    app::harness::CoreSink commands(a);
    dock::apply_area_outcome(a.view(), commands, frame, dialog, area, std::move(outcome));
  }
  void begin_areas_frame(app::core::Inside& /*a*/) { dock::begin_areas_frame(frame); }
  bool first_of_kind(app::core::Inside& /*a*/, EditorKind kind) {
    return dock::first_of_kind(frame, kind);
  }
  void end_areas_frame(app::core::Inside& /*a*/) { dock::end_areas_frame(frame); }
  std::optional<float> flash_strength(app::core::Inside& a,
                                      std::chrono::steady_clock::time_point now) {
    app::harness::CoreSink commands(a);
    return dock::flash_strength(a.view(), commands, now);
  }
  docking::DockTree& main_tree() { return app().windows().main_tree(); }
  AreaRef area_of(EditorKind kind) {
    return AreaRef{WindowRef::main(), *main_tree().find_editor(Editor::of(kind))};
  }
};

TEST_F(ApplyOutcome, PreviewsLastWhileTheyAreRenewed) {
  const AreaRef chart = area_of(EditorKind::chart);
  AreaOutcome hover;
  hover.hovered_editor = Editor::graph_of(docking::GraphKind::layered);
  hover.background_preview = docking::Background{std::string("#102030"), std::nullopt, false, 1};
  begin_areas_frame(app());
  EXPECT_TRUE(first_of_kind(app(), EditorKind::chart));
  EXPECT_FALSE(first_of_kind(app(), EditorKind::chart));
  EXPECT_TRUE(first_of_kind(app(), EditorKind::moves));
  apply_area_outcome(app(), images, chart, hover);
  end_areas_frame(app());
  const auto& s = frame;
  ASSERT_TRUE(s.editor_preview);
  EXPECT_EQ(s.editor_preview->first, chart);
  EXPECT_TRUE(s.background_preview);
  begin_areas_frame(app());
  EXPECT_TRUE(first_of_kind(app(), EditorKind::chart));
  end_areas_frame(app());  // nobody asked again
  EXPECT_FALSE(frame.editor_preview);
  EXPECT_FALSE(frame.background_preview);
  // A preview never touched the layout.
  EXPECT_EQ(main_tree().leaf(chart.key)->editor, Editor::of(EditorKind::chart));
}

TEST_F(ApplyOutcome, ShowPanelAddsAQuarterColumnOrFocusesTheOneShown) {
  const auto steps = app().view().layout_history().undo_size();
  app().apply(app::layout::ShowPanel{Editor::of(EditorKind::game_info)});
  const auto players = main_tree().find_editor(Editor::of(EditorKind::game_info));
  ASSERT_TRUE(players);
  EXPECT_EQ(app().view().layout_history().undo_size(), steps + 1);
  const auto rects = main_tree().leaf_rects({{0, 0}, {1000, 600}});
  for (const auto& l : rects.leaves)
    if (l.key == *players) {
      EXPECT_NEAR(l.rect.width(), 1000 * 0.25F - 1.4F, 0.01);
    }
  EXPECT_EQ(app().windows().targeted, (AreaRef{WindowRef::main(), *players}));

  // A second choice adds nothing: the area is targeted and flashes, gone 0.8 s later.
  app().windows().targeted.reset();
  app().apply(app::layout::ShowPanel{Editor::of(EditorKind::game_info)});
  EXPECT_EQ(main_tree().leaf_count(), rects.leaves.size());
  EXPECT_EQ(app().windows().targeted, (AreaRef{WindowRef::main(), *players}));
  const auto start = app().view().clock().now;
  EXPECT_FLOAT_EQ(*flash_strength(app(), start), 1.0F);
  EXPECT_TRUE(flash_strength(app(), start + std::chrono::milliseconds(790)));
  EXPECT_FALSE(flash_strength(app(), start + std::chrono::milliseconds(800)));
  EXPECT_FALSE(app().view().layout().states().area_frame.flash);
}

}  // namespace
}  // namespace tavro::ui::dock
