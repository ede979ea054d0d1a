/*
 * These tests write a small game through the SGF property code, read the result back, and compare
 * properties and figures. A Fixture supplies the game and an AnalysisStore filled by node key
 * supplies the analysis. write_all turns the two into a node tree, and document::to_sgf_text turns
 * them into text that read_back parses again. The load tests go the other way, from properties set
 * on the nodes, through load_analysis, to a store and a list of failures. The origin of a node's
 * analysis decides whether its properties are written anew or kept.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "record_fixtures.h"
#include "review/sgf/tavro.h"
#include "sgf/parser.h"

namespace tavro::review {
namespace {

using payload::IncludeMaps;

// A 9 x 9 game: root, B at (2,2), W at (6,6), B at (2,6); a variation W at (4,4) under the first
// move.
struct Fixture {
  // The constructor adds nodes to this game, so it is declared ahead of the keys that name them.
  game::Game game = game::Game::create(9, 9, game::RuleSet{}, 6.5);
  NodeKey root, b1, w2, b3, var;
  Fixture() {
    root = game.root();
    b1 = game.add_child(root, 0, {{"B", {"cc"}}});
    w2 = game.add_child(b1, 0, {{"W", {"gg"}}, {"C", {"a comment"}}});
    b3 = game.add_child(w2, 0, {{"B", {"cg"}}});
    // Index 1 makes this the second child of b1. The tests reach it as child(b1, 1), and tree
    // order puts it after w2 and b3.
    var = game.add_child(b1, 1, {{"W", {"ee"}}});
    game.refresh_from(root);
  }
};

// Builds a complete analysis for the 9 x 9 board: 81 ownership values, one for each point, and 82
// policy values, the 81 points and the pass. The one candidate leads by one more than the root.
NodeAnalysis own_analysis(double winrate, double lead) {
  NodeAnalysis a = test::with_root(lead, winrate, 400);
  a.ownership = std::vector<float>(81, 0.25f);
  a.policy = std::vector<float>(82, 0.01f);
  a.candidates.emplace(Vertex::at(4, 4), test::candidate(Vertex::at(4, 4), 0, lead + 1, 0.2, 300));
  return a;
}

// The reference points into n, so the tree has to outlive it. A missing child throws from at()
// instead of reading past the end.
const game::SgfNode& child(const game::SgfNode& n, std::size_t i) { return n.children.at(i); }

TEST(RecordAnalysis, WritesOwnAnalysisAndKeepsImportedProperties) {
  Fixture f;
  AnalysisStore store;
  store.analyses[f.b1] = own_analysis(0.5, -3.25);
  NodeAnalysis kt;
  kt.origin = AnalysisOrigin::Katrain;
  store.analyses[f.w2] = kt;
  // Candidates without root figures: there is enough to write TVA, but no winrate or lead from
  // which SBKV and SBKS could be made.
  NodeAnalysis no_root;
  no_root.origin = AnalysisOrigin::Engine;
  no_root.candidates.emplace(Vertex::pass(), test::candidate(Vertex::pass(), 0, 0));
  store.analyses[f.var] = no_root;
  store.models = {"model-b", "model-a"};

  // What a KaTrain node and a stale own node carried when read.
  auto props = f.game.node(f.w2).properties;
  props.push_back({"KT", {"one", "two", "three"}});
  f.game.set_properties(f.w2, props);
  // b3 has no entry in the store, so its old TVA and SBKV must go and the move must stay. var does
  // have an entry, but one without root figures, so its old SBKV and SBKS must not survive beside
  // the new TVA.
  f.game.set_properties(f.b3, {{"B", {"cg"}}, {"TVA", {"old"}}, {"SBKV", {"1.00"}}});
  f.game.set_properties(f.var, {{"W", {"ee"}}, {"SBKV", {"3.00"}}, {"SBKS", {"1.00"}}});

  game::SgfNode tree = sgf_props::write_all(f.game, store, IncludeMaps::Yes);
  EXPECT_EQ(*tree.first_value("AP"), "tavro:0.6.2");
  EXPECT_EQ(*tree.first_value("CA"), "UTF-8");
  // The names went in as b, a and come out sorted.
  EXPECT_EQ(*tree.get("TVN"), (std::vector<std::string>{"model-a", "model-b"}));

  const game::SgfNode& b1 = child(tree, 0);
  EXPECT_TRUE(b1.has("TVA"));
  // The winrate is a fraction in the store and a percentage in the file, so 0.5 becomes 50.00. The
  // lead is written unscaled.
  EXPECT_EQ(*b1.first_value("SBKV"), "50.00");
  EXPECT_EQ(*b1.first_value("SBKS"), "-3.25");
  const game::SgfNode& w2 = child(b1, 0);
  EXPECT_EQ(w2.properties, props);  // the KaTrain node as read
  const game::SgfNode& b3 = child(w2, 0);
  EXPECT_EQ(b3.properties, (game::PropertyList{{"B", {"cg"}}}));  // no analysis any more
  const game::SgfNode& var = child(b1, 1);
  EXPECT_TRUE(var.has("TVA"));
  EXPECT_FALSE(var.has("SBKV"));
  EXPECT_FALSE(var.has("SBKS"));
}

TEST(RecordAnalysis, SabakiOnlySaveWritesNoModels) {
  Fixture f;
  // set_properties takes the whole list, so the lambda copies what the root already has and adds
  // to it.
  f.game.set_properties(f.root, [&] {
    auto p = f.game.node(f.root).properties;
    p.push_back({"TVN", {"stale"}});
    return p;
  }());
  AnalysisStore store;
  NodeAnalysis s;
  s.origin = AnalysisOrigin::Sabaki;
  store.analyses[f.b1] = s;
  store.models = {"m"};
  game::SgfNode tree = sgf_props::write_all(f.game, store, IncludeMaps::Yes);
  // One check covers two cases: the stale TVN of the root is removed, and the store's model "m" is
  // not written, because no node carries the program's own analysis.
  EXPECT_FALSE(tree.has("TVN"));
}

// Reads every node of SGF text back, in the order of the given keys' positions.
std::vector<sgf_props::NodeRead> read_back(const std::string& text, std::uint8_t size) {
  auto parsed = sgf::parse(text);
  // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
  // here and the empty list is returned below.
  EXPECT_TRUE(parsed);
  std::vector<sgf_props::NodeRead> out;
  if (!parsed) return out;
  const sgf::SgfNode& root = parsed->games.at(0);
  auto props_of = [](const sgf::SgfNode& n) {
    game::PropertyList p;
    for (const auto& q : n.properties) p.push_back({q.id, q.values});
    return p;
  };
  game::PropertyList root_props = props_of(root);
  // The stack holds pointers into parsed, which stays alive and unchanged for the whole loop.
  std::vector<const sgf::SgfNode*> stack{&root};
  while (!stack.empty()) {
    const sgf::SgfNode* n = stack.back();
    stack.pop_back();
    out.push_back(sgf_props::read_node(props_of(*n), root_props, size, size));
    // Pushed in reverse so that the first child is popped first. For b1 that means var, then w2 go
    // on the stack; w2 and its child b3 are then read before var.
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(&*it);
  }
  return out;
}

TEST(RecordAnalysis, SavedAnalysisReadsBackEqual) {
  Fixture f;
  AnalysisStore store;
  store.analyses[f.b1] = own_analysis(0.625, 1.5);
  store.analyses[f.b3] = own_analysis(0.25, -7.0);
  ExploredLine line{{Vertex::at(1, 1), Vertex::pass()}, own_analysis(0.5, 0.0)};
  store.explored[f.b1].emplace(line.moves, line.analysis);
  // Added second, yet expected first when read back, since (0,0) sorts before (1,1).
  store.explored[f.b1].emplace(std::vector<Vertex>{Vertex::at(0, 0)}, own_analysis(0.75, 2.0));
  std::string text = document::to_sgf_text(f.game, &store, IncludeMaps::Yes);
  auto reads = read_back(text, 9);
  ASSERT_EQ(reads.size(), 5u);  // root, b1, w2, b3, var in tree order
  EXPECT_FALSE(reads[0]);
  // A read has two layers: the outer one is empty if the node has no analysis, and the inner one
  // holds either the analysis or an error. Both are checked before the value is used.
  ASSERT_TRUE(reads[1] && *reads[1]);
  const auto& b1 = **reads[1];
  NodeAnalysis expected = store.analyses[f.b1];
  expected.origin = AnalysisOrigin::Saved;
  // The winrate may come back off by as much as 1/65535, about 0.000015, while the lead has to
  // match exactly.
  EXPECT_NEAR(b1.analysis.root->winrate, 0.625, 1.0 / 65535);
  EXPECT_EQ(b1.analysis.root->score_lead, 1.5);
  EXPECT_EQ(b1.analysis.candidates.size(), 1u);
  EXPECT_EQ(b1.analysis.candidates.at(Vertex::at(4, 4)).pv,
            expected.candidates.at(Vertex::at(4, 4)).pv);
  EXPECT_EQ(b1.analysis.ownership->size(), 81u);
  ASSERT_EQ(b1.lines.size(), 2u);
  EXPECT_EQ(b1.lines[0].moves, (std::vector<Vertex>{Vertex::at(0, 0)}));  // sorted by moves
  EXPECT_EQ(b1.lines[1].moves, line.moves);
  EXPECT_FALSE(reads[2]);
  ASSERT_TRUE(reads[3] && *reads[3]);
  EXPECT_EQ((**reads[3]).analysis.root->score_lead, -7.0);

  // Without maps the payload has none.
  auto lean = read_back(document::to_sgf_text(f.game, &store, IncludeMaps::No), 9);
  EXPECT_FALSE((**lean[1]).analysis.ownership);
}

TEST(RecordAnalysis, SaveWithoutAnalysisStripsEveryProgramsProperties) {
  Fixture f;
  f.game.set_properties(f.b1, {{"B", {"cc"}}, {"LZ", {"KataGo 50 10"}}, {"SBKV", {"50"}}});
  f.game.set_properties(f.w2, {{"W", {"gg"}}, {"TVA", {"x"}}, {"KT", {"a", "b", "c"}}});
  // A null store asks for a save without analysis. KT goes too here, although a save with analysis
  // keeps an imported KaTrain node as it was read.
  std::string text = document::to_sgf_text(f.game, nullptr, IncludeMaps::Yes);
  for (const char* id : {"LZ[", "LZOP[", "TVA[", "SBKV[", "KT["})
    EXPECT_EQ(text.find(id), std::string::npos) << id;
  EXPECT_NE(text.find("AP[tavro:0.6.2]"), std::string::npos);
  EXPECT_NE(text.find("W[gg]"), std::string::npos);
}

TEST(RecordAnalysis, ReadDispatchPrefersTvaAndReportsItsFailure) {
  game::PropertyList root;
  // TVA decides the result even when it cannot be decoded: the good SBKV beside it is not used in
  // its place, so the failure reaches the caller.
  game::PropertyList both{{"B", {"dd"}}, {"TVA", {"not base85 \""}}, {"SBKV", {"50"}}};
  auto r = sgf_props::read_node(both, root, 19, 19);
  ASSERT_TRUE(r && !*r);
  EXPECT_EQ(version_error_text(r->error()), "TVA: not base85");
  auto s = sgf_props::read_node({{"B", {"dd"}}, {"SBKV", {"50"}}}, root, 19, 19);
  ASSERT_TRUE(s && *s);
  EXPECT_EQ((**s).analysis.origin, AnalysisOrigin::Sabaki);
  EXPECT_FALSE(sgf_props::read_node({{"B", {"dd"}}}, root, 19, 19));
}

TEST(RecordAnalysis, UnreadableAnalysisSurvivesTheSave) {
  Fixture f;
  // A payload of a newer format version, and broken KaTrain analysis next to Sabaki's figures.
  std::string newer = wire::base85_encode(wire::Bytes{3, 0, 1, 2, 3});
  f.game.set_properties(f.b1,
                        {{"B", {"cc"}}, {"TVA", {newer}}, {"SBKV", {"61.00"}}, {"SBKS", {"2.00"}}});
  f.game.set_properties(f.w2, {{"W", {"gg"}}, {"KT", {"broken"}}, {"SBKV", {"40"}}});
  auto loaded = sgf_props::load_analysis(f.game);
  // Both nodes also carry SBKV, but neither falls back to it: each counts as a failure and the
  // store gets no analysis.
  ASSERT_EQ(loaded.failures.size(), 2u);
  EXPECT_EQ(loaded.failures[0].node, f.b1);
  EXPECT_EQ(loaded.failures[0].move_number, 1u);
  EXPECT_EQ(version_error_text(loaded.failures[0].error),
            "analysis format version 3 is not one this build reads");
  EXPECT_TRUE(loaded.store.analyses.empty());

  game::SgfNode tree = sgf_props::write_all(f.game, loaded.store, IncludeMaps::Yes);
  // The store has no entry for either node, yet their properties are written back unchanged,
  // Sabaki's figures included.
  EXPECT_EQ(child(tree, 0).properties, f.game.node(f.b1).properties);
  EXPECT_EQ(child(child(tree, 0), 0).properties, f.game.node(f.w2).properties);

  // Once the engine has analysed the node, the program's own analysis replaces it.
  loaded.store.analyses[f.b1] = own_analysis(0.5, 0.5);
  tree = sgf_props::write_all(f.game, loaded.store, IncludeMaps::Yes);
  EXPECT_NE(*child(tree, 0).first_value("TVA"), newer);
}

TEST(RecordAnalysis, LoadReadsOtherProgramsAndModels) {
  Fixture f;
  auto root = f.game.node(f.root).properties;
  // Four values give two models: the blanks around a name are trimmed, the empty value is skipped
  // and the repeated name counts once.
  root.push_back({"TVN", {" model-a ", "", "model-a", "model-b"}});
  root.push_back({"KTV", {"1.0"}});
  // Lizzie's figures of a node without a move, and Sabaki's alone after other properties.
  root.push_back({"LZOP", {"KataGo 45 100"}});
  f.game.set_properties(f.root, root);
  f.game.set_properties(
      f.b1, {{"B", {"cc"}},
             {"KT", test::kt_values(R"({"root": {"winrate": 0.4, "scoreLead": -1}})", 81)}});
  f.game.set_properties(f.w2, {{"W", {"gg"}}, {"LZ", {"KataGo 45 100"}}});
  f.game.set_properties(f.b3, {{"B", {"cg"}}, {"C", {"a comment"}}, {"SBKV", {"30"}}});
  auto loaded = sgf_props::load_analysis(f.game);
  EXPECT_TRUE(loaded.failures.empty());
  EXPECT_EQ(loaded.store.analyses.at(f.root).origin, AnalysisOrigin::Lizzie);
  EXPECT_EQ(loaded.store.analyses.at(f.b3).origin, AnalysisOrigin::Sabaki);
  // root, b1, w2 and b3 have one each; var carries no analysis property.
  EXPECT_EQ(loaded.store.analyses.size(), 4U);
  EXPECT_EQ(loaded.store.models, (std::set<std::string>{"model-a", "model-b"}));
  EXPECT_EQ(loaded.store.analyses.at(f.b1).origin, AnalysisOrigin::Katrain);
  EXPECT_EQ(loaded.store.analyses.at(f.w2).origin, AnalysisOrigin::Lizzie);
  // The 45 in the text comes back as 0.55, which is 1 - 0.45, so the reader turns the percentage
  // round for this node.
  EXPECT_DOUBLE_EQ(loaded.store.analyses.at(f.w2).root->winrate, 0.55);
}

TEST(RecordAnalysis, TwoDecimals) {
  EXPECT_EQ(sgf_props::two_decimals(50.0), "50.00");
  EXPECT_EQ(sgf_props::two_decimals(-3.25), "-3.25");
  // Rounded, not cut off: the third decimal is 5 and more digits follow, so 12.345678 becomes
  // 12.35.
  EXPECT_EQ(sgf_props::two_decimals(12.345678), "12.35");
}

}  // namespace
}  // namespace tavro::review
