// The tool shelf's arithmetic and order, and what a tool button's click puts in hand.
#include <gtest/gtest.h>

#include <cmath>

#include "app/core/tool_hand.h"
#include "ui/panels/tools/rules.h"

namespace tavro::tool_shelf {
namespace {
using app::Tool;

// Widths that are zero, negative or NaN still give one column, so no width tested here makes a
// later division into rows start from zero columns. At the other end seven is the cap: 222 reaches
// it, and 400 and infinity stay there.
TEST(ShelfColumns, FromTheAreaWidth) {
  struct Case {
    float width;
    std::size_t columns;
  };
  const Case cases[] = {{10, 1}, {61, 1},  {62, 2},  {222, 7},     {400, 7},
                        {0, 1},  {-50, 1}, {NAN, 1}, {INFINITY, 7}};
  for (const auto& c : cases) EXPECT_EQ(column_count(c.width), c.columns) << c.width;
}

TEST(ShelfRows, AGroupIsCutInOrderWithAShortLastRow) {
  EXPECT_EQ(row_sizes(6, 3), (std::vector<std::size_t>{3, 3}));
  EXPECT_EQ(row_sizes(7, 7), (std::vector<std::size_t>{7}));
  EXPECT_EQ(row_sizes(2, 7), (std::vector<std::size_t>{2}));
  EXPECT_EQ(row_sizes(5, 2), (std::vector<std::size_t>{2, 2, 1}));
  // Zero columns count as one, so three items become three rows of one instead of a cut that never
  // advances.
  EXPECT_EQ(row_sizes(3, 0), (std::vector<std::size_t>{1, 1, 1}));
  // An empty group has no rows at all, not one row of size zero.
  EXPECT_TRUE(row_sizes(0, 4).empty());
  EXPECT_EQ(label_box_width(1), 18.0F);
  // Six more columns add 192 to the 18 of a single one, which is 32 for each.
  EXPECT_EQ(label_box_width(7), 210.0F);
}

// Tools and commands are gathered into separate lists, so this pins the order within each kind but
// not how the two interleave. The cast relies on the groups being numbered from zero without gaps.
TEST(ShelfOrder, TheToolsComeInShelfOrderWithTheirCommands) {
  std::vector<Tool> tools;
  std::vector<keymap::Action> commands;
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    for (const auto& item : group_items(static_cast<Group>(g))) {
      if (item.kind == ShelfItem::Kind::Tool) tools.push_back(item.tool);
      if (item.kind == ShelfItem::Kind::Command) commands.push_back(item.action);
    }
  }
  EXPECT_EQ(tools, (std::vector<Tool>{Tool::Play, Tool::Move, Tool::SetupBlack, Tool::SetupWhite,
                                      Tool::Erase, Tool::Score, Tool::Triangle, Tool::Square,
                                      Tool::Circle, Tool::Cross, Tool::Label, Tool::Pen, Tool::Line,
                                      Tool::Arrow, Tool::Rect, Tool::Shade, Tool::Text}));
  using keymap::Action;
  EXPECT_EQ(commands,
            (std::vector<Action>{Action::ClearMarks, Action::ClearDrawings, Action::Region,
                                 Action::ExcludeRegion, Action::ClearRegions}));
  EXPECT_EQ(group_items(Group::Transforms).size(), 5U);
  EXPECT_EQ(tool_icon(Tool::Score), panels::Icon::StoneGrid);
}

TEST(TakeUp, CountGoesBackToTheToolBeforeIt) {
  using app::HandChange;
  // Pen, then Count: Count with Pen kept; Count again: Pen, with Play kept.
  auto hand = app::take_up({Tool::Pen, Tool::Play}, Tool::Score);
  EXPECT_EQ(hand, (HandChange{Tool::Score, Tool::Pen}));
  // The result is only compared, not stored: `hand` is still Count with Pen kept when the Triangle
  // step starts.
  EXPECT_EQ(app::take_up(hand, Tool::Score), (HandChange{Tool::Pen, Tool::Play}));
  // Count, then Triangle: the kept tool stays; a later Count keeps Triangle.
  hand = app::take_up(hand, Tool::Triangle);
  EXPECT_EQ(hand, (HandChange{Tool::Triangle, Tool::Pen}));
  EXPECT_EQ(app::take_up(hand, Tool::Score), (HandChange{Tool::Score, Tool::Triangle}));
}

}  // namespace
}  // namespace tavro::tool_shelf
