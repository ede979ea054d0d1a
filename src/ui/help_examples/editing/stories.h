#pragma once
// ui/help_examples/editing/stories.h: what the editing chapter's figures show at every moment of
// their stories, without the toolkit: each figure's game and script of edits, which snapshot a
// (step, fraction) shows, where the pointer is and whether it presses, the Move tool's moved
// boards, the drawings of the drawings figure and the texts the comment figure types.
//
//   auto shots = kit::snapshots(PLAY_GAME, play_script(), 0, play_script().size());
//   const kit::Snapshot& s = shots[std::min(play_snapshot(step, f), shots.size() - 1)];
//   PointerAt at = pointer_at(play_pointer(step), f);
//
// Board positions are in board units: (0, 0) is the point "aa", fractions lie between points.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/board/moved_stones.h"
#include "game/board.h"
#include "game/drawing.h"
#include "game/markup.h"
#include "ui/help_examples/kit/edits.h"
#include "ui/help_examples/kit/games.h"

namespace tavro::ui::help_examples::editing {

// The figures' own games.
inline constexpr std::string_view PLAY_GAME =
    "(;GM[1]FF[4]SZ[9]KM[6.5];B[ee];W[gc];B[cc];W[cg];B[ge];W[hd];B[he];W[fc];B[dg];W[ch])";
inline constexpr std::string_view SETUP_GAME = "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg])";
inline constexpr std::string_view MARKS_GAME =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg];B[gg];W[eg];B[fg])";
inline constexpr std::string_view DRAW_GAME =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg];B[gg];W[eg];B[fg];W[dc])";
inline constexpr std::string_view MOVE_GAME =
    "(;GM[1]FF[4]SZ[9]AB[cc][dc][cd][hb]AW[gg][fg][gf][ee])";
inline constexpr std::string_view COUNT_GAME =
    "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]AB[ea][eb][dc][dd][ee][ef][fg][fh][fi][de][hg][hh]"
    "AW[fa][fb][ec][ed][fe][ff][gg][gh][gi][ge][bc])";
