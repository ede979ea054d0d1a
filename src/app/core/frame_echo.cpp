/*
 * Tells whether the commands of one frame merely repeat those of the frame before. A command is
 * first classed as an echo by its type or, for area outcomes and gestures, by its values. Two
 * echoes are then compared through a set of overloads, and the turn at the end of a frame compares
 * the two lists and shifts them along.
 */
#include "app/core/frame_echo.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace tavro::app::core {
namespace {

// An area gesture at rest: nothing armed, previewed or spent.
bool resting(const layout::AreaGestureState& s) {
  return !s.gesture.armed && !s.gesture.press_origin && !s.preview && !s.spent;
}

template <typename T>
constexpr bool ALWAYS_ECHO =
    std::is_same_v<T, board::SetKeyBoard> || std::is_same_v<T, board::SetCountButton> ||
    std::is_same_v<T, panels::SetCommentBoxes> || std::is_same_v<T, panels::SyncCommentEditor> ||
    std::is_same_v<T, panels::RefreshTreeLayout> ||
    std::is_same_v<T, findings::RefreshLineFindings> || std::is_same_v<T, session::RequestLine> ||
    std::is_same_v<T, layout::WriteBackLayouts> || std::is_same_v<T, panels::FindBarStart> ||
    std::is_same_v<T, layout::PopoutsPlaced>;

bool same(const board::SetKeyBoard& a, const board::SetKeyBoard& b) { return a.area == b.area; }
bool same(const board::SetCountButton& a, const board::SetCountButton& b) { return a.box == b.box; }
bool same(const panels::SetCommentBoxes& a, const panels::SetCommentBoxes& b) {
  return a.name == b.name && a.comment == b.comment && a.title_focused == b.title_focused &&
         a.note_focused == b.note_focused;
}
bool same(const session::RequestLine& a, const session::RequestLine& b) {
  return a.node == b.node && a.line == b.line && a.priority == b.priority &&
         a.needs_ownership == b.needs_ownership;
}
bool same(const layout::PopoutsPlaced& a, const layout::PopoutsPlaced& b) {
  return a.placed == b.placed;
}
bool same(const layout::ApplyAreaOutcome& a, const layout::ApplyAreaOutcome& b) {
  return a.area == b.area && a.outcome == b.outcome;
}
bool same(const layout::SetAreaGesture& a, const layout::SetAreaGesture& b) {
  // Both gestures must be at rest, so one in progress never equals another, not even an identical
  // one.
  return resting(a.state) && resting(b.state) && a.state.spent_window == b.state.spent_window &&
         a.state.escape_frame == b.state.escape_frame;
}
// The commands without values.
template <typename T>
bool same(const T& /*a*/, const T& /*b*/) {
  // Reached by types without an overload of their own. Those with data count as different, so a
  // missing overload reports a change rather than hiding one.
  return std::is_empty_v<T>;
}

}  // namespace

bool is_frame_echo(const Command& command) {
  return std::visit(
      [](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (ALWAYS_ECHO<T>) {
          return true;
        } else if constexpr (std::is_same_v<T, layout::ApplyAreaOutcome>) {
          return c.outcome.empty();
        } else if constexpr (std::is_same_v<T, layout::SetAreaGesture>) {
          return resting(c.state);
        } else {
          return false;
        }
      },
      command);
}

bool same_echo(const Command& a, const Command& b) {
  // Must come first: std::get below throws when the second command holds another type.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        return same(x, std::get<T>(b));
      },
      a);
}

bool FrameEchoes::turn() {
  // Order and length count too. After a frame with A and B, another A and B gives false, while B
  // and A, or A alone, gives true.
  const bool differs = !std::ranges::equal(now, last, same_echo);
  // The swap makes this frame's list the one to compare with next, and the clear then empties the
  // older one for new entries.
  std::swap(now, last);
  now.clear();
  return differs;
}

}  // namespace tavro::app::core
