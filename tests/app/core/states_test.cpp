#include "app/core/states.h"

#include <gtest/gtest.h>

namespace tavro::app::core {
namespace {

TEST(States, EachStateIsItsOwnMember) {
  States states;
  states.document.line_requests.preview_panel_open = true;
  EXPECT_TRUE(states.document.line_requests.preview_panel_open);
  EXPECT_FALSE(states.windows.theme_preview.display.has_value());
  states.windows.theme_preview.display = settings::DisplaySection{};
  EXPECT_TRUE(states.windows.theme_preview.display.has_value());
  EXPECT_TRUE(states.document.line_requests.preview_panel_open);
  EXPECT_FALSE(States{}.document.line_requests.preview_panel_open);
  EXPECT_FALSE(States{}.windows.theme_preview.display.has_value());
}

}  // namespace
}  // namespace tavro::app::core
