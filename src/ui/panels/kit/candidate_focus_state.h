#pragma once
// ui/panels/kit/candidate_focus_state.h: the candidate the pointer rests on in the Candidates panel
// and the candidate pinned there by a click, kept between frames for the boards (interface state,
// among the hints the panels give the boards: board_hints.h). The hovered one counts for the frame
// it was seen in and the next (the boards may be drawn before the panel); the pinned one belongs to
// the node it was pinned on.
//
// Not here: the Candidates panel's rows (ui/panels/candidates/state.h), the boards' drawing.
#include <cstdint>
#include <optional>

#include "game/node.h"
#include "review/analysis.h"

namespace tavro::ui::panels::kit {

struct CandidateFocusState {
  std::optional<review::Vertex> hovered;
  std::uint64_t hovered_frame = 0;
  std::optional<review::Vertex> pinned;
  game::NodeKey pinned_node;
  // The panel's "hover_moves" option: the boards show the focused candidate alone.
  bool alone = true;

  // The candidate the boards single out at a node in a frame, none when there is none.
  [[nodiscard]] std::optional<review::Vertex> focus(game::NodeKey node, std::uint64_t frame) const {
    if (!alone) return std::nullopt;
    if (hovered && hovered_frame + 1 >= frame) return hovered;
    if (pinned && pinned_node == node) return pinned;
    return std::nullopt;
  }
};

}  // namespace tavro::ui::panels::kit
