#include "app/core/states.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::app::core {
namespace {

TEST(States, AStateShowsItsDefaultUntilChangedAndKeepsItsChanges) {
  States states;
  EXPECT_EQ(states.board.label_tool_text.next, "A");
  states.board.label_tool_text.next = "B";
  states.board.label_tool_text.next += "C";
  EXPECT_EQ(states.board.label_tool_text.next, "BC");
  EXPECT_EQ(States{}.board.label_tool_text.next, "A") << "another set starts from the default";
}

TEST(States, EachStateIsItsOwnMember) {
  States states;
  states.board.board_area.board_changed = true;
  states.board.label_tool_text.shown = "one";
  EXPECT_TRUE(states.board.board_area.board_changed);
  EXPECT_EQ(states.board.label_tool_text.shown, "one");
  EXPECT_EQ(states.board.label_tool_text.next, "A");
  EXPECT_FALSE(States{}.board.board_area.board_changed);
}

}  // namespace
}  // namespace tavro::app::core
