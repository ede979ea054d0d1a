#pragma once
// ui/help_examples/kit/games.h: the small games figures carry as SGF text of their own, the
// loader they all use, and the state of the Settings chapter's tree-lines figure. No toolkit.
//
//   game::Game g = kit::figure_game(kit::STONES_GAME);
//   kit::TreeLinesState s = kit::tree_game();
//
// The texts are the program's own data: one that does not load stops the program with a fixed
// message, a defect of the program and never of the user's files.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/tree_layout/layout.h"
#include "game/game.h"

namespace tavro::ui::help_examples::kit {

// Seven moves on a 9x9 board in the upper left, Black last at bf: the look figures' position.
inline constexpr std::string_view STONES_GAME =
    "(;GM[1]FF[4]SZ[9];B[cc];W[dc];B[cd];W[dd];B[ce];W[de];B[bf])";
// Four answers to the first move, the first splitting again: five leaves.
inline constexpr std::string_view TREE_GAME =
    "(;GM[1]SZ[9];B[ee](;W[gc];B[gd];W[hd](;B[hc])(;B[fc]))(;W[cc];B[dc])(;W[gg];B[fg])(;W[cg];B["
    "dg]))";

// The game of a figure's embedded text; stops the program with "a figure's game parses" or "a
// figure's game loads" when the text is bad.
// The one list of invented players' names the figures' sample records use (no real player's).
inline constexpr std::array<std::string_view, 4> SAMPLE_NAMES{"Mira", "Oren", "Sela", "Bram"};

game::Game figure_game(std::string_view sgf);

// The tree-lines figure's game with its whole tree laid out.
struct TreeLinesState {
  game::Game game;
  app::tree_layout::TreeLayout layout;
  std::unordered_map<game::NodeKey, std::uint32_t> slots;      // node -> place in layout.nodes
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;  // (parent, child) places
  app::tree_layout::Collapsed folded;
  game::NodeKey current;  // the end of the main line
};
TreeLinesState tree_game();

// Walks a fixed list of point texts ("a" = 0) with a number paired to each, yielding the points
// that are free: no stone on the board and no candidate made there already.
struct FreePoints {
  std::span<const std::string_view> points;
  std::span<const std::uint32_t> numbers;
  std::span<const std::uint8_t> cells;  // row-major
  std::uint8_t width = 0;
  std::span<const std::optional<std::pair<std::uint8_t, std::uint8_t>>> taken;
  std::size_t cursor = 0;
};
struct FreePoint {
  std::uint8_t x = 0, y = 0;
  std::uint32_t number = 0;
  bool operator==(const FreePoint&) const = default;
};
// The next free point; none at the end of either list. A text shorter than two letters or a
// point outside the cells is skipped.
std::optional<FreePoint> next_free_point(FreePoints& it);

}  // namespace tavro::ui::help_examples::kit
