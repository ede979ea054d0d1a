// The Settings window as a window of its own (CI runs this under xvfb-run): with separate windows
// on, it opens as one native window of 660 by 620 on the screen, the main window keeps drawing,
// and closing it from the window manager closes Settings.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/core/windows_registry.h"
#include "keymap/action.h"
#include "support/window_run.h"
#include "ui/frame/aux_window.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;

// The first SDL window other than the main one; null when there is none.
SDL_Window* other_window(Uint32 main_id) {
  for (Uint32 id = 1; id < 64; ++id) {
    if (id == main_id) continue;
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

TEST(SettingsNative, OpensAsOneWindowOfItsNativeSizeOnTheScreen) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  Uint32 main_id = 0;
  int opened_at = -1, closed_at = -1;
  int width = 0, height = 0, x = -1, y = -1;
  SDL_Rect screen{};
  std::string title;
  bool open_while_shown = false, closed = false;
  int main_frames_while_open = 0;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 2) {
          main_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
          frame::frame::set_separate_windows(ui, true);
          a.perform(keymap::Action::ShowSettings);
          opened_at = frame;
        }
        if (opened_at >= 0 && closed_at < 0 && frame > opened_at) ++main_frames_while_open;
        if (opened_at >= 0 && frame == opened_at + 12) {
          if (SDL_Window* s = other_window(main_id)) {
            title = SDL_GetWindowTitle(s);
            SDL_GetWindowSize(s, &width, &height);
            SDL_GetWindowPosition(s, &x, &y);
            SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(s), &screen);
            open_while_shown = a.view().window_open(app::core::WindowId::Settings);
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
            e.window.windowID = SDL_GetWindowID(s);
            SDL_PushEvent(&e);
          }
          closed_at = frame;
        }
        if (closed_at >= 0 && frame == closed_at + 10) {
          closed = !a.view().window_open(app::core::WindowId::Settings) &&
                   other_window(main_id) == nullptr;
          return false;
        }
        return frame < 2000;
      },
      60s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_FALSE(title.empty()) << "no second window opened";
  EXPECT_EQ(width, 660);
  EXPECT_EQ(height, 620);
  EXPECT_TRUE(open_while_shown);
  EXPECT_GE(x, screen.x);
  EXPECT_GE(y, screen.y);
  EXPECT_LE(x + width, screen.x + screen.w);
  EXPECT_LE(y + height, screen.y + screen.h);
  EXPECT_GE(main_frames_while_open, 10);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace tavro::ui::shell
