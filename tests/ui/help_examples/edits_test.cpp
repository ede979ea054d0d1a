// The figures' own documents: scripted edits through the real commands and history, the same
// snapshots on every run, the Tree figure's actions on its own game, and the Summary figure's
// filter count.
#include "ui/help_examples/kit/edits.h"

#include <gtest/gtest.h>

#include "ui/help_examples/kit/games.h"

namespace tavro::ui::help_examples::kit {
namespace {

using game::NodeKey;

// The main line runs root, ee, cc, so path {0} reaches ee and {0, 0} reaches cc. Nothing branches
// here, so a second child found later was added by the script under test.
constexpr std::string_view ONE_ANSWER = "(;GM[1]SZ[9];B[ee];W[cc])";

EditStep step(EditKind kind) {
  EditStep s;
  s.kind = kind;
  return s;
}
// A path lists child indexes counted from the root: {0, 1} means the root's first child, then that
// node's second child. The empty path is therefore the root itself.
EditStep go(std::vector<std::uint32_t> path) {
  EditStep s = step(EditKind::GoToPath);
  s.path = std::move(path);
  return s;
}
EditStep at_path(EditKind kind, std::vector<std::uint32_t> path, std::string text = {}) {
  EditStep s = step(kind);
  s.path = std::move(path);
  s.text = std::move(text);
  return s;
}
// The point text goes into the step unchecked, which lets a test hand over a malformed point such
// as "c" and see how the step copes with it.
EditStep at_point(EditKind kind, std::string_view point) {
  EditStep s = step(kind);
  s.point = point;
  return s;
}
// The command is the item's number in the node menu. In these tests 0 deletes the branch at the
// path, and 9 lies past the end of the menu.
EditStep tree(std::vector<std::uint32_t> path, std::uint8_t command) {
  EditStep s = at_path(EditKind::TreeCommand, std::move(path));
  s.command = command;
  return s;
}
// What sub and sub2 mean depends on the kind: sub is the menu number for NodeCommand and the
// direction for Orientation, while Colours reads both as switches. Kinds that concern no node are
// given an empty key.
TreeAction act(TreeActionKind kind, NodeKey node, std::uint8_t sub = 0, std::uint8_t sub2 = 0) {
  return TreeAction{kind, sub, sub2, node};
}

// Letters count from 'a' at zero, so x 4 and y 4 give "ee". A node without a move, such as the
// root, and a move without a point both give "-", so the two can't be told apart here.
std::string point_text(const game::Game& g, NodeKey k) {
  const auto& m = g.node_move(k);
  if (!m || !m->point) return "-";
  return std::string{static_cast<char>('a' + m->point->x), static_cast<char>('a' + m->point->y)};
}

TEST(ScriptedEdits, PathsStopWhereTheTreeEnds) {
  FigureDoc doc = FigureDoc::make(ONE_ANSWER);
  // ee has a single child, so index 7 leads nowhere. The walk keeps the last node it reached, ee,
  // and does not fall back to the root or to the old position.
  apply_edit_step(doc, go({0, 7}));
  EXPECT_EQ(point_text(doc.game, doc.current), "ee");
  // Move numbers past the end behave like overlong paths: 99 stops at cc, the last main-line node.
  apply_edit_step(doc, [] {
    EditStep e = step(EditKind::MainLineMove);
    e.index = 99;
    return e;
  }());
  EXPECT_EQ(point_text(doc.game, doc.current), "cc");
}

TEST(ScriptedEdits, PlayingEntersAnExistingChildAndAfterUndoClearsRedo) {
  FigureDoc doc = FigureDoc::make(ONE_ANSWER);
  apply_edit_step(doc, go({0}));
  const std::size_t nodes = doc.game.node_count();
  // cc is already a child of ee, so playing it walks into that child. The unchanged node count
  // shows that no twin was added beside it.
  apply_edit_step(doc, at_point(EditKind::Play, "cc"));
  EXPECT_EQ(doc.game.node_count(), nodes);
  EXPECT_EQ(point_text(doc.game, doc.current), "cc");
  apply_edit_step(doc, at_point(EditKind::Play, "dd"));
  ASSERT_EQ(point_text(doc.game, doc.current), "dd");
  // Undo leaves dd waiting in redo, and playing gg is a new edit that must discard it. If dd were
  // still kept, the Redo below would move the current node away from gg.
  apply_edit_step(doc, step(EditKind::Undo));
  apply_edit_step(doc, at_point(EditKind::Play, "gg"));
  const NodeKey at = doc.current;
  apply_edit_step(doc, step(EditKind::Redo));
  EXPECT_EQ(doc.current, at);
  // A point that is no point changes nothing.
  apply_edit_step(doc, at_point(EditKind::Play, "c"));
  EXPECT_EQ(doc.current, at);
}

TEST(ScriptedEdits, TwoCommentsOfOneNodeAreOneUndo) {
  FigureDoc doc = FigureDoc::make(ONE_ANSWER);
  // Consecutive comments on the same node merge in the history. One undo therefore goes straight
  // from "second" to no comment at all, and "first" never comes back as a state of its own.
  apply_edit_step(doc, at_path(EditKind::Comment, {0}, "first"));
  apply_edit_step(doc, at_path(EditKind::Comment, {0}, "second"));
  const NodeKey ee = walk_path(doc.game, std::vector<std::uint32_t>{0});
  EXPECT_EQ(doc.game.node(ee).comment(), "second");
  apply_edit_step(doc, step(EditKind::Undo));
  EXPECT_EQ(doc.game.node(ee).comment(), std::nullopt);
}

TEST(ScriptedEdits, MarksAndClearingThem) {
  FigureDoc doc = FigureDoc::make(ONE_ANSWER);
  apply_edit_step(doc, go({0, 0}));
  // Taken before any mark is made, this count is compared again at the end to show that the mark
  // edits went through the history.
  const std::size_t steps = doc.history.undo_steps().size();
  apply_edit_step(doc, step(EditKind::ClearMarks));  // an empty batch
  EXPECT_TRUE(doc.game.node(doc.current).markup().empty());
  apply_edit_step(doc, [&] {
    EditStep e = at_point(EditKind::Mark, "dd");
    e.mark = game::Mark::triangle();
    return e;
  }());
  apply_edit_step(doc, [&] {
    EditStep e = at_point(EditKind::Mark, "ee");
    e.mark = game::Mark::label("A");
    return e;
  }());
  ASSERT_EQ(doc.game.node(doc.current).markup().size(), 2u);
  // Clearing needs one command per mark, so the triangle on dd and the label on ee give two. This
  // call only builds the list; the marks go when the ClearMarks step below is applied.
  const auto commands = clear_marks_commands(doc.game.node(doc.current).markup(), doc.current);
  EXPECT_EQ(commands.size(), 2u);
  apply_edit_step(doc, step(EditKind::ClearMarks));
  EXPECT_TRUE(doc.game.node(doc.current).markup().empty());
  EXPECT_GT(doc.history.undo_steps().size(), steps);
}

TEST(ScriptedEdits, TreeCommandsByAnExplicitNumberAndFoldingPrunedAfterwards) {
  FigureDoc doc = FigureDoc::make(TREE_GAME);
  // The current node deep in the second answer; its branch folded, then deleted.
  apply_edit_step(doc, go({0, 1, 0}));
  const NodeKey second = walk_path(doc.game, std::vector<std::uint32_t>{0, 1});
  apply_edit_step(doc, at_path(EditKind::ToggleFold, {0, 1}));
  EXPECT_EQ(doc.current, second);  // folding hid the current node
  // Deleting the branch takes away both the current node and the folded node, which are the same
  // here. The step must move the selection to a node still in the tree and drop the key from the
  // folded set.
  apply_edit_step(doc, tree({0, 1}, 0));
  EXPECT_FALSE(doc.game.is_attached(second));
  EXPECT_TRUE(doc.game.is_attached(doc.current));
  EXPECT_TRUE(doc.folded.empty());
  // A number the node menu does not have does nothing.
  const std::size_t nodes = doc.game.node_count();
  apply_edit_step(doc, tree({0, 0}, 9));
  EXPECT_EQ(doc.game.node_count(), nodes);
  // Undo brings the branch back; the tree lays out without a stale key.
  apply_edit_step(doc, step(EditKind::Undo));
  // Undo attaches the same node under its old key, so a key taken before the delete is valid
  // again.
  EXPECT_TRUE(doc.game.is_attached(second));
  (void)app::tree_layout::tree_view(doc.game, doc.folded);
}

TEST(ScriptedEdits, FoldingTwiceKeepsTheMovedSelection) {
  FigureDoc doc = FigureDoc::make(TREE_GAME);
  // The first fold hides {0, 2, 0} and moves the selection to {0, 2}. The second opens the branch
  // again but does not send the selection back, because the fold keeps no memory of where it was.
  apply_edit_step(doc, go({0, 2, 0}));
  const NodeKey third = walk_path(doc.game, std::vector<std::uint32_t>{0, 2});
  apply_edit_step(doc, at_path(EditKind::ToggleFold, {0, 2}));
  apply_edit_step(doc, at_path(EditKind::ToggleFold, {0, 2}));
  EXPECT_TRUE(doc.folded.empty());
  EXPECT_EQ(doc.current, third);
}

TEST(ScriptedEdits, SnapshotsAreTheSameOnEveryRun) {
  // The script mixes a plain move through the tree, edits that add undo steps, two comments that
  // merge and an undo, so each kind of change to the document is replayed.
  const std::vector<EditStep> script{
      go({0}),
      at_point(EditKind::Play, "dd"),
      [] {
        EditStep e = at_point(EditKind::Setup, "gg");
        e.stone = game::StoneKind::White;
        return e;
      }(),
      at_path(EditKind::Comment, {0}, "a"),
      at_path(EditKind::Comment, {0}, "ab"),
      at_path(EditKind::Name, {0}, "Start"),
      step(EditKind::Undo),
  };
  // Each snapshot becomes one text of node count, undo steps, laid-out nodes and current point.
  // Comparing texts leaves node keys out of it and makes a mismatch readable.
  auto summary = [](const std::vector<Snapshot>& shots) {
    std::vector<std::string> out;
    for (const Snapshot& s : shots)
      out.push_back(std::to_string(s.doc.game.node_count()) + "/" +
                    std::to_string(s.doc.history.undo_steps().size()) + "/" +
                    std::to_string(s.layout.nodes.size()) + "/" +
                    point_text(s.doc.game, s.doc.current));
    return out;
  };
  // The list holds the state before the first step and then one state after each, so seven steps
  // give eight snapshots. Index n is the document after n steps.
  const auto first = snapshots(ONE_ANSWER, script, 0, script.size());
  ASSERT_EQ(first.size(), script.size() + 1);
  EXPECT_EQ(summary(first), summary(snapshots(ONE_ANSWER, script, 0, script.size())));
  EXPECT_EQ(first.front().doc.current, first.front().doc.game.root());
  EXPECT_TRUE(first.front().doc.history.undo_steps().empty());
  // Both ends of the range count: 2 to 2 is the single state after two steps, while a start past
  // the end, 3 to 2, gives an empty list.
  EXPECT_TRUE(snapshots(ONE_ANSWER, script, 3, 2).empty());
  EXPECT_EQ(snapshots(ONE_ANSWER, script, 2, 2).size(), 1u);
  // The two comments folded into one step.
  EXPECT_EQ(first[5].doc.history.undo_steps().size(), 3u);
}

TEST(TreeFigure, FoldingMovesTheSelectionOnlyWhenItHidesIt) {
  TreeFigureState s = TreeFigureState::make(FigureDoc::make(TREE_GAME));
  // A reference into the state, so it shows the same game that the actions work on.
  const game::Game& g = s.doc.game;
  const NodeKey ee = walk_path(g, std::vector<std::uint32_t>{0});
  const NodeKey deep_main = walk_path(g, std::vector<std::uint32_t>{0, 0, 0, 0});
  const NodeKey side = walk_path(g, std::vector<std::uint32_t>{0, 3, 0});
  // On the main line, below the fold: stays.
  s.doc.current = deep_main;
  // Folding a main-line node hides its side branches and leaves the main line in view, so a
  // selection further down the main line has no reason to move.
  apply_tree_action(s, act(TreeActionKind::ToggleFold, ee));
  EXPECT_EQ(s.doc.current, deep_main);
  // Toggling again opens ee, so that the next case starts from an unfolded tree.
  apply_tree_action(s, act(TreeActionKind::ToggleFold, ee));
  // In a side branch of a main-line node: moves up to it.
  s.doc.current = side;
  apply_tree_action(s, act(TreeActionKind::ToggleFold, ee));
  EXPECT_EQ(s.doc.current, ee);
  // An off-main-line node above the current node.
  apply_tree_action(s, act(TreeActionKind::ToggleFold, ee));
  const NodeKey off = walk_path(g, std::vector<std::uint32_t>{0, 3});
  s.doc.current = side;
  // {0, 3} is off the main line, so folding it hides everything below it, including its first
  // child. The selection goes to the folded node, not further up to ee.
  apply_tree_action(s, act(TreeActionKind::ToggleFold, off));
  EXPECT_EQ(s.doc.current, off);
}

TEST(TreeFigure, CommandsOptionsAndWhatItLeavesAlone) {
  TreeFigureState s = TreeFigureState::make(FigureDoc::make(TREE_GAME));
  // Cleared first, so that finding it true later shows the command asked for the scroll.
  s.scroll_request = false;
  const NodeKey branch = walk_path(s.doc.game, std::vector<std::uint32_t>{0, 1});
  const NodeKey inside = walk_path(s.doc.game, std::vector<std::uint32_t>{0, 1, 0});
  // The selection and a fold are both placed inside the branch about to be deleted, so one command
  // has to repair both.
  s.doc.current = inside;
  s.doc.folded.insert(inside);
  apply_tree_action(s, act(TreeActionKind::NodeCommand, branch, 0));
  EXPECT_FALSE(s.doc.game.is_attached(branch));
  EXPECT_TRUE(s.doc.game.is_attached(s.doc.current));
  EXPECT_TRUE(s.doc.folded.empty());
  EXPECT_TRUE(s.scroll_request);
  // A stale key from before the delete is passed over.
  apply_tree_action(s, act(TreeActionKind::Select, inside));
  EXPECT_NE(s.doc.current, inside);
  const NodeKey before = s.doc.current;
  apply_tree_action(s, act(TreeActionKind::Other, s.doc.game.root()));
  EXPECT_EQ(s.doc.current, before);
  s.scroll_request = false;
  // Turning the tree moves the nodes on screen, so the figure has to ask for a new scroll position
  // as well.
  apply_tree_action(s, act(TreeActionKind::Orientation, {}, 1));
  EXPECT_EQ(s.orientation, TreeOrientation::Down);
  EXPECT_TRUE(s.scroll_request);
  // The two numbers are separate switches: 1 turns the good colours on and 0 turns the mistake
  // colours off.
  apply_tree_action(s, act(TreeActionKind::Colours, {}, 1, 0));
  EXPECT_TRUE(s.good_colors);
  EXPECT_FALSE(s.mistake_colors);
}

TEST(TreeFigure, FoldHidesIsTheTreeRule) {
  const game::Game g = figure_game(TREE_GAME);
  const NodeKey ee = walk_path(g, std::vector<std::uint32_t>{0});
  // Folding a node never hides that node or one above it. It hides what hangs below and off the
  // main line, such as {0, 2, 1}.
  EXPECT_FALSE(app::tree_layout::hides_current(g, ee, ee));
  EXPECT_FALSE(app::tree_layout::hides_current(g, ee, g.root()));
  EXPECT_TRUE(
      app::tree_layout::hides_current(g, ee, walk_path(g, std::vector<std::uint32_t>{0, 2, 1})));
}

TEST(SummaryFigure, TheFilterCountFromTheWalk) {
  const std::vector<std::pair<std::uint64_t, std::uint64_t>> counts{{1, 2}, {3, 4}, {5, 6}};
  struct Case {
    SummaryWalk walk;
    std::optional<std::uint64_t> count;
  };
  // The second number counts back from the last pair: 0 picks {5, 6}, 2 picks {1, 2} and 3 runs
  // off the list. The third picks the pair's first count, its second or their sum, so {3, 0, 2}
  // gives 5 + 6 = 11.
  const Case cases[] = {
      {{3, 0, 0}, 5},
      {{3, 0, 1}, 6},
      {{3, 0, 2}, 11},
      {{3, 2, 0}, 1},
      {{3, 3, 0}, std::nullopt},  // past the list: no filter, not a crash
      {{1, 0, 0}, std::nullopt},  // no walk
  };
  for (const Case& c : cases)
    EXPECT_EQ(summary_filter_count(c.walk, counts), c.count) << c.walk.index << c.walk.side;
}

}  // namespace
}  // namespace tavro::ui::help_examples::kit
