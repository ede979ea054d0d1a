// The window's shell on a headless GUI context: renderer choice and window size, auxiliary
// windows with Escape, close requests and Tab wrapping, the folding section, the documented-scene
// driver and the interface side of the settings.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <png.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "support/temp_dir.h"
#include "ui/frame/aux_window.h"
#include "ui/frame/queries.h"
#include "ui/frame/renderer.h"
#include "ui/frame/scenes.h"
#include "ui/frame/section.h"
#include "ui/frame/settings_apply.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace {

namespace fs = std::filesystem;
using namespace tavro;
using tavro::testing::TempDir;
using tavro::ui::frame::aux_window::show;

// The reader holds its own copy of the map, so it stays usable after the caller's map is gone. An
// absent name gives nullopt while a name set to "" gives an empty string; the rows below with an
// empty WAYLAND_DISPLAY rely on that difference.
tavro::ui::frame::EnvReader env_of(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    return it == vars.end() ? std::nullopt : std::optional(it->second);
  };
}

// The rows fix an order of precedence. A TAVRO_RENDERER value that matches exactly beats the
// stored setting, the stored setting beats the session, and with Auto the session decides: a
// non-empty WAYLAND_DISPLAY or WAYLAND_SOCKET gives Gpu, otherwise OpenGl, also when just DISPLAY
// is set.
TEST(Renderer, ChoiceByEnvironmentSettingAndSession) {
  using settings::Renderer;
  struct Case {
    std::map<std::string, std::string> env;
    // This is the settings enum, which has an Auto value; the expected result is the toolkit's
    // enum, where the choice has already been made.
    Renderer stored;
    tavro::ui::toolkit::Renderer expected;
  };
  const Case cases[] = {
      {{{"TAVRO_RENDERER", "opengl"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       Renderer::Gpu,
       tavro::ui::toolkit::Renderer::OpenGl},
      {{{"TAVRO_RENDERER", "gpu"}}, Renderer::Opengl, tavro::ui::toolkit::Renderer::Gpu},
      {{{"TAVRO_RENDERER", "OpenGL"}},
       Renderer::Gpu,
       tavro::ui::toolkit::Renderer::Gpu},  // wrong case: ignored
      {{}, Renderer::Opengl, tavro::ui::toolkit::Renderer::OpenGl},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, Renderer::Opengl, tavro::ui::toolkit::Renderer::OpenGl},
      {{}, Renderer::Gpu, tavro::ui::toolkit::Renderer::Gpu},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, Renderer::Auto, tavro::ui::toolkit::Renderer::Gpu},
      {{{"WAYLAND_DISPLAY", ""}, {"WAYLAND_SOCKET", "5"}},
       Renderer::Auto,
       tavro::ui::toolkit::Renderer::Gpu},
      {{{"WAYLAND_DISPLAY", ""}, {"WAYLAND_SOCKET", ""}},
       Renderer::Auto,
       tavro::ui::toolkit::Renderer::OpenGl},
      {{{"DISPLAY", ":0"}}, Renderer::Auto, tavro::ui::toolkit::Renderer::OpenGl},
  };
  // The row index is streamed into the failure message, since the rows carry no names.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(tavro::ui::frame::choose_renderer(cases[i].stored, env_of(cases[i].env)),
              cases[i].expected)
        << i;
  }
}

// Width and height are limited independently: 300 by 200 becomes 640 by 480, while NAN by 900
// becomes 640 by 900. Values that are not finite fall back to the minimum, so INFINITY as a height
// gives 480 and not a huge window.
TEST(Renderer, WindowSizeIsAtLeast640By480AndFixedForScenes) {
  settings::UiSection ui;
  struct Case {
    float w, h;
    int ew, eh;
  };
  const Case cases[] = {{300, 200, 640, 480},
                        {2000, 1200, 2000, 1200},
                        {1280, 820, 1280, 820},
                        {NAN, 900, 640, 900},
                        {-5, INFINITY, 640, 480}};
  for (const auto& c : cases) {
    // Both fields are overwritten for each row, so nothing carries over from the row before in the
    // shared section.
    ui.window_width = c.w;
    ui.window_height = c.h;
    auto o = tavro::ui::frame::window_options(ui, {}, false);
    EXPECT_EQ(o.width, c.ew) << c.w;
    EXPECT_EQ(o.height, c.eh) << c.h;
    EXPECT_EQ(o.min_width, 640);
    EXPECT_EQ(o.min_height, 480);
    EXPECT_TRUE(o.resizable);
    EXPECT_EQ(o.title, "Tavro.AI");
    // With the last argument true the stored size is ignored: all five rows must give the same
    // 1500 by 950.
    auto s = tavro::ui::frame::window_options(ui, {}, true);
    EXPECT_EQ(s.width, 1500);
    EXPECT_EQ(s.height, 950);
    EXPECT_FALSE(s.resizable);
    // The maximum equals the size itself, which pins the scene window in addition to the resizable
    // flag.
    EXPECT_EQ(s.max_size, (std::pair{1500, 950}));
  }
  // The settings file's choice of drawing frames whole reaches the window, for scenes too.
  for (const bool changes_only : {true, false}) {
    tavro::settings::DisplaySection display;
    display.draw_changes_only = changes_only;
    EXPECT_EQ(tavro::ui::frame::window_options(ui, display, false).draw_changes_only, changes_only);
    EXPECT_EQ(tavro::ui::frame::window_options(ui, display, true).draw_changes_only, changes_only);
  }
}

