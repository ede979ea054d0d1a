// The engine's turn in a game against it: the decision, and the App's step each frame.
#include "app/core/engine_move.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "base/log.h"

namespace tavro::app::core {

namespace {
constexpr const char* TARGET = "tavro::app::engine_move";

bool contains(const std::vector<game::NodeKey>& nodes, game::NodeKey node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}
}  // namespace

bool EngineMoves::was_requested(game::NodeKey node) const { return contains(requested, node); }
bool EngineMoves::has_moved(game::NodeKey node) const { return contains(moved, node); }

namespace engine_move {

bool engine_turn(const Facts& f) {
  // The gate for both the request and the move: one false flag leaves the node alone. It reads
  // only these flags, so tick can call it before the analysis fields are filled in.
  return f.colour_set && f.engine_to_move && f.leaf_or_start && !f.moved && f.play_tool;
}

Step next_step(const Facts& f) {
  // An analysis that has reached the budget is played from even while it is still running. Below
  // the budget, it must be completed with nothing in flight for the node. With a budget of 100 and
  // 60 visits, a completed analysis gives Play, but gives Wait while a request is in flight.
  if (!engine_turn(f)) return Step::Idle;
  if (f.analysis == nullptr || !f.analysis->root) return Step::Wait;
  // A budget of 0 counts as 1, so a root without visits can't pass as having reached it.
  const std::uint32_t budget = std::max<std::uint32_t>(f.budget, 1);
  if (f.analysis->root->visits < budget) {
    if (!f.analysis->completed) return Step::Wait;
    if (f.in_flight) return Step::Wait;
  }
  if (review::best_candidate(*f.analysis) == nullptr) return Step::Wait;
  return Step::Play;
}

// An empty result stands for a pass as well as for no candidate. In tick it can only mean a pass,
// since next_step has already found a candidate.
std::optional<game::Point> move_of(const review::NodeAnalysis& analysis) {
  const auto* best = review::best_candidate(analysis);
  if (best == nullptr || best->move.is_pass()) return std::nullopt;
  return game::Point{best->move.x, best->move.y};
}

}  // namespace engine_move

namespace engine_move {

bool tick(Inside app) {
  const auto& vs = app.view().modes().vs_engine;
  const auto& kept = app.view().document_states().engine_moves;
  // A new colour or start node drops both node lists, so nodes already asked for or moved from
  // count as fresh again.
  if (kept.colour != vs.color || kept.start != vs.start) {
    {
      EngineMoves& m = app.states_mut().document.engine_moves;
      m = EngineMoves{};
      m.colour = vs.color;
      m.start = vs.start;
    }
  }
  if (!vs.color) return false;
  const auto& g = app.view().game();
  const auto cur = app.view().current_node();
  if (!g.is_attached(cur)) return false;
  Facts facts;
  facts.colour_set = true;
  // The colour in the settings is the opponent's, so the engine is to move when the side to play
  // differs from it.
  facts.engine_to_move = g.to_play(cur) != *vs.color;
  facts.leaf_or_start = !g.first_child(cur) || (vs.start && *vs.start == cur);
  facts.moved = app.view().document_states().engine_moves.has_moved(cur);
  facts.play_tool = app.view().modes().active_tool.value_or(board::Tool::Play) == board::Tool::Play;
  facts.budget = std::max<std::uint32_t>(app.view().settings().analysis.play_visits, 1);
  if (!engine_turn(facts)) return false;

  if (!app.view().document_states().engine_moves.was_requested(cur)) {
    // Recorded before the send and kept if it fails, so a refused request is logged once and not
    // repeated each frame.
    app.states_mut().document.engine_moves.requested.push_back(cur);
    if (auto r = app.session().deepen_node(cur, facts.budget); !r) {
      base::log::warn(TARGET,
                      fmt::format("analysis request not sent: {}", engine::to_string(r.error())));
    }
  }
  const auto& analyses = app.session().store().analyses;
  const auto it = analyses.find(cur);
  facts.analysis = it != analyses.end() ? &it->second : nullptr;
  facts.in_flight = app.session().scheduler().node_in_flight(cur);
  if (next_step(facts) != Step::Play) return false;

  const auto move = move_of(*facts.analysis);
  base::log::debug(TARGET, "engine move", {{"move", game::Point::gtp_name_opt(move, g.height())}});
  // Marked before the move is made: coming back to this node later does not make the engine move
  // again.
  app.states_mut().document.engine_moves.moved.push_back(cur);
  // The move the line already holds is followed; else it is played as a new node.
  const auto colour = g.to_play(cur);
  for (auto child : g.node(cur).children) {
    const auto& m = g.node(child).move;
    // A pass matches a pass child here, as both points are then empty.
    if (m && m->color == colour && m->point == move) {
      app.select_node(child);
      return true;
    }
  }
  return app.apply_edit(game::PlayMove{cur, colour, move});
}

}  // namespace engine_move
}  // namespace tavro::app::core
