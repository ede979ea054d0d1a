/*
 * Controls contributing: the account, one engine run at a time, the idle watcher and the list of
 * live games. Work that blocks goes to background jobs, which answer by posting a TrainingEvent;
 * handle_event then changes the state. update_run compares what is wanted (signed in, switched on,
 * idle if required) with what is happening and starts, pauses, resumes or stops the run.
 * Generation and request numbers mark each answer, so one that belongs to an earlier run or
 * account request is recognised and not applied.
 */
#include "contribute/training.h"

#include <fmt/format.h>
#include <unistd.h>

#include <boost/asio/steady_timer.hpp>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>

#include "base/log.h"
#include "base/overloaded.h"
#include "contribute/account_file.h"
#include "contribute/idle_watcher.h"
#include "contribute/texts.h"
#include "game/command.h"
#include "runtime/asio.h"
#include "runtime/idle_time.h"
#include "settings/keyring.h"

namespace tavro::contribute {

namespace {

constexpr std::string_view LOG_TARGET = "tavro_app::app::training";

// A volatile write the compiler may not drop as dead.
void wipe_text(std::string& text) {
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

// Starting counts although no handle exists yet, so callers test this together with run_ to cover
// the time before the Started event arrives.
bool is_active(const RunStatus& s) {
  return std::holds_alternative<run_status::Starting>(s) ||
         std::holds_alternative<run_status::Downloading>(s) ||
         std::holds_alternative<run_status::Playing>(s) ||
         std::holds_alternative<run_status::Stopping>(s);
}

// The phases before the first game. handle_process lets output move the status on to Playing or
// Downloading only from these, so a late line cannot undo Stopping.
bool is_early(const RunStatus& s) {
  return std::holds_alternative<run_status::Starting>(s) ||
         std::holds_alternative<run_status::Downloading>(s);
}

bool same_position(const game::Board& a, const game::Board& b) { return a == b; }

}  // namespace

std::uint32_t held_games(std::uint32_t games) {
  return games == 0 ? 1 : std::min(games, GAMES_MAX);
}
std::uint32_t held_idle_minutes(std::uint32_t minutes) {
  return minutes == 0 ? 1 : std::min(minutes, IDLE_MINUTES_MAX);
}

std::string to_string(const RunStatus& s) {
  return std::visit(base::overloaded{
                        [](const run_status::Stopped&) { return std::string("Stopped"); },
                        [](const run_status::Starting& st) {
                          return fmt::format("Starting({})", to_string(st.stage));
                        },
                        [](const run_status::Downloading& d) {
                          return fmt::format("Downloading({} {}/{})", d.model, d.received, d.total);
                        },
                        [](const run_status::Playing&) { return std::string("Playing"); },
                        [](const run_status::Stopping&) { return std::string("Stopping"); },
                        [](const run_status::Failed& f) {
                          return std::visit(
                              base::overloaded{
                                  [](const run_failure::Exited& e) {
                                    return e.code ? fmt::format("Failed(Exited({}))", *e.code)
                                                  : std::string("Failed(Exited(None))");
                                  },
                                  [](const run_failure::Refused& r) {
                                    return fmt::format("Failed({})", to_string(r.refusal));
                                  },
                              },
                              f.failure);
                        },
                    },
                    s);
}

// A Started event can hold the unique_ptr of a run, so the event is move-only; the shared_ptr
// around it gives a payload that can be copied.
runtime::UiEvent to_ui_event(TrainingEvent event) {
  return runtime::ui_event::Training{
      std::make_shared<TrainingMessage>(TrainingMessage{std::move(event)})};
}

std::optional<TrainingEvent> take_training_event(const runtime::ui_event::Training& event) {
  if (!event.payload) return std::nullopt;
  // Moves the event out of the shared payload, so each payload can be taken only once.
  return std::move(event.payload->event);
}

// ---- the idle watcher ---------------------------------------------------------------------------

void idle_watch(const IdleWatchParts& parts) {
  // The state changes at two different points: idle begins when the threshold is reached and ends
  // only at a reading below one second. With a threshold of 300, readings of 299, 300, 450 and 0
  // post true at 300 and false at 0. When no idle time can be read the state stays as it is.
  bool idle = false;
  while (!parts.stop->load()) {
    if (auto t = parts.idle_time()) {
      const auto seconds =
          static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(*t).count());
      // The threshold is loaded anew on each poll, so a changed setting acts without restarting
      // the thread.
      if (!idle && seconds >= parts.threshold_seconds->load()) {
        idle = true;
        // Checked again because the stop may have been asked for while the idle time was being
        // read.
        if (!parts.stop->load()) parts.post(true);
      } else if (idle && seconds == 0) {
        idle = false;
        if (!parts.stop->load()) parts.post(false);
      }
    }
    parts.sleep();
  }
}

std::thread start_idle_watcher(IdleWatchParts parts) {
  try {
    return std::thread([parts = std::move(parts)] {
      runtime::name_this_thread("tavro-idle");
      idle_watch(parts);
      // Set as the thread's last step, so joining a watcher marked finished takes hardly any time.
      if (parts.finished) parts.finished->store(true);
    });
  } catch (const std::exception& e) {
    base::log::warn("tavro_app::idle", fmt::format("starting the idle watcher: {}", e.what()));
    // The empty thread is not joinable, which sync_idle_watcher and the Watcher destructor both
    // test for; finished is never set in this case.
    return {};
  }
}

// Holds the stop and finished flags through shared pointers that the thread copies, so the thread
// never refers to this object. Destroying it asks the thread to stop and joins it, which can take
// as long as one sleep.
struct Training::Watcher {
  std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread;
  ~Watcher() {
    stop->store(true);
    if (thread.joinable()) thread.join();
  }
};

// Account jobs (the start-up read, sign-in, sign-out) run one at a time in the order they were
// asked for, so that a sign-out asked after a sign-in also acts after it on the files.
struct Training::AccountJobs {
  std::mutex mutex;
  std::condition_variable cv;
  std::uint64_t issued = 0;
  // The ticket whose turn it is; tickets count up from 0 and each must be run, or the ones after
  // it wait for good.
  std::uint64_t next = 0;

