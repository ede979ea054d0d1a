#pragma once
// tests/support/gui_harness.h: the whole program's frame without a window, for tests of what the
// interface does frame by frame.
//
// A GuiHarness owns an App harness (its fakes: clock, engine, clipboard, dialogs, log capture),
// the frame client the program runs (AppFrameClient, which builds the App from the harness's
// start-up record and services), the Frame around it and a headless GUI context. `frame()` runs
// one whole frame as the window would: the fonts asked for since the last frame, this frame's
// input, the logic step, the drawing step, the end of the pass; then it keeps what the frame
// left: the window commands, the access tree and the text that was painted.
//
//   gui_testing::GuiHarness g;
//   g.harness().startup.sgf = g.harness().write_file("g.sgf", record);   // before start()
//   g.start();                         // builds the client; applies the settings at start
//   g.frames(3);
//   g.press("Right");  g.frame();      // input is queued for the next frame
//   EXPECT_TRUE(g.click_text("Help")); // pointer over the painted word, press, release
//   EXPECT_TRUE(g.painted("Logs"));
//   EXPECT_EQ(g.titles().back(), "g.sgf - Tavro.AI");
//
// Input: `press`/`key`/`type`/`wheel`/`move`/`drop_files` queue events for the next frame (a key
// press there, its release the frame after, as a real keyboard gives them); `click`,
// `click_text`, `click_at` and `drag` run the frames they need themselves. Output, of the last
// frame: `commands()`, `access()`/`find()`, `painted_runs()`/`painter_text()`/`painted()`; over
// the whole run: `titles()`, `closed()`, `frame_count()`.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/harness.h"
#include "ui/toolkit/access.h"
#include "ui/toolkit/access_publisher.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/input_queue.h"

namespace tavro::ui::frame {
class Frame;
}  // namespace tavro::ui::frame

namespace tavro::ui::shell {
class AppFrameClient;
struct InterfaceStates;  // ui/shell/interface_states.h
}  // namespace tavro::ui::shell

namespace tavro::gui_testing {

struct GuiOptions {
  // The main window's inner size in points.
  ui::toolkit::Vec2 window{1500, 950};
  // Builds the program's own font atlas (the fonts module's faces, CJK included) when the
  // settings ask for fonts, so that text is measured and painted as in the window; off, the
  // toolkit's built-in font draws everything (much faster to start).
  bool real_fonts = false;
  // The documented-scene mode's output folder (the frame then drives the scenes).
  std::optional<std::filesystem::path> screenshots;
  // Time the fake clock moves on with every frame (zero: the test moves it).
  std::chrono::milliseconds clock_step{0};
  // Reads the painted text back after every frame (off for benchmarks: it costs a walk of the
  // draw data).
  bool read_text = true;
  app::harness::HarnessOptions harness;
};

// A run of text painted in one line of one layer, with the box of each character (spaces get the
// gap they stand in).
struct PaintedRun {
  std::string layer;  // the ImGui window that drew it ("##tavro_background", "Logs###logs", ...)
  std::string text;   // UTF-8
  ui::toolkit::Rect bounds;
  std::vector<ui::toolkit::Rect> chars;  // one per code point of `text`
  float size = 0;                        // the font size it was drawn at
  std::uint8_t alpha = 255;              // the opacity of its first glyph
};

class GuiHarness {
 public:
  explicit GuiHarness(GuiOptions options = {});
  ~GuiHarness();
  GuiHarness(const GuiHarness&) = delete;
  GuiHarness& operator=(const GuiHarness&) = delete;

  // The App harness: set its start-up record and fakes before start().
  app::harness::Harness& harness() { return harness_; }
  // Builds the frame client over the harness's start-up record and services, applies the
  // settings at start and adopts the client's App into the harness. A second call starts over.
  GuiHarness& start();
  [[nodiscard]] bool started() const { return client_ != nullptr; }

  [[nodiscard]] app::core::Inside& app();
  // The interface's own state the client keeps beside the App (the dock's, the status's). Both
  // count as a change of the App's (the next frame draws every area).
  [[nodiscard]] ui::shell::InterfaceStates& ui_states();
  [[nodiscard]] ui::shell::AppFrameClient& client() { return *client_; }
  [[nodiscard]] ui::frame::Frame& frame_runner() { return *frame_; }
  [[nodiscard]] ui::toolkit::Context& ui() { return *ui_; }

  // Drawing of the test's own, run in every frame's drawing step after the program's passes and
  // before the frame hands its input to the App (a text field to type into, say); replaces the
  // previous one, none removes it.
  void on_draw(std::function<void(ui::toolkit::Context&)> draw);
  // Hands each frame's accessibility tree to `publisher` (a screen readers' bridge) and the
  // default actions it took to the next pass, as the window does; null: to none.
  void set_access_publisher(ui::toolkit::AccessPublisher* publisher) { publisher_ = publisher; }

  // ---- frames ----
  // One whole frame (starts the client first when start() was not called).
  void frame();
  void frames(int n);
  // Frames until the predicate holds after one; false when `limit` frames did not do it. Frames
  // pause 1 ms of real time between them so that background jobs can finish.
  bool frames_until(const std::function<bool()>& done, int limit = 2000);
  // The exit path of the window: Frame::on_exit (the client's exit save and engine shutdown).
  void exit();

