// The main window's areas put back what they drew last while nothing they show can have changed:
// a frame that puts them back leaves the same draw data, access tree, widgets and pointer
// surfaces as a frame that ran their bodies, and whatever may change them draws them again.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/harness/harness.h"
#include "app/layout/layout_dialogs.h"
#include "docking/tree.h"
#include "runtime/runtime.h"
#include "support/gui_harness.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/panels/graph/state.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/pointer.h"
#include "ui/toolkit/pointer_rule.h"

namespace tavro::ui::dock {
namespace {

using gui_testing::GuiHarness;

template <typename T>
void bytes(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// What the frame just drawn left for the screen and for whoever reads it.
struct FrameImage {
  std::string draw, access, widgets, surfaces;
};

FrameImage image_of(GuiHarness& g) {
  FrameImage out;
  g.ui().make_current();
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) {
    const ImDrawList* list = data->CmdLists[i];
    out.draw += list->_OwnerName != nullptr ? list->_OwnerName : "?";
    for (const ImDrawCmd& c : list->CmdBuffer) {
      bytes(out.draw, c.ClipRect);
      bytes(out.draw, c.TextureId);
      bytes(out.draw, c.VtxOffset);
      bytes(out.draw, c.IdxOffset);
      bytes(out.draw, c.ElemCount);
    }
    out.draw.append(reinterpret_cast<const char*>(list->IdxBuffer.Data),
                    sizeof(ImDrawIdx) * static_cast<std::size_t>(list->IdxBuffer.Size));
    out.draw.append(reinterpret_cast<const char*>(list->VtxBuffer.Data),
                    sizeof(ImDrawVert) * static_cast<std::size_t>(list->VtxBuffer.Size));
  }
  for (const toolkit::AccessNode& n : g.access().nodes()) {
    out.access += std::to_string(n.id) + " " + std::string(toolkit::to_string(n.role)) + " " +
                  n.name + " " + n.value + " " + n.description + " " + std::to_string(n.parent);
    bytes(out.access, n.bounds);
  }
  for (const toolkit::WidgetRecord& w : g.ui().widgets_now()) {
    bytes(out.widgets, w.id);
    bytes(out.widgets, w.layer);
    bytes(out.widgets, w.rect);
    out.widgets += std::string{w.click ? '1' : '0', w.drag ? '1' : '0', w.focusable ? '1' : '0',
                               w.enabled ? '1' : '0', w.hovered ? '1' : '0'};
  }
  const auto* entry =
      g.ui().memory().get<toolkit::PointerSurfaces>(toolkit::pointer_surfaces_id(g.ui()));
  for (const toolkit::Id id : toolkit::surfaces_of(entry, g.ui().pass_number()))
    bytes(out.surfaces, id);
  return out;
}

class AreaReplay : public ::testing::Test {
 public:
  GuiHarness g;
  void SetUp() override {
    g.harness().startup.sgf = g.harness().write_file("g.sgf", app::harness::record_of_moves(40));
    g.frame();
    // The engine status popover that opens by itself without an engine covers the top right.
    g.ui_states().status.close_popover = true;
    g.frames(2);
  }
  // Read without counting as a change of the App's (as g.ui_states() and g.app() do).
  const dock_draw::KeptAreas& kept() { return g.client().ui_states().dock.kept_areas; }
  int areas() { return static_cast<int>(core().windows().main_tree().leaf_count()); }
  app::core::Inside& core() { return g.harness().app(); }
  bool all_put_back() { return kept().replayed == areas() && kept().drawn == 0; }
  bool all_drawn() { return kept().drawn == areas() && kept().replayed == 0; }
  // Frames until one puts every area back; false after `limit`.
  bool until_put_back(int limit = 30) {
    for (int i = 0; i < limit; ++i) {
      g.frame();
      if (all_put_back()) return true;
    }
    return false;
  }
};

TEST_F(AreaReplay, AFramePuttingTheAreasBackLeavesWhatAFrameDrawingThemLeft) {
  // The frame whose drawing is kept, then the first that puts it back.
  std::optional<FrameImage> drawn;
  for (int i = 0; i < 30 && !all_put_back(); ++i) {
    g.frame();
    if (all_drawn() && kept().decision.keep) drawn = image_of(g);
  }
  ASSERT_TRUE(all_put_back()) << to_string(kept().decision.block);
  ASSERT_TRUE(drawn);
  const FrameImage put_back = image_of(g);
  EXPECT_FALSE(drawn->draw.empty());
  EXPECT_TRUE(drawn->draw == put_back.draw) << "the draw data differs";
  EXPECT_EQ(drawn->access, put_back.access);
  EXPECT_EQ(drawn->widgets, put_back.widgets);
  EXPECT_EQ(drawn->surfaces, put_back.surfaces);
  EXPECT_FALSE(put_back.surfaces.empty());
  // And it goes on while nothing changes.
  g.frames(3);
  EXPECT_TRUE(all_put_back());
  EXPECT_TRUE(image_of(g).draw == put_back.draw);
}

TEST_F(AreaReplay, WhatMayChangeAnAreaDrawsEveryAreaInTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void(AreaReplay&)> event;
    std::optional<replay::Block> block;  // none: the keymap or the App may take it first
  };
  const std::vector<Case> cases = {
      {"the pointer moved",
       [](AreaReplay& t) {
         t.g.move({700, 420});
       },
       replay::Block::Input},
      {"a key pressed and released in one batch", [](AreaReplay& t) { t.g.tap_key("Shift+F9"); },
       std::nullopt},
      {"the window lost the keyboard", [](AreaReplay& t) { t.g.focus_lost(); },
       replay::Block::Input},
      {"the App applied a command",
       [](AreaReplay& t) {
         auto& a = t.core();
         a.apply(app::session::SelectNode{a.view().game().main_line().at(5)});
       },
       replay::Block::AppActivity},
      {"a dialog's answer taken before its wake-up was counted",
       [](AreaReplay& t) {
         auto& s = t.core().layout().states_mut().layout_dialog;
         s.shown = true;
         s.answers->put(app::layout::layout_answer::Cancelled{});
       },
       replay::Block::AppActivity},
      {"another area targeted",
       [](AreaReplay& t) {
         auto& a = t.core();
         const auto leaves = a.windows().main_tree().leaves();
         const docking::AreaRef other{docking::WindowRef::main(), leaves.back()};
         a.apply(app::layout::TargetArea{
             a.windows().targeted == other
                 ? docking::AreaRef{docking::WindowRef::main(), leaves.front()}
                 : other});
       },
       replay::Block::AppActivity},
      {"a background event reached the App",
       [](AreaReplay& t) {
         t.g.harness().post(runtime::ui_event::LaunchReceived{{runtime::Launch::Show{}}});
       },
       replay::Block::AppActivity},
      {"the window was resized",
       [](AreaReplay& t) {
         t.g.resize({1400, 900});
       },
       replay::Block::Resized},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(until_put_back()) << c.what << ": " << to_string(kept().decision.block);
    c.event(*this);
    g.frame();
    EXPECT_TRUE(all_drawn()) << c.what;
    if (c.block) {
      EXPECT_EQ(kept().decision.block, *c.block) << c.what;
    }
    g.resize({1500, 950});
    g.move({-1, -1});  // off the window again: an area under the pointer is never at rest
    g.frames(2);
  }
}

// The dock names the area under the pointer in every frame the pointer rests over one; named
// again, it leaves the areas put back.
TEST_F(AreaReplay, TheSameTargetedAreaNamedEveryFrameLeavesTheAreasPutBack) {
  const docking::AreaRef board{
      docking::WindowRef::main(),
      *core().windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board))};
  core().apply(app::layout::TargetArea{board});
  bool put_back = false;
  for (int i = 0; i < 30 && !put_back; ++i) {
    core().apply(app::layout::TargetArea{board});
    g.frame();
    put_back = all_put_back();
  }
  ASSERT_TRUE(put_back) << to_string(kept().decision.block);
  for (int i = 0; i < 3; ++i) {
    core().apply(app::layout::TargetArea{board});
    g.frame();
    EXPECT_TRUE(all_put_back()) << i << ": " << to_string(kept().decision.block);
  }
}

