/*
 * Drives Game through apply, which takes a Command and returns either a CommandError or an Applied
 * with the node to show and the inverse command. Tests build a small tree with the fixture helpers
 * add and line, apply commands, and compare node properties and text dumps taken before and after.
 * Undo is tested by applying the returned inverse, which itself returns the command that redoes
 * the edit. A refused command must leave the dump unchanged. The last test repeats this with
 * random commands, and two others capture log events to check what gets reported.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/log.h"
#include "game/game.h"
#include "game/territory_count.h"
#include "game_fixture.h"

namespace tavro::game {
namespace {

using testing::add;
using testing::dump;
using testing::line;

// This helper and the next three fill in just the fields they name. Fields left unset in a
// SetGameInfo leave the record's existing values alone.
SetGameInfo sized(std::uint8_t side) {
  SetGameInfo i;
  i.board_size = std::pair{side, side};
  return i;
}
SetGameInfo with_rules(RuleSet r) {
  SetGameInfo i;
  i.rules = r;
  return i;
}
SetGameInfo komi_handicap(double komi, std::uint32_t ha) {
  SetGameInfo i;
  i.komi = komi;
  i.handicap = ha;
  return i;
}
SetGameInfo handicap_only(std::uint32_t ha) {
  SetGameInfo i;
  i.handicap = ha;
  return i;
}

template <class E>
bool refused_with(const std::expected<Applied, CommandError>& r, E) {
  // The second argument serves only to pick the error type, so a payload is not compared. The test
  // for failure must come first, because error() may not be read while the result holds a value.
  return !r && std::holds_alternative<E>(r.error());
}

TEST(Commands, PlayMove) {
  Game g = Game::create(9, 9, RuleSet{}, 6.5);
  auto a = g.apply(PlayMove{g.root(), Color::Black, Point{2, 2}});
  ASSERT_TRUE(a);
  // SGF writes a point as two letters, column then row, starting at a for 0, so (2,2) becomes cc.
  EXPECT_EQ(g.node(a->show).properties, (PropertyList{{"B", {"cc"}}}));
  EXPECT_EQ(a->inverse, Command{DeleteNode{a->show}});
  // The same move again selects the child and records nothing, without a legality check.
  auto again = g.apply(PlayMove{g.root(), Color::Black, Point{2, 2}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->show, a->show);
  EXPECT_TRUE(again->inverse.is<Nothing>());
  // The colour is part of the match: White on the same point is a different move and becomes a
  // sibling.
  auto other = g.apply(PlayMove{g.root(), Color::White, Point{2, 2}});
  ASSERT_TRUE(other);
  EXPECT_NE(other->show, a->show);
  // Passes are never refused; a second identical pass selects the first.
  auto pass = g.apply(PlayMove{a->show, Color::White, std::nullopt});
  ASSERT_TRUE(pass);
  EXPECT_EQ(g.node(pass->show).properties, (PropertyList{{"W", {""}}}));
  EXPECT_EQ(g.apply(PlayMove{a->show, Color::White, std::nullopt})->show, pass->show);
  // Bad input gives typed errors and changes nothing.
  std::string before = dump(g);
  auto occupied = g.apply(PlayMove{a->show, Color::White, Point{2, 2}});
  EXPECT_EQ(occupied.error(), (CommandError{command_error::IllegalMove{IllegalMove::Occupied}}));
  auto off = g.apply(PlayMove{a->show, Color::White, Point{9, 0}});
  EXPECT_EQ(off.error(), (CommandError{command_error::IllegalMove{IllegalMove::OffBoard}}));
  auto off2 = g.apply(PlayMove{a->show, Color::White, Point{200, 200}});
  EXPECT_EQ(off2.error(), (CommandError{command_error::IllegalMove{IllegalMove::OffBoard}}));
  // The key was not given out by this game, so the node lookup fails before the move itself
  // matters.
  EXPECT_TRUE(refused_with(g.apply(PlayMove{NodeKey{4242, 1}, Color::White, Point{0, 0}}),
                           command_error::NoSuchNode{}));
  EXPECT_EQ(dump(g), before);
}

TEST(Commands, KoRetakeIsRefusedAsTypedError) {
  for (auto kind : {RuleSetKind::Japanese, RuleSetKind::Aga}) {
    Game g = Game::create(9, 9, RuleSet{kind}, 6.5);
    // This builds a ko shape: Black at (2,1) takes the white stone at (1,1) and can be retaken
    // there. set_properties replaces the root's whole list, so SZ and RU are given again along
    // with the stones.
    g.set_properties(g.root(), {{"SZ", {"9"}},
                                {"AB", {"ba", "ab", "bc"}},
                                {"AW", {"ca", "bb", "db", "cc"}},
                                {"RU", {KataRules::sgf_name(RuleSet{kind})}}});
    auto take = g.apply(PlayMove{g.root(), Color::Black, Point{2, 1}});
    ASSERT_TRUE(take);
    std::string before = dump(g);
    auto retake = g.apply(PlayMove{take->show, Color::White, Point{1, 1}});
    ASSERT_FALSE(retake);
    // The retake would restore the root's setup position. Getting Superko under Aga therefore
    // shows that the game includes the root among the earlier positions it hands to the board.
    EXPECT_EQ(retake.error(),
              (CommandError{command_error::IllegalMove{
                  kind == RuleSetKind::Japanese ? IllegalMove::Ko : IllegalMove::Superko}}));
    EXPECT_EQ(dump(g), before);
  }
}

TEST(Commands, DeleteAndSiblings) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey a = add(g, g.root(), {{"B", {"aa"}}});
  NodeKey b = add(g, g.root(), {{"B", {"bb"}}});
  NodeKey c = add(g, g.root(), {{"B", {"cc"}}});
  NodeKey d = add(g, g.root(), {{"B", {"dd"}}});
  // Gives b descendants, so the dump comparison also proves that a deleted node takes its subtree
  // along and brings it back.
  line(g, b, {"W ee", "B ff"});
  EXPECT_TRUE(refused_with(g.apply(DeleteNode{g.root()}), command_error::CannotDeleteRoot{}));
  std::string before = dump(g);
  auto del = g.apply(DeleteNode{b});
  ASSERT_TRUE(del);
  EXPECT_EQ(del->show, g.root());
  // The inverse records the parent and the old child index. Here b stood second among a, b, c and
  // d, so the index is 1.
  EXPECT_EQ(del->inverse, (Command{AttachNode{g.root(), b, 1}}));
  // After deletion the key is refused by ordinary commands, yet AttachNode can still use it to put
  // the node back.
  EXPECT_TRUE(refused_with(g.apply(DeleteNode{b}), command_error::NoSuchNode{}));
  ASSERT_TRUE(g.apply(std::move(del->inverse)));
  EXPECT_EQ(dump(g), before);

  auto sib = g.apply(DeleteSiblings{b});
  ASSERT_TRUE(sib);
  EXPECT_EQ(g.node(g.root()).children, (std::vector<NodeKey>{b}));
  // The indices are those from before the deletion, in ascending order. Inserting a at 0, c at 2
  // and d at 3 around the remaining b rebuilds a, b, c, d; another order could put nodes in the
  // wrong places.
  Command expected_attach = AttachNodes{g.root(), {{0, a}, {2, c}, {3, d}}};
  EXPECT_EQ(sib->inverse, expected_attach);
  auto back = g.apply(std::move(sib->inverse));
  ASSERT_TRUE(back);
  EXPECT_EQ(dump(g), before);
  EXPECT_EQ(back->inverse, Command{DeleteSiblings{b}});
  // The root has no siblings, so there is nothing to delete and nothing to undo.
  EXPECT_TRUE(g.apply(DeleteSiblings{g.root()})->inverse.is<Nothing>());
  // Attaching a node that is attached, or listing one twice, is refused.
  EXPECT_TRUE(refused_with(g.apply(AttachNode{a, b, 0}), command_error::NoSuchNode{}));
  // Detaches a first, so the refusal that follows comes from the repeated entry and not from a
  // still being in the tree.
  ASSERT_TRUE(g.apply(DeleteNode{a}));
  EXPECT_TRUE(
      refused_with(g.apply(AttachNodes{g.root(), {{0, a}, {1, a}}}), command_error::NoSuchNode{}));
  EXPECT_TRUE(refused_with(g.apply(SwapRoot{g.root()}), command_error::NoSuchNode{}));
}

TEST(Commands, PromoteAndShift) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey a = add(g, g.root(), {{"B", {"aa"}}});
  NodeKey a2 = add(g, g.root(), {{"B", {"ab"}}});
  NodeKey b = add(g, a2, {{"W", {"bb"}}});
  NodeKey b2 = add(g, a2, {{"W", {"bc"}}});
  NodeKey b3 = add(g, a2, {{"W", {"bd"}}});
  NodeKey deep = add(g, b3, {{"B", {"cc"}}});
  (void)a;
  (void)b;
  (void)b2;
  // As first child of the root, a is already on the main line, so no change is recorded.
  EXPECT_TRUE(g.apply(PromoteLine{a})->inverse.is<Nothing>());
  std::string before = dump(g);
  // Promotion has to reorder two levels: a2 moves ahead of a, and b3 ahead of b and b2. One
  // inverse must undo both.
  auto promoted = g.apply(PromoteLine{deep});
  ASSERT_TRUE(promoted);
  EXPECT_TRUE(g.is_main_line(deep));
  ASSERT_TRUE(g.apply(std::move(promoted->inverse)));
  EXPECT_EQ(dump(g), before);

  // A shift of 0 is accepted even for the root, while a real shift needs a sibling to move past.
  // Going beyond either end is refused, not clamped.
  EXPECT_TRUE(g.apply(ShiftVariation{g.root(), 0})->inverse.is<Nothing>());
  EXPECT_TRUE(refused_with(g.apply(ShiftVariation{g.root(), 1}), command_error::InvalidShift{}));
  EXPECT_TRUE(refused_with(g.apply(ShiftVariation{b3, 1}), command_error::InvalidShift{}));
  EXPECT_TRUE(refused_with(g.apply(ShiftVariation{b, -1}), command_error::InvalidShift{}));
  // The inverse of a shift is its negation, and the smallest int32 has none, so this value must be
  // refused before it is negated.
  EXPECT_TRUE(refused_with(g.apply(ShiftVariation{b, std::numeric_limits<std::int32_t>::min()}),
                           command_error::InvalidShift{}));
  // Moving b from index 0 by 2 places it last, giving b2, b3, b.
  auto shifted = g.apply(ShiftVariation{b, 2});
  ASSERT_TRUE(shifted);
  EXPECT_EQ(g.node(a2).children, (std::vector<NodeKey>{b2, b3, b}));
  EXPECT_EQ(shifted->inverse, (Command{ShiftVariation{b, -2}}));
}

// An edit that leaves the moves, the setup and the root's settings alone (marks, a comment, a
// name) keeps the positions as they were; every other edit is seen at once in the positions of
// the node and of those after it, and in the root's settings.
TEST(Commands, APropertyEditShowsInEveryPositionItChanges) {
  struct Case {
    const char* name;
    std::size_t node;  // 0 the root, 1 to 3 the line's moves
    std::string id;
    std::vector<std::string> values;
    // An empty optional means that the point must hold no stone.
    std::vector<std::pair<std::string, std::optional<Color>>> last;  // points of the last board
    std::uint8_t width;
    double komi;
  };
  // Each case edits one node but is judged on the last board. Moving the first move from dd to ee,
  // for example, must show after two further moves, with ee black and dd empty.
  const Case cases[] = {
      {"a mark on the root",
       0,
       "TR",
       {"aa", "bb"},
       {{"dd", Color::Black}, {"dp", Color::Black}},
       19,
       6.5},
      {"a comment on a move", 2, "C", {"hi"}, {{"pp", Color::White}}, 19, 6.5},
      {"a mark on a move", 1, "SQ", {"dd"}, {{"dd", Color::Black}}, 19, 6.5},
      {"the first move moved",
       1,
       "B",
       {"ee"},
       {{"ee", Color::Black}, {"dd", std::nullopt}},
       19,
       6.5},
      {"a move made a pass", 2, "W", {""}, {{"pp", std::nullopt}, {"dp", Color::Black}}, 19, 6.5},
      {"setup stones on a move",
       2,
       "AB",
       {"jj", "kk"},
       {{"jj", Color::Black}, {"kk", Color::Black}},
       19,
       6.5},
      {"setup stones taken off", 2, "AE", {"dd"}, {{"dd", std::nullopt}}, 19, 6.5},
      {"the komi", 0, "KM", {"0.5"}, {{"dd", Color::Black}}, 19, 0.5},
  };
  for (const auto& c : cases) {
    Game g = Game::create(19, 19, RuleSet{}, 6.5);
    const NodeKey last = line(g, g.root(), {"B dd", "W pp", "B dp"});
    std::vector<NodeKey> keys{g.root()};
    // Follows the first children down from the root, so keys[0] is the root and keys[1] to keys[3]
    // are the three moves, matching the node numbers in the cases.
    for (NodeKey k = g.root(); !g.node(k).children.empty();)
      keys.push_back(k = g.node(k).children.front());
    ASSERT_TRUE(g.board_at(last));  // the positions are read before the edit
    // Since the board was read just before, a position kept from then and not refreshed by the
    // edit would give a wrong board below.
    ASSERT_TRUE(g.apply(SetProperty{keys[c.node], c.id, c.values})) << c.name;
    const auto board = g.board_at(last);
    ASSERT_TRUE(board) << c.name;
    for (const auto& [point, colour] : c.last) {
      const std::string value[] = {point};
      const auto p = Point::list_from_sgf(value, 19, 19);
      // Confirms that the point text parsed to one point before p[0] is used.
      ASSERT_EQ(p.size(), 1U) << point;
      EXPECT_EQ(board->color_at(p[0]), colour) << c.name << ": " << point;
    }
    // The count stays 3 in all cases: a pass still counts as a move, and setup stones or marks do
    // not add one.
    EXPECT_EQ(g.node(last).move_number, 3U) << c.name;
    EXPECT_EQ(g.width(), c.width) << c.name;
    EXPECT_EQ(g.komi(), c.komi) << c.name;
  }
  // The size of a record without moves: its setup read again on the new board.
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  const NodeKey setup = add(g, g.root(), {{"AB", {"dd", "ss"}}});
  ASSERT_TRUE(g.board_at(setup));
  // Accepted because the tree has setup stones but no moves. The setup node's stones are then read
  // again for 13x13: dd is (3,3) and stays, ss is (18,18) and drops out.
  ASSERT_TRUE(g.apply(SetProperty{g.root(), "SZ", {"13"}}));
  EXPECT_EQ(g.width(), 13);
  EXPECT_EQ(g.node(setup).setup_black.size(), 1U);  // ss lies off a 13x13 board
  EXPECT_EQ(g.board_at(setup)->width(), 13);
}

TEST(Commands, PropertyEditsAndRootChecks) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey setup = add(g, g.root(), {{"AB", {"dd"}}});
  auto sz = g.apply(SetProperty{g.root(), "SZ", {"13"}});
  ASSERT_TRUE(sz);  // only setup stones: accepted
  EXPECT_EQ(g.width(), 13);
  EXPECT_TRUE(
      refused_with(g.apply(SetProperty{g.root(), "SZ", {"30"}}), command_error::SizeTooLarge{}));
  // From here on the tree holds a move, so setting SZ, removing it and sending a size through
  // SetGameInfo must all be refused.
  add(g, setup, {{"B", {"aa"}}});
  EXPECT_TRUE(
      refused_with(g.apply(SetProperty{g.root(), "SZ", {"19"}}), command_error::HasMoves{}));
  EXPECT_TRUE(refused_with(g.apply(RemoveProperty{g.root(), "SZ"}), command_error::HasMoves{}));
  EXPECT_TRUE(refused_with(g.apply(sized(19)), command_error::HasMoves{}));
  // The error is SizeTooLarge although the tree also holds a move, so the limit is tested before
  // the moves are.
  EXPECT_TRUE(refused_with(g.apply(sized(26)), command_error::SizeTooLarge{}));
  // An inverse gets the same checks as other commands. It fits the state its own command left, and
  // the move added since then makes the return to 19 illegal.
  EXPECT_TRUE(refused_with(g.apply(std::move(sz->inverse)),
                           command_error::HasMoves{}));  // the tree holds a move now

  auto comment = g.apply(SetComment{setup, std::string("hi")});
  ASSERT_TRUE(comment);
  EXPECT_EQ(*g.node(setup).first_value("C"), "hi");
  // An empty comment removes the property instead of storing an empty value.
  ASSERT_TRUE(g.apply(SetComment{setup, std::string()}));
  EXPECT_FALSE(g.node(setup).has("C"));
}

TEST(Commands, MarksLabelsAndDrawings) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey n =
      add(g, g.root(), {{"TR", {"aa"}}, {"LB", {"aa:X"}}, {"L", {"bb", "cc"}}, {"SQ", {"dd"}}});
  ASSERT_TRUE(g.apply(SetMark{n, Point{0, 0}, std::nullopt}));
  // The triangle and label on aa are gone; the L letters come back as LB.
  EXPECT_EQ(g.node(n).properties, (PropertyList{{"SQ", {"dd"}}, {"LB", {"bb:A", "cc:B"}}}));
  ASSERT_TRUE(g.apply(SetMark{n, Point{4, 4}, Mark::circle()}));
  // A point carries one mark at a time: the label on dd takes the place of the square there, and
  // SQ disappears because it has no points left.
  ASSERT_TRUE(g.apply(SetMark{n, Point{3, 3}, Mark::label("7")}));
  EXPECT_EQ(g.node(n).properties, (PropertyList{{"CR", {"ee"}}, {"LB", {"bb:A", "cc:B", "dd:7"}}}));

  std::string marked = dump(g);
  // SGF coordinates use a to z and then A to Z, which covers 0 to 51. Column 52 cannot be written,
  // while 30 can, as E.
  EXPECT_EQ(g.apply(SetMark{n, Point{52, 0}, Mark::cross()}).error(),
            (CommandError{command_error::IllegalMove{IllegalMove::OffBoard}}));
  EXPECT_EQ(dump(g), marked);
  ASSERT_TRUE(
      g.apply(SetMark{n, Point{30, 30}, Mark::cross()}));  // beyond the board, still nameable
  ASSERT_TRUE(g.apply(SetMark{n, Point{30, 30}, std::nullopt}));

  // The values 3.5 and the whole numbers are exact in binary, so the drawing read back from the
  // text compares equal to the original.
  Drawing red{drawing::Line{{255, 0, 0}, {1, 2}, {3.5f, 4}}};
  ASSERT_TRUE(g.apply(SetDrawings{n, {red}}));
  EXPECT_EQ(*g.node(n).first_value("TVD"), "L #ff0000 1,2 3.5,4");
  EXPECT_EQ(g.node(n).drawings(), (std::vector<Drawing>{red}));
  ASSERT_TRUE(g.apply(SetDrawings{n, {}}));
  EXPECT_FALSE(g.node(n).has("TVD"));
}

TEST(Commands, Territory) {
  Game g = Game::create(5, 5, RuleSet{}, 6.5);
  NodeKey empty = add(g, g.root(), {{"C", {"nothing on the board"}}});
  // An empty list and nullopt mean different things: the list stores a territory result, here a TB
  // with one empty value because nobody owns a point, and nullopt removes the result.
  ASSERT_TRUE(g.apply(SetTerritory{empty, std::vector<Point>{}}));
  EXPECT_EQ(g.node(empty).properties,
            (PropertyList{{"C", {"nothing on the board"}}, {"TB", {""}}}));
  ASSERT_TRUE(g.apply(SetTerritory{empty, std::nullopt}));
  EXPECT_FALSE(g.node(empty).has("TB"));

  // Black wall on column 1, White on column 3, a dead white stone in Black's area at (0,0).
  NodeKey pos =
      add(g, g.root(),
          {{"AB", {"ba", "bb", "bc", "bd", "be"}}, {"AW", {"aa", "da", "db", "dc", "dd", "de"}}});
  // The points passed in are the dead stones. With (0,0) dead, the whole first column aa to ae
  // counts for Black, including the point under that stone. The middle column touches both walls
  // and goes to neither side.
  ASSERT_TRUE(g.apply(SetTerritory{pos, std::vector<Point>{{0, 0}}}));
  EXPECT_EQ(*g.node(pos).get("TB"), (std::vector<std::string>{"aa", "ab", "ac", "ad", "ae"}));
  EXPECT_EQ(*g.node(pos).get("TW"), (std::vector<std::string>{"ea", "eb", "ec", "ed", "ee"}));
  EXPECT_EQ(g.territory_points(pos), (std::vector<Point>{{0, 0}}));
}

TEST(Commands, PasteTree) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  SgfNode tree(PropertyList{{"B", {"dd"}}});
  tree.children.emplace_back(PropertyList{{"W", {"pp"}}, {"XY", {"1", "2"}}});
  tree.children.emplace_back(PropertyList{{"W", {"dd"}}});  // not checked: pasted as it is
  // Added by index after both children exist, because growing the vector could invalidate a
  // reference to the first one.
  tree.children[0].children.emplace_back(PropertyList{{"B", {"qq"}}});
  auto r = g.apply(PasteTree{g.root(), tree});
  ASSERT_TRUE(r);
  EXPECT_EQ(g.extract_subtree(r->show), tree);
  // Four pasted nodes and the root make five; the single inverse must take away all four.
  EXPECT_EQ(g.node_count(), 5u);
  ASSERT_TRUE(g.apply(std::move(r->inverse)));
  EXPECT_EQ(g.node_count(), 1u);
}

TEST(Commands, GameInfoKeepsAnUnknownRuleName) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  g.set_properties(g.root(), {{"SZ", {"19"}}, {"RU", {"bga"}}, {"PB", {"old"}}, {"PW", {"keep"}}});
  EXPECT_EQ(g.unknown_rules(), "bga");
  SetGameInfo info;
  info.komi = 7.5;
  info.texts[0] = TextChange::set("New Black");
  // Setting an empty text writes RE with an empty value; deleting a property is the separate
  // TextChange::remove().
  info.texts[8] = TextChange::set("");
  info.rules = g.rules();  // the dialog passes the rules it shows, unchanged
  auto r = g.apply(info);
  ASSERT_TRUE(r);
  // Changed properties keep their place in the list and new ones go to the end. RU still reads bga
  // because the rules passed in equal those already in force, so the unknown name is not
  // overwritten.
  EXPECT_EQ(g.node(g.root()).properties, (PropertyList{{"SZ", {"19"}},
                                                       {"RU", {"bga"}},
                                                       {"PB", {"New Black"}},
                                                       {"PW", {"keep"}},
                                                       {"RE", {""}},
                                                       {"KM", {"7.5"}}}));
  EXPECT_DOUBLE_EQ(g.komi(), 7.5);
  // Choosing other rules does write RU; a record without RU gets one.
  ASSERT_TRUE(g.apply(with_rules(RuleSet{RuleSetKind::Chinese})));
  EXPECT_EQ(*g.node(g.root()).first_value("RU"), "Chinese");
  EXPECT_FALSE(g.unknown_rules());
  Game h = Game::create(19, 19, RuleSet{}, 6.5);
  // Strips the root completely, so the edit that follows must also fill in RU and SZ, which it was
  // not asked to set.
  h.set_properties(h.root(), {});
  ASSERT_TRUE(h.apply(komi_handicap(0.5, 3)));
  EXPECT_EQ(h.node(h.root()).properties,
            (PropertyList{{"KM", {"0.5"}}, {"HA", {"3"}}, {"RU", {"Japanese"}}, {"SZ", {"19"}}}));
  // A handicap of 0 is expressed by leaving HA out.
  ASSERT_TRUE(h.apply(handicap_only(0)));
  EXPECT_FALSE(h.node(h.root()).has("HA"));
}

TEST(Commands, RegionsAndNothing) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  // The regions are already empty, so the command changes nothing and its inverse is Nothing.
  EXPECT_TRUE(g.apply(SetRegions{{}, {}, g.root()})->inverse.is<Nothing>());
  // The node key here is not in the tree. The command is still accepted, shows the root instead,
  // and passes the key on unchanged in the inverse.
  auto r = g.apply(SetRegions{{PointRect{0, 0, 3, 3}}, {}, NodeKey{999, 9}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->show, g.root());
  Command expected_regions = SetRegions{{}, {}, NodeKey{999, 9}};
  EXPECT_EQ(r->inverse, expected_regions);
  EXPECT_EQ(g.regions().size(), 1u);
  auto nothing = g.apply(Nothing{});
  EXPECT_EQ(nothing->show, g.root());
}

TEST(Commands, BatchIsAllOrNothing) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey a = line(g, g.root(), {"B dd"});
  std::string before = dump(g);
  // The fourth command fails after a comment, a nested batch and a property have been applied.
  // Those three must be rolled back, and the comment after the failure must not appear.
  Batch bad{{SetComment{a, std::string("x")}, Batch{{PlayMove{a, Color::White, Point{4, 4}}}},
             SetProperty{a, "N", {"n"}}, DeleteNode{g.root()},
             SetComment{a, std::string("never")}}};
  auto r = g.apply(bad);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), CommandError{command_error::CannotDeleteRoot{}});
  EXPECT_EQ(dump(g), before);
  EXPECT_EQ(g.rollback_failures(), 0u);
  auto empty = g.apply(Batch{});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->inverse.is<Nothing>());
  auto good =
      g.apply(Batch{{SetComment{a, std::string("x")}, PlayMove{a, Color::White, Point{4, 4}}}});
  ASSERT_TRUE(good);
  // A batch shows the node of its last command, here the new white move.
  EXPECT_EQ(g.node(good->show).move, Move::play(Color::White, {4, 4}));
  ASSERT_TRUE(g.apply(std::move(good->inverse)));
  EXPECT_EQ(dump(g), before);
}

// Collects log events so tests can see what was reported.
struct Capture : base::log::Layer {
  std::vector<std::pair<base::log::Level, std::string>> events;
  void on_event(const base::log::Event& e) override {
    // Stores an owned string, so the captured text can be read after the event is gone.
    events.push_back({e.level, base::log::message_text(e.fields)});
  }
};

TEST(Commands, UnknownRulesAreReported) {
  auto capture = std::make_shared<Capture>();
  base::log::add_layer(capture);
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  ASSERT_TRUE(g.apply(SetProperty{g.root(), "RU", {"Kiwi rules"}}));
  // Removed before the checks that follow, so a failing ASSERT among them cannot leave the layer
  // attached for later tests. The shared pointer keeps the captured events readable.
  base::log::remove_all_layers();
  EXPECT_EQ(g.unknown_rules(), "Kiwi rules");
  // The unknown name is kept for the record, while Japanese rules apply in its place.
  EXPECT_EQ(g.rules().kind, RuleSetKind::Japanese);
  ASSERT_FALSE(capture->events.empty());
  EXPECT_EQ(capture->events.back().first, base::log::Level::Warn);
  EXPECT_NE(capture->events.back().second.find("Kiwi rules"), std::string::npos);
}

TEST(Commands, RefusedInverseDuringRollBackIsLogged) {
  auto capture = std::make_shared<Capture>();
  base::log::add_layer(capture);
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey a = line(g, g.root(), {"B dd"});
  // A roll-back list whose first entry cannot apply (a stale "inverse"): reported, not silent.
  bool ok = g.roll_back({DeleteNode{g.root()}, SetComment{a, std::string("undone")}});
  base::log::remove_all_layers();
  EXPECT_FALSE(ok);
  EXPECT_EQ(g.rollback_failures(), 1u);
  ASSERT_FALSE(capture->events.empty());
  EXPECT_EQ(capture->events.back().first, base::log::Level::Error);
  EXPECT_NE(capture->events.back().second.find("DeleteNode"), std::string::npos);
}

// A random edit and its inverse, and the inverse of that, must each restore the tree exactly;
// at the end all inverses, last first, give the starting tree back.
Command random_command(std::mt19937& rng, const Game& g, const std::vector<NodeKey>& known) {
  // The list must not be empty, or the remainder would divide by zero. It may hold keys of deleted
  // nodes, so some commands aim at missing nodes and test the refusals too.
  auto pick = [&]() { return known[rng() % known.size()]; };
  // Coordinates run from 0 to 8, which keeps them on the 9x9 board used by the caller.
  auto point = [&]() {
    return Point{static_cast<std::uint8_t>(rng() % 9), static_cast<std::uint8_t>(rng() % 9)};
  };
  // Values 0 to 19 have their own labels and 20 falls to default, so a new case also needs a
  // larger divisor. Plain moves get three of the 21 values to keep the tree growing.
  switch (rng() % 21) {
    case 0:
    case 1:
    case 2:
      return PlayMove{pick(), rng() % 2 ? Color::Black : Color::White, point()};
    case 3:
      return PlayMove{pick(), Color::Black, std::nullopt};
    case 4:
      return AddNode{pick(), {{"C", {"added"}}}};
    case 5:
      return DeleteNode{pick()};
    case 6:
      return DeleteSiblings{pick()};
    case 7:
      return PromoteLine{pick()};
    case 8:
      // The cast comes before the subtraction, giving -2 to 2; subtracting from the unsigned value
      // would wrap.
      return ShiftVariation{pick(), static_cast<std::int32_t>(rng() % 5) - 2};
    case 9:
      return SetProperty{pick(), rng() % 2 ? "N" : "GN", {"v" + std::to_string(rng() % 10)}};
    case 10:
      return RemoveProperty{pick(), rng() % 2 ? "N" : "C"};
    case 11:
      return SetStone{pick(), point(), static_cast<StoneKind>(rng() % 3)};
    case 12:
      return SetStones{pick(), {{point(), StoneKind::Black}, {point(), StoneKind::White}}};
    case 13:
      return SetMark{pick(), point(),
                     rng() % 2 ? std::optional<Mark>(Mark::triangle()) : std::nullopt};
    case 14:
      return SetComment{pick(), rng() % 3
                                    ? std::optional<std::string>("c" + std::to_string(rng() % 5))
                                    : std::nullopt};
    case 15:
      return SetTerritory{pick(),
                          rng() % 2 ? std::optional<std::vector<Point>>(std::vector<Point>{point()})
                                    : std::nullopt};
    case 16:
      // The conditional yields a separate SgfNode, so a subtree may even be pasted into itself. An
      // empty node is pasted when the first known key is no longer live.
      return PasteTree{pick(), g.is_live(known.front()) ? g.extract_subtree(pick()) : SgfNode{}};
    case 17: {
      SetGameInfo info;
      info.komi = static_cast<double>(rng() % 10) + 0.5;
      info.texts[rng() % 10] = rng() % 2 ? TextChange::set("t") : TextChange::remove();
      if (rng() % 3 == 0) info.rules = RuleSet{static_cast<RuleSetKind>(rng() % 8)};
      return info;
    }
    case 18:
      return SetRegions{{PointRect{0, 0, static_cast<std::uint8_t>(rng() % 9), 8}}, {}, pick()};
    case 19:
      // Both arms are wrapped in Command because the conditional operator needs a common type.
      return rng() % 4 == 0 ? Command{StartFrom{pick()}} : Command{SetDrawings{pick(), {}}};
    default:
      // The move may be illegal after the comment has been set, which exercises the roll-back
      // inside a batch.
      return Batch{{SetComment{pick(), std::string("b")}, PlayMove{pick(), Color::White, point()}}};
  }
}

TEST(Commands, RandomEditsAndTheirInversesRestoreTheTree) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    std::mt19937 rng(seed);
    Game g = Game::create(
        9, 9, RuleSet{seed % 2 ? RuleSetKind::Japanese : RuleSetKind::TrompTaylor}, 6.5);
    line(g, g.root(), {"B cc", "W gg", "B cg"});
    std::vector<NodeKey> known = g.all_nodes();
    const std::string start = dump(g);
    std::vector<Command> inverses;
    int applied = 0;
    for (int step = 0; step < 300; ++step) {
      Command c = random_command(rng, g, known);
      std::string name(c.name());
      const std::string before = dump(g);
      auto r = g.apply(c);
      if (!r) {
        // A refusal halfway through a command must not leave part of its work behind.
        ASSERT_EQ(dump(g), before) << "a refused " << name << " changed the game";
        continue;
      }
      ++applied;
      const std::string after = dump(g);
      // Passes a copy of the inverse and checks the tree, then applies what the undo returned, so
      // undo and redo are both tested on this step.
      auto undone = g.apply(r->inverse);
      ASSERT_TRUE(undone) << name;
      ASSERT_EQ(dump(g), before) << "undo of " << name << " at step " << step;
      auto redone = g.apply(std::move(undone->inverse));
      ASSERT_TRUE(redone) << name;
      ASSERT_EQ(dump(g), after) << "redo of " << name << " at step " << step;
      // Keeps the inverse from the redo, the latest application, because that is the one made for
      // the tree as it now stands.
      inverses.push_back(std::move(redone->inverse));
      // New nodes become targets for later steps. Old keys stay in the list after deletion, so
      // dead keys keep being tried.
      for (NodeKey k : g.all_nodes()) {
        if (std::find(known.begin(), known.end(), k) == known.end()) known.push_back(k);
      }
    }
    // Requires that more than 60 of the 300 steps were accepted, so the test cannot pass on
    // refusals alone.
    EXPECT_GT(applied, 60);
    // Runs backwards because an inverse fits only the tree left by its own command; undoing the
    // later edits first brings that tree back.
    for (auto it = inverses.rbegin(); it != inverses.rend(); ++it)
      ASSERT_TRUE(g.apply(std::move(*it)));
    EXPECT_EQ(dump(g), start);
    EXPECT_EQ(g.rollback_failures(), 0u);
  }
}

}  // namespace
}  // namespace tavro::game
