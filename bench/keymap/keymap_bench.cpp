// Key press lookups run on every key event; the keymap is rebuilt after every shortcut edit.

#include <benchmark/benchmark.h>

#include "keymap/editing.h"
#include "keymap/keymap.h"

namespace {

using namespace tavro::keymap;

std::string fmt_f(std::size_t n) {
  std::string text = "F";
  text += std::to_string(n);
  return text;
}

// Fifty user bindings: F and Alt+Shift chords over the first fifty commands.
CustomMap fifty_bindings() {
  CustomMap custom;
  for (std::size_t i = 0; i < 50; ++i) {
    const Action action = ALL_ACTIONS[i * 2];
    std::string key;
    if (i < 35) {
      key = fmt_f(i + 1);
    } else {
      key = "Alt+Shift+";
      key.push_back(static_cast<char>('A' + (i - 35)));
    }
    custom[std::string(name(action))] = {key};
  }
  return custom;
}

void BM_PressLookup(benchmark::State& state) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, fifty_bindings());
  // A mix: an early hit, a late user binding, and a key nothing runs.
  const KeyChord presses[] = {
      KeyChord{.key = Key::Right},
      KeyChord{.key = Key::O, .alt = true, .shift = true},
      KeyChord{.key = Key::J, .ctrl = true, .command = true},
  };
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.command_for(presses[i++ % std::size(presses)]));
  }
}
BENCHMARK(BM_PressLookup);

void BM_PressLookupMiss(benchmark::State& state) {
  const Keymap map = Keymap::resolve(KeymapPreset::Katrain, fifty_bindings());
  const KeyChord press{.key = Key::J, .ctrl = true, .command = true};
  for (auto _ : state) benchmark::DoNotOptimize(map.command_for(press));
}
BENCHMARK(BM_PressLookupMiss);

void BM_RebuildAfterEdit(benchmark::State& state) {
  CustomMap custom = fifty_bindings();
  const Keymap before = Keymap::resolve(KeymapPreset::Katrain, custom);
  const KeyChord f35{.key = Key::F35};
  for (auto _ : state) {
    CustomMap edited = custom;
    add_chord(edited, before, Action::Save, f35);
    benchmark::DoNotOptimize(Keymap::resolve(KeymapPreset::Katrain, edited));
  }
}
BENCHMARK(BM_RebuildAfterEdit);

}  // namespace

BENCHMARK_MAIN();
