#pragma once
// ui/help_examples/analysis/scene.h: the analysis chapter's eleven figures: where the engine
// spends its visits (0), the analysis modes (1), Analyze Whole Game (2), Verify Findings (3), the
// Re-analyze Game window (4), the notice about another model (5), analysis regions (6), turning
// and flipping a region's stones (7), guess mode (8), the engine status icon's states (9) and
// the popover of a failed engine (10).
//
// A figure never touches the user's game or the engine: it draws the shared sample game, small
// fixed tables and its own clock; what the reader changes in the live ones stays in the figure.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/forms/reanalyze.h"
#include "ui/chart/line_data.h"
#include "ui/help_examples/analysis/story.h"
#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::analysis {

// The chart record of the sample line, built once per figure state.
struct SpreadState {
  bool built = false;
  chart::LineData line;
  std::vector<tavro::review::Vertex> played;
  std::uint8_t height = 9;
};
struct RegionFigureState {
  bool built = false;
  RegionAnalyses analyses;
};
struct TransformsState {
  bool built = false;
  std::vector<std::optional<TransformStep>> steps;
};
struct GuessFigureState {
  bool built = false;
  tavro::review::Analyses analysis;
  GuessJudgement judgement;
};
// The Re-analyze window's form in the figure: what the reader types stays here.
struct ReanalyzeFigureState {
  bool filled = false;
  app::forms::reanalyze::ReanalyzeState form;
  std::uint32_t requests = 0;  // presses of the start button, which queue nothing
};

inline constexpr float STATUS_ROW_HEIGHT = 78;
inline constexpr float FAILURE_HEIGHT = 250;
inline constexpr float NOTICE_HEIGHT = 124;
inline constexpr float REANALYZE_HEIGHT = 262;

// The state the spread and verify figures keep: the sample line's record under the user's
// classes.
SpreadState spread_state(const Demo& demo, const tavro::review::MoveClasses& classes,
                         const ::tavro::settings::Settings& settings);
// Five columns of 78-point rows.
float status_grid_height(std::size_t states);

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

}  // namespace tavro::ui::help_examples::analysis
