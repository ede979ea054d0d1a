// The editing chapter's stories without a display: each figure's snapshots at the moments of
// its steps, the pointer's path and presses, the Move tool's boards, the drawings figure's
// drawings, the typed texts and the captions.
#include <gtest/gtest.h>

#include <cmath>

#include "app/board/moved_stones.h"
#include "help/figures.h"
#include "help/figures_editing.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "ui/help_examples/editing/stories.h"
#include "ui/help_examples/kit/games.h"

namespace tavro::ui::help_examples::editing {
namespace {

using game::Point;

// Passes the range 0 to script.size(), so the tests index snapshots from the untouched parse at 0
// to the fully edited document at the back.
std::vector<kit::Snapshot> all(std::string_view sgf, const std::vector<kit::EditStep>& script) {
  return kit::snapshots(sgf, script, 0, script.size());
}

// The path is a list of child indexes walked down from the root: {0, 0, 0} is three nodes below
// it. Walk it in the same game the key is compared with, since keys are not shared between parses.
game::NodeKey at_path(const game::Game& g, std::vector<std::uint32_t> path) {
  return kit::walk_path(g, path);
}

// Reads the board at the snapshot's current node. `two` must hold two lowercase letters, column
// then row, counted from 'a': "gg" becomes {6, 6}. The expectations below use 0 for an empty
// point, 1 for a black stone and 2 for a white one.
std::uint8_t cell(const kit::Snapshot& s, std::string_view two) {
  const auto b = s.doc.game.board_at(s.doc.current);
  return b->at({static_cast<std::uint8_t>(two[0] - 'a'), static_cast<std::uint8_t>(two[1] - 'a')});
}

// Looks only at the markup of the current node, with the same two letters as cell(). An unmarked
// point gives nullopt, which the tests check with EXPECT_FALSE.
std::optional<game::Mark> mark_at(const kit::Snapshot& s, std::string_view two) {
  const Point p{static_cast<std::uint8_t>(two[0] - 'a'), static_cast<std::uint8_t>(two[1] - 'a')};
  for (const auto& e : s.doc.game.node(s.doc.current).markup())
    if (e.point == p) return e.mark;
  return std::nullopt;
}

// A snapshot told without its node keys (each parse makes keys of its own): the tree's cells and
// the current node's cell, with the board shown.
struct Shape {
  // Column and row of each laid-out node, in the layout's order. Equality therefore also needs the
  // same order, not just the same set of cells.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cells;
  // Stays {0, 0} when the layout has no cell for the current node.
  std::pair<std::uint32_t, std::uint32_t> current;
  game::Board board;
  // Only the depth of the two stacks is kept, so two histories with equally many but different
  // steps compare equal here.
  std::size_t undo = 0, redo = 0;
  bool operator==(const Shape&) const = default;
};
// The layout is built with the document's folded nodes, so collapsing a branch changes the cells
// even though the game keeps its nodes.
Shape shape_of(const kit::FigureDoc& doc) {
  Shape s;
  const auto layout = app::tree_layout::tree_view(doc.game, doc.folded);
  for (const auto& n : layout.nodes) s.cells.emplace_back(n.column, n.row);
  if (const auto* c = layout.find(doc.current)) s.current = {c->column, c->row};
  s.board = *doc.game.board_at(doc.current);
  s.undo = doc.history.undo_steps().size();
  s.redo = doc.history.redo_steps().size();
  return s;
}

TEST(EditingStories, TheFirstSnapshotIsTheParseAndTheLastTheWholeScript) {
  struct Case {
    std::string_view sgf;
    std::vector<kit::EditStep> script;
    // Snapshots expected for the whole script, counting the one before the first edit.
    std::size_t count;
  };
  for (const Case& c :
       {Case{PLAY_GAME, play_script(), 12}, Case{SETUP_GAME, setup_script(), 16},
        Case{MARKS_GAME, marks_script(), 13}, Case{TREE_EDITS_GAME, tree_edits_script(), 6},
        Case{COMMENT_GAME, comment_script("T", "N", "L"), 6}, Case{UNDO_GAME, undo_script(), 10}}) {
    const auto shots = all(c.sgf, c.script);
    // A wrong count ends the test here, because the checks below take front() and back() and index
    // by position.
    ASSERT_EQ(shots.size(), c.count) << c.sgf;
    const auto parsed = kit::figure_game(c.sgf);
    // Node counts are compared rather than keys, as `parsed` comes from a separate parse.
    EXPECT_EQ(shots.front().doc.game.node_count(), parsed.node_count()) << c.sgf;
    EXPECT_EQ(shots.front().doc.current, shots.front().doc.game.root());
    EXPECT_FALSE(shots.front().doc.history.can_undo());
    // Applies the script step by step to a fresh document, giving a second route to the final
    // state that the last snapshot has to match.
    kit::FigureDoc whole = kit::FigureDoc::make(c.sgf);
    for (const auto& step : c.script) kit::apply_edit_step(whole, step);
    EXPECT_EQ(shape_of(shots.back().doc), shape_of(whole)) << c.sgf;
    // Built twice, the snapshots agree: the history's clock is frozen, nothing else varies.
    const auto again = all(c.sgf, c.script);
    for (std::size_t i = 0; i < shots.size(); ++i)
      EXPECT_EQ(shape_of(again[i].doc), shape_of(shots[i].doc)) << c.sgf << " " << i;
  }
}

TEST(EditingStories, PlayingStepsBackStartsAVariationAndEntersTheGamesOwnMove) {
  const auto shots = all(PLAY_GAME, play_script());
  struct Case {
    std::size_t step;
    float f;
    std::size_t shot;
  };
  // Each row gives a step, a fraction of that step's time and the snapshot due then. Rows in pairs
  // pin a switch from both sides: step 1 shows 6 at 0.54 and 7 at 0.55, so the threshold itself
  // already belongs to the new snapshot.
  for (const Case c : {Case{0, 0.05F, 1}, Case{0, 0.1F, 2}, Case{0, 0.25F, 3}, Case{0, 0.66F, 6},
                       Case{0, 0.99F, 6}, Case{1, 0.54F, 6}, Case{1, 0.55F, 7}, Case{2, 0.34F, 7},
                       Case{2, 0.35F, 8}, Case{2, 0.75F, 9}, Case{3, 0.59F, 10}, Case{3, 0.6F, 11},
                       Case{4, 0.5F, 11}}) {
    EXPECT_EQ(play_snapshot(c.step, c.f), c.shot) << c.step << " " << c.f;
  }
  // Takes the main line from snapshot i's own game, so that the keys belong to the document they
  // are checked against.
  const auto line = [&](std::size_t i) { return shots[i].doc.game.main_line(); };
  // Between snapshots 1 and 6 the current node goes from index 10 of the main line to index 5,
  // which is five nodes back.
  EXPECT_EQ(shots[1].doc.current, line(1)[10]);
  EXPECT_EQ(shots[6].doc.current, line(6)[5]);
  // gg starts a variation beside W hd; the fork then carries two continuations.
  EXPECT_EQ(shots[7].doc.game.node(line(7)[5]).children.size(), 2u);
  EXPECT_EQ(cell(shots[7], "gg"), 2);
  // Playing the game's own move at the fork only goes there: no node is added.
  EXPECT_EQ(shots[11].doc.game.node_count(), shots[10].doc.game.node_count());
  // Index 6 follows the fork at index 5, so the current node has moved on along the main line and
  // not into the variation.
  EXPECT_EQ(shots[11].doc.current, line(11)[6]);
}

// Follows single points through the script: a point is checked in the snapshot where its stone
// should have appeared or gone, and the time table then ties those snapshots to the steps.
TEST(EditingStories, SetupStonesAfterAMoveMakeASetupNode) {
  const auto shots = all(SETUP_GAME, setup_script());
  const game::Game& g = shots[2].doc.game;
  EXPECT_FALSE(g.node(shots[2].doc.current).move) << "a setup node after W cg";
  EXPECT_EQ(cell(shots[2], "gg"), 1);
  // fh is {5, 7}, where step 1's drag ends in the pointer test. Snapshot 7 is the one shown from
  // 0.7 of that step, once the drag has reached its last point.
  EXPECT_EQ(cell(shots[7], "fh"), 1);
  EXPECT_EQ(cell(shots[11], "fb"), 2);
  // bh is emptied while eh in the same row keeps its stone, so the removal must not spread along
  // the row.
  EXPECT_EQ(cell(shots[14], "bh"), 0);
  EXPECT_EQ(cell(shots[14], "eh"), 1);
  EXPECT_EQ(cell(shots[15], "eb"), 0);
  struct Case {
    std::size_t step;
    float f;
    std::size_t shot;
  };
  for (const Case c : {Case{1, 0.24F, 2}, Case{1, 0.25F, 3}, Case{1, 0.36F, 4}, Case{1, 0.7F, 7},
                       Case{2, 0.39F, 9}, Case{2, 0.67F, 11}, Case{3, 0.43F, 12},
                       Case{3, 0.44F, 13}, Case{4, 0.49F, 14}, Case{4, 0.5F, 15}}) {
    EXPECT_EQ(setup_snapshot(c.step, c.f), c.shot) << c.step << " " << c.f;
  }
  // White is in hand only for a middle part of step 2: not yet at 0.1, no longer at 0.9, and not
  // at all half way through step 1.
  EXPECT_FALSE(setup_white_in_hand(2, 0.1F));
  EXPECT_TRUE(setup_white_in_hand(2, 0.5F));
  EXPECT_FALSE(setup_white_in_hand(2, 0.9F));
  EXPECT_FALSE(setup_white_in_hand(1, 0.5F));
}

TEST(EditingStories, MarksReplaceTheLabelBoxStepsAndClearMarksEmpties) {
  const auto shots = all(MARKS_GAME, marks_script());
  EXPECT_EQ(mark_at(shots[3], "ee"), game::Mark::triangle());
  EXPECT_EQ(mark_at(shots[3], "gc"), game::Mark::triangle());
  EXPECT_EQ(mark_at(shots[7], "ee"), game::Mark::square()) << "the square replaces the triangle";
  EXPECT_EQ(mark_at(shots[10], "hf"), game::Mark::label("B"));
  EXPECT_FALSE(mark_at(shots[11], "hf"));
  EXPECT_TRUE(shots[12].doc.game.node(shots[12].doc.current).markup().empty());
  // The pill steps from A to D while the labels appear; the removed letter comes back.
  struct Case {
    std::size_t step;
    float f;
    std::size_t shot;
    const char* pill;
  };
  // The box offers A, B and C in turn and shows D once three labels stand. Taking the B off hf in
  // snapshot 11 brings the box back to B, not on to E, so it depends on the labels present and not
  // on a running count.
  for (const Case c : {Case{3, 0.1F, 7, "A"}, Case{3, 0.3F, 8, "B"}, Case{3, 0.6F, 9, "C"},
                       Case{3, 0.8F, 10, "D"}, Case{4, 0.4F, 10, "D"}, Case{4, 0.6F, 11, "B"}}) {
    const std::size_t shot = marks_snapshot(c.step, c.f);
    EXPECT_EQ(shot, c.shot) << c.step << " " << c.f;
    // The box is asked for with the snapshot just computed, so a wrong snapshot usually fails here
    // as well as on the line above.
    EXPECT_EQ(marks_label_box(c.step, shot), std::optional<std::string>(c.pill));
  }
  EXPECT_EQ(marks_snapshot(5, 0.34F), 11u);
  EXPECT_EQ(marks_snapshot(5, 0.35F), 12u);
  EXPECT_FALSE(marks_in_hand(5, 12));
  // With no label tool in play the result is empty rather than a default letter.
  EXPECT_FALSE(marks_label_box(0, 1));
}

TEST(EditingStories, ThePointerGlidesPressesAndJumps) {
  // Positions are interpolated in floats, so they are compared within 1e-4 on each axis instead of
  // exactly.
  const auto near = [](game::BoardPos a, game::BoardPos b) {
    return std::abs(a.x - b.x) < 1e-4F && std::abs(a.y - b.y) < 1e-4F;
  };
  // The points of a 9 by 9 board run from 0 to 8, so {8.6, 8.6} lies just past the last corner and
  // covers no point.
  const game::BoardPos rest = rest_position(9, 9);
  EXPECT_TRUE(near(rest, {8.6F, 8.6F}));
  struct Case {
    std::vector<PointerKey> keys;
    float f;
    game::BoardPos at;
    bool pressed;
  };
  // Column then row from 0, as in cell(): gc is {6, 2} and hf is {7, 5}.
  const game::BoardPos gg{6, 6}, ee{4, 4}, gc{6, 2}, hc{7, 2}, hf{7, 5};
  for (const Case& c : {
           Case{play_pointer(0), 0.5F, rest, false},
           Case{play_pointer(1), 0.05F, rest, false},
           Case{play_pointer(1), 0.47F, gg, false},
           Case{play_pointer(1), 0.55F, gg, true},
           Case{play_pointer(1), 0.9F, gg, false},
           Case{play_pointer(2), 0.3F, {5, 6}, true},
           Case{marks_pointer(0), 0.2F, ee, false},
           Case{marks_pointer(0), 0.35F, ee, true},
           Case{marks_pointer(0), 0.75F, gc, true},
           // Overlapping clicks: the pointer jumps from point to point without gliding.
           Case{marks_pointer(3), 0.1F, hc, false},
           Case{marks_pointer(3), 0.3F, hc, true},
           Case{marks_pointer(3), 0.35F, hf, false},
           Case{marks_pointer(3), 0.5F, hf, true},
           Case{marks_pointer(5), 0.5F, rest, false},
           Case{setup_pointer(1), 0.8F, {5, 7}, false},
           Case{undo_pointer(3), 0.6F, gg, true},
           Case{undo_pointer(3), 0.9F, rest, false},
       }) {
    // The keys describe one step and f is the fraction of it. The result depends on these two
    // alone, so rows may stand in any order.
    const PointerAt p = pointer_at(c.keys, c.f);
    EXPECT_TRUE(near(p.at, c.at)) << c.f << ": " << p.at.x << "," << p.at.y;
    EXPECT_EQ(p.pressed, c.pressed) << c.f;
  }
  // Half way along a drag the pointer is half way, pressed.
  const PointerAt mid = pointer_at(setup_pointer(1), 0.5F);
  EXPECT_TRUE(near(mid.at, {3, 7}));
  EXPECT_TRUE(mid.pressed);
  // A step without keys is allowed and gives a pointer that is not pressed.
  EXPECT_EQ(pointer_at({}, 0.5F).pressed, false);
}

// Each frame is computed from the start board, the step and the fraction, with nothing carried
// over from earlier calls. Later steps must therefore include the results of the earlier ones by
// themselves.
TEST(EditingStories, TheMoveToolLiftsSnapsAndLands) {
  const game::Game g = kit::figure_game(MOVE_GAME);
  const game::Board start = *g.board_at(g.root());
  const auto at = [](const game::Board& b, std::uint8_t x, std::uint8_t y) { return b.at({x, y}); };
  // Before the press the stone stands on hb; at 0.2 it is lifted, faded on hb.
  const MoveFrame before = move_frame(start, 0, 0.19F);
  EXPECT_EQ(at(before.board, 7, 1), 1);
  EXPECT_FALSE(before.pressed);
  const MoveFrame lifted = move_frame(start, 0, 0.2F);
  EXPECT_EQ(at(lifted.board, 7, 1), 0);
  // Checked with ASSERT because the next lines index faded[0].
  ASSERT_EQ(lifted.faded.size(), 1u);
  EXPECT_EQ(lifted.faded[0].x, 7);
  EXPECT_EQ(lifted.faded[0].y, 1);
  EXPECT_TRUE(lifted.pressed);
  // Half way the faded stone stands on gc while the pointer leads it.
  const MoveFrame half = move_frame(start, 0, 0.5F);
  ASSERT_EQ(half.faded.size(), 1u);
  EXPECT_EQ(half.faded[0].x, 6);
  EXPECT_EQ(half.faded[0].y, 2);
  // The drag runs from hb {7, 1} to gd {6, 3}, so half way the pointer is at {6.5, 2}. The faded
  // stone sits on a whole point, and 6.5 has settled on column 6, the side it is heading for.
  EXPECT_NEAR(half.pointer.x, 6.5F, 1e-4);
  EXPECT_NEAR(half.pointer.y, 2.0F, 1e-4);
  const MoveFrame landed = move_frame(start, 0, 0.8F);
  EXPECT_EQ(at(landed.board, 6, 3), 1);
  EXPECT_TRUE(landed.faded.empty());
  EXPECT_FALSE(landed.pressed);
  // The group lands on be, ce and bf with its outline from (0, 3) to (2, 5).
  const MoveFrame group = move_frame(start, 1, 0.9F);
  EXPECT_EQ(at(group.board, 1, 4), 1);
  EXPECT_EQ(at(group.board, 2, 4), 1);
  EXPECT_EQ(at(group.board, 1, 5), 1);
  EXPECT_EQ(at(group.board, 2, 2), 0);
  ASSERT_TRUE(group.region);
  // The stones at {1, 4}, {2, 4} and {1, 5} all lie inside the outline, which also takes in the
  // empty column 0 and row 3.
  EXPECT_EQ(*group.region, (game::PointRect{0, 3, 2, 5}));
  // The text glides; no stone moves.
  const MoveFrame text = move_frame(start, 2, 0.5F);
  // Step 2 starts from the board that step 1 leaves, so the two frames must agree on every stone,
  // and the outline stays as well.
  EXPECT_EQ(text.board, group.board);
  EXPECT_NEAR(text.text.x, 5.8F, 1e-4);
  EXPECT_NEAR(text.text.y, 5.7F, 1e-4);
  EXPECT_EQ(*text.region, (game::PointRect{0, 3, 2, 5}));
}

// Moves stones on a small board whose result can be read off as text, then checks the setup list
// behind such a move directly.
TEST(EditingStories, MovingStonesEmptiesFirstSoAGroupKeepsItsStones) {
  const game::Board b = game::Board::from_ascii(
      "XX..\n"
      "....\n"
      "..O.\n"
      "....");
  // Nothing lifted means nothing changes, whatever the offset.
  EXPECT_EQ(move_stones(b, {}, 1, 0), b);
  const std::vector<app::board::move_tool::Lifted> pair{{0, 0, false}, {1, 0, false}};
  // The first stone lands on {1, 0}, which the second is leaving. Moved one at a time, the second
  // would clear that point again and leave "..X."; emptying both sources first gives ".XX.".
  const game::Board right = move_stones(b, pair, 1, 0);
  EXPECT_EQ(right.text_rows()[0], ".XX.");
  // Onto an occupied point: the stone there is replaced.
  const game::Board onto =
      move_stones(b, std::vector<app::board::move_tool::Lifted>{{0, 0, false}}, 2, 2);
  EXPECT_EQ(onto.at({2, 2}), 1);
  // Offsets that leave the byte range are held to it, never wrapped.
  const auto far = app::board::move_tool::moved_stones_setup(pair, {2147483647, -2147483647 - 1});
  // Two entries per stone: the emptied sources come first, at 0 and 1, then the placed stones.
  // Entry 2 is thus the first stone, with its column held to 255 and its row to 0.
  ASSERT_EQ(far.size(), 4u);
  EXPECT_EQ(far[2].point, (Point{255, 0}));
  EXPECT_EQ(far[0].stone, game::StoneKind::Empty);
}

TEST(EditingStories, TheDrawingsFigure) {
  const auto palette = draw_palette({});
  ASSERT_EQ(palette.size(), 6u);
  EXPECT_EQ(palette[0], (game::Rgb{0x30, 0x70, 0xe0}));
  // Entries that cannot be read as colours are dropped, and with none left the six default colours
  // are used, as for an empty list.
  EXPECT_EQ(draw_palette(std::vector<std::string>{"nope", "#zzzzzz"}).size(), 6u);
  const auto one = draw_palette(std::vector<std::string>{"#112233"});
  ASSERT_EQ(one.size(), 1u);
  // The stroke: all at the loop's start at progress 0, 97 % of the loop at 1.
  const auto zero = pen_stroke(0, 0, 40);
  EXPECT_EQ(zero.front(), zero.back());
  const auto full = pen_stroke(1, 0, 40);
  // The loop starts at angle -2.2 and sweeps 97 % of a full turn, to about 3.895. On a radius of
  // 1.25 around x 4.4 the stroke runs from about 3.664 to about 3.488, so its ends nearly meet.
  const double end = 0.97 * 2 * 3.14159265358979 - 2.2;
  EXPECT_NEAR(full.back().x, 4.4 + 1.25 * std::cos(end), 1e-4);
  EXPECT_NEAR(full.front().x, 4.4 + 1.25 * std::cos(-2.2), 1e-4);
  // Step 0 draws faded until 0.82, then finished.
  const DrawFrame pen = draw_frame(palette, "Ko", 0, 0.5F);
  ASSERT_TRUE(pen.faded);
  EXPECT_TRUE(pen.finished.empty());
  EXPECT_TRUE(pen.pressed);
  const DrawFrame kept = draw_frame(palette, "Ko", 0, 0.9F);
  EXPECT_FALSE(kept.faded);
  EXPECT_EQ(kept.finished.size(), 1u);
  // The shade grows among the finished drawings, never faded.
  const DrawFrame shade = draw_frame(palette, "Ko", 3, 0.5F);
  EXPECT_FALSE(shade.faded);
  // Three drawings finished in steps 0 to 2, plus the shade still growing, which is always last in
  // the list here.
  ASSERT_EQ(shade.finished.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<game::drawing::Shade>(shade.finished.back().shape));
  // The arrow's head stays on points.
  const DrawFrame arrow = draw_frame(palette, "Ko", 1, 0.5F);
  // std::get throws if the faded drawing is of another kind, so this line also checks that step 1
  // draws an arrow.
  const auto& a = std::get<game::drawing::Arrow>(arrow.faded->shape);
  EXPECT_EQ(a.to.x, std::round(a.to.x));
  // The text is typed by characters.
  EXPECT_EQ(draw_frame(palette, "Ko", 4, 0.3F).typed, 0u);
  EXPECT_EQ(draw_frame(palette, "Ko", 4, 0.45F).typed, 1u);
  EXPECT_EQ(draw_frame(palette, "Ko", 4, 0.75F).typed, 2u);
  // Six bytes but two characters in UTF-8: counting bytes would give 6 where 2 is expected.
  EXPECT_EQ(draw_frame(palette, "\xed\x95\x9c\xea\xb8\x80", 4, 0.75F).typed, 2u);
  // Step 5 removes the pen stroke at 0.5 and keeps the other four.
  const DrawFrame before = draw_frame(palette, "Ko", 5, 0.49F);
  const DrawFrame after = draw_frame(palette, "Ko", 5, 0.5F);
  ASSERT_EQ(before.finished.size(), 5u);
  ASSERT_EQ(after.finished.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<game::drawing::Pen>(before.finished.front().shape));
  EXPECT_TRUE(std::holds_alternative<game::drawing::Arrow>(after.finished.front().shape));
  // The single-colour palette outlines its only swatch in steps 0 and 5 only.
  EXPECT_EQ(draw_frame(one, "Ko", 0, 0.5F).swatch, 0u);
  // Index 3 lies outside a palette of one colour, so no swatch matches it and none is outlined.
  EXPECT_EQ(draw_frame(one, "Ko", 1, 0.5F).swatch, 3u);
}

TEST(EditingStories, TreeEditsRingTheNodeTheEditLeaves) {
  const auto shots = all(TREE_EDITS_GAME, tree_edits_script());
  struct Case {
    std::size_t step;
    const char* ringed_move;  // the ringed node's move
  };
  for (const Case c : {Case{0, "fg"}, Case{1, "eg"}, Case{2, "cc"}, Case{3, "cg"}}) {
    // Each edit takes effect between 0.71 and 0.8 of its step. Step k shows snapshot k + 1 before
    // it and k + 2 after it, so step 0 goes from 1 to 2.
    const std::size_t after = tree_edits_snapshot(c.step, 0.8F);
    EXPECT_EQ(after, c.step + 2);
    EXPECT_EQ(tree_edits_snapshot(c.step, 0.71F), c.step + 1);
    const auto& s = shots[after];
    // The ringed path is walked in the game after the edit and the clicked path in the game before
    // it, since an edit can change which child an index leads to.
    const game::NodeKey ringed = kit::walk_path(s.doc.game, tree_edit_step(c.step).ringed);
    const auto& m = s.doc.game.node_move(ringed);
    ASSERT_TRUE(m && m->point) << c.step;
    EXPECT_EQ(m->point->x, c.ringed_move[0] - 'a') << c.step;
    EXPECT_EQ(m->point->y, c.ringed_move[1] - 'a') << c.step;
    // The ring needs a visible cell, so the node must not be hidden by the collapse of the last
    // step.
    EXPECT_TRUE(s.layout.contains(ringed)) << c.step;
    const auto& before = shots[c.step + 1];
    EXPECT_TRUE(
        before.layout.contains(kit::walk_path(before.doc.game, tree_edit_step(c.step).clicked)))
        << c.step;
  }
  // Delete Branch took B fg, W dc and B dd of the old line; W eg stays.
  EXPECT_EQ(shots[3].doc.game.node_count() + 3, shots[2].doc.game.node_count());
  // The collapse hides the fork's variation, the board is unchanged.
  EXPECT_LT(shots[5].layout.nodes.size(), shots[4].layout.nodes.size());
  EXPECT_EQ(*shots[5].doc.game.board_at(shots[5].doc.current),
            *shots[4].doc.game.board_at(shots[4].doc.current));
  EXPECT_EQ(tree_edits_snapshot(3, 0.9F), 5u);
}

TEST(EditingStories, CommentsAreTypedByCharactersAndWrittenToTheirNodes) {
  const auto shots = all(COMMENT_GAME, comment_script("Opening", "A note", "Later"));
  const game::Game& g = shots[5].doc.game;
  const game::NodeKey third = at_path(g, {0, 0, 0});
  EXPECT_EQ(g.node(third).name(), "Opening");
  EXPECT_EQ(g.node(third).comment(), "A note");
  // Seven zeros lead to the seventh node below the root, four beyond the one that got the name, so
  // the last text belongs to a different node.
  EXPECT_EQ(shots[5].doc.current, at_path(g, {0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g.node(shots[5].doc.current).comment(), "Later");
  // The name is written in one go with snapshot 3, which step 0 shows from 0.85; until then the
  // node has none.
  EXPECT_FALSE(shots[2].doc.game.node(shots[2].doc.current).name());
  EXPECT_TRUE(shots[3].doc.game.node(shots[3].doc.current).name());
  struct Case {
    std::size_t step;
    float f;
    std::size_t shot;
  };
  for (const Case c : {Case{0, 0.84F, 2}, Case{0, 0.85F, 3}, Case{1, 0.14F, 3}, Case{1, 0.15F, 4},
                       Case{2, 0.39F, 4}, Case{2, 0.4F, 5}})
    EXPECT_EQ(comment_snapshot(c.step, c.f), c.shot) << c.step << " " << c.f;
  EXPECT_EQ(typed_characters(7, 0.15F, 0.15F, 0.45F), 0u);
  // A character counts as soon as its share of the time begins: none at exactly 0.15, one of seven
  // at 0.151. All seven are there by 0.6, and the count then stays at 7 instead of running on.
  EXPECT_EQ(typed_characters(7, 0.151F, 0.15F, 0.45F), 1u);
  EXPECT_EQ(typed_characters(7, 0.6F, 0.15F, 0.45F), 7u);
  EXPECT_EQ(typed_characters(7, 0.99F, 0.15F, 0.45F), 7u);
  const std::string korean = "\xec\x84\x9d\xeb\x8f\x8c";  // two characters, three bytes each
  // The cut falls between characters, so one character yields three whole bytes and never a broken
  // sequence. Asking for more than there are returns the whole text.
  EXPECT_EQ(first_characters(korean, 1), "\xec\x84\x9d");
  EXPECT_EQ(first_characters(korean, 5), korean);
  EXPECT_EQ(first_characters("abc", 0), "");
}

TEST(EditingStories, UndoAndRedoAndTheLastRedoChangesNothing) {
  const auto shots = all(UNDO_GAME, undo_script());
  // The count just before the stone on gg is played. The story adds a single node, so each later
  // snapshot has either base or base + 1.
  const std::size_t base = shots[1].doc.game.node_count();
  for (std::size_t i : {2u, 3u, 4u, 6u, 7u, 8u, 9u})
    EXPECT_EQ(shots[i].doc.game.node_count(), base + 1) << i;
  // Snapshot 4 has lost only the triangle; here the move is undone too and its node is gone. The
  // redo in snapshot 6 brings the node back, and by 7 the triangle has returned.
  EXPECT_EQ(shots[5].doc.game.node_count(), base);
  EXPECT_EQ(mark_at(shots[3], "gg"), game::Mark::triangle());
  EXPECT_FALSE(mark_at(shots[4], "gg"));
  EXPECT_EQ(mark_at(shots[7], "gg"), game::Mark::triangle());
  EXPECT_EQ(mark_at(shots[9], "gg"), game::Mark::circle());
  EXPECT_FALSE(shots[9].doc.history.can_redo());
  // The last Redo press of the story would take nothing back: the shot stays 9.
  kit::FigureDoc doc = kit::FigureDoc::make(UNDO_GAME);
  for (const auto& s : undo_script()) kit::apply_edit_step(doc, s);
  const auto before = doc.game.node(doc.current).markup();
  kit::EditStep redo;
  redo.kind = kit::EditKind::Redo;
  kit::apply_edit_step(doc, redo);
  EXPECT_EQ(doc.game.node(doc.current).markup(), before);
  EXPECT_EQ(undo_snapshot(3, 0.9F), 9u);
  EXPECT_EQ(undo_snapshot(1, 0.3F), 4u);
  EXPECT_EQ(undo_snapshot(2, 0.7F), 7u);
}

TEST(EditingStories, TheInformationRecordEscapesItsEvent) {
  // In SGF a ']' ends a property value and a backslash escapes the next character. Unescaped, the
  // event would stop after "Cup ", so both characters must be escaped on writing to survive the
  // parse.
  const game::Game g = kit::figure_game(info_game_sgf("Cup ]round\\ 3"));
  EXPECT_EQ(g.info().event, "Cup ]round\\ 3");
  EXPECT_EQ(g.info().black, std::string(kit::SAMPLE_NAMES[2]));
  EXPECT_EQ(count_guess(), (std::vector<Point>{{1, 2}, {7, 6}, {7, 7}}));
}

TEST(EditingCaptions, EveryFigureHasItsSteps) {
  // The language is state shared by the whole process. The test sets English before reading
  // captions and sets it again at the end; it uses only EXPECT checks, so a failed one does not
  // skip that last call.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  // Indexed by figure number, so the ten entries stand for figures 0 to 9. A step added to or
  // taken from a figure needs its count changed here.
  const std::array<std::size_t, 10> steps{5, 5, 6, 6, 3, 1, 4, 3, 1, 4};
  for (std::uint8_t n = 0; n < steps.size(); ++n) {
    const auto c = tavro::help::examples::figure_captions({tavro::help::FigureChapter::Editing, n});
    EXPECT_EQ(c.size(), steps[n]) << int(n);
    for (const auto& text : c) EXPECT_EQ(text.find('['), std::string::npos) << text;
  }
  // 10 is the first number past the last figure and gives an empty list.
  EXPECT_TRUE(tavro::help::examples::editing::captions(10).empty());
  // The expected words come from the key map's label and not from a literal, so the caption has to
  // follow when the command is renamed.
  EXPECT_NE(tavro::help::examples::editing::marks_captions().back().find(
                keymap::label(keymap::Action::ClearMarks).name),
            std::string::npos);
  EXPECT_NE(tavro::help::examples::editing::comment_captions().back().find(
                keymap::label(keymap::Action::NextComment).name),
            std::string::npos);
  EXPECT_NE(tavro::help::examples::editing::tree_captions()[0].find(i18n::tr("board-tree-promote")),
            std::string::npos);
  // The manual is English only: in Korean the captions come from the English fallback.
  i18n::set_languages({*i18n::LanguageId::parse("ko")});
  for (const auto& text : tavro::help::examples::editing::play_captions())
    EXPECT_EQ(text.find('['), std::string::npos) << text;
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::ui::help_examples::editing
