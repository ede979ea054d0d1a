#pragma once
// app/files/search.h: finding text, move coordinates and move numbers in the game tree. Matching
// is a case-insensitive comparison over every node's move and its properties (not the analysis
// properties, whose encoded data would give false hits). Every node is searched, collapsed
// branches included, in depth-first order. The matches are recomputed only when the query or the
// tree changes.
//   files::search::set_query(state, game, revision);
//   auto go_to = files::search::step(state, +1);
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"

namespace tavro::app::files {

struct TreeSearch {
  std::string query;
  std::vector<game::NodeKey> hits;
  std::optional<std::pair<std::string, std::uint64_t>> searched;  // (query, tree revision)
  std::size_t index = 0;
  std::optional<game::NodeKey> reveal;
  bool focus_request = false;
  bool stepped = false;
  std::uint64_t rebuilds = 0;  // how many times the hits were collected

  // The bar was closed: no matches, the query kept.
  void close();
};

namespace search {
// Trimmed and lower-cased; empty matches nothing.
std::string prepare(std::string_view query);
bool node_matches(const game::Game& game, game::NodeKey key, std::string_view prepared);
std::vector<game::NodeKey> collect(const game::Game& game, const std::vector<game::NodeKey>& order,
                                   std::string_view query);
// Brings the hits up to date for the query and revision (nothing when they are unchanged).
void set_query(TreeSearch& state, const game::Game& game, const std::vector<game::NodeKey>& order,
               std::uint64_t revision);
// The depth-first order over all nodes.
void set_query(TreeSearch& state, const game::Game& game, std::uint64_t revision);
// One step (+1 or -1); the node to go to, none without matches.
std::optional<game::NodeKey> step(TreeSearch& state, int direction);
// The position text: none for an empty query, "files-find-none", or "files-find-position".
std::optional<std::string> position_text(const TreeSearch& state);
}  // namespace search

}  // namespace tavro::app::files
