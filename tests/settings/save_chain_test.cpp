/*
 * Tests how changed settings reach the disk, with time and background work under the test's
 * control. A keeper is asked once per frame through apply_changes, which notices changes, moves
 * the save deadline and posts a write to the executor when it is due. The posted job reports
 * through the outcome sink, while save_at_exit writes in the calling thread after earlier jobs are
 * done. The last test is separate and checks how search limits are derived from the engine
 * section.
 */
#include "settings/save_chain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <future>
#include <latch>
#include <thread>

#include "settings/settings_file.h"
#include "test_support.h"

namespace tavro::settings {
namespace {

using namespace std::chrono_literals;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

class ManualClock final : public Clock {
 public:
  time_point now() const override { return now_; }
  // Time stands still until a test calls this, so deadlines can be checked to the millisecond
  // without sleeping.
  void advance(std::chrono::milliseconds d) { now_ += d; }

 private:
  time_point now_{std::chrono::hours(1)};
};

// Keeps posted work until the test runs it.
class ManualExecutor final : public Executor {
 public:
  void post(std::function<void()> work) override { queue_.push_back(std::move(work)); }
  std::size_t pending() const { return queue_.size(); }
  void run_all() {
    while (!queue_.empty()) {
      // The job leaves the queue before it runs, so it may post more work, which the loop then
      // picks up too.
      auto work = std::move(queue_.front());
      queue_.pop_front();
      work();
    }
  }
  std::function<void()> take() {
    // The queue must not be empty, since front() on an empty deque is undefined. Callers check
    // pending() first.
    auto work = std::move(queue_.front());
    queue_.pop_front();
    return work;
  }

 private:
  std::deque<std::function<void()>> queue_;
};

// Collects what the save jobs report. Jobs may run on other threads, hence the lock.
struct Outcomes {
  std::mutex mutex;
  std::vector<SaveOutcome> list;
  OutcomeSink sink() {
    // The sink keeps a pointer to this object, so the object must outlive every job that may still
    // report.
    return [this](SaveOutcome o) {
      std::lock_guard lock(mutex);
      list.push_back(std::move(o));
    };
  }
  std::size_t size() {
    std::lock_guard lock(mutex);
    return list.size();
  }
};

Settings saved_in(const std::filesystem::path& file) {
  const LoadedSettings loaded = load(file);
  // A warning fails the test but does not end it, so the caller still gets the settings to
  // compare.
  EXPECT_TRUE(loaded.warnings.empty());
  return loaded.settings;
}

class KeeperTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in the order of
  // declaration.
  std::filesystem::path file = dir / "settings.json";
  ManualClock clock;
  ManualExecutor executor;
  Outcomes outcomes;

