// The engine setup job end to end: a build and a model served over HTTPS, installed, the stand-in
// engine started as the installed program and tested, the outcome recorded and reported.
#include "provision/setup_job.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "archive_writer.h"
#include "base/log.h"
#include "support/files.h"
#include "support/https_server.h"
#include "support/sha.h"

namespace tavro::provision::setup {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tavro::testing::read_file;
using tavro::testing::Reply;
using tavro::testing::sha_hex;

// A file that cannot be opened gives an empty list, so callers check the size before indexing.
std::vector<std::string> read_lines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Keeps the message text of each event, under a lock because events may arrive from other threads
// than the test's.
struct LogCapture : base::log::Layer {
  std::mutex mutex;
  std::vector<std::string> lines;
  void on_event(const base::log::Event& e) override {
    std::lock_guard lock(mutex);
    lines.push_back(base::log::message_text(e.fields));
  }
};

// Runs a real job against a local HTTPS server that serves an in-memory map of paths to bytes,
// with all files under a temporary folder. The io_context runs on its own thread while
// run_setup_job holds the test thread. The server handler and the sink callbacks share one mutex,
// and tests collect what was reported through drain().
class SetupJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart and the counter keeps tests within one
    // process apart.
    dir = fs::temp_directory_path() / fmt::format("tavro-setup-{}-{}", ::getpid(), counter++);
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      // The inner scope destroys the writer before the archive is read back below. Mode 0755 marks
      // the entry executable, since the job starts the program it unpacked.
      provision::testing::ArchiveWriter w(dir / "k.zip", true);
      w.file("katago", read_file(FAKE_KATAGO_PATH), 0755);
    }
    files["/katago/k.zip"] = read_file(dir / "k.zip");
    files["/katago/m.bin.gz"] = "model bytes";
    server.set_handler([this](const tavro::testing::Request& r) {
      std::lock_guard lock(mutex);
      auto it = files.find(r.path);
      if (it == files.end()) return Reply::empty(404);
      auto reply = tavro::testing::range_reply(r, it->second);
      // Looking up a path with no entry creates one at zero, so only paths a test has listed are
      // cut short.
      if (drops[r.path] > 0) {
        --drops[r.path];
        // Half of this reply is sent, not half of the file, so on a resumed request the cut falls
        // halfway through the remaining bytes.
        reply.close_after_body(reply.body.size() / 2);
      }
      return reply;
    });
    scenario = dir / "scenario.txt";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before any engine starts. The version line matches the one build() declares.
    std::ofstream(scenario) << "argv_file " << (dir / "argv.txt").string() << "\nversion 1.16.4\n";

    io_thread = std::thread([this] { io.run(); });

    job.source.data_dir = dir / "data";
    job.source.client.ca_file = tavro::testing::ca_file();
    // These run during the job, and the expected number 7 is the one assigned to job.job below.
    job.sink = {[this](const job::InstallProgress& p) {
                  std::lock_guard lock(mutex);
                  EXPECT_EQ(p.job, 7u);
                  seen.progress.emplace_back(p.kind, p.progress);
                },
                [this](const StageEvent& e) {
                  std::lock_guard lock(mutex);
                  seen.stages.push_back(e.stage);
                },
                [this](const SetupOutcome& out) {
                  std::lock_guard lock(mutex);
                  seen.outcomes.push_back(out);
                }};
    job.job = 7;
    job.log = engine::EngineLog::create();
    job.smoke_limit = 20s;
    // Pauses are recorded instead of slept, so retry delays cost no time and can be compared
    // exactly.
    job.sleeper = [this](std::chrono::nanoseconds p) { pauses.push_back(p); };
    // An empty machine, no OpenCL devices and an empty search path keep the results independent of
    // the host.
    job.environment.machine = [] { return Machine{}; };
    job.environment.opencl = [] { return std::vector<OpenClDevice>{}; };
    job.environment.path = "";
    // build() and model() hash the served bytes and build() also needs the scenario path, so both
    // have to come after those are set.
    job.plan.engine = build("k-1.16.4", 1700000100);
    job.plan.model = model();
  }
  void TearDown() override {
    // Releasing the guard and stopping the context lets run() return. The join must come before
    // the fixture is destroyed, because destroying a joinable std::thread ends the process. The
    // folder is removed last, when the context's thread has finished.
    work.reset();
    io.stop();
    io_thread.join();
    fs::remove_all(dir);
  }

  EngineAsset build(const std::string& id, std::uint64_t) {
    EngineAsset b;
    b.id = id;
    b.version = "1.16.4";
    b.backend = Backend::Eigen;
    b.os = "linux";
    b.arch = "x64";
    b.url = server.url("/katago/k.zip");
    b.sha256 = sha_hex(files["/katago/k.zip"]);
    b.size = files["/katago/k.zip"].size();
    b.executable = "katago";
    // Carries the script's path to the installed program. Tests that point the plan at an
    // executable have no such asset, so they set the same variable in the process environment.
    b.env = {{"TAVRO_FAKE_KATAGO_SCENARIO", scenario.string()}};
    return b;
  }
  // Hash and size are taken from the served bytes at the time of the call, so a test that replaces
  // those bytes must assign a new model() to the plan.
  ModelAsset model() {
    ModelAsset m;
    m.id = "kata1-b18";
    m.url = server.url("/katago/m.bin.gz");
    m.sha256 = sha_hex(files["/katago/m.bin.gz"]);
    m.size = files["/katago/m.bin.gz"].size();
    return m;
  }
  DataDirs dirs() const { return DataDirs{job.source.data_dir}; }

  // An older, verified build of the same back end, which a verified new one supersedes.
  void install_older_build() {
    InstalledEngine old;
    old.id = "k-1.15.0";
    old.version = "1.15.0";
    old.backend = Backend::Eigen;
    old.executable = dirs().engines() / old.id / "katago";
    old.installed_at = 1600000000;
    old.verified = true;
    fs::create_directories(old.executable.parent_path());
    std::ofstream(old.executable) << "old";
    // The record sits beside the program in the build's own folder, the same place where the tests
    // look for the new build's record.
    std::ofstream(old.executable.parent_path() / "install.json") << *old.serialize();
  }

  struct Seen {
    std::vector<std::pair<job::DownloadKind, download::DownloadProgress>> progress;
    std::vector<Stage> stages;
    std::vector<SetupOutcome> outcomes;
  };
  // Takes everything reported so far and leaves the store empty, so the caller can inspect the
  // result without holding the lock.
  Seen drain() {
    std::lock_guard lock(mutex);
    return std::exchange(seen, {});
  }

  // Static because the test framework creates a new fixture object for each test, and a plain
  // member would restart at zero.
  static inline int counter = 0;
  fs::path dir;
  fs::path scenario;
  std::mutex mutex;
  std::map<std::string, std::string> files;
  // How many more replies to cut short, by path.
  std::map<std::string, int> drops;
  tavro::testing::LocalHttpsServer server;
  boost::asio::io_context io;
  // Keeps run() from returning while no work is queued. It is optional so that TearDown can
  // release it before the fixture goes away.
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work{
      boost::asio::make_work_guard(io)};
  std::thread io_thread;
  Seen seen;
  std::vector<std::chrono::nanoseconds> pauses;
  SetupJob job;
};

