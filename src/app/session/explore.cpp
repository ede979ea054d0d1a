/*
 * Decides whether a line of moves from a node still has to go to the engine, and sends it when it
 * does. Each request settles a finished answer first, then checks the waiting and pending keys and
 * the store, and only then builds a query. The slot carries that state from call to call, so the
 * same line can be asked for on every frame.
 */
#include "app/session/explore.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "base/log.h"

namespace tavro::app::session::explore {
namespace {

constexpr std::string_view EXPLORE_TARGET = "tavro_app::app::explore";

// Refused lines kept at most; the oldest gives way (and may be asked again later).
constexpr std::size_t MAX_WAITING = 64;

bool is_waiting(const review::ExplorationState& s, const review::ExplorationKey& key) {
  return std::find(s.waiting.begin(), s.waiting.end(), key) != s.waiting.end();
}

engine::QueryKind kind_of(int priority) {
  return priority >= review::PRIORITY_PREVIEW ? engine::QueryKind::Preview
                                              : engine::QueryKind::Line;
}

}  // namespace

std::uint32_t request(ExplorationSlot& slot, AnalysisSession& session, std::uint64_t document,
                      bool engine_takes_work, review::NodeKey node,
                      std::span<const review::Vertex> moves, int priority, bool needs_ownership) {
  if (moves.empty() || moves.size() > review::MAX_EXPLORED_LINE) return NOTHING_TO_DO;
  if (!session.game().is_attached(node)) return NOTHING_TO_DO;
  const review::ExplorationKey key{node, {moves.begin(), moves.end()}};
  auto& s = slot.state;
  // Keys name nodes of one document, so old ones go before a new key is compared with them.
  if (slot.document != document) {
    s.clear();
    slot.document = document;
  }
  // The erase is part of the test: a completed answer settles its key with or without ownership,
  // and only a pending key can be marked as tried.
  if (const auto* kept = review::lookup(session.store(), node, key.line);
      kept && kept->completed && s.pending.erase(key) > 0 && !kept->ownership) {
    s.ownership_tried.insert(key);
  }
  // A line the engine refused is not sent again every frame: it waits until the engine takes a
  // line again.
  const bool needed =
      !is_waiting(s, key) && review::needs_request(s, session.store(), key, needs_ownership);
  // An engine that takes no work leaves the key off the waiting list, so a later call can still
  // send it.
  if (!needed || !engine_takes_work) return NOTHING_TO_DO;
  engine::QueryOptions o;
  o.include_ownership = needs_ownership;
  std::vector<game::Move> played;
  // Colours alternate through passes too: with Black to play, stone, pass, stone is recorded as
  // Black, White, Black.
  game::Color colour = session.game().to_play(node);
  for (const auto& v : key.line) {
    std::optional<game::Point> point;
    if (!v.is_pass()) point = game::Point{v.x, v.y};
    o.continuation.push_back(point);
    played.push_back({colour, point});
    colour = colour == game::Color::Black ? game::Color::White : game::Color::Black;
  }
  auto sent = session.send_query(node, o, kind_of(priority), std::nullopt,
                                 engine::purpose::Variation{std::move(played)});
  if (sent) {
    // One accepted line frees the waiting keys but sends none of them; each needs a new request.
    s.pending.insert(key);
    s.waiting.clear();
    return SENT;
  }
  if (s.waiting.size() >= MAX_WAITING) s.waiting.erase(s.waiting.begin());
  s.waiting.push_back(key);
  base::log::warn(EXPLORE_TARGET,
                  fmt::format("exploring a line failed: {}", engine::to_string(sent.error())));
  return WAITING;
}

const review::NodeAnalysis* lookup(const AnalysisSession& session, review::NodeKey node,
                                   const std::vector<review::Vertex>& line) {
  return review::lookup(session.store(), node, line);
}

const review::NodeAnalysis* after_move(const AnalysisSession& session, review::NodeKey node,
                                       game::Color colour, review::Vertex move) {
  return review::after_move(session.game(), session.store(), node, colour, move);
}

}  // namespace tavro::app::session::explore
