#pragma once
// ui/menus/document_part_cache.h: the document part of the last command state, kept by the dock
// with what it was derived from. A frame whose document, analysis, current node, followed
// line, findings filter and analysis settings are those of the last one reads it back instead of
// walking the tree and the line's findings again. The zoom judgements are not kept: they follow the
// interface scale and cost nothing.
#include <cstdint>
#include <optional>

#include "app/core/session.h"
#include "game/node.h"
#include "keymap/command_state.h"
#include "review/findings_filter.h"

namespace tavro::menus {

struct DocumentPartCache {
  keymap::DocumentPart part;
  std::uint64_t builds = 0;  // how many times it was derived (for the tests and the benchmark)

  // The key.
  std::uint64_t document = ~0ULL, changes = ~0ULL, analysis = ~0ULL;
  game::NodeKey at;
  std::optional<game::NodeKey> followed;
  review::FindingsFilter filter;
  app::AnalysisConfig config;
};

}  // namespace tavro::menus
