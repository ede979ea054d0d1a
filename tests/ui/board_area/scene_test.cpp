// The main scene in a real window: the board at the scene's node shows its star points and its
// stones where the board's geometry puts them.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/board/board_state.h"
#include "support/window_run.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::board_area {
namespace {
using gui_testing::LiveWindow;
namespace fs = std::filesystem;

// Weighted brightness of the stored bytes, from 0 for black to 255 for white, as the weights add
// up to 1. The fourth channel is ignored.
double luminance(const std::array<std::uint8_t, 4>& p) {
  return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

TEST(MainScene, TheBoardShowsItsStarPointsAndStonesAtTheirPoints) {
  LiveWindow w;
  w.harness().startup.sgf = w.harness().write_file("scene.sgf", app::harness::record_of_moves(100));
  const fs::path shots = w.harness().data_dir / "shots";
  // Filled by the frame callback and read after the run, so the values left are those of the last
  // frame that had a board.
  std::optional<game::BoardGeometry> geometry;
  std::shared_ptr<const game::Board> board;
  std::size_t index = 0;
  auto status = w.run(
      [&](toolkit::Context& ui, int) {
        ui.request_repaint();
        app::core::Inside* a = w.app();
        // The app may not exist yet in a frame, and then there is nothing to record.
        if (a == nullptr) return true;
        if (const auto& g = w.ui_states()->dock.board_pointer.key_geometry) {
          // Geometry and stones are taken in the same frame so that they describe the same
          // picture.
          geometry = *g;
          board = a->view().game().board_at(a->view().current_node());
          const auto line = a->view().game().main_line();
          for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == a->view().current_node()) index = i;
        }
        return true;
      },
      std::chrono::seconds(60), shots);
  ASSERT_TRUE(status.has_value()) << status.error();
  const auto shot = gui_testing::read_png(shots / "main.png");
  ASSERT_TRUE(shot);
  ASSERT_TRUE(geometry);
  ASSERT_TRUE(board);
  // Entry 0 is the root, so this is the 37th node after it. A node not found on the main line
  // would leave 0.
  EXPECT_EQ(index, 37U);
  // The wood is sampled two pixels inside the board's corner and serves as the reference for the
  // star points.
  const double wood = luminance(
      shot->pixel(static_cast<int>(geometry->min_x + 2), static_cast<int>(geometry->min_y + 2)));
  // An empty star point: darker than the wood around it.
  bool star = false;
  for (const auto p : geometry->star_points()) {
    if (board->at(p) != 0) continue;
    const auto at = geometry->to_screen(p.x, p.y);
    EXPECT_LT(luminance(shot->pixel(static_cast<int>(at.x), static_cast<int>(at.y))), wood - 40)
        << int(p.x) << "," << int(p.y);
    star = true;
  }
  // If stones covered all the star points, the loop would have compared nothing.
  EXPECT_TRUE(star);
  // A black and a white stone's centres: dark and light.
  bool black = false, white = false;
  for (std::uint8_t y = 0; y < 19 && !(black && white); ++y) {
    for (std::uint8_t x = 0; x < 19; ++x) {
      const auto cell = board->at({x, y});
      // Board values are 0 for empty, 1 for black and 2 for white. One stone of each colour is
      // enough, so later ones are skipped.
      if (cell == 0 || (cell == 1 && black) || (cell == 2 && white)) continue;
      const auto at = geometry->to_screen(x, y);
      const double l = luminance(shot->pixel(static_cast<int>(at.x), static_cast<int>(at.y)));
      if (cell == 1) {
        EXPECT_LT(l, 90) << "black at " << int(x) << "," << int(y);
        black = true;
      } else {
        EXPECT_GT(l, 180) << "white at " << int(x) << "," << int(y);
        white = true;
      }
    }
  }
  // Fails when either colour was never found, since the checks above would then not have run for
  // it.
  EXPECT_TRUE(black && white);
}

}  // namespace
}  // namespace tavro::ui::board_area
