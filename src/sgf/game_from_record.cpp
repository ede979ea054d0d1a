#include "sgf/game_from_record.h"

#include <limits>
#include <utility>
#include <vector>

#include "game/point.h"
#include "sgf/text.h"

namespace tavro::sgf::game_from_record {

bool record_places_black_stones(SgfNode const& root) {
  if (root.has("AB")) return true;
  for (SgfNode const* n = &root; !n->children.empty();) {
    n = &n->children.front();
    if (n->has("AB")) return true;
    if (n->has("W") || n->has("AW")) return false;
    if (n->has("B")) return true;
  }
  return false;
}

std::expected<game::Game, game::GameError> from_sgf(SgfNode const& root, bool place_handicap) {
  if (auto const* gm = root.get("GM"); gm != nullptr && !gm->empty()) {
    if (text::trim_unicode(gm->front()) != "1")
      return std::unexpected(game::GameError{game::game_error::UnsupportedGame{gm->front()}});
  }
  auto settings = game::RootSettings::read(root.properties);
  if (!settings) return std::unexpected(game::GameError{settings.error()});

  game::PropertyList root_props = root.properties;
  if (place_handicap && settings->handicap >= 2 && !record_places_black_stones(root)) {
    auto stones = game::hoshi_points(settings->width, settings->height, settings->handicap);
    if (!stones.empty()) {
      std::vector<std::string> values;
      values.reserve(stones.size());
      for (auto const& p : stones) values.push_back(p.to_sgf());
      root_props.push_back(game::Property{"AB", std::move(values)});
    }
  }

  game::Game g =
      game::Game::create(settings->width, settings->height, settings->rules, settings->komi);
  g.set_properties(g.root(), std::move(root_props));

  std::vector<std::pair<SgfNode const*, game::NodeKey>> work;
  for (auto it = root.children.rbegin(); it != root.children.rend(); ++it)
    work.emplace_back(&*it, g.root());
  while (!work.empty()) {
    auto [record, parent] = work.back();
    work.pop_back();
    game::NodeKey key =
        g.add_child(parent, std::numeric_limits<std::size_t>::max(), record->properties);
    for (auto it = record->children.rbegin(); it != record->children.rend(); ++it)
      work.emplace_back(&*it, key);
  }
  g.refresh_from(g.root());
  return g;
}

std::expected<game::Game, game::GameError> load_sgf(SgfNode const& root) {
  return from_sgf(root, true);
}
std::expected<game::Game, game::GameError> from_sgf_as_is(SgfNode const& root) {
  return from_sgf(root, false);
}

}  // namespace tavro::sgf::game_from_record
