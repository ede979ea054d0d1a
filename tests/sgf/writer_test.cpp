/*
 * Compares the writer's output with exact strings, then checks that parse turns written text back
 * into the same tree. The exact strings fix the line layout, the escapes and the handling of CA;
 * random trees and an edited collection cover the combinations. Since the writer puts CA[UTF-8] in
 * each root, a tree meant to come back equal either has that property beforehand or loses it
 * before the comparison.
 */
#include "sgf/writer.h"

#include <gtest/gtest.h>

#include <random>

#include "sgf/parser.h"

namespace tavro::sgf {
namespace {

SgfNode node(std::vector<Property> props, std::vector<SgfNode> kids = {}) {
  SgfNode n(std::move(props));
  n.children = std::move(kids);
  return n;
}

// An only child continues its parent's line without parentheses, while each of several children
// gets its own pair. So B[pp] simply follows W[dp], and the two answers to B[pd] are bracketed.
TEST(Writer, GoldenLayout) {
  auto root = node({{"FF", {"4"}}, {"SZ", {"19"}}},
                   {node({{"B", {"pd"}}},
                         {node({{"W", {"dp"}}}, {node({{"B", {"pp"}}})}), node({{"W", {"dd"}}})})});
  EXPECT_EQ(to_string(root),
            "(;CA[UTF-8]FF[4]SZ[19]\n;B[pd]\n(\n;W[dp]\n;B[pp]\n)\n(\n;W[dd]\n)\n)\n");
}

TEST(Writer, RootAndNodeForms) {
  EXPECT_EQ(to_string(node({{"GM", {"1"}}})), "(;CA[UTF-8]GM[1]\n)\n");
  // An existing CA keeps its place among the properties and only its written value changes; a
  // missing one is put first.
  auto sj = node({{"GM", {"1"}}, {"CA", {"Shift_JIS"}}, {"SZ", {"9"}}});
  EXPECT_EQ(to_string(sj), "(;GM[1]CA[UTF-8]SZ[9]\n)\n");
  // The replacement happens in the text alone: the tree passed in still says Shift_JIS.
  EXPECT_EQ(*sj.first_value("CA"), "Shift_JIS");
  EXPECT_EQ(to_string(node({}, {node({{"KO", {}}}), node({})})),
            "(;CA[UTF-8]\n(\n;KO\n)\n(\n;\n)\n)\n");
  EXPECT_EQ(to_string(node({}, {node({{"LB", {"pd:a:b"}}})})), "(;CA[UTF-8]\n;LB[pd:a:b]\n)\n");
  EXPECT_EQ(escape_value("a]b\\c\n:"), "a\\]b\\\\c\n:");
  std::vector<SgfNode> two{node({{"GN", {"a"}}}), node({{"GN", {"b"}}})};
  EXPECT_EQ(collection_to_string(two), to_string(two[0]) + to_string(two[1]));
}

// Random trees whose ids come from the reader's alphabet and whose values hold the characters
// with meaning to the lexer; CA is set so the writer's CA rule leaves the tree unchanged.
class RandomTrees {
 public:
  explicit RandomTrees(unsigned seed) : m_rng(seed) {}

  // Grows the tree one child at a time under a randomly picked node. The result has max_nodes
  // nodes, and never fewer than the root.
  SgfNode tree(std::size_t max_nodes) {
    SgfNode root = random_node();
    root.properties.insert(root.properties.begin(), Property{"CA", {"UTF-8"}});
    std::vector<SgfNode*> open{&root};
    std::size_t count = 1;
    while (count < max_nodes && !open.empty()) {
      std::size_t pick = pick_index(open.size());
      SgfNode* parent = open[pick];
      parent->children.push_back(random_node());
      ++count;
      // Pointers into children may move when a vector grows; rebuild the open list.
      open.clear();
      // Walking the whole tree after each insertion is quadratic, which is fine for the at most 40
      // nodes asked for below.
      collect(root, open);
    }
    return root;
  }

 private:
  std::mt19937 m_rng;

  // The distribution includes both bounds, hence n - 1. n must be at least 1, as 0 - 1 would wrap
  // around.
  std::size_t pick_index(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng);
  }

  static void collect(SgfNode& n, std::vector<SgfNode*>& out) {
    std::vector<SgfNode*> work{&n};
    while (!work.empty()) {
      auto* x = work.back();
      work.pop_back();
      out.push_back(x);
      for (auto& c : x->children) work.push_back(&c);
    }
  }

  // Joins 0 to 5 pieces, so empty values occur too. No piece holds a carriage return: the reader
  // turns "\r\n" into "\n", and such a value would not come back equal.
  std::string value() {
    static std::vector<std::string> const pieces{"]", "\\",       "\n", "\t", ":", "a",   "pd",
                                                 " ", "\xc3\xa9", "[",  "(",  ";", "\\]", "\\\n"};
    std::string v;
    auto len = pick_index(6);
    for (std::size_t i = 0; i < len; ++i) v += pieces[pick_index(pieces.size())];
    return v;
  }

  SgfNode random_node() {
    static std::vector<std::string> const ids{"B", "W", "C", "LB", "XY", "TVD", "AB", "N", "GC"};
    SgfNode n;
    auto props = pick_index(4);
    for (std::size_t i = 0; i < props; ++i) {
      auto const& id = ids[pick_index(ids.size())];
      // The reader merges repeated ids of a node into one property, so a tree with duplicates
      // could not survive the round trip.
      if (n.has(id)) continue;
      Property p{id, {}};
      // At least one value, because the reader drops a property that has none.
      auto count = 1 + pick_index(3);
      for (std::size_t k = 0; k < count; ++k) p.values.push_back(value());
      n.properties.push_back(std::move(p));
    }
    return n;
  }
};

TEST(Writer, RoundTripOverRandomTrees) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    RandomTrees gen(seed);
    SgfNode tree = gen.tree(1 + seed % 40);
    std::string text = to_string(tree);
    auto back = parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_EQ(back->games.size(), 1u);
    EXPECT_EQ(back->games[0], tree) << "seed " << seed << "\n" << text;
  }
}

TEST(Writer, CommentWithBracketAndBackslashReadsBack) {
  auto root = node({{"CA", {"UTF-8"}}, {"C", {"a]b\\c"}}});
  auto text = to_string(root);
  EXPECT_NE(text.find("C[a\\]b\\\\c]"), std::string::npos);
  auto back = parse(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->games[0], root);
}

TEST(Writer, CollectionKeepsEveryGameWhenOneIsChanged) {
  auto c = parse("(;GN[a];B[aa])\n(;GN[b];B[bb](;W[cc])(;W[dd]))\n(;GN[c])");
  ASSERT_TRUE(c.has_value());
  ASSERT_EQ(c->games.size(), 3u);
  auto games = c->games;
  games[1].children.front().set("C", {"edited"});
  auto back = parse(collection_to_string(games));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->games.size(), 3u);
  for (auto& g : back->games) {
    EXPECT_EQ(*g.first_value("CA"), "UTF-8");
    // The source games had no CA; the writer added it, so it must go before the trees can match.
    g.remove("CA");
  }
  EXPECT_EQ(back->games[0], c->games[0]);
  EXPECT_EQ(back->games[1], games[1]);
  EXPECT_EQ(back->games[2], c->games[2]);
}

}  // namespace
}  // namespace tavro::sgf
