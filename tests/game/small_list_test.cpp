// The inline-first list that holds a record node's properties and a property's values.
#include "game/small_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <thread>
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

// A node with one property, the text long enough to live on the heap.
SgfNode named(const std::string& text) {
  return SgfNode(PropertyList{{"C", {text + std::string(30, '.')}}});
}
std::string name_of(const SgfNode& n) {
  return std::string(*n.first_value("C")).substr(0, std::string(*n.first_value("C")).size() - 30);
}
std::vector<std::string> names(const ChildList& list) {
  std::vector<std::string> out;
  for (const SgfNode& n : list) out.push_back(name_of(n));
  return out;
}

TEST(ChildList, VectorOperationsKeepOrderAndNodes) {
  ChildList list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), 0u);
  list.push_back(named("a"));
  list.emplace_back(PropertyList{{"C", {std::string("b") + std::string(30, '.')}}});
  list.insert(list.begin(), named("first"));
  list.emplace(list.begin() + 2, named("mid"));
  EXPECT_EQ(names(list), (Vec{"first", "a", "mid", "b"}));
  EXPECT_EQ(name_of(list.front()), "first");
  EXPECT_EQ(name_of(list.back()), "b");
  EXPECT_EQ(name_of(list.at(2)), "mid");
  EXPECT_THROW((void)list.at(4), std::out_of_range);
  list.erase(list.begin() + 1);
  EXPECT_EQ(names(list), (Vec{"first", "mid", "b"}));
  list.erase(list.begin(), list.begin() + 2);
  EXPECT_EQ(names(list), (Vec{"b"}));
  list.resize(3);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[2].properties.empty());
  list.pop_back();
  list.reserve(10);
  EXPECT_GE(list.capacity(), 10u);
  EXPECT_EQ(name_of(list[0]), "b");
  std::vector<std::string> reversed;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    reversed.push_back(it->properties.empty() ? "-" : name_of(*it));
  EXPECT_EQ(reversed, (Vec{"-", "b"}));
  list.clear();
  EXPECT_TRUE(list.empty());
}

TEST(ChildList, AppendingANodeOfItselfWhileGrowing) {
  ChildList list{named("a")};
  ASSERT_EQ(list.size(), list.capacity());
  list.push_back(list[0]);  // copied from an element that growing moves
  list.emplace_back(list.back());
  EXPECT_EQ(names(list), (Vec{"a", "a", "a"}));
}

TEST(ChildList, ConvertsCopiesAndMoves) {
  std::vector<SgfNode> v;
  v.push_back(named("a"));
  v.push_back(named("b"));
  ChildList list = v;
  EXPECT_EQ(list, v);
  SgfNode parent;
  parent.children = std::move(v);
  EXPECT_EQ(names(parent.children), (Vec{"a", "b"}));
  const std::vector<SgfNode> back = parent.children;
  EXPECT_EQ(parent.children, back);
  const std::span<const SgfNode> view = parent.children;
  EXPECT_EQ(view.size(), 2u);
  ChildList copied = parent.children;
  copied[0].set("C", {"changed"});
  EXPECT_EQ(name_of(parent.children[0]), "a");
  ChildList moved = std::move(copied);
  EXPECT_TRUE(copied.empty());  // NOLINT
  EXPECT_EQ(moved.size(), 2u);
  moved = parent.children;
  EXPECT_EQ(moved, parent.children);
  std::vector<SgfNode> taken = std::move(moved);
  EXPECT_EQ(taken.size(), 2u);
  EXPECT_TRUE(moved.empty());  // NOLINT
  moved = {named("x")};
  EXPECT_EQ(names(moved), (Vec{"x"}));
}

// A line of `n` nodes below a root, its lists carved from `blocks` as a record reader does.
SgfNode line_from(ChildBlocks& blocks, std::size_t n) {
  SgfNode root = named("root");
  SgfNode* last = &root;
  for (std::size_t i = 0; i < n; ++i) {
    last = &last->children.emplace_back_in(blocks);
    last->set("C", {std::to_string(i) + std::string(30, '.')});
  }
  return root;
}

TEST(ChildList, ReaderBlocksOutliveTheirSourceAndAnyPartOfTheTree) {
  // Enough nodes for several slabs; parts of the tree leave it and outlive it (ASan checks
  // that no slab goes while a list in it lives).
  std::vector<SgfNode> kept;
  {
    std::optional<SgfNode> tree;
    {
      ChildBlocks blocks;
      tree = line_from(blocks, 3000);
      std::vector<SgfNode> side;
      side.push_back(named("x"));
      side.push_back(named("y"));
      SgfNode* end = &tree->children[0];
      while (!end->children.empty()) end = &end->children[0];
      end->children.assign_in(blocks, std::move(side));
    }
    SgfNode* at = &*tree;
    for (int i = 0; i < 1500; ++i) at = &at->children[0];
    kept.push_back(std::move(*at));  // the second half of the line, its blocks in the tree's slabs
    at->children.clear();
    SgfNode* mid = &*tree;
    for (int i = 0; i < 10; ++i) mid = &mid->children[0];
    mid->children.push_back(named("grown"));  // a slab list grows onto the heap
    EXPECT_EQ(mid->children.size(), 2u);
  }
  ASSERT_EQ(kept.size(), 1u);
  std::size_t length = 0;
  const SgfNode* n = &kept[0];
  for (; !n->children.empty(); n = &n->children[0]) ++length;
  EXPECT_EQ(length, 1501u);  // the rest of the line and the side node at its end
  EXPECT_EQ(name_of(*n), "x");
}

TEST(ChildList, TreesFromReaderBlocksCompareCopyAndGoOnAnyThread) {
  ChildBlocks blocks;
  SgfNode a = line_from(blocks, 500);
  SgfNode b = line_from(blocks, 500);
  std::vector<SgfNode> big(2000);  // bigger than a slab block: a heap block of its own
  b.children[0].children.assign_in(blocks, std::move(big));
  EXPECT_EQ(b.children[0].children.size(), 2000u);
  SgfNode copy = a;
  EXPECT_EQ(copy, a);
  EXPECT_FALSE(copy == b);
  // The two trees share slabs; each is released on its own thread while the source lives on.
  std::thread first([t = std::move(a)]() mutable { SgfNode gone = std::move(t); });
  std::thread second([t = std::move(b)]() mutable { SgfNode gone = std::move(t); });
  first.join();
  second.join();
  SgfNode c = line_from(blocks, 10);
  EXPECT_EQ(copy.children.size(), 1u);
  EXPECT_EQ(c.children[0].children.size(), 1u);
}

}  // namespace
}  // namespace tavro::game
