// The findings list under the filter, the walk over it and the findings box's figures.
#include "review/findings_list.h"

#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "review/findings_by_place.h"

using namespace tavro::review;
using namespace tavro::review::test;

namespace {
std::vector<NodeKey> keys(std::size_t n) {
  std::vector<NodeKey> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(key(std::uint32_t(i)));
  return out;
}
std::vector<NodeKey> at(std::initializer_list<std::uint32_t> indices) {
  std::vector<NodeKey> out;
  for (auto i : indices) out.push_back(key(i));
  return out;
}
}  // namespace

TEST(FindingTarget, StepsLandBeforeTheFindingAndNeverWrap) {
  const auto line = keys(11);
  const auto found = at({7, 3, 4});  // any order; the walk sorts by line position
  struct Case {
    std::size_t from;
    bool forward;
    std::optional<std::size_t> to;
  };
  const Case cases[] = {
      {0, true, 2},
      {2, true, 3},  // already before finding 1 (move 3): before finding 2
      {3, true, 6},
      {6, true, std::nullopt},
      {10, true, std::nullopt},
      {8, false, 6},
      {7, false, 6},  // the current move is a finding: its own position
      {6, false, 3},
      {3, false, 2},
      {2, false, std::nullopt},
      {0, false, std::nullopt},
      {11, true, std::nullopt},  // off the line
  };
  for (const auto& c : cases) {
    EXPECT_EQ(finding_target(line, c.from, found, c.forward), c.to)
        << "from " << c.from << (c.forward ? " forward" : " backward");
  }
  EXPECT_EQ(finding_target(line, 0, {}, true), std::nullopt);
}

