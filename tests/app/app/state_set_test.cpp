/*
 * Checks that a StateSet keeps one struct per type, reads as that type's defaults until an update
 * stores it, and shares nothing with another set.
 */
#include "app/core/state_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavro::app {
namespace {

struct Toasts {
  std::size_t hovered = 7;
};
struct Drafts {
  std::vector<std::string> lines;
};

TEST(StateSet, AStructShowsItsDefaultUntilUpdatedAndKeepsItsChanges) {
  StateSet states;
  EXPECT_EQ(states.view<Toasts>().hovered, 7u);
  EXPECT_EQ(states.size(), 0u) << "a view makes nothing";
  states.update<Toasts>([](Toasts& t) { t.hovered = 2; });
  // Starts from the stored 2 and gives 3; an update that began again from the default would give
  // 8.
  states.update<Toasts>([](Toasts& t) { ++t.hovered; });
  EXPECT_EQ(states.view<Toasts>().hovered, 3u);
  EXPECT_EQ(StateSet{}.view<Toasts>().hovered, 7u) << "another set starts from the default";
}

TEST(StateSet, EachTypeHasItsOwnStruct) {
  StateSet states;
  states.update<Drafts>([](Drafts& d) { d.lines.push_back("one"); });
  // Zero differs from the default 7, so the later read can only pass if this update was stored.
  states.update<Toasts>([](Toasts& t) { t.hovered = 0; });
  // Stops the test here if the list is empty, before lines[0] is read.
  ASSERT_EQ(states.view<Drafts>().lines.size(), 1u);
  EXPECT_EQ(states.view<Drafts>().lines[0], "one");
  EXPECT_EQ(states.view<Toasts>().hovered, 0u);
  EXPECT_EQ(states.size(), 2u);
}

}  // namespace
}  // namespace tavro::app
