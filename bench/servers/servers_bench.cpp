// Benchmarks of the server clients: a refresh of many followed players on one host, the cache with
// many sources and games, and the reading of a large KGS archive page.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "../../tests/servers/fakes.h"
#include "big_cache.h"
#include "servers/cache.h"
#include "servers/client.h"
#include "servers/kgs.h"
#include "servers/refresh.h"

namespace tavro::servers {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 100 players on one host refreshed at once, with the interval scaled down 100 times (7 ms) and a
// server that answers after 2 ms: every refresh must succeed, and the whole should take about
// 100 intervals.
void BM_RefreshHundredPlayersOneHost(benchmark::State& state) {
  auto fake = std::make_shared<testing::FakeTransport>([](const net::HttpRequest&) {
    std::this_thread::sleep_for(2ms);
    return testing::status(200, R"({"result":0,"chesslist":[{"chessid":"1"}]})");
  });
  for (auto _ : state) {
    auto client = client::build_http_client(client::default_endpoints(), nullptr, 7ms, 10ms, fake);
    client->time_limit = 300ms;  // the real limit scaled like the interval
    std::atomic<int> failures{0};
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> jobs;
    for (int i = 0; i < 100; ++i) {
      jobs.emplace_back([&, i] {
        RefreshStart s;
        s.player = PlayerRef{ServerKind::Fox, std::to_string(1000 + i), ""};
        if (!refresh(*client, s)) failures++;
      });
    }
    for (auto& j : jobs) j.join();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["failures"] = failures.load();
    state.counters["total_over_bound"] = seconds / (100 * 0.007);
  }
}
BENCHMARK(BM_RefreshHundredPlayersOneHost)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

using bench::game;

struct BigCache {
  fs::path root;
  BigCache() {
    root = fs::temp_directory_path() / fmt::format("tavro-bench-cache-{}", ::getpid());
    bench::write_big_cache(root);
  }
  ~BigCache() { fs::remove_all(root); }
};

BigCache& big_cache() {
  static BigCache cache;
  return cache;
}

// The argument is the number of threads reading the players' lists.
void BM_CacheLoad100x5000(benchmark::State& state) {
  auto& big = big_cache();
  auto readers = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    auto cache = ServerCache::load(big.root, readers);
    benchmark::DoNotOptimize(cache.sources().size());
  }
}
BENCHMARK(BM_CacheLoad100x5000)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(5)
    ->UseRealTime();

// Reading one player's 5,000 games from memory: the reader alone, and the same through a JSON tree.
void BM_ReadGames5000(benchmark::State& state) {
  std::vector<GameSummary> list;
  for (int g = 0; g < 5000; ++g) list.push_back(game(10'000 + g));
  std::string text = write_games(list);
  bool tree = state.range(0) != 0;
  for (auto _ : state) {
    auto games = tree ? read_games_tree(text) : read_games(text);
    benchmark::DoNotOptimize(games->size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadGames5000)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// Merging a page of 50 games (10 of them new) into a source of 5,000, with its files written.
void BM_CacheMergePage(benchmark::State& state) {
  auto& big = big_cache();
  auto cache = ServerCache::load(big.root);
  int next = 100'000;
  for (auto _ : state) {
    std::vector<GameSummary> page;
    for (int i = 0; i < 10; ++i) page.push_back(game(next++));
    for (int i = 0; i < 40; ++i) page.push_back(game(10'000 + i));
    benchmark::DoNotOptimize(cache.merge_page(ServerKind::Fox, "7", page, 2));
  }
}
BENCHMARK(BM_CacheMergePage)->Unit(benchmark::kMillisecond);

// The merge itself, without its file writes: the new games of a 50-game page against 5,000, put
// in front of the list.
void BM_MergeInMemory(benchmark::State& state) {
  std::vector<GameSummary> cached;
  for (int g = 0; g < 5000; ++g) cached.push_back(game(10'000 + g));
  std::vector<GameSummary> page;
  for (int i = 0; i < 10; ++i) page.push_back(game(100'000 + i));
  for (int i = 0; i < 40; ++i) page.push_back(game(10'000 + i));
  for (auto _ : state) {
    state.PauseTiming();
    auto list = cached;
    state.ResumeTiming();
    auto added = ServerCache::new_games(page, list);
    list.insert(list.begin(), std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_MergeInMemory)->Unit(benchmark::kMillisecond);

// The text of a merged list of 5,000 games, as the merge writes it.
void BM_WriteGames5000(benchmark::State& state) {
  std::vector<GameSummary> cached;
  for (int g = 0; g < 5000; ++g) cached.push_back(game(10'000 + g));
  for (auto _ : state) {
    auto text = write_games(cached);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_WriteGames5000)->Unit(benchmark::kMillisecond);

// 100 sources holding 5,000 games between them.
void BM_CacheLoad100Sources5000Games(benchmark::State& state) {
  auto root = fs::temp_directory_path() / fmt::format("tavro-bench-small-{}", ::getpid());
  fs::remove_all(root);
  {
    auto cache = ServerCache::load(root);
    for (int s = 0; s < 100; ++s) {
      PlayerRef p{ServerKind::Pnr, std::to_string(s), fmt::format("player{}", s)};
      std::vector<GameSummary> list;
      for (int g = 0; g < 50; ++g) list.push_back(game(s * 100 + g));
      (void)cache.add_source(p);
      (void)cache.merge_page(ServerKind::Pnr, p.id, list, 1);
    }
  }
  for (auto _ : state) {
    auto cache = ServerCache::load(root);
    benchmark::DoNotOptimize(cache.sources().size());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_CacheLoad100Sources5000Games)->Unit(benchmark::kMillisecond);

std::string kgs_page(int rows) {
  std::string page = "<html><title>KGS Game Archives</title><h2>anna, Mar UTC 2024</h2><table>";
  for (int i = 0; i < rows; ++i) {
    page += fmt::format(
        "<tr><td><a href=\"https://files.example/games/2024/3/{}/anna-bob{}-{}.sgf\">Yes</a></td>"
        "<td><a href=\"gameArchives.jsp?user=bob{}\">bob{} [3k]</a></td>"
        "<td><a href=\"gameArchives.jsp?user=anna\">anna [2k]</a></td><td>19\xC3\x97"
        "19 H2</td>"
        "<td>3/{}/24 1:05 PM</td><td>Ranked</td><td>W+Res.</td></tr>\n",
        i % 28 + 1, i % 50, i, i % 50, i % 50, i % 28 + 1);
    page += std::string(160, ' ');
  }
  page += "</table></html>";
  return page;
}

void BM_KgsArchivePage20000Rows(benchmark::State& state) {
  std::string page = kgs_page(20'000);
  for (auto _ : state) {
    auto p = kgs::parse_archive_page(page, "anna", std::nullopt);
    benchmark::DoNotOptimize(p.games.size());
  }
  state.counters["MiB"] = static_cast<double>(page.size()) / (1024 * 1024);
}
BENCHMARK(BM_KgsArchivePage20000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro::servers

BENCHMARK_MAIN();