  // Drawn when the job is asked for and not inside the job, because the background tasks may begin
  // in a different order.
  std::uint64_t ticket() {
    std::lock_guard lock(mutex);
    return issued++;
  }
  template <class F>
  void run_in_turn(std::uint64_t ticket, F&& work) {
    {
      std::unique_lock lock(mutex);
      cv.wait(lock, [&] { return next == ticket; });
    }
    // Runs without the lock, so drawing a ticket on the asking thread does not wait for file or
    // keyring work.
    work();
    {
      std::lock_guard lock(mutex);
      ++next;
    }
    // Each waiter waits for its own number, so waking just one could wake the wrong one.
    cv.notify_all();
  }
};

// ---- jobs ---------------------------------------------------------------------------------------

void remove_file(const std::filesystem::path& path) {
  // A file already gone is no error; start_task relies on this when it removes the configuration a
  // second time.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    base::log::warn(LOG_TARGET,
                    fmt::format("\tdeleting {}: {}", path.string(), std::strerror(errno)));
}

void start_task(std::filesystem::path data_dir, RunTools tools, std::uint32_t games,
                std::shared_ptr<ContributeLauncher> launcher,
                std::shared_ptr<engine::EngineLog> log,
                std::shared_ptr<settings::SecretStore> secrets, std::uint64_t generation,
                std::function<void(TrainingEvent)> post) {
  using training_event::Started;
  // The result has two layers: the outer one fails when the guarded call itself fails, the inner
  // one carries the start error of prepare_run. Both end in a Started event, so the status does
  // not stay at Starting.
  auto prepared = runtime::run_guarded(
      "contribute preparation", [&] { return prepare_run(data_dir, tools, games, *secrets); });
  if (!prepared) {
    post(Started{generation, StartError(start_error::Io{prepared.error().reason})});
    return;
  }
  if (!*prepared) {
    post(Started{generation, prepared->error()});
    return;
  }
  const auto cfg = (*prepared)->config_path;
  auto started = launcher->start((*prepared)->spec, log);
  if (!started) {
    // No process will read the configuration now, and it holds the password.
    remove_file(cfg);
    post(Started{generation, StartError(start_error::Io{started.error()})});
    return;
  }
  const auto pid_file = cfg.parent_path() / PID_FILE_NAME;
  if (auto pid = started->run->pid()) {
    std::ofstream out(pid_file, std::ios::trunc);
    out << *pid;
    out.flush();
    if (!out)
      base::log::warn(LOG_TARGET,
                      fmt::format("writing {}: {}", pid_file.string(), std::strerror(errno)));
  }
  // The receiver stays with this job while the handle goes to the controller. Started is posted
  // before any Process event, so run_ is set by the time the first line is handled.
  auto events = std::move(started->events);
  post(Started{generation, std::move(started->run)});
  bool first = true;
  while (auto e = events.receive()) {
    // The first event means that the process has printed a line or ended, which is taken as the
    // sign that the configuration is no longer needed.
    if (first) {
      remove_file(cfg);  // it holds the account's password
      first = false;
    }
    const bool last = std::holds_alternative<event::Exited>(*e);
    post(training_event::Process{generation, std::move(*e)});
    if (last) break;
  }
  // Covers a channel that closed before any event came; otherwise the file is already gone and
  // nothing is logged.
  remove_file(cfg);
  remove_file(pid_file);
}

