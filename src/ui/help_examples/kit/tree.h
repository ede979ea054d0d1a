#pragma once
// ui/help_examples/kit/tree.h: the live Tree figure: the real Tree area (the dock's panel body)
// over a document of the figure's own, the reader's clicks, folds, menu commands and options
// applied to that document only, never to the user's record.
//
//   auto [demo, state] = examples::state_for<kit::TreeFigureHolder>(states, region.key("tree"));
//   if (!state.figure) state.figure = kit::tree_figure_from(demo::sample_game());
//   kit::tree_panel_figure(*state.figure, region, rect, context, {hits, at});
#include <optional>
#include <span>
#include <vector>

#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/edits.h"
#include "ui/panels/tree/tree.h"

namespace tavro::ui::help_examples::kit {

// A Tree figure state over a sample game and its analysis of its own (a Demo built for it, never
// the one the other figures share), at the node after 15 moves.
TreeFigureState tree_figure_from(Demo demo);

// What a cache slot of a Tree figure holds: made on the figure's first frame.
struct TreeFigureHolder {
  std::optional<TreeFigureState> figure;
};

// The find bar's matches a figure shows haloed, and the one it is at.
struct TreeFind {
  std::span<const game::NodeKey> hits;
  std::size_t current = 0;
};

// The figure's actions of what the reader asked of the Tree area, in the order they apply: the
// colour switches, the orientation, then the action on a node (a branch's cut, copy or paste is
// a command the figure leaves alone).
std::vector<TreeAction> tree_actions_of(const ui::panels::tree::TreeAnswer& answer);

// The Tree area of the state's document in the rectangle (screen coordinates), under an id of the
// region's; then what the reader asked, applied to the state.
void tree_panel_figure(TreeFigureState& state, Region& region, const toolkit::Rect& rect,
                       const FigureContext& context, TreeFind find = {});

}  // namespace tavro::ui::help_examples::kit
