#pragma once
// ui/board_area/marked_candidates.h: which of the engine's candidates a board view marks at a
// node, read from the App's view: the board's own markers, the candidates its point menu offers
// and the rows of the Candidates panel all come from here.
//
// Not here: how the markers are painted (ui/board/candidates.h) and the candidates' records
// (analysis_view.h).
//
//   for (const auto& c : board_frame::candidates_for_node(app, node, view)) ... c.move
#include <optional>
#include <vector>

#include "app/core/view.h"
#include "app/modes/quiz_flow.h"
#include "docking/view_options.h"
#include "game/node.h"
#include "ui/board_area/analysis_view.h"

namespace tavro::ui::board_area {

// Whether the engine's moves may show: no game against the engine runs and the guess quiz does
// not hide them.
bool engine_moves_visible(const app::core::View& app);

// What the board marks for the guess quiz at a node: none outside guess mode, with the Count tool
// in hand, and for nodes other than the current one.
std::optional<app::modes::quiz_flow::Marks> quiz_marks(const app::core::View& app,
                                                       game::NodeKey node);

// The candidates the area marks at a node: none with the Count tool, the layer off or the engine's
// moves hidden; else the node's candidates for the side to play, filtered by the settings (the
// next move always stays).
std::vector<BoardCandidate> candidates_for_node(const app::core::View& app, game::NodeKey node,
                                                const docking::BoardView& view);

}  // namespace tavro::ui::board_area
