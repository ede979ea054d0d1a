// Which positions each analysis revision changed: what a view that last looked at one revision
// must read again, and when it must read everything.
#include "review/analysis_changes.h"

#include <gtest/gtest.h>

#include <vector>

using tavro::game::NodeKey;
using tavro::review::AnalysisChanges;

namespace {
NodeKey n(std::uint32_t i) { return NodeKey{i, 1}; }
}  // namespace

TEST(AnalysisChanges, NamesTheNodesChangedSinceARevisionEachOnce) {
  AnalysisChanges c;
  c.record(1, std::vector{n(1), n(2)});
  c.record(2, std::vector{n(3)});
  c.record(3, std::vector{n(2), n(4)});
  struct Case {
    std::uint64_t seen;
    std::vector<NodeKey> nodes;
  };
  const Case cases[] = {
      {0, {n(1), n(2), n(3), n(4)}},
      {1, {n(3), n(2), n(4)}},
      {2, {n(2), n(4)}},
      {3, {}},
  };
  for (const auto& k : cases) {
    const auto got = c.since(k.seen, 3);
    ASSERT_TRUE(got) << k.seen;
    EXPECT_EQ(*got, k.nodes) << k.seen;
  }
}

TEST(AnalysisChanges, ARevisionItWasNotToldOfMeansEverything) {
  AnalysisChanges c;
  c.record(1, std::vector{n(1)});
  // Revision 2 changed what it liked (analysis cleared, say); 3 was an answer again.
  EXPECT_FALSE(c.since(1, 2));  // the counter is past the log
  c.record(3, std::vector{n(5)});
  EXPECT_FALSE(c.since(0, 3));
  EXPECT_FALSE(c.since(1, 3));
  EXPECT_EQ(c.since(2, 3), std::vector{n(5)});
  // A view ahead of the counter (another document's count) reads everything.
  EXPECT_FALSE(c.since(7, 3));
}

TEST(AnalysisChanges, ANodesRevisionMovesOnlyWithItsOwnChanges) {
  AnalysisChanges c;
  c.record(1, std::vector{n(1)});
  c.record(2, std::vector{n(2)});
  const auto one = c.of(n(1), 2);
  const auto two = c.of(n(2), 2);
  c.record(3, std::vector{n(2)});
  EXPECT_EQ(c.of(n(1), 3), one);
  EXPECT_NE(c.of(n(2), 3), two);
  // Unrecorded revisions move every node's.
  EXPECT_NE(c.of(n(1), 4), one);
  c.record(5, std::vector{n(2)});
  const auto after = c.of(n(1), 5);
  EXPECT_NE(after, one);
  c.record(6, std::vector{n(3)});
  EXPECT_EQ(c.of(n(1), 6), after);
}

TEST(AnalysisChanges, ACounterThatStartsOverStartsTheLogOver) {
  AnalysisChanges c;
  c.record(4, std::vector{n(1)});
  c.record(2, std::vector{n(9)});  // a new document's count
  EXPECT_EQ(c.since(1, 2), std::vector{n(9)});
  EXPECT_FALSE(c.since(0, 2));  // revision 1 of it is not known
  c.clear();
  c.record(1, std::vector{n(3)});
  EXPECT_EQ(c.since(0, 1), std::vector{n(3)});
}

TEST(AnalysisChanges, ALongStreamKeepsItsRecentPastOnly) {
  AnalysisChanges c;
  std::uint64_t r = 0;
  while (r < 3 * AnalysisChanges::MOST_KEPT) {
    ++r;
    c.record(r, std::vector{n(static_cast<std::uint32_t>(r % 300)), n(1000)});
  }
  EXPECT_FALSE(c.since(1, r));  // dropped long ago: everything
  const auto recent = c.since(r - 2, r);
  ASSERT_TRUE(recent);
  EXPECT_EQ(*recent, (std::vector{n(static_cast<std::uint32_t>((r - 1) % 300)), n(1000),
                                  n(static_cast<std::uint32_t>(r % 300))}));
}