void sign_in_task(const std::filesystem::path& contribute_dir, settings::SecretStore& secrets,
                  const std::string& name, const std::string& password, std::uint64_t request,
                  const std::function<void(TrainingEvent)>& post) {
  using training_event::AccountLoaded;
  // The password is stored before the account file is written, so a failure here does not leave a
  // newly written account without its password.
  if (auto stored = secrets.store(TRAINING_PASSWORD_KEY, name, password); !stored) {
    post(AccountLoaded{request, std::unexpected(stored.error())});
    return;
  }
  if (auto written = write_account(contribute_dir, name); !written) {
    post(AccountLoaded{request, std::unexpected(written.error())});
    return;
  }
  post(AccountLoaded{request, std::optional<std::string>(name)});
}

void sign_out_task(const std::filesystem::path& contribute_dir, settings::SecretStore& secrets,
                   std::uint64_t request, const std::function<void(TrainingEvent)>& post) {
  std::optional<std::string> failure;
  std::optional<std::string> name;
  // The name is read before the file goes, because the stored password can only be found by it.
  if (auto read = read_account(contribute_dir); read && *read) name = (*read)->name;
  if (auto removed = remove_account(contribute_dir); !removed) failure = removed.error();
  if (name) {
    // Done also when the file could not be removed.
    if (auto cleared = secrets.remove(TRAINING_PASSWORD_KEY, *name); !cleared && !failure)
      failure = cleared.error();
  }
  if (failure) {
    post(training_event::AccountLoaded{request, std::unexpected(*failure)});
  } else {
    post(training_event::AccountLoaded{request, std::optional<std::string>()});
  }
}

// The lambdas keep a reference to the runtime, which must outlive the services and whatever copies
// of them are held.
TrainingServices runtime_services(runtime::BackgroundRuntime& rt, runtime::UiEventSender sender,
                                  std::shared_ptr<settings::SecretStore> secrets) {
  TrainingServices s;
  s.launcher = std::make_shared<ProcessLauncher>(rt);
  s.secrets = std::move(secrets);
  s.spawn_blocking = [&rt](std::function<void()> work) { rt.spawn_blocking(std::move(work)); };
  s.run_after = [&rt](std::chrono::milliseconds delay, std::function<void()> f) {
    auto timer = std::make_shared<boost::asio::steady_timer>(runtime::io_context(rt), delay);
    // The handler holds its own timer; without that the timer would be destroyed on return and the
    // wait cancelled. A cancelled wait does not call f.
    timer->async_wait([timer, f = std::move(f)](const boost::system::error_code& ec) {
      if (!ec) f();
    });
  };
  s.post = [sender = std::move(sender)](TrainingEvent e) {
    runtime::post_ui_event(sender, to_ui_event(std::move(e)));
  };
  s.idle_time = [] { return runtime::idle_time(); };
  return s;
}

// ---- the controller -----------------------------------------------------------------------------

Training::Training(TrainingServices services)
    : services_(std::move(services)),
      log_(engine::EngineLog::create()),
      idle_threshold_(std::make_shared<std::atomic<std::uint64_t>>(0)),
      account_jobs_(std::make_shared<AccountJobs>()) {
  // Idle time is probed once here. With the watcher disabled it counts as supported, although
  // sync_idle_watcher then starts no thread.
  idle_supported_ =
      services_.watcher_disabled || (services_.idle_time && services_.idle_time().has_value());
}

