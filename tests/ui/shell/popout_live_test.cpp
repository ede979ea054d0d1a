// Pop-out windows in real windows of the test process (CI runs this under xvfb-run): a duplicated
// board area opens one native window titled by its panel, drawn with its own areas; the window
// manager's close is one undo step and Undo opens it again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/layout/area_state.h"
#include "keymap/action.h"
#include "support/window_run.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;

// The titles of the program's SDL windows other than the main one.
std::vector<std::string> other_titles(Uint32 main_id) {
  std::vector<std::string> out;
  for (Uint32 id = 1; id < 64; ++id) {
    if (id == main_id) continue;
    if (SDL_Window* w = SDL_GetWindowFromID(id)) out.emplace_back(SDL_GetWindowTitle(w));
  }
  return out;
}

TEST(PopoutLive, DuplicateAreaOpensANativeWindowAndAWindowManagerCloseIsOneUndoStep) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  Uint32 main_id = 0;
  std::vector<std::string> titles;
  bool drawn = false;
  std::size_t steps = 0;
  int opened_at = -1, closed_at = -1, back_at = -1;
  bool closed_ok = false, back_ok = false;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 3) {
          main_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
          const auto key =
              a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
          if (key)
            (void)a.windows().duplicate_area({docking::WindowRef::main(), *key}, std::nullopt);
          opened_at = frame;
        }
        if (opened_at >= 0 && frame == opened_at + 10) {
          titles = other_titles(main_id);
          const auto& p = a.windows().popouts();
          drawn = !p.empty() &&
                  w.ui_states()->dock.frame.rects_of(docking::WindowRef::popout(p.front().id));
          steps = a.view().layout_history().undo_size();
          for (Uint32 id = 1; id < 64; ++id) {
            if (id == main_id || SDL_GetWindowFromID(id) == nullptr) continue;
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            e.window.windowID = id;
            SDL_PushEvent(&e);
          }
          closed_at = frame;
        }
        if (closed_at >= 0 && frame == closed_at + 10) {
          closed_ok =
              a.windows().popouts().empty() && a.view().layout_history().undo_size() == steps + 1;
          a.perform(keymap::Action::Undo);
          back_at = frame;
        }
        if (back_at >= 0 && frame == back_at + 10) {
          back_ok = a.windows().popouts().size() == 1 && other_titles(main_id).size() == 1;
          return false;
        }
        return frame < 2000;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_EQ(titles.size(), 1U);
  EXPECT_EQ(titles.front(), "Tavro.AI \u2014 Board");
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(closed_ok);
  EXPECT_TRUE(back_ok);
}

// The first showing in a run puts the window at its stored place when that lies on a monitor, and
// never again: a window the user moved stays. A place off every monitor is left to the system.
TEST(PopoutLive, AStoredPlaceOnAMonitorIsTakenOnceAndOneOffEveryMonitorIsDropped) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  Uint32 main_id = 0;
  std::optional<std::pair<int, int>> placed, after_move, far_place;
  // The one pop-out open at a time.
  auto popout_window = [&]() -> SDL_Window* {
    for (Uint32 id = 1; id < 64; ++id) {
      if (id == main_id) continue;
      if (SDL_Window* s = SDL_GetWindowFromID(id)) return s;
    }
    return nullptr;
  };
  std::uint64_t first = 0;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 3) {
          main_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
          const auto key =
              a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
          first = *a.windows().duplicate_area({docking::WindowRef::main(), *key},
                                              docking::Vec2{324, 224});
        }
        if (frame == 15) {
          if (SDL_Window* s = popout_window()) {
            int x = 0, y = 0;
            SDL_GetWindowPosition(s, &x, &y);
            placed = std::pair{x, y};
            SDL_SetWindowPosition(s, 500, 400);
          }
        }
        if (frame == 30) {
          if (SDL_Window* s = popout_window()) {
            int x = 0, y = 0;
            SDL_GetWindowPosition(s, &x, &y);
            after_move = std::pair{x, y};
          }
          a.windows().close_popout(first);
          const auto key =
              a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
          (void)a.windows().duplicate_area({docking::WindowRef::main(), *key},
                                           docking::Vec2{1.0e6F, 1.0e6F});
        }
        if (frame == 45) {
          if (SDL_Window* s = popout_window()) {
            int x = 0, y = 0;
            SDL_GetWindowPosition(s, &x, &y);
            far_place = std::pair{x, y};
          }
          return false;
        }
        return frame < 2000;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_TRUE(placed && after_move && far_place);
  // Within a window frame's width of the stored place (the window manager's decoration).
  EXPECT_NEAR(placed->first, 300, 40);
  EXPECT_NEAR(placed->second, 200, 60);
  EXPECT_NEAR(after_move->first, 500, 40);
  EXPECT_NEAR(after_move->second, 400, 60);
  EXPECT_LT(far_place->first, 4000);
  EXPECT_LT(far_place->second, 4000);
}

}  // namespace
}  // namespace tavro::ui::shell
