// The interface's figures.
//
//   FB-300  a 1500x950 window over the reviewed 300-move game at move 150, advanced layout, the
//           program's real font atlas: 500 headless frames (logic, drawing, the end of the pass);
//           median and p99 per frame, CPU time of the interface thread and wall time. FB300/1
//           draws the board (its candidates on, as the layout has them), FB300/0 the board's
//           area blank, FB300/2 the chart's area blank, FB300/3 the board without its
//           candidates, FB300/4 the board with its hover previews on while the pointer sweeps
//           from candidate to candidate, 2 points a frame on a clock of 16 ms a frame (long
//           enough over each marker for its line to show), FB300/5 the board with the help
//           window open over it on its longest page (the keyboard shortcuts), FB300/6 and
//           FB300/7 the Simple and the Developer layouts, FB300/8 the frame while analysis
//           streams in (a whole-game pass, ten answers before each frame). The board's share:
//           FB300/1 (or 3, 4) less FB300/0; the help window's: FB300/5 less FB300/1. FB300/9
//           and FB300/10 run the screen readers' bridge, with no reader on the bus and with one
//           (a D-Bus session of its own, assistive technology in use): their cost is FB300/9
//           or 10 less FB300/1, publish_*_ms what a frame spends handing its tree over.
//   SU      start to the first whole frame on the screen of the real program (every panel of the
//           layout drawn with its content; with a record, its board shown too), SU/0 without a
//           record, SU/1 with FB-300's on the command line; and the peak resident size (VmHWM)
//           then; beside them the first frame with anything (`first_frame_*`): medians of 10
//           starts under the display, each after a start of the floor (a bare toolkit program,
//           floor_main.cpp), with the differences to it. Timed from each program's main() and,
//           the `from_spawn` counters, from just before its process was made (the loading and
//           linking of its libraries before main() too).
//   RSS     the peak resident size once a 250-move game's whole-game pass with the stand-in
//           engine has answered every position, beside the floor's (5 runs).
//   (SU, RSS and IDLE give the program a catalogue address on this machine that answers nothing,
//   as the tests do: no figure waits on the internet.)
//   IDLE    frames an idle window (the App in a real window, the game open, no engine) draws in
//           10 s: 0; and the share of one core the process uses over the nine seconds inside
//           them (its own processor clock): under 1 %. Counted from two seconds after the first
//           frame once no notice is listed.
//   ANIMATED_WINDOW  a page of the manual whose figures move (--animated_page=TITLE, the title's
//           message; the layout chapter's page on splitting by default) open in the help window
//           over the same game in a real window, scrolled down by --animated_scroll=N notches of
//           the wheel (0), for --animated_seconds=S (60): the share of one core the whole
//           process used (its own processor clock), its frames a second and the share of the
//           window they drew again. The pointer is moved to the screen's corner.
//   (PASS, the whole-game pass against the engine alone, is tavro_pass_bench's.)
//   QUEUE   the window's input queue: a click's events in and the frames that take them out, per
//           frame (at most 10 µs).
//   KEYS    the settings compare every frame ends with, over a record with 1,000 custom keys:
//           the record against its applied copy, and the App's whole end-of-frame settings step
//           when nothing changed (both at most 20 µs).
//
// Usage: tavro_gui_bench [RECORD.sgf] [benchmark flags]; without a record the reviewed 300-move
// game of the tests is written to a temporary folder. SU, RSS and IDLE need a display
// (xvfb-run -a); FB-300 alone: --benchmark_filter=FB300.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/board/board_state.h"
#include "app/files/browser.h"
#include "app/harness/harness.h"
#include "app/settings_window/settings_sync.h"
#include "docking/experience.h"
#include "keymap/action.h"
#include "keymap/keys.h"
#include "pointer_corner.h"
#include "review/analysis.h"
#include "settings/settings_file.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/window_run.h"
#include "ui/atspi/bridge.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/shell/app_client.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/input_queue.h"

using namespace tavro;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

fs::path g_record;  // the record every figure opens

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}

// FB-300's window: 1500 × 950 with the real fonts, the text not read back.
gui_testing::GuiOptions fb300_options() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  return o;
}

// FB-300's start: the analysed 300-move game at move 150 in the advanced layout.
void open_fb300(gui_testing::GuiHarness& g) {
  g.harness().startup.sgf = g_record;
  g.harness().startup.move = 150;
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
}

bool has_display() { return std::getenv("DISPLAY") != nullptr; }

