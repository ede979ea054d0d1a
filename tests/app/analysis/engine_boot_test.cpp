/*
 * Checks the engine's boot watch without starting a process. ScriptedEngine plays the engine: a
 * test sets its state, often from a second thread after a short sleep, while await_ready blocks
 * the test's own thread. What the watch posts is gathered in a Recorder and read once the call has
 * returned and the second thread is joined. The remaining tests need no engine: they feed the
 * argument search, the forwarding of a channel and the translation into interface events directly.
 */
#include "app/analysis/engine_boot.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace tavro::app::analysis {
namespace {

using namespace std::chrono_literals;
namespace es = engine::state;

// An engine whose state and events the test sets.
class ScriptedEngine final : public engine::EngineHandle {
 public:
  engine::SendResult send(engine::EngineCommand) override { return {}; }
  engine::EventReceiver subscribe() override { return events.subscribe(); }
  engine::EngineState state() const override {
    std::lock_guard lock(mutex);
    return current;
  }
  void shutdown() override {}
  engine::EngineStats stats() const override {
    engine::EngineStats s;
    s.stderr_lines = stderr_lines;
    return s;
  }
  std::optional<engine::EngineVersion> version() const override { return std::nullopt; }
  std::optional<std::uint32_t> pid() const override { return std::nullopt; }
  std::uint32_t restarts() const override { return 0; }

  // The state is stored before the event goes out, so a watcher woken by the event reads the new
  // state. The lock is released first, which lets a receiver call state() without waiting on this
  // thread.
  void become(engine::EngineState s) {
    {
      std::lock_guard lock(mutex);
      current = s;
    }
    events.send(engine::event::State{s});
  }

  // Mutable because state() is const and still has to lock.
  mutable std::mutex mutex;
  // Tests start in the loading phase unless they call become() before the watch.
  engine::EngineState current = es::Starting{engine::StartPhase::LoadingModel};
  // Not under the mutex, so a test sets it before a second thread or the watch is running.
  std::uint64_t stderr_lines = 0;
  engine::EventSender events = engine::Broadcast<engine::EngineEvent>::make(64);
};

// Posts may come from another thread, hence the lock. The returned function points to this object
// and must not outlive it.
struct Recorder {
  std::mutex mutex;
  std::vector<BootEvent> seen;
  BootPost post() {
    return [this](BootEvent e) {
      std::lock_guard lock(mutex);
      seen.push_back(std::move(e));
    };
  }
};

TEST(EngineBoot, ModelPathFollowsExactlyDashModel) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> want;
  };
  // Only the exact spelling counts, and only with a value after it: a "-model" at the end gives
  // nothing, as do another case or a second dash.
  const Case cases[] = {
      {{"analysis", "-config", "a.cfg", "-model", "/m/b18.bin.gz"}, "/m/b18.bin.gz"},
      {{"analysis", "-model"}, std::nullopt},
      {{"analysis", "-Model", "/m"}, std::nullopt},
      {{"analysis", "--model", "/m"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(model_path_of(c.args), c.want) << c.args.size();
}

// Ready comes after 20 ms, well inside the bound of 2 s, and success is told by silence: the watch
// posts failures only.
TEST(EngineBoot, ReadyInTimePostsNothing) {
  ScriptedEngine e;
  Recorder r;
  std::thread later([&] {
    std::this_thread::sleep_for(20ms);
    e.become(es::Ready{});
  });
  await_ready(e, r.post(), 1, 2s);
  later.join();
  EXPECT_TRUE(r.seen.empty());
}

TEST(EngineBoot, DeathWhileLoadingGivesOneFailureAndNoTimeout) {
  ScriptedEngine e;
  Recorder r;
  std::thread later([&] {
    std::this_thread::sleep_for(10ms);
    e.become(es::Dead{"engine died (exit status: 1)"});
  });
  await_ready(e, r.post(), 7, 300ms);
  later.join();
  // Leaves a second report a moment to arrive before the count is checked.
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(r.seen.size(), 1u);
  auto* f = std::get_if<boot_event::BootFailed>(&r.seen[0]);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->message, "engine died (exit status: 1)");
  // The generation passed to await_ready comes back unchanged in the report.
  EXPECT_EQ(f->generation, 7u);
}

// The phase is set before the watch begins and never changes, so the 30 ms run out and the message
// names the phase the engine is still in.
TEST(EngineBoot, StillTuningPastTheDeadlineNamesThePhase) {
  ScriptedEngine e;
  e.become(es::Starting{engine::StartPhase::Tuning});
  Recorder r;
  await_ready(e, r.post(), 2, 30ms);
  ASSERT_EQ(r.seen.size(), 1u);
  auto* f = std::get_if<boot_event::BootFailed>(&r.seen[0]);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->message, "engine did not become ready in time (Starting { phase: Tuning })");
  EXPECT_EQ(f->generation, 2u);
}

