// The Scheduler and its event handling, against a recording engine handle.
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include "base/overloaded.h"
#include "engine/null_engine.h"
#include "engine/protocol.h"

using namespace tavro::engine;
using tavro::game::NodeKey;

namespace {

// Stands in for the engine process and runs nothing. Each command the scheduler sends is kept in
// lines in send order, so tests check it by index, and tests supply the answers themselves through
// on_engine_event or the events channel.
class RecordingEngine final : public EngineHandle {
 public:
  std::vector<std::string> lines;
  // While set, send refuses before it records, so a refused command leaves no entry in lines.
  bool fail = false;
  EventSender events = Broadcast<EngineEvent>::make(EVENT_CAPACITY);

  SendResult send(EngineCommand c) override {
    if (fail) return std::unexpected(request_error::NotRunning{"no process"});
    lines.push_back(write_command_line(c));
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

struct Fixture {
  // The order of these members matters. The initializer of sched calls make(), which reads engine
  // and assigns updates, and members are built in declaration order. Declared after sched, either
  // one would be used before it exists.
  std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
  UpdateReceiver updates;
  Scheduler sched;
  Fixture() : sched(make()) {}
  Scheduler make() {
    auto [s, rx] = Scheduler::create_detached(engine);
    updates = std::move(rx);
    // s is a structured binding, which a return statement does not move from implicitly, so this
    // copies the Scheduler. The receiver taken from the same create call must go on working with
    // that copy.
    return s;
  }
  std::vector<AnalysisUpdate> drain() { return updates.drain(); }
};

// Sets no max_visits and no overrides, so whatever a test finds in the sent line for those keys
// was filled in by the scheduler.
Query plain() {
  Query q;
  q.rules = std::string("japanese");
  q.analyze_turns = {0};
  return q;
}

// Three distinct keys with no game tree behind them. The scheduler tests need nothing more than
// keys that differ.
const NodeKey A{1, 0}, B{2, 0}, C{3, 0};

EngineEvent event_of(Response r) {
  return event::Response{std::make_shared<const Response>(std::move(r))};
}

// With during set this is a partial report and the query goes on; without it, it is the final
// answer. Passing root as false leaves out root_info, which makes the scheduler drop the answer.
EngineEvent answer(const std::string& id, bool during, bool root = true) {
  AnalysisResponse r;
  r.id = id;
  r.is_during_search = during;
  if (root) r.root_info = RootInfo{};
  return event_of(r);
}

// A no-results answer to `id`.
EngineEvent no_results(const std::string& id) {
  AnalysisResponse r;
  r.id = id;
  r.no_results = true;
  return event_of(r);
}

// The line `text`, read as the engine process reads it.
EngineEvent line_read(const std::string& text) {
  auto r = parse_response_line(text);
  // A line that does not parse is reported with its text, and the default Response below then lets
  // the test go on instead of reading a value that is not there.
  EXPECT_TRUE(r) << text;
  return event_of(r ? *r : Response{});
}

}  // namespace

TEST(Scheduler, IdsPrioritiesAndDefaults) {
  Fixture f;
  auto q1 = f.sched.submit(A, purpose::Node{}, QueryKind::Quick, plain());
  ASSERT_TRUE(q1);
  EXPECT_EQ(*q1, "q1");
  // Queries and terminate commands draw from one counter: the query takes q1, this takes t2, and
  // the next query is q3.
  f.sched.terminate("q1");
  auto q3 = f.sched.submit(A, purpose::Node{}, QueryKind::Background, plain());
  EXPECT_EQ(*q3, "q3");
  ASSERT_EQ(f.engine->lines.size(), 3U);
  EXPECT_NE(f.engine->lines[0].find("\"priority\":3000"), std::string::npos);
  EXPECT_NE(f.engine->lines[0].find("\"maxVisits\":25"), std::string::npos);
  EXPECT_EQ(f.engine->lines[1],
            "{\"action\":\"terminate\",\"id\":\"t2\",\"terminateId\":\"q1\"}\n");
  EXPECT_NE(f.engine->lines[2].find("\"priority\":-100"), std::string::npos);
  f.sched.reset();
  f.sched.reset();
  f.sched.submit(A, purpose::Node{}, QueryKind::Quick, plain());
  f.sched.submit(A, purpose::Node{}, QueryKind::Background, plain());
  EXPECT_NE(f.engine->lines[5].find("\"priority\":3002"), std::string::npos);
  EXPECT_NE(f.engine->lines[6].find("\"priority\":-98"), std::string::npos);

  // A visit count set on the query itself wins over the default of its kind, here 7 instead of the
  // 25 of Quick.
  Query own = plain();
  own.max_visits = 7;
  f.sched.submit(B, purpose::Node{}, QueryKind::Quick, own);
  EXPECT_NE(f.engine->lines.back().find("\"maxVisits\":7"), std::string::npos);
  f.sched.submit(B, purpose::Node{}, QueryKind::Preview, plain());
  EXPECT_NE(f.engine->lines.back().find("\"maxVisits\":100"), std::string::npos);
  f.sched.submit(B, purpose::Node{}, QueryKind::Verify, plain());
  EXPECT_NE(f.engine->lines.back().find("\"maxVisits\":500"), std::string::npos);
}

// Three layers meet in one overrideSettings object: scheduler defaults, then the options set by
// the user of the scheduler, then the query's own settings, each winning over the one before. So
// maxTime is 1.5 and not 99, numSearchThreads comes from the options and wideRootNoise from the
// defaults. The match runs from brace to brace, so a new default key or another key order fails it
// too.
TEST(Scheduler, OverridesMerge) {
  Fixture f;
  JsonObject opts;
  opts["maxTime"] = JsonValue(99.0);
  opts["numSearchThreads"] = JsonValue(std::uint64_t{4});
  f.sched.set_query_options(opts);
  Query q = plain();
  q.override_settings = OverrideSettings{};
  q.override_settings->report_analysis_winrates_as = "BLACK";
  q.override_settings->max_time = 1.5;
  f.sched.submit(A, purpose::Node{}, QueryKind::Position, q);
  EXPECT_NE(
      f.engine->lines.back().find("\"overrideSettings\":{\"maxTime\":1.5,\"numSearchThreads\":4,"
                                  "\"reportAnalysisWinratesAs\":\"BLACK\",\"wideRootNoise\":0.04}"),
      std::string::npos)
      << f.engine->lines.back();
  // Setting the options replaces the earlier ones and does not merge into them: with an empty set
  // the 99 seconds are gone and the default of 8.0 is back.
  f.sched.set_query_options({});
  f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  EXPECT_NE(f.engine->lines.back().find("\"maxTime\":8.0"), std::string::npos);
  // A continuous search must not end on a time limit, so its line carries no maxTime at all. It
  // runs on a very large visit count instead, and reports as it goes.
  auto id = f.sched.dispatch(A, plain());
  ASSERT_TRUE(std::holds_alternative<std::string>(id));
  // This is a reference into the vector, valid until the next command is recorded, since push_back
  // may move the strings. The check after the second dispatch therefore calls back() again.
  const auto& mode_line = f.engine->lines.back();
  EXPECT_EQ(mode_line.find("maxTime"), std::string::npos);
  EXPECT_NE(mode_line.find("\"numSearchThreads\":32"), std::string::npos);
  EXPECT_NE(mode_line.find("\"maxVisits\":10000000"), std::string::npos);
  EXPECT_NE(mode_line.find("\"priority\":100"), std::string::npos);
  EXPECT_NE(mode_line.find("\"reportDuringSearchEvery\":0.2"), std::string::npos);
  // On a processor build the continuous mode searches on as many threads as the cores.
  AnalysisBudgets budgets;
  budgets.mode_search_threads = 4;
  f.sched.set_budgets(budgets);
  // The same node and query would send nothing if repeated unchanged, as ModeDispatch shows. The
  // new thread budget makes it a different search, so an id comes back.
  ASSERT_TRUE(std::holds_alternative<std::string>(f.sched.dispatch(A, plain())));
  EXPECT_NE(f.engine->lines.back().find("\"numSearchThreads\":4"), std::string::npos)
      << f.engine->lines.back();
}

TEST(Scheduler, FailedSendLeavesNothingInFlight) {
  Fixture f;
  f.engine->fail = true;
  auto r = f.sched.submit(A, purpose::Node{}, QueryKind::Quick, plain());
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "engine is not running: no process");
  EXPECT_EQ(f.sched.in_flight_count(), 0U);
  f.engine->fail = false;
  // The refused submit has already used up q1. Ids are not handed out again, so the first query
  // that goes through is q2.
  EXPECT_EQ(*f.sched.submit(A, purpose::Node{}, QueryKind::Quick, plain()), "q2");
}

TEST(Scheduler, FocusRetainInvalidateCancel) {
  Fixture f;
  f.sched.submit(A, purpose::Node{}, QueryKind::Line, plain());        // q1 stays
  f.sched.submit(A, purpose::Node{}, QueryKind::Background, plain());  // q2 stays
  f.sched.submit(A, purpose::Node{}, QueryKind::Verify, plain());      // q3 stays
  f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());    // q4 dropped
  f.sched.submit(A, purpose::Node{}, QueryKind::Quick, plain());       // q5 dropped
  f.sched.submit(B, purpose::Node{}, QueryKind::Position, plain());    // q6 kept: the focus
  f.sched.focus_position(B);
  EXPECT_EQ(f.sched.in_flight_count(), 4U);
  EXPECT_EQ(f.engine->lines[6],
            "{\"action\":\"terminate\",\"id\":\"t7\",\"terminateId\":\"q4\"}\n");
  EXPECT_EQ(f.engine->lines[7],
            "{\"action\":\"terminate\",\"id\":\"t8\",\"terminateId\":\"q5\"}\n");
  EXPECT_EQ(f.sched.in_flight_visits(A, QueryKind::Line), 25U);
  EXPECT_FALSE(f.sched.in_flight_visits(A, QueryKind::Quick));
  // Several queries for one node count as the largest of them, not as their sum. A has a Line
  // search of 25 and a Verify search of 500 in flight, which gives 500; once Verify is cancelled,
  // 25 is left.
  EXPECT_EQ(f.sched.pending_visits().at(A), 500U);
  f.sched.cancel_kind(A, QueryKind::Verify);
  EXPECT_EQ(f.sched.pending_visits().at(A), 25U);
  // The continuous search is added so that retain_nodes has one to end as well: a predicate that
  // keeps nothing must also clear mode_id.
  f.sched.dispatch(B, plain());
  f.sched.retain_nodes([](NodeKey) { return false; });
  EXPECT_EQ(f.sched.in_flight_count(), 0U);
  EXPECT_FALSE(f.sched.mode_id());
}