TEST_F(SetupJobTest, InstallsTestsRecordsAndPrunes) {
  install_older_build();
  job.launch.overrides = {{"nnMaxBatchSize", "8"}};
  auto out = run_setup_job(io, job);
  ASSERT_TRUE(out.result) << to_string(out.result.error());
  EXPECT_EQ(out.result->version, "1.16.4");

  // The installed program is the one that ran, with the installed model and the rendered config.
  const fs::path program = dirs().engines() / "k-1.16.4" / "katago";
  EXPECT_EQ(out.executable, program);
  EXPECT_EQ(out.model, dirs().models() / "m.bin.gz");
  auto argv = read_lines(dir / "argv.txt");
  // Stops the test before argv[6] is read if the engine recorded fewer arguments.
  ASSERT_GE(argv.size(), 7u);
  EXPECT_EQ(argv[0], "analysis");
  EXPECT_EQ(argv[2], (dirs().models() / "m.bin.gz").string());
  EXPECT_EQ(argv[4], (dirs().configs() / "analysis.cfg").string());
  // The job's own override follows the home and log folders in a single comma-separated argument.
  EXPECT_EQ(argv[6], fmt::format("homeDataDir={},logDir={},nnMaxBatchSize=8",
                                 dirs().katago_home().string(), dirs().logs().string()));

  // Recorded: the new build verified, the superseded one gone, the model's record written.
  auto record = InstalledEngine::parse(read_file(program.parent_path() / "install.json"));
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->verified);
  EXPECT_TRUE(out.installed_engine && out.installed_engine->verified);
  EXPECT_FALSE(fs::exists(dirs().engines() / "k-1.15.0"));
  auto model_record = InstalledModel::parse(read_file(dirs().models() / "kata1-b18.json"));
  ASSERT_TRUE(model_record);
  EXPECT_EQ(model_record->file, dirs().models() / "m.bin.gz");
  EXPECT_EQ(model_record->sha256, job.plan.model->sha256);

  // Reported: stages in order, progress of both downloads (ending complete), one outcome.
  auto seen = drain();
  EXPECT_EQ(seen.stages,
            (std::vector<Stage>{Stage::Engine, Stage::Model, Stage::Testing, Stage::Recording}));
  ASSERT_EQ(seen.outcomes.size(), 1u);
  EXPECT_TRUE(seen.outcomes[0].result);
  std::optional<download::DownloadProgress> last_engine, last_model;
  bool engine_after_model = false;
  // Engine progress must never go backwards, and none may appear once the model has reported,
  // which shows that the downloads run one after the other.
  for (const auto& [kind, p] : seen.progress) {
    if (kind == job::DownloadKind::Engine) {
      if (last_model) engine_after_model = true;
      if (last_engine) {
        EXPECT_GE(p.received, last_engine->received);
      }
      last_engine = p;
    } else {
      last_model = p;
    }
  }
  ASSERT_TRUE(last_engine && last_model);
  EXPECT_FALSE(engine_after_model);
  EXPECT_EQ(last_engine->received, files["/katago/k.zip"].size());
  EXPECT_EQ(last_model->received, files["/katago/m.bin.gz"].size());
}

