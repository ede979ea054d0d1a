// The real window under a display (CI runs these under xvfb-run): sizes, both renderers,
// screenshots, repaints on a background wake-up, and Escape and Tab with real SDL key events.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <vector>

#include "i18n/localizer.h"
#include "ui/fonts/fonts.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/frame.h"
#include "ui/frame/renderer.h"
#include "ui/frame/text_locale.h"
#include "ui/shell/startup_client.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;
using namespace std::chrono_literals;

// An application driven by a script: `step(frame)` runs inside each frame's drawing step.
class Scripted final : public tavro::ui::toolkit::Application {
 public:
  std::function<void(tavro::ui::toolkit::Context&, int)> step;
  int frames = 0;
  bool exited = false;
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    tavro::ui::toolkit::begin_background(ui);
    if (step) step(ui, frames);
    tavro::ui::toolkit::end_background();
    tavro::ui::frame::keyboard_window(ui);
    ++frames;
  }
  void on_exit() override { exited = true; }
};

bool blank(const tavro::ui::toolkit::Picture& p) {
  for (std::size_t i = 4; i < p.rgba.size(); i += 4) {
    if (p.rgba[i] != p.rgba[0] || p.rgba[i + 1] != p.rgba[1] || p.rgba[i + 2] != p.rgba[2])
      return false;
  }
  return true;
}

std::unique_ptr<tavro::ui::toolkit::Host> open(
    const tavro::ui::toolkit::WindowOptions& o,
    tavro::ui::toolkit::Renderer r = tavro::ui::toolkit::Renderer::OpenGl) {
  auto host = tavro::ui::toolkit::Host::open(o, r);
  EXPECT_TRUE(host) << (host ? "" : host.error());
  return host ? std::move(*host) : nullptr;
}

void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID =
        SDL_GetWindowID(SDL_GL_GetCurrentWindow() ? SDL_GL_GetCurrentWindow() : nullptr);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
}

TEST(Window, OpensAtTheStoredSizeRaisedToTheMinimum) {
  struct Case {
    float w, h;
    float ew, eh;
  };
  for (const Case& c : {Case{300, 200, 640, 480}, Case{1100, 700, 1100, 700}}) {
    settings::UiSection ui;
    ui.window_width = c.w;
    ui.window_height = c.h;
    auto host = open(tavro::ui::frame::window_options(ui, {}, false));
    ASSERT_TRUE(host);
    EXPECT_EQ(host->inner_size(), (tavro::ui::toolkit::Vec2{c.ew, c.eh}));
  }
  auto scenes = open(tavro::ui::frame::window_options({}, {}, true));
  ASSERT_TRUE(scenes);
  EXPECT_EQ(scenes->inner_size(), (tavro::ui::toolkit::Vec2{1500, 950}));
}

// Both renderers draw the frame and deliver it as a picture of the window's size.
TEST(Window, BothRenderersDrawAndCaptureTheFrame) {
  for (auto renderer : {tavro::ui::toolkit::Renderer::OpenGl, tavro::ui::toolkit::Renderer::Gpu}) {
    SCOPED_TRACE(std::string(tavro::ui::toolkit::to_string(renderer)));
    tavro::ui::toolkit::WindowOptions o;
    o.title = "Tavro.AI";
    o.width = 800;
    o.height = 600;
    auto host = open(o, renderer);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->renderer(), renderer);
    std::optional<tavro::ui::toolkit::Picture> shot;
    Scripted app;
    app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
      ImGui::TextUnformatted("Black to play");
      tavro::ui::toolkit::button(ui, "Pass");
      if (frame == 2)
        ui.push_command(tavro::ui::toolkit::command::Screenshot{
            [&](tavro::ui::toolkit::Picture p) { shot = std::move(p); }});
      if (frame == 3) ui.push_command(tavro::ui::toolkit::command::Close{});
      ui.request_repaint();
    };
    EXPECT_EQ(host->run(app), 0);
    EXPECT_TRUE(app.exited);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 800u);
    EXPECT_EQ(shot->height, 600u);
    EXPECT_FALSE(blank(*shot));
    EXPECT_GT(host->last_frame_ms(), 0.0);
  }
}

// What a command prints.
std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
    pclose(p);
  }
  return out;
}

