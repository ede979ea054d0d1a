/*
 * Exercises the game tree from creation to saving: small games are built with the add and line
 * fixtures, then read back through node keys. Keys stay usable after a branch is detached, so
 * several tests detach a node and check both what the tree no longer counts and what can still be
 * read by key. Edits that can be undone return an inverse command, which the tests compare with an
 * expected command or apply before comparing dumps. Properties are the stored data; moves,
 * numbers, setup points and board size are derived from them and must follow when they change.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "game_fixture.h"

namespace tavro::game {

namespace {

using testing::add;
using testing::line;

TEST(NewGame, RootProperties) {
  Game g = Game::create(19, 19, RuleSet{RuleSetKind::Japanese}, 6.5);
  const auto& p = g.node(g.root()).properties;
  EXPECT_EQ(p, (PropertyList{{"GM", {"1"}},
                             {"FF", {"4"}},
                             {"CA", {"UTF-8"}},
                             {"SZ", {"19"}},
                             {"KM", {"6.5"}},
                             {"RU", {"Japanese"}}}));
  EXPECT_EQ(g.node_count(), 1u);
  EXPECT_EQ(g.node(g.root()).move_number, 0u);
  // A board that is not square writes its size as width:height, here 19:13, while a square one
  // writes a single number. A whole komi has no decimal part in the text.
  Game h = Game::create(19, 13, RuleSet{RuleSetKind::Chinese}, 7);
  EXPECT_EQ(*h.node(h.root()).first_value("SZ"), "19:13");
  EXPECT_EQ(*h.node(h.root()).first_value("KM"), "7");
  EXPECT_EQ(h.width(), 19);
  EXPECT_EQ(h.height(), 13);
}

TEST(RootSettings, ReadsSizeRulesHandicapAndKomi) {
  auto read = [](PropertyList p) { return RootSettings::read(p); };
  EXPECT_EQ(read({{"SZ", {"25"}}})->width, 25);
  // Only a size above 25 in either dimension makes the read fail. Text that is no number, or a
  // size of 1, falls back to 19 instead.
  EXPECT_FALSE(read({{"SZ", {"26"}}}));
  EXPECT_FALSE(read({{"SZ", {"19:26"}}}));
  EXPECT_EQ(read({{"SZ", {"abc"}}})->width, 19);
  EXPECT_EQ(read({{"SZ", {"1"}}})->height, 19);
  // Without KM the komi depends on the other properties: a handicap of 2 gives 0, while HA 0
  // counts as no handicap and leaves the default of the rules, 7.5 for Chinese.
  EXPECT_DOUBLE_EQ(read({{"HA", {"2"}}})->komi, 0);
  EXPECT_EQ(read({{"HA", {"2"}}})->handicap, 2u);
  EXPECT_DOUBLE_EQ(read({{"HA", {"0"}}, {"RU", {"Chinese"}}})->komi, 7.5);
  // An unreadable KM is treated like a missing one, and spaces around a number are accepted.
  EXPECT_DOUBLE_EQ(read({{"KM", {"abc"}}})->komi, 6.5);
  EXPECT_DOUBLE_EQ(read({{"KM", {" 0.5 "}}})->komi, 0.5);
  auto none = read({});
  EXPECT_EQ(none->rules.kind, RuleSetKind::Japanese);
  EXPECT_DOUBLE_EQ(none->komi, 6.5);
  EXPECT_FALSE(none->unknown_rules);
  EXPECT_EQ(read({{"HA", {"-1"}}})->handicap, 0u);
  // RU may hold a JSON object instead of a name. This one scores by area and, with no KM present,
  // gets a komi of 7.5 rather than the 6.5 of the Japanese default.
  auto custom = read(
      {{"RU",
        {R"({"ko":"SIMPLE","scoring":"AREA","tax":"NONE","suicide":false,"hasButton":false,"whiteHandicapBonus":"0"})"}}});
  EXPECT_TRUE(custom->rules.is_custom());
  EXPECT_DOUBLE_EQ(custom->komi, 7.5);
  // An unknown name does not fail the read: the Japanese rules apply and the name is kept, so a
  // caller can tell this from a record without RU.
  auto unknown = read({{"RU", {"bga"}}});
  EXPECT_EQ(unknown->rules.kind, RuleSetKind::Japanese);
  EXPECT_EQ(unknown->unknown_rules, "bga");
}

TEST(Properties, ListOperations) {
  // The list allows a repeated id and an entry without values; the checks below depend on both.
  PropertyList p{{"A", {"1"}}, {"B", {}}, {"A", {"2"}}};
  EXPECT_EQ(props::get(p, "A")->front(), "1");  // the first entry counts
  // Having a property and having a value are different questions: B is present but has no first
  // value.
  EXPECT_TRUE(props::has(p, "B"));
  EXPECT_FALSE(props::first_value(p, "B"));
  // Setting an id that exists replaces its values in place, so B stays at index 1; a new id goes
  // to the end.
  props::set(p, "B", {"x"});
  EXPECT_EQ(p[1].id, "B");
  props::set(p, "C", {"y"});
  EXPECT_EQ(p.back().id, "C");
  EXPECT_FALSE(props::remove(p, "Z"));
  EXPECT_EQ(p.size(), 4u);
  // Removing takes out just the first A and returns its values. The second A, with value 2, is
  // still there in the final comparison.
  EXPECT_EQ(*props::remove(p, "A"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(p.front().id, "B");
  props::set_text(p, "C", TextChange::keep());
  // Setting empty text stores D with one empty value, which is not the same as removing the
  // property.
  props::set_text(p, "D", TextChange::set(""));
  props::set_text(p, "B", TextChange::remove());
  EXPECT_EQ(p, (PropertyList{{"A", {"2"}}, {"C", {"y"}}, {"D", {""}}}));
}

TEST(DerivedFields, MovesNumbersSetupAndPlayer) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  // A node with both B and W takes B as its move and raises the move number by one, not two. The
  // letters count from a = 0, so dd is (3, 3).
  NodeKey both = add(g, g.root(), {{"B", {"dd"}}, {"W", {"pp"}}});
  EXPECT_EQ(g.node(both).move, Move::play(Color::Black, {3, 3}));
  EXPECT_EQ(g.node(both).move_number, 1u);
  // zz lies off the board and gives no move, yet the number still rises to 2: the count goes by
  // the presence of the property, not by whether its point can be read.
  NodeKey zz = add(g, both, {{"B", {"zz"}}});
  EXPECT_FALSE(g.node(zz).move);
  EXPECT_EQ(g.node(zz).move_number, 2u);
  NodeKey empty = add(g, zz, {{"B", {""}}});
  EXPECT_EQ(g.node(empty).move, Move::pass(Color::Black));
  // On a 19x19 board tt would be (19, 19), just outside, and is read as a pass like an empty
  // value.
  NodeKey tt = add(g, empty, {{"W", {"tt"}}});
  EXPECT_EQ(g.node(tt).move, Move::pass(Color::White));
  // The rectangle aa:bb expands to four points, the off-board zz is dropped from AW, and PL is
  // accepted in lower case. Setup adds no move, so the number stays at 4.
  NodeKey setup =
      add(g, tt, {{"AB", {"aa:bb"}}, {"AW", {"cc", "zz"}}, {"AE", {"dd"}}, {"PL", {"w"}}});
  EXPECT_EQ(g.node(setup).setup_black.size(), 4u);
  EXPECT_EQ(g.node(setup).setup_white, (std::vector<Point>{{2, 2}}));
  EXPECT_EQ(g.node(setup).setup_empty, (std::vector<Point>{{3, 3}}));
  EXPECT_EQ(g.node(setup).player, Color::White);
  EXPECT_EQ(g.node(setup).move_number, 4u);
  NodeKey bad_pl = add(g, setup, {{"PL", {"x"}}});
  EXPECT_FALSE(g.node(bad_pl).player);
  // A move number follows its parent's B once the parent is refreshed.
  g.set_properties(both, {{"C", {"no move now"}}});
  // Without its B the first node has number 0, so the nodes below shift down by one: zz 1, the
  // empty pass 2, tt 3, and both setup nodes 3.
  EXPECT_EQ(g.node(zz).move_number, 1u);
  EXPECT_EQ(g.node(bad_pl).move_number, 3u);

  // The same text tt is a real point here, since 21 columns run from 0 to 20. The pass reading
  // must therefore depend on the board size.
  Game big = Game::create(21, 21, RuleSet{}, 6.5);
  NodeKey t21 = add(big, big.root(), {{"B", {"tt"}}});
  EXPECT_EQ(big.node(t21).move, Move::play(Color::Black, {19, 19}));
}

// root
//  a (B dd) - b (W pp) - c (B dp)       main line
//           \ d (W dp) - e (C only)
//           \ f (W qq)
struct Tree {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey a, b, c, d, e, f;
  // The order of the add calls fixes the order of the siblings. b is added to a before d and f,
  // which puts b and c on the main line.
  Tree() {
    a = add(g, g.root(), {{"B", {"dd"}}});
    b = add(g, a, {{"W", {"pp"}}});
    c = add(g, b, {{"B", {"dp"}}, {"C", {"third"}}});
    d = add(g, a, {{"W", {"dp"}}, {"N", {"title only"}}});
    e = add(g, d, {{"C", {"after d"}}});
    f = add(g, a, {{"W", {"qq"}}, {"C", {}}});
  }
};

TEST(Navigation, WalksOverTheTree) {
  Tree t;
  Game& g = t.g;
  EXPECT_EQ(g.next_sibling(t.d), t.f);
  EXPECT_EQ(g.prev_sibling(t.d), t.b);
  EXPECT_EQ(g.next_sibling(t.f), std::nullopt);
  EXPECT_EQ(g.prev_sibling(t.b), std::nullopt);
  EXPECT_EQ(g.next_sibling(g.root()), std::nullopt);
  EXPECT_EQ(g.line_end(g.root()), t.c);
  EXPECT_EQ(g.main_line(), (std::vector<NodeKey>{g.root(), t.a, t.b, t.c}));
  EXPECT_EQ(g.path_from_root(t.e), (std::vector<NodeKey>{g.root(), t.a, t.d, t.e}));
  EXPECT_TRUE(g.is_main_line(t.c));
  EXPECT_FALSE(g.is_main_line(t.e));
  // fork_below may return the starting node itself, as it does for a, whereas fork_above looks
  // only at nodes above the start, so a has none.
  EXPECT_EQ(g.fork_below(g.root()), t.a);
  EXPECT_EQ(g.fork_below(t.a), t.a);
  EXPECT_EQ(g.fork_below(t.b), std::nullopt);
  EXPECT_EQ(g.fork_above(t.d), t.a);
  EXPECT_EQ(g.fork_above(t.a), std::nullopt);
  EXPECT_EQ(g.fork_above(g.root()), std::nullopt);
  EXPECT_EQ(g.node_count(), 7u);
  // The order is depth first with the first child first: b and its child c come before d and e,
  // and f is last.
  EXPECT_EQ(g.all_nodes(), (std::vector<NodeKey>{g.root(), t.a, t.b, t.c, t.d, t.e, t.f}));
}

TEST(Navigation, FollowedNode) {
  Tree t;
  Game& g = t.g;
  EXPECT_EQ(g.line_end_via(t.a, t.e), t.e);
  // The walk heads for the followed node and then goes on by first children, so following d ends
  // at e. When the followed node is not below the start, first children alone decide.
  EXPECT_EQ(g.line_end_via(g.root(), t.d), t.e);
  EXPECT_EQ(g.line_end_via(t.a, t.a), t.c);
  EXPECT_EQ(g.line_end_via(t.b, t.e), t.c);  // followed node in another variation
  EXPECT_EQ(g.step_toward(t.a, t.e), t.d);
  EXPECT_EQ(g.step_toward(g.root(), t.e), t.a);
  EXPECT_EQ(g.step_toward(t.a, t.a), t.b);
  EXPECT_EQ(g.step_toward(t.c, std::nullopt), std::nullopt);
  EXPECT_EQ(g.line_end_via(t.a, NodeKey{999, 1}), t.c);  // a key of no node is ignored
  // e still exists after this but is no longer below a, so both calls fall back to the main line
  // instead of following it.
  g.detach(t.d);
  EXPECT_EQ(g.line_end_via(t.a, t.e), t.c);
  EXPECT_EQ(g.step_toward(t.a, t.e), t.b);
}

TEST(Navigation, CommentsMoveNumbersAndAttachment) {
  Tree t;
  Game& g = t.g;
  // The search begins after the given node: from the root it passes a and b and stops at c, while
  // from c it finds nothing although c has a comment itself.
  EXPECT_EQ(g.next_commented(g.root()), t.c);
  EXPECT_EQ(g.next_commented(t.c), std::nullopt);
  EXPECT_EQ(g.prev_commented(t.e), std::nullopt);  // d has only N
  EXPECT_EQ(g.next_commented(t.d), t.e);
  EXPECT_EQ(g.next_commented(t.f), std::nullopt);
  EXPECT_EQ(g.node_at_move(g.root(), 2), t.b);
  EXPECT_EQ(g.node_at_move(g.root(), 9), std::nullopt);
  // e has move number 2 as well, because a comment node takes its parent's number. Going up must
  // therefore pass e and stop at d, where move 2 was played.
  EXPECT_EQ(g.node_at_move(t.e, 2), t.d);  // going back: the move, not the comment node
  EXPECT_EQ(g.node_at_move(t.e, 0), g.root());
  EXPECT_TRUE(g.is_descendant(t.e, t.a));
  EXPECT_TRUE(g.is_descendant(t.e, t.e));
  EXPECT_FALSE(g.is_descendant(t.a, t.e));
  // A key is an index with a version. A wrong version or an index past the nodes gives false or
  // null here, whereas node() stops the program for a key it does not know.
  EXPECT_FALSE(g.is_attached(NodeKey{t.a.index, t.a.version + 1}));
  EXPECT_EQ(g.attached_node(NodeKey{12345, t.a.version}), nullptr);
  g.detach(t.d);
  EXPECT_FALSE(g.is_attached(t.e));
  // Even the test of a node against itself fails once it is detached, so is_descendant also
  // requires attachment.
  EXPECT_FALSE(g.is_descendant(t.e, t.e));
  EXPECT_EQ(g.attached_node(t.d), nullptr);
  EXPECT_TRUE(g.is_main_line(t.e));                   // on its detached branch's own line
  EXPECT_EQ(g.node(t.e).properties.front().id, "C");  // still addressable
  // The count falls from 7 to 5, because e leaves the tree together with d.
  EXPECT_EQ(g.node_count(), 5u);
}

TEST(NavigationDeathTest, KeyOfAnotherGameIsFatal) {
  Tree t;
  Game other = Game::create(9, 9, RuleSet{}, 7);
  // The other game has just its root, so the key of c names nothing there. node() treats this as
  // fatal, while is_attached can be asked about such a key.
  EXPECT_DEATH((void)other.node(t.c), "names no node");
  EXPECT_FALSE(other.is_attached(t.c));
}

TEST(Editing, AddAttachDetach) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey x = add(g, g.root(), {{"B", {"aa"}}});
  NodeKey y = add(g, g.root(), {{"B", {"bb"}}});
  // A position past the end appends: 5 is accepted although the root has two children, and z
  // becomes the third.
  NodeKey z = g.add_child(g.root(), 5, {{"B", {"cc"}}});
  EXPECT_EQ(g.node(g.root()).children, (std::vector<NodeKey>{x, y, z}));
  std::string before = testing::dump(g);
  // detach returns the parent and position that attach needs to put the branch back exactly where
  // it was, which the equal dumps confirm.
  auto [parent, position] = g.detach(y);
  EXPECT_EQ(parent, g.root());
  EXPECT_EQ(position, 1u);
  EXPECT_EQ(g.node_count(), 3u);
  g.attach(g.root(), 1, y);
  EXPECT_EQ(testing::dump(g), before);
  NodeKey first = g.add_child(g.root(), 0, {{"W", {"dd"}}});
  EXPECT_EQ(g.node(g.root()).children.front(), first);
}

// A reader appends from the top down: each node is derived as it comes (its move number from its
// parent's), the count of nodes follows the nodes added under the root and not those under a
// detached branch, and the nodes are visited in the order they were made, detached ones left out.
TEST(Editing, AppendedWhileReadingIsDerivedAtOnce) {
  Game g = Game::create(9, 9, RuleSet{}, 6.5);
  g.reserve_nodes(5);
  EXPECT_EQ(g.node_count(), 1u);
  // The last argument matches the number of children a node gets in the first part of this test: 2
  // for b, 1 for setup, 0 for w and side. It is no limit, since w takes a child further down.
  const NodeKey b = g.append_child_read(g.root(), {{"B", {"aa"}}, {"C", {"first"}}}, 2);
  const NodeKey setup = g.append_child_read(b, {{"AW", {"bb", "cc"}}, {"PL", {"W"}}}, 1);
  const NodeKey w = g.append_child_read(setup, {{"W", {""}}}, 0);
  const NodeKey side = g.append_child_read(b, {{"W", {"ii"}}}, 0);
  EXPECT_EQ(g.node(b).move, Move::play(Color::Black, Point{0, 0}));
  EXPECT_EQ(g.node(b).move_number, 1u);
  EXPECT_EQ(g.node(setup).move, std::nullopt);
  EXPECT_EQ(g.node(setup).move_number, 1u);
  EXPECT_EQ(g.node(setup).setup_white, (std::vector<Point>{Point{1, 1}, Point{2, 2}}));
  EXPECT_EQ(g.node(setup).player, Color::White);
  EXPECT_EQ(g.node(w).move, Move::pass(Color::White));
  EXPECT_EQ(g.node(w).move_number, 2u);
  EXPECT_EQ(g.node(side).move_number, 2u);
  EXPECT_EQ(g.node(b).children, (std::vector<NodeKey>{setup, side}));
  EXPECT_EQ(g.node(side).parent, b);
  EXPECT_EQ(g.node_count(), 5u);
  EXPECT_EQ(g.node_count(), g.all_nodes().size());

  // The detach and the append below must together raise this count by at least two.
  const auto shapes = g.shape_count();
  (void)g.detach(setup);
  // setup takes w with it, so three of the five nodes remain. The node appended under w later
  // leaves the count alone but still gets its number, 3, from w.
  EXPECT_EQ(g.node_count(), 3u);
  const NodeKey under_detached = g.append_child_read(w, {{"B", {"dd"}}}, 0);
  EXPECT_GT(g.shape_count(), shapes + 1);
  EXPECT_FALSE(g.is_attached(under_detached));
  EXPECT_EQ(g.node(under_detached).move_number, 3u);
  EXPECT_EQ(g.node_count(), 3u);
  std::vector<NodeKey> visited;
  // The callback must receive the stored node itself, not a copy, hence the comparison of
  // addresses.
  g.for_each_attached([&](NodeKey key, const Node& node) {
    EXPECT_EQ(&node, &g.node(key));
    visited.push_back(key);
  });
  EXPECT_EQ(visited, (std::vector<NodeKey>{g.root(), b, side}));
}

TEST(Editing, PlaceSetup) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  std::vector<SetupItem> black{{{3, 3}, StoneKind::Black}};
  auto r = g.place_setup(g.root(), black);
  // The root has no move, so the stone is written into that node and undoing means restoring its
  // properties.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->show, g.root());
  EXPECT_TRUE(r->inverse.is<RestoreProperties>());
  EXPECT_EQ(g.node(g.root()).get("AB")->front(), "dd");
  // Empty on the root adds nothing to AE but takes the point out of AB.
  std::vector<SetupItem> clear{{{3, 3}, StoneKind::Empty}};
  ASSERT_TRUE(g.place_setup(g.root(), clear));
  // Once its last point is gone the AB entry disappears as a whole instead of staying with no
  // values.
  EXPECT_FALSE(g.node(g.root()).has("AB"));
  EXPECT_FALSE(g.node(g.root()).has("AE"));

  NodeKey move = add(g, g.root(), {{"B", {"pp"}}});
  // The node holds a move, so the setup goes into a new child. Black at (0, 0) becomes aa,
  // clearing the stone just played at (15, 15) becomes AE pp, and clearing the already empty (1,
  // 1) writes nothing. PL is W because Black has moved.
  std::vector<SetupItem> on_move{
      {{0, 0}, StoneKind::Black}, {{15, 15}, StoneKind::Empty}, {{1, 1}, StoneKind::Empty}};
  auto m = g.place_setup(move, on_move);
  ASSERT_TRUE(m);
  EXPECT_NE(m->show, move);
  EXPECT_EQ(m->inverse, Command{DeleteNode{m->show}});
  const Node& added = g.node(m->show);
  EXPECT_EQ(added.properties, (PropertyList{{"PL", {"W"}}, {"AB", {"aa"}}, {"AE", {"pp"}}}));
  EXPECT_EQ(g.node(move).properties, (PropertyList{{"B", {"pp"}}}));

  // A compressed rectangle is rewritten as single points without the edited point.
  NodeKey rect = add(g, m->show, {});
  g.set_properties(rect, {{"AB", {"aa:bb"}}});
  // The point (0, 1) is ab, column first. The rectangle aa:bb loses it and is written out row by
  // row as aa, ba, bb.
  std::vector<SetupItem> white{{{0, 1}, StoneKind::White}};
  ASSERT_TRUE(g.place_setup(rect, white));
  EXPECT_EQ(g.node(rect).properties, (PropertyList{{"AB", {"aa", "ba", "bb"}}, {"AW", {"ab"}}}));

  // Columns run from 0 to 18, so 19 is outside. A refused edit must leave no half-made child
  // behind, which the node count checks.
  std::vector<SetupItem> off{{{19, 0}, StoneKind::Black}};
  std::size_t count = g.node_count();
  auto refused = g.place_setup(move, off);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), (CommandError{command_error::IllegalMove{IllegalMove::OffBoard}}));
  EXPECT_EQ(g.node_count(), count);
}

TEST(Editing, CheckRootChange) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey setup = add(g, g.root(), {{"AB", {"dd"}}});
  PropertyList thirteen = g.node(g.root()).properties;
  props::set(thirteen, "SZ", {"13"});
  // SZ matters on the root only, so even a size of 30 passes on another node.
  EXPECT_EQ(g.check_root_change(setup, {{"SZ", {"30"}}}), std::nullopt);
  EXPECT_EQ(g.check_root_change(g.root(), thirteen), std::nullopt);
  PropertyList huge = thirteen;
  props::set(huge, "SZ", {"30"});
  EXPECT_EQ(g.check_root_change(g.root(), huge), (RootCheck{command_error::SizeTooLarge{}}));
  // Setup stones did not prevent the change of size, but an attached move does.
  NodeKey mv = add(g, setup, {{"B", {"aa"}}});
  EXPECT_EQ(g.check_root_change(g.root(), thirteen), (RootCheck{command_error::HasMoves{}}));
  g.detach(mv);  // a move in a detached branch does not count
  EXPECT_EQ(g.check_root_change(g.root(), thirteen), std::nullopt);
  // The width of the game follows SZ when the root's properties are replaced.
  g.set_properties(g.root(), thirteen);
  EXPECT_EQ(g.width(), 13);
}

TEST(Editing, StartFromAMidGameNode) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  g.set_properties(
      g.root(),
      {{"GM", {"1"}}, {"SZ", {"19"}}, {"PB", {"Black"}}, {"KM", {"6.5"}}, {"XX", {"dropped"}}});
  // line chains the moves one below another and returns the last node, so n51 and side become two
  // children of n50.
  NodeKey n50 = line(g, g.root(), {"B dd", "W pp", "B dp", "W pd"});
  NodeKey n51 = line(g, n50, {"B qq"});
  NodeKey side = line(g, n50, {"B cc"});
  std::string before = testing::dump(g);
  NodeKey old_root = g.root();
  auto r = g.start_from(n50);
  ASSERT_TRUE(r);
  EXPECT_NE(g.root(), old_root);
  EXPECT_EQ(r->show, g.root());
  // The new root keeps the known game properties in an order of its own, drops XX, and turns the
  // position after four moves into sorted setup points. Black is to move.
  EXPECT_EQ(g.node(g.root()).properties, (PropertyList{{"GM", {"1"}},
                                                       {"SZ", {"19"}},
                                                       {"KM", {"6.5"}},
                                                       {"PB", {"Black"}},
                                                       {"AB", {"dd", "dp"}},
                                                       {"AW", {"pd", "pp"}},
                                                       {"PL", {"B"}}}));
  EXPECT_EQ(g.node(g.root()).children, (std::vector<NodeKey>{n51, side}));
  // Numbering restarts at the new root, so the fifth move becomes move 1. The board there has
  // three black stones: two from setup and qq.
  EXPECT_EQ(g.node(n51).move_number, 1u);
  EXPECT_FALSE(g.is_attached(old_root));
  EXPECT_EQ(g.board_at(n51)->stone_count(Color::Black), 3u);
  ASSERT_TRUE(r->inverse.is<Batch>());
  ASSERT_TRUE(g.apply(std::move(r->inverse)));
  EXPECT_EQ(testing::dump(g), before);

  // The undo above made old_root the root again. n51 has no children to move over, so swapping the
  // root back is the whole inverse.
  auto last = g.start_from(n51);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->inverse, Command{SwapRoot{old_root}});
}

TEST(Saving, ExtractAndPrepare) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  g.set_properties(g.root(), {{"GM", {"1"}}, {"AP", {"Other:1.0"}}, {"PB", {}}});
  NodeKey a = add(g, g.root(), {{"B", {"aa"}}});
  add(g, a, {{"W", {"bb"}}});
  add(g, a, {{"W", {"cc"}}});
  add(g, a, {{"W", {"dd"}}, {"XY", {"1", "2"}}});
  SgfNode tree = g.prepare_for_save();
  // AP is replaced where it stood, the missing CA is added at the end, and PB is kept although it
  // has no values.
  EXPECT_EQ(tree.properties,
            (PropertyList{{"GM", {"1"}}, {"AP", {"tavro:0.6.2"}}, {"PB", {}}, {"CA", {"UTF-8"}}}));
  ASSERT_EQ(tree.children.size(), 1u);
  ASSERT_EQ(tree.children[0].children.size(), 3u);
  EXPECT_EQ(*tree.children[0].children[2].get("XY"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(*tree.children[0].children[1].first_value("W"), "cc");
  EXPECT_EQ(*g.node(g.root()).first_value("AP"), "Other:1.0");  // the game is unchanged
  SgfNode leaf = g.extract_subtree(g.node(a).children[1]);
  EXPECT_TRUE(leaf.children.empty());
  // A PB without values counts as no name for Black.
  EXPECT_FALSE(g.info().black);
  EXPECT_DOUBLE_EQ(g.info().komi, g.komi());
}

TEST(Saving, DeepTreesNeverRecurse) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey cur = g.root();
  // The chain is deep enough that a recursive walk, copy, comparison or release could exhaust the
  // stack. Comment nodes are no moves, so the last number is still 0.
  for (int i = 0; i < 200000; ++i) cur = add(g, cur, {{"C", {"x"}}});
  EXPECT_EQ(g.node_count(), 200001u);
  EXPECT_EQ(g.node(cur).move_number, 0u);
  {
    SgfNode tree = g.extract_subtree(g.root());
    SgfNode copy = tree;
    EXPECT_TRUE(copy == tree);
  }  // both released here without exhausting the stack
  EXPECT_EQ(g.line_end(g.root()), cur);
}

}  // namespace
}  // namespace tavro::game

namespace tavro::game {
namespace {

TEST(ErrorTexts, DescribeForLogs) {
  // The GM value is shown as it was stored, with its leading space inside the brackets.
  EXPECT_EQ(to_string(GameError{game_error::UnsupportedGame{" 2"}}),
            "unsupported game type GM[ 2]");
  EXPECT_EQ(to_string(GameError{game_error::BoardTooLarge{}}), "board larger than 25x25");
  EXPECT_EQ(to_string(CommandError{command_error::IllegalMove{IllegalMove::OffBoard}}),
            "illegal move (off-board)");
  EXPECT_EQ(to_string(IllegalMove::Superko), "superko");
  EXPECT_EQ(Command{SwapRoot{}}.name(), "SwapRoot");
  // A default command does nothing and still has a name for logs.
  EXPECT_EQ(Command{}.name(), "Nothing");
}

}  // namespace
}  // namespace tavro::game
