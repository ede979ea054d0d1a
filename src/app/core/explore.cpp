/*
 * Sends lines of moves from a node to the engine and looks up their answers in the session's
 * store. The coach, graph and preview entry points all go through one request function and differ
 * only in priority and in whether ownership is wanted. That function keeps pending, refused and
 * ownership-tried keys in the document's exploration slot, which is emptied when the document
 * changes. Calling it again for the same line is how an arrived answer gets settled.
 */
#include "app/core/explore.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "base/log.h"

namespace tavro::app::core::explore {
namespace {

constexpr std::string_view TARGET = "tavro_app::app::explore";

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

std::uint32_t request(Inside app, review::NodeKey node, std::span<const review::Vertex> moves,
                      int priority, bool needs_ownership) {
  // Empty and overlong lines are turned away before a key is built or any state is touched.
  if (moves.empty() || moves.size() > review::MAX_EXPLORED_LINE) return NOTHING_TO_DO;
  auto& session = app.session();
  if (!session.game().is_attached(node)) return NOTHING_TO_DO;
  const review::ExplorationKey key{node, {moves.begin(), moves.end()}};
  const std::uint64_t document = app.view().document().id;
  bool needed = false;
  {
    ExplorationSlot& s = app.states_mut().document.exploration;
    // Keys hold node keys of one document, so pending and waiting entries must not carry over to
    // another.
    if (s.document != document) {
      s.state.clear();
      s.document = document;
    }
    // The erase has to stand before the ownership test: every completed answer then leaves the
    // pending set, and only one that was pending and came without ownership is noted as tried.
    if (const auto* kept = review::lookup(session.store(), node, key.line);
        kept && kept->completed && s.state.pending.erase(key) > 0 && !kept->ownership) {
      s.state.ownership_tried.insert(key);
    }
    // A line the engine refused is not sent again every frame: it waits until the engine
    // takes a line again.
    needed = !is_waiting(s.state, key) &&
             review::needs_request(s.state, session.store(), key, needs_ownership);
  }
  // Tested after the settling above, so answers are still taken off the pending set while the
  // engine takes no work.
  if (!needed || !app.view().engine().takes_work) return NOTHING_TO_DO;
  engine::QueryOptions o;
  o.include_ownership = needs_ownership;
  std::vector<game::Move> played;
  // Colours alternate from the side to play, passes included: with Black to play, a line of three
  // is Black, White, Black.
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
  std::uint32_t out = SENT;
  {
    ExplorationSlot& s = app.states_mut().document.exploration;
    if (sent) {
      s.state.pending.insert(key);
      // One accepted line frees all the refused ones, which may then be asked for again.
      s.state.waiting.clear();
    } else {
      // The list stays at 64 keys: a 65th refusal drops the first before it is added.
      if (s.state.waiting.size() >= MAX_WAITING) s.state.waiting.erase(s.state.waiting.begin());
      s.state.waiting.push_back(key);
      out = WAITING;
    }
  }
  // A refused key is now waiting and stops at the check above, so the warning does not repeat
  // every frame.
  if (!sent) {
    base::log::warn(TARGET,
                    fmt::format("exploring a line failed: {}", engine::to_string(sent.error())));
  }
  return out;
}

const review::NodeAnalysis* lookup(const View& app, review::NodeKey node,
                                   const std::vector<review::Vertex>& line) {
  return review::lookup(app.session().store(), node, line);
}

const review::NodeAnalysis* after_move(const View& app, review::NodeKey node, game::Color colour,
                                       review::Vertex move) {
  return review::after_move(app.game(), app.session().store(), node, colour, move);
}

std::uint32_t request_for_coach(Inside app, review::NodeKey node,
                                std::span<const review::Vertex> line) {
  return request(app, node, line, review::PRIORITY_COACH, false);
}
std::uint32_t request_for_graph(Inside app, review::NodeKey node,
                                std::span<const review::Vertex> line) {
  return request(app, node, line, review::PRIORITY_GRAPH, false);
}
std::uint32_t request_for_preview(Inside app, review::NodeKey node,
                                  std::span<const review::Vertex> line) {
  return request(app, node, line, review::PRIORITY_PREVIEW, true);
}

}  // namespace tavro::app::core::explore