Training::~Training() {
  // The watchers go first, and each destructor joins its thread, so none posts any more when the
  // run's handle is dropped.
  watcher_.reset();
  retired_watchers_.clear();
  run_.reset();
}

bool Training::waits_for_idleness(const TrainingApp& app) const {
  // Where idle time cannot be read this is false, so the idle setting then behaves as if
  // contributing were allowed at any time.
  return app.contribute.when == settings::ContributeWhen::Idle && idle_supported_;
}

bool Training::waiting_for_idle(const TrainingApp& app) const {
  const bool wanted =
      std::holds_alternative<account_state::SignedIn>(account_) && app.contribute.running;
  return wanted && waits_for_idleness(app) && !idle_now_ && !run_ && !is_active(status_);
}

void Training::sync_idle_watcher(TrainingApp& app) {
  // Minutes become seconds in 64 bits: 5 gives 300. A running watcher sees the new value on its
  // next poll.
  idle_threshold_->store(
      static_cast<std::uint64_t>(held_idle_minutes(app.contribute.idle_minutes)) * 60);
  // Watchers that were asked to end are joined once they have (each within one poll).
  std::erase_if(retired_watchers_, [](const std::shared_ptr<Watcher>& w) {
    // The second test removes watchers whose thread never started, since those never set finished.
    return w->finished->load() || !w->thread.joinable();
  });
  if (app.contribute.running && app.contribute.when == settings::ContributeWhen::Idle) {
    if (idle_supported_ && !watcher_ && !services_.watcher_disabled) {
      // A new watcher begins as not idle and posts only changes, so the controller has to begin
      // from the same state.
      idle_now_ = false;
      auto w = std::make_shared<Watcher>();
      IdleWatchParts parts;
      parts.stop = w->stop;
      parts.finished = w->finished;
      parts.threshold_seconds = idle_threshold_;
      parts.idle_time = services_.idle_time;
      parts.sleep = services_.idle_sleep ? services_.idle_sleep
                                         : [] { std::this_thread::sleep_for(IDLE_POLL_INTERVAL); };
      parts.post = [post = services_.post](bool idle) { post(training_event::IdleChanged{idle}); };
      w->thread = start_idle_watcher(std::move(parts));
      watcher_ = std::move(w);
    }
    return;
  }
  if (watcher_) {
    // Only asked to stop here; joining at once could hold up the calling thread for a whole poll
    // interval.
    watcher_->stop->store(true);
    retired_watchers_.push_back(std::move(watcher_));
  }
}

// Safe to call after any change of settings, account or idleness, since it acts only on the
// difference between the wanted and the present state.
void Training::update_run(TrainingApp& app) {
  feed_dirty = true;
  sync_idle_watcher(app);
  // Before the account is known nothing can be decided. During a retry delay nothing may start
  // early; the RetryDue handler clears the flag before it calls this.
  if (std::holds_alternative<account_state::Unknown>(account_) || retry_pending_) return;
  enum class Activity { Idle, Running, Paused };
  // Paused is tested first because a paused run still has its handle and would otherwise count as
  // running.
  const Activity activity = paused_                        ? Activity::Paused
                            : (run_ || is_active(status_)) ? Activity::Running
                                                           : Activity::Idle;
  const bool wanted =
      std::holds_alternative<account_state::SignedIn>(account_) && app.contribute.running;
  const bool waits = waits_for_idleness(app);
  auto resume = [&] {
    if (run_) run_->resume();
    paused_ = false;
  };
  if (!wanted) {
    if (activity != Activity::Idle) stop(app);
    return;
  }
  if (!waits || idle_now_) {
    if (activity == Activity::Idle) start(app);
    if (activity == Activity::Paused) resume();
    return;
  }
  // While the start job is still working there is no handle to pause. The Started event calls
  // update_run again, and the run is paused then.
  if (activity == Activity::Running && run_) {
    run_->pause();
    paused_ = true;
  }
}

