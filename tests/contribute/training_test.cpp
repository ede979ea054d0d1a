/*
 * Drives the Training controller through accounts, starts, stops, pauses, retries, live games and
 * following, mostly with a fake launcher in place of a process. Blocking jobs run on real threads
 * and post events into a queue; the test thread takes them out and hands them to the controller,
 * so the controller is driven from one thread. Timers are only recorded, and a test fires them by
 * hand. The last test uses the real process layer and checks that no child is left behind.
 */
#include "contribute/training.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "contribute/account_file.h"
#include "game/command.h"
#include "report_builder.h"
#include "selfplay_fixture.h"
#include "settings/keyring.h"
#include "support/files.h"

namespace tavro::contribute {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Held by shared pointer from the launcher and the run, so a test can still read the counts after
// the controller has dropped the run.
struct RunCalls {
  std::mutex m;
  int stop = 0, kill = 0, pause = 0, resume = 0;
};

// Counts the calls and does nothing else: a stop does not end this run. The test has to deliver an
// exit or close the channel.
class FakeRun final : public ContributeRun {
 public:
  explicit FakeRun(std::shared_ptr<RunCalls> c) : calls_(std::move(c)) {}
  void stop() override { ++calls_->stop; }
  void kill() override { ++calls_->kill; }
  void pause() override { ++calls_->pause; }
  void resume() override { ++calls_->resume; }
  // A fixed number, which the test of the pid file looks for.
  [[nodiscard]] std::optional<std::uint32_t> pid() const override { return 4242; }

 private:
  std::shared_ptr<RunCalls> calls_;
};

// Keeps the sending end of each run's channel, so the test speaks in the place of the process.
// start() is called from job threads, hence the mutex.
class FakeLauncher final : public ContributeLauncher {
 public:
  std::expected<StartedRun, std::string> start(const engine::LaunchSpec& spec,
                                               std::shared_ptr<engine::EngineLog>) override {
    std::lock_guard lock(m);
    // Recorded before the failure check, so started() counts failed attempts as well, while calls
    // and senders grow only on success.
    specs.push_back(spec);
    if (fail) return std::unexpected(std::string("spawn katago: No such file or directory"));
    auto [tx, rx] = runtime::unbounded_channel<ContributeEvent>();
    senders.push_back(std::move(tx));
    calls.push_back(std::make_shared<RunCalls>());
    return StartedRun{std::make_unique<FakeRun>(calls.back()), std::move(rx)};
  }
  std::size_t started() {
    std::lock_guard lock(m);
    return specs.size();
  }
  std::mutex m;
  bool fail = false;
  std::vector<engine::LaunchSpec> specs;
  // Destroying a sender closes that run's channel, which is how end_jobs() lets the reading jobs
  // finish.
  std::vector<runtime::Sender<ContributeEvent>> senders;
  std::vector<std::shared_ptr<RunCalls>> calls;
};

class TrainingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep apart tests that run at the same time.
    data_ = fs::temp_directory_path() /
            ("tavro-training-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data_);
    // The account file and the stored password belong to the same name, "ann"; a start needs both.
    ASSERT_TRUE(write_account(data_ / "contribute", "ann"));
    secrets_ = std::make_shared<settings::MemorySecretStore>();
    ASSERT_TRUE(secrets_->store(TRAINING_PASSWORD_KEY, "ann", "pw"));
    launcher_ = std::make_shared<FakeLauncher>();
    // Replaces the search for an engine by a fixed command, so no installed program is needed.
    tools_.contribute_paths =
        [](const fs::path&, const fs::path& cfg) -> std::expected<engine::LaunchSpec, PathsError> {
      return engine::LaunchSpec{"/bin/katago", {"contribute", "-config", cfg.string()}, {}};
    };
  }
  void TearDown() override {
    // The controller goes first so that it starts no more jobs, then the jobs end, and only then
    // is the folder they write to removed.
    training_.reset();
    end_jobs();
    fs::remove_all(data_);
  }

  TrainingServices services(bool watcher_disabled = true) {
    TrainingServices s;
    s.launcher = launcher_;
    s.secrets = secrets_;
    s.spawn_blocking = [this](std::function<void()> f) {
      // Raised before the thread exists, so end_jobs() cannot read zero while a job is still about
      // to begin.
      ++jobs_running_;
      std::lock_guard lock(threads_m_);
      threads_.emplace_back([this, f = std::move(f)] {
        f();
        --jobs_running_;
      });
    };
    // Nothing fires by itself: tests read the delay from the entry and call the function when they
    // want the time to have passed.
    s.run_after = [this](std::chrono::milliseconds d, std::function<void()> f) {
      timers_.emplace_back(d, std::move(f));
    };
    s.post = [this](TrainingEvent e) {
      {
        std::lock_guard lock(m_);
        posted_.push_back(std::move(e));
      }
      // Notified after the lock is released, so the woken thread does not have to wait for it.
      cv_.notify_all();
    };
    s.idle_time = [this]() -> std::optional<std::chrono::milliseconds> { return idle_; };
    // Stands in for the watcher's pause between polls, so that a changed idle time is noticed
    // within milliseconds.
    s.idle_sleep = [] { std::this_thread::sleep_for(1ms); };
    s.watcher_disabled = watcher_disabled;
    return s;
  }
  // Ends the controller and every job it started, forgetting what they posted.
  void reset_all() {
    training_.reset();
    end_jobs();
    threads_.clear();
    // Cleared only after the jobs have ended, since a running job could post again.
    posted_.clear();
    // Callbacks kept for the old controller are forgotten, so timers_[0] in the next case belongs
    // to the new one.
    timers_.clear();
  }
  // Closes every run's channel until every job has ended: a start job still on its way opens its
  // channel after a first close, and then reads it until it closes.
  void end_jobs() {
    while (jobs_running_ > 0) {
      {
        // Taken anew in each round and not held while sleeping, because a start job needs the same
        // lock to open its channel.
        std::lock_guard lock(launcher_->m);
        launcher_->senders.clear();
      }
      std::this_thread::sleep_for(1ms);
    }
    std::lock_guard lock(threads_m_);
    for (auto& t : threads_) t.join();
  }
  void make(bool watcher_disabled = true) {
    training_ = std::make_unique<Training>(services(watcher_disabled));
  }
  // The controller changes settings_ through this, and an object made earlier sees later changes
  // to settings_; several tests depend on both.
  TrainingApp app() { return TrainingApp{settings_, data_, tools_, document_}; }