TEST(Scheduler, StaleAnswersAreDropped) {
  Fixture f;
  auto old = *f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  f.sched.invalidate_node(A);
  auto fresh = *f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  // The node was asked for again under a new id, so an answer to the old id must not pass for the
  // new search's result.
  f.sched.on_engine_event(answer(old, false));
  EXPECT_TRUE(f.drain().empty());
  f.sched.on_engine_event(answer(fresh, true));
  auto got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  // An update can go stale after it was delivered. It was current when drained, and invalidating
  // its node afterwards makes it outdated, so a consumer has to ask is_current when it uses the
  // update. Restarted belongs to no node and stays current.
  EXPECT_TRUE(f.sched.is_current(got[0]));
  f.sched.invalidate_node(A);
  EXPECT_FALSE(f.sched.is_current(got[0]));
  EXPECT_TRUE(f.sched.is_current(update::Restarted{}));
  // A stale partial answer removes its entry.
  auto q = *f.sched.submit(B, purpose::Node{}, QueryKind::Position, plain());
  std::uint64_t gen = f.sched.generation();
  f.sched.reset();
  EXPECT_GT(f.sched.generation(), gen);
  EXPECT_EQ(f.sched.in_flight_count(), 0U);
  EXPECT_NE(f.engine->lines.back().find("terminate_all"), std::string::npos);
  // A reset stops everything with a single terminate_all, not with one terminate for each query.
  EXPECT_EQ(std::count_if(
                f.engine->lines.begin(), f.engine->lines.end(),
                [](const std::string& l) { return l.find("terminate_all") != std::string::npos; }),
            1);
  f.sched.on_engine_event(answer(q, true));
  EXPECT_TRUE(f.drain().empty());
}

