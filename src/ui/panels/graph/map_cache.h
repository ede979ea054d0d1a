#pragma once
// ui/panels/graph/map_cache.h: each Foresight area's map as last grown, kept in the window's
// memory under the area's id (map_cache_id) and grown again only when what it is grown from
// changed: the record, the position and its own analysis (with the lines explored from it), the
// area's options and what the map may show.
#include <cstdint>
#include <optional>

#include "docking/view_options.h"
#include "game/node.h"
#include "ui/graph/graph_tree.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::graph {

struct ForesightMapKey {
  std::uint64_t document = 0;
  std::uint64_t changes = 0;
  std::uint64_t analysis = 0;  // the position's own analysis revision (AnalysisChanges::of)
  game::NodeKey node;
  docking::ForceView options;
  std::uint8_t shown = 0;
  // The position's own analysis as the store holds it (its visits, candidates and explored
  // lines), for analysis put there without a new revision.
  std::uint64_t own = 0;
  friend bool operator==(const ForesightMapKey&, const ForesightMapKey&) = default;
};

struct ForesightMapCache {
  std::optional<ForesightMapKey> key;
  ui::graph::ForesightGraph map;
  std::uint64_t builds = 0;
};

// Where the window keeps the map of the area with this interface id.
inline toolkit::Id map_cache_id(std::uint64_t area) {
  return toolkit::id(toolkit::id("foresight map"), area);
}

}  // namespace tavro::ui::panels::graph
