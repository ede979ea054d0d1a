// The Move Controls row in a pop-out with a window of its own (on the headless bench, the window
// drawn as the host draws it): the row is measured before it is drawn, so it is centred in the
// window's first frame and no pass is thrown away, whatever the language and the findings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/layout/area_state.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/headless_popouts.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::ui::shell {
namespace {

namespace fs = std::filesystem;

TEST(PopoutMoveControls, TheRowIsCentredInTheFirstFrameWithoutADiscard) {
  struct Case {
    std::string name;
    std::string language;
    bool analysed;  // the analysed 300-move game (findings, three digits), else three moves
  };
  const std::vector<Case> cases{
      {"English, no findings", "en", false},
      {"Japanese, no findings", "ja", false},
      {"English, the findings of an analysed 300-move game", "en", true},
  };
  const fs::path folder =
      fs::temp_directory_path() / ("tavro-popout-move-controls-" + std::to_string(::getpid()));
  const fs::path analysed = gui_testing::write_analysed_game(folder, 300);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gui_testing::GuiHarness g;
    g.harness().startup.sgf =
        c.analysed ? analysed : g.harness().write_file("three.sgf", "(;SZ[19];B[dd];W[pp];B[dp])");
    g.harness().startup.settings.display.language = c.language;
    g.start();
    g.frame();
    g.ui_states().status.close_popover = true;
    gui_testing::HeadlessPopouts popouts(g);
    g.frames(2);
    auto& windows = g.app().windows();
    const auto key =
        windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::move_controls));
    ASSERT_TRUE(key.has_value());
    const auto id = *windows.duplicate_area({docking::WindowRef::main(), *key}, std::nullopt);
    const toolkit::Id window = toolkit::id(toolkit::id("popout"), id);
    g.frame();
    auto* w = popouts.window(window);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->frames, 1);
    // The row's ends against the area's sides in the window's first frame.
    const auto& access = w->ui->access();
    const auto* first =
        access.find(toolkit::Role::Button, keymap::label(keymap::Action::GoStart).name);
    const auto* last = access.find(toolkit::Role::Button, i18n::tr("board-controls-filter"));
    const auto* rects = g.ui_states().dock.frame.rects_of(docking::WindowRef::popout(id));
    ASSERT_TRUE(first != nullptr && last != nullptr && rects != nullptr);
    ASSERT_EQ(rects->rects.leaves.size(), 1U);
    const auto area = rects->rects.leaves.front().rect;
    const float left = first->bounds.min.x - area.min.x;
    const float right = area.max.x - last->bounds.max.x;
    EXPECT_GT(left, 10.0F);
    EXPECT_NEAR(left, right, 1.5F);
    const float first_x = first->bounds.min.x;
    g.frames(3);
    EXPECT_EQ(w->discards, 0);
    // Settled, the row stays where the first frame put it.
    const auto* again =
        w->ui->access().find(toolkit::Role::Button, keymap::label(keymap::Action::GoStart).name);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->bounds.min.x, first_x);
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace tavro::ui::shell