TEST(FindingsStatus, TheBoxCountsTheNextMoveFirst) {
  // Ten findings on moves 2, 4, ..., 20; then finding 3 is move 6 and finding 4 is move 8.
  const auto line = keys(25);
  std::vector<NodeKey> found;
  for (std::uint32_t i = 2; i <= 20; i += 2) found.push_back(key(i));
  struct Case {
    std::optional<std::size_t> current;
    std::optional<std::size_t> at;
  };
  const Case cases[] = {{5, 3}, {6, 3}, {1, 1}, {21, std::nullopt}, {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    const auto s = findings_status(line, c.current, found);
    EXPECT_EQ(s.total, 10U);
    EXPECT_EQ(s.at, c.at) << (c.current ? *c.current : 999);
  }
  // Finding 3 on move 6 followed at once by finding 4 on move 7: on move 6 the box says 4.
  const auto close = at({2, 4, 6, 7});
  EXPECT_EQ(findings_status(line, 6, close).at, 4U);
  EXPECT_EQ(findings_status(line, 5, close).at, 3U);
  EXPECT_EQ(findings_status(line, 3, {}).total, 0U);
  // A node found twice counts once; a node off the line, or an older version of one, not at all.
  auto odd = at({9, 3, 9, 40});
  odd.push_back(NodeKey{3, key(3).version + 1});
  EXPECT_EQ(findings_status(line, 0, odd).total, 2U);
  EXPECT_EQ(findings_status(line, 8, odd).at, 2U);  // the next move is the second
}

TEST(FindingsStatus, BeforeTheNthFinding) {
  const auto line = keys(9);
  const auto found = at({3, 6});
  EXPECT_EQ(before_finding(line, found, 1), 2U);
  EXPECT_EQ(before_finding(line, found, 2), 5U);
  EXPECT_EQ(before_finding(line, found, 3), std::nullopt);
  EXPECT_EQ(before_finding(line, found, 0), std::nullopt);
}

namespace {
// Six moves; Black's third move (node 5) is the engine's only move and still loses 10 points:
// both a loss and a highlight. White's move 2 loses 8.
struct Fixture {
  GameLine line = alternating_line(6, 9);
  Analyses analyses = analyses_with_losses(line, {0, 8, 0, 0, 10, 0});
  Fixture() {
    auto& parent = analyses[key(4)];
    const Vertex played = line.nodes[5].move->vertex;
    parent.candidates[played] = candidate(played, 0, parent.root->score_lead);
    const Vertex other = Vertex::at(8, 8);
    parent.candidates[other] = candidate(other, 1, parent.root->score_lead - 7);
  }
};
}  // namespace

TEST(FilteredFindings, EachKindAndPlayer) {
  Fixture f;
  const auto classes = MoveClasses::defaults();
  const FindingSettings settings;
  auto nodes = [&](FindingsKindTag tag, std::uint8_t player, std::uint32_t cls = 0) {
    FindingsFilter filter;
    filter.player = player;
    filter.kind = {tag, cls};
    return finding_nodes(filtered_findings(f.line, f.analyses, classes, settings, filter));
  };
  EXPECT_EQ(nodes(FindingsKindTag::Mistakes, COLOUR_EITHER), at({2, 5}));
  EXPECT_EQ(nodes(FindingsKindTag::Highlights, COLOUR_EITHER), at({5}));
  // Counted once under All, so Next Finding from node 4 moves on.
  EXPECT_EQ(nodes(FindingsKindTag::All, COLOUR_EITHER), at({2, 5}));
  EXPECT_EQ(nodes(FindingsKindTag::All, COLOUR_BLACK), at({5}));
  EXPECT_EQ(nodes(FindingsKindTag::All, COLOUR_WHITE), at({2}));
  EXPECT_EQ(nodes(FindingsKindTag::Mistakes, 7), at({2, 5}));  // a bad player byte means both
  // Class: every move of that class, whatever it lost (10 and 8 are class 1, Mistake).
  EXPECT_EQ(nodes(FindingsKindTag::Class, COLOUR_EITHER, 1), at({2, 5}));
  EXPECT_EQ(nodes(FindingsKindTag::Class, COLOUR_EITHER, 5).size(), 4U);
  EXPECT_TRUE(nodes(FindingsKindTag::Class, COLOUR_EITHER, 300).empty());
  FindingsFilter all;
  const auto kept = filtered_findings(f.line, f.analyses, classes, settings, all);
  ASSERT_EQ(kept.size(), 2U);
  EXPECT_EQ(kept[1].kind, FindingKind::Highlight);
  // No analysis at all: nothing, for every kind.
  EXPECT_TRUE(filtered_findings(f.line, {}, classes, settings, all).empty());
  // Zero classes and one class stay safe.
  EXPECT_NO_THROW((void)filtered_findings(f.line, f.analyses, MoveClasses{}, settings, all));
  EXPECT_NO_THROW((void)filtered_findings(f.line, f.analyses, MoveClasses::from_thresholds({1}),
                                          settings, all));
}

namespace {
bool same_findings(const std::vector<Finding>& a, const std::vector<Finding>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto& x = a[i];
    const auto& y = b[i];
    if (x.kind != y.kind || x.only_move != y.only_move || x.margin != y.margin ||
        !(x.node == y.node) || x.loss != y.loss || x.winrate_loss != y.winrate_loss ||
        x.move_class != y.move_class || x.move_number != y.move_number || x.visits != y.visits ||
        !(x.move == y.move))
      return false;
  }
  return true;
}

// A position's analysis drawn from the generator: sometimes none, sometimes a root alone, else
// candidates (the played move among them, often the best) and a policy.
void draw_analysis(Analyses& analyses, const GameLine& line, std::size_t i, std::mt19937& rng) {
  const auto& node = line.nodes[i];
  std::uniform_int_distribution<int> pick(0, 9);
  const int shape = pick(rng);
  if (shape == 0) {
    analyses.erase(node.node);
    return;
  }
  std::uniform_real_distribution<double> score(-15, 15);
  auto a = with_root(score(rng), 0.5, 50 + 10 * static_cast<std::uint32_t>(pick(rng)));
  if (shape >= 3 && i + 1 < line.nodes.size()) {
    const Vertex next = line.nodes[i + 1].move->vertex;
    const double lead = a.root->score_lead;
    a.candidates[next] = candidate(next, shape % 2 ? 0 : 1, lead);
    const Vertex other = Vertex::at(0, 0);
    a.candidates[other] = candidate(other, shape % 2 ? 1 : 0, lead - score(rng) / 3);
    std::vector<float> policy(std::size_t(line.width) * line.height + 1);
    for (auto& p : policy) p = static_cast<float>(pick(rng)) / 10;
    a.policy = std::move(policy);
  }
  analyses[node.node] = std::move(a);
}
}  // namespace