// A headless main window with two auxiliary windows that the test opens and closes.
class AuxWindows : public ::testing::Test {
 protected:
  // Runs one whole frame. Input is queued before the frame begins so that this same frame sees it,
  // then the two windows are drawn in a fixed order, and keyboard_window comes after both, still
  // inside the frame. Tests that count frames depend on one call being exactly one frame.
  void frame(const std::function<void()>& input = {}) {
    if (input) input();
    ui.begin_headless_frame({1200, 800});
    tavro::ui::toolkit::begin_background(ui);
    // The position applies to the next window begun, so it has to stand directly before show;
    // FirstUseEver leaves a window alone once it has a place.
    ImGui::SetNextWindowPos({40, 40}, ImGuiCond_FirstUseEver);
    tavro::ui::frame::aux_window::show(ui, "first", "First", {300, 200}, first_open, std::nullopt,
                                       [&](tavro::ui::toolkit::Context& w) {
                                         // Counting inside the content callback shows whether the
                                         // content really ran, which the open flag alone could not
                                         // prove.
                                         ++first_runs;
                                         tavro::ui::toolkit::button(w, "A");
                                         tavro::ui::toolkit::text_field(w, "Text", text);
                                         tavro::ui::toolkit::button(w, "B");
                                       });
    ImGui::SetNextWindowPos({500, 40}, ImGuiCond_FirstUseEver);
    tavro::ui::frame::aux_window::show(ui, "second", "Second", {300, 200}, second_open,
                                       std::nullopt, [&](tavro::ui::toolkit::Context& w) {
                                         ++second_runs;
                                         // The three buttons give Tab a known order, One, Two,
                                         // Three, which the wrapping test walks in both
                                         // directions.
                                         tavro::ui::toolkit::button(w, "One");
                                         tavro::ui::toolkit::button(w, "Two");
                                         tavro::ui::toolkit::button(w, "Three");
                                       });
    tavro::ui::toolkit::end_background();
    tavro::ui::frame::keyboard_window(ui);
    ui.end_headless_frame();
  }
  // Queues a key going down without a release. Nothing happens until the next frame is drawn, so
  // it is meant to be called from the input callback of frame.
  void press(tavro::ui::toolkit::KeyCode key, tavro::ui::toolkit::Modifiers mods = {}) {
    ui.input().push(tavro::ui::toolkit::KeyEvent{key, true, false, mods});
  }
  // Queues the primary button going down at a point in the coordinates of the 1200 by 800 frame;
  // no release follows.
  void click(tavro::ui::toolkit::Vec2 at) {
    ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
        tavro::ui::toolkit::PointerButton::Primary, true, at, {}});
  }
  // Finds a button by its accessible name, whether or not it has the focus, and returns its id, or
  // 0 when no such button is recorded. The window must have been drawn before, since the lookup
  // reads what the frames recorded.
  tavro::ui::toolkit::Id focused_button(std::string_view name) {
    const auto* n = ui.access().find(tavro::ui::toolkit::Role::Button, name);
    return n ? n->id : 0;
  }

  // Window order, focus and stored requests live in this context from frame to frame. GoogleTest
  // builds a new fixture for every test, so no test inherits them from another.
  tavro::ui::toolkit::Context ui;
  // show takes these flags and clears them when the window is closed; a test may also set them by
  // hand to open or close a window.
  bool first_open = true;
  bool second_open = true;
  int first_runs = 0;
  int second_runs = 0;
  std::string text;
};

