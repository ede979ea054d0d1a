// What the icons, the dialog row and the auxiliary window shell cost a frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "ui/frame/aux_window.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/dialog_buttons.h"
#include "ui/widgets/icons.h"

namespace {

using namespace tavro;

// Every icon once at 24 points, recorded (the painter's own drawing not included).
void BM_AllIconsRecorded(benchmark::State& state) {
  tavro::ui::toolkit::RecordingPainter p;
  for (auto _ : state) {
    for (std::size_t i = 0; i < tavro::ui::widgets::ICON_COUNT; ++i) {
      const float x = static_cast<float>(i % 20) * 26;
      const float y = static_cast<float>(i / 20) * 26;
      tavro::ui::widgets::icons::paint(p, {{x, y}, {x + 24, y + 24}},
                                       tavro::ui::widgets::all_icons()[i],
                                       tavro::ui::toolkit::WHITE);
    }
    benchmark::DoNotOptimize(p.ops().data());
    p.clear();
  }
}
BENCHMARK(BM_AllIconsRecorded)->Unit(benchmark::kMicrosecond);

// One dialog row of Save, a further button and Cancel, laid out and drawn into a frame.
void BM_DialogRow(benchmark::State& state) {
  tavro::ui::toolkit::Context ui;
  int in_frame = 0;
  auto begin = [&] {
    ui.begin_headless_frame({800, 600});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("Dialog");
  };
  auto end = [&] {
    ImGui::End();
    ui.end_headless_frame();
  };
  begin();
  for (auto _ : state) {
    if (++in_frame == 500) {
      state.PauseTiming();
      end();
      begin();
      in_frame = 0;
      state.ResumeTiming();
    }
    ImGui::SetCursorPos({8, 8});
    auto row = tavro::ui::widgets::dialog_buttons::show(
        ui, {"Save", true, false}, {{"Later", true, false}}, {"Cancel", true, false});
    benchmark::DoNotOptimize(row.primary.clicked);
  }
  end();
}

// The shell's bookkeeping for 17 open windows in one frame (their toolkit windows not drawn).
void BM_ShellBookkeeping17Open(benchmark::State& state) {
  tavro::ui::toolkit::Context ui;
  std::vector<tavro::ui::toolkit::Id> ids;
  for (int i = 0; i < 17; ++i)
    ids.push_back(tavro::ui::frame::aux_window::embedded_id("w" + std::to_string(i)));
  ui.begin_headless_frame({800, 600});
  for (auto _ : state) {
    for (tavro::ui::toolkit::Id id : ids) {
      bool open = true;
      benchmark::DoNotOptimize(tavro::ui::frame::frame::recently_drawn(ui, id));
      tavro::ui::frame::frame::track_aux_window(ui, id, false, true, open);
    }
    benchmark::DoNotOptimize(tavro::ui::frame::aux_windows::front(ui));
  }
  ui.end_headless_frame();
}
BENCHMARK(BM_ShellBookkeeping17Open)->Unit(benchmark::kMicrosecond);

// Seventeen closed windows: what every frame pays for windows that are not open.
void BM_ShellAllClosed(benchmark::State& state) {
  tavro::ui::toolkit::Context ui;
  std::vector<std::string> keys;
  for (int i = 0; i < 17; ++i) keys.push_back("w" + std::to_string(i));
  const std::string title = "Window";
  ui.begin_headless_frame({800, 600});
  for (auto _ : state) {
    for (const auto& key : keys) {
      bool open = false;
      tavro::ui::frame::aux_window::show(ui, key, title, {300, 200}, open,
                                         tavro::ui::frame::Placement::Kind::CentredOnScreen,
                                         [](tavro::ui::toolkit::Context&) {});
    }
  }
  ui.end_headless_frame();
}
BENCHMARK(BM_ShellAllClosed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK(BM_DialogRow)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
