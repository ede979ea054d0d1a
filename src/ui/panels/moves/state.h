#pragma once
// ui/panels/moves/state.h: the Moves list's rows and their column widths, kept by
// the dock between frames and rebuilt only when what they show changed (the line, the
// game, the analysis, the classes, the language or the zoom).
//
// Not here: building the rows (rules.h), the drawing (moves.h).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/panels/moves/rules.h"

namespace tavro::moves_panel {

struct MovesRowsState {
  std::vector<MoveRow> rows;
  MovesWidths widths;
  std::uint64_t builds = 0;
  // The key.
  std::uint64_t document = ~0ULL, changes = ~0ULL, analysis = ~0ULL;
  std::vector<game::NodeKey> line;
  std::vector<double> thresholds;
  std::string language;  // a text that changes with the language and the coordinate script
  float zoom = 0;
  bool shape_names = true;
};

}  // namespace tavro::moves_panel
