#include "app/core/states.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::app::core {
namespace {

TEST(States, AStateShowsItsDefaultUntilChangedAndKeepsItsChanges) {
  States states;
  EXPECT_EQ(states.label_tool_text.next, "A");
  states.label_tool_text.next = "B";
  states.label_tool_text.next += "C";
  EXPECT_EQ(states.label_tool_text.next, "BC");
  EXPECT_EQ(States{}.label_tool_text.next, "A") << "another set starts from the default";
}

TEST(States, EachStateIsItsOwnMember) {
  States states;
  states.find.open = true;
  states.label_tool_text.shown = "one";
  EXPECT_TRUE(states.find.open);
  EXPECT_EQ(states.label_tool_text.shown, "one");
  EXPECT_EQ(states.label_tool_text.next, "A");
  EXPECT_FALSE(States{}.find.open);
}

}  // namespace
}  // namespace tavro::app::core
