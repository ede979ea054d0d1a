#pragma once
// ui/panels/kit/line_requests.h: the lines other panels ask the key board to play out as its line
// preview: a Foresight line of the graph of explored lines, and the Moves panel's engine choice
// (interface state, among the hints the panels give the boards: board_hints.h).
//
// A panel asks again in every frame it wants the line shown, stamping the request with the GUI
// frame number; the key board takes a request stamped in this frame or the one before (so the
// order the areas are drawn in does not matter) and clears its preview once nobody asks.
//
// Not here: whether another open panel shows previewed lines, which the App works out at the
// start of the frame (app::session::LineRequestsState).
//
//   hints.line_requests.foresight = dock_view::ForesightLineRequest{ui.frame_number(), line,
//   levels};
#include <cstdint>
#include <optional>
#include <vector>

#include "game/node.h"
#include "review/analysis.h"

namespace tavro::ui::panels::kit {

// A line of the graph of explored lines, from the current node, with each move's level in the
// graph (0: none, 1 to 5: the level whose colour rings the stone).
struct ForesightLineRequest {
  std::uint64_t frame = 0;
  std::vector<review::Vertex> line;
  std::vector<std::uint8_t> levels;  // per move of the line; missing entries count as 0
};

// The Moves panel's engine-choice column: the engine's move in place of the node's own move.
struct EngineChoiceRequest {
  std::uint64_t frame = 0;
  game::NodeKey node;
  review::Vertex move;
};

struct LineRequests {
  std::optional<ForesightLineRequest> foresight;
  std::optional<EngineChoiceRequest> engine_choice;
};

// Whether a request stamped in `stamped` still stands in frame `now`.
constexpr bool request_current(std::uint64_t stamped, std::uint64_t now) {
  return stamped + 1 >= now && stamped <= now;
}

}  // namespace tavro::ui::panels::kit
