#include "sgf/parser.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <random>
#include <thread>

#include "sgf/writer.h"
#include "support/thread_clock.h"

namespace tavro::sgf {
namespace {

Collection ok(std::string_view text) {
  auto r = parse(text);
  EXPECT_TRUE(r.has_value()) << text;
  return r ? std::move(*r) : Collection{};
}

SgfNode node(std::vector<Property> props, std::vector<SgfNode> kids = {}) {
  SgfNode n(std::move(props));
  n.children = std::move(kids);
  return n;
}

TEST(Parser, MainLineAndVariations) {
  auto c = ok("(;FF[4]GM[1];B[pd];W[dp])");
  ASSERT_EQ(c.games.size(), 1u);
  EXPECT_TRUE(c.warnings.empty());
  EXPECT_EQ(c.games[0],
            node({{"FF", {"4"}}, {"GM", {"1"}}}, {node({{"B", {"pd"}}}, {node({{"W", {"dp"}}})})}));

  auto v = ok("(;B[aa](;W[bb])(;W[cc]))");
  EXPECT_EQ(v.games[0], node({{"B", {"aa"}}}, {node({{"W", {"bb"}}}), node({{"W", {"cc"}}})}));
  auto one = ok("(;B[aa];W[bb](;B[cc]))");
  EXPECT_EQ(one.games[0], node({{"B", {"aa"}}}, {node({{"W", {"bb"}}}, {node({{"B", {"cc"}}})})}));
}

struct RepairCase {
  std::string text;
  std::vector<Warning> warnings;
};

TEST(Parser, RepairsAndWarnings) {
  std::vector<RepairCase> cases{
      {"x (;B[aa]) ; (;W[bb]) )", {{StrayToken{}, 11}, {StrayToken{}, 22}}},
      {"(B[aa])", {{MissingSemicolon{}, 1}}},
      {"(;B[aa]", {{UnexpectedEnd{}, 7}}},
      {"(;B[aa](;W[bb]", {{UnexpectedEnd{}, 14}, {UnexpectedEnd{}, 14}}},
      {"(;B[aa]()(;W[bb]))", {{EmptyVariation{}, 9}}},
      {"((;B[aa])(;W[bb]))", {{EmptyVariationNode{}, 18}}},
      {"(;B[aa](;W[bb]);B[cc])",
       {{UnexpectedToken{"Semicolon"}, 15},
        {UnexpectedToken{"Ident(\"B\")"}, 16},
        {UnexpectedToken{"Value(\"cc\")"}, 17}}},
      {"(;B C[x])", {{NoValue{"B"}, 2}}},
      {"(;[x])", {{ValueWithoutKey{}, 2}}},
      {"(;B[aa]B[bb])", {{ExtraValues{"B", 2}, 2}}},
      {"(;KM[abc])", {{NotOfType{"KM", "abc", KindTag::Real}, 4}}},
      {"(;XX[1])", {}},
      {"(;KM[x]B)", {{NotOfType{"KM", "x", KindTag::Real}, 4}, {NoValue{"B"}, 7}}},
      {"(;B[zz1]B[aa]KM[q])",
       {{ExtraValues{"B", 2}, 2},
        {NotOfType{"B", "zz1", KindTag::Move}, 3},
        {NotOfType{"KM", "q", KindTag::Real}, 15}}},
  };
  for (auto const& c : cases) {
    auto r = ok(c.text);
    EXPECT_EQ(r.warnings, c.warnings) << c.text;
  }
}

// A parenthesis outside a game opens one only before a node, a variation or a property: the
// "(JST)" of a mail header before the record is stray text, not an empty first game.
TEST(Parser, GamesStartOnlyWhereANodeFollows) {
  struct Case {
    const char* text;
    std::size_t games;
  };
  const Case cases[] = {
      {"Date: Mon, 1 Jan 2024 10:00 +0900 (JST)\n(;B[aa])", 1},
      {"( JST ) (\n ;B[aa])", 1},
      {"(B[aa])", 1},
      {"((;B[aa]))", 1},
      {"(;B[aa])(x)(;W[bb])", 2},
  };
  for (const auto& c : cases) {
    auto r = ok(c.text);
    EXPECT_EQ(r.games.size(), c.games) << c.text;
  }
  EXPECT_EQ(ok(cases[0].text).games[0], node({{"B", {"aa"}}}));
}

// Nodes of one property with one value are built by a shorter path than the others; both
// must give the same properties, in first-occurrence order, with their values in text order.
TEST(Parser, NodesOfEveryShapeKeepTheirProperties) {
  struct ShapeCase {
    std::string text;
    std::vector<Property> properties;  // of the first node
  };
  std::vector<ShapeCase> cases{
      {"(;B[aa])", {{"B", {"aa"}}}},
      {"(;B[aa]", {{"B", {"aa"}}}},
      {"(;AddBlack[aa])", {{"AB", {"aa"}}}},
      {"(;C[a\\]b\\\nc\r\nd])", {{"C", {"a]bc\nd"}}}},
      {"(;AB[aa][bb][cc])", {{"AB", {"aa", "bb", "cc"}}}},
      {"(;B[aa]C[x]B[bb])", {{"B", {"aa", "bb"}}, {"C", {"x"}}}},
      {"(;B[aa]C[x]AddBlack[cc][dd]AB[ee];W[bb])",
       {{"B", {"aa"}}, {"C", {"x"}}, {"AB", {"cc", "dd", "ee"}}}},
      {"(;B[aa]b[bb]C[x])", {{"B", {"aa", "bb"}}, {"C", {"x"}}}},
      {"(;B C[x])", {{"C", {"x"}}}},
      {"(;[x]B[aa])", {{"B", {"aa"}}}},
      {"(;B[aa][x]W)", {{"B", {"aa", "x"}}}},
  };
  for (auto const& c : cases) {
    auto r = ok(c.text);
    ASSERT_FALSE(r.games.empty()) << c.text;
    EXPECT_EQ(std::vector<Property>(r.games[0].properties), c.properties) << c.text;
  }
  // The node after a single-property node starts where that one ended.
  auto chain = ok("(;B[aa];W[bb]C[c];B[cc])");
  EXPECT_EQ(chain.games[0],
            node({{"B", {"aa"}}}, {node({{"W", {"bb"}}, {"C", {"c"}}}, {node({{"B", {"cc"}}})})}));
}

// The warnings without their offsets, which move when text is inserted.
std::vector<WarningDetail> details(std::vector<Warning> const& warnings) {
  std::vector<WarningDetail> out;
  for (auto const& w : warnings) out.push_back(w.detail);
  return out;
}

// A run of small letters after a semicolon is skipped, and it keeps the node after it off the
// shortcut for nodes of one plain property; trees and warnings must not change.
std::string off_the_shortcut(std::string_view text) {
  std::string out;
  bool in_value = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char const c = text[i];
    out.push_back(c);
    if (in_value) {
      if (c == '\\' && i + 1 < text.size())
        out.push_back(text[++i]);
      else if (c == ']')
        in_value = false;
    } else if (c == '[') {
      in_value = true;
    } else if (c == ';') {
      out += "q";
    }
  }
  return out;
}

void expect_same_reading(std::string const& text) {
  auto fast = parse(text);
  auto slow = parse(off_the_shortcut(text));
  ASSERT_EQ(fast.has_value(), slow.has_value()) << text;
  if (!fast) return;
  ASSERT_EQ(fast->games.size(), slow->games.size()) << text;
  for (std::size_t i = 0; i < fast->games.size(); ++i)
    EXPECT_EQ(fast->games[i], slow->games[i]) << text;
  EXPECT_EQ(details(fast->warnings), details(slow->warnings)) << text;
}

TEST(Parser, ShortcutForPlainNodesReadsAsTheFullReader) {
  std::vector<std::string> cases{
      "(;B[pd];W[dp])",
      "(;B[pd] ;W[dp]\n)",
      "(;B [pd]\t;W[])",
      "(;B[pd]x;W[dp])",
      "(;B[pd]C[x])",
      "(;B[p\\]d];W[dp])",
      "(;C[a\r\nb];B[aa])",
      "(;AddBlack[aa])",
      "(;B[pd]",
      "(;B[pd][qq])",
      "(;KM[abc];B[zz1])",
      "(;B[pd](;W[aa])(;W[bb]))",
      "(;B[pd]);W[aa]",
      "(;B[pd]1;W[aa])",
      "(;B[pd]Xy[1];W[aa])",
      "(;BB[pd];W)",
      "(;[pd];W[aa])",
      "(;B[aa];;W[bb])",
      "(;B[",
      "(;B[aa]\n(;W[bb]",
      "(;HA[x];SZ[19];B[tt])",
      "(;B[aa]b[bb])",
      "(;B1[aa];W[bb])",
      "(;Ö[aa];B[bb])",
  };
  for (auto const& c : cases) expect_same_reading(c);

  // Random records of plain and other nodes, with spacing and stray bytes between tokens.
  std::mt19937 rng(11);
  auto pick = [&](std::vector<std::string> const& from) { return from[rng() % from.size()]; };
  std::vector<std::string> const ids{"B", "W", "C", "KM", "AB", "HA", "MN", "XY", "AddWhite", "b"};
  std::vector<std::string> const values{"[pd]",    "[]",     "[tt]",     "[zz1]",    "[6.5]",
                                        "[x\\]y]", "[a\nb]", "[a\r\nb]", "[ab][cd]", "[q"};
  std::vector<std::string> const gaps{"", "", "", " ", "\n", "\t", "1", "x", "é"};
  for (int round = 0; round < 300; ++round) {
    std::string text = "(";
    int const nodes = 1 + static_cast<int>(rng() % 12);
    for (int n = 0; n < nodes; ++n) {
      text += pick(gaps) + ";" + pick(gaps);
      int const props = static_cast<int>(rng() % 4);
      for (int k = 0; k < props; ++k) text += pick(ids) + pick(gaps) + pick(values) + pick(gaps);
      if (rng() % 6 == 0) text += rng() % 2 ? "(" : ")";
    }
    if (rng() % 4 != 0) text += ")";
    expect_same_reading(text);
  }
}

TEST(Parser, RepairedTreesKeepWhatWasRead) {
  auto missing = ok("(B[aa])");
  EXPECT_EQ(missing.games[0], node({{"B", {"aa"}}}));
  auto cut = ok("(;B[aa](;W[bb]");
  EXPECT_EQ(cut.games[0], node({{"B", {"aa"}}}, {node({{"W", {"bb"}}})}));
  auto empty_var = ok("(;B[aa]()(;W[bb]))");
  EXPECT_EQ(empty_var.games[0], node({{"B", {"aa"}}}, {node({{"W", {"bb"}}})}));
  auto no_node = ok("((;B[aa])(;W[bb]))");
  EXPECT_EQ(no_node.games[0], node({}, {node({{"B", {"aa"}}}), node({{"W", {"bb"}}})}));
  auto after = ok("(;B[aa](;W[bb]);B[cc])");
  EXPECT_EQ(after.games[0], node({{"B", {"aa"}}}, {node({{"W", {"bb"}}})}));
  auto novalue = ok("(;B C[x])");
  EXPECT_EQ(novalue.games[0], node({{"C", {"x"}}}));
  auto extra = ok("(;B[aa]B[bb])");
  EXPECT_EQ(extra.games[0], node({{"B", {"aa", "bb"}}}));
  auto bad = ok("(;KM[abc])");
  EXPECT_EQ(bad.games[0], node({{"KM", {"abc"}}}));
}

TEST(Parser, TwoGamesInTextOrder) {
  auto c = ok("(;GN[a])\n(;GN[b])");
  ASSERT_EQ(c.games.size(), 2u);
  EXPECT_EQ(c.games[1], node({{"GN", {"b"}}}));
  EXPECT_TRUE(ok("some words (;GN[a]) more words").warnings.empty());
}

TEST(Parser, Refusals) {
  for (std::string_view t : {"", "()", "no game here", ";B[aa]", "(()())"}) {
    auto r = parse(t);
    ASSERT_FALSE(r.has_value()) << t;
    EXPECT_EQ(r.error(), (SgfError{SgfErrorKind::NoGames, 0})) << t;
  }
  auto r = parse("(;C[x](;C[open");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), (SgfError{SgfErrorKind::UnterminatedValue, 9}));
}