TEST_F(SetupJobTest, AFailedTestLeavesTheBuildUnverified) {
  install_older_build();
  // Opening the stream truncates the file, so this replaces the whole script and not just its last
  // line.
  std::ofstream(scenario) << "hang\n";
  job.smoke_limit = 1500ms;
  auto out = run_setup_job(io, job);
  ASSERT_FALSE(out.result);
  // The message gives whole seconds, so a limit of 1500ms reads as 1s.
  EXPECT_EQ(to_string(out.result.error()), "engine did not answer within 1s");
  // Installing writes the record before the test has passed, so after a failure the build stays on
  // disk with verified false.
  auto record = InstalledEngine::parse(read_file(dirs().engines() / "k-1.16.4" / "install.json"));
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->verified);
  EXPECT_TRUE(fs::exists(dirs().engines() / "k-1.15.0"))
      << "nothing is pruned for a build that failed";
  auto seen = drain();
  ASSERT_EQ(seen.outcomes.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<SetupFailure::Smoke>(seen.outcomes[0].result.error().v));
}

TEST_F(SetupJobTest, TheBuildInUseIsNotPruned) {
  install_older_build();
  // Without this entry the older build would be removed, as the first test shows for the same
  // starting state.
  job.keep_engines = {"k-1.15.0"};
  auto out = run_setup_job(io, job);
  ASSERT_TRUE(out.result) << to_string(out.result.error());
  EXPECT_TRUE(fs::exists(dirs().engines() / "k-1.15.0"));
}