void Training::start(TrainingApp& app) {
  if (run_ || is_active(status_)) return;
  // Events of earlier runs, and a retry still on its way, carry the old number and are ignored
  // from here on.
  ++generation_;
  start_error_.reset();
  retry_pending_ = false;
  games_for_run_ = held_games(app.contribute.games);
  status_ = run_status::Starting{ContributeStage::Connecting};
  rate_.reset();
  uploaded_ = 0;
  // Games cut off by the end of an earlier run go; those that finished properly stay in the list.
  std::erase_if(games_, [](const LiveGame& g) { return g.stopped; });
  // Room for every game of the run and the ended ones kept, so no report regrows the list.
  games_.reserve(static_cast<std::size_t>(games_for_run_) + MAX_FINISHED_GAMES + 1);
  app.contribute.running = true;
  base::log::info(LOG_TARGET, "starting a contribute run",
                  {base::log::field("generation", generation_)});
  services_.spawn_blocking([data = app.data_dir, tools = app.tools,
                            games = static_cast<std::uint32_t>(games_for_run_),
                            launcher = services_.launcher, log = log_, secrets = services_.secrets,
                            gen = generation_, post = services_.post] {
    start_task(data, tools, games, launcher, log, secrets, gen, post);
  });
}

void Training::stop(TrainingApp& app) {
  feed_dirty = true;
  app.contribute.running = false;
  retry_pending_ = false;
  paused_ = false;
  sync_idle_watcher(app);
  // With a handle the status stays at Stopping until the Exited event arrives, and run_ is kept
  // until then.
  if (run_) {
    status_ = run_status::Stopping{};
    run_->stop();
    return;
  }
  // No handle has arrived, but a start job may still be working. The new number makes its Started
  // event stale, and handle_event kills the run it brings.
  ++generation_;
  status_ = run_status::Stopped{};
}

void Training::read_stored_account(const TrainingApp& app) {
  // The number is not raised, so a sign-in or sign-out asked for later makes this answer stale.
  const auto request = account_request_;
  services_.spawn_blocking([dir = app.data_dir / "contribute", request, post = services_.post,
                            jobs = account_jobs_, ticket = account_jobs_->ticket()] {
    jobs->run_in_turn(ticket, [&] {
      clean_stale_run_files(dir);
      auto read = read_account(dir);
      if (!read) {
        post(training_event::AccountLoaded{request, std::unexpected(read.error())});
      } else if (!*read || (*read)->name.empty()) {
        post(training_event::AccountLoaded{request, std::optional<std::string>()});
      } else {
        post(training_event::AccountLoaded{request, std::optional<std::string>((*read)->name)});
      }
    });
  });
}

void Training::sign_in(TrainingApp& app, std::string name, std::string password) {
  start_error_.reset();
  // The job's one copy of the password is zeroed when it goes, as is the one handed in here.
  const std::shared_ptr<std::string> secret(new std::string(password), [](std::string* s) {
    wipe_text(*s);
    delete s;  // NOLINT(cppcoreguidelines-owning-memory)
  });
  // Wiped before the checks below, so the early return leaves no copy in the parameter either.
  wipe_text(password);
  // Only the name is trimmed; white space in the password is kept as typed.
  auto trimmed = std::string(trim_unicode(name));
  if (trimmed.empty() || secret->empty()) return;
  const auto request = ++account_request_;
  services_.spawn_blocking([dir = app.data_dir / "contribute", secrets = services_.secrets,
                            name = std::move(trimmed), secret, request, post = services_.post,
                            jobs = account_jobs_, ticket = account_jobs_->ticket()] {
    jobs->run_in_turn(ticket, [&] {
      // A failure caught here comes back as a value, so run_in_turn still passes the turn on and
      // the request still gets an answer.
      auto done = runtime::run_guarded(
          "training sign-in", [&] { sign_in_task(dir, *secrets, name, *secret, request, post); });
      if (!done) post(training_event::AccountLoaded{request, std::unexpected(done.error().reason)});
    });
  });
}

void Training::sign_out(TrainingApp& app) {
  // The run is stopped before the account is removed, and running becomes false, so update_run
  // does not start it again.
  stop(app);
  const auto request = ++account_request_;
  services_.spawn_blocking([dir = app.data_dir / "contribute", secrets = services_.secrets, request,
                            post = services_.post, jobs = account_jobs_,
                            ticket = account_jobs_->ticket()] {
    jobs->run_in_turn(ticket, [&] {
      auto done = runtime::run_guarded("training sign-out",
                                       [&] { sign_out_task(dir, *secrets, request, post); });
      if (!done) post(training_event::AccountLoaded{request, std::unexpected(done.error().reason)});
    });
  });
}

