#pragma once
// ui/panels/candidates/state.h: the Candidates panel's rows and their widths, kept by
// the dock between frames and rebuilt only when what they show changed (the node, the
// game, the analysis, the board's candidate settings, the language or the zoom).
//
// Not here: building the rows (rules.h), the candidates the boards mark
// (ui/board_area/marked_candidates.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/panels/candidates/candidates.h"

namespace tavro::ui::panels::candidates {

struct CandidateRowsKey {
  std::uint64_t document = ~0ULL, changes = ~0ULL, analysis = ~0ULL;
  game::NodeKey node;
  bool layer = false;    // the first board's candidates are on
  bool visible = false;  // the engine's moves may show (no Count tool, quiz or game)
  bool shape_names = false;
  std::uint32_t count = 0, min_visits = 0;
  std::optional<float> threshold;
  std::vector<double> thresholds;
  std::string language;
  float zoom = 0;
  std::uint64_t fonts = 0;  // the faces the widths are measured with (Context::fonts_generation)
  friend bool operator==(const CandidateRowsKey&, const CandidateRowsKey&) = default;
};

struct CandidateRowsState {
  CandidateRowsKey key;
  std::vector<CandidateRow> rows;
  CandidateWidths widths;
  float widest_coordinate = 0;
  std::uint64_t builds = 0;
};

}  // namespace tavro::ui::panels::candidates
