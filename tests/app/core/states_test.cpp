#include "app/core/states.h"

#include <gtest/gtest.h>

namespace tavro::app::core {
namespace {

TEST(States, EachStateIsItsOwnMember) {
  States states;
  states.panels.find.open = true;
  EXPECT_TRUE(states.panels.find.open);
  EXPECT_FALSE(States{}.panels.find.open);
}

}  // namespace
}  // namespace tavro::app::core
