// A second window of the program (a pop-out) opened, moved over the main window and closed again
// 20 times, and the main window resized and covered 100 times each, on a plain X server without a
// compositor, while something moves in both (a figure's dot, a bar and a count that grow as
// answers come in): each window shows on the screen exactly what a whole redraw of it shows,
// wherever the other does not lie over it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_window.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/widgets.h"

// Last: it brings Xlib, whose macros would rename words of the headers above.
#include "support/x_screen.h"
// (the X connection of a window, after Xlib)
#include <SDL_syswm.h>

namespace {

using namespace tavro;
namespace tk = tavro::ui::toolkit;
using gui_testing::Screen;

constexpr const char* MAIN = "popout main";
constexpr const char* POP = "popout window";
constexpr int CYCLES = 20;
// After each pop-out closes: the main window resized, then covered and uncovered, this many times.
constexpr int ROUNDS = 5;

// The main window's picture at step `k`: a panel filling the window, a figure's dot moving along
// it, a bar that grows as answers come in, a line of text that changes.
void main_scene(tk::Context& ui, int k) {
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  tk::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
  p.rect_filled({{0, 0}, {size.x, size.y}}, 0, tk::hex(0x283040));
  p.rect_filled({{20, 20}, {size.x - 20, size.y - 20}}, 8, tk::hex(0x5cb3dc));
  for (int i = 0; i < 8; ++i)
    p.circle_filled({60.0F + 70.0F * i, 120}, 24, i % 2 ? tk::hex(0xf0f0f0) : tk::hex(0x101010));
  p.circle_filled({40.0F + 13.0F * static_cast<float>(k % 40), size.y - 60}, 9, tk::hex(0xe04040));
  p.rect_filled({{40, 200}, {60.0F + 7.0F * static_cast<float>(k % 60), 214}}, 2,
                tk::hex(0x3080ff));
  p.text({40, 240}, tk::FontRole::Body, 0, "Visits " + std::to_string(100 * k), tk::WHITE);
}

// The pop-out's picture at step `k`: rows that scroll by one each step.
void pop_scene(tk::Context& ui, int k) {
  tk::begin_background(ui);
  tk::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
  p.rect_filled({{0, 0}, {300, 220}}, 0, tk::hex(0x303848));
  for (int row = 0; row < 10; ++row) {
    const int n = row + k;
    p.rect_filled({{8, 8.0F + 21.0F * row}, {292, 26.0F + 21.0F * row}}, 3,
                  n % 2 ? tk::hex(0x404c60) : tk::hex(0x506078));
    p.text({14, 10.0F + 21.0F * row}, tk::FontRole::Body, 0, "Move " + std::to_string(n),
           tk::WHITE);
  }
  tk::end_background();
}

// The X connection the program's windows draw through, so that what it sent can be waited for.
void sync_program_display() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11) {
    XSync(info.info.x11.display, 0);
  }
}

// The pixels of `shown` (RGB, as the screen holds them) that differ from `drawn` (RGBA), outside
// the rectangle `skip` (x0, y0, x1, y1 in the window's pixels).
int differing(const std::vector<std::uint8_t>& shown, const tk::Picture& drawn,
              std::array<int, 4> skip, std::string* first) {
  int differ = 0;
  const int w = static_cast<int>(drawn.width);
  const int h = static_cast<int>(drawn.height);
  if (shown.size() != static_cast<std::size_t>(w) * h * 3) return w * h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x >= skip[0] && x < skip[2] && y >= skip[1] && y < skip[3]) continue;
      const std::size_t s = (static_cast<std::size_t>(y) * w + x) * 3;
      const std::size_t d = (static_cast<std::size_t>(y) * w + x) * 4;
      if (shown[s] != drawn.rgba[d] || shown[s + 1] != drawn.rgba[d + 1] ||
          shown[s + 2] != drawn.rgba[d + 2]) {
        if (differ++ == 0 && first != nullptr) {
          char text[96];
          std::snprintf(text, sizeof text, "first at %d,%d: %d %d %d against %d %d %d", x, y,
                        shown[s], shown[s + 1], shown[s + 2], drawn.rgba[d], drawn.rgba[d + 1],
                        drawn.rgba[d + 2]);
          *first = text;
        }
      }
    }
  }
  return differ;
}