TEST_F(AuxWindows, EscapeClosesOnlyTheFrontWindowOnePerPress) {
  frame();
  frame();
  // The second window was drawn last: it lies in front.
  ASSERT_EQ(tavro::ui::frame::aux_windows::front(ui),
            tavro::ui::frame::aux_window::embedded_id("second"));
  // The flag falls in the very frame that receives the key, and one press reaches one window: the
  // first must survive although it is open too.
  frame([&] { press(tavro::ui::toolkit::keys::ESCAPE); });
  EXPECT_TRUE(first_open);
  EXPECT_FALSE(second_open);
  frame();
  frame([&] {
    press(tavro::ui::toolkit::keys::ESCAPE, tavro::ui::toolkit::ctrl_only());
  });  // Ctrl+Esc is not Escape
  EXPECT_TRUE(first_open);
  frame([&] { press(tavro::ui::toolkit::keys::ESCAPE); });
  EXPECT_FALSE(first_open);
  // A closed window's content never runs again.
  const int runs = first_runs;
  // The count was taken after the window had closed, so one more frame must leave it unchanged.
  frame();
  EXPECT_EQ(first_runs, runs);
}

// One Escape closes the window also while its own text field has the keyboard (a field of the
// main window keeps Escape: the whole-frame tests show that).
TEST_F(AuxWindows, EscapeClosesAlsoWhileItsOwnTextFieldHasTheKeyboard) {
  // With the second window closed from the start, the first is the sole auxiliary window and
  // Escape has one possible target.
  second_open = false;
  frame();
  frame();
  // The field's id comes from the accessibility records, so the frames above must have drawn it
  // before this lookup.
  ui.request_focus(ui.access().find(tavro::ui::toolkit::Role::TextField, "Text")->id);
  frame();
  frame();
  // Secures the premise: without it the test could pass while the field never had the keyboard,
  // and would then prove no more than the plain Escape case.
  ASSERT_TRUE(ui.wants_text_input());
  frame([&] { press(tavro::ui::toolkit::keys::ESCAPE); });
  EXPECT_FALSE(first_open);
}

TEST_F(AuxWindows, ACloseRequestIsHonouredWithinTwoFramesOnly) {
  frame();
  frame();
  // The request is made between frames and carried out by the next one, on the window in front,
  // which is the second.
  tavro::ui::frame::aux_window::close_front(ui);
  frame();
  EXPECT_FALSE(second_open);
  EXPECT_TRUE(first_open);
  // A request for a window that is then not drawn expires.
  first_open = false;
  // The request is written straight into the context's memory, stamped with the current frame
  // number. Three frames then pass with the window closed, so it reopens in the fourth frame after
  // the stamp, when the request must have lost its effect.
  ui.memory().put(tavro::ui::toolkit::id(tavro::ui::frame::ids::TO_CLOSE),
                  tavro::ui::frame::CloseRequest{tavro::ui::frame::aux_window::embedded_id("first"),
                                                 ui.frame_number()});
  frame();
  frame();
  frame();
  first_open = true;
  frame();
  EXPECT_TRUE(first_open);
}

TEST_F(AuxWindows, TabWrapsInsideTheWindowThatHasTheKeyboard) {
  frame();
  frame();
  // A click into the second window gives it the keyboard.
  frame([&] { click({520, 120}); });
  // The second window was placed at (500, 40) with a size of 300 by 200, so the click at (520,
  // 120) falls inside it.
  EXPECT_EQ(tavro::ui::frame::aux_windows::keyboard_window_open(ui),
            tavro::ui::frame::aux_window::embedded_id("second"));
  // The ids are read once and compared through the rest of the test, which relies on a button
  // keeping its id from frame to frame.
  const tavro::ui::toolkit::Id one = focused_button("One");
  const tavro::ui::toolkit::Id two = focused_button("Two");
  const tavro::ui::toolkit::Id three = focused_button("Three");
  // Nothing focused yet: Tab goes to the first widget, Shift+Tab from there to the last.
  frame([&] { press(tavro::ui::toolkit::keys::TAB); });
  // A further frame without input follows each Tab before the focus is read, so that the move has
  // taken effect.
  frame();
  EXPECT_EQ(ui.focused_widget(), one);
  frame([&] { press(tavro::ui::toolkit::keys::TAB); });
  frame();
  EXPECT_EQ(ui.focused_widget(), two);
  frame([&] { press(tavro::ui::toolkit::keys::TAB); });
  frame();
  EXPECT_EQ(ui.focused_widget(), three);
  frame([&] { press(tavro::ui::toolkit::keys::TAB); });  // wraps
  frame();
  EXPECT_EQ(ui.focused_widget(), one);
  frame(
      [&] { press(tavro::ui::toolkit::keys::TAB, tavro::ui::toolkit::shift_only()); });  // and back
  frame();
  EXPECT_EQ(ui.focused_widget(), three);
  // Ctrl+Tab is no Tab.
  frame([&] { press(tavro::ui::toolkit::keys::TAB, tavro::ui::toolkit::ctrl_only()); });
  frame();
  EXPECT_EQ(ui.focused_widget(), three);
  // A click on the main window's panels takes the keyboard back to the main window.
  frame([&] { click({1000, 700}); });
  // The point (1000, 700) lies to the right of and below both windows, which end at x 800 and y
  // 240, so it can hit nothing but the main window.
  EXPECT_EQ(tavro::ui::frame::aux_windows::keyboard_window_open(ui), std::nullopt);
}