std::string nested(std::size_t levels) {
  std::string s = "(;B[aa]";
  for (std::size_t i = 1; i < levels; ++i) s += "(;W[bb]";
  for (std::size_t i = 0; i < levels; ++i) s += ")";
  return s;
}

TEST(Parser, ThousandNestedVariationsAreATree) {
  // The game tree and 1000 levels of variations below it.
  auto c = ok(nested(1001));
  EXPECT_TRUE(c.warnings.empty());
  std::size_t depth = 1;
  SgfNode const* n = &c.games[0];
  while (!n->children.empty()) {
    n = &n->children[0];
    ++depth;
  }
  EXPECT_EQ(depth, 1001u);
}

TEST(Parser, DeeperLevelsAreFlattenedIntoOneVariation) {
  // Levels 1001 and 1002 are refused; their nodes become one line under the tree at level 1000.
  std::string s = "(;B[aa]";
  for (int i = 1; i < 1000; ++i) s += "(;W[bb]";
  s += "(;C[v1000a])";
  s += "(;C[v1000b](;C[x1](;C[x2];C[x3])))";
  for (int i = 0; i < 1000; ++i) s += ")";
  auto c = ok(s);
  ASSERT_EQ(c.warnings.size(), 2u);
  EXPECT_EQ(c.warnings[0].detail, WarningDetail{NestingTooDeep{1000}});
  EXPECT_EQ(c.warnings[0].offset, s.find("(;C[x1]"));
  EXPECT_EQ(c.warnings[1].offset, s.find("(;C[x2]"));
  SgfNode const* n = &c.games[0];
  for (int i = 1; i < 1000; ++i) n = &n->children[0];
  ASSERT_EQ(n->children.size(), 2u);
  EXPECT_EQ(n->children[0], node({{"C", {"v1000a"}}}));
  EXPECT_EQ(n->children[1],
            node({{"C", {"v1000b"}}},
                 {node({{"C", {"x1"}}}, {node({{"C", {"x2"}}}, {node({{"C", {"x3"}}})})})}));
}