TEST(Scheduler, EventHandling) {
  Fixture f;
  auto q = *f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  // A warning is not an answer: the query stays in flight and no update goes out.
  f.sched.on_engine_event(event_of(WarningResponse{q, "odd field", std::nullopt}));
  EXPECT_TRUE(f.drain().empty());
  EXPECT_EQ(f.sched.in_flight_count(), 1U);
  f.sched.on_engine_event(answer(q, true, false));  // no rootInfo: dropped, still in flight
  EXPECT_TRUE(f.drain().empty());
  f.sched.on_engine_event(answer(q, true));
  auto got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  ASSERT_TRUE(std::get<update::Answer>(got[0]).during_search);
  // The answer built here carries no visit count of its own, so 500 is the amount the Position
  // query was sent with.
  EXPECT_EQ(std::get<update::Answer>(got[0]).visits, 500U);
  EXPECT_EQ(f.sched.in_flight_count(), 1U);
  f.sched.on_engine_event(answer(q, false));
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_FALSE(std::get<update::Answer>(got[0]).during_search);
  EXPECT_EQ(f.sched.in_flight_count(), 0U);

  auto e = *f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  q = e;
  // A line that carries both an error and a warning counts as an error: the query fails and leaves
  // the in-flight list. It goes through the real parser, so this covers the choice between the two
  // as well as the scheduler's handling.
  f.sched.on_engine_event(
      line_read("{\"id\":\"" + q + "\",\"error\":\"Illegal move 1: D4\",\"warning\":\"w\"}"));
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(std::get<update::Failed>(got[0]).message, "Illegal move 1: D4");
  EXPECT_EQ(f.sched.in_flight_count(), 0U);

  // The key the engine names leads its reason.
  q = *f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  f.sched.on_engine_event(
      line_read("{\"error\":\"Must be a integer or half-integer from -400.0 to "
                "400.0\",\"field\":\"komi\",\"id\":\"" +
                q + "\"}"));
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(std::get<update::Failed>(got[0]).message,
            "komi: Must be a integer or half-integer from -400.0 to 400.0");

  // The purpose given to submit is stored with the query and handed back in the update, even when
  // the engine has no results to report.
  q = *f.sched.submit(A, purpose::Region{}, QueryKind::Position, plain());
  f.sched.on_engine_event(no_results(q));
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(std::get<update::NoResults>(got[0]).purpose, QueryPurpose(purpose::Region{}));

  // An id that is not in flight and a line that could not be read cannot be tied to a query, so
  // neither one produces an update.
  f.sched.on_engine_event(answer("unknown", false));
  f.sched.on_engine_event(event::Unparsed{"x"});
  EXPECT_TRUE(f.drain().empty());

  // A restart keeps the query in flight: the engine sends it again and its answer still counts.
  auto again = *f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  f.sched.on_engine_event(event::Restarted{});
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<update::Restarted>(got[0]));
  EXPECT_EQ(f.sched.in_flight_count(), 1U);
  f.sched.on_engine_event(answer(again, false));
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<update::Answer>(got[0]));
  EXPECT_EQ(f.sched.in_flight_count(), 0U);

  f.sched.on_engine_event(event::State{state::Ready{}});
  got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<update::EngineStateChanged>(got[0]));
}

