// Corner drags of pop-out windows in windows of their own, with the real window system's pointer
// (moved by xdotool, the X server's test extension; CI runs this on a display of its own, as the
// pointer and the window stacking are the display's): a pop-out's area split in its own window,
// and dragged back into the main window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/layout/area_state.h"
#include "support/window_run.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;

// The real pointer, moved by xdotool (the X server's test extension), in steps between frames.
void xdotool(const std::string& args) {
  const std::string command = "xdotool " + args + " >/dev/null 2>&1";
  (void)std::system(command.c_str());
  std::this_thread::sleep_for(30ms);  // the X server's events reach the window before the next step
}

// One corner drag with the real window system's pointer, in a window of its own: a board area
// duplicated into a pop-out at (1190, 100); `drag` gives the drag's screen points once the pop-out
// is drawn (none: give up; the dock's states say where the windows' areas lie), `check` reads
// the outcome.
struct LiveDrag {
  std::function<std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>>(
      app::core::Inside&, const dock_draw::DockStates&, std::uint64_t popout,
      SDL_Window* popout_window, SDL_Window* main_window)>
      drag;
  bool shift = false;
  std::function<std::string(app::core::Inside&, std::uint64_t popout)> check;  // empty: as expected
};

// The pointer where SDL has it, on the screen, and whether its left button is down.
struct SeenPointer {
  int x = 0, y = 0;
  bool down = false;
};
SeenPointer seen_pointer() {
  SeenPointer p;
  int lx = 0, ly = 0;
  const Uint32 buttons = SDL_GetMouseState(&lx, &ly);
  p.down = (buttons & SDL_BUTTON_LMASK) != 0;
  if (SDL_Window* focus = SDL_GetMouseFocus()) {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(focus, &wx, &wy);
    p.x = wx + lx;
    p.y = wy + ly;
  }
  return p;
}

std::string run_live_drag(const LiveDrag& d) {
  gui_testing::LiveWindow w;
  Uint32 main_id = 0;
  auto popout_window = [&]() -> SDL_Window* {
    for (Uint32 id = 1; id < 64; ++id) {
      if (id == main_id) continue;
      if (SDL_Window* s = SDL_GetWindowFromID(id)) return s;
    }
    return nullptr;
  };
  // The drag's steps: each an xdotool command and what SDL must have seen before the next one
  // (the machine may be busy: the steps wait for the window system, not for a number of frames).
  struct Step {
    std::string command;
    std::function<bool(const SeenPointer&)> seen;
  };
  std::vector<Step> steps;
  std::size_t next = 0;
  int issued_at = -1;
  int settled_at = -1;
  std::uint64_t id = 0;
  std::string outcome = "not run";
  constexpr int START = 40;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        ui.request_repaint();
        app::core::Inside& a = *w.app();
        if (frame == 3) {
          main_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
          const auto key =
              a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
          id = *a.windows().duplicate_area({docking::WindowRef::main(), *key},
                                           docking::Vec2{1214, 124});
        }
        if (frame == START) {
          SDL_Window* pop = popout_window();
          auto points = pop ? d.drag(a, w.ui_states()->dock, id, pop, SDL_GL_GetCurrentWindow())
                            : std::nullopt;
          if (!points) {
            outcome = "no pop-out drawn";
            return false;
          }
          const auto [from, to] = *points;
          auto move = [&](std::pair<int, int> p) {
            steps.push_back(
                {"mousemove " + std::to_string(p.first) + " " + std::to_string(p.second),
                 [p](const SeenPointer& s) {
                   return std::abs(s.x - p.first) <= 1 && std::abs(s.y - p.second) <= 1;
                 }});
          };
          move(from);
          steps.push_back({"mousedown 1", [](const SeenPointer& s) { return s.down; }});
          for (int s = 1; s <= 8; ++s) {
            move({from.first + (to.first - from.first) * s / 8,
                  from.second + (to.second - from.second) * s / 8});
          }
          if (d.shift)
            steps.push_back({"keydown shift", [](const SeenPointer&) {
                               return (SDL_GetModState() & KMOD_SHIFT) != 0;
                             }});
          steps.push_back({"mouseup 1", [](const SeenPointer& s) { return !s.down; }});
          if (d.shift)
            steps.push_back({"keyup shift", [](const SeenPointer&) {
                               return (SDL_GetModState() & KMOD_SHIFT) == 0;
                             }});
        }
        if (frame > START && next < steps.size()) {
          if (issued_at < 0) {
            xdotool(steps[next].command);
            issued_at = frame;
          } else if (frame - issued_at >= 3 &&
                     (steps[next].seen(seen_pointer()) || frame - issued_at > 300)) {
            ++next;
            issued_at = -1;
          }
        }
        if (frame > START && next == steps.size()) {
          if (settled_at < 0) settled_at = frame;
          if (frame - settled_at >= 10) {
            outcome = d.check(a, id);
            return false;
          }
        }
        return frame < 5000;
      },
      90s);
  if (!status) return status.error();
  return outcome;
}