// Runs `f` on a thread with a small stack, so that any recursion over the tree would crash.
template <typename F>
void on_small_stack(F f) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 256 * 1024);
  struct Box {
    F* f;
  } box{&f};
  pthread_t th;
  ASSERT_EQ(pthread_create(
                &th, &attr,
                [](void* p) -> void* {
                  (*static_cast<Box*>(p)->f)();
                  return nullptr;
                },
                &box),
            0);
  pthread_join(th, nullptr);
  pthread_attr_destroy(&attr);
}

TEST(Parser, LongMainLineParsesWritesAndIsFreedWithoutRecursion) {
  std::string text = "(;GM[1]";
  for (int i = 0; i < 200000; ++i) text += (i % 2 == 0) ? ";B[aa]" : ";W[bb]";
  text += ")";
  bool done = false;
  on_small_stack([&] {
    auto c = parse(text);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(count_nodes(c->games[0]), 200001u);
    std::string out = to_string(c->games[0]);
    auto again = parse(out);
    ASSERT_TRUE(again.has_value());
    SgfNode copy = again->games[0];
    EXPECT_EQ(copy.children.size(), 1u);
    // Deep nesting is written and read back on the same small stack.
    auto deep = parse(nested(1001));
    ASSERT_TRUE(deep.has_value());
    auto deep_again = parse(to_string(deep->games[0]));
    ASSERT_TRUE(deep_again.has_value());
    EXPECT_EQ(count_nodes(deep_again->games[0]), 1001u);
    done = true;
  });
  EXPECT_TRUE(done);
}

