#pragma once
// tests/support/window_run.h: the program in a real window, for the tests where the window itself
// matters (pixels, the renderer, native windows). They run under a display (CI: xvfb-run).
//
// - ProgramRun starts the built `tavro` with a home, runtime and data folder of its own and its
//   output captured, and reads its log fields and memory figures.
// - WindowRun is one `tavro --screenshots` run shared by every test of a binary (started on the
//   first shoot): `shoot(scene)` gives the documented scene's picture read back from its PNG, with
//   pixel probes.
// - LiveWindow is the App in a real window inside the test process: the harness's fakes, the
//   frame client, the toolkit's host; a script runs in each frame.
//
//   const Shot* main = WindowRun::shared().shoot("main");
//   ASSERT_NE(main, nullptr);
//   EXPECT_GT(main->region_mean({{0, 0}, {1500, 20}})[3], 0);
//
//   LiveWindow w;
//   w.harness().startup.sgf = ...;
//   w.run([&](gui::Context& ui, int frame) { return frame < 10; });   // false closes the window

#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/harness.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::toolkit {
class Host;
}
namespace tavro::ui::shell {
struct InterfaceStates;  // ui/shell/interface_states.h
}

namespace tavro::gui_testing {

// A picture, RGBA rows top to bottom.
struct Shot {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel's red, green, blue and alpha; zeros outside the picture.
  [[nodiscard]] std::array<std::uint8_t, 4> pixel(int x, int y) const;
  // The mean of each channel over the rectangle (clipped to the picture; zeros when empty).
  [[nodiscard]] std::array<double, 4> region_mean(const ui::toolkit::Rect& r) const;
  // Whether every pixel is the same.
  [[nodiscard]] bool blank() const;
};

// Reads an 8-bit PNG (any colour type) as RGBA; none when the file is no readable PNG.
std::optional<Shot> read_png(const std::filesystem::path& path);
// The number after "<field>=" in the first line holding `line` (the log's key=value fields).
std::optional<double> log_field(std::string_view log, std::string_view line,
                                std::string_view field);
// The peak resident size (VmHWM) of a running process in KiB.
std::optional<std::uint64_t> peak_resident_kb(pid_t pid);

// The built program (tavro, from the build tree).
std::filesystem::path program_path();

class ProgramRun {
 public:
  // Starts `tavro` with the arguments; `env` adds to or replaces the run's environment (HOME,
  // XDG_RUNTIME_DIR, TMPDIR in a folder of its own, TAVRO_LOG=debug, the display's variables).
  explicit ProgramRun(std::vector<std::string> args, std::map<std::string, std::string> env = {});
  ~ProgramRun();  // kills the program when it still runs; removes its folders
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // The folder the run's folders are in (home/, run/, data/ below it).
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  [[nodiscard]] std::filesystem::path data_dir() const { return root_ / "data"; }
  [[nodiscard]] pid_t pid() const { return pid_; }
  [[nodiscard]] bool started() const { return pid_ > 0; }
  // When the program was started (just before its process was made).
  [[nodiscard]] std::chrono::steady_clock::time_point spawned_at() const { return spawned_at_; }

  // The exit status (128 + signal for a signal), waiting at most `limit`; none while it runs.
  std::optional<int> wait(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Waits until standard output (the log lines) holds the text; false when the limit passed or
  // the program ended without it.
  bool wait_for_log(std::string_view text,
                    std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Ends the program as a desktop session would (SIGTERM) and waits for it.
  std::optional<int> stop(std::chrono::milliseconds limit = std::chrono::seconds(10));
  [[nodiscard]] std::string out() const;
  [[nodiscard]] std::string err() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path out_;
  std::filesystem::path err_;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point spawned_at_;
  std::optional<int> status_;
};

class WindowRun {
 public:
  // The run shared by the tests of this process, started on first use.
  static WindowRun& shared();
  // The documented scene's picture as the program drew it; none when it did not draw the scene.
  const Shot* shoot(std::string_view scene);
  // The run's log lines (standard output) and exit status.
  [[nodiscard]] const std::string& log();
  [[nodiscard]] std::optional<int> status();

 private:
  WindowRun() = default;
  void ensure_run();
  bool ran_ = false;
  std::string log_;
  std::optional<int> status_;
  std::map<std::string, Shot, std::less<>> shots_;
};

// The App in a real window of this process.
// The start of a stretch in which a settled LiveWindow draws nothing, for its script: called in
// each frame until it answers true, the frame that begins the stretch. Until then it asks for a
// frame every 100 ms. It answers true once `settled` holds (the script's own conditions) and the
// host's fonts are settled (a bake runs on a worker below the window's priority, on a loaded
// machine for seconds), in the frame after the one that found that, asked for at once: a frame the
// program drew (the fonts' last bake installed) just before the script's own request fell due
// leaves that request held, and the frame after takes it with it.
class IdleStart {
 public:
  bool begins(ui::toolkit::Context& ui, const ui::toolkit::Host& host, bool settled);

 private:
  std::optional<std::chrono::steady_clock::time_point> asked_;
  bool next_ = false;
};

class LiveWindow {
 public:
  explicit LiveWindow(app::harness::HarnessOptions options = {});
  ~LiveWindow();
  LiveWindow(const LiveWindow&) = delete;
  LiveWindow& operator=(const LiveWindow&) = delete;

  // Set the start-up record and the fakes here before run(). The App runs on the real clocks, not
  // the harness's fake one.
  app::harness::Harness& harness() { return harness_; }
  // Opens the window (at the settings' stored size; `screenshots` gives the scene mode's fixed
  // size and drives the scenes into the folder), builds the client and runs frames until the
  // script returns false, the program closes the window, or `limit` passes. The script runs after
  // each frame's drawing step with the main window's context and the frame's number (from 0). The
  // window asks for no frames of its own: scripts that want frames call ui.request_repaint().
  // Returns the loop's status; an error text when the window or client cannot be opened.
  std::expected<int, std::string> run(
      const std::function<bool(ui::toolkit::Context& ui, int frame)>& script,
      std::chrono::milliseconds limit = std::chrono::seconds(30),
      std::optional<std::filesystem::path> screenshots = std::nullopt);
  // The window commands of each frame, in order ("SetTitle x", "Close", "Focus", ...).
  [[nodiscard]] const std::vector<std::string>& command_log() const { return command_log_; }
  // The frames drawn and the host's CPU time of the last one.
  [[nodiscard]] int frames() const { return frames_; }
  [[nodiscard]] double last_frame_ms() const { return last_frame_ms_; }
  // The App while run() runs (the script may use it); null otherwise.
  [[nodiscard]] app::core::Inside* app() { return app_ ? &*app_ : nullptr; }
  // The interface's own state beside it, likewise.
  [[nodiscard]] ui::shell::InterfaceStates* ui_states() { return ui_states_; }
  // The window's host, likewise.
  [[nodiscard]] ui::toolkit::Host* host() { return host_; }

 private:
  app::harness::Harness harness_;
  std::vector<std::string> command_log_;
  int frames_ = 0;
  double last_frame_ms_ = 0;
  std::optional<app::core::Inside> app_;
  ui::shell::InterfaceStates* ui_states_ = nullptr;
  ui::toolkit::Host* host_ = nullptr;
};

}  // namespace tavro::gui_testing
