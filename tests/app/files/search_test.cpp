#include "app/files/search.h"

#include <algorithm>

#include "app/files/matching.h"
#include "app/files/record.h"
#include "game/history.h"
#include "support.h"

namespace tavro::app::files {
namespace {

// Move 1 B Q16 "Ko fight"; move 2 W D4; a main branch with B Q4 and a pass, a second branch
// (collapsed in the tree panel) with "57 points".
constexpr const char* RECORD =
    "(;GM[1]SZ[19]GN[sample];B[pd]C[Ko fight];W[dp]C[first x](;B[pp]N[Pass here]C[x again];W[])"
    "(;B[dd]C[57 points x]TVA[x57ko]))";

class Search : public testing::English {
 protected:
  void SetUp() override {
    English::SetUp();
    auto r = read_record(RECORD, "a.sgf");
    ASSERT_TRUE(r);
    game_.emplace(std::move(r->game));
    for (auto k : game_->all_nodes()) {
      const auto& n = game_->node(k);
      std::string label;
      if (auto c = n.comment())
        label = *c;
      else if (n.move)
        label = n.move->point ? "move" : "pass";
      else
        label = "root";
      labels_[k] = label;
    }
  }
  std::vector<std::string> find(const std::string& q) {
    std::vector<std::string> out;
    for (auto k : search::collect(*game_, game_->all_nodes(), q)) out.push_back(labels_[k]);
    return out;
  }
  std::optional<game::Game> game_;
  std::unordered_map<game::NodeKey, std::string> labels_;
};

TEST_F(Search, QueryTable) {
  using V = std::vector<std::string>;
  struct Case {
    const char* query;
    V expected;
  };
  const Case cases[] = {
      {" Q16 ", V{"Ko fight"}},
      {"Pass",
       V{"x again", "pass"}},  // the node named "Pass here" by its text, the pass by its move
      {"PASS", V{"x again", "pass"}},
      {"+2", V{"first x"}},
      {"-12", V{}},
      {"57", V{"57 points x"}},
      {"ko", V{"Ko fight"}},  // the analysis property's "ko" is not searched
      {"x", V{"first x", "x again", "57 points x"}},
      {"sample", V{"root"}},
      {"   ", V{}},
      {"99999999999", V{}},
  };
  for (const auto& c : cases) EXPECT_EQ(find(c.query), c.expected) << "query '" << c.query << "'";
}

TEST_F(Search, SteppingWrapsBothWays) {
  TreeSearch s;
  s.query = "x";
  search::set_query(s, *game_, 1);
  ASSERT_EQ(s.hits.size(), 3u);
  EXPECT_EQ(s.reveal, s.hits[0]);  // typing reveals the first match without selecting it
  EXPECT_EQ(search::step(s, +1), s.hits[0]);
  EXPECT_EQ(search::step(s, +1), s.hits[1]);
  EXPECT_EQ(search::step(s, +1), s.hits[2]);
  EXPECT_EQ(search::step(s, +1), s.hits[0]);
  EXPECT_EQ(search::step(s, -1), s.hits[2]);
  EXPECT_EQ(*search::position_text(s), "3 of 3");

  TreeSearch back;
  back.query = "x";
  search::set_query(back, *game_, 1);
  EXPECT_EQ(search::step(back, -1), back.hits[2]);  // Shift+Enter right after typing: the last

  TreeSearch none;
  none.query = "nothing matches";
  search::set_query(none, *game_, 1);
  EXPECT_EQ(search::step(none, +1), std::nullopt);
  EXPECT_EQ(*search::position_text(none), "No matches");
  none.query = "  ";
  EXPECT_EQ(search::position_text(none), std::nullopt);
}

TEST_F(Search, RecomputedOnlyWhenQueryOrTreeChanges) {
  TreeSearch s;
  s.query = "x";
  search::set_query(s, *game_, 1);
  search::set_query(s, *game_, 1);
  search::set_query(s, *game_, 1);
  EXPECT_EQ(s.rebuilds, 1u);
  search::step(s, +1);
  search::step(s, +1);  // on the second match
  auto current = s.hits[s.index];
  search::set_query(s, *game_, 2);  // the tree changed: the current match is kept
  EXPECT_EQ(s.rebuilds, 2u);
  EXPECT_EQ(s.hits[s.index], current);
  s.query = "ko";
  search::set_query(s, *game_, 2);
  EXPECT_EQ(s.index, 0u);
  EXPECT_FALSE(s.stepped);
  s.close();
  EXPECT_TRUE(s.hits.empty());
  EXPECT_EQ(s.query, "ko");
}

}  // namespace
}  // namespace tavro::app::files

