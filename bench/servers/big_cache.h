#pragma once
// The large cache of the server benchmarks: 100 followed players with the same 5,000 games each.

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "servers/cache.h"

namespace tavro::servers::bench {

inline GameSummary game(int i) {
  GameSummary g;
  g.id = std::to_string(i);
  g.locator = g.id;
  g.ended = 1'700'000'000 - i;
  g.black = Side{fmt::format("black{}", i % 97), "3d"};
  g.white = Side{fmt::format("white{}", i % 89), "1k"};
  g.result = "B+R";
  g.komi = 6.5f;
  g.moves = 200;
  return g;
}

// Writes the cache under `root` (which is emptied first).
inline void write_big_cache(const std::filesystem::path& root, int sources = 100,
                            int games = 5000) {
  std::filesystem::remove_all(root);
  auto cache = ServerCache::load(root);
  std::vector<GameSummary> list;
  for (int g = 0; g < games; ++g) list.push_back(game(10'000 + g));
  for (int s = 0; s < sources; ++s) {
    PlayerRef p{ServerKind::Fox, std::to_string(s), fmt::format("player{}", s)};
    (void)cache.add_source(p);
    (void)cache.merge_page(ServerKind::Fox, p.id, list, 1);
  }
}

}  // namespace tavro::servers::bench
