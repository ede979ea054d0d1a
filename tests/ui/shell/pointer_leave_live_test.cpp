// The window system's own pointer (xdotool, on a display of its own) over a moving figure of the
// manual, then off the window: over the figure it holds still, and once the pointer has left the
// window the figure moves on and nothing of the window is under the pointer. (The desktop-wide
// pointer position SDL reads follows raw device motion, which this pointer, like some tablets',
// never sends: it would stay over the figure.)
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/window_run.h"
#include "ui/toolkit/access.h"

namespace tavro {
namespace {

using namespace std::chrono_literals;

void xdotool(const std::string& args) {
  const std::string command = "xdotool " + args + " >/dev/null 2>&1";
  (void)std::system(command.c_str());
}

TEST(PointerLeave, AFigureHeldUnderThePointerMovesOnOnceThePointerLeavesTheWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  gui_testing::LiveWindow w;
  // Whether the frame's figure asked for its next frame, 33 ms on, as a moving one does.
  const auto moving = [](ui::toolkit::Context& ui) {
    const auto asked = ui.asked_repaint_delay();
    return asked && *asked == 33ms;
  };
  const auto nowhere = [] { return ImGui::GetIO().MousePos.x == -FLT_MAX; };
  struct Step {
    std::string name;
    std::function<void(ui::toolkit::Context&)> act;
    std::function<bool(ui::toolkit::Context&)> done;
  };
  ui::toolkit::Rect player;  // the figure's play button, under the figure
  const Step off{"the pointer off the window",
                 [](ui::toolkit::Context&) { xdotool("mousemove 0 0"); },
                 [&](ui::toolkit::Context& ui) {
                   const auto* pause =
                       ui.access().find(ui::toolkit::Role::Button, i18n::tr("help-example-pause"));
                   if (pause != nullptr) player = pause->bounds;
                   return pause != nullptr && moving(ui) && nowhere();
                 }};
  const Step over{"the pointer over the figure",
                  [&](ui::toolkit::Context&) {
                    int x = 0, y = 0;
                    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
                    xdotool("mousemove " +
                            std::to_string(x + static_cast<int>(player.min.x) + 120) + " " +
                            std::to_string(y + static_cast<int>(player.min.y) - 60));
                  },
                  [&](ui::toolkit::Context& ui) { return !moving(ui) && !nowhere(); }};
  const std::vector<Step> steps{off, over, off};
  std::size_t next = 0;
  int issued_at = -1;
  std::string failed;
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        if (frame == 0) {
          w.app()->perform(keymap::Action::ShowHelp);
          w.app()->layout().states_mut().area_frame.help_page = "help-title-split-move#0";
        }
        if (next == steps.size()) return false;
        // What the figure asked for is read before the script asks for frames of its own.
        if (frame >= 10 && issued_at < 0) {
          steps[next].act(ui);
          issued_at = frame;
        } else if (frame >= 10 && frame - issued_at >= 3 && steps[next].done(ui)) {
          ++next;
          issued_at = -1;
        } else if (frame >= 10 && frame - issued_at > 300) {
          failed = steps[next].name;
          return false;
        }
        ui.request_repaint_after(50ms);
        return true;
      },
      90s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_EQ(failed, "");
  EXPECT_EQ(next, steps.size()) << "stopped before "
                                << (next < steps.size() ? steps[next].name : "");
}

}  // namespace
}  // namespace tavro
