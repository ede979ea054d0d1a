// The board room without an App: its state's defaults and changes, each of its commands on the
// member it names (and on no other), the drag a release no area saw, Escape's share of the board
// and a new label sequence.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/board/board.h"
#include "game/point.h"

using namespace tavro;
namespace bd = app::board;

namespace {

TEST(BoardStates, AStateShowsItsDefaultUntilChangedAndKeepsItsChanges) {
  bd::BoardStates states;
  EXPECT_EQ(states.label_tool_text.next, "A");
  states.label_tool_text.next = "B";
  states.label_tool_text.next += "C";
  EXPECT_EQ(states.label_tool_text.next, "BC");
  EXPECT_EQ(bd::BoardStates{}.label_tool_text.next, "A") << "another set starts from the default";
  states.label_tool_text.shown = "one";
  EXPECT_EQ(states.label_tool_text.shown, "one");
  EXPECT_EQ(states.label_tool_text.next, "BC") << "the shown label is a member of its own";
}

TEST(BoardRoom, EachCommandSetsItsOwnMemberOnly) {
  bd::Board board;
  const bd::BoardStates before = board.states();
  board.apply(bd::SetLabelText{"7"});
  EXPECT_EQ(board.states().label_tool_text.next, "7");
  EXPECT_EQ(board.states().label_tool_text.shown, "7");
  board.apply(bd::SetCountButton{{1, 2, 3, 4}});
  EXPECT_EQ(board.states().count_tool.button, (bd::CountToolState::Box{1, 2, 3, 4}));
  board.apply(bd::SetCountHover{"B+3.5"});
  EXPECT_EQ(board.states().count_tool.hover, "B+3.5");
  board.apply(bd::SetCountHover{std::nullopt});
  EXPECT_FALSE(board.states().count_tool.hover) << "off the board the hover text goes";
  board.apply(bd::SetCountChoice{bd::CountChoice::Area});
  EXPECT_EQ(board.states().count_tool.choice, bd::CountChoice::Area);
  board.apply(bd::SetDrawColor{{10, 20, 30}});
  ASSERT_TRUE(board.states().draw_color.color);
  EXPECT_EQ(*board.states().draw_color.color, (game::Rgb{10, 20, 30}));
  // Transforms queue up in order, for the board to apply and take.
  board.apply(bd::QueueRegionTransform{bd::RegionOp::SwapColors});
  board.apply(bd::QueueRegionTransform{bd::RegionOp::QuarterTurn});
  const std::vector<bd::QueuedRegionOp> queued = {{bd::RegionOp::SwapColors, std::nullopt},
                                                  {bd::RegionOp::QuarterTurn, std::nullopt}};
  EXPECT_EQ(board.states().board_input.region_ops, queued);
  bd::text_box::TextBox box;
  box.text = "ko";
  box.area = 7;
  board.apply(bd::UpdateTextBox{box});
  ASSERT_TRUE(board.states().text_box.box);
  EXPECT_EQ(board.states().text_box.box->text, "ko");
  EXPECT_EQ(board.states().text_box.box->area, 7U);
  // The others kept their defaults.
  EXPECT_EQ(board.states().board_area.key_area, before.board_area.key_area);
  EXPECT_EQ(board.states().board_draw_theme, before.board_draw_theme);
  EXPECT_FALSE(board.states().draw_drag.drag);
  EXPECT_FALSE(board.states().stone_clip.clip);
  EXPECT_EQ(board.states().tool_hand.previous, bd::Tool::Play);
  EXPECT_EQ(board.states().tool_hand.last_drawing, bd::Tool::Pen);
}

TEST(BoardRoom, ADragNoAreaSawEndsWithoutTouchingTheRest) {
  bd::Board board;
  bd::BoardStates& s = board.states_mut();
  s.board_area.dragging = true;
  s.board_area.press_point = bd::BoardPointRecord{true, {3, 3}};
  s.board_area.right_click_point = bd::BoardPointRecord{true, {4, 4}};
  s.board_stroke.setup = bd::SetupStroke{};
  s.board_stroke.mark = bd::MarkStroke{};
  s.region_drag.origin = game::ScreenPos{1, 2};
  s.region_drag.additive = true;
  s.stone_drag.drag = bd::StoneDragState::Drag{};
  s.text_drag.drag = bd::text_drag::TextDrag{};
  s.draw_drag.drag = bd::draw_drag::DrawDrag{};
  s.text_box.box = bd::text_box::TextBox{};
  s.edit_join.joining = true;
  board.drop_unseen_drag();
  const bd::BoardStates& after = board.states();
  EXPECT_FALSE(after.board_area.dragging);
  EXPECT_FALSE(after.board_area.press_point);
  EXPECT_FALSE(after.board_stroke.setup);
  EXPECT_FALSE(after.board_stroke.mark);
  EXPECT_FALSE(after.region_drag.origin);
  EXPECT_FALSE(after.region_drag.additive);
  EXPECT_FALSE(after.stone_drag.drag);
  EXPECT_FALSE(after.text_drag.drag);
  // What is not a press or a carry stays: the point menu's point, a drawing's drag (it ends on
  // its own frame), the open text box and the undo join.
  EXPECT_EQ(after.board_area.right_click_point, (bd::BoardPointRecord{true, {4, 4}}));
  EXPECT_TRUE(after.draw_drag.drag);
  EXPECT_TRUE(after.text_box.box);
  EXPECT_TRUE(after.edit_join.joining);
}

TEST(BoardRoom, EscapeCancelsThePendingInteractionsOnceAndSaysSo) {
  bd::Board board;
  EXPECT_FALSE(board.cancel_pending_interactions()) << "nothing pending: the Escape goes on";
  board.states_mut().board_input.pending_interactions = 0b101;
  board.states_mut().board_input.region_drawn = true;
  EXPECT_TRUE(board.cancel_pending_interactions());
  EXPECT_EQ(board.states().board_input.pending_interactions, 0);
  EXPECT_TRUE(board.states().board_input.region_drawn) << "the drawn region is no interaction";
  EXPECT_FALSE(board.cancel_pending_interactions()) << "a second Escape finds none";
}

TEST(BoardRoom, ANewLabelSequenceRestartsTheLabelAndItsCopy) {
  bd::Board board;
  board.apply(bd::SetLabelText{"Q"});
  board.restart_labels("イ");
  EXPECT_EQ(board.states().label_tool_text.next, "イ");
  EXPECT_EQ(board.states().label_tool_text.shown, "イ");
}

}  // namespace
