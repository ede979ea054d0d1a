// The pop-out windows where no native window can open (the headless bench): a duplicated area is
// drawn inside the main window at its stored size with its own areas, titled by its panels; its
// close button closes it as one undo step, and Undo brings it back.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "app/layout/area_state.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;

std::string title_of(const docking::Editor& e) {
  return docking::editor_title(e, [](std::string_view id, const docking::MessageArgs& args) {
    std::vector<i18n::Arg> list;
    for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
    return i18n::lookup(id, std::span<const i18n::Arg>(list));
  });
}

TEST(PopoutWindows, EmbeddedWhereNoWindowOpensAndClosedAsOneUndoStep) {
  GuiHarness g;
  g.start();
  g.frame();
  g.ui_states().status.close_popover = true;
  g.frames(2);
  auto& a = g.app();
  auto& windows = a.windows();
  const auto key =
      *windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::summary));
  const auto id =
      windows.duplicate_area({docking::WindowRef::main(), key}, docking::Vec2{124, 224});
  ASSERT_TRUE(id);
  g.frames(2);
  const std::string title =
      "Tavro.AI \u2014 " + title_of(docking::Editor::of(docking::EditorKind::summary));
  // Titled by its panels (the bench's font draws no dash: the access tree has the whole title).
  ASSERT_NE(g.find(toolkit::Role::Window, title), nullptr) << g.painter_text();
  ASSERT_TRUE(g.painted("Tavro.AI"));
  // Its own areas, laid out at its size.
  const auto* rects = g.ui_states().dock.frame.rects_of(docking::WindowRef::popout(*id));
  ASSERT_NE(rects, nullptr);
  EXPECT_EQ(rects->rects.leaves.size(), 1U);
  EXPECT_GT(rects->laid_out_in.width(), 600.0F);
  ASSERT_EQ(windows.popouts().size(), 1U);
  EXPECT_NEAR(windows.popouts().front().width, 720.0F, 1.0F);
  EXPECT_NEAR(windows.popouts().front().height, 520.0F, 1.0F);
  EXPECT_NEAR(*windows.popouts().front().x, 100.0F, 1.0F);
  EXPECT_NEAR(*windows.popouts().front().y, 200.0F, 1.0F);
  // The close button at the right end of its title bar.
  const auto at = g.painted_at("Tavro.AI");
  ASSERT_TRUE(at);
  const auto steps = a.view().layout_history().undo_size();
  const auto& p = windows.popouts().front();
  g.click_at({(*p.x + p.width) - 11.0F, at->center().y});
  g.frames(2);
  EXPECT_TRUE(windows.popouts().empty());
  EXPECT_EQ(a.view().layout_history().undo_size(), steps + 1);
  EXPECT_EQ(g.find(toolkit::Role::Window, title), nullptr);
  a.perform(keymap::Action::Undo);
  g.frames(2);
  ASSERT_EQ(windows.popouts().size(), 1U);
  EXPECT_NE(g.find(toolkit::Role::Window, title), nullptr);
}

}  // namespace
}  // namespace tavro::ui::shell
