#pragma once
// app/board/tool.h: the board's editing tools, in the order of the tool commands, the tool of a
// tool command of the command table and the command that takes a tool up (the command table's
// rows name it too), and the board's interactions (drawing regions to analyse or to leave out).
//
//   if (auto tool = board::tool_from_action(keymap::Action::ToolPen)) ...   // Tool::Pen
//   app.apply(board::SelectTool{board::Tool::Score});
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

// Takes the tool up (Count keeps the tool it replaces; a second Count goes back to it).
struct SelectTool {
  Tool tool = Tool::Play;
  bool operator==(const SelectTool&) const = default;
};

// What the board's pointer does besides the tool in hand: draw the regions the engine analyses,
// or those it leaves out.
enum class BoardInteraction : std::uint8_t { Plain, Region, Exclude };

}  // namespace tavro::app::board