// Cancel stops a download under way and keeps what it received; the next job asks for the rest.
TEST_F(SetupJobTest, CancelStopsTheDownloadAndTheNextJobResumes) {
  job.plan.engine.reset();
  // With a ready executable in place of an engine asset, the model is the only download, which
  // keeps the server's request list simple to read.
  job.plan.engine_executable = fs::path(FAKE_KATAGO_PATH);
  job.launch.overrides = {};
  ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
  files["/katago/m.bin.gz"] = std::string(1 << 20, 'm');
  job.plan.model = model();
  server.set_handler([this](const tavro::testing::Request& r) {
    std::lock_guard lock(mutex);
    auto it = files.find(r.path);
    if (it == files.end()) return Reply::empty(404);
    auto reply = tavro::testing::range_reply(r, it->second);
    // 1 MiB in 16 KiB chunks makes 64 paced chunks, so the transfer lasts long enough for the
    // cancel to land in the middle.
    reply.chunk_size = 16 << 10;
    return reply.with_pace(20ms);
  });
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  job.source.client.cancel = cancel;
  // Replaces the recording callback. The first report with any bytes raises the flag, so a partial
  // file exists by the time the job stops.
  job.sink.progress = [cancel](const job::InstallProgress& p) {
    if (p.progress.received > 0) cancel->store(true);
  };
  auto out = run_setup_job(io, job);
  ASSERT_FALSE(out.result);
  // The cause is nested three deep: an install failure holding a download failure holding
  // Canceled. Each pointer is asserted before the next level is opened.
  const auto* install = std::get_if<SetupFailure::Install>(&out.result.error().v);
  ASSERT_NE(install, nullptr) << to_string(out.result.error());
  const auto* download = std::get_if<InstallError::Download>(&install->error.v);
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(std::holds_alternative<DownloadError::Canceled>(download->error.v));
  EXPECT_FALSE(fs::exists(dir / "argv.txt")) << "a cancelled job tests nothing";

  // The first flag stays true once raised, so the second job needs a new one or it would be
  // cancelled as well.
  job.source.client.cancel = std::make_shared<std::atomic<bool>>(false);
  job.sink.progress = {};
  server.set_handler([this](const tavro::testing::Request& r) {
    std::lock_guard lock(mutex);
    auto it = files.find(r.path);
    if (it == files.end()) return Reply::empty(404);
    return tavro::testing::range_reply(r, it->second);
  });
  out = run_setup_job(io, job);
  ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
  ASSERT_TRUE(out.result) << to_string(out.result.error());
  const auto requests = server.requests();
  ASSERT_GE(requests.size(), 2U);
  // The last request must start past byte 0. Together with the full comparison at the end, this
  // shows the rest was joined to the kept part.
  const auto range = requests.back().header("range");
  ASSERT_TRUE(range.has_value());
  EXPECT_TRUE(range->starts_with("bytes=") && *range != "bytes=0-") << *range;
  EXPECT_EQ(read_file(dirs().models() / "m.bin.gz"), files["/katago/m.bin.gz"]);
}

