/*
 * Opens the screensaver window, starts the poller on a detached thread and lets the host drive
 * ScreensaverApp until the window closes. Each update turns the frame's toolkit events into the
 * end test's own kinds when input may end the run, draws the latest snapshot, and asks for a close
 * once the test has said so. The poller and the app share one SharedSnapshot, and the poller wakes
 * the window through the host's waker.
 */
#include "ui/screensaver/window.h"

#include <cstdio>
#include <system_error>
#include <thread>

#include "base/log.h"
#include "base/overloaded.h"
#include "i18n/localizer.h"
#include "ui/fonts/fonts.h"
#include "ui/toolkit/frame_state.h"
#include "ui/toolkit/painter.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::screensaver {

std::vector<app::screensaver::InputEvent> input_of(std::span<const toolkit::InputEvent> events) {
  std::vector<app::screensaver::InputEvent> out;
  bool lost = false;
  for (const auto& e : events) {
    std::visit(
        base::overloaded{
            [&](const toolkit::KeyEvent& k) {
              if (k.pressed)
                out.push_back(app::screensaver::input::KeyPressed{});
              else
                out.push_back(app::screensaver::input::KeyReleased{});
            },
            [&](const toolkit::TextEvent&) { out.push_back(app::screensaver::input::Text{}); },
            [&](const toolkit::TextEditing&) { out.push_back(app::screensaver::input::Text{}); },
            [&](const toolkit::PointerMoved& m) {
              out.push_back(app::screensaver::input::PointerMoved{{m.position.x, m.position.y}});
            },
            [&](const toolkit::PointerButtonEvent& b) {
              if (b.pressed)
                out.push_back(app::screensaver::input::ButtonPressed{});
              else
                out.push_back(app::screensaver::input::ButtonReleased{});
            },
            [&](const toolkit::WheelEvent&) { out.push_back(app::screensaver::input::Wheel{}); },
            [&](const toolkit::FocusLost&) {
              lost = true;
              out.push_back(app::screensaver::input::Focus{false});
            },
            [&](const toolkit::CopyEvent&) {
              // Copy, cut and paste come as events of their own, so they are counted as key
              // presses too.
              out.push_back(app::screensaver::input::KeyPressed{});
            },
            [&](const toolkit::CutEvent&) { out.push_back(app::screensaver::input::KeyPressed{}); },
            [&](const toolkit::PasteEvent&) {
              out.push_back(app::screensaver::input::KeyPressed{});
            },
            [&](const auto&) {},
        },
        e);
  }
  // Put in front so the end test reads the focus before the frame's other input: a lone pointer
  // move becomes Focus{true}, PointerMoved. A frame without events still yields this one entry.
  if (!lost) out.insert(out.begin(), app::screensaver::input::Focus{true});
  return out;
}

ScreensaverApp::ScreensaverApp(std::shared_ptr<SharedSnapshot> shared, bool full_screen)
    : shared_(std::move(shared)), quit_on_input_(full_screen) {}

void ScreensaverApp::update(toolkit::Context& ui) {
  ui.set_cursor(toolkit::Cursor::Hidden);
  if (quit_on_input_) {
    const auto events = input_of(ui.input().events());
    // end_ carries the test's state from frame to frame. ended_ is set here and never cleared, so
    // a later quiet frame can't take the close back.
    if (app::screensaver::input_ends(end_, events)) ended_ = true;
  }
  toolkit::begin_background(ui);
  const toolkit::Rect window = toolkit::current_window_rect();
  toolkit::DrawListPainter painter = toolkit::current_window_painter(ui);
  ViewMetrics m;
  // Measured anew each frame, so the bands and captions in draw_view follow the installed fonts
  // instead of the defaults in ViewMetrics.
  m.heading_height = ui.measure_text(toolkit::FontRole::Heading, "Ag").y;
  m.body_height = ui.measure_text(toolkit::FontRole::Body, "Ag").y;
  // Holds ui by reference, which is fine because m lives no longer than this call; don't keep the
  // function beyond the frame.
  m.measure = [&ui](std::string_view text, float size_pt, int weight) {
    return ui.measure_text(weight >= 700 ? toolkit::FontRole::Strong : toolkit::FontRole::Body,
                           text, size_pt);
  };
  draw_view(painter, window, snapshot(*shared_), m);
  toolkit::end_background();
  if (ended_) ui.push_command(toolkit::command::Close{});
  // Keeps the window redrawing once a second even when neither input nor the poller wakes it.
  ui.request_repaint_after(std::chrono::seconds(1));
}

int run(app::screensaver::ScreensaverMode mode) {
  if (mode == app::screensaver::ScreensaverMode::NoWindow) return 0;
  toolkit::WindowOptions options;
  options.title = "Tavro.AI";
  options.width = 1280;
  options.height = 800;
  options.icon = fonts::window_icon();
  auto host = toolkit::Host::open(options, toolkit::Renderer::OpenGl);
  if (!host) {
    std::fprintf(stderr, "Error: %s\n", host.error().c_str());
    return 1;
  }
  fonts::install((*host)->main(), i18n::current_language());
  const bool full_screen = mode == app::screensaver::ScreensaverMode::FullScreen;
  if (full_screen) (*host)->main().push_command(toolkit::command::Fullscreen{true});
  auto shared = std::make_shared<SharedSnapshot>();
  FetchOptions fetch;
  fetch.repaint = (*host)->waker();
  try {
    // The thread gets its own reference to the snapshot, which stays valid for it after run
    // returns. fetch.stop is left empty, so the loop goes on until the process ends.
    std::thread(fetch_games, shared, std::move(fetch)).detach();
  } catch (const std::system_error&) {
    // The std::thread constructor throws std::system_error when the system can't start a thread.
    TAVRO_FATAL("failed to spawn thread");
  }
  ScreensaverApp app(shared, full_screen);
  return (*host)->run(app);
}

}  // namespace tavro::ui::screensaver
