// The auxiliary window frame in a real window (CI runs it under xvfb-run): a native window made
// smaller than its content scrolls both ways (the same content embedded in the main window does
// not), shows the hand over its buttons and keeps a press beside its open menu from its panels.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "support/scripted_window.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/memory.h"
#include "ui/toolkit/pointer.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

struct Seen {
  float scroll_max_x = -1;
  float scroll_max_y = -1;
  float scroll_y = -1;
};

Seen run(bool separate) {
  tavro::ui::toolkit::WindowOptions o;
  o.width = 900;
  o.height = 700;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  EXPECT_TRUE(host) << (host ? "" : host.error());
  if (!host) return {};
  tavro::ui::frame::frame::set_separate_windows((*host)->main(), separate);
  Seen seen;
  bool open = true;
  gui_testing::ScriptedWindow app;
  app.every_frame = true;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::frame::aux_window::show(ui, "probe", "Probe", {300, 200}, open,
                                       tavro::ui::frame::Placement::Kind::CentredOnScreen,
                                       [&](tavro::ui::toolkit::Context& w) {
                                         ImGui::Dummy({1000, 800});
                                         if (frame == 6) {
                                           seen.scroll_max_x = ImGui::GetScrollMaxX();
                                           seen.scroll_max_y = ImGui::GetScrollMaxY();
                                           seen.scroll_y = ImGui::GetScrollY();
                                         }
                                         (void)w;
                                       });
    if (frame == 3 && !separate) {
      // A wheel turn over the embedded window scrolls nothing.
      ui.input().push(tavro::ui::toolkit::PointerMoved{{450, 350}});
      ui.input().push(tavro::ui::toolkit::WheelEvent{{0, -5}});
    }
    if (frame == 8) ui.push_command(tavro::ui::toolkit::command::Close{});
  };
  (*host)->run(app);
  return seen;
}

TEST(AuxWindowNative, ANativeWindowSmallerThanItsContentScrollsBothWays) {
  Seen native = run(true);
  EXPECT_GT(native.scroll_max_x, 0);
  EXPECT_GT(native.scroll_max_y, 0);
  Seen embedded = run(false);
  EXPECT_FLOAT_EQ(embedded.scroll_y, 0);
}

// A body smaller than its native window leaves the rest empty: the scroll area still fills the
// window (inside its margin) and nothing scrolls.
TEST(AuxWindowNative, ASmallBodyLeavesTheWindowItsSize) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(host) << host.error();
  tavro::ui::frame::frame::set_separate_windows((*host)->main(), true);
  bool open = true;
  ImVec2 area{-1, -1};
  ImVec2 viewport{-1, -1};
  float scroll_max = -1;
  gui_testing::ScriptedWindow app;
  app.every_frame = true;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::frame::aux_window::show(
        ui, "small", "Small", {400, 300}, open, tavro::ui::frame::Placement::Kind::CentredOnScreen,
        [&](tavro::ui::toolkit::Context&) {
          ImGui::Dummy({40, 20});
          if (frame == 6) {
            area = ImGui::GetWindowSize();
            viewport = ImGui::GetMainViewport()->Size;
            scroll_max = ImGui::GetScrollMaxX() + ImGui::GetScrollMaxY();
          }
        });
    if (frame == 8) ui.push_command(tavro::ui::toolkit::command::Close{});
  };
  (*host)->run(app);
  ASSERT_GT(viewport.x, 0);
  EXPECT_FLOAT_EQ(area.x, viewport.x - 20);  // a 10-point margin on each side
  EXPECT_FLOAT_EQ(area.y, viewport.y - 20);
  EXPECT_FLOAT_EQ(scroll_max, 0);
}

