// The inline-first list that holds a record node's properties and a property's values.
#include "game/small_list.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "game/property.h"

namespace tavro::game {
namespace {

using Texts = SmallList<std::string>;
using Vec = std::vector<std::string>;

// Long enough that a copy made from a moved-from or destroyed string would show.
const std::string LONG_A(40, 'a');
const std::string LONG_B(40, 'b');

TEST(SmallList, GrowsFromInlineToHeapKeepingOrder) {
  Texts t;
  EXPECT_TRUE(t.empty());
  t.push_back(LONG_A);
  EXPECT_EQ(t.size(), 1u);
  EXPECT_EQ(t.capacity(), 1u);  // the one element is inline
  t.push_back(LONG_B);
  t.emplace_back("c");
  EXPECT_EQ(t, (Vec{LONG_A, LONG_B, "c"}));
  EXPECT_EQ(t.front(), LONG_A);
  EXPECT_EQ(t.back(), "c");
  EXPECT_EQ(t.at(1), LONG_B);
  EXPECT_THROW((void)t.at(3), std::out_of_range);
  t.pop_back();
  EXPECT_EQ(t, (Vec{LONG_A, LONG_B}));
}

TEST(SmallList, AppendingAnElementOfItselfWhileGrowing) {
  // Growing moves the elements; the argument refers to one of them.
  Texts t{LONG_A};
  t.push_back(t[0]);
  EXPECT_EQ(t, (Vec{LONG_A, LONG_A}));
  t.emplace_back(t.back());
  t.assign(2, t[1]);
  EXPECT_EQ(t, (Vec{LONG_A, LONG_A}));
  t.resize(4, t[0]);
  EXPECT_EQ(t, (Vec{LONG_A, LONG_A, LONG_A, LONG_A}));
}

TEST(SmallList, InsertAndEraseAnywhere) {
  struct Case {
    Vec start;
    int at;
    Vec inserted_result;
    Vec erased_result;  // after erasing the element at `at` from the inserted result
  };
  const Case cases[] = {
      {{}, 0, {"x"}, {}},
      {{LONG_A}, 0, {"x", LONG_A}, {LONG_A}},
      {{LONG_A}, 1, {LONG_A, "x"}, {LONG_A}},
      {{LONG_A, LONG_B}, 1, {LONG_A, "x", LONG_B}, {LONG_A, LONG_B}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    Texts t(c.start);
    auto it = t.insert(t.begin() + c.at, std::string("x"));
    EXPECT_EQ(*it, "x");
    EXPECT_EQ(t, c.inserted_result);
    it = t.erase(t.begin() + c.at);
    EXPECT_EQ(it, t.begin() + c.at);
    EXPECT_EQ(t, c.erased_result);
  }
  Texts t{"a", "b", "c", "d"};
  t.erase(t.begin() + 1, t.begin() + 3);
  EXPECT_EQ(t, (Vec{"a", "d"}));
  const Vec more{"p", "q"};
  t.insert(t.begin() + 1, more.begin(), more.end());
  EXPECT_EQ(t, (Vec{"a", "p", "q", "d"}));
  t.erase(t.begin(), t.end());
  EXPECT_TRUE(t.empty());
}

TEST(SmallList, CopiesMovesAndSwapsInlineAndHeapLists) {
  for (const Vec& v : {Vec{}, Vec{LONG_A}, Vec{LONG_A, LONG_B, "c"}}) {
    SCOPED_TRACE(v.size());
    const Texts original(v);
    Texts copy = original;
    EXPECT_EQ(copy, original);
    Texts moved = std::move(copy);
    EXPECT_EQ(moved, original);
    EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from list is empty
    Texts assigned{"z", "y"};
    assigned = moved;
    EXPECT_EQ(assigned, original);
    Texts other{"w"};
    other.swap(assigned);
    EXPECT_EQ(other, original);
    EXPECT_EQ(assigned, (Vec{"w"}));
    moved = std::move(other);
    EXPECT_EQ(moved, original);
  }
}

TEST(SmallList, ConvertsToAndFromVectorsAndViewsAsASpan) {
  Texts t = Vec{LONG_A, "b"};
  const Vec copied = t;
  EXPECT_EQ(copied, (Vec{LONG_A, "b"}));
  const std::span<const std::string> view = t;
  EXPECT_EQ(view.size(), 2u);
  EXPECT_EQ(view[0], LONG_A);
  Vec taken = std::move(t);
  EXPECT_EQ(taken, (Vec{LONG_A, "b"}));
  EXPECT_TRUE(t.empty());  // NOLINT
  EXPECT_NE(Texts{"a"}, Texts({"a", "a"}));
  EXPECT_EQ((Vec{"a"}), Texts{"a"});
}

TEST(SmallList, PropertyListsOfRecordNodes) {
  PropertyList list{{"B", {"pd"}}, {"C", {"a comment"}}};
  props::set(list, "AB", {"aa", "bb"});
  ASSERT_NE(props::get(list, "AB"), nullptr);
  EXPECT_EQ(*props::get(list, "AB"), (Vec{"aa", "bb"}));
  EXPECT_EQ(props::remove(list, "B"), std::optional<Vec>(Vec{"pd"}));
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "C");
  SgfNode a(list);
  a.children.emplace_back(PropertyList{{"W", {"dd"}}});
  const SgfNode b = a;
  EXPECT_EQ(a, b);
  a.children[0].properties[0].values[0] = "ee";
  EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace tavro::game
