#pragma once
// app/session/explore.h: the open game's side of lines explored from a node
// (review/exploration.h): asking the engine to read a line with a priority unless that is done or
// under way, and looking the answers up. The explored-lines graph, the coach and the board's hover
// preview use it; the room (room.h) keeps the requests asked for.
//
//   auto state = room.request_line(node, line, review::PRIORITY_PREVIEW, true, needs);
//   if (state == app::session::explore::NOTHING_TO_DO) ...
//   if (const auto* a = app::session::explore::lookup(view.session(), node, line)) ...
#include <cstdint>
#include <span>
#include <vector>

#include "app/session/session.h"
#include "review/exploration.h"

namespace tavro::app::session::explore {

// The requests asked for (the room's state).
struct ExplorationSlot {
  std::uint64_t document = 0;  // the document the keys belong to
  review::ExplorationState state;
};

inline constexpr std::uint32_t NOTHING_TO_DO = 255;
inline constexpr std::uint32_t WAITING = 511;
inline constexpr std::uint32_t SENT = 1;

// Sends the line for analysis unless no request is needed (NOTHING_TO_DO) or the engine takes no
// work; a send the scheduler refuses puts the key on the waiting list (WAITING). An answer that
// arrived settles the key. The slot starts again for another document.
std::uint32_t request(ExplorationSlot& slot, AnalysisSession& session, std::uint64_t document,
                      bool engine_takes_work, review::NodeKey node,
                      std::span<const review::Vertex> line, int priority, bool needs_ownership);

const review::NodeAnalysis* lookup(const AnalysisSession& session, review::NodeKey node,
                                   const std::vector<review::Vertex>& line);
const review::NodeAnalysis* after_move(const AnalysisSession& session, review::NodeKey node,
                                       game::Color colour, review::Vertex move);

}  // namespace tavro::app::session::explore