void Training::handle_event(TrainingApp& app, TrainingEvent event) {
  feed_dirty = true;
  std::visit(
      base::overloaded{
          [&](training_event::AccountLoaded& e) {
            // Only the newest request counts: if a sign-out follows a sign-in, the sign-in's
            // answer is dropped even though its job ran.
            if (e.request != account_request_) return;
            if (!e.account) {
              account_ = account_state::NoAccount{};
              start_error_ = start_error::Io{e.account.error()};
            } else if (*e.account) {
              account_ = account_state::SignedIn{**e.account};
              update_run(app);
            } else {
              account_ = account_state::NoAccount{};
            }
          },
          [&](training_event::Started& e) {
            if (e.generation != generation_) {
              // The controller has moved on, so this process belongs to nobody and is killed at
              // once without a grace period.
              if (auto* run = std::get_if<std::unique_ptr<ContributeRun>>(&e.outcome); run && *run)
                (*run)->kill();
              return;
            }
            if (auto* err = std::get_if<StartError>(&e.outcome)) {
              status_ = run_status::Stopped{};
              start_error_ = *err;
              app.contribute.running = false;
              base::log::warn(LOG_TARGET,
                              fmt::format("contributing could not start: {}", to_string(*err)));
              return;
            }
            run_ = std::move(std::get<std::unique_ptr<ContributeRun>>(e.outcome));
            // The computer may have come into use while the run was starting; this call pauses it
            // in that case.
            update_run(app);
          },
          [&](training_event::Process& e) {
            if (e.generation != generation_) return;
            handle_process(app, std::move(e.event));
          },
          [&](training_event::RetryDue& e) {
            // A stop clears the flag and a new start raises the number, so either one cancels the
            // timer's effect without touching the timer.
            if (e.generation != generation_ || !retry_pending_) return;
            retry_pending_ = false;
            status_ = run_status::Stopped{};
            update_run(app);
          },
          [&](training_event::OpenGame& e) { open_game(app, e.id); },
          [&](training_event::IdleChanged& e) {
            idle_now_ = e.idle;
            update_run(app);
          },
          [&](training_event::ScreensaverInstalled& e) {
            if (e.error) {
              screensaver_error_ = e.error;
            } else {
              ++screensaver_installs_;
              screensaver_error_.reset();
            }
          },
          [&](training_event::FinishedGameLoaded& e) {
            if (!app.document) return;
            if (!e.record) {
              app.document->error_notice(e.record.error());
              return;
            }
            app.document->open_record(std::move(*e.record), e.origin);
          },
          [&](training_event::ResultRead& e) { results(app, e.id, e.result); },
      },
      event);
}

