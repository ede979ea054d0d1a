// The screensaver's window step on a headless context: it draws the snapshot every frame, asks
// for the next frame within a second, and closes at the first sign of a user in full screen only.
#include "ui/screensaver/window.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavro::ui::screensaver {
namespace {

bool closes(std::vector<toolkit::WindowCommand> commands) {
  return std::any_of(commands.begin(), commands.end(), [](const toolkit::WindowCommand& c) {
    return std::holds_alternative<toolkit::command::Close>(c);
  });
}

// Runs frames with the events of each pushed before it; whether the window asked to close.
bool run_frames(ScreensaverApp& app, const std::vector<std::vector<toolkit::InputEvent>>& frames) {
  toolkit::Context ui;
  bool closed = false;
  for (const auto& events : frames) {
    for (const auto& e : events) ui.input().push(e);
    ui.begin_headless_frame({1280, 800});
    app.update(ui);
    ui.end_headless_frame();
    closed = closed || closes(ui.take_commands());
    EXPECT_TRUE(ui.take_repaint().has_value());
    EXPECT_EQ(ui.cursor_request(), toolkit::Cursor::Hidden);
  }
  return closed;
}

TEST(ScreensaverWindow, InFullScreenTheFirstSignOfAUserClosesIt) {
  using E = std::vector<toolkit::InputEvent>;
  struct Case {
    const char* name;
    std::vector<E> frames;
    bool full_screen;
    bool closes;
  };
  const toolkit::PointerMoved at{{100, 100}};
  toolkit::KeyEvent released;
  released.pressed = false;
  const Case cases[] = {
      {"still", {E{}, E{at}, E{}}, true, false},
      {"pointer 10 points away", {E{at}, E{toolkit::PointerMoved{{106, 108}}}}, true, false},
      {"pointer 11 points away", {E{at}, E{toolkit::PointerMoved{{111, 100}}}}, true, true},
      {"a key", {E{}, E{toolkit::KeyEvent{}}}, true, true},
      {"a key released", {E{}, E{released}}, true, false},
      {"a click", {E{}, E{toolkit::PointerButtonEvent{}}}, true, true},
      {"the wheel", {E{}, E{toolkit::WheelEvent{{0, 1}}}}, true, true},
      {"focus lost after it was had", {E{}, E{toolkit::FocusLost{}}}, true, true},
      {"windowed: a key", {E{}, E{toolkit::KeyEvent{}}}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shared = std::make_shared<SharedSnapshot>();
    ScreensaverApp app(shared, c.full_screen);
    EXPECT_EQ(run_frames(app, c.frames), c.closes);
  }
}

TEST(ScreensaverWindow, NoWindowEndsAtOnce) {
  EXPECT_EQ(run(app::screensaver::ScreensaverMode::NoWindow), 0);
}

}  // namespace
}  // namespace tavro::ui::screensaver
