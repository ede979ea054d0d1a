/*
 * Decides which engine candidates and quiz marks a board shows at a node, reading the App's view
 * without changing it. candidates_for_node applies the visibility checks first, then turns the
 * stored analysis into records and filters them by the display settings.
 */
#include "ui/board_area/marked_candidates.h"

namespace tavro::ui::board_area {

bool engine_moves_visible(const app::core::View& app) {
  return !app.modes().vs_engine.color && !app.modes().hides_analysis;
}

std::optional<app::modes::quiz_flow::Marks> quiz_marks(const app::core::View& app,
                                                       game::NodeKey node) {
  const auto m = app.modes();
  if (node != app.current_node()) return std::nullopt;
  return app::modes::quiz_flow::marks(m.quiz, m.guess_mode,
                                      m.active_tool == app::board::Tool::Score);
}

std::vector<BoardCandidate> candidates_for_node(const app::core::View& app, game::NodeKey node,
                                                const docking::BoardView& view) {
  std::vector<BoardCandidate> out;
  const auto& g = app.game();
  if (app.modes().active_tool == app::board::Tool::Score || !view.candidates ||
      !engine_moves_visible(app) || !g.is_attached(node)) {
    return out;
  }
  const auto& analyses = app.session().store().analyses;
  auto it = analyses.find(node);
  if (it == analyses.end() || it->second.candidates.empty()) return out;
  const auto& d = app.settings().display;
  const auto all = candidate_records(it->second, g.to_play(node), g.width(), g.height(),
                                     app.session().config().classes.thresholds);
  // The move of the first child is handed to the filter separately, since it has to survive the
  // limits. It stays empty at the end of a line.
  std::optional<review::Vertex> next;
  if (auto child = g.first_child(node)) {
    if (const auto& m = g.node_move(*child)) next = review::vertex_of(*m);
  }
  // The values are matched by position: least visits, threshold, then count. The visit total comes
  // from the whole analysis, not from the filtered list.
  CandidateFilter filter{d.candidate_min_visits, d.candidate_threshold, d.candidate_count};
  return filter_candidates(all, total_visits(it->second), filter, next);
}

}  // namespace tavro::ui::board_area
