#include "app/files/search.h"

#include "app/files/record.h"
#include "support.h"

namespace tavro::files {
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
}  // namespace tavro::files