inline constexpr std::string_view TREE_EDITS_GAME =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc](;B[cc];W[cg](;B[gg];W[eg];B[fg];W[dc];B[dd])(;B[fg];W[gg];"
    "B[eg]))(;B[gd];W[hd];B[he]))";
inline constexpr std::string_view COMMENT_GAME =
    "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg];B[gg];W[eg];B[fg];W[dc])";
inline constexpr std::string_view UNDO_GAME = "(;GM[1]FF[4]SZ[9];B[ee];W[gc];B[cc];W[cg])";

// The scripts of the snapshot figures.
std::vector<kit::EditStep> play_script();
std::vector<kit::EditStep> setup_script();
std::vector<kit::EditStep> marks_script();
std::vector<kit::EditStep> tree_edits_script();
std::vector<kit::EditStep> comment_script(std::string_view title, std::string_view note,
                                          std::string_view later);
std::vector<kit::EditStep> undo_script();

// The snapshot each figure shows at a step and fraction (the caller holds it to the last one).
std::size_t play_snapshot(std::size_t step, float f);
std::size_t setup_snapshot(std::size_t step, float f);
std::size_t marks_snapshot(std::size_t step, float f);
std::size_t tree_edits_snapshot(std::size_t step, float f);
std::size_t comment_snapshot(std::size_t step, float f);
std::size_t undo_snapshot(std::size_t step, float f);

// The pointer's script: positions in board units (or, for the figures whose pointer moves over
// panels, in the figure's own coordinates), the moment as a fraction of the step, and whether
// the button is down from that key to the next.
struct PointerKey {
  game::BoardPos at;
  float t = 0;
  bool pressed = false;
};
struct PointerAt {
  game::BoardPos at;
  bool pressed = false;
  friend bool operator==(const PointerAt&, const PointerAt&) = default;
};
// The rest position just beyond the grid's lower right corner of a board of that size.
game::BoardPos rest_position(std::uint8_t width, std::uint8_t height);
// Where the pointer is at f: on the first key before its time, smoothly between the keys of the
// first pair whose end lies after f (pressed by the pair's first key), else on the last key.
PointerAt pointer_at(std::span<const PointerKey> keys, float f);

std::vector<PointerKey> play_pointer(std::size_t step);
std::vector<PointerKey> setup_pointer(std::size_t step);
std::vector<PointerKey> marks_pointer(std::size_t step);
std::vector<PointerKey> undo_pointer(std::size_t step);

// The mark the marks figure's tool has in hand at a step and snapshot, and the letter its box
// shows (none for the tools without one).
std::optional<game::Mark> marks_in_hand(std::size_t step, std::size_t snapshot);
std::optional<std::string> marks_label_box(std::size_t step, std::size_t snapshot);

// The setup figure's stone in hand: black, or white while Shift is held in the third step.
bool setup_white_in_hand(std::size_t step, float f);

// The key chips of the playing figure's first step: pressed in the first 0.4 of every fifth.
bool play_key_pressed(float f);

// The Move tool figure.
struct MoveFrame {
  game::Board board;                                 // the stones the board shows
  std::vector<app::board::move_tool::Lifted> faded;  // faded stones at their snapped places
  std::optional<game::PointRect> region;             // the outline, moved
  game::BoardPos text;                               // the text drawing's anchor
  game::BoardPos pointer;
  bool pressed = false;
};
// The stones of `stones` moved by the offset on a copy of the board: every old point emptied
// first, then every new one filled, so a group moved onto its own points keeps every stone.
game::Board move_stones(const game::Board& board,
                        std::span<const app::board::move_tool::Lifted> stones, std::int32_t dx,
                        std::int32_t dy);
MoveFrame move_frame(const game::Board& start, std::size_t step, float f);

// The drawings figure: its palette (the user's colours that parse, else six of its own), what
// is finished, what is being drawn (painted faded) and the pointer.
std::vector<game::Rgb> draw_palette(std::span<const std::string> user);
// The Pen's sample stroke at a progress for the point indices first..last.
std::vector<game::BoardPos> pen_stroke(float progress, std::size_t first, std::size_t last);
struct DrawFrame {
  std::vector<game::Drawing> finished;
  std::optional<game::Drawing> faded;
  game::BoardPos pointer;
  bool pressed = false;
  bool pointer_on_board = true;  // false: `pointer` is the text anchor's offset in cells
  std::size_t swatch = 0;        // the outlined swatch
  std::size_t typed = 0;         // characters of the sample text typed so far
};
DrawFrame draw_frame(std::span<const game::Rgb> palette, std::string_view sample, std::size_t step,
                     float f);

// The count of characters the comment figure has typed into a box of `length` characters.
std::size_t typed_characters(std::size_t length, float f, float start, float span);
// The first n characters of a text (never cutting one).
std::string first_characters(std::string_view text, std::size_t n);

// The tree-edits figure's steps: the node clicked, the menu row and the node ringed after.
struct TreeEditStep {
  std::vector<std::uint32_t> clicked;
  std::size_t row = 0;
  std::vector<std::uint32_t> ringed;
};
const TreeEditStep& tree_edit_step(std::size_t step);
// The node menu's rows, by message.
inline constexpr std::array<std::string_view, 7> TREE_MENU_ROWS{
    "board-tree-collapse",     "board-tree-promote",     "board-tree-prune-siblings",
    "board-tree-cut-branch",   "board-tree-copy-branch", "board-tree-paste-branch",
    "board-tree-delete-branch"};

// The count figure's dead stones on its first frame and after Guess: bc, hg and hh.
std::vector<game::Point> count_guess();

// The game information figure's record, its event given in the interface language.
std::string info_game_sgf(std::string_view event);

}  // namespace tavro::ui::help_examples::editing
