#pragma once
// ui/panels/tools/rules.h: the tool shelf without the toolkit: its buttons in shelf order
// and in groups, how a group is cut into rows and the column count an area's width gives. What
// a tool button's click puts in hand is the App's (app/core/tool_hand.h).
//
// Not here: the drawing (shelf.h), what a tool does (app/board/board_input.h, tool_hand.h).
//
//   const auto columns = tool_shelf::column_count(area_width);   // 1..7
//   for (const auto& group : tool_shelf::shelf_groups()) ...
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/actions/commands.h"
#include "app/board/input_state.h"
#include "keymap/action.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::panels::tools {

struct ShelfItem {
  enum class Kind : std::uint8_t { Tool, Command, Transform };
  Kind kind = Kind::Tool;
  std::string_view name;     // message id (Tool, Transform)
  std::string_view tooltip;  // message id (Tool, Transform)
  app::board::Tool tool = app::board::Tool::Play;
  keymap::Action action = keymap::Action::ClearMarks;
  app::board::RegionOp transform = app::board::RegionOp::QuarterTurn;
  char key = 0;  // the region key of a transform
  widgets::Icon icon = widgets::Icon::Stones;
};

// The groups of buttons, top to bottom; the label box follows the marks, the colours the
// drawing tools.
enum class Group : std::uint8_t { PlayMove, Setup, Count, Marks, Drawing, Regions, Transforms };
inline constexpr std::size_t GROUP_COUNT = 7;
std::span<const ShelfItem> group_items(Group group);

// floor((width + 2) / 32), held to 1..7; a width that is not a number gives 1.
std::size_t column_count(float width);
// The sizes of the rows a group of `items` buttons takes in `columns` columns, top to bottom.
std::vector<std::size_t> row_sizes(std::size_t items, std::size_t columns);
// The label box's width in `columns` columns.
float label_box_width(std::size_t columns);

// The button icon of a tool.
widgets::Icon tool_icon(app::board::Tool tool);

}  // namespace tavro::ui::panels::tools