// A native window runs the pointer rule and the context-menu backdrop for its own viewport: the
// hand over its button, and the backdrop added in the pass its menu is open.
TEST(AuxWindowNative, ANativeWindowShapesItsPointerAndBacksItsMenus) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(host) << host.error();
  tavro::ui::frame::frame::set_separate_windows((*host)->main(), true);
  bool open = true;
  tavro::ui::toolkit::Context* native = nullptr;
  std::optional<tavro::ui::toolkit::Cursor> over_button;
  bool over = false;
  int menu_at = -1;
  bool backdrop = false;
  const auto started = std::chrono::steady_clock::now();
  gui_testing::ScriptedWindow app;
  app.every_frame = true;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::frame::aux_window::show(
        ui, "shaped", "Shaped", {400, 300}, open,
        tavro::ui::frame::Placement::Kind::CentredOnScreen, [&](tavro::ui::toolkit::Context& w) {
          native = &w;
          ImGui::SetCursorScreenPos({20, 20});
          tavro::ui::toolkit::button(w, "Analyse");
          const ImVec2 m = ImGui::GetIO().MousePos;
          if (!over && frame > 2) {
            over = std::abs(m.x - 40) < 1.5F && std::abs(m.y - 28) < 1.5F;
            if (!over) SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), 40, 28);
          }
          if (menu_at == frame) ImGui::OpenPopup("menu");
          if (ImGui::BeginPopup("menu")) {
            ImGui::TextUnformatted("row");
            ImGui::EndPopup();
          }
        });
    if (native != nullptr && over && !over_button && menu_at < 0) {
      over_button = native->cursor_request();
      menu_at = frame + 2;
    }
    if (native != nullptr && menu_at >= 0 && frame == menu_at + 2) {
      const auto* pass =
          native->memory().get<std::uint64_t>(tavro::ui::toolkit::backdrop_id(*native));
      backdrop = pass != nullptr && *pass == native->pass_number();
    }
    // The pointer's warp comes back from the X server in its own time, and frames that change
    // nothing cost the window almost nothing: the wait is timed, not counted in frames.
    if ((frame >= 300 && std::chrono::steady_clock::now() - started > std::chrono::seconds(10)) ||
        (menu_at >= 0 && frame == menu_at + 4))
      ui.push_command(tavro::ui::toolkit::command::Close{});
  };
  (*host)->run(app);
  ASSERT_NE(native, nullptr);
  ASSERT_TRUE(over) << "the pointer never reached the native window";
  EXPECT_EQ(over_button, tavro::ui::toolkit::Cursor::Hand);
  EXPECT_TRUE(backdrop);
}

