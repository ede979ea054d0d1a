// The App's per-frame analysis step with a full quick pass in flight, and what a whole-game sweep
// asks of the engine per node compared with its final visit target.
#include <benchmark/benchmark.h>

#include <charconv>
#include <map>
#include <string>

#include "app/harness/harness.h"

using namespace tavro;
using tavro::app::harness::Harness;

namespace {

std::optional<std::string> field(const std::string& line, std::string_view key) {
  auto at = line.find(key);
  if (at == std::string::npos) return std::nullopt;
  auto from = at + key.size();
  auto to = line.find_first_of("\",}", from);
  return line.substr(from, to - from);
}

std::uint32_t number(const std::optional<std::string>& text) {
  std::uint32_t v = 0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), v);
  return v;
}

struct Opened {
  Harness h;
  app::core::Inside* a = nullptr;
  explicit Opened(std::size_t moves) {
    h.install_engine();
    h.startup.sgf = h.write_file("game.sgf", app::harness::record_of_moves(moves));
    a = &h.start();
    base::log::set_min_level(base::log::Level::Warn);
    h.engine_state(engine::state::Ready{});
    a->logic();
  }
};

// 64 queries in flight, nothing new from the engine: the frame's analysis step.
void BM_PollNothingNew(benchmark::State& state) {
  Opened o(64);
  for (auto _ : state) o.a->logic();
  state.counters["in_flight"] = static_cast<double>(o.a->session().scheduler().in_flight_count());
}
BENCHMARK(BM_PollNothingNew);

// The same with ten partial answers waiting each frame (the queries stay in flight).
void BM_PollTenAnswers(benchmark::State& state) {
  Opened o(64);
  auto ids = o.h.in_flight_ids();
  std::size_t next = 0;
  std::uint32_t visits = 1;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 10; ++i) o.h.answer(ids[(next++) % ids.size()], visits, true);
    ++visits;
    state.ResumeTiming();
    o.a->logic();
  }
  state.counters["in_flight"] = static_cast<double>(o.a->session().scheduler().in_flight_count());
}
BENCHMARK(BM_PollTenAnswers);

// A whole-game sweep over 100 moves with the default budgets, every query answered with the visits
// it asked for: the visits asked per node, and that figure over the final target (max visits).
void BM_SweepVisitsAskedPerNode(benchmark::State& state) {
  for (auto _ : state) {
    Opened o(100);
    // The quick pass first, as after opening the record.
    std::size_t seen = 0;
    std::map<std::string, std::uint32_t> asked_by_id;
    auto collect = [&] {
      auto lines = o.h.engine->lines();
      for (; seen < lines.size(); ++seen) {
        const auto& l = lines[seen];
        if (l.find("\"analyzeTurns\"") == std::string::npos) continue;
        if (auto id = field(l, "\"id\":\"")) asked_by_id[*id] = number(field(l, "\"maxVisits\":"));
      }
    };
    auto answer_round = [&] {
      collect();
      for (const auto& id : o.h.in_flight_ids()) o.h.answer(id, asked_by_id[id]);
      o.a->logic();
    };
    for (int i = 0; i < 20 && o.a->session().scheduler().in_flight_count() > 0; ++i) answer_round();
    collect();
    const std::size_t before = asked_by_id.size();
    std::uint64_t asked_before = 0;
    for (const auto& [id, v] : asked_by_id) asked_before += v;
    o.a->perform(keymap::Action::Sweep);
    int rounds = 0;
    while (o.a->view().modes().mode == app::core::AnalysisMode::Sweep && rounds < 1000) {
      answer_round();
      ++rounds;
    }
    collect();
    std::uint64_t asked = 0;
    for (const auto& [id, v] : asked_by_id) asked += v;
    const double nodes = static_cast<double>(o.a->session().line().size());
    const double target = o.a->session().scheduler().budgets().max_visits;
    state.counters["queries"] = static_cast<double>(asked_by_id.size() - before);
    state.counters["rounds"] = rounds;
    state.counters["asked_per_node"] = static_cast<double>(asked - asked_before) / nodes;
    state.counters["final_target"] = target;
    state.counters["asked_over_target"] =
        static_cast<double>(asked - asked_before) / nodes / target;
  }
}
BENCHMARK(BM_SweepVisitsAskedPerNode)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
