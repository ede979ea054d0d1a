/*
 * Runs the App without a window for tests, with fakes in place of its network, clipboard, log and
 * engine. The harness puts these fakes into the services the App is built from; start() builds it,
 * and the step and answer methods then act on it, so they need a started or adopted App. A command
 * sent to the fake engine is kept as a text line. in_flight_ids() reads the open queries back from
 * those lines, and answer() and fail() feed replies straight to the scheduler. The recording fakes
 * guard their records with a mutex and return copies, so tests may read while other threads write.
 */
#include "app/harness/harness.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "engine/command.h"
#include "servers/client.h"
#include "servers/logins.h"

namespace tavro::app::harness {

namespace fs = std::filesystem;

// ---- Fakes ------------------------------------------------------------------------------------

std::expected<net::HttpResponse, net::HttpError> RecordingHttp::perform(
    const net::HttpRequest& request, const net::HeadCallback& on_head) {
  // The body is copied out under the lock and used after it, because on_head is outside code that
  // may call urls() or set_body(), and the mutex is not recursive.
  std::optional<std::string> body;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the lookup, so refused requests show up in urls() too.
    urls_.push_back(request.url);
    for (const auto& [u, b] : bodies_) {
      // The loop goes on after a match, so when an address was set twice the later body wins.
      if (u == request.url) body = b;
    }
  }
  if (!body)
    return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "connection refused"});
  if (on_head) on_head(200);
  net::HttpResponse response;
  response.status = 200;
  response.body = std::move(*body);
  response.effective_url = request.url;
  return response;
}

std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> RecordingHttp::new_session() {
  return std::unexpected(net::HttpError{net::HttpError::Kind::Network, "no sessions"});
}

std::vector<std::string> RecordingHttp::urls() const {
  std::lock_guard lock(mutex_);
  return urls_;
}

void RecordingHttp::set_body(std::string url, std::string body) {
  std::lock_guard lock(mutex_);
  bodies_.emplace_back(std::move(url), std::move(body));
}

std::expected<void, std::string> RecordingClipboard::set_text(std::string text) {
  std::lock_guard lock(mutex_);
  texts_.push_back(std::move(text));
  return {};
}

void RecordingClipboard::request_paste(PasteDelivery deliver) {
  std::lock_guard lock(mutex_);
  // Counted even when there is no callback to answer, so this can exceed what answer_paste()
  // returns.
  ++pastes_;
  if (deliver) waiting_.push_back(std::move(deliver));
}

int RecordingClipboard::answer_paste(const std::string& text) {
  std::vector<PasteDelivery> due;
  {
    std::lock_guard lock(mutex_);
    due = std::exchange(waiting_, {});
  }
  // Called outside the lock, since a delivery that asks for another paste would otherwise
  // deadlock. Such a new request lands in the emptied list and waits for the next answer_paste().
  for (auto& deliver : due) deliver(text);
  return static_cast<int>(due.size());
}

std::vector<std::string> RecordingClipboard::texts() const {
  std::lock_guard lock(mutex_);
  return texts_;
}

int RecordingClipboard::paste_requests() const {
  std::lock_guard lock(mutex_);
  return pastes_;
}

FakeEngine::FakeEngine()
    : events_(engine::Broadcast<engine::EngineEvent>::make(engine::EVENT_CAPACITY)) {}

engine::SendResult FakeEngine::send(engine::EngineCommand command) {
  if (refuse) return std::unexpected(engine::request_error::NotRunning{"refused"});
  std::lock_guard lock(mutex_);
  // Refused commands are not recorded. After refuse_after(2), two sends pass while the count falls
  // from 2 to 0; it then stays at 0, so the third and later sends are refused.
  if (accepted_left_) {
    if (*accepted_left_ == 0) return std::unexpected(engine::request_error::NotRunning{"refused"});
    --*accepted_left_;
  }
  lines_.push_back(engine::write_command_line(command));
  return {};
}

void FakeEngine::refuse_after(std::size_t sends) {
  std::lock_guard lock(mutex_);
  accepted_left_ = sends;
}

