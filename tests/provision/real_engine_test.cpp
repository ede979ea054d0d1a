// The program's own launch of the real KataGo (built from its source release by
// scripts/real-engine, run as a child process as a user's is): the configuration the program
// renders is one the engine starts with, and the smoke test a new engine must pass gets its
// version. Skipped, with the reason, where the real engine is not built.
#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/smoke.h"
#include "provision/launch.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tavro;

namespace {

// The first line of one of the files scripts/real-engine writes; none when it wrote none.
std::optional<fs::path> written_path(const char* name) {
  std::ifstream in(fs::path(TAVRO_REAL_ENGINE_DIR) / name);
  std::string line;
  if (!std::getline(in, line) || line.empty()) return std::nullopt;
  return fs::path(line);
}

struct RealEngine {
  fs::path program;
  fs::path network;
};

std::optional<RealEngine> real_engine() {
  auto program = written_path("engine");
  auto network = written_path("network");
  if (!program || !network) return std::nullopt;
  return RealEngine{*program, *network};
}

#define REQUIRE_REAL_ENGINE(engine)                                                   \
  const auto engine = real_engine();                                                  \
  if (!engine)                                                                        \
  GTEST_SKIP() << "the real KataGo is not built (scripts/real-engine builds it from " \
                  "../shared/engine/katago, which is not there or did not build)"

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
