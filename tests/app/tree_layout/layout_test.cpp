// The tree's placement, the lit line, folding and the branch moves.
#include "app/tree_layout/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sgf/game_from_record.h"
#include "sgf/parser.h"
#include "support/big_records.h"

namespace tavro::app::tree_layout {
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

// A window of the grid gives the nodes placed in it and the variations' runs passing through it,
// as a walk over the whole layout would.
TEST(TreeLayout, AWindowGivesItsNodesAndTheRunsThroughIt) {
  // The example, and a fan of four siblings below m2 whose runs are long.
  auto t = example();
  for (int i = 0; i < 4; ++i) t.chain("F" + std::to_string(i) + "_", 1, 2, "m2");
  const auto l = tree_view(t.g, {});
  struct Window {
    std::uint32_t c0, c1, r0, r1;
  };
  const Window windows[] = {{0, 100, 0, 100}, {0, 0, 0, 0},  {2, 3, 1, 2},  {3, 5, 3, 3},
                            {4, 4, 0, 9},     {9, 20, 0, 9}, {0, 9, 50, 60}};
  for (const auto& w : windows) {
    SCOPED_TRACE(::testing::Message() << w.c0 << ".." << w.c1 << " x " << w.r0 << ".." << w.r1);
    std::vector<std::uint32_t> want;
    for (std::uint32_t i = 0; i < l.nodes.size(); ++i) {
      const auto& n = l.nodes[i];
      if (n.column >= w.c0 && n.column <= w.c1 && n.row >= w.r0 && n.row <= w.r1) want.push_back(i);
    }
    std::vector<std::uint32_t> got;
    l.nodes_in(w.c0, w.c1, w.r0, w.r1, got);
    EXPECT_EQ(got, want);
    // Runs: one per node with a laid-out variation, down to its last child's row.
    std::vector<std::uint32_t> want_runs, got_runs;
    for (std::uint32_t i = 0; i < l.nodes.size(); ++i) {
      const auto& n = l.nodes[i];
      const auto& children = t.g.node(n.key).children;
      if (children.size() < 2 || n.column < w.c0 || n.column > w.c1) continue;
      const std::uint32_t last = at(l, children.back()).row;
      if (n.row <= w.r1 && last >= w.r0) want_runs.push_back(i);
    }
    std::vector<const TreeRun*> runs;
    l.runs_in(w.c0, w.c1, w.r0, w.r1, runs);
    for (const auto* r : runs) got_runs.push_back(r->node);
    std::sort(got_runs.begin(), got_runs.end());
    EXPECT_EQ(got_runs, want_runs);
  }
  // The fan's run spans the rows of m2's siblings' lanes.
  std::vector<const TreeRun*> runs;
  l.runs_in(2, 2, 0, 0, runs);
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(l.nodes[runs[0]->node].key, t["m2"]);
  EXPECT_EQ(runs[0]->last, at(l, t["F3_1"]).row);
}

// Stepping along the lit line keeps it without a walk; leaving it, or a remembered end elsewhere,
// does not.
TEST(TreeLayout, TheLitLineStaysWhileTheCurrentNodeMovesAlongIt) {
  const auto t = example();
  struct Case {
    const char* from;
    std::optional<const char*> from_end;
    const char* to;
    std::optional<const char*> to_end;
  };
  const Case cases[] = {
      {"m1", std::nullopt, "m4", std::nullopt},    // forward on the main line
      {"m5", std::nullopt, "root", std::nullopt},  // back to the start
      {"A2", std::nullopt, "A1", std::nullopt},    // back along a variation
      {"A2", std::nullopt, "m1", std::nullopt},    // back above its fork: the main line's end
      {"A1", "A2", "root", "A2"},                  // the remembered end below: kept
      {"m1", "B1", "m3", "B1"},                    // along the line to a remembered variation
      {"m1", "B1", "m4", "B1"},                    // past its fork: the main line's end
      {"m4", std::nullopt, "B1", std::nullopt},    // onto a variation
      {"m1", std::nullopt, "m2", "A2"},            // a remembered end off the line, not below
      {"root", std::nullopt, "m1", "A2"},          // one below: the end is its
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    auto key = [&](std::optional<const char*> n) -> std::optional<NodeKey> {
      if (!n) return std::nullopt;
      return t[*n];
    };
    const auto lit = highlight_path(t.g, t[c.from], key(c.from_end));
    const auto fresh = highlight_path(t.g, t[c.to], key(c.to_end));
    bool same = lit.size() == fresh.size();
    for (const auto& [name, k] : t.keys) same = same && lit.contains(k) == fresh.contains(k);
    EXPECT_EQ(same_lit_line(lit, t.g, t[c.to], key(c.to_end)), same);
  }
}

void expect_same_layout(const TreeLayout& a, const TreeLayout& b) {
  EXPECT_EQ(a.nodes, b.nodes);
  EXPECT_EQ(a.edges, b.edges);
  EXPECT_EQ(a.columns, b.columns);
  EXPECT_EQ(a.rows, b.rows);
  EXPECT_EQ(a.cells, b.cells);
  EXPECT_EQ(a.column_start, b.column_start);
  EXPECT_EQ(a.run_start, b.run_start);
  ASSERT_EQ(a.runs.size(), b.runs.size());
  for (std::size_t i = 0; i < a.runs.size(); ++i) {
    EXPECT_EQ(a.runs[i].first, b.runs[i].first);
    EXPECT_EQ(a.runs[i].last, b.runs[i].last);
    EXPECT_EQ(a.runs[i].node, b.runs[i].node);
  }
  for (const auto& n : b.nodes) EXPECT_EQ(a.find(n.key), &a.nodes[b.find(n.key) - b.nodes.data()]);
}

// A move added at the end of a line is put in place as a fresh layout would place it, when the
// cell after it is free; where a node or a variation's run takes that cell the tree is laid out
// afresh.
TEST(TreeLayout, AMoveAddedAtALinesEndIsPlacedWithoutLayingTheTreeOut) {
  struct Case {
    const char* leaf;
    const char* folded;
    bool extends;
  };
  // root, m1 .. m5; m3 has the variations V1 (column 4, row 1) and V2 (row 2), whose run fills
  // column 3, rows 1 and 2; m1 has the one-move variation A1 at column 2, row 1, right before it.
  const Case cases[] = {
      {"m5", nullptr, true}, {"V1", nullptr, true},
      {"V2", nullptr, true}, {"A1", nullptr, false},  // the cell after it carries m3's run
      {"m5", "m3", true},    {"A1", "A1", false},     // folded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leaf);
    Tree t;
    t.chain("m", 1, 5, "root");
    t.add("A1", "m1");
    t.add("V1", "m3");
    t.add("V2", "m3");
    Collapsed folds;
    if (c.folded) folds.insert(t[c.folded]);
    auto layout = tree_view(t.g, folds);
    const auto added = t.add("new", c.leaf);
    const auto before_nodes = layout.nodes;
    EXPECT_EQ(extend_layout(layout, t.g, folds, added), c.extends);
    if (c.extends) {
      expect_same_layout(layout, tree_view(t.g, folds));
    } else {
      EXPECT_EQ(layout.nodes, before_nodes) << "left as it was";
    }
  }
  // Not a move added at a line's end: a second child, or a node that is already placed.
  Tree t;
  t.chain("m", 1, 3, "root");
  auto layout = tree_view(t.g, {});
  EXPECT_FALSE(extend_layout(layout, t.g, {}, t["m2"]));
  EXPECT_FALSE(extend_layout(layout, t.g, {}, t.add("v", "m1")));
}

// A record's tree laid out from its parse tree, beside the build of its game, is the layout of
// the game built from it: its nodes, edges, cells and runs, with the game's keys.
TEST(TreeLayout, ARecordLaidOutFromItsParseTreeIsItsGamesLayout) {
  const std::string records[] = {
      "(;GM[1])",
      "(;GM[1];B[aa];W[bb];B[cc])",
      "(;GM[1]HA[3];W[aa](;B[bb];W[cc])(;B[dd](;W[ee])(;W[ff];B[gg]))(;B[hh]))",
      "(;GM[1](;B[aa])(;B[bb])(;B[cc](;W[dd])(;W[ee])))",
      // a collection: the first game is the one built
      "(;GM[1];B[aa](;W[bb])(;W[cc]))(;GM[1];B[dd])",
      tavro::testing::commented_tree_record(30, 4, 5),
      tavro::testing::many_variations_record(50),
  };
  for (const auto& text : records) {
    SCOPED_TRACE(text.substr(0, 60));
    auto parsed = sgf::parse(text);
    ASSERT_TRUE(parsed);
    auto& root = parsed->games.front();
    RecordLayout laid(root);
    auto built = sgf::game_from_record::load_sgf_taking(std::move(root));
    ASSERT_TRUE(built);
    expect_same_layout(std::move(laid).for_game(*built), tree_view(*built, {}));
  }
}

// A game whose count of nodes or last node tells that it was not built from the record in the
// record's order is laid out itself.
TEST(TreeLayout, ARecordsLayoutGivenAnotherGameIsThatGamesOwn) {
  auto parsed = sgf::parse("(;GM[1];B[aa](;W[bb];B[cc])(;W[dd]))");
  ASSERT_TRUE(parsed);
  const auto& root = parsed->games.front();
  struct Case {
    const char* name;
    std::function<void(Tree&)> grow;
  };
  const Case cases[] = {
      {"fewer nodes", [](Tree& t) { t.chain("m", 1, 3, "root"); }},
      {"as many nodes, in another shape", [](Tree& t) { t.chain("m", 1, 4, "root"); }},
      {"as many, the last under another parent",
       [](Tree& t) {
         t.chain("m", 1, 3, "root");
         t.add("v", "m2");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    c.grow(t);
    RecordLayout laid(root);
    expect_same_layout(std::move(laid).for_game(t.g), tree_view(t.g, {}));
  }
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
}  // namespace tavro::app::tree_layout
