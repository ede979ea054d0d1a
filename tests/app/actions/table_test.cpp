// The command table's rows without an App: which action becomes which command, every action taken
// by the board context or handed on, and the interface zoom's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/actions/commands.h"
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

TEST(ZoomScale, StepsOfFivePercentWithinLimits) {
  struct Case {
    float scale;
    std::optional<int> step;
    float expected;
  } cases[] = {
      {1.02F, 1, 1.05F},           {3.0F, 1, 3.0F},           {0.5F, -1, 0.5F},  {1.0F, -1, 0.95F},
      {2.37F, std::nullopt, 1.0F}, {std::nanf(""), 1, 1.05F}, {1e30F, -1, 3.0F}, {-4.0F, 1, 0.5F},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(actions::zoom_scale(c.scale, c.step), c.expected, 1e-6) << c.scale;
  }
}
