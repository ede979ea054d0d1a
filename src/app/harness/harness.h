#pragma once
// app/harness/harness.h: the App without a window, for tests of the App and of everything that
// drives it (orchestration, record files, the GUI's logic).
//
// A Harness owns a fresh temporary data folder, a Startup record pointing at it and a services
// bundle of fakes: an injected clock, a recording HTTP transport for the catalogues (it answers
// every request with a refusal unless a body is set for the address), a recording clipboard,
// scripted file dialogs, a memory keyring, a recorder of update-check delays and repaints, and an
// engine launcher. By default the engine is a `FakeEngine`: it records each query line and answers
// only when the test says so (`answer_all`), through a scheduler nobody else reads, so every step
// is deterministic.
// With `use_stand_in` the launcher runs the stand-in engine program (tools/fake-katago) for tests
// that need real answers over the real protocol.
//
//   testing::Harness h;                      // nothing installed: the null engine
//   h.install_engine();                      // or: an engine program and a model file
//   h.startup.sgf = h.write_file("g.sgf", "(;SZ[9];B[aa];W[bb])");
//   h.start();                               // Core::create
//   h.press(keymap::Action::StepBack);       // board context, then run_command
//   h.answer_all(400);                       // every query in flight gets a final answer
//   h.frame();                               // one logic step
//   EXPECT_EQ(h.app().notices().count("files-mode-stopped"), 0U);
//
// Events in: `press` (an Action), `run` (an AppCommand), `post` (a UiEvent), `advance` (the
// clock), `frame` (the logic step), `clipboard->answer_paste` (the text of an asked paste). Out:
// `app()` (state, notices), `queries()` (engine lines), `http->urls`, `clipboard->texts`,
// `update_delays`, `repaints`, `logs` (captured log lines) and the files under `data_dir`.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/core_access.h"
#include "base/log.h"
#include "engine/channel.h"
#include "engine/log.h"
#include "net/http.h"

namespace tavro::app::harness {

class FakeClock {
 public:
  std::chrono::steady_clock::time_point steady =
      std::chrono::steady_clock::time_point(std::chrono::hours(1000));
  std::int64_t unix_ms = 1'800'000'000'000;  // a fixed instant in 2027
  void advance(std::chrono::milliseconds d) {
    steady += d;
    unix_ms += d.count();
  }
};

// Answers a GET of an address whose body is set with 200 and that body, any other with a
// network failure, "connection refused".
class RecordingHttp final : public net::HttpTransport {
 public:
  std::expected<net::HttpResponse, net::HttpError> perform(
      const net::HttpRequest& request, const net::HeadCallback& on_head) override;
  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override;
  std::vector<std::string> urls() const;
  void set_body(std::string url, std::string body);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> urls_;
  std::vector<std::pair<std::string, std::string>> bodies_;
};

// Records what is put on the clipboard and every paste asked; the test answers the asked pastes
// with `answer_paste`, as the windowing layer does on a later frame.
class RecordingClipboard final : public platform::clipboard::Clipboard {
 public:
  std::expected<void, std::string> set_text(std::string text) override;
  void request_paste(PasteDelivery deliver) override;
  std::vector<std::string> texts() const;
  int paste_requests() const;
  // Hands the text to every paste asked and not yet answered; how many were answered.
  int answer_paste(const std::string& text);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
  std::vector<PasteDelivery> waiting_;
  int pastes_ = 0;
};

// Answers every dialog at once, before the call returns, with the path the test set (none:
// cancelled).
class ScriptedDialogs final : public base::dialogs::FileDialogs {
 public:
  std::optional<std::filesystem::path> next_open;
  std::optional<std::filesystem::path> next_save;
  std::vector<std::string> suggested;  // names the save dialogs offered

  void open_file(base::dialogs::DialogRequest, base::dialogs::Answer answer) override {
    answer(std::exchange(next_open, std::nullopt));
  }
  void save_file(base::dialogs::DialogRequest request, base::dialogs::Answer answer) override {
    suggested.push_back(std::move(request.default_name));
    answer(std::exchange(next_save, std::nullopt));
  }
  void pick_folder(base::dialogs::DialogRequest, base::dialogs::Answer answer) override {
    answer(std::exchange(next_open, std::nullopt));
  }
};

// An engine handle that records what is sent and answers when the test says so.
class FakeEngine final : public engine::EngineHandle {
 public:
  FakeEngine();
  engine::SendResult send(engine::EngineCommand command) override;
  engine::EventReceiver subscribe() override { return events_.subscribe(); }
  [[nodiscard]] engine::EngineState state() const override;
  void shutdown() override {}
  [[nodiscard]] engine::EngineStats stats() const override { return {}; }
  [[nodiscard]] std::optional<engine::EngineVersion> version() const override {
    return std::nullopt;
  }
  [[nodiscard]] std::optional<std::uint32_t> pid() const override { return std::nullopt; }
  [[nodiscard]] std::uint32_t restarts() const override { return 0; }

