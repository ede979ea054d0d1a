// The program's own launch of the real KataGo (built from its source release by
// scripts/real-engine, run as a child process as a user's is): the configuration the program
// renders is one the engine starts with, the smoke test a new engine must pass gets its version,
// and a network or program the engine cannot use is refused with the engine's own reason.
// Skipped, with the reason, where the real engine is not built.
#include "support/real_engine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "engine/child.h"
#include "engine/smoke.h"
#include "provision/launch.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tavro;

namespace {

class IoRunner {
 public:
  IoRunner() : guard_(io_.get_executor()) {
    thread_ = std::thread([this] { io_.run(); });
  }
  ~IoRunner() {
    guard_.reset();
    io_.stop();
    thread_.join();
  }
  boost::asio::io_context& io() { return io_; }

 private:
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
  std::thread thread_;
};

}  // namespace

TEST(RealEngine, TheProgramsLaunchStartsItAndTheSmokeTestGetsItsVersion) {
  REQUIRE_REAL_ENGINE(engine);
  tavro::testing::TempDir dir;
  provision::DataDirs dirs{dir.path() / "data"};
  provision::EngineLaunchConfig config;
  config.executable = engine->program;
  config.model = engine->network;
  config.nn_cache_power_of_two = 16;
  auto spec = provision::install::launch_spec(config, dirs);
  ASSERT_TRUE(spec) << provision::to_string(spec.error());
  IoRunner io;
  auto report = engine::smoke_test(io.io(), *spec, engine::EngineLog::create(), 120s);
  ASSERT_TRUE(report) << engine::to_string(report.error());
  EXPECT_EQ(report->version, "1.17.2");
  EXPECT_FALSE(report->tuned) << "the processor back end tunes nothing";
}

// What the launch and the smoke test say of a network or a program the real engine cannot use:
// the launch refuses what is not a file, the engine's own reason reaches the smoke test's error.
TEST(RealEngine, ANetworkOrProgramItCannotUseIsRefusedWithTheReason) {
  REQUIRE_REAL_ENGINE(engine);
  tavro::testing::TempDir dir;
  const auto bad = tavro::testing::make_bad_networks(dir.path());
  const fs::path &garbage = bad.garbage, &random_gzip = bad.random_gzip, &folder = bad.folder;
  const fs::path fifo = dir.path() / "fifo.bin.gz";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path not_executable = dir.path() / "katago";
  fs::copy_file(engine->program, not_executable);
  fs::permissions(not_executable, fs::perms::owner_read | fs::perms::owner_write);

  struct Case {
    const char* name;
    fs::path program;
    fs::path network;
    // The launch's refusal, or the start of the smoke test's error and a word of the engine's
    // own reason in it.
    std::string launch_error;
    std::string smoke_error;
    std::string reason;
  };
  const Case cases[] = {
      {"a folder as the network", engine->program, folder, "no model found", "", ""},
      {"a FIFO as the network", engine->program, fifo, "no model found", "", ""},
      {"a text file as the network", engine->program, garbage, "", "engine failed to start",
       "Error loading or parsing model file " + garbage.string()},
      {"random bytes behind a gzip header", engine->program, random_gzip, "",
       "engine failed to start", "Error loading or parsing model file " + random_gzip.string()},
      {"a program that may not run", not_executable, engine->network, "", "engine failed to start",
       "Permission denied"},
  };
  IoRunner io;
  for (const auto& c : cases) {
    provision::DataDirs dirs{dir.path() / (std::string("data-") + c.name)};
    provision::EngineLaunchConfig config;
    config.executable = c.program;
    config.model = c.network;
    config.nn_cache_power_of_two = 16;
    auto spec = provision::install::launch_spec(config, dirs);
    if (!c.launch_error.empty()) {
      ASSERT_FALSE(spec) << c.name;
      EXPECT_EQ(provision::to_string(spec.error()), c.launch_error) << c.name;
      continue;
    }
    ASSERT_TRUE(spec) << c.name << ": " << provision::to_string(spec.error());
    auto report = engine::smoke_test(io.io(), *spec, engine::EngineLog::create(), 120s);
    ASSERT_FALSE(report) << c.name;
    const std::string said = engine::to_string(report.error());
    EXPECT_EQ(said.rfind(c.smoke_error, 0), 0U) << c.name << ": " << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << c.name << ": " << said;
  }
}

