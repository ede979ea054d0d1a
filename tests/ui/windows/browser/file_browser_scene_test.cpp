// The documented "file-browser" scene as the program draws it in a real window: the window at
// the fixed size, its content inked, and the selected row (the open record) tinted.
#include <gtest/gtest.h>

#include <map>

#include "support/window_run.h"

namespace tavro::ui::windows::browser {
namespace {

using gui_testing::Shot;
using gui_testing::WindowRun;

// The longest run of one colour along the row y between x0 and x1, with that colour.
std::pair<int, std::array<std::uint8_t, 4>> longest_run(const Shot& s, int y, int x0, int x1) {
  int best = 0, run = 0;
  std::array<std::uint8_t, 4> best_colour{}, last{};
  for (int x = x0; x < x1; ++x) {
    const auto p = s.pixel(x, y);
    run = (x > x0 && p == last) ? run + 1 : 1;
    last = p;
    if (run > best) {
      best = run;
      best_colour = p;
    }
  }
  return {best, best_colour};
}

TEST(FileBrowserScene, TheRecordBrowserWithTheOpenGameSelected) {
  auto& run = WindowRun::shared();
  ASSERT_EQ(run.status(), 0) << run.log();
  const Shot* shot = run.shoot("file-browser");
  ASSERT_NE(shot, nullptr) << run.log();
  const Shot* main = run.shoot("main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(shot->width, 1500U);
  EXPECT_EQ(shot->height, 950U);
  EXPECT_FALSE(shot->blank());
  // The window, 820 by 560, centred on the main window.
  const toolkit::Rect window{{340, 195}, {1160, 755}};
  EXPECT_NE(shot->region_mean(window), main->region_mean(window));
  // Ink: the listing holds text, so its pixels are not all of one colour.
  const toolkit::Rect listing{{520, 260}, {1140, 600}};
  std::map<std::array<std::uint8_t, 4>, int> colours;
  for (int y = 260; y < 600; y += 3) {
    for (int x = 520; x < 1140; x += 3) ++colours[shot->pixel(x, y)];
  }
  EXPECT_GT(colours.size(), 8U);
  (void)listing;
  // The selected row: a band of one colour across most of the listing's width that is neither
  // the window's background nor the places column's.
  const auto background = shot->pixel(1150, 700);
  int tinted_rows = 0;
  for (int y = 250; y < 620; ++y) {
    const auto [length, colour] = longest_run(*shot, y, 520, 1150);
    if (length > 400 && colour != background) ++tinted_rows;
  }
  EXPECT_GE(tinted_rows, 10) << "no selected row found";
}

}  // namespace
}  // namespace tavro::ui::windows::browser
