/*
 * Turns a scored position into point lists for drawing, then tells what one point means in that
 * count and what a click on it would change. count_layers builds the lists, count_hover reads them
 * and must get the board they were built from, and CountCache keeps the last result so that an
 * unchanged key is not scored again.
 */
#include "ui/board_area/count_layers.h"

#include <algorithm>

#include "app/board/board_tools.h"
#include "app/board/count_score.h"

namespace tavro::ui::board_area {
namespace {

std::vector<game::Point> points_of(const std::vector<goscorer::Point>& in) {
  std::vector<game::Point> out;
  out.reserve(in.size());
  for (const auto p : in) out.push_back({p.x, p.y});
  return out;
}

bool has(const std::vector<game::Point>& list, game::Point p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

std::optional<CountLayers> count_layers(const game::Game& game, game::NodeKey node,
                                        app::board::CountChoice choice) {
  // Attachment is checked before the node is used for a board or a score. CountCache stores a none
  // from here too, so a failed count is not retried until its key changes.
  if (!game.is_attached(node)) return std::nullopt;
  const auto board = game.board_at(node);
  if (!board) return std::nullopt;
  const auto score = app::board::count_score(game, node, choice);
  if (!score) return std::nullopt;
  CountLayers out;
  // The dead stones are the node's territory marks that lie on stones.
  for (const auto p : game.territory_points(node))
    if (board->contains(p) && board->at(p) != 0 && !has(out.dead, p)) out.dead.push_back(p);
  out.territory.black = points_of(score->black_points);
  out.territory.white = points_of(score->white_points);
  out.seki = points_of(score->seki_points);
  out.dame = points_of(score->dame_points);
  out.territory_scoring = score->territory_scoring;
  return out;
}

CountHover count_hover(const game::Board& board, const CountLayers& layers, game::Point point,
                       bool shift) {
  CountHover h;
  h.territory_scoring = layers.territory_scoring;
  if (!board.contains(point)) return h;
  const bool black = has(layers.territory.black, point);
  const bool white = has(layers.territory.white, point);
  const bool stone = board.at(point) != 0;
  const bool dead = stone && has(layers.dead, point);
  // The owner is the side that counts the point, not the stone's colour: a dead white stone listed
  // in the black territory gives Black. A live stone keeps the status Nothing but still gets a
  // click below.
  if (dead) {
    h.status = PointStatus::Dead;
    h.owner = black ? Owner::Black : white ? Owner::White : Owner::None;
  } else if (!stone) {
    if (black || white) {
      h.status = PointStatus::Territory;
      h.owner = black ? Owner::Black : Owner::White;
    } else if (has(layers.seki, point)) {
      h.status = PointStatus::Seki;
    } else {
      h.status = PointStatus::Neutral;
    }
  }
  if (stone) {
    const auto group =
        shift ? board.chain(point) : app::board::board_tools::count_group(board, point);
    // With five stones in the group and two already dead, a click on a live one reports three to
    // kill, and on a dead one two to bring back.
    CountClick click;
    click.kill = !dead;
    click.shift = shift;
    click.chain = static_cast<std::uint32_t>(board.chain(point).size());
    // A click changes the stones of the group that are not yet as it leaves them.
    for (const auto p : group)
      if (has(layers.dead, p) == dead) ++click.stones;
    h.click = click;
  }
  return h;
}

const CountLayers* CountCache::get(const game::Game& game, std::uint64_t doc, game::NodeKey at,
                                   app::board::CountChoice counting) {
  if (document != doc || !(node == at) || changes != game.change_count() || choice != counting) {
    document = doc;
    node = at;
    changes = game.change_count();
    choice = counting;
    layers = count_layers(game, at, counting);
    ++built;
  }
  // The pointer leads into the cache itself, so a later call that rebuilds the layers replaces
  // what it shows.
  return layers ? &*layers : nullptr;
}

}  // namespace tavro::ui::board_area