TEST(Scheduler, LagFailsEverythingInFlight) {
  Fixture f;
  f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  f.sched.submit(B, purpose::Node{}, QueryKind::Position, plain());
  f.sched.dispatch(C, plain());
  // Among the lost events may have been final answers, and a query waiting for one would stay in
  // flight for good. So each of the three, the continuous search included, is failed with a
  // message asking for a new request, and the engine is told to stop them.
  f.sched.handle_lag(10);
  auto got = f.drain();
  ASSERT_EQ(got.size(), 3U);
  for (const auto& u : got) {
    EXPECT_EQ(std::get<update::Failed>(u).message,
              "engine events dropped (10); re-request this position");
    // The failure has to reach the consumer, so it counts as current although its query has
    // already left the in-flight list.
    EXPECT_TRUE(f.sched.is_current(u));
  }
  EXPECT_EQ(f.sched.in_flight_count(), 0U);
  EXPECT_NE(f.engine->lines.back().find("\"terminateId\":\"q3\""), std::string::npos);
}

// The idle wake-up comes with the answer that leaves nothing in flight, whatever that answer
// is, and with nothing else.
TEST(Scheduler, WakesWhenTheEngineIsLeftIdle) {
  using Event = std::function<void(Fixture&, const std::string& first, const std::string& last)>;
  // Each case starts with two Position queries in flight, first on A and last on B. The number of
  // wakes is exact, so a second wake-up for the same idle moment fails the case too.
  struct Case {
    const char* what;
    Event event;
    int wakes;
  };
  const Case cases[] = {
      {"the last query's final answer",
       [](Fixture& f, const std::string& a, const std::string& b) {
         f.sched.on_engine_event(answer(a, false));
         f.sched.on_engine_event(answer(b, false));
       },
       1},
      {"a final answer while another is searched",
       [](Fixture& f, const std::string& a, const std::string&) {
         f.sched.on_engine_event(answer(a, false));
       },
       0},
      {"reports during the search",
       [](Fixture& f, const std::string& a, const std::string& b) {
         f.sched.on_engine_event(answer(a, true));
         f.sched.on_engine_event(answer(b, true));
       },
       0},
      {"the last query refused and the other empty",
       [](Fixture& f, const std::string& a, const std::string& b) {
         // An empty result and a refusal each end their query just as a final answer does, so the
         // second of them leaves the engine idle and wakes once.
         f.sched.on_engine_event(no_results(a));
         f.sched.on_engine_event(event_of(ErrorResponse{b, "illegal move", std::nullopt}));
       },
       1},
      {"an answer to no query in flight",
       [](Fixture& f, const std::string& a, const std::string& b) {
         f.sched.on_engine_event(answer(a, false));
         f.sched.on_engine_event(answer(b, false));
         // The answer before this one emptied the in-flight list and gave the one wake-up. A
         // repeated answer and an unknown id remove nothing, so they must not wake again.
         f.sched.on_engine_event(answer(b, false));
         f.sched.on_engine_event(answer("q99", false));
       },
       1},
      {"answers to queries taken back",
       [](Fixture& f, const std::string& a, const std::string& b) {
         // Taking the queries back empties the list without an answer, which gives no wake-up. The
         // late answers then find no entry, so they give none either.
         f.sched.invalidate_node(A);
         f.sched.invalidate_node(B);
         f.sched.on_engine_event(answer(a, false));
         f.sched.on_engine_event(answer(b, true));
       },
       0},
      {"answers lost",
       [](Fixture& f, const std::string&, const std::string&) { f.sched.handle_lag(3); }, 1},
  };
  for (const Case& c : cases) {
    Fixture f;
    int wakes = 0;
    f.sched.set_idle_wake([&] { ++wakes; });
    const auto a = f.sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
    const auto b = f.sched.submit(B, purpose::Node{}, QueryKind::Position, plain());
    ASSERT_TRUE(a && b);
    c.event(f, *a, *b);
    EXPECT_EQ(wakes, c.wakes) << c.what;
  }
}

