// The command table's rows without an App: which action becomes which command, every action taken
// by the board context or handed on, the interface zoom's steps, and which undo list Undo and Redo
// take their step from.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/actions/commands.h"
#include "app/actions/undo_order.h"
#include "app/board/tool.h"
#include "docking/experience.h"
#include "game/point.h"
#include "keymap/action.h"

using namespace tavro;
using keymap::Action;
namespace actions = app::actions;

TEST(Commands, EveryActionIsHandledByTheBoardOrBecomesAnAppCommand) {
  struct Spot {
    Action action;
    actions::AppCommand command;
  } spots[] = {
      {Action::ZoomIn, actions::Zoom{1}},
      {Action::ActualSize, actions::Zoom{std::nullopt}},
      {Action::NextMistake, actions::Plain{actions::PlainCommand::NextFinding}},
      {Action::CutSubtree, actions::Plain{actions::PlainCommand::CutBranch}},
      {Action::AutoMarkDead, actions::Plain{actions::PlainCommand::GuessDeadStones}},
      {Action::PlayAsWhite, actions::PlayAs{game::Color::White}},
      {Action::LayoutDeveloper, actions::StandardLayout{docking::Experience::developer}},
      {Action::ToolSetupWhite, app::board::SelectTool{app::board::Tool::SetupWhite}},
      {Action::ToolScore, app::board::SelectTool{app::board::Tool::Score}},
      {Action::SplitAreaHorizontal, actions::Area{actions::AreaCommand::SplitTopBottom}},
      {Action::AddTopRow, actions::Area{actions::AreaCommand::AddTopRow}},
      {Action::ResetLayout, actions::Area{actions::AreaCommand::ResetLayout}},
  };
  for (const auto& s : spots)
    EXPECT_EQ(actions::app_command_for(s.action), s.command) << keymap::name(s.action);
  std::size_t board = 0, handed = 0;
  for (auto a : keymap::ALL_ACTIONS) {
    bool by_board = actions::handled_by_board(a);
    bool has_command = actions::app_command_for(a).has_value();
    EXPECT_NE(by_board, has_command) << keymap::name(a);
    board += by_board;
    handed += has_command;
  }
  EXPECT_EQ(board + handed, keymap::ACTION_COUNT);
  EXPECT_EQ(app::board::tool_from_action(Action::ToolPlay), app::board::Tool::Play);
  EXPECT_FALSE(tavro::app::board::tool_from_action(Action::ZoomIn));
}

// Undo takes the newer of the two lists' newest steps, Redo the older of their next ones; an empty
// list never gives the step.
TEST(UndoOrder, TheNewerStepIsUndoneAndTheOlderRedone) {
  struct Case {
    std::optional<std::uint64_t> layout, document;
    bool undo_layout, redo_layout;
  } cases[] = {
      {std::nullopt, std::nullopt, false, false},
      {std::nullopt, 4, false, false},
      {4, std::nullopt, true, true},
      {7, 4, true, false},
      {4, 7, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout.value_or(0) << " " << c.document.value_or(0));
    EXPECT_EQ(actions::undo_takes_layout(c.layout, c.document), c.undo_layout);
    EXPECT_EQ(actions::redo_takes_layout(c.layout, c.document), c.redo_layout);
  }
}