  SettingsKeeper keeper(bool withheld = false, bool with_path = true) {
    // The keeper gets the fixture's own clock and executor, so a test moves its deadline by
    // advancing clock and sees its jobs in executor.
    return SettingsKeeper(Settings::defaults(), with_path ? std::optional(file) : std::nullopt,
                          withheld, clock, executor, outcomes.sink());
  }
};

TEST_F(KeeperTest, NothingChangedNothingSaved) {
  auto k = keeper();
  // Five frames of 400 ms make 2 seconds, well past the save delay, so a save without a change
  // would show up.
  for (int i = 0; i < 5; ++i) {
    clock.advance(400ms);
    const auto step = k.apply_changes();
    EXPECT_FALSE(step.changed);
    EXPECT_FALSE(step.repaint_after);
  }
  EXPECT_EQ(executor.pending(), 0U);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(KeeperTest, BurstOfChangesSavesOnce600msAfterTheLast) {
  auto k = keeper();
  for (int i = 1; i <= 10; ++i) {  // dragging a slider: a change every 100 ms
    // Each new value moves the deadline to 600 ms after itself. The last change is made at 900 ms,
    // so the save is due at 1500 ms and the frame at 1400 ms must ask for a repaint in 100 ms.
    k.settings().engine.max_visits = 500 + i;
    const auto step = k.apply_changes();
    EXPECT_TRUE(step.changed);
    EXPECT_FALSE(step.save_started);
    ASSERT_TRUE(step.repaint_after);
    EXPECT_EQ(*step.repaint_after, SAVE_DELAY);
    clock.advance(100ms);
  }
  clock.advance(400ms);  // 500 ms after the last change
  auto step = k.apply_changes();
  EXPECT_FALSE(step.save_started);
  EXPECT_EQ(step.repaint_after, std::optional<Clock::duration>(100ms));
  clock.advance(100ms);
  step = k.apply_changes();
  EXPECT_TRUE(step.save_started);
  EXPECT_FALSE(k.save_deadline());
  EXPECT_EQ(executor.pending(), 1U);
  EXPECT_FALSE(std::filesystem::exists(file)) << "the write runs on the executor, not here";
  executor.run_all();
  EXPECT_EQ(saved_in(file).engine.max_visits, 510U);
  ASSERT_EQ(outcomes.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<save_outcome::Saved>(outcomes.list[0]));
  clock.advance(5s);
  // The deadline was used up by the save, so time passing alone does not start another.
  EXPECT_FALSE(k.apply_changes().save_started);
}

TEST_F(KeeperTest, ChangeAndChangeBackStillSavesOnce) {
  auto k = keeper();
  k.settings().display.language = "fr";
  k.apply_changes();
  clock.advance(300ms);
  // Back to the default, yet a save is still due, because a change is judged against the previous
  // frame and not against the start. The edits come at 0 and 300 ms, so 899 ms is too early and
  // 900 ms is right.
  k.settings().display.language = "";
  k.apply_changes();
  clock.advance(599ms);
  EXPECT_FALSE(k.apply_changes().save_started) << "600 ms after the last edit, not the first";
  clock.advance(1ms);
  EXPECT_TRUE(k.apply_changes().save_started);
  executor.run_all();
  EXPECT_EQ(saved_in(file), Settings::defaults());
}

TEST_F(KeeperTest, UiOnlyChangeIsSavedButNotReapplied) {
  auto k = keeper();
  int applied = 0;
  auto apply = [&](const Settings&, const Settings&) { ++applied; };
  // Window state has to be saved but affects nothing that must be set up again, so the callback is
  // skipped for it.
  k.settings().ui.window_width = 1000;
  auto step = k.apply_changes(apply);
  EXPECT_TRUE(step.only_ui);
  EXPECT_EQ(applied, 0);
  k.settings().display.coordinates = "gtp";
  step = k.apply_changes([&](const Settings& now, const Settings& before) {
    ++applied;
    EXPECT_EQ(now.display.coordinates, "gtp");
    EXPECT_EQ(before.display.coordinates, "");
  });
  EXPECT_FALSE(step.only_ui);
  EXPECT_EQ(applied, 1);
  clock.advance(SAVE_DELAY);
  EXPECT_TRUE(k.apply_changes(apply).save_started);
  // Starting the save does not call the callback again, and the one save covers both edits.
  EXPECT_EQ(applied, 1);
}

TEST_F(KeeperTest, WithheldOrPathlessNeverWrites) {
  write_file(file, "unreadable at start");
  // The first round withholds saving although there is a path. The second allows saving but has no
  // path. Either condition alone must keep the keeper from writing.
  for (const bool withheld : {true, false}) {
    auto k = keeper(withheld, /*with_path=*/withheld);
    k.settings().engine.max_visits = 1;
    k.apply_changes();
    clock.advance(1s);
    const auto step = k.apply_changes();
    EXPECT_FALSE(step.save_started);
    EXPECT_FALSE(k.save_deadline());
    k.settings().engine.max_visits = 2;
    EXPECT_FALSE(k.save_at_exit());
  }
  EXPECT_EQ(executor.pending(), 0U);
  EXPECT_EQ(read_file(file), "unreadable at start");
}

TEST_F(KeeperTest, ExitRightAfterAChangeWritesSynchronously) {
  auto k = keeper();
  k.settings().keys.preset = "sabaki";
  k.apply_changes();
  // 500 ms remain until the normal save, so quitting now would lose the change if exit relied on
  // the timer.
  clock.advance(100ms);
  const auto written = k.save_at_exit();
  // The outer value tells whether there was anything to write, the inner one whether the write
  // succeeded.
  ASSERT_TRUE(written);
  EXPECT_TRUE(*written);
  EXPECT_EQ(executor.pending(), 0U);
  EXPECT_EQ(saved_in(file).keys.preset, "sabaki");
}

TEST_F(KeeperTest, ExitWritesAChangeNotSeenByAnyFrame) {
  auto k = keeper();
  k.settings().keys.preset = "gogui";
  // No frame has run since the change, so exit has to compare the settings itself.
  ASSERT_TRUE(k.save_at_exit());
  EXPECT_EQ(saved_in(file).keys.preset, "gogui");
  EXPECT_FALSE(k.save_at_exit()) << "nothing left unsaved";
}

TEST_F(KeeperTest, FailedExitWriteIsReturnedAndLogged) {
  // A folder cannot be replaced by the settings file, which makes the write fail in a repeatable
  // way.
  std::filesystem::create_directories(file);  // a folder where the file should be
  auto k = keeper();
  k.settings().keys.preset = "q5go";
  const auto written = k.save_at_exit();
  ASSERT_TRUE(written);
  EXPECT_FALSE(*written);
}

TEST_F(KeeperTest, FailedBackgroundSaveIsReported) {
  std::filesystem::create_directories(file);
  auto k = keeper();
  k.settings().keys.preset = "q5go";
  k.apply_changes();
  clock.advance(SAVE_DELAY);
  // Starting the job counts as success here. The failure appears later, when the job runs and
  // reports to the sink.
  ASSERT_TRUE(k.apply_changes().save_started);
  executor.run_all();
  ASSERT_EQ(outcomes.size(), 1U);
  EXPECT_TRUE(std::holds_alternative<save_outcome::Failed>(outcomes.list[0]));
  const auto text = failure_text(outcomes.list[0]);
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->empty());
  EXPECT_FALSE(failure_text(SaveOutcome{save_outcome::Saved{}}));
}

TEST_F(KeeperTest, TwoSavesLandInTheOrderTheyWereStarted) {
  auto k = keeper();
  k.settings().engine.max_visits = 1;
  k.apply_changes();
  clock.advance(SAVE_DELAY);
  ASSERT_TRUE(k.apply_changes().save_started);
  // Kept now because last_save_job() will return the second job once that has been started.
  const auto first_handle = k.last_save_job();
  k.settings().engine.max_visits = 2;
  k.apply_changes();
  clock.advance(SAVE_DELAY);
  ASSERT_TRUE(k.apply_changes().save_started);
  ASSERT_EQ(executor.pending(), 2U);

  auto first = executor.take();
  auto second = executor.take();
  // The second job blocks until the first is done. Run on the test's own thread, it would wait
  // forever, since nothing could start the first.
  std::thread late([&] { second(); });  // the newer job starts first and must wait
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(outcomes.size(), 0U);
  EXPECT_FALSE(k.last_save_job()->finished());
  std::thread early([&] { first(); });
  early.join();
  late.join();
  EXPECT_TRUE(first_handle->finished());
  EXPECT_EQ(outcomes.size(), 2U);
  EXPECT_EQ(saved_in(file).engine.max_visits, 2U);
}

// Runs each job on a thread of its own once the gate opens.
class GatedExecutor final : public Executor {
 public:
  ~GatedExecutor() override {
    // The gate must open before the joins, or threads still waiting on it would never end.
    open();
    for (auto& t : threads_) {
      t.join();
    }
  }
  void post(std::function<void()> work) override {
    threads_.emplace_back([this, work = std::move(work)] {
      gate_.wait();
      work();
    });
  }
  void open() {
    // A latch must not be counted below zero. The test and the destructor both call open(), and
    // the exchange lets just the first call count down.
    if (!opened_.exchange(true)) {
      gate_.count_down();
    }
  }

