// The Open from Server window's figure: a frame with the window open over 50 followed players
// and the selected one's 2,000 games, against the same frame with the window closed: CPU time of
// the interface thread, median of 200 frames.
//
// Usage: tavro_open_from_server_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/go_servers/go_servers.h"
#include "base/log.h"
#include "servers/cache.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"

using namespace tavro;
using bench_timing::median;

namespace {

// Both arguments build the same cache and App and differ only in whether the window is opened
// before the frames are timed.
void BM_OpenFromServer(benchmark::State& state) {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  const std::int64_t now = 1'800'000'000;
  {
    // Filled in a block of its own before g.start(), so this cache object is gone by the time the
    // App starts.
    auto cache = servers::ServerCache::load(g.harness().data_dir / "servers");
    for (int p = 0; p < 50; ++p) {
      const servers::PlayerRef player{servers::ServerKind::Pnr, std::to_string(1000 + p),
                                      "Player " + std::to_string(p)};
      (void)cache.add_source(player);
      std::vector<servers::GameSummary> games;
      // Only player 0 has the long list; with 20 games for each of the other 49 the cache is given
      // 2,980.
      const int count = p == 0 ? 2000 : 20;
      for (int i = 0; i < count; ++i) {
        servers::GameSummary s;
        // Ids fall as the end times go back an hour a game: for player 0, from 100000 at now to
        // 98001 at 1,999 hours earlier. The other players reuse the same ids from 100000 down.
        s.id = std::to_string(100000 - i);
        s.ended = now - 3600 * i;
        s.black = {player.name, std::string("3d")};
        s.white = {"Opponent " + std::to_string(i % 37), std::string("2d")};
        s.result = "B+R";
        s.komi = 6.5F;
        s.locator = s.id;
        games.push_back(std::move(s));
      }
      (void)cache.merge_page(player.server, player.id, games, now);
    }
  }
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  if (state.range(0) != 0) {
    g.app().perform(keymap::Action::OpenFromServer);
    g.frames(2);
    auto window = g.app().view().servers().window();
    // The selection is made on a local window state, which reaches the App only through the
    // command below. The id and name must match those built for p = 0, or the 2,000 games are not
    // the ones selected.
    app::go_servers::open_from_server::select_source(
        window, {servers::ServerKind::Pnr, "1000", "Player 0"});
    g.app().apply(app::go_servers::command::OpenFromServerFrame{std::move(window), {}});
  }
  // Drawn untimed for both arguments, so the first frames after the start or the selection stay
  // out of the median.
  g.frames(20);
  std::vector<double> cpu;
  // Each pass replaces the samples of the one before; the benchmark's own time covers all 200
  // frames together, the counter a single one.
  for (auto _ : state) cpu = bench_timing::time_each(200, [&] { g.frame(); });
  state.counters["cpu_median_ms"] = median(cpu);
}
// 0 leaves the window closed, 1 opens it.
BENCHMARK(BM_OpenFromServer)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
