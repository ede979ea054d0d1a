// The tool shelf's arithmetic and order, and what a tool button's click puts in hand.
#include <gtest/gtest.h>

#include <cmath>

#include "app/board/tool_hand.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/language_steps.h"
#include "ui/panels/tools/rules.h"
#include "ui/panels/tools/shelf.h"
#include "ui/widgets/color_picker.h"

namespace tavro::ui::panels::tools {
namespace {
using app::board::Tool;

TEST(ShelfColumns, FromTheAreaWidth) {
  struct Case {
    float width;
    std::size_t columns;
  };
  // Two columns start at a width of 62 and the seventh at 222, which fits a step of 32 a column:
  // 62 + 5 * 32 = 222. Seven is the most and one the least. NaN, infinity and negative widths need
  // an answer before any conversion to an unsigned count, since C++ leaves that conversion
  // undefined for them.
  const Case cases[] = {{10, 1}, {61, 1},  {62, 2},  {222, 7},     {400, 7},
                        {0, 1},  {-50, 1}, {NAN, 1}, {INFINITY, 7}};
  for (const auto& c : cases) EXPECT_EQ(column_count(c.width), c.columns) << c.width;
}

TEST(ShelfRows, AGroupIsCutInOrderWithAShortLastRow) {
  EXPECT_EQ(row_sizes(6, 3), (std::vector<std::size_t>{3, 3}));
  EXPECT_EQ(row_sizes(7, 7), (std::vector<std::size_t>{7}));
  EXPECT_EQ(row_sizes(2, 7), (std::vector<std::size_t>{2}));
  EXPECT_EQ(row_sizes(5, 2), (std::vector<std::size_t>{2, 2, 1}));
  // No columns counts as one, so every item still gets a row.
  EXPECT_EQ(row_sizes(3, 0), (std::vector<std::size_t>{1, 1, 1}));
  // An empty group gives no rows at all, not one row of size 0.
  EXPECT_TRUE(row_sizes(0, 4).empty());
  EXPECT_EQ(label_box_width(1), 18.0F);
  // Six columns more than the box above, at 32 each: 18 + 6 * 32 = 210.
  EXPECT_EQ(label_box_width(7), 210.0F);
}

TEST(ShelfOrder, TheToolsComeInShelfOrderWithTheirCommands) {
  std::vector<Tool> tools;
  std::vector<keymap::Action> commands;
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    for (const auto& item : group_items(static_cast<Group>(g))) {
      if (item.kind == ShelfItem::Kind::Tool) tools.push_back(item.tool);
      if (item.kind == ShelfItem::Kind::Command) commands.push_back(item.action);
    }
  }
  // The groups are joined into one list, so a tool added, dropped or reordered fails here, but one
  // that moves from the end of a group to the start of the next does not.
  EXPECT_EQ(tools, (std::vector<Tool>{Tool::Play, Tool::Move, Tool::SetupBlack, Tool::SetupWhite,
                                      Tool::Erase, Tool::Score, Tool::Triangle, Tool::Square,
                                      Tool::Circle, Tool::Cross, Tool::Label, Tool::Pen, Tool::Line,
                                      Tool::Arrow, Tool::Rect, Tool::Shade, Tool::Text}));
  using keymap::Action;
  EXPECT_EQ(commands,
            (std::vector<Action>{Action::ClearMarks, Action::ClearDrawings, Action::Region,
                                 Action::ExcludeRegion, Action::ClearRegions}));
  EXPECT_EQ(group_items(Group::Transforms).size(), 5U);
  EXPECT_EQ(tool_icon(Tool::Score), widgets::Icon::StoneGrid);
}

TEST(TakeUp, CountGoesBackToTheToolBeforeIt) {
  using app::board::HandChange;
  // Pen, then Count: Count with Pen kept; Count again: Pen, with Play kept.
  auto hand = app::board::take_up({Tool::Pen, Tool::Play}, Tool::Score);
  EXPECT_EQ(hand, (HandChange{Tool::Score, Tool::Pen}));
  // The hand holds only Score and Pen by now, so Play comes from take_up itself. The result is not
  // stored: the next step starts from Score with Pen kept.
  EXPECT_EQ(app::board::take_up(hand, Tool::Score), (HandChange{Tool::Pen, Tool::Play}));
  // Count, then Triangle: the kept tool stays; a later Count keeps Triangle.
  hand = app::board::take_up(hand, Tool::Triangle);
  EXPECT_EQ(hand, (HandChange{Tool::Triangle, Tool::Pen}));
  EXPECT_EQ(app::board::take_up(hand, Tool::Score), (HandChange{Tool::Score, Tool::Triangle}));
}

// The shelf's names and the colour picker's texts are worded once a language: after each change
// of language or of the edited messages they are the messages' own, for every group's buttons.
TEST(ShelfWords, FollowEveryChangeOfLanguageOrEdit) {
  // The order matters, as each step starts from the state the last one left. The edit and its
  // removal both stay in Japanese, so words kept by language alone would be out of date there.
  const testing::LanguageStep steps[] = {
      {"English", "en", nullptr},
      {"asked again", "en", nullptr},
      {"Japanese", "ja", nullptr},
      {"an edit", "ja",
       "board-shelf-swatch = Iro { $hex }\nboard-picker-hue = Shikiso\nmenu-clear-marks = Kesu\n"},
      {"edits dropped", "ja", ""},
      {"Korean", "ko", nullptr},
      {"English again", "en", nullptr},
  };
  // Taken once, before the first step. Each round calls picker_labels() again before reading this
  // reference, which must then show the new words.
  const widgets::PickerLabels& held = widgets::picker_labels();
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    testing::take_step(s);
    for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
      for (const auto& item : group_items(static_cast<Group>(g))) {
        const std::string want = item.kind == ShelfItem::Kind::Command
                                     ? i18n::tr(keymap::message_id(item.action))
                                     : i18n::tr(item.name);
        EXPECT_EQ(item_name(item), want);
      }
    }
    // With two colours a step, a name kept without its hex would be wrong for the second.
    for (const game::Rgb c : {game::Rgb{0x30, 0x70, 0xe0}, game::Rgb{1, 2, 3}})
      EXPECT_EQ(swatch_name(c), i18n::tr("board-shelf-swatch", {{"hex", hex_text(c)}}));
    EXPECT_EQ(widgets::picker_labels().hue, i18n::tr("board-picker-hue"));
    EXPECT_EQ(held.copy, i18n::tr("board-picker-copy"));
    EXPECT_EQ(held.red_prefix, i18n::tr("board-picker-red") + " ");
  }
  // Later tests in the same process would otherwise inherit this test's words.
  i18n::set_overlay({});
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

}  // namespace
}  // namespace tavro::ui::panels::tools