// A point of a window's areas (their own coordinates) on the screen.
std::pair<int, int> on_screen(const dock_draw::DockStates& dock, const docking::WindowRef& ref,
                              SDL_Window* sdl, docking::Vec2 p) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdl, &x, &y);
  const auto* e = dock.window_geometry.find(ref);
  const docking::Vec2 o = e ? e->offset : docking::Vec2{};
  const float s = e ? e->geometry.scale : 1.0F;
  return {static_cast<int>(static_cast<float>(x) + (p.x + o.x) * s),
          static_cast<int>(static_cast<float>(y) + (p.y + o.y) * s)};
}

// Corner drags with the real window system's pointer: Shift-dragging the corner of a pop-out's
// only area over it splits it in its own window, and a plain drag of its area into the main
// window docks it there and closes the pop-out; each is one undo step.
TEST(PopoutLive, CornerDragsInAPopoutWindowAndBackIntoTheMainWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  std::size_t steps = 0, main_leaves = 0;
  LiveDrag split;
  split.shift = true;
  split.drag =
      [&](app::core::Inside& a, const dock_draw::DockStates& dock, std::uint64_t id,
          SDL_Window* pop,
          SDL_Window*) -> std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> {
    const auto self = docking::WindowRef::popout(id);
    const auto* rects = dock.frame.rects_of(self);
    if (rects == nullptr || rects->rects.leaves.size() != 1) return std::nullopt;
    const auto r = rects->rects.leaves.front().rect;
    steps = a.view().layout_history().undo_size();
    return std::pair{
        on_screen(dock, self, pop, {r.min.x + 3, r.min.y + 3}),
        on_screen(dock, self, pop, {r.min.x + r.width() * 0.2F, (r.min.y + r.max.y) / 2})};
  };
  split.check = [&](app::core::Inside& a, std::uint64_t id) -> std::string {
    const auto* tree = a.windows().tree_of(docking::WindowRef::popout(id));
    if (tree && tree->leaf_count() == 2 && a.view().layout_history().undo_size() == steps + 1)
      return "";
    return (tree ? std::to_string(tree->leaf_count()) : std::string("closed")) +
           " areas in the pop-out, undo steps " +
           std::to_string(a.view().layout_history().undo_size());
  };
  EXPECT_EQ(run_live_drag(split), "");

  LiveDrag back;
  back.drag =
      [&](app::core::Inside& a, const dock_draw::DockStates& dock, std::uint64_t id,
          SDL_Window* pop,
          SDL_Window* main) -> std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> {
    const auto self = docking::WindowRef::popout(id);
    const auto* rects = dock.frame.rects_of(self);
    const auto* main_rects = dock.frame.rects_of(docking::WindowRef::main());
    const auto board =
        a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
    if (rects == nullptr || main_rects == nullptr || !board || rects->rects.leaves.empty())
      return std::nullopt;
    docking::Rect target;
    for (const auto& l : main_rects->rects.leaves)
      if (l.key == *board) target = l.rect;
    const auto r = rects->rects.leaves.front().rect;
    main_leaves = a.windows().main_tree().leaf_count();
    steps = a.view().layout_history().undo_size();
    return std::pair{
        on_screen(dock, self, pop, {r.min.x + 3, r.min.y + 3}),
        on_screen(dock, docking::WindowRef::main(), main,
                  {(target.min.x + target.max.x) / 2, (target.min.y + target.max.y) / 2})};
  };
  back.check = [&](app::core::Inside& a, std::uint64_t id) -> std::string {
    const bool closed = a.windows().tree_of(docking::WindowRef::popout(id)) == nullptr;
    const auto leaves = a.windows().main_tree().leaf_count();
    if (closed && leaves == main_leaves + 1 && a.view().layout_history().undo_size() == steps + 1)
      return "";
    return std::string(closed ? "closed" : "open") + ", " + std::to_string(leaves) +
           " areas in the main window, undo steps " +
           std::to_string(a.view().layout_history().undo_size());
  };
  EXPECT_EQ(run_live_drag(back), "");
}

}  // namespace
}  // namespace tavro::ui::shell