// A title beyond ASCII reaches both of the window's names, whatever locale the environment gives
// (the program picks a UTF-8 one for its character type).
TEST(Window, ATitleReachesBothNamesOfTheWindow) {
  if (std::system("command -v xprop >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xprop or xwininfo here";
  ASSERT_TRUE(tavro::ui::frame::use_utf8_text_locale());
  tavro::ui::toolkit::WindowOptions o;
  o.title = "tavro-title-test-" + std::to_string(getpid());
  auto host = open(o);
  ASSERT_TRUE(host);
  const std::string title = "Game.sgf \u2014 Tavro.AI";
  std::string window;
  Scripted app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame == 1) {
      const std::string info = output_of("xwininfo -name " + o.title);
      const auto at = info.find("Window id: ");
      if (at != std::string::npos) window = info.substr(at + 11, info.find(' ', at + 11) - at - 11);
      ui.push_command(tavro::ui::toolkit::command::SetTitle{title});
    }
    if (frame == 4) ui.push_command(tavro::ui::toolkit::command::Close{});
    ui.request_repaint();
  };
  host->run(app);
  ASSERT_FALSE(window.empty()) << "the window was not found";
  const std::string props =
      output_of("LC_ALL=C.UTF-8 xprop -id " + window + " _NET_WM_NAME WM_NAME");
  EXPECT_NE(props.find("_NET_WM_NAME(UTF8_STRING) = \"" + title + "\""), std::string::npos)
      << props;
  const auto wm_name = props.find("\nWM_NAME(");
  ASSERT_NE(wm_name, std::string::npos) << props;
  EXPECT_NE(props.find("= \"" + title + "\"", wm_name), std::string::npos) << props;
}

// An idle window draws no frames; a wake-up from another thread draws one.
TEST(Window, RepaintsOnABackgroundWakeUp) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = open(o);
  ASSERT_TRUE(host);
  Scripted app;
  std::atomic<bool> woken{false};
  int frames_before_wake = -1;
  std::thread waker;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame == 0) {
      auto wake = host->waker();
      waker = std::thread([wake, &woken] {
        std::this_thread::sleep_for(500ms);
        woken = true;
        wake();
      });
    }
    if (woken && frames_before_wake < 0) {
      frames_before_wake = frame;
      ui.push_command(tavro::ui::toolkit::command::Close{});
    }
  };
  host->run(app);
  waker.join();
  // The loop slept until the wake-up instead of drawing frames meanwhile: drawing on would give
  // some 30 frames in the half second at 60 Hz. A few more than the start's settling frames come
  // from the display's own window events on a loaded machine.
  EXPECT_GT(frames_before_wake, 0);
  EXPECT_LE(frames_before_wake, 12);
}

// A second background wake-up right after the frame the first drew waits for the wake-ups' pace
// (about 83 ms after that frame); a prompt one is drawn at once.
TEST(Window, APromptWakeUpIsDrawnAtOnceAPlainOneAtThePace) {
  for (const bool prompt : {false, true}) {
    tavro::ui::toolkit::WindowOptions o;
    auto host = open(o);
    ASSERT_TRUE(host);
    const auto wake = prompt ? host->prompt_waker() : host->waker();
    Scripted app;
    std::atomic<int> woken_frames{0};
    std::atomic<bool> woken{false};
    std::vector<std::chrono::steady_clock::time_point> drawn;
    std::thread waker([&] {
      std::this_thread::sleep_for(500ms);
      woken = true;
      wake();
      while (woken_frames.load() == 0) std::this_thread::sleep_for(1ms);
      wake();
    });
    app.step = [&](tavro::ui::toolkit::Context& ui, int) {
      if (!woken) return;
      drawn.push_back(std::chrono::steady_clock::now());
      woken_frames.fetch_add(1);
      if (drawn.size() == 2) ui.push_command(tavro::ui::toolkit::command::Close{});
    };
    host->run(app);
    waker.join();
    ASSERT_EQ(drawn.size(), 2U);
    const auto gap = drawn[1] - drawn[0];
    if (prompt) {
      EXPECT_LT(gap, 60ms) << "a prompt wake-up";
    } else {
      EXPECT_GE(gap, 80ms) << "a plain wake-up";
    }
  }
}

TEST(Window, EscapeClosesTheFrontWindowAndTabWrapsWithRealKeys) {
  tavro::ui::toolkit::WindowOptions o;
  o.width = 1000;
  o.height = 700;
  auto host = open(o);
  ASSERT_TRUE(host);
  bool a_open = true;
  bool b_open = true;
  std::string text;
  std::vector<tavro::ui::toolkit::Id> focus_seen;
  tavro::ui::toolkit::Id b_first = 0;
  Scripted app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    ImGui::SetNextWindowPos({20, 40}, ImGuiCond_FirstUseEver);
    tavro::ui::frame::aux_window::show(
        ui, "a", "A", {300, 200}, a_open, std::nullopt,
        [&](tavro::ui::toolkit::Context& w) { tavro::ui::toolkit::text_field(w, "Name", text); });
    ImGui::SetNextWindowPos({400, 40}, ImGuiCond_FirstUseEver);
    tavro::ui::frame::aux_window::show(
        ui, "b", "B", {300, 200}, b_open, std::nullopt, [&](tavro::ui::toolkit::Context& w) {
          tavro::ui::toolkit::button(w, "First");
          tavro::ui::toolkit::button(w, "Last");
          if (const auto* n = w.access().find(tavro::ui::toolkit::Role::Button, "First"))
            b_first = n->id;
        });
    ui.request_repaint();
    switch (frame) {
      case 3: {  // click into B, then Tab, Tab, Tab: First, Last, First again
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = 500;
        e.button.y = 150;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        break;
      }
      case 6:
        push_key(SDLK_TAB);
        break;
      case 9:
        focus_seen.push_back(ui.focused_widget());
        push_key(SDLK_TAB);
        break;
      case 12:
        focus_seen.push_back(ui.focused_widget());
        push_key(SDLK_TAB);
        break;
      case 15:
        focus_seen.push_back(ui.focused_widget());
        push_key(SDLK_ESCAPE);
        break;
      case 18:
        push_key(SDLK_ESCAPE);
        break;
      case 21:
        ui.push_command(tavro::ui::toolkit::command::Close{});
        break;
      default:
        break;
    }
  };
  host->run(app);
  ASSERT_EQ(focus_seen.size(), 3u);
  EXPECT_EQ(focus_seen[0], b_first);
  EXPECT_NE(focus_seen[1], b_first);
  EXPECT_EQ(focus_seen[2], b_first);  // wrapped
  // The first Escape closed B (in front), the second A.
  EXPECT_FALSE(b_open);
  EXPECT_FALSE(a_open);
}

