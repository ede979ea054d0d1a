// The engine's turn in a game against it: the decision, and the room's step each frame.
#include "app/modes/engine_move.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "app/modes/modes.h"
#include "base/log.h"

namespace tavro::app::modes {

namespace {
// Plays one side of a game against the user, a step per frame. engine_tick gathers what is known
// of the current node into Facts, and engine_turn and next_step decide from those alone. The lists
// in engine_moves_ carry the state between frames: a node enters `requested` when its search is
// asked for and `moved` when its move is chosen.
constexpr const char* TARGET = "tavro::app::engine_move";

bool contains(const std::vector<game::NodeKey>& nodes, game::NodeKey node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}
}  // namespace

bool EngineMoves::was_requested(game::NodeKey node) const { return contains(requested, node); }
bool EngineMoves::has_moved(game::NodeKey node) const { return contains(moved, node); }

namespace engine_move {

bool engine_turn(const Facts& f) {
  return f.colour_set && f.engine_to_move && f.leaf_or_start && !f.moved && f.play_tool;
}

Step next_step(const Facts& f) {
  if (!engine_turn(f)) return Step::Idle;
  if (f.analysis == nullptr || !f.analysis->root) return Step::Wait;
  const std::uint32_t budget = std::max<std::uint32_t>(f.budget, 1);
  if (f.analysis->root->visits < budget) {
    // A search that completed short of the budget still counts once no query of the node is out:
    // with a budget of 800 and 500 visits stored, the move is played from the 500.
    if (!f.analysis->completed) return Step::Wait;
    if (f.in_flight) return Step::Wait;
  }
  if (review::best_candidate(*f.analysis) == nullptr) return Step::Wait;
  return Step::Play;
}

std::optional<game::Point> move_of(const review::NodeAnalysis& analysis) {
  const auto* best = review::best_candidate(analysis);
  // next_step has already ruled out a missing candidate, so in engine_tick an empty result means a
  // pass.
  if (best == nullptr || best->move.is_pass()) return std::nullopt;
  return game::Point{best->move.x, best->move.y};
}

}  // namespace engine_move

bool Modes::engine_tick(bool play_tool, const Needs& needs) {
  const auto& vs = vs_engine_;
  // The end of a game changes the colour to none, so it empties both lists too.
  if (engine_moves_.colour != vs.color || engine_moves_.start != vs.start) {
    engine_moves_ = EngineMoves{};
    engine_moves_.colour = vs.color;
    engine_moves_.start = vs.start;
  }
  if (!vs.color) return false;
  auto& session = needs.session;
  const auto& g = session.game();
  const auto cur = session.current();
  if (!g.is_attached(cur)) return false;
  engine_move::Facts facts;
  facts.colour_set = true;
  // The stored colour is the user's side: with Black stored, the engine's turn comes when White is
  // to play.
  facts.engine_to_move = g.to_play(cur) != *vs.color;
  facts.leaf_or_start = !g.first_child(cur) || (vs.start && *vs.start == cur);
  facts.moved = engine_moves_.has_moved(cur);
  facts.play_tool = play_tool;
  facts.budget = std::max<std::uint32_t>(needs.settings.analysis.play_visits, 1);
  if (!engine_move::engine_turn(facts)) return false;

  if (!engine_moves_.was_requested(cur)) {
    // Noted before the request is sent, so a refused request is logged once and not repeated every
    // frame.
    engine_moves_.requested.push_back(cur);
    if (auto r = session.deepen_node(cur, facts.budget); !r) {
      base::log::warn(TARGET,
                      fmt::format("analysis request not sent: {}", engine::to_string(r.error())));
    }
  }
  const auto& analyses = session.store().analyses;
  const auto it = analyses.find(cur);
  facts.analysis = it != analyses.end() ? &it->second : nullptr;
  facts.in_flight = session.scheduler().node_in_flight(cur);
  if (engine_move::next_step(facts) != engine_move::Step::Play) return false;

  const auto move = engine_move::move_of(*facts.analysis);
  base::log::debug(TARGET, "engine move", {{"move", game::Point::gtp_name_opt(move, g.height())}});
  engine_moves_.moved.push_back(cur);
  // The move the line already holds is followed; else it is played as a new node.
  const auto colour = g.to_play(cur);
  for (auto child : g.node(cur).children) {
    const auto& m = g.node(child).move;
    if (m && m->color == colour && m->point == move) {
      needs.select_node(child);
      return true;
    }
  }
  return needs.play_move(game::PlayMove{cur, colour, move});
}

}  // namespace tavro::app::modes