  // Hands posted events to the controller until `done` holds (or the time runs out).
  bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // Asked before each event and without m_ held, so the condition may take that lock itself, as
    // pump_all() does. It is not asked again at the deadline.
    while (!done()) {
      std::unique_lock lock(m_);
      if (!cv_.wait_until(lock, until, [&] { return !posted_.empty(); })) return false;
      auto e = std::move(posted_.front());
      posted_.pop_front();
      // Handling an event can start a job or post another event. Posting takes m_, which is not
      // recursive, so it must be free here.
      lock.unlock();
      auto a = app();
      training_->handle_event(a, std::move(e));
    }
    return true;
  }
  // Used to show that something does not happen: the sleep gives jobs time to post, then the queue
  // is emptied. An event posted after that is not waited for.
  void pump_all(std::chrono::milliseconds settle = 50ms) {
    std::this_thread::sleep_for(settle);
    pump_until([&] {
      std::lock_guard lock(m_);
      return posted_.empty();
    });
  }
  // Answers the controller's current account request directly, without reading the file; the
  // number has to match for the answer to count.
  void sign_in_state() {
    auto a = app();
    training_->handle_event(a, training_event::AccountLoaded{training_->account_request(),
                                                             std::optional<std::string>("ann")});
  }
  // A held run, reported through the real start job.
  void running_state() {
    // Set before the account is known, so that the account's arrival is what starts the run.
    settings_.running = true;
    sign_in_state();
    ASSERT_TRUE(pump_until([&] { return training_->has_run(); }));
  }
  // Goes through the newest run's channel and its reading job, so the effect shows only after
  // pumping.
  void send(ContributeEvent e) { launcher_->senders.back().send(std::move(e)); }
  // Hands the event straight to the controller under the current generation, so its effect can be
  // checked on the next line.
  void deliver(ContributeEvent e) {
    auto a = app();
    training_->handle_event(a, training_event::Process{training_->generation(), std::move(e)});
  }

  fs::path data_;
  settings::ContributeSection settings_;
  RunTools tools_;
  std::shared_ptr<settings::MemorySecretStore> secrets_;
  std::shared_ptr<FakeLauncher> launcher_;
  std::unique_ptr<Training> training_;
  std::vector<std::thread> threads_;
  std::mutex threads_m_;
  std::atomic<int> jobs_running_ = 0;
  // Delay and callback of each timer asked for, in order.
  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> timers_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<TrainingEvent> posted_;
  // Empty makes the idle source one that cannot answer, which a controller built then takes as
  // idle detection being unsupported.
  std::optional<std::chrono::milliseconds> idle_ = 0ms;
  TrainingDocument* document_ = nullptr;  // the document the events are handled with
};

TEST_F(TrainingTest, NothingStartsWhileTheAccountIsUnknown) {
  make();
  settings_.running = true;
  auto a = app();
  training_->update_run(a);
  // Leaves time for a wrongly started job to reach the launcher before the count is checked.
  pump_all();
  EXPECT_EQ(launcher_->started(), 0u);
  EXPECT_EQ(training_->account(), AccountState(account_state::Unknown{}));
}

TEST_F(TrainingTest, TheStartUpReadOfTheAccount) {
  make();
  settings_.running = true;
  fs::create_directories(data_ / "contribute");
  // A configuration file already lying there must not keep the run from starting.
  std::ofstream(data_ / "contribute" / "contribute.cfg") << "stale";
  auto a = app();
  training_->read_stored_account(a);
  ASSERT_TRUE(pump_until([&] { return training_->has_run(); }));
  EXPECT_EQ(training_->account(), AccountState(account_state::SignedIn{"ann"}));
  EXPECT_EQ(launcher_->started(), 1u);

  // An unreadable account file: no account, and the reason kept.
  training_.reset();
  make();
  fs::remove(data_ / "contribute" / "account.json");
  // A folder in the file's place makes reading fail, which differs from a missing file: that would
  // mean no account and no error.
  fs::create_directories(data_ / "contribute" / "account.json");
  auto b = app();
  training_->read_stored_account(b);
  ASSERT_TRUE(pump_until(
      [&] { return !std::holds_alternative<account_state::Unknown>(training_->account()); }));
  EXPECT_EQ(training_->account(), AccountState(account_state::NoAccount{}));
  ASSERT_TRUE(training_->start_error());
  EXPECT_TRUE(std::holds_alternative<start_error::Io>(*training_->start_error()));
}

