// The Count window and the Players area through whole frames: the window opens with the Count
// tool and shows the count, its segments choose the counting, Set result writes the result once,
// closing it puts the tool down; the Players rows name each side with its clock and captures.
#include <gtest/gtest.h>

#include "app/board/count_state.h"
#include "docking/tree.h"
#include "support/gui_harness.h"
#include "ui/frame/aux_window.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::base {
namespace {
using app::board::Tool;
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

// Black walls off the three columns on the left, White the four on the right: by territory
// White leads by 36 − 27 + 6.5.
constexpr const char* RECORD =
    "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]PB[Aiko]BR[3d]PW[Ben]RE[B+R]"
    "AB[da][db][dc][dd][de][df][dg][dh][di]AW[ea][eb][ec][ed][ee][ef][eg][eh][ei]"
    ";B[];W[]WL[3725.9]OW[3])";

class CountWindow : public ::testing::Test {
 protected:
  GuiHarness g;
  void SetUp() override {
    g.harness().startup.sgf = g.harness().write_file("count.sgf", RECORD);
    g.start();
    g.ui_states().status.close_popover = true;
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 9; }, 500));
    auto& tree = g.app().windows().main_tree();
    if (!tree.find_editor(Editor::of(EditorKind::players))) {
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        if (leaf->editor.kind == EditorKind::board || leaf->editor.kind == EditorKind::tools)
          continue;
        leaf->editor = Editor::of(EditorKind::players);
        break;
      }
    }
    g.app().select_node(g.app().view().game().main_line().back());
    g.frames(3);
  }
  Tool in_hand() { return g.app().view().modes().active_tool.value_or(Tool::Play); }
  app::board::CountChoice choice() { return g.app().view().board().states().count_tool.choice; }
};

TEST_F(CountWindow, OpensWithTheToolAndClosingPutsItDown) {
  EXPECT_FALSE(g.painted("Count: W+15.5"));
  g.app().perform(keymap::Action::ToolTriangle);
  g.app().perform(keymap::Action::ToolScore);
  g.frames(3);
  EXPECT_TRUE(g.painted("Count: W+15.5"));
  EXPECT_TRUE(g.painted("Japanese rules"));
  EXPECT_TRUE(g.painted("Captures"));
  EXPECT_NE(g.find(ui::toolkit::Role::Label,
                   "Click a group to mark it dead or alive; Shift-click for one chain."),
            nullptr);
  for (const char* button : {"Guess dead stones", "Clear", "Set result", "Territory", "Area"})
    EXPECT_NE(g.find(ui::toolkit::Role::Button, button), nullptr) << button;

  // The window stands beside the Count button of the shelf.
  const auto box = g.app().view().board().states().count_tool.button;
  ASSERT_TRUE(box.has_value());
  const auto title = g.painted_at("Count: W+15.5");
  ASSERT_TRUE(title.has_value());
  EXPECT_GT(title->min.x, box->max_x);

  // Closing it goes back to the tool before Count; Count again reopens it.
  ui::frame::aux_window::close_window(g.ui(), ui::frame::aux_window::embedded_id("score"));
  g.frames(3);
  EXPECT_EQ(in_hand(), Tool::Triangle);
  EXPECT_FALSE(g.painted("Count: W+15.5"));
  g.app().perform(keymap::Action::ToolScore);
  g.frames(3);
  EXPECT_TRUE(g.painted("Count: W+15.5"));
}

TEST_F(CountWindow, TheSegmentsChooseTheCountingAndSetResultIsOneStep) {
  g.app().perform(keymap::Action::ToolScore);
  g.frames(3);
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Area"));
  g.frames(2);
  EXPECT_EQ(choice(), app::board::CountChoice::Area);
  EXPECT_TRUE(g.painted("Stones"));
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Territory"));
  g.frames(2);
  EXPECT_EQ(choice(),
            app::board::CountChoice::ByRules);  // the rules' own counting clears the choice
  EXPECT_TRUE(g.painted("Captures"));

  const auto steps = g.app().view().history().undo_steps().size();
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Set result"));
  g.frames(2);
  EXPECT_EQ(g.app().view().game().info().result, "W+15.5");
  EXPECT_EQ(g.app().view().history().undo_steps().size(), steps + 1);
  EXPECT_EQ(in_hand(), Tool::Score);
  // Now ticked and disabled: another click changes nothing.
  ASSERT_TRUE(g.click(ui::toolkit::Role::Button, "Set result"));
  g.frames(2);
  EXPECT_EQ(g.app().view().history().undo_steps().size(), steps + 1);
}

TEST_F(CountWindow, ThePlayersRowsNameEachSide) {
  const auto* black = g.find(ui::toolkit::Role::Label, "Aiko (3d)");
  const auto* white = g.find(ui::toolkit::Role::Label, "Ben");
  ASSERT_NE(black, nullptr);
  ASSERT_NE(white, nullptr);
  // After two passes Black is to play.
  EXPECT_EQ(black->value, "To play");
  EXPECT_EQ(white->value, "");
  EXPECT_NE(g.find(ui::toolkit::Role::Label, "1:02:05 (3)"), nullptr);
  EXPECT_NE(g.find(ui::toolkit::Role::Label, "0 captures"), nullptr);
  // One move back White is to play.
  g.app().select_node(*g.app().view().game().parent(g.app().view().current_node()));
  g.frames(2);
  EXPECT_EQ(g.find(ui::toolkit::Role::Label, "Ben")->value, "To play");
  EXPECT_EQ(g.find(ui::toolkit::Role::Label, "1:02:05 (3)"), nullptr);
}

}  // namespace
}  // namespace tavro::base

namespace tavro::base {
namespace {

// A white stone left inside Black's side is what the engine's reading calls dead.
TEST(CountWindowGuess, TheToolGuessesOnceTheEngineHasReadThePosition) {
  GuiHarness g;
  g.harness().startup.sgf = g.harness().write_file(
      "guess.sgf",
      "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]"
      "AB[da][db][dc][dd][de][df][dg][dh][di]AW[ea][eb][ec][ed][ee][ef][eg][eh][ei][bb])");
  g.start();
  g.ui_states().status.close_popover = true;
  ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 9; }, 500));
  const auto node = g.app().view().current_node();
  g.app().perform(keymap::Action::ToolScore);
  g.frames(3);
  EXPECT_FALSE(g.app().view().game().has_territory(node));  // nothing read yet
  EXPECT_EQ(g.find(ui::toolkit::Role::Label, "The engine marked 1 group dead."), nullptr);

  auto& entry = g.app().session().store().entry_or_default(node);
  review::RootInfo root;
  root.visits = 120;
  entry.root = root;
  entry.ownership = std::vector<float>(81, 0.0F);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) (*entry.ownership)[y * 9 + x] = x < 4 ? 1.0F : -1.0F;
  g.frames(3);
  EXPECT_EQ(g.app().view().game().territory_points(node), (std::vector<game::Point>{{1, 1}}));
  EXPECT_NE(g.find(ui::toolkit::Role::Label, "The engine marked 1 group dead."), nullptr);
  EXPECT_FALSE(g.app().view().document().modified);  // the guess alone leaves the record saved
  EXPECT_TRUE(g.painted("Count: W+14.5"));           // 27 and one prisoner against 36 and komi

  // Undone, it is not made again; the status line goes with the marks.
  g.app().perform(keymap::Action::Undo);
  g.frames(3);
  EXPECT_FALSE(g.app().view().game().has_territory(node));
  EXPECT_EQ(g.find(ui::toolkit::Role::Label, "The engine marked 1 group dead."), nullptr);
}

}  // namespace
}  // namespace tavro::base