TEST_F(AreaReplay, AnAreaThatAsksForFramesKeepsEveryAreaDrawn) {
  ASSERT_TRUE(until_put_back());
  g.move({700, 420});
  g.frame();
  ASSERT_TRUE(all_drawn());
  g.move({-1, -1});
  g.frame();
  // An area's corner grip still fading out asks for the frames it fades in.
  const docking::AreaKey board =
      *core().windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
  const toolkit::Id zone = toolkit::id(toolkit::id(toolkit::id("corner_zone"), std::uint64_t{0}),
                                       (std::uint64_t{board.index} << 32) | board.version);
  g.ui().memory().put<float>(toolkit::id(toolkit::id(zone, "grip"), "t"), 1.0F);
  g.frame();
  EXPECT_TRUE(g.repaint_asked());
  int drawn_frames = 0;
  while (drawn_frames < 30 && !all_put_back()) {
    g.frame();
    if (all_drawn()) ++drawn_frames;
  }
  // Every frame of the fade (a twelfth of a second at 60 a second) and the two after it drew.
  EXPECT_GE(drawn_frames, 5);
  EXPECT_TRUE(all_put_back());
}

// The memories panels keep of each area and drop once it has gone undrawn for long (the boards',
// the graphs'): an area put back is an area shown, so that a body run after many frames put back
// finds the others' memories as fresh as the frame that drew them, and drops none of an area
// still on the screen.
TEST_F(AreaReplay, AnAreaPutBackCountsAsShownForThePanelsMemories) {
  {
    auto& tree = g.app().windows().main_tree();
    const auto board = tree.find_editor(docking::Editor::of(docking::EditorKind::board));
    ASSERT_TRUE(board.has_value());
    ASSERT_TRUE(tree.insert_beside(
        *board, docking::AreaView::of(docking::Editor::of(docking::EditorKind::board)),
        docking::SplitDirection::vertical, false, 0.5F));
  }
  ASSERT_TRUE(until_put_back()) << to_string(kept().decision.block);
  const dock_draw::DockStates& dock = g.client().ui_states().dock;
  ASSERT_EQ(dock.board.areas.size(), 2U);
  for (std::uint64_t i = 0; i < panels::board::AREA_MEMORY_FRAMES + 10; ++i) {
    g.frame();
    ASSERT_TRUE(all_put_back()) << "frame " << i << ": " << to_string(kept().decision.block);
  }
  // Marked with the frame just ended.
  const std::uint64_t last = g.ui().frame_number() - 1;
  EXPECT_FALSE(dock.graph.drawn.empty());
  for (const auto& [id, memory] : dock.board.areas) EXPECT_EQ(memory.last_frame, last);
  for (const auto& [id, frame] : dock.graph.drawn) EXPECT_EQ(frame, last);
  // The next frame that runs the bodies keeps both boards' memories (none built afresh).
  const std::uint64_t built = dock.board.overlays_built;
  g.changed_frame();
  EXPECT_TRUE(all_drawn());
  EXPECT_EQ(dock.board.areas.size(), 2U);
  EXPECT_EQ(dock.board.overlays_built, built);
}

}  // namespace
}  // namespace tavro::ui::dock
