/*
 * Runs jobs on a real background runtime and checks threads, events, file jobs and shutdown. The
 * RuntimeTest fixture builds a new runtime for each test and captures its log, so that failures
 * inside jobs can be checked by their text. Results come back from the jobs through promises,
 * atomics or UI events, and a test waits for them before it reads what a job wrote. File jobs form
 * one chain, and runtime_block_on waits for that chain up to a limit.
 */
#include "runtime/runtime.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <boost/asio/steady_timer.hpp>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "base/log.h"
#include "runtime/asio.h"

namespace tavro::runtime {
namespace {

using namespace std::chrono_literals;

// Keeps each event as its level, a space and the message, which is the form the tests search for.
// Jobs log from other threads, hence the mutex around both writing and searching.
struct CapturedLog : base::log::Layer {
  std::mutex mutex;
  std::vector<std::string> lines;
  void on_event(const base::log::Event& e) override {
    std::lock_guard lock(mutex);
    lines.push_back(std::string(base::log::to_string(e.level)) + " " +
                    base::log::message_text(e.fields));
  }
  bool contains(std::string_view needle) {
    std::lock_guard lock(mutex);
    for (const auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Layers belong to the process, not to the fixture, so those left from before are removed
    // first.
    base::log::remove_all_layers();
    base::log::set_min_level(base::log::Level::Debug);
    base::log::add_layer(captured);
    auto built =
        build_background_runtime({.workers = 2, .max_blocking = 8, .blocking_idle = 200ms});
    ASSERT_TRUE(built.has_value()) << built.error();
    rt = std::move(*built);
  }
  void TearDown() override {
    // The runtime goes first, while the layer is still in place, so anything logged during its
    // shutdown is still captured.
    rt.reset();
    base::log::remove_all_layers();
  }
  std::shared_ptr<CapturedLog> captured = std::make_shared<CapturedLog>();
  std::unique_ptr<BackgroundRuntime> rt;
};

TEST_F(RuntimeTest, EveryThreadItStartsIsNamedTavroIo) {
  std::mutex m;
  std::set<std::string> names;
  std::promise<void> p1, p2, p3;
  rt->spawn([&] {
    {
      std::lock_guard l(m);
      names.insert(this_thread_name());
    }
    p1.set_value();  // last: the test may end as soon as all three are set
  });
  rt->spawn_blocking([&] {
    {
      std::lock_guard l(m);
      names.insert(this_thread_name());
    }
    p2.set_value();  // last: the test may end as soon as all three are set
  });
  // The timer's handler runs on the runtime's io_context, which covers a third way for code to
  // reach its threads.
  boost::asio::steady_timer timer(io_context(*rt), 1ms);
  timer.async_wait([&](auto) {
    {
      std::lock_guard l(m);
      names.insert(this_thread_name());
    }
    p3.set_value();  // last: the test may end as soon as all three are set
  });
  p1.get_future().wait();
  p2.get_future().wait();
  p3.get_future().wait();
  // Three equal names collapse into one element, so a single thread with another name would make
  // the sets differ.
  EXPECT_EQ(names, std::set<std::string>{"tavro-io"});
  EXPECT_EQ(rt->worker_count(), 2u);
}

// A process kept to fewer cores than the machine has (taskset, a container's share) starts a worker
// for each core it may use, not for each the machine has.
TEST_F(RuntimeTest, ItStartsOneWorkerForEachProcessorTheProcessMayRunOn) {
  cpu_set_t all;
  CPU_ZERO(&all);
  // Saves the full mask, which is both the source of the one allowed core and the value to
  // restore.
  ASSERT_EQ(::sched_getaffinity(0, sizeof(all), &all), 0);
  int first = 0;
  while (first < CPU_SETSIZE && !CPU_ISSET(first, &all)) ++first;
  ASSERT_LT(first, CPU_SETSIZE);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  // Applies to the calling thread, and threads started from it inherit the mask.
  ASSERT_EQ(::sched_setaffinity(0, sizeof(one), &one), 0);
  auto kept = build_background_runtime();
  // Restored before kept is checked: a failed ASSERT leaves the test at once and would keep this
  // thread on one core for the tests that follow.
  ASSERT_EQ(::sched_setaffinity(0, sizeof(all), &all), 0);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ((*kept)->worker_count(), 1u);
  auto whole = build_background_runtime();
  ASSERT_TRUE(whole.has_value());
  // With cores 0 to 3 allowed, kept has one worker and whole has four.
  EXPECT_EQ((*whole)->worker_count(), static_cast<std::size_t>(CPU_COUNT(&all)));
}

TEST_F(RuntimeTest, EventsPostedByAJobArriveInOrderAndEachWakesTheInterface) {
  std::atomic<int> wakes{0};
  auto [sender, events] = ui_channel([&] { ++wakes; });
  std::promise<void> done;
  rt->spawn_blocking([sender = sender, &done] {
    for (int i = 0; i < 50; ++i) post_ui_event(sender, ui_event::EnginePhase{std::to_string(i)});
    post_ui_event(sender, ui_event::EngineReady{});
    // Set after the last post, so the drain below finds all 51 events: 50 phases and the final
    // EngineReady.
    done.set_value();
  });
  done.get_future().wait();
  auto got = events.drain();
  ASSERT_EQ(got.size(), 51u);
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(std::holds_alternative<ui_event::EnginePhase>(got[i]));
    EXPECT_EQ(std::get<ui_event::EnginePhase>(got[i]).line, std::to_string(i));
  }
  EXPECT_EQ(event_name(got[50]), "EngineReady");
  EXPECT_EQ(wakes.load(), 51);
}

TEST_F(RuntimeTest, APostAfterTheChannelClosedIsDroppedButStillWakes) {
  std::atomic<int> wakes{0};
  auto [sender, events] = ui_channel([&] { ++wakes; });
  events.close();
  std::promise<bool> queued;
  rt->spawn([sender = sender, &queued] {
    queued.set_value(post_ui_event(sender, ui_event::SettingsSaved{Outcome<>{}}));
  });
  EXPECT_FALSE(queued.get_future().get());
  // The post reports false, yet the wake function has run once.
  EXPECT_EQ(wakes.load(), 1);
}

TEST_F(RuntimeTest, ChainedFileJobsWriteInStartOrderAndExitWaitsForAll) {
  std::mutex m;
  std::vector<std::string> order;
  // Makes a job that sleeps and then records its name. The name and delay are copied into the job,
  // while the mutex and list are shared by reference, so the test must wait for the jobs before it
  // ends.
  auto write = [&](std::string name, std::chrono::milliseconds delay) {
    return [&, name, delay] {
      std::this_thread::sleep_for(delay);
      std::lock_guard l(m);
      order.push_back(name);
    };
  };
  // The delays would give second, third, first if the jobs ran side by side. The expected order
  // holds only if each waits for the one before, whatever its label.
  rt->spawn_file_job("save", write("first", 80ms));
  rt->spawn_file_job("recovery", write("second", 0ms));
  auto third = rt->spawn_file_job("save", write("third", 10ms));
  // The first job is still in its 80 ms sleep, so the third cannot have run.
  EXPECT_FALSE(third.finished());
  EXPECT_TRUE(runtime_block_on(*rt, 5s));
  EXPECT_TRUE(third.finished());
  std::lock_guard l(m);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(RuntimeTest, ExitWithNothingPendingAndTheSecondWaitReturnAtOnce) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(runtime_block_on(*rt, 5s));
  rt->spawn_file_job("save", [] {});
  EXPECT_TRUE(runtime_block_on(*rt, 5s));
  // Once a wait has succeeded nothing is left pending, so the next wait has nothing to wait for.
  EXPECT_FALSE(rt->pending().valid());
  EXPECT_TRUE(runtime_block_on(*rt, 5s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(RuntimeTest, ExitWaitIsBoundedAndNamesWhatWasLeft) {
  std::promise<void> release;
  // Shared, so that the job can hold its own copy of the future.
  auto gate = release.get_future().share();
  rt->spawn_file_job("recovery", [gate] { gate.wait(); });
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(runtime_block_on(*rt, 50ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_TRUE(captured->contains("stopped waiting for unfinished file jobs at exit jobs=recovery"));
  // Lets the job end, so that it is not still blocked when TearDown destroys the runtime.
  release.set_value();
}

TEST_F(RuntimeTest, AFileJobThatThrowsIsLoggedAndTheChainGoesOn) {
  std::atomic<bool> later_ran{false};
  rt->spawn_file_job("save", [] { throw std::runtime_error("disk on fire"); });
  rt->spawn_file_job("save", [&] { later_ran = true; });
  // A job that threw counts as finished, so the wait still succeeds.
  EXPECT_TRUE(runtime_block_on(*rt, 5s));
  EXPECT_TRUE(later_ran.load());
  EXPECT_TRUE(captured->contains("ERROR the save task failed: disk on fire"));
}

TEST_F(RuntimeTest, AGuardedJobReportsTheTaskFailureText) {
  // An empty wake function is allowed; events are queued all the same.
  auto [sender, events] = ui_channel({});
  std::promise<void> done;
  rt->spawn_blocking([sender = sender, &done] {
    auto r = run_guarded("settings save", []() -> int { throw std::runtime_error("boom"); });
    Outcome<> outcome;
    // The exception's text goes to the log together with the label, while the event carries the
    // general message meant for the user.
    if (!r) outcome = std::unexpected(report_task_failure(r.error()));
    post_ui_event(sender, ui_event::SettingsSaved{outcome});
    done.set_value();
  });
  done.get_future().wait();
  auto got = events.drain();
  ASSERT_EQ(got.size(), 1u);
  const auto& saved = std::get<ui_event::SettingsSaved>(got[0]);
  ASSERT_FALSE(saved.outcome.has_value());
  EXPECT_EQ(saved.outcome.error(),
            "something went wrong inside Tavro.AI; Help \xe2\x80\xba Logs has the details");
  EXPECT_TRUE(captured->contains("the settings save task failed: boom"));

  set_task_failure_text([](const TaskFailure& f) { return "failed: " + f.label; });
  EXPECT_EQ(report_task_failure({"copy", "x"}), "failed: copy");
  // The replacement text is shared by the whole process, so it is taken away again for later
  // tests.
  set_task_failure_text({});
}

TEST_F(RuntimeTest, ForwardTaskMovesItemsAndEndsWithItsSource) {
  auto [src_tx, src_rx] = unbounded_channel<int>();
  auto [dst_tx, dst_rx] = unbounded_channel<int>();
  std::atomic<int> wakes{0};
  forward_task(*rt, std::move(src_rx), dst_tx, [&] { ++wakes; });
  // Leaves the forwarding task with the last sender of the destination. If the test kept its own,
  // senders_gone could not become true at the end.
  dst_tx = Sender<int>();
  for (int i = 0; i < 5; ++i) src_tx.send(i);
  // Ends the source. The task still delivers the values already queued, then lets go of its
  // sender.
  src_tx = Sender<int>();
  std::vector<int> got;
  while (auto v = dst_rx.receive_for(2s)) got.push_back(*v);
  EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(wakes.load(), 5);
  EXPECT_TRUE(dst_rx.senders_gone());
}

TEST_F(RuntimeTest, ManyBlockingJobsRunAtOnce) {
  // Jobs that wait for each other need separate threads; the pool grows on demand.
  std::atomic<int> arrived{0};
  std::vector<std::future<void>> done;
  for (int i = 0; i < 4; ++i) {
    // A promise cannot be copied, so the job holds it through a shared pointer, which also keeps
    // it alive until the job is done.
    auto p = std::make_shared<std::promise<void>>();
    done.push_back(p->get_future());
    rt->spawn_blocking([&, p] {
      ++arrived;
      while (arrived.load() < 4) std::this_thread::sleep_for(1ms);
      p->set_value();
    });
  }
  // With fewer than four threads the jobs would wait for each other without end; the limit turns
  // that into a failure.
  for (auto& f : done) EXPECT_EQ(f.wait_for(5s), std::future_status::ready);
}

}  // namespace
}  // namespace tavro::runtime