// With separate windows on, an auxiliary window is a native window with a GUI context of its own,
// drawn inside the main window's frame; Escape in it closes it.
TEST(Window, SeparateWindowsAreNativeWindowsOfTheirOwn) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = open(o);
  ASSERT_TRUE(host);
  tavro::ui::frame::frame::set_separate_windows(host->main(), true);
  ASSERT_TRUE(host->main().can_open_windows());
  bool open_flag = true;
  int runs = 0;
  tavro::ui::toolkit::Context* inner = nullptr;
  Scripted app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    tavro::ui::frame::aux_window::show(ui, "logs", "Logs", {720, 420}, open_flag, std::nullopt,
                                       [&](tavro::ui::toolkit::Context& w) {
                                         ++runs;
                                         inner = &w;
                                         ImGui::TextUnformatted("inside");
                                       });
    if (frame == 4 && inner != nullptr) {
      // Escape typed into the native window.
      inner->input().push(
          tavro::ui::toolkit::KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, false, {}});
    }
    if (frame == 7) ui.push_command(tavro::ui::toolkit::command::Close{});
    ui.request_repaint();
  };
  host->run(app);
  EXPECT_GE(runs, 4);
  ASSERT_NE(inner, nullptr);
  EXPECT_NE(inner, &host->main());
  EXPECT_FALSE(open_flag);
}

// Japanese text is drawn from the CJK face: the atlas has its glyphs once the fonts are built.
TEST(Window, InstalledFontsCoverJapaneseText) {
  tavro::ui::toolkit::WindowOptions o;
  auto host = open(o);
  ASSERT_TRUE(host);
  tavro::ui::fonts::install(host->main(), *i18n::LanguageId::parse("ja"));
  Scripted app;
  bool covered = false;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame == 1) {
      covered = true;
      for (char32_t c : std::u32string(U"ログ消去日本語")) {
        covered =
            covered && ImGui::GetFont()->FindGlyphNoFallback(static_cast<ImWchar>(c)) != nullptr;
      }
      ui.push_command(tavro::ui::toolkit::command::Close{});
    }
    ui.request_repaint();
  };
  host->run(app);
  EXPECT_TRUE(covered);
}

}  // namespace

namespace figures {

// The empty main window at 1500 by 950, redrawn continuously: the CPU time of the logic and
// drawing steps per frame (the renderer's own work, software OpenGL under Xvfb, not included).
class Repainting final : public tavro::ui::toolkit::Application {
 public:
  explicit Repainting(tavro::ui::frame::FrameClient& client) : frame_(client, std::nullopt) {}
  void logic(tavro::ui::toolkit::Context& ui) override { frame_.logic(ui); }
  void update(tavro::ui::toolkit::Context& ui) override {
    const auto started = std::chrono::steady_clock::now();
    frame_.update(ui);
    if (++frames > 5)
      total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                   .count();
    if (frames == 205) ui.push_command(tavro::ui::toolkit::command::Close{});
    ui.request_repaint();
  }
  void on_exit() override { frame_.on_exit(); }
  tavro::ui::frame::Frame frame_;
  int frames = 0;
  double total = 0;
};

TEST(Figures, EmptyMainWindowFrameTime) {
  auto host = open(tavro::ui::frame::window_options({}, {}, true));
  ASSERT_TRUE(host);
  tavro::app::startup::Startup startup;
  startup.event_ring = std::make_shared<tavro::base::LogRing>();
  tavro::ui::shell::StartupClient client(std::move(startup), host.get());
  client.apply_at_start(host->main());
  Repainting app(client);
  host->run(app);
  std::cout << "[ figure ] empty main window, 1500x950: " << app.total / 200
            << " ms CPU per frame (logic and drawing)\n";
  EXPECT_LT(app.total / 200, 50.0);
}

}  // namespace figures
