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

namespace tavro::screensaver {

std::vector<InputEvent> input_of(std::span<const gui::InputEvent> events) {
  std::vector<InputEvent> out;
  bool lost = false;
  for (const auto& e : events) {
    std::visit(overloaded{
                   [&](const gui::KeyEvent& k) {
                     if (k.pressed)
                       out.push_back(input::KeyPressed{});
                     else
                       out.push_back(input::KeyReleased{});
                   },
                   [&](const gui::TextEvent&) { out.push_back(input::Text{}); },
                   [&](const gui::TextEditing&) { out.push_back(input::Text{}); },
                   [&](const gui::PointerMoved& m) {
                     out.push_back(input::PointerMoved{{m.position.x, m.position.y}});
                   },
                   [&](const gui::PointerButtonEvent& b) {
                     if (b.pressed)
                       out.push_back(input::ButtonPressed{});
                     else
                       out.push_back(input::ButtonReleased{});
                   },
                   [&](const gui::WheelEvent&) { out.push_back(input::Wheel{}); },
                   [&](const gui::FocusLost&) {
                     lost = true;
                     out.push_back(input::Focus{false});
                   },
                   [&](const gui::CopyEvent&) { out.push_back(input::KeyPressed{}); },
                   [&](const gui::CutEvent&) { out.push_back(input::KeyPressed{}); },
                   [&](const gui::PasteEvent&) { out.push_back(input::KeyPressed{}); },
                   [&](const auto&) {},
               },
               e);
  }
  if (!lost) out.insert(out.begin(), input::Focus{true});
  return out;
}

ScreensaverApp::ScreensaverApp(std::shared_ptr<SharedSnapshot> shared, bool full_screen)
    : shared_(std::move(shared)), quit_on_input_(full_screen) {}

void ScreensaverApp::update(gui::Context& ui) {
  ui.set_cursor(gui::Cursor::Hidden);
  if (quit_on_input_) {
    const auto events = input_of(ui.input().events());
    if (input_ends(end_, events)) ended_ = true;
  }
  gui::begin_background(ui);
  const gui::Rect window = gui::current_window_rect();
  gui::DrawListPainter painter = gui::current_window_painter(ui);
  ViewMetrics m;
  m.heading_height = ui.measure_text(gui::FontRole::Heading, "Ag").y;
  m.body_height = ui.measure_text(gui::FontRole::Body, "Ag").y;
  m.measure = [&ui](std::string_view text, float size_pt, int weight) {
    return ui.measure_text(weight >= 700 ? gui::FontRole::Strong : gui::FontRole::Body, text,
                           size_pt);
  };
  draw_view(painter, window, snapshot(*shared_), m);
  gui::end_background();
  if (ended_) ui.push_command(gui::command::Close{});
  ui.request_repaint_after(std::chrono::seconds(1));
}

int run(ScreensaverMode mode) {
  if (mode == ScreensaverMode::NoWindow) return 0;
  gui::WindowOptions options;
  options.title = "Tavro.AI";
  options.width = 1280;
  options.height = 800;
  options.icon = fonts::window_icon();
  auto host = gui::Host::open(options, gui::Renderer::OpenGl);
  if (!host) {
    std::fprintf(stderr, "Error: %s\n", host.error().c_str());
    return 1;
  }
  fonts::install((*host)->main(), i18n::current_language());
  const bool full_screen = mode == ScreensaverMode::FullScreen;
  if (full_screen) (*host)->main().push_command(gui::command::Fullscreen{true});
  auto shared = std::make_shared<SharedSnapshot>();
  FetchOptions fetch;
  fetch.repaint = (*host)->waker();
  try {
    std::thread(fetch_games, shared, std::move(fetch)).detach();
  } catch (const std::system_error&) {
    TAVRO_FATAL("failed to spawn thread");
  }
  ScreensaverApp app(shared, full_screen);
  return (*host)->run(app);
}

}  // namespace tavro::screensaver