TEST_F(TrainingTest, DecisionTable) {
  enum class Activity { Idle, Running, Paused };
  enum class Action { Nothing, Stop, Start, Resume, Pause };
  struct Row {
    bool wanted, waits, idle_now;
    Activity activity;
    Action action;
  };
  // Columns: the run is wanted, it waits for idleness, the computer is idle now, what the run is
  // doing, and the expected action. For example, wanted, waiting, not idle and running gives
  // Pause, while the same row without waiting would leave the run alone.
  const Row rows[] = {
      {false, false, false, Activity::Idle, Action::Nothing},
      {false, true, true, Activity::Running, Action::Stop},
      {false, true, false, Activity::Paused, Action::Stop},
      {true, false, false, Activity::Idle, Action::Start},
      {true, false, true, Activity::Running, Action::Nothing},
      {true, false, false, Activity::Paused, Action::Resume},
      {true, true, true, Activity::Idle, Action::Start},
      {true, true, false, Activity::Idle, Action::Nothing},
      {true, true, true, Activity::Running, Action::Nothing},
      {true, true, false, Activity::Running, Action::Pause},
      {true, true, true, Activity::Paused, Action::Resume},
      {true, true, false, Activity::Paused, Action::Nothing},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(n++);
    // Rows share the launcher but not the controller, so the paused or running state of one row
    // does not leak into the next.
    reset_all();
    make();
    settings_ = {};
    sign_in_state();
    if (r.activity != Activity::Idle) {
      running_state();
      if (r.activity == Activity::Paused) {
        // A paused run is reached the ordinary way: the setting is switched to idle and the
        // computer is reported in use.
        settings_.when = settings::ContributeWhen::Idle;
        auto a = app();
        training_->handle_event(a, training_event::IdleChanged{false});
        ASSERT_TRUE(training_->paused());
      }
    }
    const auto starts = launcher_->started();
    // Without any launch so far, an empty set of counters stands in, so the comparisons below need
    // no special case.
    std::shared_ptr<RunCalls> calls =
        launcher_->calls.empty() ? std::make_shared<RunCalls>() : launcher_->calls.back();
    // Compared as differences, because bringing the run to the paused state has already counted
    // one pause.
    const int stops = calls->stop, pauses = calls->pause, resumes = calls->resume;
    settings_.running = r.wanted;
    settings_.when = r.waits ? settings::ContributeWhen::Idle : settings::ContributeWhen::Always;
    auto a = app();
    // The settings alone decide nothing; this event makes the controller weigh them again.
    training_->handle_event(a, training_event::IdleChanged{r.idle_now});
    std::this_thread::sleep_for(20ms);
    // The status turns to Starting at once, while the launch happens on a job thread. A held run
    // that has reported nothing is Starting too, so rows that begin with a run are left out.
    const bool started = r.activity == Activity::Idle &&
                         std::holds_alternative<run_status::Starting>(training_->run_status());
    EXPECT_EQ(started, r.action == Action::Start);
    (void)starts;
    EXPECT_EQ(calls->stop > stops, r.action == Action::Stop);
    EXPECT_EQ(calls->pause > pauses, r.action == Action::Pause);
    EXPECT_EQ(calls->resume > resumes, r.action == Action::Resume);
    if (r.action == Action::Resume) {
      EXPECT_FALSE(training_->paused());
    }
    if (r.action == Action::Pause) {
      EXPECT_TRUE(training_->paused());
    }
    if (r.action == Action::Stop) {
      // Not yet Stopped: the fake run sends no exit, and the controller waits for one.
      EXPECT_EQ(training_->run_status(), RunStatus(run_status::Stopping{}));
      EXPECT_FALSE(settings_.running);
    }
  }
}

TEST_F(TrainingTest, StopDuringTheStartKillsTheLateRun) {
  make();
  settings_.running = true;
  sign_in_state();
  EXPECT_TRUE(std::holds_alternative<run_status::Starting>(training_->run_status()));
  auto a = app();
  training_->stop(a);
  // No run is held yet, so there is nothing to wait for and the status is Stopped at once.
  EXPECT_EQ(training_->run_status(), RunStatus(run_status::Stopped{}));
  // The job still brings its run, which nobody wants any more, so it has to be killed rather than
  // kept.
  ASSERT_TRUE(pump_until([&] {
    return launcher_->started() == 1 && !launcher_->calls.empty() && launcher_->calls[0]->kill == 1;
  }));
  EXPECT_FALSE(training_->has_run());
  // A line from that late run must not bring the status back to Starting.
  send(event::Line{line::Stage{ContributeStage::TestingModel}});
  pump_all();
  EXPECT_EQ(training_->run_status(), RunStatus(run_status::Stopped{}));
}

