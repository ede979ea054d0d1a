// Against the stand-in engine: opening a 300-move record in the App until the first answer for the
// board's position is stored. The App's own share is the time spent opening (reading, parsing,
// building the session, sending the queries) plus the frame that stores the answer; the rest is the
// stand-in's search and the pipes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/harness/harness.h"

using namespace tavro;
using tavro::app::harness::Harness;
using tavro::app::harness::HarnessOptions;
using Clock = std::chrono::steady_clock;

namespace {

HarnessOptions stand_in() { return {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH}; }

void BM_OpenRecordToFirstAnswer(benchmark::State& state) {
  tavro::app::harness::Harness h(stand_in());
  h.install_engine();
  h.startup.settings.engine.fast_visits = 10;
  const auto record = h.write_file("long.sgf", app::harness::record_of_moves(300));
  auto& a = h.start();
  base::log::set_min_level(base::log::Level::Warn);
  if (!h.frames_until(
          [&] {
            return std::holds_alternative<app::core::engine_status::Ready>(
                a.view().engine().status);
          },
          std::chrono::seconds(20))) {
    state.SkipWithError("the stand-in did not become ready");
    return;
  }
  double app_total = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    a.open_path(record);
    double app_share = std::chrono::duration<double>(Clock::now() - start).count();
    while (a.session().visits_of(a.view().current_node()) == 0 &&
           Clock::now() - start < std::chrono::seconds(10)) {
      auto frame = Clock::now();
      a.logic();
      if (a.session().visits_of(a.view().current_node()) > 0)
        app_share += std::chrono::duration<double>(Clock::now() - frame).count();
    }
    auto took = std::chrono::duration<double>(Clock::now() - start).count();
    app_total += app_share;
    state.SetIterationTime(took);
    if (a.session().visits_of(a.view().current_node()) == 0)
      state.SkipWithError("no answer came back");
    // Let the rest of the quick pass settle so the next opening starts from a quiet engine.
    state.PauseTiming();
    a.apply(app::modes::StopAll{});
    h.frames_until([] { return false; }, std::chrono::milliseconds(50));
    state.ResumeTiming();
  }
  state.counters["nodes"] = static_cast<double>(a.view().game().node_count());
  state.counters["app_ms"] =
      benchmark::Counter(app_total * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenRecordToFirstAnswer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