void Training::handle_process(TrainingApp& app, ContributeEvent event) {
  if (auto* exited = std::get_if<event::Exited>(&event)) {
    // True after stop(), and also when the engine itself announced its stopping stage, which sets
    // the same status; both end contributing without a retry.
    const bool stopping = std::holds_alternative<run_status::Stopping>(status_);
    // These three refusals would come back on a new attempt, so they end contributing even while
    // stopping. Server and Other refusals are retried unless a stop is under way.
    const bool final =
        exited->refusal && (std::holds_alternative<refusal::Unsupported>(*exited->refusal) ||
                            std::holds_alternative<refusal::Email>(*exited->refusal) ||
                            std::holds_alternative<refusal::Login>(*exited->refusal));
    if (final) {
      status_ = run_status::Failed{run_failure::Refused{*exited->refusal}};
    } else if (stopping) {
      status_ = run_status::Stopped{};
    } else if (exited->refusal) {
      status_ = run_status::Failed{run_failure::Refused{*exited->refusal}};
    } else {
      status_ = run_status::Failed{run_failure::Exited{exited->code}};
    }
    // No more reports can come for these games, so they must not count as in progress any longer.
    for (auto& g : games_)
      if (g.in_progress()) g.stopped = true;
    live_games::prune(games_);
    run_.reset();
    paused_ = false;
    if (stopping || final) {
      app.contribute.running = false;
      sync_idle_watcher(app);
    } else if (app.contribute.running) {
      // Running stays true, and this flag keeps update_run from starting before the delay is over.
      // The delay is in milliseconds: 10000 is logged as 10 s.
      retry_pending_ = true;
      base::log::warn(LOG_TARGET,
                      fmt::format("the contribute run ended ({}); starting again in {} s",
                                  to_string(status_), services_.retry_delay.count() / 1000));
      if (services_.run_after)
        services_.run_after(services_.retry_delay, [post = services_.post, gen = generation_] {
          post(training_event::RetryDue{gen});
        });
    }
    return;
  }
  auto& line_event = std::get<event::Line>(event);
  auto& l = line_event.line;
  const bool early = is_early(status_);
  std::visit(base::overloaded{
                 [&](line::Selfplay& s) {
                   if (early) status_ = run_status::Playing{};
                   // Numbers the self-play reports; handle_report stamps the game with it as
                   // last_seen.
                   ++report_seq_;
                   handle_report(app, std::move(s.move), std::move(line_event.prepared),
                                 std::move(line_event.prepared_report));
                 },
                 [&](line::GameStarted&) {
                   if (early) status_ = run_status::Playing{};
                 },
                 [&](line::GameFinished& f) {
                   // Counted even when the game is not in the list.
                   ++uploaded_;
                   if (auto* g = live_games::find(games_, f.id)) {
                     g->sgf_path = f.path;
                     // Pruning may remove or move list entries, so g is not used after this; the
                     // job gets its own copies of the id and the path.
                     live_games::prune(games_);
                     const auto folder = app.data_dir / "contribute";
                     services_.spawn_blocking([id = f.id, printed = std::filesystem::path(f.path),
                                               folder, post = services_.post] {
                       auto read = runtime::run_guarded(
                           "training result", [&]() -> std::optional<std::string> {
                             auto path = record_inside(printed, folder);
                             if (!path) return std::nullopt;
                             return read_result(*path);
                           });
                       // Posted without a result too, since results() also ends the following of a
                       // finished game.
                       post(training_event::ResultRead{id, read ? *read : std::nullopt});
                     });
                   }
                 },
                 [&](line::Download& d) {
                   if (early) status_ = run_status::Downloading{d.model, d.received, d.total};
                 },
                 [&](line::Stage& st) {
                   if (st.stage == ContributeStage::Stopping) {
                     status_ = run_status::Stopping{};
                   } else if (early) {
                     status_ = run_status::Starting{st.stage};
                   }
                 },
                 [&](line::Rate& r) { rate_ = r.per_second; },
                 [](line::Refused&) {},
                 [](line::Unrecognised&) {},
             },
             l);
}

// A report for a known game extends it and, if the document follows that game, the document as
// well. A report for a new id puts a game into the list, taken from the reader when it prepared
// one and built here otherwise.
void Training::handle_report(TrainingApp& app, SelfplayMove report,
                             std::shared_ptr<LiveGame> prepared,
                             std::shared_ptr<PreparedReport> prepared_report) {
  if (auto* live = live_games::find(games_, report.game_id)) {
    live->last_seen = report_seq_;
    auto added = live->apply(std::move(report), prepared_report.get());
    if (added && app.document && app.document->followed_id() == live->id)
      push_following(app, *live, *added);
    return;
  }
  // The reader builds the game of a new id from its first report; the same function, off this
  // thread.
  auto created = prepared ? std::optional<LiveGame>(std::move(*prepared))
                          : LiveGame::create(std::move(report));
  prepared.reset();
  // A report that cannot start a game changes nothing; a later one for the same id is tried
  // afresh.
  if (!created) return;
  created->last_seen = report_seq_;
  const auto running = live_games::count_in_progress(games_);
  // The new game goes behind those in progress at the front of the list and before the first ended
  // one.
  std::size_t at = 0;
  while (at < games_.size() && games_[at].in_progress()) ++at;
  games_.insert(games_.begin() + static_cast<std::ptrdiff_t>(at), std::move(*created));
  // The count was taken before the insertion. With 3 games allowed and 3 in progress the new one
  // makes 4, so one is marked as stopped.
  if (running >= games_for_run_) {
    if (auto* oldest = live_games::oldest_in_progress(games_)) oldest->stopped = true;
    live_games::prune(games_);
  }
}

void Training::end_following(TrainingApp& app) {
  if (app.document) app.document->stop_following();
  follow_mirror_.clear();
}

