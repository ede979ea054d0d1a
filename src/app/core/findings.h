#pragma once
// app/core/findings.h: the findings of the line on the board under the App's findings filter, as
// every count, box, arrow and command reads them.
//   const auto& f = app::current_findings(app);   // cached per frame; rebuilt on a change
//   auto status = review::findings_status(f.line, f.current, f.nodes);
#include <cstdint>
#include <optional>
#include <vector>

#include "app/session/session.h"
#include "review/findings_by_place.h"
#include "review/findings_list.h"

namespace tavro::app::core {

class Core;
class Inside;  // app/core/core_access.h
class View;
struct States;

// The findings the filter keeps on the line through the session's current node (root first,
// first children below it), in line order.
std::vector<review::Finding> filtered_line_findings(const session::AnalysisSession& session,
                                                    const review::FindingsFilter& filter);

// The line through the current node and its findings under the filter, with the key they were
// made from. Kept in the App's states; made again only when the line, the game, the stored
// analysis, the classes or the filter changed. The findings each move could make are kept by
// place: after answers only the places they changed are read again (`updates`), after anything
// else every place (`builds`).
struct LineFindings {
  std::vector<game::NodeKey> line;
  std::optional<std::size_t> current;  // the current node's index on the line
  std::vector<review::Finding> findings;
  std::vector<game::NodeKey> nodes;  // the findings' nodes, in line order
  bool known = false;                // every position of the line has the engine's figures
  review::FindingsByPlace places;
  std::uint64_t builds = 0;
  std::uint64_t updates = 0;

  // The key.
  std::uint64_t document = ~0ULL, changes = ~0ULL, analysis = ~0ULL;
  game::NodeKey at;
  session::AnalysisConfig config;
  review::FindingsFilter filter;
};

const LineFindings& current_findings(Inside app);
// The same for a part that sees the App read-only and keeps the cache in the App's states.
const LineFindings& current_findings(const View& app, States& states);

}  // namespace tavro::app::core
