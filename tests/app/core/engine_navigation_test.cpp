// Moving along a line plans over the line the session keeps while the game is unchanged; any edit
// of the game (its change count) makes the line be walked again, so a changed tree is never
// planned from a stale line.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::core::testing::node_of;
using tavro::app::core::testing::SMALL_TREE;
using tavro::app::harness::Harness;

namespace {
bool on_line(const std::vector<game::NodeKey>& line, game::NodeKey k) {
  return std::find(line.begin(), line.end(), k) != line.end();
}
}  // namespace

TEST(GameChanges, EditsAdvanceTheCountAndReadsDoNot) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  auto a = g.apply(game::PlayMove{g.root(), game::Color::Black, game::Point{2, 2}})->show;
  auto b = g.apply(game::PlayMove{g.root(), game::Color::Black, game::Point{3, 3}})->show;
  struct Case {
    const char* name;
    game::Command command;
  };
  const Case edits[] = {
      {"play", game::PlayMove{a, game::Color::White, game::Point{4, 4}}},
      {"comment", game::SetComment{a, std::string("note")}},
      {"shift", game::ShiftVariation{b, -1}},
      {"promote", game::PromoteLine{a}},
      {"property", game::SetProperty{g.root(), "GN", {"name"}}},
      {"delete", game::DeleteNode{b}},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    const auto before = g.change_count();
    ASSERT_TRUE(g.apply(e.command));
    EXPECT_GT(g.change_count(), before);
  }
  const auto still = g.change_count();
  (void)g.board_at(a);
  (void)g.path_from_root(g.line_end(g.root()));
  (void)g.node_count();
  (void)g.all_nodes();
  (void)g.info();
  EXPECT_EQ(g.change_count(), still);
  auto moved = std::move(g);
  EXPECT_EQ(moved.change_count(), still);
}

TEST(Navigation, AnEditedTreeIsPlannedFromItsNewLine) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("t.sgf", tavro::app::core::testing::SMALL_TREE);
  auto& a = h.start();
  const auto& g = a.view().game();
  const auto bb = tavro::app::core::testing::node_of(g, "W[bb]");
  const auto ff = tavro::app::core::testing::node_of(g, "B[ff]");
  const auto cc = tavro::app::core::testing::node_of(g, "B[cc]");
  a.select_node(bb);
  EXPECT_TRUE(on_line(a.session().line_through(bb), cc));
  EXPECT_EQ(a.session().kept_line_ancestor(tavro::app::core::testing::node_of(g, "B[ee]"), bb),
            std::optional<bool>(true));
  EXPECT_EQ(a.session().kept_line_ancestor(bb, tavro::app::core::testing::node_of(g, "B[ee]")),
            std::optional<bool>(false));
  // The variation moves first: the same node now leads down the other line.
  ASSERT_TRUE(a.apply_structure_edit(game::ShiftVariation{ff, -1}));
  EXPECT_EQ(a.session().kept_line_ancestor(tavro::app::core::testing::node_of(g, "B[ee]"), bb),
            std::nullopt);
  a.select_node(bb);
  const auto& line = a.session().line_through(a.view().current_node());
  EXPECT_TRUE(on_line(line, ff));
  EXPECT_TRUE(on_line(line, tavro::app::core::testing::node_of(g, "W[gg]")));
  EXPECT_FALSE(on_line(line, cc));
}

TEST(Navigation, AKeptLineInAVariationIsNotUsedAboveItsFork) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.sgf = h.write_file("t.sgf", tavro::app::core::testing::SMALL_TREE);
  auto& a = h.start();
  const auto& g = a.view().game();
  a.select_node(
      tavro::app::core::testing::node_of(g, "W[gg]"));  // the line root .. W[bb] B[ff] W[gg]
  a.select_node(tavro::app::core::testing::node_of(
      g, "W[bb]"));  // above the fork: its line follows the first child
  const auto& line = a.session().line_through(a.view().current_node());
  EXPECT_TRUE(on_line(line, tavro::app::core::testing::node_of(g, "B[cc]")));
  EXPECT_FALSE(on_line(line, tavro::app::core::testing::node_of(g, "B[ff]")));
  // Stepping forward from there follows the line last viewed, not the first child.
  EXPECT_EQ(a.view().modes().viewed_line_end,
            std::optional<game::NodeKey>(tavro::app::core::testing::node_of(g, "W[gg]")));
  a.perform(Action::StepForward);
  EXPECT_EQ(a.view().current_node(), tavro::app::core::testing::node_of(g, "B[ff]"));
}