engine::EngineState FakeEngine::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::vector<std::string> FakeEngine::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> FakeEngine::lines_from(std::size_t first) const {
  std::lock_guard lock(mutex_);
  // A reader that is up to date passes first == size and gets an empty list; going on with a
  // larger index would form an iterator past the end.
  if (first >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.end()};
}

std::size_t FakeEngine::line_count() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

// Changes only what state() reports; Harness::engine_state() also tells the scheduler.
void FakeEngine::set_state(engine::EngineState s) {
  std::lock_guard lock(mutex_);
  state_ = std::move(s);
}

void LogCapture::on_event(const base::log::Event& event) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(event.level, base::log::message_text(event.fields));
}

std::vector<std::pair<base::log::Level, std::string>> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const auto& [level, line] : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// ---- Harness ----------------------------------------------------------------------------------

namespace {
std::atomic<std::uint64_t> g_counter{0};

fs::path fresh_folder() {
  // The process id keeps test programs running side by side apart, and the counter separates
  // harnesses within one process.
  auto base = fs::temp_directory_path() /
              fmt::format("tavro-app-{}-{}", ::getpid(), g_counter.fetch_add(1));
  // Process ids are reused, so a folder left by an earlier run may already have this name.
  fs::remove_all(base);
  fs::create_directories(base);
  return base;
}
}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  data_dir = fresh_folder();
  startup.data_dir = data_dir;
  startup.settings_path = data_dir / "settings.json";
  // A first launch is not what most tests look at.
  startup.settings.ui.experience = settings::Experience::Advanced;
  base::log::add_layer(logs);
  base::log::set_min_level(base::log::Level::Debug);

  // Both callbacks read the harness's clock at each call, so advance() shows at once. They hold
  // `this`, as others below do, so the harness must stay in place while an App uses the services.
  services.clock.steady = [this] { return clock.steady; };
  services.clock.unix_ms = [this] { return clock.unix_ms; };
  services.http.client.transport = http;
  // Each fetch runs at once, so a test sees its requests and its answer in the same step.
  services.http.run = [](std::function<void()> work) { work(); };
  // Nor is the First Run prompt a test without an engine would meet at start.
  services.first_run_at_start = false;
  // A file server of the build's own, as a release build has (the network below refuses it): a
  // development build names none and asks no host, which the tests of that name the built-in
  // address for.
  startup.settings.engine.catalogue_url = "http://127.0.0.1:9";
  // Links are downloaded from 127.0.0.1 only, with short back-offs; tests replace the client.
  {
    net::TransportOptions loopback;
    loopback.loopback_only = true;
    services.link_http = servers::client::build_http_client(
        servers::client::default_endpoints(), nullptr, std::chrono::milliseconds(0),
        std::chrono::milliseconds(1), net::curl_transport(loopback));
    // So are the Go servers' jobs, which reach nothing unless a test points them at its server.
    services.servers_http = servers::client::build_http_client(
        servers::client::default_endpoints(), std::make_shared<servers::MemoryStore>(),
        std::chrono::milliseconds(0), std::chrono::milliseconds(1), net::curl_transport(loopback));
  }
  services.clipboard = clipboard;
  services.dialogs = dialogs;
  services.keyring = [] { return std::make_unique<settings::MemorySecretStore>(); };
  // Holds the counter through its own shared pointer instead of `this`, so a late repaint request
  // still has somewhere to count.
  services.repaint = [r = repaints] { ++*r; };
  services.start_update_check =
      [this](updates::UpdateCheckStart start) -> updates::UpdateCheckHandle {
    // No check runs here: the test reads the recorded delay and start values, and the App gets a
    // null handle.
    update_delays.push_back(start.initial_delay);
    update_start = std::move(start);
    return nullptr;
  };
  services.getenv = [this](const char* name) -> std::optional<std::string> {
    // The search path names a folder the harness does not create, so an engine installed on the
    // machine is not picked up from PATH.
    if (std::string_view(name) == "PATH") return (data_dir / "no-such-bin").string();
    if (std::string_view(name) == "HOME") return data_dir.string();
    return std::nullopt;
  };
  renew_engine_log();
  services.runtime_options.workers = 2;
  services.runtime_options.max_blocking = 4;
  if (options_.use_stand_in) {
    services.detached_scheduler = false;
    auto program = options_.stand_in_program;
    services.launch_engine = [this, program](const engine_room::EngineBoot& boot) {
      ++launches;
      // The boot is const, so a copy is changed; all but the program stays as the App asked for
      // it.
      engine_room::EngineBoot b = boot;
      b.program = program;
      return engine_room::launch_engine_process(b);
    };
  } else {
    services.detached_scheduler = true;
    services.launch_engine = [this](const engine_room::EngineBoot&)
        -> std::expected<std::shared_ptr<engine::EngineHandle>, std::string> {
      // Each launch hands out the same FakeEngine, so its recorded lines carry on across a second
      // start().
      ++launches;
      return std::shared_ptr<engine::EngineHandle>(engine);
    };
  }
}

