// Load and save of a full settings file: long recent lists, ten saved layouts and pop-outs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "settings/settings_file.h"

namespace {

using namespace tavro::settings;

// Times turning a well-filled Settings value into JSON text and back, saving and loading it as a
// file, and comparing two equal values. The benchmarks start from full_settings, whose window
// layouts come from the nested JSON that layout_text builds. The save and load cases share one
// file in a temporary folder, and the load case writes it itself first, so neither depends on the
// other having run.
std::string layout_text(int depth) {
  if (depth == 0) {
    return R"({"editor": "board", "view": {"buttons": true, "next_move": true, "hover_pv": true,
                   "candidates": true, "eval_dots": false, "ownership": true, "policy": false,
                   "death_marks": true, "coordinates": true, "numbers": "Last", "numbers_last": 5,
                   "variation_letters": true, "margin": 4, "orientation": {"turns": 0, "mirrored": false}}})";
  }
  return R"({"split": "horizontal", "fraction": 0.62, "first": )" + layout_text(depth - 1) +
         R"(, "second": {"split": "vertical", "fraction": 0.5, "fixed": {"half": "second", "size": 240.0},
              "first": {"editor": "chart", "chart": {"plot": true, "phase_lines": true, "score_band": true,
              "findings": true, "x_axis": true, "y_axis": true, "x_labels": true, "y_labels": true,
              "measure": "points", "measure_buttons": true, "legend": true, "eval": true,
              "hover_moves": true, "hover_position": true}},
              "second": {"editor": "tree", "tree_orientation": "auto", "tree": {"good_colors": true, "mistake_colors": true}}}})";
}

// The parsed layout goes in 14 times: the current one, ten saved ones and three windows. At depth
// 4 it holds nine editors, one board and four pairs of chart and tree, because each level adds one
// pair around the level below.
Settings full_settings() {
  Settings s;
  // The parse result is dereferenced unchecked, so the text from layout_text has to stay valid
  // JSON.
  const auto layout = *JsonValue::parse(layout_text(4));
  s.ui.layout = layout;
  for (int i = 0; i < 10; ++i) {
    s.ui.saved_layouts.push_back(SavedLayout{"layout " + std::to_string(i), layout});
  }
  for (int i = 0; i < 3; ++i) {
    s.ui.windows.push_back(
        PopoutRecord{static_cast<std::uint64_t>(i), layout, 720, 520, 10.0F * i, 20.0F});
  }
  for (int i = 0; i < 10; ++i) {
    s.ui.recent_files.push_back("/home/user/games/collection/with/a/long/path/game-" +
                                std::to_string(i) + ".sgf");
  }
  for (int i = 0; i < 8; ++i) {
    s.ui.recent_folders.executable.push_back("/opt/engines/build-" + std::to_string(i));
    s.ui.recent_folders.model.push_back("/home/user/models/set-" + std::to_string(i));
    s.ui.recent_folders.record.push_back("/home/user/games/folder-" + std::to_string(i));
  }
  // These names, command_0 to command_39, are used again by the benchmark with a thousand keys.
  for (int i = 0; i < 40; ++i) {
    s.keys.custom["command_" + std::to_string(i)] = {"Ctrl+" + std::to_string(i), "Alt+X"};
  }
  s.engine.launch_options = {{"numSearchThreads", "16"}, {"nnCacheSizePowerOfTwo", "21"}};
  return s;
}

void BM_SettingsToText(benchmark::State& state) {
  const Settings s = full_settings();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = to_json_text(s);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SettingsToText)->Unit(benchmark::kMicrosecond);

void BM_SettingsFromText(benchmark::State& state) {
  // The text is made once outside the loop, so only the reading is timed.
  const std::string text = to_json_text(full_settings());
  for (auto _ : state) {
    auto s = from_json_text(text);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SettingsFromText)->Unit(benchmark::kMicrosecond);

// The name is fixed and the folder is left in place after the run; creating it again when it
// exists is no error.
std::filesystem::path bench_dir() {
  auto dir = std::filesystem::temp_directory_path() / "tavro-settings-bench";
  std::filesystem::create_directories(dir);
  return dir;
}

// Every pass saves to the same path, so from the second one on a file is already there.
void BM_SettingsSaveFile(benchmark::State& state) {
  const Settings s = full_settings();
  const auto file = bench_dir() / "settings.json";
  for (auto _ : state) {
    auto r = save_file(s, file);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SettingsSaveFile)->Unit(benchmark::kMicrosecond);

void BM_SettingsLoad(benchmark::State& state) {
  const auto file = bench_dir() / "settings.json";
  (void)save_file(full_settings(), file);
  // The file does not change between passes, so each one loads the same settings.
  for (auto _ : state) {
    auto loaded = load(file);
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_SettingsLoad)->Unit(benchmark::kMicrosecond);

// What the interface thread pays every frame to see whether a setting changed.
void BM_SettingsCompareUnchanged(benchmark::State& state) {
  // The two values are equal but separate copies. Equality is the costly answer, since a
  // comparison can stop at the first difference but must look at everything to find none.
  const Settings now = full_settings();
  const Settings applied = now;
  for (auto _ : state) {
    bool same = now == applied;
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(BM_SettingsCompareUnchanged)->Unit(benchmark::kMicrosecond);

// The same with 1,000 custom key bindings (the budget is 20 us).
void BM_SettingsCompareThousandCustomKeys(benchmark::State& state) {
  Settings now = full_settings();
  // The first 40 names already exist and are overwritten, so the total is 1,000 bindings and not
  // 1,040. For i = 13 the keys are Ctrl+Shift+F2 and Alt+3.
  for (int i = 0; i < 1000; ++i) {
    now.keys.custom["command_" + std::to_string(i)] = {"Ctrl+Shift+F" + std::to_string(i % 12 + 1),
                                                       "Alt+" + std::to_string(i % 10)};
  }
  // Copied only after the bindings are added; taken earlier, the two would differ and the
  // comparison could end early.
  const Settings applied = now;
  for (auto _ : state) {
    bool same = now == applied;
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(BM_SettingsCompareThousandCustomKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
