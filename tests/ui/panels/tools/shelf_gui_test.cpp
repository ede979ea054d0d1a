// The tool shelf in the Tools area through whole frames: its buttons take up tools, Count goes
// back to the tool before it, and the label box writes the Label tool's text.
#include <gtest/gtest.h>

#include "app/board/count_state.h"
#include "app/board/label_text.h"
#include "docking/tree.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro {
namespace {
using app::board::Tool;
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

class Shelf : public ::testing::Test {
 protected:
  GuiHarness g;
  void SetUp() override {
    g.start();
    g.ui_states().status.close_popover = true;
    auto& tree = g.app().windows().main_tree();
    ASSERT_TRUE(tree.find_editor(Editor::of(EditorKind::tools)).has_value());
    g.frames(3);
  }
  Tool in_hand() { return g.app().view().modes().active_tool.value_or(Tool::Play); }
  void press(std::string_view name) {
    ASSERT_TRUE(g.click(ui::toolkit::Role::Button, name)) << name;
    g.frames(1);
  }
};

TEST_F(Shelf, ButtonsTakeUpToolsAndCountGoesBack) {
  press("Pen");
  EXPECT_EQ(in_hand(), Tool::Pen);
  press("Count tool");
  EXPECT_EQ(in_hand(), Tool::Score);
  press("Count tool");
  EXPECT_EQ(in_hand(), Tool::Pen);
  // Count, Triangle, Count: the Triangle is what Count keeps now.
  press("Count tool");
  press("Triangle");
  EXPECT_EQ(in_hand(), Tool::Triangle);
  press("Count tool");
  press("Count tool");
  EXPECT_EQ(in_hand(), Tool::Triangle);
  // The key command takes the same rule.
  g.app().perform(keymap::Action::ToolScore);
  EXPECT_EQ(in_hand(), Tool::Score);
  g.app().perform(keymap::Action::ToolScore);
  EXPECT_EQ(in_hand(), Tool::Triangle);
  // The lit button is the tool in hand, and the Count button's place is kept for its window.
  const auto* triangle = g.find(ui::toolkit::Role::Button, "Triangle");
  ASSERT_NE(triangle, nullptr);
  EXPECT_TRUE(triangle->checked);
  EXPECT_TRUE(g.app().view().board().states().count_tool.button.has_value());
}

TEST_F(Shelf, TheLabelBoxWritesTheLabelText) {
  g.app().board().states_mut().label_tool_text.next.clear();
  g.frames(1);
  const auto* box = g.find(ui::toolkit::Role::TextField, "The text the Label tool places");
  ASSERT_NE(box, nullptr);
  g.click_at(box->bounds.center());
  g.type("7");
  g.frames(2);
  EXPECT_EQ(g.app().view().board().states().label_tool_text.next, "7");
  // Typing in it leaves the tool in hand alone.
  EXPECT_EQ(in_hand(), Tool::Play);
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// The Comment area of the standard layout: the note box writes the user's part of the comment.
class CommentArea : public ::testing::Test {
 protected:
  GuiHarness g;
  void open(const std::string& record) {
    g.harness().startup.sgf = g.harness().write_file("c.sgf", record);
    g.start();
    g.ui_states().status.close_popover = true;
    ASSERT_TRUE(g.frames_until([&] { return g.app().view().game().width() == 9; }, 500));
    auto& tree = g.app().windows().main_tree();
    if (!tree.find_editor(Editor::of(EditorKind::comment))) {
      for (auto key : tree.leaves()) {
        auto* leaf = tree.leaf(key);
        if (leaf->editor.kind == EditorKind::board || leaf->editor.kind == EditorKind::tools)
          continue;
        leaf->editor = Editor::of(EditorKind::comment);
        break;
      }
    }
    g.frames(3);
  }
  std::string comment() {
    return g.app().view().game().node(g.app().view().current_node()).comment().value_or("<none>");
  }
};

TEST_F(CommentArea, ATypedParagraphIsOneUndoStepAndKeepsTheReviewsWords) {
  const std::string sep = "\xE3\x85\xA4\xE3\x85\xA4";
  const std::string review =
      "\xE3\x85\xA4\xE2\x80\x8B"
      "a review's words";
  open("(;GM[1]SZ[9]C[" + sep + review + "])");
  const auto* box = g.find(ui::toolkit::Role::TextField, "Comment");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->value, "");  // only the user's part is loaded
  EXPECT_TRUE(g.painted("From the review:"));
  EXPECT_NE(g.find(ui::toolkit::Role::Label, "a review's words"), nullptr);
  const auto steps = g.app().view().history().undo_steps().size();
  g.click_at(box->bounds.center());
  for (const char* word : {"Black ", "should ", "tenuki"}) {
    g.type(word);
    g.frames(3);
  }
  EXPECT_EQ(comment(), "Black should tenuki" + sep + review);
  EXPECT_EQ(g.app().view().history().undo_steps().size(), steps + 1);
  g.app().perform(keymap::Action::Undo);
  g.frames(2);
  EXPECT_EQ(comment(), sep + review);
  const auto* reloaded = g.find(ui::toolkit::Role::TextField, "Comment");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->value, "");
}

}  // namespace
}  // namespace tavro
