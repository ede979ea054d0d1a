#pragma once
// ui/help_examples/review/figures.h: the drawing of the review chapter's figures: a position of
// the sample game on an example board beside the real Candidates table, the reader's classes as
// a loss scale with the sample game's moves on it and a marker to drag, the bars of the review's
// passes, the accuracy curve with the two players on it, and the arrows that step the first
// figure through the game.
//
//   review::numbers_figure_mock(region, context, demo, node, 266);
//   review::loss_scale_mock(region, {bands, state.marker, context, losses, floor}, 190);
//
// Nothing here changes anything but the figure's own values it is handed: what the Candidates
// panel reports is dropped, and the marker is the figure's.
#include <cstddef>
#include <span>
#include <vector>

#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/review/data.h"
#include "ui/panels/candidates/rules.h"

namespace tavro::ui::help_examples::review {

// The Candidates table's rows of a node as the panel takes them, in the engine's order: every
// candidate the example board marks, for the side to play and classed by the reader's classes,
// the visit shares over every candidate's visits; none for a node without analysis.
std::vector<ui::panels::candidates::CandidateRow> node_candidate_rows(
    const game::Game& game, const rv::AnalysisStore& store, game::NodeKey node,
    const FigureContext& context);
// Adds each row's shape name on the position for the side to play, in order (a pass has none).
void add_shape_names(const game::Game& game, game::NodeKey node,
                     std::vector<ui::panels::candidates::CandidateRow>& rows);
std::vector<ui::panels::candidates::CandidateRow> rows_with_shapes(
    const game::Game& game, game::NodeKey node,
    std::vector<ui::panels::candidates::CandidateRow> rows);
// Both: the rows with their shape names.
std::vector<ui::panels::candidates::CandidateRow> candidate_rows(const game::Game& game,
                                                                 const rv::AnalysisStore& store,
                                                                 game::NodeKey node,
                                                                 const FigureContext& context);

inline constexpr float NUMBERS_HEIGHT = 266;
inline constexpr float ONLY_MOVE_HEIGHT = 320;
inline constexpr float SCALE_HEIGHT = 190;
inline constexpr float WALK_HEIGHT = 220;
inline constexpr float SUMMARY_HEIGHT = 270;
inline constexpr float CURVE_HEIGHT = 210;

// The board of the node with its candidates and next move, the real Candidates table beside it.
void numbers_figure_mock(Region& region, const FigureContext& context, const Demo& demo,
                         game::NodeKey node, float height);
void only_move_figure_mock(Region& region, const FigureContext& context, const Demo& demo,
                           game::NodeKey node, float height);

// "‹", the move shown, "›": the index stepped between 0 and `last`.
void move_arrows(Region& region, std::size_t& index, std::size_t last);

struct LossScale {
  std::span<const ClassBand> segments;  // best class first
  double& marker;                       // the loss under the marker, the figure's own
  const FigureContext& context;
  std::span<const MainLineLoss> dots;
  std::size_t label_limit = 0;  // the mildest class whose dots carry their move number
};
// The scale, the dots over it and the marker under it; a click or drag moves the marker.
void loss_scale_mock(Region& region, const LossScale& scale, float height);

// The bars of the main line's losses and the review's bar at `value` (points), in the scene.
struct WalkChart {
  std::span<const MainLineLoss> losses;
  std::size_t slots = 0;  // main-line positions
  std::span<const double> thresholds;
  std::span<const toolkit::Color> colours;  // worst class first
  double top = 1.1;
  double value = 0;
};
void walk_chart(Region& region, toolkit::Painter& painter, const toolkit::Rect& scene,
                const WalkChart& chart);

// The curve 100 × 0.75^x for x from 0 to 6 with each player's mark; inert.
void accuracy_curve_mock(Region& region, std::span<const CurveMark> players,
                         const FigureContext& context, float height);

}  // namespace tavro::ui::help_examples::review