TEST(Scheduler, ModeDispatch) {
  Fixture f;
  Query q = plain();
  auto first = f.sched.dispatch(A, q);
  ASSERT_TRUE(std::holds_alternative<std::string>(first));
  EXPECT_TRUE(std::holds_alternative<Scheduler::NothingSent>(f.sched.dispatch(A, q)));
  // A move restriction changes the query, so the search is sent again although the node is the
  // same. It also changes the purpose reported with the answers, from Mode to ModeInRegion.
  q.avoid_moves = {MoveRestriction{"B", {"A1"}, 1}};
  auto second = f.sched.dispatch(A, q);
  ASSERT_TRUE(std::holds_alternative<std::string>(second));
  // The old search is terminated but stays in flight, so its final answer still arrives.
  EXPECT_EQ(f.sched.in_flight_count(), 2U);
  f.sched.on_engine_event(answer(std::get<std::string>(first), false));
  auto got = f.drain();
  ASSERT_EQ(got.size(), 1U);
  EXPECT_EQ(std::get<update::Answer>(got[0]).purpose, QueryPurpose(purpose::Mode{}));
  f.sched.on_engine_event(answer(std::get<std::string>(second), true));
  got = f.drain();
  EXPECT_EQ(std::get<update::Answer>(got[0]).purpose, QueryPurpose(purpose::ModeInRegion{}));
  f.sched.clear_mode();
  EXPECT_FALSE(f.sched.mode_id());
  // The first search left with its final answer. The second has been told to stop but stays listed
  // until its own final answer comes.
  EXPECT_EQ(f.sched.in_flight_count(), 1U);
}

TEST(Scheduler, EventTaskOnTheRuntimeAndNullEngine) {
  boost::asio::io_context io;
  auto engine = std::make_shared<RecordingEngine>();
  auto [sched, updates] = Scheduler::create(engine, io);
  auto q = *sched.submit(A, purpose::Node{}, QueryKind::Position, plain());
  // Nothing has run on io yet, so the event waits in the channel. It is there to be read because
  // create subscribes before it returns; a later subscriber would not see it, as
  // BroadcastLagAndRelease shows.
  engine->events.send(answer(q, false));
  io.run_for(std::chrono::milliseconds(50));
  auto got = updates.drain();
  // The engine was ready before the scheduler subscribed: that comes first, as its change would.
  ASSERT_EQ(got.size(), 2U);
  ASSERT_TRUE(std::holds_alternative<update::EngineStateChanged>(got[0]));
  EXPECT_EQ(std::get<update::EngineStateChanged>(got[0]).state, EngineState(state::Ready{}));
  EXPECT_TRUE(std::holds_alternative<update::Answer>(got[1]));

  auto null = NullEngine::create("no engine installed");
  auto [s2, u2] = Scheduler::create(null, io);
  auto r = s2.submit(A, purpose::Node{}, QueryKind::Quick, plain());
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()), "engine is not running: no engine installed");
  EXPECT_EQ(s2.in_flight_count(), 0U);
  auto rx = null->subscribe();
  // The null engine's channel stays open and silent: the wait runs out with Empty, and no event
  // arrives.
  EXPECT_TRUE(std::holds_alternative<Empty>(rx.recv_for(std::chrono::milliseconds(20))));
  EXPECT_EQ(null->state(), EngineState(state::Dead{"no engine installed"}));
  EXPECT_FALSE(null->version());
}