// The findings kept by place and read again only where answers changed list the same findings as
// the line's read from scratch, for every kind and player, after every round of answers.
TEST(FilteredFindings, ByPlaceUpdatedEqualsRebuilt) {
  const GameLine line = alternating_line(60, 9);
  const auto classes = MoveClasses::defaults();
  FindingSettings settings;
  settings.findings_target = 4;
  std::mt19937 rng(61);
  Analyses analyses;
  for (std::size_t i = 0; i < line.nodes.size(); ++i) draw_analysis(analyses, line, i, rng);
  auto places = findings_by_place(line, analyses, classes, settings);
  std::vector<FindingsFilter> filters;
  for (std::uint8_t player : {COLOUR_BLACK, COLOUR_WHITE, COLOUR_EITHER, std::uint8_t{7}}) {
    for (auto kind : {FindingsKind{FindingsKindTag::All, 0},
                      {FindingsKindTag::Mistakes, 0},
                      {FindingsKindTag::Highlights, 0},
                      {FindingsKindTag::Class, 1},
                      {FindingsKindTag::Class, 5},
                      {FindingsKindTag::Class, 300}}) {
      FindingsFilter f;
      f.player = player;
      f.kind = kind;
      filters.push_back(f);
    }
  }
  std::uniform_int_distribution<std::size_t> place(0, line.nodes.size() - 1);
  std::size_t found = 0;
  for (int round = 0; round < 40; ++round) {
    // Answers for a few positions: their places and the moves played from them are read again.
    std::vector<std::size_t> changed;
    for (int k = 0; k < 1 + round % 4; ++k) {
      const std::size_t i = place(rng);
      draw_analysis(analyses, line, i, rng);
      changed.push_back(i);
      if (i + 1 < line.nodes.size()) changed.push_back(i + 1);
    }
    refind_places(places, line, analyses, classes, settings, changed);
    for (const auto& filter : filters) {
      const auto whole = filtered_findings(line, analyses, classes, settings, filter);
      found += whole.size();
      EXPECT_TRUE(same_findings(filtered_findings(places, classes, settings, filter), whole))
          << "round " << round << ", player " << int(filter.player) << ", kind "
          << int(filter.kind.tag) << "/" << filter.kind.class_index;
    }
  }
  EXPECT_GT(found, 100U);  // the rounds made findings of every kind to compare
  // Places made for another line are read again from scratch by the caller; a place past the
  // line is ignored.
  const std::size_t far[] = {line.nodes.size() + 3};
  EXPECT_NO_THROW(refind_places(places, line, analyses, classes, settings, far));
}

// The list by place against a plain vector of optional findings, over random sets, clears,
// growing, shrinking and clearing: a place's finding, the findings in place order, and a place
// past the end, after every step (the list shares its room between places, and a slot freed by
// one place must never show at another).
TEST(PlaceFindingList, BehavesAsAVectorOfOptionalFindings) {
  std::mt19937 rng(7);
  PlaceFindingList list;
  std::vector<std::optional<Finding>> model;
  auto finding = [](std::uint32_t n) {
    Finding f;
    f.move_number = n;
    f.loss = n * 0.5;
    return f;
  };
  for (int step = 0; step < 4000; ++step) {
    const unsigned what = rng() % 20;
    const std::size_t place = model.empty() ? 0 : rng() % (model.size() + 2);
    if (what < 10) {
      list.set(place, finding(static_cast<std::uint32_t>(step)));
      if (place < model.size()) model[place] = finding(static_cast<std::uint32_t>(step));
    } else if (what < 16) {
      list.set(place, std::nullopt);
      if (place < model.size()) model[place].reset();
    } else if (what < 19) {
      const std::size_t n = rng() % 40;
      list.resize(n);
      model.resize(n);
    } else {
      const std::size_t n = rng() % 40;
      list.clear_to(n);
      model.assign(n, std::nullopt);
    }
    ASSERT_EQ(list.size(), model.size()) << "step " << step;
    std::vector<std::uint32_t> expected;
    for (std::size_t i = 0; i < model.size(); ++i) {
      const Finding* f = list.at(i);
      ASSERT_EQ(f != nullptr, model[i].has_value()) << "step " << step << " place " << i;
      if (f) {
        EXPECT_EQ(f->move_number, model[i]->move_number) << "step " << step << " place " << i;
        expected.push_back(model[i]->move_number);
      }
    }
    EXPECT_EQ(list.at(model.size()), nullptr);
    std::vector<std::uint32_t> listed;
    list.each([&](const Finding& f) { listed.push_back(f.move_number); });
    ASSERT_EQ(listed, expected) << "step " << step;
  }
}