// A program that writes nothing at all is told apart early from a KataGo that is slow to load (it
// writes its start-up lines at once): the first is reported as silent when the early bound passes,
// the second is given the whole deadline.
TEST(EngineBoot, AProgramThatWritesNothingIsReportedEarly) {
  ScriptedEngine silent;
  silent.become(es::Starting{engine::StartPhase::Launching});
  Recorder r;
  const auto started = std::chrono::steady_clock::now();
  // The last argument is the early bound: with no stderr line by 40 ms the wait ends, long before
  // the deadline of 5 s.
  await_ready(silent, r.post(), 3, 5s, 40ms);
  // The 2 s lie far above the early bound, for slow machines, and well below the deadline, so
  // passing shows which of the two ended the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  ASSERT_EQ(r.seen.size(), 1u);
  auto* f = std::get_if<boot_event::BootFailed>(&r.seen[0]);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->silent);
  EXPECT_EQ(f->generation, 3u);
  // Moves the event out of the recorder; f points into it, so the checks on f come before.
  auto event = to_ui_event(std::move(r.seen[0]));
  ASSERT_TRUE(event);
  EXPECT_TRUE(std::get<runtime::ui_event::EngineBootTimeout>(*event).silent);

  ScriptedEngine loading;
  // Lines on stderr switch the early report off: this engine is ready only at 120 ms, past the 40
  // ms bound, and still nothing is posted.
  loading.stderr_lines = 12;
  Recorder r2;
  std::thread later([&] {
    std::this_thread::sleep_for(120ms);
    loading.become(es::Ready{});
  });
  await_ready(loading, r2.post(), 4, 5s, 40ms);
  later.join();
  EXPECT_TRUE(r2.seen.empty());
}

TEST(EngineBoot, ForwardingPostsStatesRestartsAndLinesUntilClosed) {
  Recorder r;
  auto sender = engine::Broadcast<engine::EngineEvent>::make(64);
  auto rx = sender.subscribe();
  sender.send(engine::event::State{es::Starting{engine::StartPhase::Tuning}});
  sender.send(engine::event::Response{});
  sender.send(engine::event::Unparsed{"Beginning GPU tuning"});
  sender.send(engine::event::Restarted{});
  sender.send(engine::event::State{es::Ready{}});
  { auto gone = std::move(sender); }
  // The state the subscription began in comes first: the start may have passed it already.
  forward_events({std::move(rx), es::Starting{engine::StartPhase::Launching}},
                 r.post());  // returns once the channel has closed
  // Five events were sent; the Response is dropped and the starting state is added in front, so 5
  // - 1 + 1 = 5.
  ASSERT_EQ(r.seen.size(), 5u);
  EXPECT_EQ(std::get<boot_event::StateChanged>(r.seen[0]).state,
            engine::EngineState(es::Starting{engine::StartPhase::Launching}));
  EXPECT_EQ(std::get<boot_event::StateChanged>(r.seen[1]).state,
            engine::EngineState(es::Starting{engine::StartPhase::Tuning}));
  // The index is the alternative's place in BootEvent: 0 a state, 1 a restart, 2 a line.
  // Reordering the variant breaks these checks.
  EXPECT_EQ(r.seen[2].index(), 2u);
  EXPECT_EQ(std::get<boot_event::Line>(r.seen[2]).line, "Beginning GPU tuning");
  EXPECT_EQ(r.seen[3].index(), 1u);
  EXPECT_EQ(r.seen[4].index(), 0u);
}

TEST(EngineBoot, ReportsBecomeInterfaceEvents) {
  namespace ue = runtime::ui_event;
  auto ready = to_ui_event(boot_event::StateChanged{es::Ready{}});
  ASSERT_TRUE(ready);
  EXPECT_TRUE(std::holds_alternative<ue::EngineReady>(*ready));
  auto dead = to_ui_event(boot_event::StateChanged{es::Dead{"gone"}});
  ASSERT_TRUE(dead);
  EXPECT_EQ(std::get<ue::EngineDied>(*dead).reason, "gone");
  auto phase = to_ui_event(boot_event::StateChanged{es::Starting{engine::StartPhase::Tuning}});
  ASSERT_TRUE(phase);
  // A phase and a line of output become the same interface event: the phase gives its name as the
  // line, the output its own text.
  EXPECT_EQ(std::get<ue::EnginePhase>(*phase).line, "Tuning");
  auto line = to_ui_event(boot_event::Line{"Loading model"});
  EXPECT_EQ(std::get<ue::EnginePhase>(*line).line, "Loading model");
  auto failed = to_ui_event(boot_event::BootFailed{"late", 9});
  ASSERT_TRUE(failed);
  EXPECT_EQ(std::get<ue::EngineBootTimeout>(*failed).message, "late");
  EXPECT_EQ(std::get<ue::EngineBootTimeout>(*failed).generation, 9u);
  auto restarting = to_ui_event(boot_event::Restarting{});
  ASSERT_TRUE(restarting);
  EXPECT_TRUE(std::holds_alternative<ue::EngineRestarting>(*restarting));
}

}  // namespace
}  // namespace tavro::app::analysis
