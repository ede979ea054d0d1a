/*
 * Builds a game::Game from a record tree, with one template serving both the copying and the
 * moving entry points. build checks the root, settles the handicap stones, creates the game and
 * then appends the nodes, parents before children. Explicit stacks replace recursion, so the depth
 * of a long game does not use up the call stack.
 */
#include "sgf/game_from_record.h"

#include <utility>
#include <vector>

#include "game/point.h"
#include "sgf/text.h"

namespace tavro::sgf::game_from_record {

// Follows first children only. Within a node AB is tested before W, so a node holding both counts
// as placing stones; W or AW reached before any B or AB ends the search with false.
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

namespace {
// The properties of a record node for the game's node: copied from a tree the caller keeps,
// moved out of one it hands over.
game::PropertyList properties_of(SgfNode const& record) { return record.properties; }
game::PropertyList properties_of(SgfNode& record) { return std::move(record.properties); }

template <class Record>
std::expected<game::Game, game::GameError> build(Record& root, bool place_handicap) {
  if (auto const* gm = root.get("GM"); gm != nullptr && !gm->empty()) {
    if (base::text::trim_unicode(gm->front()) != "1")
      return std::unexpected(game::GameError{game::game_error::UnsupportedGame{gm->front()}});
  }
  auto settings = game::RootSettings::read(root.properties);
  if (!settings) return std::unexpected(game::GameError{settings.error()});

  // Decided before properties_of(root), which may move the properties out and leave no AB to find.
  const bool place = place_handicap && settings->handicap >= 2 && !record_places_black_stones(root);
  game::PropertyList root_props = properties_of(root);
  if (place) {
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

  // The nodes are added from the root down, each derived as it is added.
  std::size_t count = 0;
  for (std::vector<Record*> left{&root}; !left.empty();) {
    Record* r = left.back();
    left.pop_back();
    count += r->children.size();
    for (auto& c : r->children) left.push_back(&c);
  }
  g.reserve_nodes(count);
  std::vector<std::pair<Record*, game::NodeKey>> work;
  // Pushed in reverse so that the first child is popped first: for children A and B, A and its
  // whole subtree are appended before B, which keeps siblings in record order.
  for (auto it = root.children.rbegin(); it != root.children.rend(); ++it)
    work.emplace_back(&*it, g.root());
  while (!work.empty()) {
    auto [record, parent] = work.back();
    work.pop_back();
    game::NodeKey key =
        g.append_child_read(parent, properties_of(*record), record->children.size());
    for (auto it = record->children.rbegin(); it != record->children.rend(); ++it)
      work.emplace_back(&*it, key);
  }
  return g;
}
}  // namespace

std::expected<game::Game, game::GameError> from_sgf(SgfNode const& root, bool place_handicap) {
  return build(root, place_handicap);
}

std::expected<game::Game, game::GameError> load_sgf_taking(SgfNode&& root) {
  // `root` is an lvalue here, so Record is a non-const SgfNode and the moving properties_of is
  // chosen. A refused record keeps its properties, as both error returns come before the first
  // move.
  return build(root, true);
}

std::expected<game::Game, game::GameError> load_sgf(SgfNode const& root) {
  return from_sgf(root, true);
}
std::expected<game::Game, game::GameError> from_sgf_as_is(SgfNode const& root) {
  return from_sgf(root, false);
}

}  // namespace tavro::sgf::game_from_record
