// The exploration store's rules: when a line needs to be sent, which analysis the position after a
// move or at the end of a line uses, and the key's equality.
#include "review/exploration.h"

#include <gtest/gtest.h>

namespace tavro::review {
namespace {

// 9 x 9: root, B C3 (2,2) with a complete analysis and ownership, W G7 (6,6) below it.
struct Tree {
  game::Game game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  NodeKey root, b1, w2;
  AnalysisStore store;
  Tree() {
    root = game.root();
    b1 = game.add_child(root, 0, {{"B", {"cc"}}});
    w2 = game.add_child(b1, 0, {{"W", {"gg"}}});
    game.refresh_from(root);
  }
  NodeAnalysis& analysed(NodeKey k, bool ownership) {
    NodeAnalysis& a = store.analyses[k];
    a.root = RootInfo{};
    a.root->visits = 100;
    a.completed = true;
    if (ownership) a.ownership = std::vector<float>(81, 0.0F);
    return a;
  }
  NodeAnalysis& explored(NodeKey k, std::vector<Vertex> line, bool complete, bool ownership) {
    NodeAnalysis& a = store.explored[k][line];
    a.root = RootInfo{};
    a.completed = complete;
    if (ownership) a.ownership = std::vector<float>(81, 0.0F);
    return a;
  }
};

TEST(Exploration, KeysCompareMoveByMoveAndPassesIgnoreTheirCoordinates) {
  const ExplorationKey a{NodeKey{}, {Vertex{0, 3, 4}, Vertex::at(1, 1)}};
  const ExplorationKey b{NodeKey{}, {Vertex{0, 7, 7}, Vertex::at(1, 1)}};
  const ExplorationKey c{NodeKey{}, {Vertex::pass(), Vertex::at(1, 2)}};
  EXPECT_EQ(a, b);
  EXPECT_EQ(ExplorationKeyHash{}(a), ExplorationKeyHash{}(b));
  EXPECT_NE(a, c);
}

TEST(Exploration, WhenALineNeedsARequest) {
  Tree t;
  const std::vector<Vertex> line{Vertex::at(4, 4), Vertex::at(5, 5)};
  const ExplorationKey key{t.b1, line};
  ExplorationState state;
  // Nothing stored: both kinds ask; an empty line never does.
  EXPECT_TRUE(needs_request(state, t.store, key, false));
  EXPECT_TRUE(needs_request(state, t.store, key, true));
  EXPECT_FALSE(needs_request(state, t.store, {t.b1, {}}, true));
  // Asked once: the second ask of the frame finds it pending (or queued).
  state.pending.insert(key);
  EXPECT_FALSE(needs_request(state, t.store, key, true));
  state.pending.clear();
  state.queued.insert(key);
  EXPECT_FALSE(needs_request(state, t.store, key, false));
  state.queued.clear();
  // Incomplete: asked again.
  t.explored(t.b1, line, false, false);
  EXPECT_TRUE(needs_request(state, t.store, key, false));
  // Complete without ownership: enough for the graph, not for the preview unless tried.
  t.explored(t.b1, line, true, false);
  EXPECT_FALSE(needs_request(state, t.store, key, false));
  EXPECT_TRUE(needs_request(state, t.store, key, true));
  state.ownership_tried.insert(key);
  EXPECT_FALSE(needs_request(state, t.store, key, true));
  // Forgetting the node forgets its keys.
  state.pending.insert(key);
  state.waiting.push_back(key);
  state.forget_node(t.b1);
  EXPECT_TRUE(state.pending.empty());
  EXPECT_TRUE(state.ownership_tried.empty());
  EXPECT_TRUE(state.waiting.empty());
}

TEST(Exploration, AfterAMovePrefersTheTreesOwnChild) {
  Tree t;
  const Vertex g7 = Vertex::at(6, 6);
  NodeAnalysis& line = t.explored(t.b1, {g7}, true, true);
  line.visits_requested = 7;
  // The child exists but has no ownership: the explored line answers.
  t.analysed(t.w2, false);
  EXPECT_EQ(after_move(t.game, t.store, t.b1, game::Color::White, g7), &line);
  // With ownership the child's own analysis wins.
  NodeAnalysis& own = t.analysed(t.w2, true);
  EXPECT_EQ(after_move(t.game, t.store, t.b1, game::Color::White, g7), &own);
  // Another colour is not that child: the explored line answers.
  EXPECT_EQ(after_move(t.game, t.store, t.b1, game::Color::Black, g7), &line);
  EXPECT_EQ(after_move(t.game, t.store, t.b1, game::Color::Black, Vertex::at(0, 0)), nullptr);
}

TEST(Exploration, LineEndUsesTheTreeWhileTheLineStaysInIt) {
  Tree t;
  NodeAnalysis& own = t.analysed(t.w2, true);
  const std::vector<Vertex> in_tree{Vertex::at(2, 2), Vertex::at(6, 6)};
  EXPECT_EQ(line_end_analysis(t.game, t.store, t.root, in_tree), &own);
  const std::vector<Vertex> leaves{Vertex::at(2, 2), Vertex::at(6, 6), Vertex::at(1, 1)};
  EXPECT_EQ(line_end_analysis(t.game, t.store, t.root, leaves), nullptr);
  NodeAnalysis& off = t.explored(t.root, leaves, true, true);
  EXPECT_EQ(line_end_analysis(t.game, t.store, t.root, leaves), &off);
  EXPECT_EQ(walk_line(t.game, t.root, leaves).followed, 2U);
}

}  // namespace
}  // namespace tavro::review
