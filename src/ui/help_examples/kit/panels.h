#pragma once
// ui/help_examples/kit/panels.h: the record and analysis panels as the manual shows them live:
// the tree figures' own copy of the sample game with its tree laid out and the two buttons over
// the properties figure; the real Move Controls row over a board of the sample game; the real
// Candidates table beside a board on which its rows act.
//
//   auto& tree = state.tree ? *state.tree : state.tree.emplace(kit::history_for());
//   kit::properties_rows(region, tree);
//   kit::candidates_panel_mock(region, context, demo, state.candidates, 268);
//
// Nothing here touches the reader's game: the tree state plays on its own copy, the mock-ups
// only read the Demo.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/tree_layout/layout.h"
#include "game/history.h"
#include "review/findings_filter.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/panels/candidates/rules.h"
#include "ui/panels/move_controls/rules.h"

namespace tavro::ui::help_examples::kit {

// ---- the tree figures' state ----------------------------------------------------------------

struct TreeHistoryState {
  std::string language;   // the interface language it was built for
  Demo demo;              // its own copy of the sample game
  game::History history;  // a frozen clock: steps never merge by timing
  game::NodeKey current;  // the node after 15 moves at first
  app::tree_layout::Collapsed nodes;
  app::tree_layout::TreeLayout layout;
  std::unordered_map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>> cells;
  std::array<std::uint8_t, 3> view{0, 1, 2};
  bool changed = true;
  std::size_t layouts = 0;  // how often the tree was laid out
};

// A new state on move 15, its tree laid out once.
TreeHistoryState history_for();
// Lays the state's game out under its node set and rebuilds the cell lookup.
void tree_view(TreeHistoryState& state);
// The node the "Move 15" button selects: the node after 15 moves.
game::NodeKey move_15(const TreeHistoryState& state);
// The two buttons over the properties figure: the start of the game and move 15 (while that
// node is in the game); a click makes its node the current one and marks the change.
void properties_rows(Region& region, TreeHistoryState& state);

// ---- the Move Controls and Candidates mock-ups ----------------------------------------------

// The first child of the node whose move is on the same point (or a pass for a pass), whatever
// its colour; none when no child has it.
std::optional<game::NodeKey> child_with_move(const game::Game& game, game::NodeKey node,
                                             const ::tavro::review::Vertex& move);

struct MoveControlsMock {
  std::uint64_t move = 0;  // the figure's move count (the caller changes it)
  ::tavro::review::FindingsFilter filter;
  ui::panels::move_controls::MoveControlsOutput result;  // what the row reported this frame
};
// The real Move Controls row in a strip over a board of the sample game after `move` moves.
void move_controls_mock(Region& region, const FigureContext& context, const Demo& demo,
                        MoveControlsMock& mock, float height);

// The Candidates table's rows of a node's analysis as the real panel takes them, in the engine's
// order, for the side to play and classed by the figure's classes, the visit shares over every
// candidate's visits; `filtered`, only those the figure's candidate settings keep.
std::vector<ui::panels::candidates::CandidateRow> candidate_rows(
    const game::Game& game, game::NodeKey node, const ::tavro::review::NodeAnalysis& analysis,
    const FigureContext& context, bool filtered);

struct CandidatesMock {
  std::optional<game::NodeKey> node;  // none: the node after 14 moves
  std::optional<::tavro::review::Vertex> kept;
  std::optional<::tavro::review::Vertex> placed;
};
inline constexpr float CANDIDATES_HEIGHT = 268;
inline constexpr float CANDIDATES_BOARD_MAX = 250;
// The real Candidates table beside the board: a click keeps a row's move marked, a double click
// enters the game's child with that move or places it as a stone; the pointer leaving the figure
// puts it back to its start.
void candidates_panel_mock(Region& region, const FigureContext& context, const Demo& demo,
                           CandidatesMock& state, float height);
// What a double click on a row does to the mock: enters the child, or places the move.
void double_click_row(const Demo& demo, CandidatesMock& state, const ::tavro::review::Vertex& move);
// The node the mock shows.
game::NodeKey candidates_node(const Demo& demo, const CandidatesMock& state);

}  // namespace tavro::ui::help_examples::kit