  // ---- input for the next frame ----
  // A chord text ("Ctrl+S", "Shift+Left", "?"); throws std::invalid_argument for a text that is
  // no chord or a key without an SDL code.
  void press(std::string_view chord);
  // A key event as the windowing layer would give it; a press gets its release a frame later.
  void key(ui::toolkit::KeyEvent event);
  void type(std::string_view text);
  void move(ui::toolkit::Vec2 to);
  void wheel(ui::toolkit::Vec2 delta);
  void drop_files(const std::vector<std::filesystem::path>& files);
  void focus_lost();
  // The main window's inner size in points from the next frame on.
  void resize(ui::toolkit::Vec2 window) { options_.window = window; }
  // Any other event, as it comes.
  void push(ui::toolkit::InputEvent event);
  // Answers the pastes the clipboard was asked for with the text, as the window does on a later
  // frame; how many were waiting.
  int paste_text(const std::string& text);

  // ---- input that arrives together ----
  // Events delivered in one batch, as a touchpad tap or a test tool gives them: they wait in the
  // window's input queue (input_queue.h), which hands each frame the run the toolkit reads as one
  // state, as the window does. `settle` then draws the frames the window would.
  void batch(std::vector<ui::toolkit::InputEvent> events);
  // A click whose move, press and release arrive together.
  void tap_at(ui::toolkit::Vec2 at,
              ui::toolkit::PointerButton button = ui::toolkit::PointerButton::Primary);
  // A key chord ("Ctrl+A", "End") pressed and released in one batch.
  void tap_key(std::string_view chord);
  // Whether the window would draw another frame now without further input: queued input waits or
  // was just taken, a window or table is still laying itself out, or the last frame asked for
  // one at once.
  [[nodiscard]] bool frame_due() const;
  // Frames while one is due, at most `limit`; how many ran.
  int settle(int limit = 60);
  [[nodiscard]] const ui::toolkit::InputQueue& input_queue() const { return input_queue_; }

  // ---- pointer gestures (they run frames) ----
  // Clicks the centre of the first node of the last frame's access tree with the role and name;
  // false (and no frame) when there is none.
  [[nodiscard]] bool click(ui::toolkit::Role role, std::string_view name);
  // Clicks the middle of the first painted occurrence of the text in the last frame; false when
  // nothing painted it.
  [[nodiscard]] bool click_text(std::string_view text);
  // Pointer there, pressed in one frame and released in the next.
  void click_at(ui::toolkit::Vec2 at,
                ui::toolkit::PointerButton button = ui::toolkit::PointerButton::Primary);
  // Pressed at `from`, moved in `steps` frames to `to`, released there.
  void drag(ui::toolkit::Vec2 from, ui::toolkit::Vec2 to, int steps = 4);

  // ---- what the last frame left ----
  [[nodiscard]] const std::vector<ui::toolkit::WindowCommand>& commands() const {
    return commands_;
  }
  [[nodiscard]] const ui::toolkit::AccessTree& access() const;
  [[nodiscard]] const ui::toolkit::AccessNode* find(ui::toolkit::Role role,
                                                    std::string_view name) const;
  [[nodiscard]] const std::vector<PaintedRun>& painted_runs() const { return runs_; }
  // The painted runs, one line each in paint order: "<layer>: <text>".
  [[nodiscard]] std::string painter_text() const;
  // Whether some run of the last frame contains the text.
  [[nodiscard]] bool painted(std::string_view text) const;
  // The box of the first painted occurrence of the text.
  [[nodiscard]] std::optional<ui::toolkit::Rect> painted_at(std::string_view text) const;
  // Whether the last frame asked for another one (at once or later).
  [[nodiscard]] bool repaint_asked() const { return repaint_asked_; }
  // How long after the end of the last frame the next one was asked for (zero: at once).
  [[nodiscard]] std::optional<std::chrono::milliseconds> repaint_delay() const {
    return repaint_delay_;
  }

  // ---- over the whole run ----
  [[nodiscard]] const std::vector<std::string>& titles() const { return titles_; }
  [[nodiscard]] bool closed() const { return closed_; }
  [[nodiscard]] std::uint64_t frame_count() const { return frame_count_; }
  [[nodiscard]] int discarded() const { return discarded_; }

 private:
  void apply_pending_fonts();
  void read_painted();
  void take_commands();
  struct Glyphs;
  class Drawing;

  GuiOptions options_;
  app::harness::Harness harness_;
  std::unique_ptr<ui::toolkit::Context> ui_;
  ui::toolkit::AccessPublisher* publisher_ = nullptr;
  std::unique_ptr<ui::shell::AppFrameClient> client_;
  std::unique_ptr<Drawing> drawing_;
  std::unique_ptr<ui::frame::Frame> frame_;
  std::function<void(ui::toolkit::Context&)> on_draw_;
  std::optional<ui::toolkit::FontDefinitions>
      fonts_;                       // the faces the atlas was built from (kept alive)
  std::shared_ptr<Glyphs> glyphs_;  // the atlas's glyphs by texture corner
  std::deque<std::vector<ui::toolkit::InputEvent>> queued_;
  ui::toolkit::InputQueue input_queue_;
  std::vector<ui::toolkit::WindowCommand> commands_;
  std::vector<PaintedRun> runs_;
  std::vector<std::string> titles_;
  ui::toolkit::Vec2 pointer_{-1, -1};
  bool closed_ = false;
  bool exited_ = false;
  bool repaint_asked_ = false;
  std::optional<std::chrono::milliseconds> repaint_delay_;
  std::uint64_t frame_count_ = 0;
  int discarded_ = 0;
};

}  // namespace tavro::gui_testing
