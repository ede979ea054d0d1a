// Engine benchmarks: the answer reader (alone, and into a position's candidates), the Scheduler's
// cost per query and, with the stand-in engine, the round trip of a query through the pipes.
//   tavro_engine_bench [--lines FILE] [--parse-only N] [benchmark flags]
// FILE holds answer lines, one a line; without it, lines of a real 19x19 size are generated
// (ownership and policy, 20 candidates with 20-move variations). --parse-only N reads N lines
// and exits without timing anything: a fixed amount of work for instruction counts
// (valgrind --tool=callgrind), whose total divided by N is the cost of one line.
#include <benchmark/benchmark.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "engine/null_engine.h"
#include "engine/process.h"
#include "engine/protocol.h"
#include "engine/scheduler.h"
#include "review/merge.h"

using namespace tavro::engine;

namespace {

// The lines the answer benchmarks cycle through. main fills it before they run, and it must not be
// empty, because they take an index modulo its size.
std::vector<std::string> g_lines;

// Writes one answer as JSON by hand, appending to a single string. The numbers and moves come from
// rng in a fixed order, so adding or removing a draw changes everything generated after it, and
// with it the comparison with earlier timings.
std::string generated_line(std::mt19937& rng, int id) {
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> coord(0, 18);
  static const char* COLS = "ABCDEFGHJKLMNOPQRST";
  std::string s;
  // Nine significant digits, as the engine prints its numbers.
  auto g9 = [&s](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    s += buf;
  };
  // Writes its own leading comma, so it can't give the first field of an object. The value falls
  // between -scale and scale.
  auto num = [&](const char* key, double scale) {
    s += ",\"";
    s += key;
    s += "\":";
    g9(u(rng) * scale);
  };
  auto integer = [&s](std::uint64_t v) { s += std::to_string(v); };
  // The row is drawn from 0 and written from 1: draws of 3 and 3 give "D4".
  auto vertex = [&]() {
    s += '"';
    s += COLS[coord(rng)];
    s += std::to_string(coord(rng) + 1);
    s += '"';
  };
  s += "{\"id\":\"q";
  integer(static_cast<std::uint64_t>(id));
  s += "\",\"isDuringSearch\":false,\"moveInfos\":[";
  for (int m = 0; m < 20; ++m) {
    // Visits fall with the order, from 100 for the first candidate to 81 for the twentieth.
    const auto visits = static_cast<std::uint64_t>(100 - m);
    if (m) s += ',';
    s += "{\"edgeVisits\":";
    integer(visits);
    s += ",\"edgeWeight\":";
    integer(visits);
    // The suffix turns the whole number just written into a decimal one, such as 100.0.
    s += ".0";
    num("lcb", 1);
    s += ",\"move\":";
    vertex();
    s += ",\"order\":";
    integer(static_cast<std::uint64_t>(m));
    num("playSelectionValue", 100);
    num("prior", 0.3);
    s += ",\"pv\":[";
    for (int k = 0; k < 20; ++k) {
      if (k) s += ',';
      vertex();
    }
    // Each pass first closes the array before it: the first closes pv, the second closes
    // pvEdgeVisits, and the bracket after the loop closes pvVisits.
    for (const char* key : {"pvEdgeVisits", "pvVisits"}) {
      s += "],\"";
      s += key;
      s += "\":[";
      for (int k = 0; k < 20; ++k) {
        if (k) s += ',';
        integer(static_cast<std::uint64_t>(100 - k));
      }
    }
    s += "]";
    num("scoreLead", 30);
    num("scoreMean", 30);
    num("scoreSelfplay", 30);
    num("scoreStdev", 30);
    num("utility", 1);
    num("utilityLcb", 1);
    s += ",\"visits\":";
    integer(visits);
    s += ",\"weight\":";
    integer(visits);
    s += ".0";
    num("winrate", 1);
    s += "}";
  }
  s += "],\"ownership\":[";
  // One value for each point of a 19x19 board, rounded to six decimals before printing, so that
  // most take fewer than nine digits: 0.12345678 becomes 0.123457.
  for (int i = 0; i < 361; ++i) {
    if (i) s += ',';
    g9(std::round(u(rng) * 1e6) / 1e6);
  }
  s += "],\"policy\":[";
  // One entry more than the board's 361 points, for the pass. The absolute value keeps the entries
  // from being negative.
  for (int i = 0; i < 362; ++i) {
    if (i) s += ',';
    g9(std::abs(u(rng)) * 1e-3);
  }
  s += "],\"rootInfo\":{\"currentPlayer\":\"B\",\"rawLead\":0.91306901,\"rawNoResultProb\":0.0,"
       "\"rawWinrate\":0.483987153,"
       "\"scoreLead\":0.548225562,\"scoreSelfplay\":0.404782472,\"scoreStdev\":30.4392439,"
       "\"symHash\":\"312ED83EBE695FB7C664CF5B843C65F2\",\"thisHash\":"
       "\"312ED83EBE695FB7C664CF5B843C65F2\","
       "\"utility\":-0.00228712335,\"visits\":2000,\"weight\":2000.0,\"winrate\":0.499830437},"
       "\"turnNumber\":120}";
  return s;
}

void BM_ParseAnswers(benchmark::State& state) {
  std::size_t bytes = 0, i = 0, failed = 0;
  for (auto _ : state) {
    const auto& line = g_lines[i++ % g_lines.size()];
    auto r = parse_response_line(line);
    // An unreadable line is counted and the loop goes on. The counter is a total over all
    // iterations, so anything above 0 means that the time includes failed reads.
    failed += r ? 0 : 1;
    benchmark::DoNotOptimize(r);
    bytes += line.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
  state.counters["unreadable"] = static_cast<double>(failed);
}
BENCHMARK(BM_ParseAnswers);

// The answer read and turned into a position's candidates, as the store keeps them: with the
// mirrored copies of a symmetric position counted once (argument 1, what the program does) or
// kept as candidates of their own (argument 0, the earlier way), to show what leaving them out
// costs.
void BM_AnswerIntoCandidates(benchmark::State& state) {
  const bool once = state.range(0) == 1;
  std::size_t i = 0, candidates = 0;
  for (auto _ : state) {
    const auto& line = g_lines[i++ % g_lines.size()];
    auto read = parse_response_line(line);
    // Null both for an unreadable line and for an answer of another kind; such lines add no
    // candidates.
    auto* r = read ? std::get_if<AnalysisResponse>(&*read) : nullptr;
    if (!r) continue;
    // Clearing the mark makes the merge see a mirrored move as an ordinary one. The generated
    // lines carry no symmetry field, so comparing the two arguments calls for a --lines file with
    // symmetric positions.
    if (!once)
      for (auto& m : r->move_infos) m.is_symmetry_of.reset();
    const auto answer = tavro::review::answer_from_engine(*r);
    // A new analysis each time, so the merge starts from an empty position and not from the
    // candidates of the last line.
    tavro::review::NodeAnalysis analysis;
    tavro::review::merge_move_infos(analysis, answer, 19, 19, true);
    candidates += analysis.candidates.size();
    benchmark::DoNotOptimize(analysis);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  // Divided by the iterations, this gives the candidates kept per line and not a sum that grows
  // with the run.
  state.counters["candidates"] =
      benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnswerIntoCandidates)->Arg(0)->Arg(1);

// An engine without a process, always ready, so that the Scheduler can be timed without pipes or
// waiting. Answers don't come through it: the benchmark hands them to the Scheduler itself.
class NoEngine final : public EngineHandle {
 public:
  EventSender events = Broadcast<EngineEvent>::make(EVENT_CAPACITY);
  SendResult send(EngineCommand c) override {
    // The command is turned into its text and thrown away, which keeps the cost of writing the
    // line in the figure.
    benchmark::DoNotOptimize(write_command_line(c));
    return {};
  }
  EventReceiver subscribe() override { return events.subscribe(); }
  EngineState state() const override { return state::Ready{}; }
  void shutdown() override {}
  EngineStats stats() const override { return {}; }
  std::optional<EngineVersion> version() const override { return std::nullopt; }
  std::optional<std::uint32_t> pid() const override { return std::nullopt; }
  std::uint32_t restarts() const override { return 0; }
};

// submit (id, priority, overrides, record, write the line) and the final answer's handling.
void BM_SchedulerPerQuery(benchmark::State& state) {
  auto engine = std::make_shared<NoEngine>();
  auto [sched, updates] = Scheduler::create_detached(engine);
  Query q;
  q.rules = std::string("japanese");
  // One stone repeated a hundred times: the length of the list gives the query its weight, and
  // nothing here plays the moves out. Turn 100 is the position after the last of them.
  q.moves.assign(100, Stone{"B", "D4"});
  q.analyze_turns = {100};
  std::uint32_t n = 0;
  for (auto _ : state) {
    // The keys run from 0 to 63 and start again, so the number of different nodes stays the same
    // however long the benchmark runs.
    tavro::game::NodeKey node{n++ % 64, 0};
    auto id = sched.submit(node, purpose::Node{}, QueryKind::Line, q);
    AnalysisResponse r;
    // The answer must carry the id that submit gave out, since that is what ties it to its query.
    r.id = *id;
    r.root_info = RootInfo{};
    sched.on_engine_event(event::Response{std::make_shared<const Response>(std::move(r))});
    // Drained every round, so updates don't pile up and make later iterations differ from earlier
    // ones.
    benchmark::DoNotOptimize(updates.drain());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_SchedulerPerQuery);

#ifdef FAKE_KATAGO_PATH
void BM_RoundTripThroughStandIn(benchmark::State& state) {
  boost::asio::io_context io;
  // Keeps io.run() on the thread from returning while there is nothing to do, before the engine
  // starts and between queries.
  auto guard = boost::asio::make_work_guard(io);
  std::thread t([&] { io.run(); });
  LaunchSpec spec;
  spec.program = FAKE_KATAGO_PATH;
  spec.args = {"analysis", "-config", "x", "-model", "y"};
  auto engine = Engine::start(io, spec);
  // wait_ready gives a value when it fails, so a true result here means that the engine did not
  // become ready in ten seconds.
  if (!engine || wait_ready(**engine, std::chrono::seconds(10))) {
    state.SkipWithError("the stand-in engine did not start");
  } else {
    // Subscribed before the first query, so that its answer can't pass unheard.
    auto rx = (*engine)->subscribe();
    Query q;
    q.rules = std::string("chinese");
    q.board_x_size = 19;
    q.board_y_size = 19;
    q.max_visits = 1;
    int n = 0;
    for (auto _ : state) {
      // Each query gets an id of its own, so a late answer to an earlier one isn't taken for this
      // one. Even the longest int fits in the 24 bytes.
      char id[24];
      std::snprintf(id, sizeof id, "r%d", n++);
      q.id.assign(id);
      (void)(*engine)->query(q);
      // Other events are passed over until the answer with this id comes. Five seconds without an
      // event, or a closed channel, ends the wait.
      while (true) {
        auto got = rx.recv_for(std::chrono::seconds(5));
        auto* ev = std::get_if<EngineEvent>(&got);
        if (!ev) break;
        if (auto* r = std::get_if<event::Response>(ev); r && response_id(*r->response) == q.id)
          break;
      }
    }
    (*engine)->shutdown();
  }
  // Lets go of the engine while the io thread still runs, so that what its end sets off can be
  // handled. The order matters from here: engine, guard, a last 100 ms of handlers, stop, join.
  // The thread must be joined before it and io are destroyed.
  engine = std::unexpected(request_error::NotRunning{"done"});
  guard.reset();
  io.run_for(std::chrono::milliseconds(100));
  io.stop();
  t.join();
}
BENCHMARK(BM_RoundTripThroughStandIn)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace

// Takes this program's own flags out first and passes the rest to the benchmark library, which
// would not know them.
int main(int argc, char** argv) {
  std::vector<char*> rest;
  std::string file;
  long parse_only = -1;
  for (int i = 0; i < argc; ++i) {
    // A flag without its value falls through to the library's arguments.
    if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc) {
      file = argv[++i];
    } else if (std::strcmp(argv[i], "--parse-only") == 0 && i + 1 < argc) {
      // Text that isn't a number gives 0, which reads no line and exits with success; a negative
      // number leaves the benchmarks to run.
      parse_only = std::strtol(argv[++i], nullptr, 10);
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!file.empty()) {
    // A file that can't be opened, or has only empty lines, leaves the list empty, and the
    // generated lines take its place.
    std::ifstream f(file);
    std::string line;
    while (std::getline(f, line)) {
      if (!line.empty()) g_lines.push_back(line);
    }
  }
  if (g_lines.empty()) {
    // The fixed seed gives the same 64 lines on every run, so that timings and instruction counts
    // can be compared.
    std::mt19937 rng(7);
    for (int i = 0; i < 64; ++i) g_lines.push_back(generated_line(rng, i));
  }
  // Decided before the library starts, so the instruction count holds none of its work. N may
  // exceed the number of lines: with 64 lines, the 65th read takes the first again.
  if (parse_only >= 0) {
    std::size_t failed = 0;
    for (long i = 0; i < parse_only; ++i) {
      auto r = parse_response_line(g_lines[static_cast<std::size_t>(i) % g_lines.size()]);
      failed += r ? 0 : 1;
      benchmark::DoNotOptimize(r);
    }
    std::printf("read %ld lines, %zu unreadable\n", parse_only, failed);
    return failed == 0 ? 0 : 1;
  }
  // argv[0] is among these, as the loop above starts at 0; the library expects the program's name
  // first. Initialize takes out the flags it knows and lowers n.
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