TEST(Parser, HostileNodesReadInLinearTime) {
  // Thousands of distinct ids in one node, and one id with thousands of ill-typed values.
  std::string ids = "(;";
  for (int i = 0; i < 30000; ++i) {
    ids.push_back(static_cast<char>('A' + i % 26));
    ids.push_back(static_cast<char>('A' + i / 26 % 26));
    ids.push_back(static_cast<char>('A' + i / 676 % 26));
    ids += "[1]";
  }
  ids += "AAA[2])";
  // Processor time, not the clock's: a loaded machine or a sanitizer build only slows it by a
  // factor, where a quadratic read of these inputs would take minutes.
  const double start = tavro::bench_timing::thread_cpu_ms();
  auto a = parse(ids);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->games[0].properties.size(), 17576u);
  EXPECT_EQ(a->games[0].get("AAA")->size(), 3u);
  std::string values = "(;AB";
  for (int i = 0; i < 100000; ++i) values += "[x]";
  values += ")";
  auto b = parse(values);
  ASSERT_TRUE(b.has_value());
  ASSERT_EQ(b->warnings.size(), 100000u);
  EXPECT_EQ(b->warnings.back().offset, 4u + 3u * 99999u);
  // One id written again and again in a node: its values grow without copying them anew.
  std::string repeated = "(;";
  for (int i = 0; i < 100000; ++i) repeated += "C[x]";
  repeated += ")";
  auto d = parse(repeated);
  ASSERT_TRUE(d.has_value());
  ASSERT_EQ(d->games[0].properties.size(), 1u);
  EXPECT_EQ(d->games[0].get("C")->size(), 100000u);
  EXPECT_EQ(d->warnings.size(), 1u);  // C takes one value
  EXPECT_LT(tavro::bench_timing::thread_cpu_ms() - start, 30'000.0);
}

TEST(Parser, LineOfOffset) {
  EXPECT_EQ(line_of_offset("ab\ncd\n", 0), 1u);
  EXPECT_EQ(line_of_offset("ab\ncd\n", 3), 2u);
  EXPECT_EQ(line_of_offset("ab\ncd\n", 99), 3u);
}

TEST(Parser, WarningTexts) {
  EXPECT_EQ((Warning{NestingTooDeep{1000}, 0}).to_string(),
            "variation nesting deeper than 1000; skipped");
  EXPECT_EQ((Warning{ExtraValues{"B", 2}, 0}).to_string(), "B takes one value; kept all 2");
  EXPECT_EQ((Warning{NotOfType{"LB", "x", ValueKind::compose(KindTag::Point, KindTag::Text)}, 0})
                .to_string(),
            "LB is not a point:text: x; kept as written");
  EXPECT_EQ((Warning{FieldNotOfType{"node", "x", KindTag::Number}, 3}).to_string(),
            "node is not a number: x");
}

}  // namespace
}  // namespace tavro::sgf
