#pragma once
// app/board/tool.h: the board's editing tools, in the order of the tool commands, and the tool of
// a tool command of the command table.
//
//   if (auto tool = board::tool_from_action(keymap::Action::ToolPen)) ...   // Tool::Pen
#include <cstddef>
#include <cstdint>
#include <optional>

#include "keymap/action.h"

namespace tavro::app::board {

enum class Tool : std::uint8_t {
  Play,
  Move,
  SetupBlack,
  SetupWhite,
  Erase,
  Triangle,
  Square,
  Circle,
  Cross,
  Label,
  Pen,
  Line,
  Arrow,
  Rect,
  Shade,
  Text,
  Score,
};
inline constexpr std::size_t TOOL_COUNT = 17;
// The tool of a tool command (`tool_play` .. `tool_score`); none for any other command.
std::optional<Tool> tool_from_action(keymap::Action action);

}  // namespace tavro::app::board
