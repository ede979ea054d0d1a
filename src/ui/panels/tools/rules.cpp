/*
 * Holds the shelf's buttons as constant tables, one per group, and works out how they fall into
 * rows. The tables are private to this file and reached through group_items, which tool_icon also
 * searches. For layout, the width gives a column count, and that count in turn gives the row sizes
 * and the label box width.
 */
#include "ui/panels/tools/rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavro::ui::panels::tools {
namespace {
using app::board::Tool;
using keymap::Action;
using widgets::Icon;
using K = ShelfItem::Kind;

// The action and region operation are fillers that mean nothing for a tool, so a reader must check
// kind before using them. The values follow the order of ShelfItem's fields.
constexpr ShelfItem tool(Tool t, std::string_view name, std::string_view tooltip, Icon icon) {
  return ShelfItem{K::Tool, name, tooltip, t, Action::ClearMarks, app::board::RegionOp::QuarterTurn,
                   0,       icon};
}
// Name and tooltip stay empty for a command, and Tool::Play is a filler, not a request to take up
// that tool.
constexpr ShelfItem command(Action a, Icon icon) {
  return ShelfItem{K::Command, {}, {}, Tool::Play, a, app::board::RegionOp::QuarterTurn, 0, icon};
}
// Only transforms carry a key letter; the other two builders set it to 0.
constexpr ShelfItem transform(app::board::RegionOp t, char key, std::string_view name,
                              std::string_view tooltip, Icon icon) {
  return ShelfItem{K::Transform, name, tooltip, Tool::Play, Action::ClearMarks, t, key, icon};
}

constexpr std::array PLAY_MOVE{
    tool(Tool::Play, "board-shelf-play", "board-shelf-play.tooltip", Icon::Stones),
    tool(Tool::Move, "board-shelf-move", "board-shelf-move.tooltip", Icon::Move),
};
constexpr std::array SETUP{
    tool(Tool::SetupBlack, "board-shelf-add-black", "board-shelf-add-black.tooltip",
         Icon::BlackStone),
    tool(Tool::SetupWhite, "board-shelf-add-white", "board-shelf-add-white.tooltip",
         Icon::WhiteStone),
    tool(Tool::Erase, "board-shelf-erase", "board-shelf-erase.tooltip", Icon::Erase),
};
constexpr std::array COUNT{
    tool(Tool::Score, "board-shelf-score", "board-shelf-score.tooltip", Icon::StoneGrid),
};
// The four shape marks share one tooltip key, while Label has its own.
constexpr std::array MARKS{
    tool(Tool::Triangle, "board-shelf-triangle", "board-shelf-mark-tooltip", Icon::Triangle),
    tool(Tool::Square, "board-shelf-square", "board-shelf-mark-tooltip", Icon::Square),
    tool(Tool::Circle, "board-shelf-circle", "board-shelf-mark-tooltip", Icon::Circle),
    tool(Tool::Cross, "board-shelf-cross", "board-shelf-mark-tooltip", Icon::Cross),
    tool(Tool::Label, "board-shelf-label", "board-shelf-label.tooltip", Icon::Label),
    command(Action::ClearMarks, Icon::ClearMarks),
};
constexpr std::array DRAWING{
    tool(Tool::Pen, "board-shelf-pen", "board-shelf-pen.tooltip", Icon::Pen),
    tool(Tool::Line, "board-shelf-line", "board-shelf-line.tooltip", Icon::Line),
    tool(Tool::Arrow, "board-shelf-arrow", "board-shelf-arrow.tooltip", Icon::Arrow),
    tool(Tool::Rect, "board-shelf-rectangle", "board-shelf-rectangle.tooltip", Icon::Rectangle),
    tool(Tool::Shade, "board-shelf-shade", "board-shelf-shade.tooltip", Icon::Shade),
    tool(Tool::Text, "board-shelf-text", "board-shelf-text.tooltip", Icon::Text),
    command(Action::ClearDrawings, Icon::ClearDrawings),
};
constexpr std::array REGIONS{
    command(Action::Region, Icon::Region),
    command(Action::ExcludeRegion, Icon::ExcludeRegion),
    command(Action::ClearRegions, Icon::ClearRegions),
};
constexpr std::array TRANSFORMS{
    transform(app::board::RegionOp::MirrorLeftRight, 'H', "board-shelf-flip-horizontal",
              "board-shelf-flip-horizontal.tooltip", Icon::Flip),
    transform(app::board::RegionOp::MirrorTopBottom, 'V', "board-shelf-flip-vertical",
              "board-shelf-flip-vertical.tooltip", Icon::FlipVertical),
    transform(app::board::RegionOp::MirrorDiagonal, 'D', "board-shelf-flip-diagonal",
              "board-shelf-flip-diagonal.tooltip", Icon::FlipDiagonal),
    transform(app::board::RegionOp::QuarterTurn, 'R', "board-shelf-rotate",
              "board-shelf-rotate.tooltip", Icon::Rotate),
    transform(app::board::RegionOp::SwapColors, 'I', "board-shelf-invert-colors",
              "board-shelf-invert-colors.tooltip", Icon::Contrast),
};

}  // namespace

// The spans point into tables that live as long as the program, so callers may keep them. A value
// outside the enum gives an empty span.
std::span<const ShelfItem> group_items(Group group) {
  switch (group) {
    case Group::PlayMove:
      return PLAY_MOVE;
    case Group::Setup:
      return SETUP;
    case Group::Count:
      return COUNT;
    case Group::Marks:
      return MARKS;
    case Group::Drawing:
      return DRAWING;
    case Group::Regions:
      return REGIONS;
    case Group::Transforms:
      return TRANSFORMS;
  }
  return {};
}

std::size_t column_count(float width) {
  // Only NaN differs from itself, and it must not reach the conversion to an integer.
  if (!(width == width)) return 1;
  // n columns need 32n - 2 points, so 2 is added before dividing: a width of 94 gives 3 columns,
  // 93 gives 2.
  const float columns = std::floor((width + 2.0F) / 32.0F);
  if (!(columns >= 1.0F)) return 1;
  // The cap is tested before the cast, so even an infinite width ends as 7.
  return columns >= 7.0F ? 7 : static_cast<std::size_t>(columns);
}

std::vector<std::size_t> row_sizes(std::size_t items, std::size_t columns) {
  // With zero columns the loop below would subtract nothing and never end.
  columns = std::max<std::size_t>(columns, 1);
  std::vector<std::size_t> rows;
  // Seven items in 3 columns give rows of 3, 3 and 1; no items give no rows.
  for (std::size_t left = items; left > 0; left -= std::min(left, columns))
    rows.push_back(std::min(left, columns));
  return rows;
}

float label_box_width(std::size_t columns) {
  // This is 12 points less than the 32n - 2 a row of n buttons needs: 3 columns give 82. Zero
  // columns count as one, giving 18.
  return 32.0F * static_cast<float>(std::max<std::size_t>(columns, 1)) - 14.0F;
}

widgets::Icon tool_icon(app::board::Tool t) {
  // Regions and Transforms are left out because they hold no tools.
  for (Group g : {Group::PlayMove, Group::Setup, Group::Count, Group::Marks, Group::Drawing})
    for (const auto& item : group_items(g))
      if (item.kind == K::Tool && item.tool == t) return item.icon;
  // A tool found in none of these groups gets the same icon as Play.
  return Icon::Stones;
}

}  // namespace tavro::ui::panels::tools