TEST(Channels, BroadcastLagAndRelease) {
  auto tx = Broadcast<int>::make(4096);
  auto rx = tx.subscribe();
  for (int i = 0; i < 5000; ++i) tx.send(i);
  auto first = rx.try_recv();
  ASSERT_TRUE(std::holds_alternative<Lagged>(first));
  // A receiver that falls behind keeps the newest 4096 of the 5000 values, so 5000 - 4096 = 904
  // are lost. It is told of the loss first and then reads on from the oldest value kept, which is
  // 904 because the values count from 0.
  EXPECT_EQ(std::get<Lagged>(first).lost, 904U);
  EXPECT_EQ(std::get<int>(rx.try_recv()), 904);
  auto late = tx.subscribe();
  EXPECT_TRUE(std::holds_alternative<Empty>(late.try_recv()));
  tx.send(7);
  EXPECT_EQ(std::get<int>(late.try_recv()), 7);
}

// ---------------------------------------------------------------------------------------------
// Analysis planning

#include <functional>
#include <unordered_set>

#include "engine/planning.h"
#include "game/property.h"

namespace game = tavro::game;

namespace {

// A game of one line without branches. line[i] is the node after i moves, with the root at
// line[0], so the vector holds one node more than there are moves.
struct LineGame {
  game::Game g = game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  std::vector<NodeKey> line;
  explicit LineGame(int moves) {
    line.push_back(g.root());
    for (int i = 0; i < moves; ++i) {
      game::PropertyList p;
      // Each move gets a point of its own for up to 361 moves, because stepping the second
      // coordinate by 2 modulo 19 visits all 19 values before it repeats. Move index 25 gives (6,
      // 2), and index 199 gives (9, 1) from 10 * 2 % 19.
      std::string v = game::Point{static_cast<std::uint8_t>(i % 19),
                                  static_cast<std::uint8_t>((i / 19) * 2 % 19)}
                          .to_sgf();
      game::props::set(p, i % 2 ? "W" : "B", {v});
      line.push_back(g.add_child(line.back(), 0, p));
    }
  }
};

// Tells the kinds apart by the priority in the sent line: 3000 for Quick, 2000 for Line, 1000 for
// Position. The comma after the number keeps 100 from matching 1000. This holds while the
// scheduler has not been reset, since a reset shifts the priorities.
std::size_t count_kind(const std::vector<std::string>& lines, const std::string& priority) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find("\"priority\":" + priority + ",") != std::string::npos;
      }));
}

}  // namespace

TEST(AnalysisPlanning, OpeningALongGame) {
  Fixture f;
  LineGame lg(200);
  AnalysisPlanner planner(f.sched);
  planner.line_armed = true;
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line.back(), {}));
  EXPECT_EQ(count_kind(f.engine->lines, "3000"), 1U);  // quick search of the position
  EXPECT_EQ(count_kind(f.engine->lines, "1000"), 1U);  // full search
  const std::size_t line_queries = count_kind(f.engine->lines, "2000");
  // Load: 201 (the quick and full search of move 200) then the last moves first, until the
  // summed move numbers plus one pass 4096.
  std::uint64_t load = 201;
  std::size_t expected = 0;
  // With a limit of 4096, the twenty moves from 199 down to 180 bring the load to 4011. Move 179
  // would make it 4191, so it and the earlier moves wait in line_queue.
  for (int m = 199; m >= 0; --m) {
    if (load + static_cast<std::uint64_t>(m + 1) > LINE_PASS_MAX_LOAD) break;
    load += static_cast<std::uint64_t>(m + 1);
    ++expected;
  }
  EXPECT_EQ(line_queries, expected);
  EXPECT_GT(planner.line_queue.size(), 0U);
  // The first line query is the move before the position.
  auto first_line = std::find_if(
      f.engine->lines.begin(), f.engine->lines.end(),
      [](const std::string& l) { return l.find("\"priority\":2000,") != std::string::npos; });
  EXPECT_NE(first_line->find("\"analyzeTurns\":[199]"), std::string::npos);

  // Planning the same node again sends nothing new for the position.
  const auto before = f.engine->lines.size();
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line.back(), {}));
  EXPECT_EQ(count_kind({f.engine->lines.begin() + static_cast<std::ptrdiff_t>(before),
                        f.engine->lines.end()},
                       "3000"),
            0U);
}