TEST_F(AuxWindows, AClosedFlagDrawsNothing) {
  first_open = false;
  second_open = false;
  frame();
  frame();
  EXPECT_EQ(first_runs, 0);
  EXPECT_EQ(second_runs, 0);
  EXPECT_FALSE(tavro::ui::frame::aux_windows::any_open(ui));
  // show returns the content's result only when it ran.
  bool open = true;
  // This frame is built by hand, not through the fixture, because the return value of show is what
  // is tested.
  ui.begin_headless_frame({800, 600});
  auto ran = tavro::ui::frame::aux_window::show(ui, "x", "X", {100, 100}, open, std::nullopt,
                                                [](tavro::ui::toolkit::Context&) { return 42; });
  bool closed = false;
  // The content would return 7, but a false flag means it never runs, so the caller gets nullopt
  // and can tell "not drawn" from any real result.
  auto skipped = tavro::ui::frame::aux_window::show(ui, "y", "Y", {100, 100}, closed, std::nullopt,
                                                    [](tavro::ui::toolkit::Context&) { return 7; });
  ui.end_headless_frame();
  EXPECT_EQ(ran, 42);
  EXPECT_EQ(skipped, std::nullopt);
}

// The frame numbers are passed in by hand here, so gaps between frames can be tested without
// drawing anything.
TEST(AuxWindowBookkeeping, ShownOwnWindowsAndChords) {
  tavro::ui::toolkit::Context ui;
  // The same name gives different ids for the native and the embedded form, so state kept under
  // one is not found under the other.
  const tavro::ui::toolkit::Id w = tavro::ui::frame::aux_window::native_id("logs");
  EXPECT_NE(w, tavro::ui::frame::aux_window::embedded_id("logs"));
  // The call also records the frame it is given. It returns true when the window was not shown in
  // the frame just before: 10 is the first showing, 11 follows 10, and 13 comes after a missing
  // 12.
  EXPECT_TRUE(tavro::ui::frame::frame::aux_window_shown(ui, w, 10));  // opening
  EXPECT_FALSE(
      tavro::ui::frame::frame::aux_window_shown(ui, w, 11));          // drawn in the previous frame
  EXPECT_TRUE(tavro::ui::frame::frame::aux_window_shown(ui, w, 13));  // reopened after a gap
  EXPECT_FALSE(tavro::ui::frame::frame::separate_windows(ui));
  tavro::ui::frame::frame::set_separate_windows(ui, true);
  EXPECT_TRUE(tavro::ui::frame::frame::separate_windows(ui));
  // Empty until chords have been set; the dereferences below are valid because set_close_chords
  // runs first.
  EXPECT_FALSE(tavro::ui::frame::aux_window::close_chord_pressed(ui));
  const tavro::ui::frame::Chord ctrl_w{'w', tavro::ui::toolkit::ctrl_only()};
  tavro::ui::frame::aux_window::set_close_chords(ui, {ctrl_w});
  // The chord is known but no key is queued, so nothing may match yet.
  EXPECT_FALSE(tavro::ui::frame::input::consume_chords(
      ui, *tavro::ui::frame::aux_window::close_chord_pressed(ui)));
  ui.input().push(tavro::ui::toolkit::KeyEvent{'w', true, false, tavro::ui::toolkit::ctrl_only()});
  EXPECT_TRUE(tavro::ui::frame::input::consume_chords(
      ui, *tavro::ui::frame::aux_window::close_chord_pressed(ui)));
  // An empty list of chords matches nothing.
  EXPECT_FALSE(tavro::ui::frame::input::consume_chords(ui, {}));
  // The keyboard held in this window this frame keeps Escape from closing anything.
  ui.input().push(tavro::ui::toolkit::KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, false, {}});
  tavro::ui::frame::input::hold_keyboard(ui);
  // Escape is queued, yet it is refused with either value of the last argument while the hold is
  // in force.
  EXPECT_FALSE(tavro::ui::frame::input::take_escape(ui, false));
  EXPECT_FALSE(tavro::ui::frame::input::take_escape(ui, true));
  // An empty frame is enough to end the hold. Escape is queued anew afterwards, so the result does
  // not depend on the earlier key press surviving the frame.
  ui.begin_headless_frame({100, 100});
  ui.end_headless_frame();  // the mark lasts one frame
  ui.input().push(tavro::ui::toolkit::KeyEvent{tavro::ui::toolkit::keys::ESCAPE, true, false, {}});
  EXPECT_TRUE(tavro::ui::frame::input::take_escape(ui, false));
}