  std::vector<std::string> lines() const;
  // The lines from index `first` on (none when there are no more), and how many there are: a
  // reader that keeps its place copies only what came since.
  std::vector<std::string> lines_from(std::size_t first) const;
  [[nodiscard]] std::size_t line_count() const;
  void set_state(engine::EngineState s);
  bool refuse = false;  // every send fails with "engine is not running: refused"
  // When set, that many more sends go through and every one after fails as `refuse` makes it.
  void refuse_after(std::size_t sends);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::optional<std::size_t> accepted_left_;
  engine::EngineState state_ = engine::state::Ready{};
  engine::EventSender events_;
};

// Log lines captured while the harness lives (level and message text).
class LogCapture final : public base::log::Layer {
 public:
  void on_event(const base::log::Event& event) override;
  std::vector<std::pair<base::log::Level, std::string>> lines() const;
  bool contains(std::string_view text) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<base::log::Level, std::string>> lines_;
};

struct HarnessOptions {
  bool use_stand_in = false;  // the stand-in engine program instead of FakeEngine
  std::filesystem::path stand_in_program;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  std::filesystem::path data_dir;
  startup::Startup startup;
  core::AppServices services;
  FakeClock clock;
  std::shared_ptr<RecordingHttp> http = std::make_shared<RecordingHttp>();
  std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::shared_ptr<FakeEngine> engine = std::make_shared<FakeEngine>();
  std::shared_ptr<LogCapture> logs = std::make_shared<LogCapture>();
  std::vector<std::uint64_t> update_delays;
  std::optional<updates::UpdateCheckStart>
      update_start;  // what the newest update check was started with
  std::shared_ptr<std::uint64_t> repaints = std::make_shared<std::uint64_t>(0);
  std::uint32_t launches = 0;
  // The line record the App built from `services` writes the engine's output to (each build
  // gets a fresh one: renew_engine_log).
  std::shared_ptr<engine::EngineLog> engine_log;
  void renew_engine_log();

  // An engine program and a model file where the settings name them.
  void install_engine();
  std::filesystem::path write_file(const std::string& name, const std::string& text);
  // Builds the App; a second call throws away the first App and builds a new one. A record named
  // at start is read in the background: unless `wait_for_startup_record` is false, logic steps
  // run until it is installed (or has failed), as the window's first frames would.
  core::Inside& start();
  bool wait_for_startup_record = true;
  // Logic steps until the record named at start is no longer being read; false at the limit.
  bool settle_startup_record(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The App's Core from inside (core_access.h): its view, its steps and its state, for what a test
  // sets up or reads past the commands.
  [[nodiscard]] core::Inside& app() { return *view_; }
  [[nodiscard]] bool started() const { return view_.has_value(); }
  void stop() {
    view_.reset();
    app_.reset();
  }
  // Acts on an App built and owned elsewhere (the window's client builds its own from `startup`
  // and `services`); it must outlive the harness's use of it, or be released with stop().
  void adopt(core::Core& app) {
    app_.reset();
    view_.emplace(app);
  }
  void adopt(core::App& app) { adopt(core::core_of(app)); }

  void press(keymap::Action action) { view_->perform(action); }
  void run(const actions::AppCommand& command) { view_->run_command(command); }
  void post(runtime::UiEvent event) { view_->handle_event(std::move(event)); }
  void advance(std::chrono::milliseconds d) { clock.advance(d); }
  // One logic step of the frame; background events posted so far are handled first.
  void frame() { view_->logic(); }
  // Steps frames until the predicate holds or the real-time limit passes.
  bool frames_until(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(5));

  // The query lines the fake engine received (the engine's JSON, one per query), in order.
  std::vector<std::string> queries() const;
  // Ids of the analysis queries the scheduler has in flight, oldest first.
  std::vector<std::string> in_flight_ids() const;
  // Gives every query in flight a final answer with the visit count: root win rate 0.5, lead 0,
  // the best move at the first empty point, ownership all zero (tests change `answer_shape`).
  std::size_t answer_all(std::uint32_t visits);
  // The same for one query id.
  void answer(const std::string& id, std::uint32_t visits, bool during_search = false);
  void fail(const std::string& id, const std::string& message);
  std::function<void(engine::AnalysisResponse&)> answer_shape;
  // The engine reports a new state to the scheduler.
  void engine_state(engine::EngineState state);

 private:
  HarnessOptions options_;
  std::unique_ptr<core::Core> app_;
  std::optional<core::Inside> view_;  // the App the steps act on: app_'s, or an adopted one
  mutable std::size_t lines_seen_ = 0;
  mutable std::vector<std::string> open_ids_;
  void feed(const engine::EngineEvent& event);
};

// The Core behind an App built elsewhere (the window's client's), from inside, for the tests that
// reach into it; the tests include this header, never core.h or core_access.h themselves.
inline core::Inside core_of(core::App& app) { return core::core_of(app); }

// A record of `moves` moves on a 19x19 board (a spiral of legal moves), with optional text.
std::string record_of_moves(std::size_t moves);

// The window's sink over a Core: each command carried out at once, in the order pushed.
class CoreSink final : public core::CommandSink {
 public:
  explicit CoreSink(core::Core& core) : core_(core) {}
  explicit CoreSink(core::Inside core) : core_(core.core()) {}
  void push(core::Command command) override { core_.apply(command); }

 private:
  core::Core& core_;
};

}  // namespace tavro::app::harness
