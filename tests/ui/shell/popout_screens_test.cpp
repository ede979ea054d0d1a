// Pop-out placement on a display of two screens (1280×1024 and 1024×768, both with their top left
// at the origin, as the X server reports them), in a real window of the test process: a stored
// place on the larger screen only is taken, once; a window moved afterwards stays where it was
// moved; a place on neither is left to the window system.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "support/window_run.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;

TEST(PopoutScreens, AStoredPlaceOnEitherScreenIsTakenOnceAndOneOnNeitherIsDropped) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  Uint32 main_id = 0;
  std::size_t monitors = 0;
  std::optional<std::pair<int, int>> placed, after_move, unplaced;
  auto popout_window = [&]() -> SDL_Window* {
    for (Uint32 id = 1; id < 64; ++id) {
      if (id == main_id) continue;
      if (SDL_Window* s = SDL_GetWindowFromID(id)) return s;
    }
    return nullptr;
  };
  auto position = [&]() -> std::optional<std::pair<int, int>> {
    SDL_Window* s = popout_window();
    if (s == nullptr) return std::nullopt;
    int x = 0, y = 0;
    SDL_GetWindowPosition(s, &x, &y);
    return std::pair{x, y};
  };
  auto open_board_at = [&](app::core::Inside& a, docking::Vec2 place) {
    const auto key =
        a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
    // The new window's place is 24 points left of and above the one given.
    return a.windows().duplicate_area({docking::WindowRef::main(), *key},
                                      docking::Vec2{place.x + 24, place.y + 24});
  };
  std::optional<std::uint64_t> first;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 3) {
          main_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
          if (ui.native_state()) monitors = ui.native_state()->monitors.size();
          // On the 1280×1024 screen, beyond the 1024×768 one.
          first = open_board_at(a, {1100, 850});
        }
        if (frame == 15) {
          placed = position();
          if (SDL_Window* s = popout_window()) SDL_SetWindowPosition(s, 200, 150);
        }
        if (frame == 30) {
          after_move = position();
          if (first) a.windows().close_popout(*first);
          (void)open_board_at(a, {1270, 1010});
        }
        if (frame == 45) {
          unplaced = position();
          return false;
        }
        return frame < 2000;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_EQ(monitors, 2U);
  ASSERT_TRUE(placed && after_move && unplaced);
  EXPECT_NEAR(placed->first, 1100, 40);
  EXPECT_NEAR(placed->second, 850, 60);
  EXPECT_NEAR(after_move->first, 200, 40);
  EXPECT_NEAR(after_move->second, 150, 60);
  // The window system's own place: centred on the first screen, far from the stored one.
  EXPECT_LT(unplaced->first, 1000);
  EXPECT_LT(unplaced->second, 800);
}

}  // namespace
}  // namespace tavro::ui::shell