namespace tavro::app::files {
namespace {

// The find matching the find bar and the manual's live tree figure share, on a small 9x9 game:
// points in either case and padded, passes, move numbers with and without "+", texts that only
// look like numbers, the root by its properties, nodes cut off from the tree, full case folding.
constexpr const char* MATCH_RECORD =
    "(;GM[1]SZ[9]GN[Straße der Sieger]C[Кошка at the root](;B[ee];W[gc];B[fe]C[twelve -12 +];W[]"
    ";B[dc];W[cc];B[gd];W[hd];B[fc];W[gb];B[he];W[ce](;B[cd]C[99999999999 stones])(;B[dd]))"
    "(;B[ee]C[again]))";

class FindMatches : public testing::English {
 protected:
  void SetUp() override {
    English::SetUp();
    auto r = read_record(MATCH_RECORD, "m.sgf");
    ASSERT_TRUE(r);
    game_.emplace(std::move(r->game));
  }
  // The move numbers of the hits, 0 for the root.
  std::vector<std::uint32_t> numbers(std::string_view q) {
    std::vector<std::uint32_t> out;
    for (auto k : search::find_matches(*game_, game_->all_nodes(), q))
      out.push_back(game_->node(k).move_number);
    return out;
  }
  std::optional<game::Game> game_;
};

TEST_F(FindMatches, QueryTable) {
  using V = std::vector<std::uint32_t>;
  struct Case {
    const char* query;
    V expected;
  };
  const Case cases[] = {
      {"E5", V{1, 1}},  // the main line's first move and the other branch's
      {"e5", V{1, 1}},
      {" e5 ", V{1, 1}},
      {"pass", V{4}},
      {"12", V{3, 12}},  // move 12, and the text "-12" of move 3
      {"+12", V{12}},
      {"-12", V{3}},  // text only: the comment holds it
      {"+", V{3}},
      {"-", V{3}},
      {"99999999999", V{13}},  // past 32 bits: only the
                               // comment's text
      {"кошка", V{0}},         // the root, which has no move, by its comment
      {"КОШКА", V{0}},
      {"STRASSE", V{0}},  // full case folding: ß is ss
      {"straße", V{0}},
      {"", V{}},
      {" \t ", V{}},
  };
  for (const Case& c : cases) EXPECT_EQ(numbers(c.query), c.expected) << c.query;
}

TEST_F(FindMatches, NodesCutOffFromTheTreeAndStaleKeysAreNeverListed) {
  const auto all = game_->all_nodes();
  game::NodeKey leaf = game_->root();
  for (auto k : all) {
    if (game_->node(k).comment().value_or("").starts_with("99999")) leaf = k;
  }
  ASSERT_NE(leaf, game_->root());
  game::History history;
  ASSERT_TRUE(history.apply(*game_, leaf, game::DeleteNode{leaf}));
  EXPECT_TRUE(search::find_matches(*game_, all, "99999999999").empty());
  EXPECT_TRUE(search::find_matches(*game_, std::vector<game::NodeKey>{leaf}, "cd").empty());
  EXPECT_FALSE(search::node_matches(*game_, leaf, "stones"));
}

TEST_F(FindMatches, HitsKeepTheOrderOfTheListGiven) {
  auto keys = game_->all_nodes();
  std::reverse(keys.begin(), keys.end());
  const auto hits = search::find_matches(*game_, keys, "e5");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(game_->node(hits[0]).comment(), std::optional<std::string>("again"));
  EXPECT_EQ(game_->node(hits[1]).comment(), std::nullopt);
}

}  // namespace
}  // namespace tavro::app::files