TEST(AnalysisPlanning, SwitchesAndEnoughAnalysis) {
  Fixture f;
  LineGame lg(10);
  AnalysisPlanner planner(f.sched);
  planner.analyze_on_load = false;
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[5], {}));
  EXPECT_EQ(f.engine->lines.size(), 1U);  // only the full search
  EXPECT_EQ(count_kind(f.engine->lines, "1000"), 1U);

  Fixture g;
  AnalysisPlanner enough(g.sched);
  enough.line_armed = true;
  // Reports 500 visits for whatever node is asked about. That already meets the default budget, so
  // neither the position nor the line needs a query.
  KeptLookup kept = [](NodeKey) { return KeptAnalysis{500, 1}; };
  ASSERT_TRUE(enough.focus_node(lg.g, lg.line[5], kept));
  EXPECT_TRUE(g.engine->lines.empty());
}

TEST(AnalysisPlanning, MovingAndRaisingMaxVisits) {
  Fixture f;
  LineGame lg(10);
  AnalysisPlanner planner(f.sched);
  planner.line_armed = true;
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[10], {}));
  const auto line_before = count_kind(f.engine->lines, "2000");
  // Ten line queries cover the root and moves 1 to 9. With the quick and the full search of move
  // 10 they use up ids q1 to q12, which is why the first terminate after the next move is t13.
  EXPECT_EQ(line_before, 10U);
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[9], {}));
  // The full and quick search of the position left stop; the line pass stays.
  EXPECT_NE(std::find(f.engine->lines.begin(), f.engine->lines.end(),
                      "{\"action\":\"terminate\",\"id\":\"t13\",\"terminateId\":\"q1\"}\n"),
            f.engine->lines.end());
  EXPECT_EQ(f.sched.in_flight_visits(lg.line[3], QueryKind::Line), 25U);

  auto b = f.sched.budgets();
  // The full search already in flight was sent for fewer visits than the new budget, so it no
  // longer counts as enough and planning the same node sends a larger one.
  b.max_visits = 2000;
  f.sched.set_budgets(b);
  const auto before = f.engine->lines.size();
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[9], {}));
  std::vector<std::string> fresh(f.engine->lines.begin() + static_cast<std::ptrdiff_t>(before),
                                 f.engine->lines.end());
  ASSERT_FALSE(fresh.empty());
  EXPECT_EQ(count_kind(fresh, "1000"), 1U);
  EXPECT_NE(fresh.back().find("\"maxVisits\":2000"), std::string::npos);
}

TEST(AnalysisPlanning, RunningModeFollowsThePosition) {
  Fixture f;
  LineGame lg(4);
  AnalysisPlanner planner(f.sched);
  planner.mode = RunningMode::EqualizeVisits;
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[2], {}));
  // Copied, because later calls add to lines. The continuous search is sent after the searches of
  // the position, so it is the last line.
  auto mode_line = f.engine->lines.back();
  EXPECT_NE(mode_line.find("\"maxVisits\":10000000"), std::string::npos);
  EXPECT_NE(mode_line.find("\"wideRootNoise\":1.0"), std::string::npos);
  auto first_mode = f.sched.mode_id();
  ASSERT_TRUE(first_mode);
  const auto before = f.engine->lines.size();
  // The kept visits cover the position, and the continuous search on this node is unchanged, so
  // there is nothing left to send.
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[2], KeptLookup{[](NodeKey) {
                                   return KeptAnalysis{500, 1};
                                 }}));
  EXPECT_EQ(f.engine->lines.size(), before);  // nothing changed: nothing sent
  ASSERT_TRUE(planner.focus_node(lg.g, lg.line[3], {}));
  ASSERT_TRUE(f.sched.mode_id());
  EXPECT_NE(*f.sched.mode_id(), *first_mode);
  planner.end_mode();
  EXPECT_FALSE(f.sched.mode_id());
}

namespace {

// Works out the line from the tree afresh each time: the path from the root through n to the end
// of the line below it. The planner's kept line is compared with this.
std::unordered_set<NodeKey> line_of(const game::Game& g, NodeKey n) {
  auto path = g.path_from_root(g.line_end(n));
  return {path.begin(), path.end()};
}

}  // namespace

