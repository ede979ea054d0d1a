// The tree's placement, the lit line, folding and the branch moves.
#include "app/tree_layout/layout.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace tavro::tree_panel {
namespace {
using game::NodeKey;

// A tree of moveless nodes named by the test: add("m1", "root") appends a child.
struct Tree {
  game::Game g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  std::map<std::string, NodeKey> keys{{"root", g.root()}};
  NodeKey add(const std::string& name, const std::string& parent) {
    auto p = keys.at(parent);
    auto k = g.add_child(p, g.node(p).children.size(), {});
    keys[name] = k;
    return k;
  }
  NodeKey operator[](const std::string& name) const { return keys.at(name); }
  void chain(const std::string& prefix, int from, int to, const std::string& parent) {
    std::string up = parent;
    for (int i = from; i <= to; ++i) {
      add(prefix + std::to_string(i), up);
      up = prefix + std::to_string(i);
    }
  }
};

struct Placed {
  std::uint32_t column, row;
  bool collapsed;
};
Placed at(const TreeLayout& l, NodeKey k) {
  const auto* n = l.find(k);
  EXPECT_NE(n, nullptr);
  return n ? Placed{n->column, n->row, n->collapsed} : Placed{~0U, ~0U, false};
}

// root, m1 .. m5; m1 has a second child A1 with A2 after it, m3 a second child B1.
Tree example() {
  Tree t;
  t.chain("m", 1, 5, "root");
  t.add("A1", "m1");
  t.add("A2", "A1");
  t.add("B1", "m3");
  return t;
}

TEST(TreeLayout, OneNodeIsOneCellWithoutEdges) {
  Tree t;
  const auto l = tree_view(t.g, {});
  ASSERT_EQ(l.nodes.size(), 1U);
  EXPECT_EQ(l.nodes[0], (TreeLayoutNode{t.g.root(), 0, 0, false}));
  EXPECT_TRUE(l.edges.empty());
  EXPECT_EQ(l.columns, 1U);
  EXPECT_EQ(l.rows, 1U);
}

TEST(TreeLayout, TheLatestVariationIsPlacedFirstAndConnectorsPushTheEarlierOneDown) {
  const auto t = example();
  const auto l = tree_view(t.g, {});
  for (int i = 0; i <= 5; ++i) {
    const auto p = at(l, i == 0 ? t["root"] : t["m" + std::to_string(i)]);
    EXPECT_EQ(p.column, static_cast<std::uint32_t>(i));
    EXPECT_EQ(p.row, 0U);
  }
  EXPECT_EQ(at(l, t["B1"]).column, 4U);
  EXPECT_EQ(at(l, t["B1"]).row, 1U);
  // B1's connector fills column 3, row 1, so the line A1-A2 (columns 2, 3) goes to row 2.
  EXPECT_EQ(at(l, t["A1"]).column, 2U);
  EXPECT_EQ(at(l, t["A1"]).row, 2U);
  EXPECT_EQ(at(l, t["A2"]).column, 3U);
  EXPECT_EQ(at(l, t["A2"]).row, 2U);
  // Placement order: the main line, then B1, then A1 and A2.
  ASSERT_EQ(l.nodes.size(), 9U);
  EXPECT_EQ(l.nodes[6].key, t["B1"]);
  EXPECT_EQ(l.nodes[7].key, t["A1"]);
  EXPECT_EQ(l.edges.size(), 8U);
  EXPECT_EQ(l.edges[5], (TreeEdge{t["m3"], t["B1"]}));  // the root has none
  EXPECT_EQ(l.columns, 6U);
  EXPECT_EQ(l.rows, 3U);
  EXPECT_EQ(l.at(4, 1)->key, t["B1"]);
  EXPECT_EQ(l.at(3, 1), nullptr);  // a connector is no node
}

TEST(TreeLayout, SiblingsTakeSuccessiveRowsTheSecondChildNearestTheMainLine) {
  Tree t;
  t.add("a", "root");
  t.add("b", "root");
  t.add("c", "root");
  t.add("d", "root");
  const auto l = tree_view(t.g, {});
  EXPECT_EQ(at(l, t["a"]).row, 0U);
  EXPECT_EQ(at(l, t["b"]).row, 1U);
  EXPECT_EQ(at(l, t["c"]).row, 2U);
  EXPECT_EQ(at(l, t["d"]).row, 3U);
  for (const char* k : {"a", "b", "c", "d"}) EXPECT_EQ(at(l, t[k]).column, 1U);
}

TEST(TreeLayout, FoldingHidesVariationsOnTheMainLineAndEverythingAfterAVariationNode) {
  auto t = example();
  struct Case {
    const char* folded;
    std::vector<const char*> hidden, shown;
    bool flag;
  };
  const Case cases[] = {
      // A main-line fork: only its variation goes; the main line runs on.
      {"m1", {"A1", "A2"}, {"m2", "m5", "B1"}, true},
      // A variation node: everything after it.
      {"A1", {"A2"}, {"A1", "m5", "B1"}, true},
      // A main-line node with one child has nothing to hide.
      {"m4", {}, {"m5"}, false},
      // A leaf neither.
      {"A2", {}, {"A2"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folded);
    const auto l = tree_view(t.g, Collapsed{t[c.folded]});
    for (const char* h : c.hidden) EXPECT_FALSE(l.contains(t[h])) << h;
    for (const char* s : c.shown) EXPECT_TRUE(l.contains(t[s])) << s;
    EXPECT_EQ(at(l, t[c.folded]).collapsed, c.flag);
  }
}

TEST(TreeLayout, HidesCurrent) {
  auto t = example();
  t.add("A3", "A2");
  struct Case {
    const char* node;
    const char* current;
    bool hides;
  };
  const Case cases[] = {
      {"A1", "A3", true},   // an ancestor off the main line
      {"m1", "A2", true},   // a main-line fork above a variation
      {"m1", "m4", false},  // a main-line ancestor of a main-line node
      {"m3", "m3", false},  // the node itself stays in view
      {"A2", "m4", false},  // not an ancestor
  };
  for (const auto& c : cases)
    EXPECT_EQ(hides_current(t.g, t[c.node], t[c.current]), c.hides)
        << c.node << " over " << c.current;
}

TEST(TreeLayout, NextAndPreviousBranch) {
  // root - m1 - m2 - m3; m1 has variations V1 - V2 and W1 - W2; m2 has X1.
  Tree t;
  t.chain("m", 1, 3, "root");
  t.add("V1", "m1");
  t.add("V2", "V1");
  t.add("W1", "m1");
  t.add("W2", "W1");
  t.add("X1", "m2");
  struct Case {
    const char* from;
    Direction d;
    std::optional<const char*> to;
    const char* folded = nullptr;
  };
  const std::vector<Case> cases{
      {"m3", Direction::Forward, "X1"},          // the deepest fork first
      {"m2", Direction::Forward, "V1"},          // the fork's next child
      {"V2", Direction::Forward, "W2"},          // as deep as the current node
      {"W1", Direction::Forward, std::nullopt},  // the last variation of every fork
      {"V2", Direction::Back, "m3"},             // back to the main line at the same depth
      {"W1", Direction::Back, "V1"},
      {"X1", Direction::Back, "m3"},
      {"m3", Direction::Back, std::nullopt},
      // A folded W1 hides W2: the descent stops at W1.
      {"V2", Direction::Forward, "W1", "W1"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(i);
    Collapsed folded;
    if (c.folded) folded.insert(t[c.folded]);
    const auto l = tree_view(t.g, folded);
    const auto got = branch_target(t.g, l, t[c.from], c.d);
    if (c.to) {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, t[*c.to]);
    } else {
      EXPECT_FALSE(got.has_value());
    }
  }
}

TEST(TreeLayout, HighlightIsTheLineThroughTheCurrentNodeToItsEnd) {
  const auto t = example();
  const auto lit = highlight_path(t.g, t["A1"], std::nullopt);
  EXPECT_EQ(lit.size(), 4U);  // root, m1, A1, A2
  EXPECT_TRUE(lit.contains(t["A2"]));
  EXPECT_FALSE(lit.contains(t["m2"]));
  // A remembered line end below the current node is followed.
  const auto via = highlight_path(t.g, t["m1"], t["B1"]);
  EXPECT_TRUE(via.contains(t["B1"]));
  EXPECT_FALSE(via.contains(t["m5"]));
}

TEST(TreeLayout, DeepAndBushyTreesNeedNoRecursion) {
  // A line of 100,000 nodes and a fan of 5,000 short variations.
  Tree t;
  NodeKey up = t.g.root();
  for (int i = 0; i < 100'000; ++i) up = t.g.add_child(up, 0, {});
  const auto deep = tree_view(t.g, {});
  EXPECT_EQ(deep.columns, 100'001U);
  EXPECT_EQ(deep.rows, 1U);
  Tree f;
  for (int i = 0; i < 5'000; ++i) {
    auto k = f.g.add_child(f.g.root(), f.g.node(f.g.root()).children.size(), {});
    f.g.add_child(k, 0, {});
  }
  const auto bushy = tree_view(f.g, {});
  EXPECT_EQ(bushy.nodes.size(), 10'001U);
  EXPECT_EQ(bushy.rows, 5'000U);
}

}  // namespace
}  // namespace tavro::tree_panel
