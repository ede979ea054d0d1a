// Boot to Ready against the stand-in engine: start the process, wait for its readiness.
#include <benchmark/benchmark.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <thread>

#include "app/analysis/engine_boot.h"

namespace {

void BM_BootToReady(benchmark::State& state) {
  boost::asio::io_context io;
  // Without the guard, run() would return as soon as it found no work, and the runner thread could
  // end before an engine was started.
  auto guard = boost::asio::make_work_guard(io);
  std::thread runner([&] { io.run(); });
  tavro::engine::LaunchSpec spec;
  spec.program = FAKE_KATAGO_PATH;
  spec.args = {"analysis", "-config", "/nonexistent/analysis.cfg", "-model",
               "/nonexistent/model.bin.gz"};
  for (auto _ : state) {
    auto engine = tavro::engine::Engine::start(io, spec);
    if (!engine) {
      state.SkipWithError("the stand-in did not start");
      // Leaves the loop, not the function, so that the runner is still joined below; destroying a
      // joinable std::thread ends the program.
      break;
    }
    bool failed = false;
    tavro::app::analysis::await_ready(
        **engine, [&](tavro::app::analysis::BootEvent) { failed = true; }, 1);
    if (failed) state.SkipWithError("the stand-in did not become ready");
    // Shutting down and destroying the engine is kept out of the measured boot time.
    state.PauseTiming();
    (*engine)->shutdown();
    engine->reset();
    state.ResumeTiming();
  }
  guard.reset();
  io.stop();
  runner.join();
}
BENCHMARK(BM_BootToReady)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
