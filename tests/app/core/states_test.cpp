#include "app/core/states.h"

#include <gtest/gtest.h>

namespace tavro::app::core {
namespace {

TEST(States, EachStateIsItsOwnMember) {
  States states;
  EXPECT_FALSE(states.windows.theme_preview.display.has_value());
  states.windows.theme_preview.display = settings::DisplaySection{};
  EXPECT_TRUE(states.windows.theme_preview.display.has_value());
  EXPECT_FALSE(States{}.windows.theme_preview.display.has_value());
}

}  // namespace
}  // namespace tavro::app::core
