/*
 * Pushes commands one at a time into a sink and reads the outcome back through the App's view, so
 * each effect is checked before the next command goes in. The fixture opens a small branching
 * record, and the tests find their nodes by walking down from its root. One test's sink carries
 * the commands out on the App, while the other's only counts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "app/panels/comment_editor.h"
#include "app/panels/tree_state.h"
#include "ui/shell/app_sink.h"

namespace tavro::app::core {
namespace {
using panels::CommitNote;
using panels::SyncCommentEditor;
using panels::ToggleCollapse;
using session::EditStructure;
using session::PlayAt;
using session::SelectNode;

class CarryOut : public ::testing::Test {
 protected:
  harness::Harness h;
  core::Inside* a = nullptr;
  void SetUp() override {
    // The root, B[aa], W[bb], then two variations: B[cc] and B[dd].
    h.startup.sgf = h.write_file("c.sgf", "(;GM[1]SZ[9];B[aa];W[bb](;B[cc])(;B[dd]))");
    a = &h.start();
  }
  game::NodeKey child(game::NodeKey of, std::size_t n = 0) const {
    return a->view().game().node(of).children.at(n);
  }
  // Walks the children from the root with an explicit stack, so a node detached from the tree is
  // not counted. The fixture's record gives 5: the root, aa, bb, cc and dd.
  std::size_t nodes() const {
    std::size_t n = 0;
    std::vector<game::NodeKey> todo{a->view().game().root()};
    while (!todo.empty()) {
      const auto k = todo.back();
      todo.pop_back();
      ++n;
      for (auto c : a->view().game().node(k).children) todo.push_back(c);
    }
    return n;
  }
};

// Each command, carried out at once, leaves its effect for the next one to see.
TEST_F(CarryOut, EachCommandTakesEffectAtOnceInTheOrderGiven) {
  harness::CoreSink commands(*a);
  const auto first = child(a->view().game().root());
  const auto second = child(first);

  commands.push(SelectNode{second});
  EXPECT_EQ(a->view().current_node(), second);

  commands.push(PlayAt{game::Point{4, 4}});
  const auto played = a->view().current_node();
  // Had no move been played, the current node would still be second, and the deletion below would
  // take its whole branch.
  ASSERT_NE(played, second);
  ASSERT_TRUE(a->view().game().node_move(played));
  EXPECT_EQ(a->view().game().node_move(played)->point, (game::Point{4, 4}));
  EXPECT_EQ(nodes(), 6U);

  commands.push(EditStructure{game::DeleteNode{played}});
  EXPECT_EQ(nodes(), 5U);
  EXPECT_FALSE(a->view().game().is_attached(played));

  commands.push(ToggleCollapse{second});
  EXPECT_TRUE(a->view().panels().tree.collapsed.contains(second));
  commands.push(ToggleCollapse{second});
  EXPECT_FALSE(a->view().panels().tree.collapsed.contains(second));

  commands.push(SelectNode{first});
  commands.push(SyncCommentEditor{});
  // The command names no node, so the note has to land on the current one, first, selected two
  // commands earlier.
  commands.push(CommitNote{"a note"});
  EXPECT_EQ(a->view().game().node(first).comment(), "a note");
}

// What an editor preview is handed: nothing reaches the App, and every command is counted.
TEST_F(CarryOut, ADroppingSinkChangesNothing) {
  DroppedCommands dropped;
  const auto before = a->view().current_node();
  const auto changes = a->view().game().change_count();
  const std::vector<Command> sent{
      SelectNode{child(a->view().game().root())}, PlayAt{game::Point{4, 4}},
      EditStructure{game::DeleteNode{child(a->view().game().root())}}, CommitNote{"lost"}};
  for (const auto& c : sent) dropped.push(c);
  EXPECT_EQ(dropped.dropped(), sent.size());
  EXPECT_EQ(a->view().current_node(), before);
  EXPECT_EQ(a->view().game().change_count(), changes);
  EXPECT_EQ(nodes(), 5U);
}

}  // namespace
}  // namespace tavro::app::core