TEST(Section, EmptyListsHaveNoHeadingAndAClickFlipsTheFlagOnce) {
  tavro::ui::toolkit::Context ui;
  bool folded = false;
  std::vector<std::string> none;
  std::vector<std::string> some{"/home/a", "/home/b"};
  // The callback adds to this in every frame, so it is a running total; it is set back to 0 before
  // the folded frame is counted.
  int rows = 0;
  // A click spans two calls. The press is queued before this frame and the release after it has
  // ended, so the release is seen by the next frame, and a call without a click must follow before
  // the flag can be checked.
  auto frame = [&](const std::vector<std::string>& entries,
                   std::optional<tavro::ui::toolkit::Vec2> click = {}) {
    if (click)
      ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
          tavro::ui::toolkit::PointerButton::Primary, true, *click, {}});
    ui.begin_headless_frame({400, 300});
    // Position and size are set in every frame, which keeps the heading at the same spot for the
    // clicks.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({300, 200});
    ImGui::Begin("Places");
    // The callback receives the whole list at once, not entry by entry, hence the addition of its
    // size.
    tavro::ui::frame::places::section<std::string>(
        ui, "Recent", folded, entries,
        [&](const std::vector<std::string>& e) { rows += static_cast<int>(e.size()); });
    ImGui::End();
    ui.end_headless_frame();
    if (click) {
      ui.input().push(tavro::ui::toolkit::PointerButtonEvent{
          tavro::ui::toolkit::PointerButton::Primary, false, *click, {}});
    }
  };
  frame(none);
  EXPECT_EQ(ui.access().find(tavro::ui::toolkit::Role::Heading, "Recent"), nullptr);
  EXPECT_EQ(rows, 0);
  frame(some);
  const auto* heading = ui.access().find(tavro::ui::toolkit::Role::Heading, "Recent");
  ASSERT_TRUE(heading);
  // Compared with true and not just tested for a value, because a node can also record no expanded
  // state at all.
  EXPECT_EQ(heading->expanded, true);
  EXPECT_EQ(rows, 2);
  // The centre is copied out here and used for both clicks; folding hides the rows but does not
  // move the heading.
  const tavro::ui::toolkit::Vec2 at = heading->bounds.center();
  // The pointer is moved first and one frame drawn, so that it already rests on the heading when
  // the press arrives.
  ui.input().push(tavro::ui::toolkit::PointerMoved{at});
  frame(some);
  frame(some, at);
  frame(some);
  EXPECT_TRUE(folded);
  rows = 0;
  frame(some);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(ui.access().find(tavro::ui::toolkit::Role::Heading, "Recent")->expanded, false);
  // The same sequence again must unfold the section: a flag that flipped twice per click would
  // have failed one of the two halves.
  frame(some);
  frame(some, at);
  frame(some);
  EXPECT_FALSE(folded);
}

// A uniform picture with four bytes per pixel, so 4 by 3 gives 48 bytes. The width is widened to
// size_t before multiplying, which keeps the product out of 32-bit arithmetic.
tavro::ui::toolkit::Picture picture(std::uint32_t w, std::uint32_t h) {
  tavro::ui::toolkit::Picture p{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 200)};
  return p;
}