// Copies newly reported moves into the followed document. follow_mirror_ holds the document's node
// for each turn, as live.line does for the live game. The user can edit the document, so whatever
// no longer matches ends the following and leaves the document's game as it stands.
void Training::push_following(TrainingApp& app, const LiveGame& live,
                              const LiveGame::Added& added) {
  auto& doc = *app.document;
  auto& g = doc.game();
  const std::size_t i = added.from;
  auto consistent = [&] {
    if (i >= live.line.size() || i >= follow_mirror_.size()) return false;
    if (!g.is_attached(follow_mirror_[i])) return false;
    auto a = g.board_at(follow_mirror_[i]);
    auto b = live.game.board_at(live.line[i]);
    return a && b && (a == b || same_position(*a, *b));
  };
  // The mirror must end exactly at the turn the new moves continue from: for from = 12 it holds 13
  // nodes, turns 0 to 12.
  if (follow_mirror_.size() != i + 1) {
    end_following(app);
    return;
  }
  // A single node the user has removed is enough to end the following, even one far back in the
  // line.
  for (auto key : follow_mirror_) {
    if (!g.is_attached(key)) {
      end_following(app);
      return;
    }
  }
  if (!consistent()) {
    end_following(app);
    return;
  }
  // Read before moves are added, because afterwards the current node is no longer the end of the
  // line.
  const bool at_latest = doc.current_node() == follow_mirror_[i];
  for (const auto& m : added.moves) {
    auto key = LiveGame::play(g, follow_mirror_.back(), m);
    if (!key) {
      end_following(app);
      return;
    }
    auto parent = g.parent(*key);
    // If the user has added a variation here, the played move becomes a later child; promoting it
    // keeps the engine's game first.
    if (parent && g.first_child(*parent) != *key) (void)g.apply(game::PromoteLine{*key});
    follow_mirror_.push_back(*key);
  }
  // Starts at turn i and not after it, so an answer for the position already shown is stored too.
  for (const auto& [turn, answer] : live.analyses_between(
           static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(follow_mirror_.size())))
    doc.store_turn_analysis(follow_mirror_[turn], *answer);
  doc.mark_changed();
  // The view moves on only for a user who was at the newest position; one looking at an earlier
  // move stays there.
  if (at_latest) doc.select_node(follow_mirror_.back());
}

void Training::open_game(TrainingApp& app, const std::string& id) {
  auto* live = live_games::find(games_, id);
  if (!live || !app.document) return;
  DisplayOrigin origin{std::string(TRAINING_HOST), live->black, live->white};
  // A finished game is read from its record file in a job, and only if the path lies in the
  // contribute folder. The job takes copies, because the live entry may be gone before it runs.
  if (live->sgf_path) {
    if (!services_.load_record) return;
    services_.spawn_blocking([path = *live->sgf_path, folder = app.data_dir / "contribute", origin,
                              load = services_.load_record, post = services_.post] {
      auto loaded = runtime::run_guarded(
          "training record", [&]() -> std::expected<LoadedRecord, std::string> {
            auto inside = record_inside(path, folder);
            if (!inside)
              return std::unexpected(
                  fmt::format("{} is not a record of the contribute folder", path.string()));
            return load(*inside);
          });
      if (!loaded) {
        post(training_event::FinishedGameLoaded{std::unexpected(loaded.error().reason), origin});
      } else {
        post(training_event::FinishedGameLoaded{std::move(*loaded), origin});
      }
    });
    return;
  }
  // Opening the followed game again would replace it with a fresh snapshot, and a pending
  // replacement must be settled first.
  if (app.document->followed_id() == id || app.document->replacement_pending()) return;
  auto snapshot = live->snapshot_game();
  if (!snapshot) return;
  app.document->open_live_game(std::move(*snapshot), id, origin);
}

void Training::results(TrainingApp& app, const std::string& id,
                       const std::optional<std::string>& result) {
  if (result) {
    if (auto* live = live_games::find(games_, id)) live->result = result;
  }
  if (app.document && app.document->followed_id() == id) {
    // Written to the root's RE property, so the result becomes part of the open game.
    if (result) {
      auto& g = app.document->game();
      if (g.apply(game::SetProperty{g.root(), "RE", {*result}})) app.document->mark_changed();
    }
    // Ends the following without a result as well, because the game is over and no further moves
    // will come.
    end_following(app);
  }
}

std::string Training::status(const TrainingApp& app) const {
  return status_text(StatusView{status_, live_games::count_in_progress(games_), rate_, uploaded_,
                                paused_, waiting_for_idle(app)});
}

std::optional<std::string> Training::failure_text() const {
  return contribute::failure_text(status_, start_error_, retry_pending_);
}

}  // namespace tavro::contribute
