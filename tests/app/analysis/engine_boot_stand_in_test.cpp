// The readiness watch against the stand-in engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/analysis/engine_boot.h"

namespace tavro::app::analysis {
namespace {

using namespace std::chrono_literals;

// Runs the io_context on a thread of its own for the length of a test. Members are built in the
// order declared, so the context and the guard exist before the thread runs; the guard keeps run()
// from returning while there is no work.
struct Io {
  Io() : guard(io.get_executor()), thread([this] { io.run(); }) {}
  ~Io() {
    // The join waits for run() to return, so the stop has to come before it.
    guard.reset();
    io.stop();
    thread.join();
  }
  boost::asio::io_context io;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard;
  std::thread thread;
};

// Hands the scenario over as a file named in the environment. The process id and the name keep
// tests from sharing a file; the caller removes it through spec.env[0].second.
engine::LaunchSpec stand_in(const std::string& scenario, const std::string& name) {
  auto path =
      std::filesystem::temp_directory_path() / ("tavro-boot-" + std::to_string(::getpid()) + name);
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // engine starts.
  std::ofstream(path) << scenario;
  engine::LaunchSpec spec;
  spec.program = FAKE_KATAGO_PATH;
  spec.args = {"analysis", "-config", "/nonexistent/analysis.cfg", "-model",
               "/nonexistent/model.bin.gz"};
  spec.env = {{"TAVRO_FAKE_KATAGO_SCENARIO", path.string()}};
  return spec;
}

// The function from post() holds a pointer to the recorder, which must outlive it.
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

TEST(EngineBootStandIn, BootsToReadyWithoutAReport) {
  Io io;
  auto spec = stand_in("stderr Initializing neural net, loading model\n", "ready");
  EXPECT_EQ(model_path_of(spec.args), "/nonexistent/model.bin.gz");
  auto engine = engine::Engine::start(io.io, spec);
  ASSERT_TRUE(engine) << engine::to_string(engine.error());
  Recorder r;
  await_ready(**engine, r.post(), 1, 10s);
  EXPECT_TRUE(r.seen.empty());
  EXPECT_TRUE(engine::is_ready((*engine)->state()));
  (*engine)->shutdown();
  std::filesystem::remove(spec.env[0].second);
}

TEST(EngineBootStandIn, DeathWhileLoadingIsReportedOnce) {
  Io io;
  auto spec = stand_in(
      "stderr Initializing neural net, loading model\nexit_at_start\nexit_code 3\n", "dies");
  auto engine = engine::Engine::start(io.io, spec);
  ASSERT_TRUE(engine);
  Recorder r;
  await_ready(**engine, r.post(), 4, 10s);
  ASSERT_EQ(r.seen.size(), 1u);
  auto* f = std::get_if<boot_event::BootFailed>(&r.seen[0]);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->generation, 4u);
  EXPECT_FALSE(f->message.empty());
  // The failure has to come from the exit, not from the 10 s deadline, whose message has these
  // words.
  EXPECT_EQ(f->message.find("did not become ready"), std::string::npos);
  (*engine)->shutdown();
  std::filesystem::remove(spec.env[0].second);
}

}  // namespace
}  // namespace tavro::app::analysis