// A D-Bus session of its own in which assistive technology is in use (IsEnabled set, as a
// screen reader sets it), alive while its shell reads its input; the bench's environment points
// at it while it lives.
class ReaderSession {
 public:
  static std::unique_ptr<ReaderSession> start() {
    if (!std::filesystem::exists("/usr/bin/dbus-run-session") ||
        !std::filesystem::exists("/usr/libexec/at-spi-bus-launcher"))
      return nullptr;
    int to[2];
    int from[2];
    if (::pipe(to) != 0 || ::pipe(from) != 0) return nullptr;
    const pid_t pid = ::fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
      ::dup2(to[0], 0);
      ::dup2(from[1], 1);
      ::close(to[1]);
      ::close(from[0]);
      ::setpgid(0, 0);
      ::unsetenv("DISPLAY");
      ::execl("/usr/bin/dbus-run-session", "dbus-run-session", "--", "/bin/sh", "-c",
              "echo \"$DBUS_SESSION_BUS_ADDRESS\"; dbus-send --session --print-reply "
              "--dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set "
              "string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null; "
              "echo enabled; exec cat >/dev/null",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(to[0]);
    ::close(from[1]);
    auto s = std::unique_ptr<ReaderSession>(new ReaderSession(pid, to[1]));
    // Its address, then its word that assistive technology is in use.
    std::string out;
    char c = 0;
    int lines = 0;
    while (lines < 2 && ::read(from[0], &c, 1) == 1) {
      if (c == '\n') {
        if (lines++ == 0) s->address_ = out;
        out.clear();
      } else {
        out += c;
      }
    }
    ::close(from[0]);
    if (lines < 2 || s->address_.empty()) return nullptr;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", s->address_.c_str(), 1);
    return s;
  }
  ~ReaderSession() {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::close(in_);
    ::kill(-pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  ReaderSession(const ReaderSession&) = delete;
  ReaderSession& operator=(const ReaderSession&) = delete;

 private:
  ReaderSession(pid_t pid, int in) : pid_(pid), in_(in) {}
  pid_t pid_;
  int in_;
  std::string address_;
};

// The screen readers' bridge, timed: what a frame spends handing its tree over.
class TimedBridge final : public ui::toolkit::AccessPublisher {
 public:
  explicit TimedBridge(ui::atspi::Bridge& bridge) : bridge_(bridge) {}
  [[nodiscard]] bool listening() const override { return bridge_.listening(); }
  [[nodiscard]] std::optional<ui::toolkit::Id> take_action(ui::toolkit::Id window) override {
    return bridge_.take_action(window);
  }
  void publish(ui::toolkit::Id window, std::string_view title,
               const ui::toolkit::Context& ui) override {
    const double c0 = thread_cpu_ms();
    bridge_.publish(window, title, ui);
    spent.push_back(thread_cpu_ms() - c0);
  }
  void closed(ui::toolkit::Id window) override { bridge_.closed(window); }
  std::vector<double> spent;

 private:
  ui::atspi::Bridge& bridge_;
};

void BM_FB300(benchmark::State& state) {
  gui_testing::GuiHarness g(fb300_options());
  open_fb300(g);
  const bool streams = state.range(0) == 8;
  if (streams) g.harness().install_engine();
  if (state.range(0) == 6)
    g.harness().startup.settings.ui.experience = settings::Experience::Simple;
  if (state.range(0) == 7)
    g.harness().startup.settings.ui.experience = settings::Experience::Developer;
  // With 9 the screen readers' bridge runs with no reader on the bus; with 10 with one.
  std::unique_ptr<ReaderSession> reader;
  if (state.range(0) == 10) {
    reader = ReaderSession::start();
    if (!reader) {
      state.SkipWithError("no D-Bus session with at-spi2-core here");
      return;
    }
  }
  std::unique_ptr<ui::atspi::Bridge> bridge;
  std::optional<TimedBridge> timed;
  if (state.range(0) >= 9) {
    bridge = ui::atspi::Bridge::start({.name = "Tavro.AI", .wake = [] {}});
    timed.emplace(*bridge);
    g.set_access_publisher(&*timed);
  }
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  if (reader && !g.frames_until([&] { return bridge->listening(); }, 5000)) {
    state.SkipWithError("the bridge did not join the accessibility bus");
    return;
  }
  const bool loaded = g.frames_until(
      [&] {
        return g.app().view().document().path.has_value() &&
               g.app().view().game().node(g.app().view().current_node()).move_number == 150;
      },
      5000);
  if (!loaded) {
    state.SkipWithError("the record did not open at move 150");
    return;
  }
  // With the argument 0 the board's area is blank, the board's share of the frame being the
  // difference; with 2 the chart's area is blank, the chart's share likewise.
  auto& tree = g.app().windows().main_tree();
  if (state.range(0) == 6) tree = docking::standard_layout(docking::Experience::simple);
  if (state.range(0) == 7) tree = docking::standard_layout(docking::Experience::developer);
  if (state.range(0) == 0 || state.range(0) == 2) {
    const auto kind = state.range(0) == 0 ? docking::EditorKind::board : docking::EditorKind::chart;
    if (auto key = tree.find_editor(docking::Editor::of(kind)))
      tree.leaf(*key)->editor = docking::Editor::of(docking::EditorKind::blank);
  }
  const bool sweep = state.range(0) == 4;
  if (auto key = tree.find_editor(docking::Editor::of(docking::EditorKind::board))) {
    auto& view = tree.leaf(*key)->view;
    if (state.range(0) == 3) view.candidates = false;
    if (sweep) view.hover_pv = true;
  }
  // With 11 the Settings window is open over the review.
  if (state.range(0) == 11) g.app().perform(keymap::Action::ShowSettings);
  if (state.range(0) == 5) {
    g.app().perform(keymap::Action::ShowHelp);
    g.app().layout().states_mut().area_frame.help_page = "help-title-shortcuts#0";
  }
  g.frames(20);  // the atlas and the first layouts settle
  const auto& analysis = g.ui_states().dock.board;
  const std::uint64_t previews_before = analysis.previews_built;
  // The sweep: from one of the position's eight most visited candidates to the next and round
  // again, in straight lines at 2 points a frame (about a quarter of a second over each marker).
  std::optional<game::BoardGeometry> geometry = g.ui_states().dock.board_pointer.key_geometry;
  std::vector<ui::toolkit::Vec2> stops;
  if (sweep) {
    const auto& analyses = g.app().session().store().analyses;
    const auto it = analyses.find(g.app().view().current_node());
    if (!geometry || it == analyses.end()) {
      state.SkipWithError("no board drawn, or no analysis at move 150");
      return;
    }
    std::vector<review::Candidate> ranked;
    for (const auto& [v, c] : it->second.candidates)
      if (!v.is_pass()) ranked.push_back(c);
    std::sort(
        ranked.begin(), ranked.end(),
        [](const review::Candidate& a, const review::Candidate& b) { return a.visits > b.visits; });
    for (std::size_t i = 0; i < ranked.size() && i < 8; ++i) {
      const auto p = geometry->to_screen(ranked[i].move.x, ranked[i].move.y);
      stops.push_back({p.x, p.y});
    }
  }
  std::size_t leg = 0;
  float along = 0;
  auto sweep_step = [&] {
    if (stops.size() < 2) return;
    const ui::toolkit::Vec2 a = stops[leg % stops.size()];
    const ui::toolkit::Vec2 b = stops[(leg + 1) % stops.size()];
    const float length = std::max(std::hypot(b.x - a.x, b.y - a.y), 1.0F);
    const float t = std::min(along / length, 1.0F);
    g.move({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    g.harness().advance(16ms);
    along += 2;
    if (along >= length) {
      along = 0;
      ++leg;
    }
  };
  // While analysis streams in: a whole-game pass runs, ten of its queries answered before each
  // frame (a fast engine's answers over a twelfth of a second), round after round.
  // Each query is answered with its own visit limit.
  std::uint64_t answered = 0;
  std::unordered_map<std::string, std::uint32_t> limits;
  std::size_t lines_read = 0;
  auto stream_step = [&] {
    if (g.app().view().modes().mode != app::core::AnalysisMode::Sweep)
      g.app().perform(keymap::Action::Sweep);
    // Only the lines sent since the last step: copying every line sent so far at each step
    // would sweep the caches before every frame measured, as no engine does.
    const auto lines = g.harness().engine->lines_from(lines_read);
    lines_read += lines.size();
    static const std::regex ID("\"id\":\"(q[0-9]+)\".*\"maxVisits\":([0-9]+)");
    for (const auto& line : lines) {
      std::smatch m;
      if (std::regex_search(line, m, ID))
        limits[m[1].str()] = static_cast<std::uint32_t>(std::stoul(m[2].str()));
    }
    auto ids = g.harness().in_flight_ids();
    for (std::size_t k = 0; k < ids.size() && k < 10; ++k) {
      const auto it = limits.find(ids[k]);
      g.harness().answer(ids[k], it == limits.end() ? 100 : it->second);
      ++answered;
    }
  };
  if (streams) {
    g.app().perform(keymap::Action::Sweep);
    for (int i = 0; i < 20; ++i) {
      stream_step();
      g.frame();
    }
  }
  std::vector<double> cpu;
  std::vector<double> wall;
  for (auto _ : state) {
    cpu.clear();
    wall.clear();
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 500; ++i) {
      if (sweep) sweep_step();
      if (streams) stream_step();
      const double c0 = thread_cpu_ms();
      const auto w0 = std::chrono::steady_clock::now();
      g.frame();
      wall.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
      cpu.push_back(thread_cpu_ms() - c0);
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  state.counters["frames"] = static_cast<double>(cpu.size());
  state.counters["cpu_median_ms"] = quantile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = quantile(cpu, 0.99);
  state.counters["wall_median_ms"] = quantile(wall, 0.5);
  state.counters["wall_p99_ms"] = quantile(wall, 0.99);
  state.counters["nodes"] = static_cast<double>(g.app().view().game().node_count());
  state.counters["previews"] = static_cast<double>(analysis.previews_built - previews_before);
  state.counters["advanced"] =
      g.app().view().settings().ui.experience == settings::Experience::Advanced ? 1 : 0;
  if (streams) state.counters["answers"] = static_cast<double>(answered);
  if (timed) {
    const std::vector<double> all = timed->spent;
    timed->spent.clear();
    // A frame in which nothing changed.
    g.frames(5);
    timed->spent.clear();
    g.frames(50);
    state.counters["publish_median_ms"] = quantile(
        std::vector<double>(
            all.end() - std::min<std::ptrdiff_t>(500, static_cast<std::ptrdiff_t>(all.size())),
            all.end()),
        0.5);
    state.counters["publish_p99_ms"] = quantile(
        std::vector<double>(
            all.end() - std::min<std::ptrdiff_t>(500, static_cast<std::ptrdiff_t>(all.size())),
            all.end()),
        0.99);
    state.counters["publish_unchanged_ms"] = quantile(timed->spent, 0.5);
    // Frames that each bring a new tree: a move forward each.
    timed->spent.clear();
    for (int i = 0; i < 50; ++i) {
      g.app().perform(keymap::Action::StepForward);
      g.frame();
    }
    state.counters["publish_step_median_ms"] = quantile(timed->spent, 0.5);
    state.counters["publish_step_p99_ms"] = quantile(timed->spent, 0.99);
    state.counters["trees_handed"] = static_cast<double>(bridge->counts().handed);
    g.set_access_publisher(nullptr);
  }
}
BENCHMARK(BM_FB300)
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(10)
    ->Arg(11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The file browser over a folder of `state.range(0)` small records, opened on FB-300's game: the
// frames while the folder is listed and its facts read (the longest), the first screen (open to
// the first rows painted), then 500 frames at rest; with range(1) set, the thumbnails at 64 points
// in a browser window grown to 1460 x 920 (about a hundred tiles in view, counted in
// `tiles_in_view`), else the list at its 820 x 560. `visible_rebuilds_at_rest` counts the visible
// list's builds over the frames at rest (0: it is rebuilt only on a change).
void BM_Browser(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const bool tiles = state.range(1) != 0;
  const fs::path folder =
      fs::temp_directory_path() /
      ("tavro-browser-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    std::ofstream(folder / ("game-" + std::to_string(i) + ".sgf"))
        << "(;GM[1]SZ[19]PB[Black " << i << "]PW[White]RE[B+R]DT[2024-01-02];B[pd];W[dp])";
  }
  gui_testing::GuiHarness g(fb300_options());
  open_fb300(g);
  if (tiles) {
    g.harness().startup.settings.ui.file_browser.view = settings::ViewMode::Thumbnails;
    g.harness().startup.settings.ui.file_browser.thumb_size = 64;
  }
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  g.frames_until([&] { return g.app().view().document().path.has_value(); }, 5000);
  g.frames(20);
  if (tiles) {
    // The toolkit finds the window by the part of its name after "###".
    g.on_draw([](ui::toolkit::Context&) {
      ImGui::SetWindowPos("###window file_browser", {20, 15});
      ImGui::SetWindowSize("###window file_browser", {1460, 920});
    });
  }
  const auto rss_before = gui_testing::peak_resident_kb(::getpid()).value_or(0);
  const auto opened = std::chrono::steady_clock::now();
  g.app().apply(app::file_browser::OpenBrowser{app::files::PickerKind::Record});
  g.app().apply(app::file_browser::TakeOutcome{app::files::outcome::Navigate{folder}});
  double longest = 0, first_screen_ms = 0;
  auto listed = [&] {
    const auto* b = g.app().view().files().file_browser.open();
    return b && std::holds_alternative<app::files::listing::Loaded>(b->model.listing);
  };
  for (int i = 0; i < 100000; ++i) {
    const double c0 = thread_cpu_ms();
    g.frame();
    longest = std::max(longest, thread_cpu_ms() - c0);
    if (first_screen_ms == 0 && listed()) {
      g.frame();
      first_screen_ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opened)
              .count();
    }
    const auto& room = g.app().view().files().file_browser;
    const auto* b = room.open();
    if (listed() && b->model.queue->size() == 0 && !room.jobs().reading->load()) break;
    std::this_thread::sleep_for(1ms);
  }
  const auto rss_after = gui_testing::peak_resident_kb(::getpid()).value_or(0);
  const auto rebuilds_before = g.app().view().files().file_browser.open()->model.visible_rebuilds();
  std::vector<double> cpu;
  for (auto _ : state) {
    cpu.clear();
    for (int i = 0; i < 500; ++i) {
      const double c0 = thread_cpu_ms();
      g.frame();
      cpu.push_back(thread_cpu_ms() - c0);
    }
  }
  std::size_t tiles_in_view = 0;
  for (const auto& n : g.access().nodes()) {
    if (n.role == ui::toolkit::Role::Image && n.name.starts_with("Final position")) ++tiles_in_view;
  }
  state.counters["entries"] = count;
  state.counters["tiles_in_view"] = static_cast<double>(tiles_in_view);
  state.counters["cpu_median_ms"] = quantile(cpu, 0.5);
  state.counters["cpu_p99_ms"] = quantile(cpu, 0.99);
  state.counters["longest_while_reading_ms"] = longest;
  state.counters["first_screen_ms"] = first_screen_ms;
  state.counters["rss_growth_kb"] = static_cast<double>(rss_after - rss_before);
  state.counters["visible_rebuilds_at_rest"] = static_cast<double>(
      g.app().view().files().file_browser.open()->model.visible_rebuilds() - rebuilds_before);
  fs::remove_all(folder);
}
BENCHMARK(BM_Browser)
    ->Args({5000, 0})
    ->Args({10000, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// FB-300 in a real window: the host's own figures of the same frames (mean_layout_ms: logic and
// drawing; mean_cpu_ms: with the renderer's work, software OpenGL under Xvfb; the longest of
// each beside them).
void BM_FB300_Window(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  for (auto _ : state) {
    gui_testing::LiveWindow w;
    w.harness().startup.sgf = g_record;
    w.harness().startup.move = 150;
    base::log::set_min_level(base::log::Level::Debug);
    auto status = w.run(
        [&](ui::toolkit::Context& ui, int frame) {
          ui.request_repaint();
          return frame < 300;
        },
        120s, std::nullopt);
    if (!status) {
      state.SkipWithError(status.error().c_str());
      return;
    }
    std::string line;
    for (const auto& [level, text] : w.harness().logs->lines()) {
      if (text.find("frames drawn") != std::string::npos) line = text;
    }
    state.counters["frames"] = gui_testing::log_field(line, "frames drawn", "frames").value_or(0);
    state.counters["mean_layout_ms"] =
        gui_testing::log_field(line, "frames drawn", "mean_layout_ms").value_or(0);
    state.counters["mean_cpu_ms"] =
        gui_testing::log_field(line, "frames drawn", "mean_cpu_ms").value_or(0);
    // The longest frames: one slow frame (the first's processor time is in the mean) moves the
    // means of 300 by a third of its length.
    state.counters["max_cpu_ms"] =
        gui_testing::log_field(line, "frames drawn", "max_cpu_ms").value_or(0);
    state.counters["max_layout_ms"] =
        gui_testing::log_field(line, "frames drawn", "max_layout_ms").value_or(0);
  }
}
BENCHMARK(BM_FB300_Window)->Unit(benchmark::kSecond)->Iterations(1);

// A settings record whose keys section holds 1,000 custom key texts over every command.
settings::Settings with_custom_keys() {
  auto s = settings::Settings::defaults();
  std::size_t n = 0;
  for (std::size_t i = 0; n < 1000; ++i) {
    const auto action = keymap::ALL_ACTIONS[i % keymap::ACTION_COUNT];
    const auto key = static_cast<keymap::Key>(i % keymap::KEY_COUNT);
    const char* mods[] = {"Ctrl+",       "Alt+",       "Shift+",          "Ctrl+Alt+",
                          "Ctrl+Shift+", "Alt+Shift+", "Ctrl+Alt+Shift+", "Cmd+"};
    s.keys.custom[std::string(keymap::name(action))].push_back(
        std::string(mods[(i / keymap::ACTION_COUNT) % std::size(mods)]) +
        std::string(keymap::stored_name(key)));
    ++n;
  }
  return s;
}

void BM_SettingsCompare(benchmark::State& state) {
  const auto s = with_custom_keys();
  const auto applied = s;
  std::size_t texts = 0;
  for (const auto& [id, keys] : s.keys.custom) texts += keys.size();
  for (auto _ : state) {
    bool same = s == applied;
    benchmark::DoNotOptimize(same);
  }
  state.counters["custom_keys"] = static_cast<double>(texts);
}
BENCHMARK(BM_SettingsCompare)->Unit(benchmark::kMicrosecond);

void BM_SettingsStep(benchmark::State& state) {
  app::harness::Harness h;
  h.startup.settings = with_custom_keys();
  auto& a = h.start();
  base::log::set_min_level(base::log::Level::Warn);
  (void)a.settings_window().apply_changes(a.settings_window_needs());
  for (auto _ : state) {
    auto step = a.settings_window().apply_changes(a.settings_window_needs());
    benchmark::DoNotOptimize(step);
  }
  state.counters["bindings"] = static_cast<double>(a.view().keymap().bindings.size());
}
BENCHMARK(BM_SettingsStep)->Unit(benchmark::kMicrosecond);

// The catalogue address the benchmarks' programs are given: the discard port of this machine.
constexpr const char* LOOPBACK_CATALOGUE = "http://127.0.0.1:9";

// Milliseconds from `from` to a program's `clock_ms` (its monotonic clock, the same as ours).
double ms_from(std::chrono::steady_clock::time_point from, double clock_ms) {
  return clock_ms - std::chrono::duration<double, std::milli>(from.time_since_epoch()).count();
}

// One start of the floor program: its `since_start_ms` (from its main() to its first frame on the
// screen), the same from just before its process was made (`from_spawn_ms`: the loading of its
// libraries too) and its peak resident size then (`hwm_kb`); none when it did not start.
struct FloorStart {
  double since_start_ms = 0;
  double from_spawn_ms = 0;
  double hwm_kb = 0;
};
std::optional<FloorStart> start_floor() {
  const fs::path out = fs::temp_directory_path() / ("tavro-floor-" + std::to_string(::getpid()));
  const auto spawned = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    if (std::freopen(out.c_str(), "w", stdout) == nullptr) ::_exit(127);
    ::execl(TAVRO_FLOOR_PATH, TAVRO_FLOOR_PATH, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::optional<FloorStart> result;
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < limit) {
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("event loop started") != std::string::npos) {
      FloorStart f;
      f.since_start_ms =
          gui_testing::log_field(text, "event loop started", "since_start_ms").value_or(0);
      f.hwm_kb = gui_testing::log_field(text, "event loop started", "hwm_kb").value_or(0);
      f.from_spawn_ms = ms_from(
          spawned, gui_testing::log_field(text, "event loop started", "clock_ms").value_or(0));
      result = f;
      break;
    }
    std::this_thread::sleep_for(5ms);
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  fs::remove(out);
  return result;
}

// A data folder of a user who has used the program before: the experience chosen, the advanced
// layout, and the stand-in engine with a model file when there is one.
fs::path returning_user_data(const std::string& name) {
  const fs::path data =
      fs::temp_directory_path() / ("tavro-gui-bench-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data / "models");
  { std::ofstream(data / "models" / "bench-model.bin.gz") << "model"; }
  auto s = settings::Settings::defaults();
  s.ui.experience = settings::Experience::Advanced;
  s.engine.catalogue_url = LOOPBACK_CATALOGUE;
#ifdef FAKE_KATAGO_PATH
  s.engine.executable = fs::path(FAKE_KATAGO_PATH);
  s.engine.model = data / "models" / "bench-model.bin.gz";
#endif
  (void)settings::save_file(s, data / "settings.json");
  return data;
}

// SU/0 without a record, SU/1 with FB-300's record on the command line: 10 starts of the program
// by a returning user, each after a start of the floor, the program to its first whole frame on
// the screen (with the record: the later of that and the first frame that shows its board), the
// floor to its first frame, each with the peak resident size then; the program's first frame
// with anything beside. The figures over the floor are the medians of the differences of each
// pair.
void BM_SU(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  const bool with_record = state.range(0) != 0;
  const fs::path data = returning_user_data("su");
  std::vector<double> starts, firsts, hwm, floor_starts, floor_hwm;
  std::vector<double> over, first_over, hwm_over;
  std::vector<double> spawn_starts, spawn_floor, spawn_over;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      // The floor and the program start in turn, so that both see the same machine.
      const auto f = start_floor();
      if (!f) {
        state.SkipWithError("the floor did not start");
        break;
      }
      floor_starts.push_back(f->since_start_ms);
      floor_hwm.push_back(f->hwm_kb);
      std::vector<std::string> args{"--data-dir", data.string()};
      if (with_record) args.push_back(g_record.string());
      gui_testing::ProgramRun p(args, {{"TAVRO_LOG", "tavro_app::app=debug"}});
      if (!p.wait_for_log("whole frame shown", 60s) ||
          (with_record && !p.wait_for_log("record board shown", 60s))) {
        state.SkipWithError(with_record ? "the record's board was not shown" : "no whole frame");
        break;
      }
      const std::string out = p.out();
      // The whole frame's line, or with the record the board's when that came later.
      const char* line = "whole frame shown";
      if (with_record &&
          gui_testing::log_field(out, "record board shown", "since_start_ms").value_or(0) >
              gui_testing::log_field(out, line, "since_start_ms").value_or(0)) {
        line = "record board shown";
      }
      starts.push_back(gui_testing::log_field(out, line, "since_start_ms").value_or(0));
      hwm.push_back(gui_testing::log_field(out, line, "hwm_kb").value_or(0));
      over.push_back(starts.back() - f->since_start_ms);
      spawn_starts.push_back(
          ms_from(p.spawned_at(), gui_testing::log_field(out, line, "clock_ms").value_or(0)));
      spawn_floor.push_back(f->from_spawn_ms);
      spawn_over.push_back(spawn_starts.back() - f->from_spawn_ms);
      hwm_over.push_back((hwm.back() - f->hwm_kb) / 1024.0);
      firsts.push_back(
          gui_testing::log_field(out, "event loop started", "since_start_ms").value_or(0));
      first_over.push_back(firsts.back() - f->since_start_ms);
      p.stop();
    }
  }
  fs::remove_all(data);
  state.counters["since_start_median_ms"] = quantile(starts, 0.5);
  state.counters["floor_since_start_median_ms"] = quantile(floor_starts, 0.5);
  state.counters["over_floor_median_ms"] = quantile(over, 0.5);
  state.counters["hwm_mb_median"] = quantile(hwm, 0.5) / 1024.0;
  state.counters["floor_hwm_mb_median"] = quantile(floor_hwm, 0.5) / 1024.0;
  state.counters["hwm_over_floor_median_mb"] = quantile(hwm_over, 0.5);
  state.counters["from_spawn_median_ms"] = quantile(spawn_starts, 0.5);
  state.counters["floor_from_spawn_median_ms"] = quantile(spawn_floor, 0.5);
  state.counters["from_spawn_over_floor_median_ms"] = quantile(spawn_over, 0.5);
  state.counters["first_frame_since_start_median_ms"] = quantile(firsts, 0.5);
  state.counters["first_frame_over_floor_median_ms"] = quantile(first_over, 0.5);
}
BENCHMARK(BM_SU)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef FAKE_KATAGO_PATH
// RSS: the peak resident size of the program over a 250-move game analysed by its whole-game
// pass with the stand-in engine (at the first whole frame, and once the last answer of the pass has
// arrived, as the program's "analysis idle" line says), beside the floor's at its first frame.
void BM_RSS(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  const fs::path data = returning_user_data("rss");
  const fs::path record = data / "game-250.sgf";
  { std::ofstream(record, std::ios::binary) << app::harness::record_of_moves(250); }
  std::vector<double> at_first, after_pass, floor_hwm, over;
  double positions = 0;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      const auto f = start_floor();
      gui_testing::ProgramRun p({"--data-dir", data.string(), record.string()},
                                {{"TAVRO_LOG", "tavro_app::app=debug"}});
      if (!f || !p.wait_for_log("whole frame shown", 60s)) {
        state.SkipWithError("the floor or the program did not start");
        break;
      }
      // The pass over the game's 251 positions: its last answer in.
      if (!p.wait_for_log("analysis idle", 300s)) {
        state.SkipWithError("the whole-game pass did not end");
        break;
      }
      const std::string out = p.out();
      positions = gui_testing::log_field(out, "analysis idle", "positions").value_or(0);
      if (positions < 251) {
        state.SkipWithError("the pass ended before every position was analysed");
        break;
      }
      const double peak = static_cast<double>(gui_testing::peak_resident_kb(p.pid()).value_or(0));
      at_first.push_back(gui_testing::log_field(out, "whole frame shown", "hwm_kb").value_or(0));
      after_pass.push_back(peak);
      floor_hwm.push_back(f->hwm_kb);
      over.push_back(peak - f->hwm_kb);
      p.stop();
    }
  }
  fs::remove_all(data);
  state.counters["hwm_mb_at_first_frame_median"] = quantile(at_first, 0.5) / 1024.0;
  state.counters["hwm_mb_after_pass_median"] = quantile(after_pass, 0.5) / 1024.0;
  state.counters["floor_hwm_mb_median"] = quantile(floor_hwm, 0.5) / 1024.0;
  state.counters["after_pass_over_floor_median_mb"] = quantile(over, 0.5) / 1024.0;
  state.counters["positions_analysed"] = positions;
}
BENCHMARK(BM_RSS)->Unit(benchmark::kSecond)->Iterations(1);
#endif

// QUEUE: what the window's input queue costs a frame: a click's three events in, the frames that
// take them out, and the idle frames' look at an empty queue (at most 10 µs a frame).
void BM_QUEUE(benchmark::State& state) {
  ui::toolkit::InputQueue queue;
  const ui::toolkit::Vec2 at{400, 300};
  std::int64_t frames = 0;
  for (auto _ : state) {
    queue.push(ui::toolkit::PointerMoved{at});
    queue.push(ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, at, {}});
    queue.push(ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, false, at, {}});
    while (queue.frame_due()) {
      auto run = queue.take_frame();
      benchmark::DoNotOptimize(run);
      ++frames;
    }
  }
  state.counters["seconds_per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_QUEUE)->Unit(benchmark::kMicrosecond);

// The processor time of the whole process so far.
std::chrono::nanoseconds process_cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The share of one core the whole process uses over a span of seconds from now, read by a thread
// of the bench's own 0.5 s inside each end, away from the frames there (the software renderer
// finishes the last one after it).
class CoreShare {
 public:
  void start(std::chrono::milliseconds span) {
    span_ = span;
    thread_ = std::thread([this] {
      std::this_thread::sleep_for(500ms);
      const auto from = process_cpu();
      std::this_thread::sleep_for(span_ - 1s);
      used_ = process_cpu() - from;
    });
  }
  ~CoreShare() { join(); }
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  // In percent, once joined.
  [[nodiscard]] double percent() const {
    return 100.0 * std::chrono::duration<double>(used_).count() /
           std::chrono::duration<double>(span_ - 1s).count();
  }

 private:
  std::chrono::milliseconds span_{0};
  std::chrono::nanoseconds used_{0};
  std::thread thread_;
};

void BM_IDLE(benchmark::State& state) {
  constexpr auto IDLE = 10s;
  if (!has_display()) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  for (auto _ : state) {
    gui_testing::LiveWindow w;
    w.harness().startup.sgf = g_record;
    w.harness().startup.settings.engine.catalogue_url = LOOPBACK_CATALOGUE;
    // Two seconds from the first frame to settle (the record loads, the first frames) and until no
    // notice is listed (a listed notice is redrawn four times a second until it expires), then
    // ten of idling, with the processor time the whole process spent in them (its own clock);
    // the window may take a while to open on a busy machine.
    std::optional<std::chrono::steady_clock::time_point> first;
    std::optional<std::chrono::steady_clock::time_point> idle_from;
    int idle_frames = 0;
    std::uint64_t wakeups_at_start = 0;
    std::uint64_t wakeups_at_end = 0;
    CoreShare share;
    auto status = w.run(
        [&](ui::toolkit::Context& ui, int) {
          const auto now = std::chrono::steady_clock::now();
          if (!first) first = now;
          if (!idle_from) {
            if (now - *first < 2s || !w.app()->view().notices().items().empty()) {
              ui.request_repaint_after(100ms);
              return true;
            }
            idle_from = now;
            share.start(IDLE);
            wakeups_at_start = *w.harness().repaints;
            wakeups_at_end = wakeups_at_start;
          }
          const auto t = now - *idle_from;
          if (t > 0s && t < IDLE) {
            ++idle_frames;
            wakeups_at_end = *w.harness().repaints;
            if (std::getenv("TAVRO_BENCH_VERBOSE") != nullptr) {
              std::fprintf(stderr, "idle frame at %.0f ms, App wake-ups %llu\n",
                           std::chrono::duration<double, std::milli>(t).count(),
                           static_cast<unsigned long long>(wakeups_at_end));
            }
          }
          // A frame at the end of the idle seconds, which the script asks for itself, ends it.
          if (t >= IDLE) return false;
          ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(IDLE - t));
          return true;
        },
        60s);
    share.join();
    if (!status) {
      state.SkipWithError(status.error().c_str());
      return;
    }
    if (!idle_from) {
      state.SkipWithError("a notice stayed listed: the window never idled");
      return;
    }
    state.counters["idle_frames_10s"] = idle_frames;
    // Frames the App's background wake-ups (services.repaint) asked for in the idle seconds.
    state.counters["app_wakeups_10s"] = static_cast<double>(wakeups_at_end - wakeups_at_start);
    // The share of one core the process used meanwhile, in percent.
    state.counters["idle_cpu_pct_of_core"] = share.percent();
    // From the first frame to the start of the idle seconds.
    state.counters["settle_s"] = std::chrono::duration<double>(*idle_from - *first).count();
    state.counters["frames_total"] = w.frames();
  }
}
BENCHMARK(BM_IDLE)->Unit(benchmark::kSecond)->Iterations(1);

// The page of the manual ANIMATED_WINDOW opens (its title's message) and the seconds it measures.
std::string g_animated_page = "help-title-split-move";
double g_animated_seconds = 60;
// Notches of the wheel the page is scrolled down by before the measured seconds.
int g_animated_scroll = 0;
// --whole_frames: every frame drawn whole (the settings file's draw_changes_only off).
bool g_whole_frames = false;

void BM_AnimatedHelpPage(benchmark::State& state) {
  if (!has_display()) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::duration<double>(g_animated_seconds));
  for (auto _ : state) {
    gui_testing::LiveWindow w;
    w.harness().startup.sgf = g_record;
    w.harness().startup.settings.display.draw_changes_only = !g_whole_frames;
    // Two seconds from the first frame for the record, the help window and the page's first
    // frames, then the measured seconds, read by a thread of the bench's own 0.5 s inside them.
    std::optional<std::chrono::steady_clock::time_point> first;
    std::optional<std::chrono::steady_clock::time_point> from;
    bool scrolled = false;
    bool left = false;
    int frames = 0;
    int unchanged = 0;
    double redrawn = 0;
    CoreShare share;
    auto status = w.run(
        [&](ui::toolkit::Context& ui, int) {
          const auto now = std::chrono::steady_clock::now();
          if (!first) {
            first = now;
            bench_gui::pointer_to_corner();
            w.app()->perform(keymap::Action::ShowHelp);
            w.app()->layout().states_mut().area_frame.help_page = g_animated_page + "#0";
          }
          if (!from) {
            // The page scrolled (the help window lies in the middle, its page right of the
            // middle), then the pointer off the window again.
            if (g_animated_scroll > 0 && !scrolled && now - *first > 500ms) {
              scrolled = true;
              bench_gui::wheel_over_window(0.6, 0.5, g_animated_scroll);
            }
            if (scrolled && !left && now - *first > 1s) {
              left = true;
              bench_gui::pointer_to_corner();
            }
            if (now - *first < 2s) {
              ui.request_repaint_after(100ms);
              return true;
            }
            from = now;
            share.start(seconds);
          }
          const auto t = now - *from;
          if (t > 500ms && t < seconds - 500ms) {
            ++frames;
            const double share_redrawn = w.host()->last_redrawn_share();
            redrawn += share_redrawn;
            if (share_redrawn <= 0) ++unchanged;
          }
          if (t >= seconds) return false;
          // Only the figures ask for the frames between; this one wakes the end.
          ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(seconds - t));
          return true;
        },
        seconds + 60s);
    share.join();
    if (!status) {
      state.SkipWithError(status.error().c_str());
      return;
    }
    const double measured = std::chrono::duration<double>(seconds - 1s).count();
    // The share of one core the process used while the page was open, in percent, and its frames
    // (about 30 a second while a figure moves; none while the pointer holds one still).
    state.counters["core_pct"] = share.percent();
    state.counters["frames_per_s"] = frames / measured;
    // The mean share of the window a frame drew again.
    state.counters["redrawn_pct"] = frames > 0 ? 100.0 * redrawn / frames : 0;
    // The frames that changed nothing on the screen, in percent of the frames.
    state.counters["unchanged_pct"] = frames > 0 ? 100.0 * unchanged / frames : 0;
  }
  state.SetLabel(g_animated_page);
}
BENCHMARK(BM_AnimatedHelpPage)->Name("ANIMATED_WINDOW")->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  fs::path folder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (argv[i][0] != '-' && g_record.empty()) {
      g_record = fs::absolute(argv[i]);
    } else if (a.starts_with("--animated_page=")) {
      g_animated_page = std::string(a.substr(a.find('=') + 1));
    } else if (a.starts_with("--animated_scroll=")) {
      g_animated_scroll = std::max(0, std::atoi(argv[i] + a.find('=') + 1));
    } else if (a.starts_with("--animated_seconds=")) {
      g_animated_seconds = std::max(2.0, std::strtod(argv[i] + a.find('=') + 1, nullptr));
    } else if (a == "--whole_frames") {
      g_whole_frames = true;
    } else {
      args.push_back(argv[i]);
    }
  }
  if (g_record.empty()) {
    folder = fs::temp_directory_path() / ("tavro-gui-bench-record-" + std::to_string(::getpid()));
    g_record = gui_testing::write_analysed_game(folder, 300);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!folder.empty()) fs::remove_all(folder);
  return 0;
}
