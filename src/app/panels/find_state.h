#pragma once
// app/panels/find_state.h: the find bar's state, kept in the App for the whole run: the search (its
// query survives closing), whether the bar is open, and the one-frame copy of the match the tree
// is to bring into view.
#include <cstdint>
#include <optional>

#include "app/files/search.h"

namespace tavro::app::panels {

struct FindState {
  files::TreeSearch search;
  bool open = false;
  std::optional<game::NodeKey> reveal;  // read by the Tree areas in the frame after it was set
  std::uint64_t document = ~0ULL;       // the game the bar was opened over
  bool box_active = false;              // the query box had the keyboard at the end of the frame
};

}  // namespace tavro::app::panels