// The planner keeps the line between moves; whatever the tree did in between, what it keeps,
// queues and leaves running must be the line through the node as it is now.
TEST(AnalysisPlanning, KeptLineFollowsNavigationAndEdits) {
  Fixture f;
  LineGame lg(12);
  auto& g = lg.g;
  std::vector<NodeKey> var;  // a side line of three moves after move 4
  {
    NodeKey at = lg.line[4];
    for (int i = 0; i < 3; ++i) {
      game::PropertyList p;
      game::props::set(p, i % 2 ? "B" : "W",
                       {game::Point{18, static_cast<std::uint8_t>(i)}.to_sgf()});
      // The first side move goes in at index 1, behind the main line's move 5, so the main line
      // stays first. The later ones are the sole child of their parent and take index 0.
      at = g.add_child(at, var.empty() ? 1 : 0, p);
      var.push_back(at);
    }
  }
  AnalysisPlanner planner(f.sched);
  planner.line_armed = true;

  struct Step {
    const char* what;
    std::function<NodeKey()> act;  // may edit the tree; the node to move to
  };
  // All steps share one planner and one tree, and the edits add up, so the order cannot be
  // changed: the node moved under the side line, for example, is later cut short by the tail step.
  const std::vector<Step> steps = {
      {"end of the main line", [&] { return lg.line[12]; }},
      {"one back along it", [&] { return lg.line[11]; }},
      {"far back along it", [&] { return lg.line[3]; }},
      {"into the side line", [&] { return var[1]; }},
      {"back before the fork", [&] { return lg.line[2]; }},
      {"the side line's end", [&] { return var[2]; }},
      {"the side line made the main one, fork node",
       [&] {
         auto [parent, pos] = g.detach(var[0]);
         g.attach(parent, 0, var[0]);
         (void)pos;
         return lg.line[4];
       }},
      {"before the fork after the swap", [&] { return lg.line[1]; }},
      {"old main line, its end", [&] { return lg.line[12]; }},
      {"old main line moved under the side line, same end",
       [&] {
         g.detach(lg.line[10]);
         // The line now runs from move 4 through var[0] to moves 10, 11 and 12. Its last node is
         // the same as before, so a planner that compared just the end of the line would miss the
         // change.
         g.attach(var[0], 0, lg.line[10]);
         return lg.line[11];
       }},
      {"a new first child below the node",
       [&] {
         game::PropertyList p;
         game::props::set(p, "W", {game::Point{17, 17}.to_sgf()});
         g.add_child(lg.line[11], 0, p);
         return lg.line[10];
       }},
      {"the tail cut off",
       [&] {
         // Takes move 12 and the new first child away along with move 11, so the line now ends at
         // move 10.
         g.detach(lg.line[11]);
         return var[0];
       }},
      {"the root", [&] { return g.root(); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const NodeKey n = step.act();
    ASSERT_TRUE(planner.focus_node(g, n, {}));
    const auto want = line_of(g, n);
    EXPECT_EQ(planner.line_set(), want);
    EXPECT_EQ(planner.line_through(g, n), g.path_from_root(g.line_end(n)));
    // Queries sent for nodes that have since left the line must have been cancelled, and waiting
    // ones removed from the queue.
    for (auto q : f.sched.in_flight_list()) EXPECT_TRUE(want.contains(q));
    for (auto q : planner.line_queue) EXPECT_TRUE(want.contains(q));
    // No answer arrives in this test and no kept analysis is given, so the full search of the node
    // just moved to must still be in flight.
    EXPECT_TRUE(f.sched.in_flight_visits(n, QueryKind::Position).has_value());
  }
}

TEST(AnalysisPlanning, NoEngineBuildsNothingAndSaysWhy) {
  LineGame lg(6);
  auto [sched, rx] = Scheduler::create_detached(NullEngine::create("no engine installed"));
  ASSERT_TRUE(sched.refusal());
  AnalysisPlanner planner(sched);
  planner.line_armed = true;
  const EngineRequestError not_running = request_error::NotRunning{"no engine installed"};

  auto r = planner.focus_node(lg.g, lg.line[3], {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), not_running);
  planner.mode = RunningMode::AnalyzeDeeper;
  // The kept visits leave nothing to ask about the position itself. The missing engine must still
  // be reported, here for the continuous search.
  r = planner.focus_node(lg.g, lg.line[4], KeptLookup{[](NodeKey) {
                           return KeptAnalysis{500, 1};
                         }});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), not_running);
  EXPECT_EQ(sched.in_flight_count(), 0U);
  EXPECT_FALSE(sched.mode_id());

  // A position that cannot be named is still reported as such, before the missing engine.
  lg.g.detach(lg.line[5]);
  auto gone = planner.request_node(lg.g, lg.line[5], purpose::Node{}, QueryKind::Quick, {});
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error(), EngineRequestError{request_error::BuildQuery{NodeNotInGame{}}});

  Fixture f;
  // With a working engine there is no refusal, which shows that the one above came from the null
  // engine.
  EXPECT_FALSE(f.sched.refusal());
}
