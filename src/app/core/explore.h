#pragma once
// app/core/explore.h: the App's side of lines explored from a node (review/exploration.h): asking
// the engine to read a line with a priority unless that is done or under way, and looking the
// answers up. The explored-lines graph, the coach and the board's hover preview use it.
//
//   auto state = app::explore::request_for_preview(app, node, line);   // 255: nothing to do
//   if (const auto* a = app::explore::lookup(app, node, line)) ...
#include <cstdint>
#include <span>
#include <vector>

#include "review/exploration.h"

namespace tavro::app::core {
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::explore {

// The requests asked for (App state).
struct ExplorationSlot {
  std::uint64_t document = 0;  // the document the keys belong to
  review::ExplorationState state;
};

inline constexpr std::uint32_t NOTHING_TO_DO = 255;
inline constexpr std::uint32_t WAITING = 511;
inline constexpr std::uint32_t SENT = 1;

// Sends the line for analysis unless no request is needed (NOTHING_TO_DO); a send the scheduler
// refuses puts the key on the waiting list (WAITING). An answer that arrived settles the key.
std::uint32_t request(Inside app, review::NodeKey node, std::span<const review::Vertex> line,
                      int priority, bool needs_ownership);
std::uint32_t request_for_coach(Inside app, review::NodeKey node,
                                std::span<const review::Vertex> line);
std::uint32_t request_for_graph(Inside app, review::NodeKey node,
                                std::span<const review::Vertex> line);
std::uint32_t request_for_preview(Inside app, review::NodeKey node,
                                  std::span<const review::Vertex> line);

const review::NodeAnalysis* lookup(const View& app, review::NodeKey node,
                                   const std::vector<review::Vertex>& line);
const review::NodeAnalysis* after_move(const View& app, review::NodeKey node, game::Color colour,
                                       review::Vertex move);

}  // namespace tavro::app::core::explore