Harness::~Harness() {
  // The view refers to the App and goes first; the App goes before the data folder and the members
  // its callbacks read.
  view_.reset();
  app_.reset();
  // Removes the layers of the whole process, not just this harness's, so two harnesses alive at
  // once would share the loss.
  base::log::remove_all_layers();
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(data_dir, ec);
}

// The program is a script that exits at once and the model is a dummy file, enough for checks that
// they exist and can be run. Only the startup settings change, so call this before start().
void Harness::install_engine() {
  auto bin = data_dir / "bin";
  fs::create_directories(bin);
  auto program = bin / "katago";
  { std::ofstream(program) << "#!/bin/sh\nexit 0\n"; }
  ::chmod(program.c_str(), 0755);
  auto model = data_dir / "models" / "test-model.bin.gz";
  fs::create_directories(model.parent_path());
  { std::ofstream(model) << "model"; }
  startup.settings.engine.executable = program;
  startup.settings.engine.model = model;
}

// The name may contain subfolders, which are created. Binary mode keeps line endings as given, and
// the temporary stream closes at the end of its statement, so the file is complete on return.
fs::path Harness::write_file(const std::string& name, const std::string& text) {
  auto path = data_dir / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void Harness::renew_engine_log() {
  engine_log = engine::EngineLog::create();
  services.engine_log = engine_log;
}

core::Inside& Harness::start() {
  view_.reset();
  app_.reset();
  // Must come before create(), which receives the log through `services`; otherwise the new App
  // would share the old one's record.
  renew_engine_log();
  auto made = core::Core::create(startup, services);
  if (!made) throw std::runtime_error(made.error());
  app_ = std::move(*made);
  view_.emplace(*app_);
  if (wait_for_startup_record && !settle_startup_record())
    throw std::runtime_error("the record named at start was not read");
  return *view_;
}

bool Harness::settle_startup_record(std::chrono::milliseconds limit) {
  // With nothing pending, no frame is run, so the test still sees the App just as it was built.
  if (!view_->documents().command_line_record_pending()) return true;
  return frames_until([this] { return !view_->documents().command_line_record_pending(); }, limit);
}

// The limit is real time, not the fake clock, which stands still here; the short sleep lets
// background threads work. A frame runs before each check, so even a condition that already holds
// costs one frame, and a zero limit returns false without any.
bool Harness::frames_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    frame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Covers the whole history, answered queries included; other commands, such as terminations, are
// left out.
std::vector<std::string> Harness::queries() const {
  std::vector<std::string> out;
  for (auto& l : engine->lines()) {
    if (l.find("\"analyzeTurns\"") != std::string::npos) out.push_back(l);
  }
  return out;
}

// Replays the new lines over the list kept from the last call: a query adds its id, a termination
// removes it. Final answers remove theirs in answer() and fail().
std::vector<std::string> Harness::in_flight_ids() const {
  // Fewer lines than already read means that `engine` was replaced by a new fake, so reading
  // starts again at its first line.
  if (engine->line_count() < lines_seen_) lines_seen_ = 0;
  // Only the lines not read yet: a long run of queries is not copied again at every call.
  const auto lines = engine->lines_from(lines_seen_);
  for (const auto& l : lines) {
    ++lines_seen_;
    // Returns the text between the key and the next quote: for the key "id":" a line holding
    // "id":"q7" gives q7. The key's leading quote keeps it from matching inside "terminateId".
    auto field = [&](std::string_view key) -> std::optional<std::string> {
      auto at = l.find(key);
      if (at == std::string::npos) return std::nullopt;
      auto from = at + key.size();
      auto to = l.find('"', from);
      return l.substr(from, to - from);
    };
    if (auto gone = field("\"terminateId\":\"")) {
      std::erase(open_ids_, *gone);
    } else if (l.find("\"analyzeTurns\"") != std::string::npos) {
      if (auto id = field("\"id\":\"")) open_ids_.push_back(*id);
    }
  }
  return open_ids_;
}

// Goes directly to the scheduler on the caller's thread, not through the fake engine's
// subscription.
void Harness::feed(const engine::EngineEvent& event) {
  view_->session().scheduler().on_engine_event(event);
}

void Harness::answer(const std::string& id, std::uint32_t visits, bool during_search) {
  // An interim result leaves the query open, so a final answer can still follow.
  if (!during_search) std::erase(open_ids_, id);
  engine::AnalysisResponse r;
  r.id = id;
  r.is_during_search = during_search;
  r.turn_number = 0;
  engine::RootInfo root;
  root.visits = visits;
  root.winrate = 0.5;
  root.score_lead = 0;
  r.root_info = root;
  engine::MoveInfo best;
  // A pass is legal in any position, so the answer fits whatever board was asked about.
  best.move = "pass";
  best.visits = visits;
  best.winrate = 0.5;
  best.order = 0;
  best.pv = {"pass"};
  r.move_infos.push_back(best);
  const auto& g = view_->view().game();
  // One value per point of the game on view: 81 on a 9x9 board. The width is widened first, so the
  // product is computed in size_t.
  r.ownership = std::vector<float>(static_cast<std::size_t>(g.width()) * g.height(), 0.0F);
  // Runs last, while the response can still be changed, so a test may override any value set
  // above.
  if (answer_shape) answer_shape(r);
  feed(engine::event::Response{std::make_shared<const engine::Response>(std::move(r))});
}

void Harness::fail(const std::string& id, const std::string& message) {
  // An error ends the query as a final answer does; left open, it would be answered again by
  // answer_all().
  std::erase(open_ids_, id);
  feed(engine::event::Response{
      std::make_shared<const engine::Response>(engine::ErrorResponse{id, message, std::nullopt})});
}

std::size_t Harness::answer_all(std::uint32_t visits) {
  std::size_t n = 0;
  // Loops over a copy, because answer() erases from open_ids_. A query sent in reaction to an
  // answer is not in that copy and waits for the next call.
  for (const auto& id : in_flight_ids()) {
    answer(id, visits);
    ++n;
  }
  open_ids_.clear();
  return n;
}

void Harness::engine_state(engine::EngineState state) {
  // Stored first, so a scheduler that asks the engine while handling the event already sees the
  // new state.
  engine->set_state(state);
  feed(engine::event::State{std::move(state)});
}

std::string record_of_moves(std::size_t moves) {
  // Black fills the even rows and White the odd ones, column 18 left open so no group is ever
  // captured: every move is legal.
  std::string out = "(;GM[1]FF[4]SZ[19]KM[6.5]";
  for (std::size_t i = 0; i < moves; ++i) {
    bool black = i % 2 == 0;
    std::size_t k = i / 2;
    // Each pair of rows takes 18 moves per colour. Move index 36 is Black's with k = 18, so row 2,
    // column 0, written B[ac]; index 37 is W[ad]. The rows stay on the board for up to 325 moves.
    std::size_t row = 2 * (k / 18) + (black ? 0 : 1);
    std::size_t col = k % 18;
    out += fmt::format(";{}[{}{}]", black ? "B" : "W", static_cast<char>('a' + col),
                       static_cast<char>('a' + row));
  }
  out += ")";
  return out;
}

}  // namespace tavro::app::harness