TEST_F(TrainingTest, HowARunEnds) {
  struct Case {
    std::string name;
    bool stopping;
    std::optional<Refusal> refusal;
    std::optional<std::int32_t> code;
    RunStatus status;
    bool wish_kept;
    bool retry;
  };
  // An end nobody asked for is a failure even with code 0, and it keeps the wish and is retried. A
  // login, email or unsupported refusal drops the wish, since trying again would meet the same
  // answer. Login is reported even when a stop was asked for, whereas a server refusal is then
  // passed over.
  const Case cases[] = {
      {"exit 0 unasked", false, std::nullopt, 0, run_status::Failed{run_failure::Exited{0}}, true,
       true},
      {"killed unasked", false, std::nullopt, std::nullopt,
       run_status::Failed{run_failure::Exited{std::nullopt}}, true, true},
      {"asked", true, std::nullopt, 0, run_status::Stopped{}, false, false},
      {"server unasked", false, refusal::Server{500, "x"}, 1,
       run_status::Failed{run_failure::Refused{refusal::Server{500, "x"}}}, true, true},
      {"server asked", true, refusal::Server{500, "x"}, 1, run_status::Stopped{}, false, false},
      {"login asked", true, refusal::Login{}, 1,
       run_status::Failed{run_failure::Refused{refusal::Login{}}}, false, false},
      {"email", false, refusal::Email{}, 1,
       run_status::Failed{run_failure::Refused{refusal::Email{}}}, false, false},
      {"unsupported", false, refusal::Unsupported{}, 1,
       run_status::Failed{run_failure::Refused{refusal::Unsupported{}}}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset_all();
    make();
    settings_ = {};
    running_state();
    // The stop is known here from the engine's own Stopping line, without a call to stop().
    if (c.stopping) deliver(event::Line{line::Stage{ContributeStage::Stopping}});
    deliver(event::Exited{c.refusal, c.code});
    EXPECT_EQ(training_->run_status(), c.status);
    EXPECT_EQ(settings_.running, c.wish_kept);
    EXPECT_EQ(training_->retry_pending(), c.retry);
    EXPECT_FALSE(training_->has_run());
    ASSERT_EQ(timers_.size(), c.retry ? 1u : 0u);
    if (!c.retry) continue;
    EXPECT_EQ(timers_[0].first, 60s);
    // The retry starts a new run.
    timers_[0].second();
    // Firing the timer by hand must bring a new run through the usual start job.
    ASSERT_TRUE(pump_until([&] { return training_->has_run(); }));
    EXPECT_TRUE(std::holds_alternative<run_status::Starting>(training_->run_status()));
  }
}

TEST_F(TrainingTest, AStopClearsAWaitingRetry) {
  make();
  running_state();
  deliver(event::Exited{std::nullopt, 1});
  ASSERT_TRUE(training_->retry_pending());
  settings_.running = true;
  auto a = app();
  training_->update_run(a);  // switching it on again while the retry waits does nothing
  EXPECT_EQ(launcher_->started(), 1u);
  training_->stop(a);
  EXPECT_FALSE(training_->retry_pending());
  // A timer already handed out still fires after the stop, so its callback has to find that no
  // retry is pending and do nothing.
  timers_[0].second();
  pump_all();
  EXPECT_EQ(launcher_->started(), 1u);
  EXPECT_EQ(training_->run_status(), RunStatus(run_status::Stopped{}));
}

TEST_F(TrainingTest, ConfigurationAndPidFilesOfARun) {
  make();
  running_state();
  const auto cfg = data_ / "contribute" / "contribute.cfg";
  const auto pid = data_ / "contribute" / "katago.pid";
  EXPECT_TRUE(fs::exists(cfg));
  // The pid that FakeRun reports, written as plain digits.
  EXPECT_EQ(tavro::testing::read_file(pid), "4242");
  send(event::Line{line::Stage{ContributeStage::TestingModel}});
  ASSERT_TRUE(pump_until([&] {
    return training_->run_status() ==
           RunStatus(run_status::Starting{ContributeStage::TestingModel});
  }));
  // Once the engine has reported this stage the configuration file is removed, while the pid file
  // stays until the run has ended.
  EXPECT_FALSE(fs::exists(cfg));
  EXPECT_TRUE(fs::exists(pid));
  send(event::Exited{std::nullopt, 0});
  ASSERT_TRUE(pump_until([&] { return !training_->has_run(); }));
  // Joining first makes sure that whatever a job does to the files at the end of a run is finished
  // before the check.
  for (auto& t : threads_) t.join();
  // end_jobs() joins whatever is left in the list, and joining a thread twice throws.
  threads_.clear();
  EXPECT_FALSE(fs::exists(pid));
}

TEST_F(TrainingTest, AStartThatFails) {
  make();
  launcher_->fail = true;
  settings_.running = true;
  sign_in_state();
  ASSERT_TRUE(pump_until([&] { return training_->start_error().has_value(); }));
  EXPECT_EQ(training_->run_status(), RunStatus(run_status::Stopped{}));
  EXPECT_EQ(*training_->start_error(),
            StartError(start_error::Io{"spawn katago: No such file or directory"}));
  // A start that fails drops the wish, unlike a run that ends by itself, which keeps it for the
  // retry.
  EXPECT_FALSE(settings_.running);
  EXPECT_FALSE(fs::exists(data_ / "contribute" / "contribute.cfg"));

  // No password anywhere: NoLogin, and nothing retried.
  launcher_->fail = false;
  // The account stays signed in; only its password is gone, so the start job has to be the one to
  // notice.
  ASSERT_TRUE(secrets_->remove(TRAINING_PASSWORD_KEY, "ann"));
  settings_.running = true;
  auto a = app();
  training_->update_run(a);
  ASSERT_TRUE(
      pump_until([&] { return training_->start_error() == StartError(start_error::NoLogin{}); }));
  EXPECT_TRUE(timers_.empty());
}

TEST_F(TrainingTest, LinesChangeTheStatus) {
  make();
  running_state();
  struct Step {
    ContributeLine line;
    RunStatus status;
  };
  // The steps build on each other. A refusal leaves the status alone, as it counts only with the
  // exit, and once games are played neither a download nor a stage such as TestingModel takes the
  // status back; Stopping does change it.
  const Step steps[] = {
      {line::Stage{ContributeStage::CheckingGpu},
       run_status::Starting{ContributeStage::CheckingGpu}},
      {line::Download{"m", 1, 2}, run_status::Downloading{"m", 1, 2}},
      {line::Refused{refusal::Login{}}, run_status::Downloading{"m", 1, 2}},
      {line::GameStarted{false}, run_status::Playing{}},
      {line::Download{"m", 2, 2}, run_status::Playing{}},
      {line::Stage{ContributeStage::TestingModel}, run_status::Playing{}},
      {line::GameFinished{"nobody", "/x/nobody.sgf", false}, run_status::Playing{}},
      {line::Rate{12.5}, run_status::Playing{}},
      {line::Stage{ContributeStage::Stopping}, run_status::Stopping{}},
  };
  for (const auto& s : steps) {
    deliver(event::Line{s.line});
    EXPECT_EQ(training_->run_status(), s.status) << kind_name(s.line);
  }
  // The finished game "nobody" is not in the list of live games and is counted all the same.
  EXPECT_EQ(training_->uploaded(), 1u);
  EXPECT_EQ(training_->rate(), std::optional<double>(12.5));
  // An answer of an earlier generation counts for nothing.
  auto a = app();
  // The exit carries the number of the generation before, so it must not end the run now held.
  training_->handle_event(
      a, training_event::Process{training_->generation() - 1, event::Exited{std::nullopt, 0}});
  EXPECT_TRUE(training_->has_run());
}

TEST_F(TrainingTest, SignInAndOut) {
  make();
  auto a = app();
  // The name is stored without the white space around it, the password as given.
  training_->sign_in(a, "  bob ", "secret");
  ASSERT_TRUE(pump_until(
      [&] { return training_->account() == AccountState(account_state::SignedIn{"bob"}); }));
  EXPECT_EQ(*secrets_->lookup(TRAINING_PASSWORD_KEY, "bob"), std::optional<std::string>("secret"));
  // The outer dereference takes the value of the expected, the inner one that of the optional; a
  // missing file would leave the latter empty.
  EXPECT_EQ(**read_account(data_ / "contribute"), (AccountRecord{"bob", std::nullopt}));

  // Blank names or passwords do nothing.
  const auto before = training_->account_request();
  training_->sign_in(a, " \t", "x");
  training_->sign_in(a, "carl", "");
  // The request number rises with each account job, so an unchanged number shows that neither call
  // started one.
  EXPECT_EQ(training_->account_request(), before);

  // A sign-in answered after a later sign-out was asked for is dropped.
  training_->sign_in(a, "dora", "pw");
  training_->sign_out(a);
  ASSERT_TRUE(
      pump_until([&] { return training_->account() == AccountState(account_state::NoAccount{}); }));
  // Lets the sign-in's answer arrive late as well, so that the second check covers it.
  pump_all();
  EXPECT_EQ(training_->account(), AccountState(account_state::NoAccount{}));
  EXPECT_FALSE(fs::exists(data_ / "contribute" / "account.json"));
}

// A keyring that refuses to store.
class BrokenStore final : public settings::SecretStore {
 public:
  std::expected<void, std::string> store(std::string_view, std::string_view,
                                         std::string_view) override {
    return std::unexpected(std::string("the keyring is locked"));
  }
  std::expected<std::optional<std::string>, std::string> lookup(std::string_view,
                                                                std::string_view) override {
    // Finding nothing is a success with an empty value, so only storing fails here.
    return std::optional<std::string>();
  }
  std::expected<void, std::string> remove(std::string_view, std::string_view) override {
    return {};
  }
  bool persistent() const override { return true; }
};

TEST_F(TrainingTest, ASignInWhoseKeyringFailsWritesNoAccount) {
  // SetUp wrote this file; without removing it, the last check could not show that the failed
  // sign-in wrote none.
  fs::remove(data_ / "contribute" / "account.json");
  auto s = services();
  // Replaced before the controller is built, because the services are moved into it.
  s.secrets = std::make_shared<BrokenStore>();
  training_ = std::make_unique<Training>(std::move(s));
  auto a = app();
  training_->sign_in(a, "eve", "pw");
  ASSERT_TRUE(
      pump_until([&] { return training_->account() == AccountState(account_state::NoAccount{}); }));
  // The keyring's own message is passed on as the reason.
  EXPECT_EQ(training_->start_error(),
            std::optional<StartError>(start_error::Io{"the keyring is locked"}));
  EXPECT_FALSE(fs::exists(data_ / "contribute" / "account.json"));
}

TEST_F(TrainingTest, WhenIdleWithAWatcher) {
  make(false);
  ASSERT_TRUE(training_->idle_supported());
  settings_.when = settings::ContributeWhen::Idle;
  settings_.idle_minutes = 0;  // held to one minute
  settings_.running = true;
  sign_in_state();
  EXPECT_TRUE(training_->watching_idle());
  // A setting of 0 minutes counts as 1, which is 60 seconds.
  EXPECT_EQ(training_->idle_threshold(), 60u);
  // Signed in and wanted, yet nothing starts: the idle time is still 0 ms.
  EXPECT_EQ(launcher_->started(), 0u);
  // Just past the threshold, so the watcher posts that the computer is idle and the run starts.
  idle_ = 61s;
  ASSERT_TRUE(pump_until([&] { return training_->has_run(); }));
  // Fresh input pauses the run instead of stopping it, so the process is kept.
  idle_ = 0ms;
  ASSERT_TRUE(pump_until([&] { return training_->paused(); }));
  EXPECT_EQ(launcher_->calls[0]->pause, 1);
  auto a = app();
  training_->stop(a);
  EXPECT_FALSE(training_->watching_idle());
}

// Counts this process's threads by name, as Linux lists them under /proc/self/task. A thread that
// ends between the listing and the read gives an empty name and is not counted.
int idle_threads() {
  int n = 0;
  for (const auto& t : fs::directory_iterator("/proc/self/task")) {
    std::ifstream in(t.path() / "comm");
    std::string name;
    std::getline(in, name);
    // The comparison adds 0 or 1.
    n += name == "tavro-idle";
  }
  return n;
}

// Whether `done` holds within 5 s, asked every 10 ms (a thread's name shows in /proc a moment
// after it starts, and a stopped watcher ends a moment after it is told).
template <typename Done>
bool within_5s(Done done) {
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    // Looked at only after the condition has failed, so a condition that holds at once passes
    // without waiting.
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

TEST_F(TrainingTest, WatchersThatEndedAreJoined) {
  make(false);
  settings_.when = settings::ContributeWhen::Idle;
  sign_in_state();
  auto a = app();
  // Switching the wish on and off five times starts and tells to stop up to five watchers, more
  // quickly than they may be able to end.
  for (int i = 0; i < 5; ++i) {
    settings_.running = true;
    training_->sync_idle_watcher(a);
    settings_.running = false;
    training_->sync_idle_watcher(a);
  }
  EXPECT_TRUE(within_5s([&] {
    // Called again in each round, so that watchers which have ended since the last call can be
    // joined.
    training_->sync_idle_watcher(a);
    return idle_threads() == 0;
  }));
  settings_.running = true;
  training_->sync_idle_watcher(a);
  EXPECT_TRUE(within_5s([] { return idle_threads() > 0; }));
  // Exactly one: the earlier watchers are gone, and one wish does not start two.
  EXPECT_EQ(idle_threads(), 1);
  training_.reset();
  // Checked without waiting, so destroying the controller has to join the watcher before it
  // returns.
  EXPECT_EQ(idle_threads(), 0);
}

TEST_F(TrainingTest, IdleDetectionUnsupportedBehavesLikeAlways) {
  // Set before make(), because support is checked right after the controller is built.
  idle_ = std::nullopt;
  make(false);
  EXPECT_FALSE(training_->idle_supported());
  settings_.when = settings::ContributeWhen::Idle;
  settings_.running = true;
  sign_in_state();
  EXPECT_FALSE(training_->watching_idle());
  // The computer is never reported idle here, and the run starts all the same.
  ASSERT_TRUE(pump_until([&] { return training_->has_run(); }));
}

TEST_F(TrainingTest, HeldSettings) {
  EXPECT_EQ(held_games(0), 1u);
  EXPECT_EQ(held_games(100), 64u);
  EXPECT_EQ(held_games(7), 7u);
  EXPECT_EQ(held_idle_minutes(0), 1u);
  // 240 minutes is held to the upper limit of 60, as 100 games are held to 64 above.
  EXPECT_EQ(held_idle_minutes(240), 60u);
}

TEST_F(TrainingTest, ReportsBecomeLiveGamesAndTheOldestIsRetired) {
  make();
  // The number of games played at once, which also limits how many are kept as in progress.
  settings_.games = 2;
  running_state();
  auto report = [](const std::string& id) {
    auto m = parse_selfplay_line(fixture::selfplay_json());
    // The fixture's record has a fixed game id, so each report gets its own here.
    m->game_id = id;
    return m.value();
  };
  // The second report of A makes B the one not heard from for longest, so C pushes B out although
  // A was there first.
  for (const auto* id : {"A", "B", "A", "C"}) deliver(event::Line{line::Selfplay{report(id)}});
  // The retired game is not removed: it stays in the list behind those in progress, marked as
  // stopped.
  ASSERT_EQ(training_->games().size(), 3u);
  EXPECT_TRUE(std::holds_alternative<run_status::Playing>(training_->run_status()));
  // B was reported least recently when C arrived with two already in progress.
  EXPECT_EQ(training_->games()[0].id, "A");
  EXPECT_EQ(training_->games()[1].id, "C");
  EXPECT_EQ(training_->games()[2].id, "B");
  EXPECT_TRUE(training_->games()[2].stopped);
  deliver(event::Exited{std::nullopt, 0});
  // With the process gone no game can go on, so the exit stops them all.
  for (const auto& g : training_->games()) EXPECT_TRUE(g.stopped);
}

// A live game the reader built from a new id's first report is taken as it is; one built for an id
// already in the list is ignored and the report applied instead, as without it.
TEST_F(TrainingTest, ReportsWithAGameBuiltByTheReader) {
  make();
  settings_.games = 2;
  running_state();
  auto report = [](const std::string& id, std::uint32_t turn) {
    auto m = parse_selfplay_line(fixture::selfplay_json());
    m->game_id = id;
    m->turn_number = turn;
    return m.value();
  };
  auto built = [&](const std::string& id, std::uint32_t turn) {
    auto g = LiveGame::create(report(id, turn));
    EXPECT_TRUE(g);
    return std::make_shared<LiveGame>(std::move(*g));
  };
  const auto first = report("A", 0);
  auto a = built("A", 0);
  // A mark that no report contains, so the check below can tell the reader's object from one the
  // controller built itself.
  a->black = "built by the reader";
  deliver(event::Line{line::Selfplay{first}, a});
  ASSERT_EQ(training_->games().size(), 1u);
  EXPECT_EQ(training_->games()[0].black, "built by the reader");
  const auto moves = training_->games()[0].moves_played();

  // Built again for the same id (a second stream, say): the list's game takes the report.
  auto again = built("A", 0);
  again->black = "ignored";
  deliver(event::Line{line::Selfplay{report("A", 0)}, again});
  ASSERT_EQ(training_->games().size(), 1u);
  EXPECT_EQ(training_->games()[0].black, "built by the reader");
  // The same turn reported twice adds no move.
  EXPECT_EQ(training_->games()[0].moves_played(), moves);
  // Two reports have arrived: taking over the built game counted as the first, and this one as the
  // second.
  EXPECT_EQ(training_->games()[0].last_seen, 2u);
}

// The App's document as following sees it.
class FakeDocument final : public TrainingDocument {
 public:
  // Takes the controller because opening a live game has to call back into it.
  explicit FakeDocument(Training& t)
      : training(t), doc(game::Game::create(9, 9, game::RuleSet{}, 6.5)) {}
  [[nodiscard]] std::optional<std::string> followed_id() const override { return followed; }
  void stop_following() override { followed.reset(); }
  game::Game& game() override { return doc; }
  [[nodiscard]] game::NodeKey current_node() const override { return current; }
  void select_node(game::NodeKey n) override { current = n; }
  void store_turn_analysis(game::NodeKey node, const engine::AnalysisResponse& r) override {
    stored.emplace_back(node, r);
  }
  void mark_changed() override { ++changes; }
  [[nodiscard]] bool replacement_pending() const override { return pending; }
  // The order matters: the snapshot must be in place before its last node is selected, and
  // begin_following() needs the nodes of the new document, as later reports are added after them.
  // The call enters the controller while it is still handling the OpenGame event.
  void open_live_game(game::Game snapshot, const std::string& id, const DisplayOrigin& o) override {
    doc = std::move(snapshot);
    followed = id;
    origin = o;
    current = doc.main_line().back();
    training.begin_following(doc.main_line());
  }
  // Keeps just the origin, which is enough to see that a record was opened and for whom.
  void open_record(LoadedRecord, const DisplayOrigin& o) override { opened_records.push_back(o); }
  void error_notice(const std::string& text) override { notices.push_back(text); }

  Training& training;
  game::Game doc;
  std::optional<std::string> followed;
  game::NodeKey current{};
  std::vector<std::pair<game::NodeKey, engine::AnalysisResponse>> stored;
  int changes = 0;
  bool pending = false;
  DisplayOrigin origin;
  std::vector<DisplayOrigin> opened_records;
  std::vector<std::string> notices;
};

class FollowingTest : public TrainingTest {
 protected:
  void TearDown() override {
    // Cleared before the base class ends the controller and its jobs, so events are no longer
    // handled with the document.
    document_ = nullptr;
    TrainingTest::TearDown();
  }
  void SetUp() override {
    TrainingTest::SetUp();
    make();
    running_state();
    doc_ = std::make_unique<FakeDocument>(*training_);
    document_ = doc_.get();
    moves_ = {"E5", "D4", "C3"};
    // Three moves are listed and H8 is chosen at turn 3, so the game has four moves from here on.
    report_next();  // turn 3 after three listed moves
    auto a = with_doc();
    training_->handle_event(a, training_event::OpenGame{"G"});
    ASSERT_EQ(doc_->followed, std::optional<std::string>("G"));
  }
  TrainingApp with_doc() { return TrainingApp{settings_, data_, tools_, doc_.get()}; }
  // Reports the next move of game G.
  void report_next(const std::string& move = "") {
    static const char* next_moves[] = {"F6", "G7", "B2", "H8", "A1", "J9"};
    // The list length picks the move: four moves so far give A1, five give J9, and six begin again
    // with F6.
    const std::string m = move.empty() ? next_moves[moves_.size() % 6] : move;
    auto r = testing::report("G", static_cast<std::uint32_t>(moves_.size()), moves_, m);
    auto a = with_doc();
    training_->handle_event(
        a, training_event::Process{training_->generation(), event::Line{line::Selfplay{r}}});
    // Added after the report, because the chosen move is listed only from the next report on.
    moves_.push_back(m);
  }
  std::unique_ptr<FakeDocument> doc_;
  std::vector<std::string> moves_;
};

TEST_F(FollowingTest, TheViewerAtTheLatestMoveIsMovedAlong) {
  EXPECT_EQ(doc_->origin, (DisplayOrigin{std::string(TRAINING_HOST), "p", "p"}));
  // The root and four moves.
  EXPECT_EQ(doc_->doc.main_line().size(), 5u);
  report_next();
  EXPECT_EQ(doc_->doc.main_line().size(), 6u);
  EXPECT_EQ(doc_->current, doc_->doc.main_line().back());
  EXPECT_EQ(training_->follow_mirror().size(), 6u);
  ASSERT_EQ(doc_->stored.size(), 1u);
  // Index 0 is the root, so index 4 is the position after four moves. Turn 4 was analysed there,
  // before its move was played, so the numbers belong to that node and not to the new one.
  EXPECT_EQ(doc_->stored[0].first, doc_->doc.main_line()[4]);
  EXPECT_EQ(doc_->stored[0].second.turn_number, std::optional<std::uint32_t>(4));
  EXPECT_EQ(doc_->changes, 1);
}

TEST_F(FollowingTest, AViewerWhoSteppedBackStaysThere) {
  // The position after two moves, behind the latest one.
  const auto back = doc_->doc.main_line()[2];
  doc_->current = back;
  report_next();
  report_next();
  EXPECT_EQ(doc_->doc.main_line().size(), 7u);
  EXPECT_EQ(doc_->current, back);
  EXPECT_TRUE(doc_->followed);
}

TEST_F(FollowingTest, AUsersOwnMoveBecomesTheSecondChild) {
  const auto latest = doc_->doc.main_line().back();
  // A move the engine did not report, added below the latest mirrored node.
  auto own = doc_->doc.apply(game::PlayMove{latest, game::Color::White, game::Point{0, 0}});
  ASSERT_TRUE(own);
  doc_->current = own->show;
  report_next("J1");
  EXPECT_TRUE(doc_->followed);
  const auto& node = doc_->doc.node(latest);
  ASSERT_EQ(node.children.size(), 2u);
  // The reported move takes the first place, so the main line stays the game being played and the
  // user's own move becomes a variation. The viewer stays on that variation.
  EXPECT_EQ(node.children[1], own->show);
  EXPECT_EQ(doc_->doc.main_line().size(), 6u);
  EXPECT_EQ(doc_->current, own->show);
  report_next();
  // The next report goes on from the reported move, not from the user's.
  EXPECT_EQ(doc_->doc.main_line().size(), 7u);
}

TEST_F(FollowingTest, ADeletedMirroredNodeEndsFollowing) {
  // The node after three moves. Deleting it takes the later ones with it, so the mirror now names
  // nodes that no longer exist.
  const auto n = doc_->doc.main_line()[3];
  ASSERT_TRUE(doc_->doc.apply(game::DeleteNode{n}));
  report_next();
  EXPECT_FALSE(doc_->followed);
  // The list is emptied along with the link, so no stale node is used later.
  EXPECT_TRUE(training_->follow_mirror().empty());
}

TEST_F(FollowingTest, ADifferentPositionEndsFollowing) {
  // The last mirrored move is changed in the document: the positions after it differ.
  const auto latest = doc_->doc.main_line().back();
  // The node is still there, so looking for missing nodes is not enough; the position itself has
  // to be compared.
  ASSERT_TRUE(doc_->doc.apply(game::SetProperty{latest, "W", {"aa"}}));
  report_next();
  EXPECT_FALSE(doc_->followed);
}

TEST_F(FollowingTest, TheResultIsWrittenAndFollowingEnds) {
  auto a = with_doc();
  training_->handle_event(a, training_event::ResultRead{"G", "B+R"});
  // The result goes to the RE property of the root, where SGF keeps it, and also to the entry in
  // the list of games.
  EXPECT_EQ(doc_->doc.node(doc_->doc.root()).first_value("RE"),
            std::optional<std::string_view>("B+R"));
  EXPECT_FALSE(doc_->followed);
  EXPECT_EQ(training_->games()[0].result, std::optional<std::string>("B+R"));
  EXPECT_EQ(doc_->changes, 1);
}

TEST_F(FollowingTest, OpeningAFinishedGameLoadsItsRecord) {
  const auto dir = data_ / "contribute" / "run" / "sgfs";
  fs::create_directories(dir);
  // A minimal record with a result, at the path that the finished line names.
  std::ofstream(dir / "G.sgf") << "(;GM[1]SZ[9]RE[W+R];B[ee])";
  auto a = with_doc();
  training_->handle_event(a, training_event::Process{training_->generation(),
                                                     event::Line{line::GameFinished{
                                                         "G", (dir / "G.sgf").string(), false}}});
  EXPECT_EQ(training_->uploaded(), 1u);
  // The result is read from the file by a job and comes back as an event, so it is waited for.
  ASSERT_TRUE(pump_until([&] { return training_->games()[0].result.has_value(); }, 5s));
  EXPECT_EQ(training_->games()[0].result, std::optional<std::string>("W+R"));
  EXPECT_FALSE(doc_->followed);  // the result ended following

  // Without a loader nothing opens; with one, the record comes back as an event.
  training_->handle_event(a, training_event::OpenGame{"G"});
  EXPECT_TRUE(doc_->opened_records.empty());
  // A failed load shows one notice and leaves the document as it is.
  training_->handle_event(a, training_event::FinishedGameLoaded{
                                 std::unexpected(std::string("no such file")), DisplayOrigin{}});
  ASSERT_EQ(doc_->notices.size(), 1u);
  training_->handle_event(
      a, training_event::FinishedGameLoaded{LoadedRecord{}, DisplayOrigin{"h", "b", "w"}});
  ASSERT_EQ(doc_->opened_records.size(), 1u);
  EXPECT_EQ(doc_->opened_records[0].black, "b");
}

TEST_F(FollowingTest, NoSecondOpeningWhileFollowingOrAsking) {
  const auto before = doc_->doc.main_line().size();
  auto a = with_doc();
  // This game is followed already; opening it again would replace the document and lose the
  // viewer's place.
  training_->handle_event(a, training_event::OpenGame{"G"});
  EXPECT_EQ(doc_->doc.main_line().size(), before);
  doc_->followed.reset();
  // A question about replacing the document is still open, so a second request must not go past
  // it.
  doc_->pending = true;
  training_->handle_event(a, training_event::OpenGame{"G"});
  EXPECT_FALSE(doc_->followed);
  // An id that is not in the list is passed over.
  training_->handle_event(a, training_event::OpenGame{"nope"});
  EXPECT_FALSE(doc_->followed);
}

// With the real process layer and the stand-in: dropping the controller leaves no process.
TEST_F(TrainingTest, NoChildOutlivesTheController) {
  auto rt = runtime::build_background_runtime();
  ASSERT_TRUE(rt);
  const auto scenario = data_ / "scenario";
  // The program ignores the polite ways to end, so only a kill can get rid of it.
  std::ofstream(scenario) << "ignore_forcequit\nignore_sigterm\ngames 0\n";
  tools_.contribute_paths =
      [&](const fs::path& data,
          const fs::path& cfg) -> std::expected<engine::LaunchSpec, PathsError> {
    return engine::LaunchSpec{
        FAKE_KATAGO_PATH,
        {"contribute", "-config", cfg.string(), "-base-dir", (data / "contribute").string()},
        {{"TAVRO_FAKE_CONTRIBUTE_SCENARIO", scenario.string()}}};
  };
  auto s = services();
  // Takes the place of the fake launcher, whose senders and counts play no part in this test.
  s.launcher = std::make_shared<ProcessLauncher>(**rt);
  training_ = std::make_unique<Training>(std::move(s));
  settings_.running = true;
  sign_in_state();
  ASSERT_TRUE(pump_until(
      [&] { return std::holds_alternative<run_status::Playing>(training_->run_status()); }, 10s));
  std::ifstream pin(data_ / "contribute" / "katago.pid");
  int pid = 0;
  pin >> pid;
  // Checked because a pid of 0 would make the kill() below address the test's own process group.
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(fs::exists(data_ / "contribute" / "contribute.cfg"));
  // Dropping the controller drops its run, and with it the handle of the process.
  training_.reset();
  // The jobs read until the process's channel closes, so joining them waits for its end and for
  // the clean-up after it.
  for (auto& t : threads_) t.join();
  threads_.clear();
  // Signal 0 sends nothing and only asks whether the process exists. One that was killed but not
  // yet waited for would still answer 0, so this also shows that it was reaped.
  EXPECT_NE(::kill(pid, 0), 0);
  EXPECT_FALSE(fs::exists(data_ / "contribute" / "katago.pid"));
}

}  // namespace
}  // namespace tavro::contribute