 private:
  std::latch gate_{1};
  std::atomic<bool> opened_{false};
  std::vector<std::thread> threads_;
};

TEST(SettingsKeeperExit, WaitsForTheRunningSaveSoTheNewestRecordStays) {
  TempDir dir;
  const auto file = dir / "settings.json";
  ManualClock clock;
  GatedExecutor executor;
  Outcomes outcomes;
  SettingsKeeper k(Settings::defaults(), file, false, clock, executor, outcomes.sink());
  k.settings().engine.max_visits = 1;
  k.apply_changes();
  clock.advance(SAVE_DELAY);
  ASSERT_TRUE(k.apply_changes().save_started);
  k.settings().engine.max_visits = 2;  // changed again just before quitting

  // Exit runs on another thread because it blocks on the gated job while the test still has to
  // open the gate.
  auto exit = std::async(std::launch::async, [&] { return k.save_at_exit(); });
  EXPECT_EQ(exit.wait_for(100ms), std::future_status::timeout) << "exit waits for the job";
  // Neither write has happened yet. Once the gate opens, the job writes 1 and exit then writes 2.
  // In the opposite order the older value would stay on disk.
  EXPECT_FALSE(std::filesystem::exists(file));
  executor.open();
  const auto written = exit.get();
  ASSERT_TRUE(written);
  EXPECT_TRUE(*written);
  EXPECT_TRUE(k.last_save_job()->finished());
  EXPECT_EQ(saved_in(file).engine.max_visits, 2U);
}

TEST(SettingsKeeperExit, RealWorkerSavesInTheBackground) {
  TempDir dir;
  const auto file = dir / "settings.json";
  ManualClock clock;
  // Declared outside the inner block, because the sink points to it and the worker and keeper must
  // be gone first.
  Outcomes outcomes;
  {
    WorkerExecutor executor;
    SettingsKeeper k(Settings::defaults(), file, false, clock, executor, outcomes.sink());
    k.settings().save.include_maps = false;
    k.apply_changes();
    clock.advance(SAVE_DELAY);
    ASSERT_TRUE(k.apply_changes().save_started);
    // The manual clock controls when the save is due, but the worker runs in real time, so the
    // test has to wait for the job.
    k.last_save_job()->wait();
    EXPECT_FALSE(k.save_at_exit());
  }
  EXPECT_EQ(outcomes.size(), 1U);
  EXPECT_FALSE(saved_in(file).save.include_maps);
}

TEST(SearchBudgets, DerivedFromTheEngineSection) {
  struct Case {
    const char* name;
    EngineSection engine;
    std::uint32_t factor;
    SearchBudgets expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EngineSection defaults;
  EngineSection zero_visits;
  zero_visits.max_visits = 0;
  zero_visits.fast_visits = 0;
  // Values that are not finite fall back to the defaults before the factor applies, so an infinite
  // time becomes 8 and then 16 with a factor of 2.
  EngineSection odd;
  odd.max_time = inf;
  odd.wide_root_noise = nan;
  odd.report_every = -inf;
  EngineSection clamped;
  clamped.max_time = 0.01;
  clamped.wide_root_noise = 7;
  clamped.report_every = 0.001;
  EngineSection huge;
  huge.max_visits = 4000000000U;
  huge.report_every = 60;
  // The factor multiplies the time and the visits in the last column: 8 × 4 is 32 and 500 × 4 is
  // 2000, while the other values stay. Zero visits are raised to 1. Out-of-range values go to the
  // nearest limit, so 0.01 becomes 0.1, a noise of 7 becomes 1 and a report interval of 60 becomes
  // 5. Doubling 4,000,000,000 would not fit in 32 bits, so the result stops at 4,294,967,295 and
  // does not wrap round.
  const Case cases[] = {
      {"defaults", defaults, 1, {8.0, 0.04, 0.2, 25, 100, 500}},
      {"run_factor", defaults, 4, {32.0, 0.04, 0.2, 25, 100, 2000}},
      {"zero_visits", zero_visits, 1, {8.0, 0.04, 0.2, 1, 1, 1}},
      {"not_finite", odd, 2, {16.0, 0.04, 0.2, 25, 100, 1000}},
      {"clamped", clamped, 1, {0.1, 1.0, 0.05, 25, 100, 500}},
      {"saturating", huge, 2, {16.0, 0.04, 5.0, 25, 100, 4294967295U}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(derive_budgets(c.engine, c.factor), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace tavro::settings
