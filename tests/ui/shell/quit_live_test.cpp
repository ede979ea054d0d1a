// Quitting in a real window of the test process (CI runs this under xvfb-run): the window
// system's close over unsaved edits keeps the window open and asks; Enter (Save and Quit) writes
// the record and the window closes with status 0. A click on Cancel with the window system's own
// pointer (xdotool: its press and release reach the window together) closes the question, and the
// window draws that without further input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/questions/questions.h"
#include "i18n/localizer.h"
#include "support/files.h"
#include "support/window_run.h"

namespace tavro::ui::shell {
namespace {

constexpr const char* SMALL_TREE =
    "(;GM[1]SZ[9];B[aa];W[bb](;B[cc];W[dd]C[note];B[ee])(;B[ff];W[gg]))";

using namespace std::chrono_literals;
using app::forms::quit::QuitState;
using tavro::testing::read_file;

void push_key(bool down, SDL_Keycode key) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  SDL_PushEvent(&e);
}

TEST(QuitLive, ACloseWithEditsAsksAndSaveAndQuitWritesAndExits) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  const auto record = w.harness().write_file("g.sgf", SMALL_TREE);
  w.harness().startup.sgf = record;
  int asked_at = -1;
  bool stayed_open = false;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 5) {
          a.set_comment_draft("edited in a live window");
          a.commit_pending_edits();
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }
        const auto state = a.view().files().questions.dialogs().quit;
        if (asked_at < 0 && state == QuitState::Asking) asked_at = frame;
        if (asked_at >= 0 && frame == asked_at + 3) {
          stayed_open = true;
          push_key(true, SDLK_RETURN);
        }
        if (asked_at >= 0 && frame == asked_at + 4) push_key(false, SDLK_RETURN);
        return frame < 2000;
      },
      30s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_EQ(*status, 0);
  EXPECT_GE(asked_at, 5);
  EXPECT_TRUE(stayed_open);
  EXPECT_NE(read_file(record).find("edited in a live window"), std::string::npos);
}

TEST(QuitLive, ACancelClickedInOneBatchIsDrawnWithoutFurtherInput) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  gui_testing::LiveWindow w;
  w.harness().startup.sgf = w.harness().write_file("g.sgf", SMALL_TREE);
  const std::string cancel = i18n::tr("files-quit-cancel");
  int clicked_at = -1;
  int gone_at = -1;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        app::core::Inside& a = *w.app();
        const bool asking = a.view().files().questions.dialogs().quit == QuitState::Asking;
        const auto* button = ui.access().find(toolkit::Role::Button, cancel);
        if (clicked_at >= 0) {
          // From here on the window draws only what it asks for itself.
          if (!asking && button == nullptr) {
            gone_at = frame;
            return false;
          }
          return true;
        }
        ui.request_repaint();
        if (frame == 5) {
          a.set_comment_draft("edited in a live window");
          a.commit_pending_edits();
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        }
        if (asking && button != nullptr && frame > 8) {
          int x = 0;
          int y = 0;
          SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
          const auto c = button->bounds.center();
          const std::string move =
              "xdotool mousemove " + std::to_string(x + static_cast<int>(c.x)) + " " +
              std::to_string(y + static_cast<int>(c.y)) + " click 1 >/dev/null 2>&1";
          (void)std::system(move.c_str());
          // The pointer's events reach the window before its next frame, all together.
          std::this_thread::sleep_for(50ms);
          clicked_at = frame;
          return true;
        }
        return frame < 2000;
      },
      20s);
  ASSERT_TRUE(status.has_value()) << status.error();
  ASSERT_GE(clicked_at, 0) << "the question never showed its Cancel";
  EXPECT_GT(gone_at, clicked_at) << "the question stayed on screen";
  EXPECT_LE(gone_at - clicked_at, 6);
}

}  // namespace
}  // namespace tavro::ui::shell
