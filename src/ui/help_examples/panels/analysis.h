#pragma once
// ui/help_examples/panels/analysis.h: the figures of the analysis panels' pages (Board, Moves,
// Candidates, Chart, Foresight, Summary): the "where it is" pictures 0 to 19, the live board,
// candidates, chart and summary, and the board and chart gesture stories, all over the sample
// game, never the reader's.
//
//   panels::analysis::scene(number, region, context, states);
#include <cstdint>
#include <optional>
#include <string>

#include "docking/view_options.h"
#include "review/findings_filter.h"
#include "review/report.h"
#include "ui/chart/series.h"
#include "ui/graph/graph_tree.h"
#include "ui/graph/motion.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/panels.h"

namespace tavro::ui::help_examples::panels::analysis {

inline constexpr float PLACE_HEIGHT = 250;
inline constexpr float BOARD_HEIGHT = 330;
inline constexpr float BOARD_STORY_HEIGHT = 300;
inline constexpr float CHART_HEIGHT = 250;
inline constexpr float CHART_STORY_HEIGHT = 220;
inline constexpr float GRAPH_HEIGHT = 300;
inline constexpr float SUMMARY_HEIGHT = 270;

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states);

// The stored candidate of the move in a position's analysis (a pass finds the pass whatever its
// x and y hold); none.
const tavro::review::Candidate* candidate(const tavro::review::NodeAnalysis& analysis,
                                          const tavro::review::Vertex& move);

// "Move { $n }" for the node's move number.
std::string move_tag_text(const game::Game& game, game::NodeKey node);

// ---- the figures' states ---------------------------------------------------------------

struct BoardLiveState {
  docking::BoardView view;  // a new board's
  bool menu = false;        // the right-click menu is open
};
// What the pointer shows over the live board: a ring on a candidate, a translucent stone on
// another empty point, a candidate's whole line with the playout option; nothing on a stone or
// off the board.
struct BoardHover {
  enum class Kind : std::uint8_t { None, Ring, Ghost, Line } kind = Kind::None;
  game::Point point;
  std::vector<tavro::review::Vertex> line;
};
BoardHover board_hover(const Demo& demo, game::NodeKey node, const docking::BoardView& view,
                       std::optional<game::Point> under);

struct ChartLiveState {
  tavro::review::FindingsFilter filter;
  std::optional<tavro::review::FindingsFilter> built_for;
  chart::ChartSeries series;
  std::size_t current = 14;
  docking::ChartView options;  // every flag on but the hovered position
  bool made = false;
};
struct ChartStoryState {
  bool built = false;
  chart::ChartSeries series;
};
// The sample game's main line under the filter, as the Chart panel reads it.
chart::ChartSeries chart_series_of(const Demo& demo, const FigureContext& context,
                                   const tavro::review::FindingsFilter& filter);

// The live Foresight figure: the real Foresight area over the map of the position after move 14,
// with the motion, options and arrangement of its own. The map is built again only when an
// option it is grown from changes.
struct GraphLiveState {
  graph::ForesightMotion motion;
  docking::ForceView options;    // a new Foresight area's
  std::uint8_t arrangement = 1;  // as the Foresight kinds: 0 Nodes, 1 Graph, 2 Ring, 3 Board
  std::optional<graph::ForesightGraph> map;
  docking::ForceView built_for;
  std::size_t builds = 0;
};
// The Foresight map of the sample game's position at the node under the options: the engine's
// candidates and replies from its stored analysis.
graph::ForesightGraph graph_model(const Demo& demo, game::NodeKey node,
                                  const docking::ForceView& options);
// The stored analysis of the position reached from the node by the moves through the sample
// game's own nodes; none when a move leaves the game's tree or the position has none.
const tavro::review::NodeAnalysis* line_analysis(const Demo& demo, game::NodeKey node,
                                                 const graph::Path& moves);
// The moves of the lit line (the map's node indices from the position), the position left out.
std::vector<tavro::review::Vertex> lit_moves(const graph::ForesightGraph& map,
                                             const std::vector<std::uint32_t>& lit);

struct SummaryLiveState {
  std::optional<tavro::review::ReviewReport> report;
  std::optional<tavro::review::FindingsFilter> chosen;
};
// The walk's total of the chosen count: the player's count of that class, both players' for
// either; 0 for a choice that is not one class.
std::size_t summary_total(const tavro::review::ReviewReport& report,
                          const tavro::review::FindingsFilter& filter);

}  // namespace tavro::ui::help_examples::panels::analysis
