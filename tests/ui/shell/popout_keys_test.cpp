// The keyboard of pop-out windows that have windows of their own (on the headless bench, with
// the windows drawn as the host draws them): a key pressed in a pop-out reaches the program's
// shortcuts, area commands act on the pop-out's own area, Escape restores its maximized area,
// Close Window closes it as one undo step, and the main window's keys stay the main window's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "keymap/action.h"
#include "support/gui_harness.h"
#include "support/headless_popouts.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::ui::shell {
namespace {

using gui_testing::GuiHarness;
using gui_testing::HeadlessPopouts;

constexpr const char* RECORD = "(;SZ[19];B[dd];W[pp];B[dp])";

struct Bench {
  GuiHarness g;
  std::unique_ptr<HeadlessPopouts> popouts;
  std::uint64_t id = 0;
  toolkit::Id window = 0;

  Bench() {
    g.harness().startup.sgf = g.harness().write_file("keys.sgf", RECORD);
    g.start();
    g.frame();
    g.ui_states().status.close_popover = true;
    popouts = std::make_unique<HeadlessPopouts>(g);
    g.frames(2);
    auto& windows = g.app().windows();
    const auto key =
        windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
    id = *windows.duplicate_area({docking::WindowRef::main(), *key}, docking::Vec2{900, 200});
    // Two areas, so that one can be maximized.
    auto* tree = popout_tree();
    (void)tree->split_leaf(tree->leaves().front(), docking::SplitDirection::vertical, false, 0.5F);
    const auto& game = g.app().session().game();
    g.app().select_node(game.root());
    g.frames(2);
    window = toolkit::id(toolkit::id("popout"), id);
  }
  docking::DockTree* popout_tree() {
    return g.app().windows().tree_of(docking::WindowRef::popout(id));
  }
  // The main window's board area as the targeted one, as if the pointer had rested on it last.
  void target_main_board() {
    auto& windows = g.app().windows();
    windows.targeted = docking::AreaRef{
        docking::WindowRef::main(),
        *windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::board))};
  }
};

TEST(PopoutKeys, KeysPressedInAPopoutGoToItsAreasAndTheProgramsShortcuts) {
  struct Case {
    std::string name;
    std::function<void(Bench&)> before;  // set-up after the pop-out opened
    std::string chord;
    bool in_popout = true;  // pressed in the pop-out's window, else in the main window
    std::function<void(Bench&, std::size_t undo_before, game::NodeKey node_before)> check;
  };
  const std::vector<Case> cases{
      {"a program shortcut (next move) works from the pop-out",
       {},
       "Right",
       true,
       [](Bench& b, std::size_t, game::NodeKey node) {
         EXPECT_NE(b.g.app().view().current_node(), node);
       }},
      {"Maximize Area acts on the pop-out's area, not the main window's targeted one",
       [](Bench& b) { b.target_main_board(); }, "Ctrl+Shift+M", true,
       [](Bench& b, std::size_t, game::NodeKey) {
         ASSERT_NE(b.popout_tree(), nullptr);
         EXPECT_TRUE(b.popout_tree()->zoomed().has_value());
         EXPECT_FALSE(b.g.app().windows().main_tree().zoomed().has_value());
       }},
      {"the same key in the main window stays the main window's",
       [](Bench& b) { b.target_main_board(); }, "Ctrl+Shift+M", false,
       [](Bench& b, std::size_t, game::NodeKey) {
         ASSERT_NE(b.popout_tree(), nullptr);
         EXPECT_FALSE(b.popout_tree()->zoomed().has_value());
         EXPECT_TRUE(b.g.app().windows().main_tree().zoomed().has_value());
       }},
      {"Escape restores the pop-out's maximized area (no undo step, as maximizing makes none)",
       [](Bench& b) {
         b.popouts->press(b.window, "Ctrl+Shift+M");
         b.g.frames(3);
         ASSERT_TRUE(b.popout_tree()->zoomed().has_value());
       },
       "Escape", true,
       [](Bench& b, std::size_t undo, game::NodeKey node) {
         ASSERT_NE(b.popout_tree(), nullptr);
         EXPECT_FALSE(b.popout_tree()->zoomed().has_value());
         EXPECT_EQ(b.g.app().view().layout_history().undo_size(), undo);
         EXPECT_EQ(b.g.app().view().current_node(), node);  // Escape moved nothing else
       }},
      {"Close Window closes the pop-out as one undo step, and Undo opens it again",
       {},
       "Ctrl+W",
       true,
       [](Bench& b, std::size_t undo, game::NodeKey) {
         EXPECT_TRUE(b.g.app().windows().popouts().empty());
         EXPECT_EQ(b.g.app().view().layout_history().undo_size(), undo + 1);
         EXPECT_FALSE(b.g.closed());
         b.g.app().perform(keymap::Action::Undo);
         b.g.frames(2);
         EXPECT_EQ(b.g.app().windows().popouts().size(), 1U);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    ASSERT_EQ(b.popouts->ids().size(), 1U);
    if (c.before) c.before(b);
    const auto undo = b.g.app().view().layout_history().undo_size();
    const auto node = b.g.app().view().current_node();
    if (c.in_popout) {
      b.popouts->press(b.window, c.chord);
    } else {
      b.g.press(c.chord);
    }
    b.g.frames(3);
    c.check(b, undo, node);
  }
}

}  // namespace
}  // namespace tavro::ui::shell
