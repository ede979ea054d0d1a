#pragma once
// app/core/findings_filter_state.h: the findings filter in force, kept in the App's states
// (app.states().document.findings_filter), with the record of the last jump a filter change made.
// Changed only through Core::apply_findings_filter.
#include <optional>

#include "game/node.h"
#include "review/findings_filter.h"

namespace tavro::app::core {

struct FindingsFilterState {
  review::FindingsFilter filter;
  // Where the last filter change jumped from and to; clearing the filter while the board still
  // stands where it landed goes back to `start`.
  std::optional<game::NodeKey> start;
  std::optional<game::NodeKey> landed;
};

}  // namespace tavro::app::core