TEST(Scenes, PathsAndPngWriting) {
  EXPECT_EQ(tavro::ui::frame::scenes::png_path("/out", 20), fs::path("/out/install-progress.png"));
  EXPECT_EQ(tavro::ui::frame::scenes::png_path("/out", 0), fs::path("/out/main.png"));
  EXPECT_EQ(tavro::ui::frame::scenes::png_path("/out", 30), fs::path("/out/logs.png"));
  TempDir t("tavro-shell");
  auto short_one = picture(4, 3);
  // Drops one pixel, leaving 44 bytes where 4 by 3 needs 48.
  short_one.rgba.resize(short_one.rgba.size() - 4);
  EXPECT_EQ(tavro::ui::frame::scenes::write_png(short_one, t.path() / "a.png"),
            "the screenshot's size does not match its pixels");
  // The size is checked before the file is created, so a refused picture leaves nothing behind on
  // disk.
  EXPECT_FALSE(fs::exists(t.path() / "a.png"));
  // write_png returns the error text, and nullopt means success.
  EXPECT_EQ(tavro::ui::frame::scenes::write_png(picture(4, 3), t.path() / "b.png"), std::nullopt);
  png_image image{};
  // libpng's simplified interface needs the version set and the other fields zeroed before reading
  // begins.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, (t.path() / "b.png").c_str()), 0);
  EXPECT_EQ(image.width, 4u);
  EXPECT_EQ(image.height, 3u);
  // Reading was begun for the header alone and never finished, so the reader's memory has to be
  // released explicitly.
  png_image_free(&image);
  auto err = tavro::ui::frame::scenes::write_png(picture(2, 2), t.path() / "missing" / "c.png");
  ASSERT_TRUE(err);
  // rfind with position 0 tests for a prefix: the message must start with the path and a colon,
  // while the reason after it is left open.
  EXPECT_EQ(err->rfind((t.path() / "missing" / "c.png").string() + ": ", 0), 0u) << *err;
}

// A host with two scenes that writes each call into a log, so the test can check which calls the
// driver makes and in what order.
struct FakeScenes final : tavro::ui::frame::SceneHost {
  bool has_scene(std::uint8_t s) const override {
    return s == tavro::ui::frame::SCENE_MAIN || s == tavro::ui::frame::SCENE_LOGS;
  }
  void enter_scene(tavro::ui::toolkit::Context&, std::uint8_t s) override {
    log.push_back("enter " + std::to_string(s));
  }
  void leave_scene(tavro::ui::toolkit::Context&, std::uint8_t s) override {
    log.push_back("leave " + std::to_string(s));
  }
  void stage_offer(tavro::ui::toolkit::Context&) override { log.push_back("offer"); }
  std::vector<std::string> log;
};

TEST(SceneDriver, WalksTheScenesWaitsForLatePicturesAndClosesOnce) {
  TempDir t("tavro-shell");
  tavro::ui::toolkit::Context ui;
  FakeScenes host;
  // The folder "shots" does not exist yet; the files found in it at the end show that the driver
  // made it.
  tavro::ui::frame::SceneDriver driver(t.path() / "shots");
  int closes = 0;
  int shots = 0;
  std::vector<tavro::ui::toolkit::ScreenshotCallback> pending;
  // Sixty frames are a bound for a driver that never finishes; the state check after the loop
  // tells a real end from running out of frames.
  for (int frame = 0; frame < 60 && driver.state() != tavro::ui::frame::SceneDriver::State::Done;
       ++frame) {
    driver.step(ui, host);
    // Taking the commands also empties the queue, so each one is counted once.
    for (auto& c : ui.take_commands()) {
      if (std::holds_alternative<tavro::ui::toolkit::command::Close>(c)) ++closes;
      if (auto* s = std::get_if<tavro::ui::toolkit::command::Screenshot>(&c)) {
        ++shots;
        // The callback is kept and called in a later frame, which makes the driver wait for its
        // picture.
        pending.push_back(s->deliver);
      }
    }
    // The picture arrives two frames after it was asked for.
    if (!pending.empty() && frame % 3 == 2) {
      // At most one picture is handed over, the oldest first, in frames 2, 5, 8 and so on.
      pending.front()(picture(8, 6));
      pending.erase(pending.begin());
    }
  }
  EXPECT_EQ(driver.state(), tavro::ui::frame::SceneDriver::State::Done);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(shots, 2);
  // The main scene, number 0, is left without having been entered, since the window starts out in
  // it. Scene 30 follows directly because the host has none of those in between.
  EXPECT_EQ(host.log, (std::vector<std::string>{"offer", "leave 0", "enter 30", "leave 30"}));
  EXPECT_TRUE(fs::exists(t.path() / "shots" / "main.png"));
  EXPECT_TRUE(fs::exists(t.path() / "shots" / "logs.png"));
  EXPECT_EQ(driver.written().size(), 2u);
  // After Done nothing more happens.
  driver.step(ui, host);
  EXPECT_TRUE(std::none_of(ui.take_commands().begin(), ui.take_commands().end(),
                           [](auto&) { return true; }));
}

