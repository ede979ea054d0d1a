// Pop-out windows in real windows of the test process (CI runs this under xvfb-run): a duplicated
// board area opens one native window titled by its panel, drawn with its own areas; the window
// manager's close is one undo step and Undo opens it again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/app/area_state.h"
#include "app/app/window_geometry_state.h"
#include "app/keymap/action.h"
#include "support/window_run.h"

namespace tavro::shell {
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
      [&](gui::Context& ui, int frame) {
        ui.request_repaint();
        app::App& a = *w.app();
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
                  a.state<app::AreaFrameState>().rects_of(docking::WindowRef::popout(p.front().id));
          steps = a.layout_history().undo_size();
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
          closed_ok = a.windows().popouts().empty() && a.layout_history().undo_size() == steps + 1;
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
      [&](gui::Context& ui, int frame) {
        ui.request_repaint();
        app::App& a = *w.app();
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

// The real pointer, moved by xdotool (the X server's test extension), in steps between frames.
void xdotool(const std::string& args) {
  const std::string command = "xdotool " + args + " >/dev/null 2>&1";
  (void)std::system(command.c_str());
  std::this_thread::sleep_for(30ms);  // the X server's events reach the window before the next step
}

// One corner drag with the real window system's pointer, in a window of its own: a board area
// duplicated into a pop-out at (1190, 100); `drag` gives the drag's screen points once the pop-out
// is drawn (none: give up), `check` reads the outcome.
struct LiveDrag {
  std::function<std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>>(
      app::App&, std::uint64_t popout, SDL_Window* popout_window, SDL_Window* main_window)>
      drag;
  bool shift = false;
  std::function<std::string(app::App&, std::uint64_t popout)> check;  // empty: as expected
};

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
  std::map<int, std::string> plan;
  std::uint64_t id = 0;
  std::string outcome = "not run";
  constexpr int START = 40;
  auto status = w.run(
      [&](gui::Context& ui, int frame) {
        ui.request_repaint();
        app::App& a = *w.app();
        if (auto it = plan.find(frame); it != plan.end()) xdotool(it->second);
        if (frame == 3) {
          main_id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
          const auto key =
              a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
          id = *a.windows().duplicate_area({docking::WindowRef::main(), *key},
                                           docking::Vec2{1214, 124});
        }
        if (frame == START) {
          SDL_Window* pop = popout_window();
          auto points = pop ? d.drag(a, id, pop, SDL_GL_GetCurrentWindow()) : std::nullopt;
          if (!points) {
            outcome = "no pop-out drawn";
            return false;
          }
          const auto [from, to] = *points;
          auto move = [](std::pair<int, int> p) {
            return "mousemove " + std::to_string(p.first) + " " + std::to_string(p.second);
          };
          plan[START + 1] = move(from);
          plan[START + 7] = "mousedown 1";
          for (int s = 1; s <= 8; ++s) {
            plan[START + 9 + 3 * s] = move({from.first + (to.first - from.first) * s / 8,
                                            from.second + (to.second - from.second) * s / 8});
          }
          if (d.shift) plan[START + 39] = "keydown shift";
          plan[START + 45] = "mouseup 1";
          if (d.shift) plan[START + 51] = "keyup shift";
        }
        if (frame == START + 70) {
          outcome = d.check(a, id);
          return false;
        }
        return frame < 2000;
      },
      60s);
  if (!status) return status.error();
  return outcome;
}

// A point of a window's areas (their own coordinates) on the screen.
std::pair<int, int> on_screen(app::App& a, const docking::WindowRef& ref, SDL_Window* sdl,
                              docking::Vec2 p) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdl, &x, &y);
  const auto* e = a.state<app::WindowGeometryState>().find(ref);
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
      [&](app::App& a, std::uint64_t id, SDL_Window* pop,
          SDL_Window*) -> std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> {
    const auto self = docking::WindowRef::popout(id);
    const auto* rects = a.state<app::AreaFrameState>().rects_of(self);
    if (rects == nullptr || rects->rects.leaves.size() != 1) return std::nullopt;
    const auto r = rects->rects.leaves.front().rect;
    steps = a.layout_history().undo_size();
    return std::pair{
        on_screen(a, self, pop, {r.min.x + 3, r.min.y + 3}),
        on_screen(a, self, pop, {r.min.x + r.width() * 0.2F, (r.min.y + r.max.y) / 2})};
  };
  split.check = [&](app::App& a, std::uint64_t id) -> std::string {
    const auto* tree = a.windows().tree_of(docking::WindowRef::popout(id));
    if (tree && tree->leaf_count() == 2 && a.layout_history().undo_size() == steps + 1) return "";
    return (tree ? std::to_string(tree->leaf_count()) : std::string("closed")) +
           " areas in the pop-out, undo steps " + std::to_string(a.layout_history().undo_size());
  };
  EXPECT_EQ(run_live_drag(split), "");

  LiveDrag back;
  back.drag =
      [&](app::App& a, std::uint64_t id, SDL_Window* pop,
          SDL_Window* main) -> std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> {
    const auto self = docking::WindowRef::popout(id);
    const auto* rects = a.state<app::AreaFrameState>().rects_of(self);
    const auto* main_rects = a.state<app::AreaFrameState>().rects_of(docking::WindowRef::main());
    const auto board =
        a.windows().main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
    if (rects == nullptr || main_rects == nullptr || !board || rects->rects.leaves.empty())
      return std::nullopt;
    docking::Rect target;
    for (const auto& l : main_rects->rects.leaves)
      if (l.key == *board) target = l.rect;
    const auto r = rects->rects.leaves.front().rect;
    main_leaves = a.windows().main_tree().leaf_count();
    steps = a.layout_history().undo_size();
    return std::pair{
        on_screen(a, self, pop, {r.min.x + 3, r.min.y + 3}),
        on_screen(a, docking::WindowRef::main(), main,
                  {(target.min.x + target.max.x) / 2, (target.min.y + target.max.y) / 2})};
  };
  back.check = [&](app::App& a, std::uint64_t id) -> std::string {
    const bool closed = a.windows().tree_of(docking::WindowRef::popout(id)) == nullptr;
    const auto leaves = a.windows().main_tree().leaf_count();
    if (closed && leaves == main_leaves + 1 && a.layout_history().undo_size() == steps + 1)
      return "";
    return std::string(closed ? "closed" : "open") + ", " + std::to_string(leaves) +
           " areas in the main window, undo steps " +
           std::to_string(a.layout_history().undo_size());
  };
  EXPECT_EQ(run_live_drag(back), "");
}

}  // namespace
}  // namespace tavro::shell
