#pragma once
// ui/help_examples/kit/tree_toolbar.h: the row over the live Tree example: a button that gives the
// example a fresh copy of the sample game, and the find box whose query lights the discs Find
// would find.
//
//   panels::record::tree_toolbar(region, slot.figure, state.query);   // inside the figure's row
//
// Reset drops everything the reader did in the example (moves, edits, folds, the position); the
// query is the figure's, not the example's, and survives it. The reader's own game is never
// touched.
#include <optional>
#include <string>

#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/edits.h"

namespace tavro::ui::help_examples::panels::record {

inline constexpr float TREE_FIND_WIDTH = 180;

// The example as it first shows: its own copy of the sample game at the node after 15 moves.
kit::TreeFigureState fresh_tree_example();

// The button and the find box at the toolkit's cursor, on one line.
void tree_toolbar(Region& region, std::optional<kit::TreeFigureState>& example, std::string& query);

}  // namespace tavro::ui::help_examples::panels::record