namespace {

// The final answer of one query line to the engine the launch starts, its input closed after the
// line (the engine finishes what it was given, then ends).
nlohmann::json final_answer(const engine::LaunchSpec& spec, const std::string& line) {
  auto child = engine::spawn_child(spec, engine::StdinMode::Pipe, engine::StderrMode::Null);
  if (!child) {
    ADD_FAILURE() << child.error();
    return {};
  }
  const int in = child->stdin_fd;
  ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
  const std::string text = line + "\n";
  EXPECT_EQ(::write(in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(in);
  std::string out;
  char buffer[65536];
  for (;;) {
    pollfd p{child->stdout_fd, POLLIN, 0};
    if (::poll(&p, 1, 300'000) <= 0) break;
    const ssize_t n = ::read(child->stdout_fd, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(child->stdout_fd);
  (void)child->child->wait();
  nlohmann::json last;
  std::size_t start = 0;
  for (std::size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1) {
    auto j = nlohmann::json::parse(out.substr(start, nl - start), nullptr, false);
    if (j.is_object() && j.contains("rootInfo") && !j.value("isDuringSearch", true)) last = j;
  }
  return last;
}

}  // namespace

// The real engine's `version` names its processor back end, so the launch gives one search
// thread per core. Against the graphics card's 32 threads at the same visits, the search then
// looks deeper at its best move instead of spreading the visits over the board.
TEST(RealEngine, AProcessorBuildSearchesOnAThreadPerCore) {
  REQUIRE_REAL_ENGINE(engine);
  EXPECT_EQ(provision::install::probe_backend(engine->program), provision::Backend::Eigen);
  tavro::testing::TempDir dir;
  provision::EngineLaunchConfig config;
  config.executable = engine->program;
  config.model = engine->network;
  config.nn_cache_power_of_two = 16;

  struct Run {
    const char* name;
    provision::Backend backend;
    std::uint32_t threads;
    double best_share = 0;
  };
  Run runs[] = {{"a thread per core (2 cores)", provision::Backend::Eigen, 2},
                {"the graphics card's 32 threads", provision::Backend::Opencl, 32}};
  const std::string query =
      R"({"id":"empty","moves":[],"rules":"japanese","komi":6.5,"boardXSize":19,)"
      R"("boardYSize":19,"maxVisits":400})";
  for (auto& run : runs) {
    auto environment = provision::install::LaunchEnvironment::current();
    environment.backend = [&](const fs::path&) { return run.backend; };
    environment.cores = 2;
    provision::DataDirs dirs{dir.path() / run.name};
    auto spec = provision::install::launch_spec(config, dirs, environment);
    ASSERT_TRUE(spec) << provision::to_string(spec.error());
    std::ifstream cfg(dirs.configs() / "analysis.cfg");
    const std::string text((std::istreambuf_iterator<char>(cfg)), {});
    EXPECT_NE(text.find("numSearchThreadsPerAnalysisThread = " + std::to_string(run.threads)),
              std::string::npos)
        << text;
    const auto answer = final_answer(*spec, query);
    ASSERT_TRUE(answer.contains("moveInfos") && !answer["moveInfos"].empty()) << answer.dump();
    const double root = answer["rootInfo"]["visits"].get<double>();
    ASSERT_GT(root, 0);
    run.best_share = answer["moveInfos"][0]["visits"].get<double>() / root;
    std::printf("[ figures  ] %s: the best move has %.0f %% of %.0f visits\n", run.name,
                100 * run.best_share, root);
  }
  EXPECT_GT(runs[0].best_share, 1.5 * runs[1].best_share)
      << "two threads look deeper at the best move than 32 at the same visits";
}
