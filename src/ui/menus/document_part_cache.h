#pragma once
// ui/menus/document_part_cache.h: the document part of the last command state, kept by the dock
// with what it was derived from. A frame whose document, analysis, current node, followed
// line, findings filter and analysis settings are those of the last one reads it back instead of
// walking the tree and the line's findings again. The zoom judgements are not kept: they follow the
// interface scale and cost nothing.
//
// The tree's layout the branch rules walk is kept here too, the interface's own, laid out again
// only when the game or the App's folds changed.
//
// Not for the App's own caches of the tree and the findings (app/panels/tree_state.h, findings.h):
// the menus read the App's view and change nothing of it.
#include <cstdint>
#include <optional>

#include "app/session/session.h"
#include "app/tree_layout/layout.h"
#include "game/node.h"
#include "keymap/command_state.h"
#include "review/findings_filter.h"

namespace tavro::ui::menus {

// The game tree laid out as the Tree panel shows it (the App's folds), for Previous and Next
// Branch, with what it was laid out from.
struct BranchLayout {
  std::optional<app::tree_layout::TreeLayout> layout;
  std::uint64_t builds = 0;  // how many times it was laid out

  // The key: the document, its edits, and the folds (their count of changes; those of another
  // game count as none).
  std::uint64_t document = ~0ULL, changes = ~0ULL, folds = ~0ULL;
  bool no_folds = false;
};

struct DocumentPartCache {
  keymap::DocumentPart part;
  std::uint64_t builds = 0;  // how many times it was derived (for the tests and the benchmark)

  // The key.
  std::uint64_t document = ~0ULL, changes = ~0ULL, analysis = ~0ULL;
  game::NodeKey at;
  std::optional<game::NodeKey> followed;
  review::FindingsFilter filter;
  app::session::AnalysisConfig config;

  BranchLayout tree;
};

}  // namespace tavro::ui::menus