TEST(SettingsApply, ThemeSeparateWindowsAndUnknownNames) {
  tavro::ui::toolkit::Context ui;
  settings::Settings s;
  s.display.interface_theme = "high-contrast";  // hyphens: unknown, the default theme
  s.display.separate_windows = true;
  s.display.interface_scale = 0.2F;
  tavro::ui::frame::apply_interface(s, ui);
  EXPECT_EQ(tavro::ui::toolkit::theme_chrome(ui),
            tavro::ui::toolkit::palette(tavro::ui::toolkit::InterfaceTheme::BlenderDark).chrome);
  EXPECT_TRUE(tavro::ui::frame::frame::separate_windows(ui));
  // A scale of 0.2 is raised to the smallest zoom, 0.5.
  EXPECT_EQ(ui.zoom(), 0.5F);
  // The activity style is stored under its id even though the test never sets one, so code that
  // draws can read it from memory.
  ASSERT_TRUE(ui.memory().get<settings::ActivityStyle>(
      tavro::ui::toolkit::id(tavro::ui::frame::ANIMATION_STYLE_ID)));
  s.display.interface_theme = "light";
  s.display.accent_color = "#e03030";
  // The same settings are applied again to the same context, so the new theme has to replace the
  // old one completely.
  tavro::ui::frame::apply_interface(s, ui);
  EXPECT_TRUE(tavro::ui::toolkit::theme_colors(ui).light);
  EXPECT_EQ(tavro::ui::toolkit::theme_chrome(ui).accent, tavro::ui::toolkit::rgb(0xe0, 0x30, 0x30));
  s.display.accent_color = "not a colour";
  tavro::ui::frame::apply_interface(s, ui);
  // An unreadable colour falls back to the light theme's own accent; the red from the previous
  // call must not linger.
  EXPECT_EQ(tavro::ui::toolkit::theme_chrome(ui).accent,
            tavro::ui::toolkit::palette(tavro::ui::toolkit::InterfaceTheme::Light).accent);
}

}  // namespace

