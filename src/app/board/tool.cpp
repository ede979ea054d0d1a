/*
 * Maps a tool command to its Tool by offset from ToolPlay, so both enumerations must keep the same
 * order.
 */
#include "app/board/tool.h"

namespace tavro::app::board {

std::optional<Tool> tool_from_action(keymap::Action action) {
  using keymap::Action;
  auto a = static_cast<int>(action);
  auto first = static_cast<int>(Action::ToolPlay);
  auto last = static_cast<int>(Action::ToolScore);
  if (a < first || a > last) return std::nullopt;
  return static_cast<Tool>(a - first);
}

}  // namespace tavro::app::board