// One comparison: where it was made and the pixels that differed.
struct Compared {
  std::string when;
  std::string window;
  int differ = 0;
  std::string first;
};

TEST(PopOut, EveryWindowShowsWhatAWholeRedrawShowsAroundAPopOutAndAfterIt) {
  tk::WindowOptions o;
  o.title = MAIN;
  o.width = 700;
  o.height = 500;
  o.min_width = 300;
  o.min_height = 200;
  auto opened = tk::Host::open(o, tk::Renderer::OpenGl);
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  ASSERT_TRUE(host.can_open_windows());
  // A picture uploaded again (the same pixels) makes the next frame a whole redraw.
  const tk::Picture dot = gui_testing::solid(4, 4, {200, 40, 40, 255});
  auto texture = host.textures().upload(dot);
  ASSERT_TRUE(texture);

  Screen screen;
  enum class Phase { Open, Move, Change, Settle, Grab, Whole, Close, Closed, Resize, Cover, Done };
  Phase phase = Phase::Open;
  Phase after_check = Phase::Close;
  int cycle = 0;
  int round = 0;    // of the resizes and covers after a pop-out closed
  int k = 0;        // the scenes' step
  int changes = 0;  // frames of change left before a check
  bool pop_open = false;
  std::string when;
  std::optional<std::vector<std::uint8_t>> grabbed_main, grabbed_pop;
  std::array<int, 4> main_bounds{}, pop_bounds{};
  tk::Picture whole_main, whole_pop;
  std::vector<Compared> compared;
  int checks = 0;

  const auto grab = [&] {
    sync_program_display();
    const auto m = screen.bounds(MAIN);
    if (!m) return false;
    main_bounds = *m;
    grabbed_main = screen.window(MAIN, main_bounds[2], main_bounds[3]);
    grabbed_pop.reset();
    if (pop_open) {
      const auto p = screen.bounds(POP);
      if (!p) return false;
      pop_bounds = *p;
      grabbed_pop = screen.window(POP, pop_bounds[2], pop_bounds[3]);
      if (!grabbed_pop) return false;
    }
    return grabbed_main.has_value();
  };
  const auto compare = [&] {
    ++checks;
    Compared c{when, MAIN, 0, {}};
    // The pop-out lies over part of the main window: what it covers there is the pop-out's.
    std::array<int, 4> skip{0, 0, 0, 0};
    if (pop_open) {
      skip = {pop_bounds[0] - main_bounds[0], pop_bounds[1] - main_bounds[1],
              pop_bounds[0] - main_bounds[0] + pop_bounds[2],
              pop_bounds[1] - main_bounds[1] + pop_bounds[3]};
    }
    c.differ = differing(*grabbed_main, whole_main, skip, &c.first);
    compared.push_back(c);
    if (pop_open) {
      Compared p{when, POP, 0, {}};
      p.differ = differing(*grabbed_pop, whole_pop, {0, 0, 0, 0}, &p.first);
      compared.push_back(p);
    }
  };

  gui_testing::ScriptedWindow app;
  app.step = [&](tk::Context& ui, int frame) {
    // Every phase waits for what the X server shows, frame after frame; a run that never gets
    // there ends the test.
    if (frame > 200000) {
      ADD_FAILURE() << "stuck in cycle " << cycle << " at " << when;
      ui.push_command(tk::command::Close{});
      return;
    }
    switch (phase) {
      case Phase::Open:
        pop_open = true;
        when = "cycle " + std::to_string(cycle) + ": opened";
        if (screen.bounds(POP)) {
          changes = 2;
          phase = Phase::Change;
          after_check = Phase::Move;
        }
        break;
      case Phase::Move: {
        const auto m = screen.bounds(MAIN);
        const auto p = screen.bounds(POP);
        if (m && p) {
          const int x = (*m)[0] + 40 + 13 * cycle;
          const int y = (*m)[1] + 30 + 7 * cycle;
          if ((*p)[0] != x || (*p)[1] != y) {
            (void)screen.move(POP, x, y);
          } else {
            when = "cycle " + std::to_string(cycle) + ": moved over the main window";
            changes = 3;
            phase = Phase::Change;
            after_check = Phase::Close;
          }
        }
        break;
      }
      case Phase::Change:
        ++k;
        if (--changes <= 0) phase = Phase::Grab;
        break;
      case Phase::Settle:
        // The X server's events of what it uncovered are in the program's queue: this frame
        // takes them.
        phase = Phase::Grab;
        break;
      case Phase::Grab:
        // What the last frame (drawn in parts) left on the screen; this frame is drawn whole.
        if (grab()) {
          (void)host.textures().update(*texture, dot);
          phase = Phase::Whole;
        }
        break;
      case Phase::Whole:
        compare();
        phase = after_check;
        break;
      case Phase::Close:
        pop_open = false;
        phase = Phase::Closed;
        break;
      case Phase::Closed:
        // Gone from the screen: nothing changed in the main window, but it was uncovered.
        if (!screen.bounds(POP)) {
          when = "cycle " + std::to_string(cycle) + ": closed";
          round = 0;
          after_check = Phase::Resize;
          // Uncovered and unchanged: checked before anything moves, once the program has the
          // X server's word of it.
          sync_program_display();
          phase = Phase::Settle;
        }
        break;
      case Phase::Resize: {
        // Each size another than the last: wider and narrower by turns.
        const int n = cycle * ROUNDS + round;
        const int w = 600 + 7 * (n % 30) + (n % 2) * 40;
        const int h = 440 + 5 * (n % 20);
        const auto m = screen.bounds(MAIN);
        if (m && ((*m)[2] != w || (*m)[3] != h)) {
          (void)screen.resize(MAIN, w, h);
        } else if (m && ImGui::GetIO().DisplaySize.x == static_cast<float>(w)) {
          when = "cycle " + std::to_string(cycle) + ", round " + std::to_string(round) +
                 ": resized to " + std::to_string(w) + "x" + std::to_string(h);
          changes = 1;
          phase = Phase::Change;
          after_check = Phase::Cover;
        }
        break;
      }
      case Phase::Cover:
        (void)screen.cover(MAIN);
        sync_program_display();
        when = "cycle " + std::to_string(cycle) + ", round " + std::to_string(round) +
               ": covered and uncovered";
        // Every other time the figure moves on in the frame that takes the uncovering.
        changes = 1;
        phase = round % 2 == 1 ? Phase::Change : Phase::Settle;
        after_check = ++round < ROUNDS ? Phase::Resize : Phase::Done;
        break;
      case Phase::Done:
        break;
    }
    if (phase == Phase::Done) {
      if (++cycle == CYCLES) {
        ui.push_command(tk::command::Close{});
        return;
      }
      phase = Phase::Open;
    }
    main_scene(ui, k);
    if (phase == Phase::Whole) {
      ui.push_command(
          tk::command::Screenshot{[&whole_main](tk::Picture s) { whole_main = std::move(s); }});
    }
    if (pop_open) {
      const bool shoot = phase == Phase::Whole;
      (void)ui.show_native(tk::id("popout"), POP, {300, 220}, [&, shoot](tk::Context& w, bool) {
        pop_scene(w, k);
        if (shoot) {
          w.push_command(
              tk::command::Screenshot{[&whole_pop](tk::Picture s) { whole_pop = std::move(s); }});
        }
      });
    }
    ui.request_repaint();
  };
  host.run(app);
  EXPECT_EQ(cycle, CYCLES);
  // Opened, moved and closed in each cycle; resized and covered in each round.
  EXPECT_EQ(checks, 3 * CYCLES + 2 * ROUNDS * CYCLES);
  for (const Compared& c : compared)
    EXPECT_EQ(c.differ, 0) << c.when << ", " << c.window << ": " << c.first;
}

}  // namespace