namespace queries {

using namespace tavro;
constexpr tavro::ui::toolkit::KeyCode LALT = 0x400000E2;

// Modifiers default to none, so a release of Alt is described without the Alt modifier while its
// press carries it.
tavro::ui::toolkit::KeyEvent key(tavro::ui::toolkit::KeyCode k, bool pressed,
                                 tavro::ui::toolkit::Modifiers m = {}) {
  return {k, pressed, false, m};
}
tavro::ui::toolkit::Modifiers alt() { return {.alt = true}; }

// Frames of input; returns whether the Alt tap fired in the last one.
bool tapped(const std::vector<std::vector<tavro::ui::toolkit::InputEvent>>& frames) {
  // Context and tap state are new for every call, so one sequence cannot influence the next.
  tavro::ui::toolkit::Context ui;
  tavro::ui::frame::input::AltTapState state;
  bool last = false;
  for (const auto& events : frames) {
    for (const auto& e : events) ui.input().push(e);
    // Overwritten in every frame: a tap counts only if it fires in the last one. The question is
    // asked after the events are queued and before end_frame closes the input, with the same state
    // carried through.
    last = tavro::ui::frame::input::alt_tapped(ui, state);
    ui.input().end_frame();
  }
  return last;
}

TEST(Queries, AltTapOnlyWhenAltIsPressedAndReleasedAlone) {
  const tavro::ui::toolkit::InputEvent alt_down = key(LALT, true, alt());
  const tavro::ui::toolkit::InputEvent alt_up = key(LALT, false);
  EXPECT_TRUE(tapped({{alt_down}, {alt_up}}));
  EXPECT_TRUE(tapped({{alt_down}, {}, {alt_up}}));
  // Alt, a letter, release: no tap.
  EXPECT_FALSE(tapped({{alt_down}, {key('g', true, alt())}, {alt_up}}));
  // Alt with Shift: no tap.
  EXPECT_FALSE(tapped({{alt_down, key(0x400000E1, true, {.alt = true, .shift = true})}, {alt_up}}));
  // While a mouse button is held: no tap.
  const tavro::ui::toolkit::InputEvent press = tavro::ui::toolkit::PointerButtonEvent{
      tavro::ui::toolkit::PointerButton::Primary, true, {1, 1}, {}};
  // The button is pressed in the first frame and never released, so it is still down when Alt is
  // let go two frames later.
  EXPECT_FALSE(tapped({{press}, {alt_down}, {alt_up}}));
  // Typed text in between: no tap.
  EXPECT_FALSE(tapped({{alt_down}, {tavro::ui::toolkit::TextEvent{"x"}}, {alt_up}}));
}

TEST(Queries, EscapeHeldMenuRectAndPasses) {
  tavro::ui::toolkit::Context ui;
  EXPECT_FALSE(tavro::ui::frame::input::escape_held(ui));
  // The answer follows the queued press and release at once; no frame has to be drawn in between.
  ui.input().push(key(tavro::ui::toolkit::keys::ESCAPE, true));
  EXPECT_TRUE(tavro::ui::frame::input::escape_held(ui));
  ui.input().push(key(tavro::ui::toolkit::keys::ESCAPE, false));
  EXPECT_FALSE(tavro::ui::frame::input::escape_held(ui));
  ui.input().push(key(tavro::ui::toolkit::keys::ESCAPE, true, tavro::ui::toolkit::ctrl_only()));
  EXPECT_FALSE(tavro::ui::frame::input::escape_held(ui));

  EXPECT_FALSE(tavro::ui::frame::menu_bar::stored_rect(ui));
  tavro::ui::frame::gui_memory::put_rect(
      ui, tavro::ui::toolkit::id(tavro::ui::frame::menu_bar::RECT_ID), {{0, 0}, {800, 22}});
  // The rectangle is given as its minimum and maximum corners, so max.y is the 22 stored above.
  EXPECT_EQ(tavro::ui::frame::menu_bar::stored_rect(ui)->max.y, 22);

  const tavro::ui::toolkit::Id menu = tavro::ui::toolkit::id("board context menu");
  // Stores the new pass number for the menu and returns the one before: nothing for the first call
  // with 4, then 4 for the call with 9.
  EXPECT_EQ(tavro::ui::frame::context_menu::swap_pass(ui, menu, 4), std::nullopt);
  EXPECT_EQ(tavro::ui::frame::context_menu::swap_pass(ui, menu, 9), 4u);
}

TEST(Queries, ComboStatesReportWhetherTheListIsOpen) {
  tavro::ui::toolkit::Context ui;
  tavro::ui::frame::access::register_combo_states(ui);
  tavro::ui::toolkit::Id combo = 0;
  bool open_it = false;
  // The list is closed in frames 0 and 1 and open in 2 and 3, so both states are seen and each has
  // to last more than one frame.
  for (int frame = 0; frame < 4; ++frame) {
    ui.begin_headless_frame({400, 300});
    ImGui::Begin("Form");
    if (frame == 2) open_it = true;
    if (open_it) {
      // Opens the list without a click by rebuilding the id that BeginCombo gives its popup. It
      // must run inside the same window, so that GetID gives the combo's own id, and before
      // BeginCombo, so that the list is open in this very frame.
      ImGui::OpenPopup(ImHashStr("##ComboPopup", 0, ImGui::GetID("Theme")));
    }
    if (ImGui::BeginCombo("Theme", "Dark")) ImGui::EndCombo();
    // Refers to the item drawn last, as GetItemID does below, so no other widget may come between
    // the combo and these calls.
    tavro::ui::toolkit::record_last_item(ui, tavro::ui::toolkit::Role::ComboBox, "Theme", true,
                                         true);
    combo = ImGui::GetItemID();
    tavro::ui::frame::access::mark_live_polite(ui, combo);
    ImGui::End();
    ui.end_headless_frame();
    const auto* node = ui.access().find(combo);
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->opens_list_popup);
    EXPECT_TRUE(node->live_polite);
    EXPECT_EQ(node->expanded, frame >= 2) << frame;
  }
  // Four frames have recorded the same combo, yet it is listed once.
  EXPECT_EQ(tavro::ui::frame::access::combo_box_nodes(ui),
            (std::vector<tavro::ui::toolkit::Id>{combo}));
}

}  // namespace queries