TEST_F(SetupJobTest, ModelDownloadRetriesAfterNetworkFailures) {
  job.plan.engine.reset();
  job.plan.engine_executable = fs::path(FAKE_KATAGO_PATH);
  job.launch.overrides = {};
  ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
  files["/katago/m.bin.gz"] = std::string(4000, 'm');
  job.plan.model = model();
  // Three cut replies use up all three retries, so the fourth request is the one that completes
  // the file.
  drops["/katago/m.bin.gz"] = 3;
  auto capture = std::make_shared<LogCapture>();
  base::log::add_layer(capture);
  auto out = run_setup_job(io, job);
  // Done before the assertions, since a failed ASSERT returns at once and would leave the capture
  // installed for later tests.
  base::log::remove_all_layers();
  ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
  ASSERT_TRUE(out.result) << to_string(out.result.error());
  EXPECT_EQ(pauses, (std::vector<std::chrono::nanoseconds>{1s, 2s, 4s}));
  std::vector<std::string> retries;
  for (const auto& l : capture->lines)
    if (l.rfind("model download failed", 0) == 0) retries.push_back(l.substr(l.find("); ") + 3));
  EXPECT_EQ(retries, (std::vector<std::string>{"retry 1 of 3 in 1s", "retry 2 of 3 in 2s",
                                               "retry 3 of 3 in 4s"}));
  // Each retry resumed the partial file.
  std::vector<std::string> ranges;
  // A dash stands for a request without a Range header, which is expected only of the first.
  for (const auto& r : server.requests())
    if (r.path == "/katago/m.bin.gz") ranges.push_back(r.header("range").value_or("-"));
  // Of 4000 bytes the first reply delivers 2000. Half of the remaining 2000 brings it to 3000, and
  // half of the last 1000 to 3500.
  EXPECT_EQ(ranges, (std::vector<std::string>{"-", "bytes=2000-", "bytes=3000-", "bytes=3500-"}));
  EXPECT_EQ(read_file(dirs().models() / "m.bin.gz"), files["/katago/m.bin.gz"]);
}

TEST_F(SetupJobTest, FailuresBeforeTheTest) {
  struct Case {
    const char* name;
    std::function<void(SetupJob&)> change;
    std::string failure;
    std::size_t requests;
  };
  // The last column counts requests: zero where the job is refused before it reaches the network,
  // one where the model arrives but its hash does not match. The name m.json is refused because
  // model records are themselves .json files in the models folder. An empty failure text means the
  // message is not compared.
  const std::vector<Case> cases = {
      {"nothing to test", [](SetupJob& j) { j.plan = InstallPlan{}; },
       "there is no engine and model pair to test", 0},
      {"model name reserved for records",
       [this](SetupJob& j) {
         j.plan.engine.reset();
         j.plan.engine_executable = fs::path(FAKE_KATAGO_PATH);
         j.plan.model->url = server.url("/katago/m.json");
       },
       "unsafe asset name \"m.json\"", 0},
      {"damaged model is not retried",
       [](SetupJob& j) {
         j.plan.engine.reset();
         j.plan.engine_executable = fs::path(FAKE_KATAGO_PATH);
         j.plan.model->sha256 = std::string(64, '0');
       },
       "", 1},
      {"unreadable data folder",
       [this](SetupJob& j) {
         std::ofstream(dir / "file") << "x";
         j.source.data_dir = dir / "file";
       },
       "the installer could not start: ", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes its own copy, so nothing carries over. The copied callbacks still point at
    // this fixture, so pauses are recorded in the same list and it has to be cleared for each
    // case.
    SetupJob j = job;
    c.change(j);
    server.clear_requests();
    pauses.clear();
    auto out = run_setup_job(io, j);
    ASSERT_FALSE(out.result);
    if (!c.failure.empty()) {
      EXPECT_EQ(to_string(out.result.error()).rfind(c.failure, 0), 0u)
          << to_string(out.result.error());
    }
    EXPECT_EQ(server.request_count(), c.requests);
    EXPECT_TRUE(pauses.empty());
  }
}

TEST_F(SetupJobTest, AnInstalledModelIsReused) {
  auto m = model();
  fs::create_directories(dirs().models());
  std::ofstream(dirs().models() / "m.bin.gz") << "model bytes";
  // Hash comparison must ignore letter case: an upper-case record still matches the catalogue's
  // hash, is returned as it was written, and causes no request.
  std::string upper = m.sha256;
  for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  InstalledModel rec{m.id, dirs().models() / "m.bin.gz", 1, upper};
  std::ofstream(dirs().models() / (m.id + ".json")) << *rec.serialize();
  auto got = install_model(dirs(), job.source.client, m, {});
  ASSERT_TRUE(got) << provision::to_string(got.error());
  EXPECT_EQ(got->sha256, upper);
  EXPECT_EQ(server.request_count(), 0u);
}

}  // namespace
}  // namespace tavro::provision::setup
