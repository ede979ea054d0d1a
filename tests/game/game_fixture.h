#pragma once
// Helpers for building and comparing game trees in tests.

#include <fmt/format.h>

#include <limits>
#include <string>

#include "game/game.h"

namespace tavro::game::testing {

inline NodeKey add(Game& g, NodeKey parent, PropertyList props) {
  return g.add_child(parent, std::numeric_limits<std::size_t>::max(), std::move(props));
}

// Plays "B dd", "W pp", "B" (a pass) as a line of nodes under `from`; returns the last node.
inline NodeKey line(Game& g, NodeKey from, std::initializer_list<std::string_view> moves) {
  NodeKey cur = from;
  for (std::string_view m : moves) {
    std::string colour(m.substr(0, 1));
    std::string value = m.size() > 2 ? std::string(m.substr(2)) : std::string();
    cur = add(g, cur, {{colour, {value}}});
  }
  return cur;
}

// Everything of the game that edits may change, as text: settings, regions, and for each node
// attached to the root its key, parent, properties, children and derived fields.
inline std::string dump(const Game& g) {
  std::string out = fmt::format("root {}v{} size {}x{} komi {} ha {} rules {}\n", g.root().index,
                                g.root().version, g.width(), g.height(), g.komi(), g.handicap(),
                                KataRules::sgf_name(g.rules()));
  for (const auto& r : g.regions())
    out += fmt::format("region {} {} {} {}\n", r.x0, r.y0, r.x1, r.y1);
  for (const auto& r : g.exclusions())
    out += fmt::format("exclusion {} {} {} {}\n", r.x0, r.y0, r.x1, r.y1);
  for (NodeKey k : g.all_nodes()) {
    const Node& n = g.node(k);
    out += fmt::format("{}:", k.index);
    if (n.parent) out += fmt::format(" ^{}", n.parent->index);
    for (const auto& p : n.properties) {
      out += " " + p.id;
      for (const auto& v : p.values) out += "[" + v + "]";
    }
    out += " ->";
    for (NodeKey c : n.children) out += fmt::format(" {}", c.index);
    out += fmt::format(" #{}", n.move_number);
    if (n.move) out += n.move->point ? " " + n.move->point->to_sgf() : std::string(" pass");
    out += "\n";
  }
  return out;
}

}  // namespace tavro::game::testing
