#pragma once
// Small helpers shared by the App's tests.
#include <filesystem>
#include <string>

#include "app/harness/harness.h"
#include "support/files.h"

namespace tavro::app::core::testing {

// The node whose move property reads like "B[cc]" (the first in tree order); the root for "root".
inline game::NodeKey node_of(const game::Game& g, const std::string& text) {
  if (text == "root") return g.root();
  auto colour = text.substr(0, 1);
  auto value = text.substr(2, text.size() - 3);
  for (auto k : g.all_nodes()) {
    if (auto v = g.node(k).first_value(colour); v && *v == value) return k;
  }
  return game::NodeKey{};
}

// "B[cc]" for a node with a move, "root" for the root, "?" otherwise.
inline std::string name_of(const game::Game& g, game::NodeKey k) {
  if (k == g.root()) return "root";
  for (const char* c : {"B", "W"}) {
    if (auto v = g.node(k).first_value(c)) return std::string(c) + "[" + std::string(*v) + "]";
  }
  return "?";
}

// 9x9: B[aa] W[bb], then the main line B[cc] W[dd] B[ee] and a variation B[ff] W[gg].
inline constexpr const char* SMALL_TREE =
    "(;GM[1]SZ[9];B[aa];W[bb](;B[cc];W[dd]C[note];B[ee])(;B[ff];W[gg]))";

}  // namespace tavro::app::core::testing

namespace tavro::app::core::testing {
inline review::RootInfo root_info(std::uint32_t visits, double winrate, double lead) {
  review::RootInfo r;
  r.visits = visits;
  r.winrate = winrate;
  r.score_lead = lead;
  return r;
}
}  // namespace tavro::app::core::testing