// A press of the left button at a point of the native window, as the window system sends it.
void press_at(SDL_Window* window, int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

// What the user meets in a native window: the system shows the hand over its button (the host
// applies the native window's shape, not the main window's arrow), and with its context menu
// open a press on the button only closes the menu; the next press reaches the button.
TEST(AuxWindowNative, TheHandIsShownAndAPressBesideAnOpenMenuReachesNoButton) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(host) << host.error();
  tavro::ui::toolkit::Host& h = **host;
  tavro::ui::frame::frame::set_separate_windows(h.main(), true);
  bool open = true;
  SDL_Window* sdl = nullptr;
  tavro::ui::toolkit::Context* native = nullptr;
  bool over = false;
  int hand_at = -1;
  std::optional<tavro::ui::toolkit::Cursor> shown;
  SDL_Cursor* system_cursor = nullptr;
  int presses = 0;
  int presses_before = 0;
  bool menu_open = false;
  bool menu_after_press = true;
  int phase_at = -1;
  int phase = 0;  // 0 pointer to the button, 1 menu open, 2 press beside it, 3 press again
  gui_testing::ScriptedWindow app;
  app.every_frame = true;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::frame::aux_window::show(
        ui, "menu", "Menu", {400, 300}, open, tavro::ui::frame::Placement::Kind::Free,
        [&](tavro::ui::toolkit::Context& w) {
          sdl = SDL_GL_GetCurrentWindow();
          ImGui::SetCursorScreenPos({20, 20});
          if (tavro::ui::toolkit::button(w, "Analyse")) ++presses;
          const ImVec2 m = ImGui::GetIO().MousePos;
          if (!over && frame > 2) {
            over = std::abs(m.x - 40) < 1.5F && std::abs(m.y - 28) < 1.5F;
            if (!over) SDL_WarpMouseInWindow(sdl, 40, 28);
          }
          native = &w;
          if (phase == 1 && phase_at == frame) ImGui::OpenPopup("menu");
          ImGui::SetNextWindowPos({200, 150});
          menu_open = ImGui::BeginPopup("menu");
          if (menu_open) {
            ImGui::TextUnformatted("row");
            ImGui::EndPopup();
          }
        });
    // The shell runs the pointer rule after the content.
    if (native != nullptr && over && hand_at < 0 &&
        native->cursor_request() == tavro::ui::toolkit::Cursor::Hand)
      hand_at = frame;
    // The host shows a frame's shape after that frame, once the window system has told it the
    // pointer is over the native window (the warp's crossing may come a few frames late).
    if (phase == 0 && hand_at >= 0 && frame > hand_at) {
      shown = h.shown_cursor();
      system_cursor = SDL_GetCursor();
      if (shown == tavro::ui::toolkit::Cursor::Hand || frame > hand_at + 100) {
        phase = 1;
        phase_at = frame + 1;
      }
    }
    if (phase == 1 && frame == phase_at + 3) {
      if (menu_open) {
        press_at(sdl, 40, 28);
        phase = 2;
        phase_at = frame;
      }
    }
    // The window system may hand a press over a few frames late: each step waits for its effect
    // (or 100 frames).
    if (phase == 2 && frame > phase_at + 3 && (!menu_open || frame > phase_at + 100)) {
      menu_after_press = menu_open;
      presses_before = presses;
      press_at(sdl, 40, 28);
      phase = 3;
      phase_at = frame;
    }
    if (frame == 600 || (phase == 3 && frame > phase_at + 3 &&
                         (presses > presses_before || frame > phase_at + 100))) {
      ui.push_command(tavro::ui::toolkit::command::Close{});
    }
  };
  h.run(app);
  ASSERT_TRUE(over) << "the pointer never reached the native window";
  ASSERT_GE(hand_at, 0) << "no hand was asked for over the native window's button";
  EXPECT_EQ(shown, tavro::ui::toolkit::Cursor::Hand);
  EXPECT_NE(system_cursor, SDL_GetDefaultCursor());
  ASSERT_EQ(phase, 3) << "the menu never opened";
  EXPECT_FALSE(menu_after_press) << "the press beside the menu left it open";
  EXPECT_EQ(presses, 1) << "the press beside the menu reached the button, or the next did not";
}

// Close Window goes to the native window that has the keyboard focus, not the one drawn last.
TEST(AuxWindowNative, CloseWindowAsksTheFocusedNativeWindowFirst) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(host) << host.error();
  tavro::ui::frame::frame::set_separate_windows((*host)->main(), true);
  bool first_open = true;
  bool second_open = true;
  tavro::ui::toolkit::Context* first = nullptr;
  bool asked = false;
  gui_testing::ScriptedWindow app;
  app.every_frame = true;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::frame::aux_window::show(ui, "first", "First", {300, 200}, first_open,
                                       tavro::ui::frame::Placement::Kind::Free,
                                       [&](tavro::ui::toolkit::Context& w) { first = &w; });
    tavro::ui::frame::aux_window::show(ui, "second", "Second", {300, 200}, second_open,
                                       tavro::ui::frame::Placement::Kind::Free,
                                       [](tavro::ui::toolkit::Context&) {});
    if (frame == 3 && first != nullptr) {
      first->input().push(
          tavro::ui::toolkit::KeyEvent{'a', true, false, {}});  // typed into the first
    }
    if (frame == 6) asked = tavro::ui::frame::frame::request_close_focused(ui);
    if (frame == 10) ui.push_command(tavro::ui::toolkit::command::Close{});
  };
  (*host)->run(app);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(first_open);
  EXPECT_TRUE(second_open);
}

}  // namespace
