// An idle program draws nothing: in a real window on a display of its own, with the analysed
// 300-move record open, five seconds pass without a frame once two have passed since the window's
// fourth frame, start-up has settled (the record read, the fonts' bakes on their worker done and
// drawn) and no notice is listed, with the main window alone and with two pop-outs opened
// in that frame, each in a window of its own; and with the main window alone the process uses
// under 1 % of a core over four of those seconds (its own processor clock, read away from the
// frames at their ends). The frames
// drawn meanwhile are
// listed with their times when any are. A pop-out whose area asks for frames (Engine Stats, four
// a second) gets them though the main window asks for none.
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/analysed_game.h"
#include "support/window_run.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The processor time of the whole process so far.
std::chrono::nanoseconds process_cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TEST(IdleLive, FiveIdleSecondsDrawNoFrame) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  const fs::path folder =
      fs::temp_directory_path() / ("tavro-idle-live-" + std::to_string(::getpid()));
  const fs::path record = gui_testing::write_analysed_game(folder, 300);
  for (const int popouts : {0, 2}) {
    SCOPED_TRACE(std::to_string(popouts) + " pop-outs");
    gui_testing::LiveWindow w;
    w.harness().startup.sgf = record;
    std::optional<std::chrono::steady_clock::time_point> first;
    std::vector<long> idle_frames_ms;
    // What the program logged from the idle seconds' start: for a frame drawn in them, what woke
    // it.
    std::size_t logs_at_first = 0;
    std::vector<std::size_t> idle_inputs;  // the input events of each such frame
    std::size_t open = 0;
    std::optional<std::chrono::steady_clock::time_point> opened;
    gui_testing::IdleStart idle;
    // Read from 0.5 s to 4.5 s into the idle seconds by a thread of the test's own.
    std::chrono::nanoseconds cpu_from{};
    std::chrono::nanoseconds cpu_to{};
    std::thread sampler;
    auto status = w.run(
        [&](toolkit::Context& ui, int frame) {
          const auto now = std::chrono::steady_clock::now();
          app::core::Inside& a = *w.app();
          if (frame < 3) {
            ui.request_repaint();
            return true;
          }
          if (frame == 3) {
            opened = now;
            auto& windows = a.windows();
            for (int i = 0; i < popouts; ++i) {
              const auto kind = i == 0 ? docking::EditorKind::board : docking::EditorKind::summary;
              if (auto key = windows.main_tree().find_editor(docking::Editor::of(kind)))
                (void)windows.duplicate_area({docking::WindowRef::main(), *key}, std::nullopt);
            }
          }
          // Idle from two seconds after the pop-outs opened, once no notice is listed (a listed
          // notice is redrawn four times a second until it expires), the record is read and the
          // fonts' bakes (the whole atlas after the first frame's, the characters the pop-outs
          // show) are drawn.
          if (!first) {
            if (!idle.begins(ui, *w.host(),
                             now - *opened >= 2s && a.view().notices().items().empty() &&
                                 !a.documents().command_line_record_pending()))
              return true;
            first = now;
            logs_at_first = w.harness().logs->lines().size();
            sampler = std::thread([&] {
              std::this_thread::sleep_for(500ms);
              cpu_from = process_cpu();
              std::this_thread::sleep_for(4s);
              cpu_to = process_cpu();
            });
          }
          const auto t = now - *first;
          if (t > 0s && t < 5s) {
            idle_frames_ms.push_back(static_cast<long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(t).count()));
            idle_inputs.push_back(ui.input().events().size());
          }
          if (t >= 5s) {
            open = a.windows().popouts().size();
            return false;
          }
          // The script's own frame at the end of the idle seconds.
          ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(5s - t));
          return true;
        },
        40s);
    if (sampler.joinable()) sampler.join();
    ASSERT_TRUE(status.has_value()) << status.error();
    EXPECT_EQ(open, static_cast<std::size_t>(popouts));
    std::string times;
    for (std::size_t i = 0; i < idle_frames_ms.size(); ++i)
      times += " " + std::to_string(idle_frames_ms[i]) + " (" + std::to_string(idle_inputs[i]) +
               " input events)";
    std::string logged;
    const auto lines = w.harness().logs->lines();
    for (std::size_t i = logs_at_first; i < lines.size(); ++i) logged += "\n  " + lines[i].second;
    EXPECT_TRUE(idle_frames_ms.empty())
        << "frames at (ms):" << times << "\nlogged since:" << logged;
    const double cpu_s = std::chrono::duration<double>(cpu_to - cpu_from).count();
    std::printf("%d pop-outs: %.1f ms of processor time over 4 idle seconds\n", popouts,
                cpu_s * 1000);
    // The main window alone (pop-outs are their own native windows, each with its renderer).
    if (popouts == 0) {
      EXPECT_LT(cpu_s, 0.04) << "more than 1 % of a core over 4 idle seconds";
    }
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
}

TEST(IdleLive, APopoutsOwnRequestsForFramesAreDrawn) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  gui_testing::LiveWindow w;
  std::optional<std::chrono::steady_clock::time_point> opened;
  std::optional<std::chrono::steady_clock::time_point> first;
  int frames_in_2s = 0;
  std::size_t open = 0;
  auto status = w.run(
      [&](toolkit::Context& ui, int frame) {
        const auto now = std::chrono::steady_clock::now();
        app::core::Inside& a = *w.app();
        if (frame < 3) {
          ui.request_repaint();
          return true;
        }
        if (frame == 3) {
          opened = now;
          auto& windows = a.windows();
          const auto board =
              windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
          if (!board) return false;
          const auto id =
              windows.duplicate_area({docking::WindowRef::main(), *board}, std::nullopt);
          if (!id) return false;
          auto* tree = windows.tree_of(docking::WindowRef::popout(*id));
          if (tree == nullptr || tree->leaves().empty()) return false;
          tree->leaf(tree->leaves().front())->editor =
              docking::Editor::of(docking::EditorKind::engine_stats);
        }
        // From a second after the pop-out opened, once no notice is listed (the main window's
        // notice corner asks for frames of its own while one is).
        if (!first) {
          if (now - *opened < 1s || !a.view().notices().items().empty()) {
            ui.request_repaint_after(100ms);
            return true;
          }
          first = now;
          ui.request_repaint_after(2s);
          return true;
        }
        const auto t = now - *first;
        if (t < 2s) {
          ++frames_in_2s;
          // The script's own frame at the end of the two seconds (not counted).
          ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(2s - t));
          return true;
        }
        open = a.windows().popouts().size();
        return false;
      },
      40s);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_EQ(open, 1U);
  // Eight asked for; a loaded machine may draw fewer, and none draws them without end.
  EXPECT_GE(frames_in_2s, 4);
  EXPECT_LE(frames_in_2s, 14);
}

}  // namespace
}  // namespace tavro::ui::shell
