// Random commands in any order: the App never crashes, the board stays on a node of the game, and
// undoing everything then redoing it gives the same game back.
#include <gtest/gtest.h>

#include <random>

#include "app/files/save.h"
#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

// The current node is checked after each step, the undo and redo round trip once at the end.
TEST(Soak, HundredThousandRandomCommands) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("t.sgf", app::core::testing::SMALL_TREE);
  auto& a = h.start();
  // The fixed seed and the exact definition of mt19937 in the standard give the same numbers on
  // each run, so a failing step can be reached again.
  std::mt19937 rng(20261215);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  for (int i = 0; i < 100'000; ++i) {
    switch (pick(10)) {
      case 0: {
        auto nodes = a.view().game().all_nodes();
        a.select_node(nodes[pick(nodes.size())]);
        break;
      }
      case 1:
        // A made-up key will seldom match a node, so select_node has to cope with keys the game
        // does not hold.
        a.select_node(game::NodeKey{static_cast<std::uint32_t>(rng()),
                                    static_cast<std::uint32_t>(rng() % 3)});
        break;
      case 2:
        // Coordinates run from 0 to 10, so on the 9x9 board of the small tree 9 and 10 fall
        // outside.
        a.play_at(
            game::Point{static_cast<std::uint8_t>(pick(11)), static_cast<std::uint8_t>(pick(11))});
        break;
      case 3:
        h.frame();
        break;
      default: {
        auto action = keymap::ALL_ACTIONS[pick(keymap::ACTION_COUNT)];
        if (action == Action::Save || action == Action::CopySgf) break;  // file and clipboard jobs
        a.perform(action);
        break;
      }
    }
    if (i % 500 == 0) h.answer_all(50);
    ASSERT_TRUE(a.view().game().is_attached(a.view().current_node())) << "after step " << i;
  }
  h.frame();
  auto text = app::files::plain_text(a.view().game());
  std::size_t undone = 0;
  while (a.view().history().can_undo()) {
    a.perform(Action::Undo);
    // The cap ends undoing after 5001 steps; redoing then climbs back from wherever it stopped.
    if (++undone > 5000) break;
  }
  while (a.view().history().can_redo()) a.perform(Action::Redo);
  EXPECT_EQ(app::files::plain_text(a.view().game()), text);
  EXPECT_TRUE(a.view().game().is_attached(a.view().current_node()));
}
