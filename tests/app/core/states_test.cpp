/*
 * Sets one nested flag in a States and checks that it stays set while a freshly built States has
 * it false.
 */
#include "app/core/states.h"

#include <gtest/gtest.h>

namespace tavro::app::core {
namespace {

TEST(States, EachStateIsItsOwnMember) {
  States states;
  states.document.line_requests.preview_panel_open = true;
  EXPECT_TRUE(states.document.line_requests.preview_panel_open);
  EXPECT_TRUE(states.document.line_requests.preview_panel_open);
  EXPECT_FALSE(States{}.document.line_requests.preview_panel_open);
}

}  // namespace
}  // namespace tavro::app::core
