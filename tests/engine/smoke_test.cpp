// The smoke test of a new engine and model pair, against the stand-in engine.
#include "engine/smoke.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine_fixture.h"

using namespace tavro::engine;
using namespace tavro::engine::testing;
using namespace std::chrono_literals;

namespace {
// Flattens a report to one string, so that successes and errors can share the table's single
// expected column.
std::string fmt_ok(const SmokeReport& r) { return "ok:" + r.version + ":" + (r.tuned ? "1" : "0"); }
}  // namespace

TEST(SmokeTest, Outcomes) {
  IoRunner io;
  TempDir dir;
  struct Case {
    const char* scenario;
    std::chrono::milliseconds limit;
    std::string outcome;  // "ok:<version>:<tuned>" or the error text
  };
  // The 1500ms rows expect "within 1s" because the error text gives the limit in whole seconds,
  // with the fraction cut off.
  const Case cases[] = {
      {"stderr Beginning GPU tuning\nready_delay_ms 100\nversion 1.2.3\n", 10s, "ok:1.2.3:1"},
      // Tuning told before the test could listen for its phase: the start's lines still say so.
      {"stderr Beginning GPU tuning\nversion 1.2.4\n", 10s, "ok:1.2.4:1"},
      {"no_version\n", 10s, "ok:unknown:0"},
      {"exit_at_start\nstderr_on_exit what(): bad model\nexit_code 2\n", 10s,
       "engine failed to start: engine died (exit status: 2): what(): bad model"},
      {"hang\n", 1500ms, "engine did not answer within 1s"},
      {"ignore_queries\n", 1500ms, "engine did not answer within 1s"},
      {"max_board 7\n", 10s, "engine error: Must provide an integer from 2 to 7"},
  };
  for (const auto& c : cases) {
    auto out = smoke_test(io.io(), fake_spec(dir, c.scenario), EngineLog::create(), c.limit);
    std::string got = out ? fmt_ok(*out) : to_string(out.error());
    EXPECT_EQ(got, c.outcome) << c.scenario;
  }
  // Here the spawn itself fails, so the error carries the system's reason instead of an exit
  // status or stderr text.
  LaunchSpec missing;
  missing.program = "/nonexistent/katago";
  auto out = smoke_test(io.io(), missing, nullptr, 1s);
  ASSERT_FALSE(out);
  EXPECT_EQ(to_string(out.error()),
            "engine failed to start: engine is not running: spawn /nonexistent/katago: No such "
            "file or directory");
}

// Whether the process is gone (or only a zombie waiting for its new parent to reap it).
bool gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The command name stands in parentheses and may itself contain spaces or ')', so the last ')'
  // is the one to look for. The state letter is two places on: in "123 (sleep) Z 1" the ')' is at
  // 10 and the 'Z' at 12.
  const auto close = line.rfind(')');
  // A line that can't be parsed counts as still alive.
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

TEST(SmokeTest, CancelEndsTheTestAndWhatTheEngineStarted) {
  IoRunner io;
  TempDir dir;
  const auto pid_file = dir.path() / "grandchild";
  LaunchSpec spec;
  spec.program = "/bin/sh";
  // The exec turns the shell into the second sleep under the same pid, which stays the parent of
  // the first. Neither sleep answers a query, so the call can't succeed.
  spec.args = {"-c", "sleep 300 & echo $! > '" + pid_file.string() + "'; exec sleep 300"};
  std::atomic<bool> cancel{false};
  // Canceled once the engine has started its own child (a slow start, under the sanitizers say,
  // takes longer than a fixed pause).
  std::thread canceller([&] {
    const auto by = std::chrono::steady_clock::now() + 5s;
    auto written = [&] {
      // Stays 0 while the file is missing or empty.
      pid_t pid = 0;
      std::ifstream(pid_file) >> pid;
      return pid > 0;
    };
    while (!written() && std::chrono::steady_clock::now() < by) std::this_thread::sleep_for(20ms);
    // Also set when the 5s run out, so a pid file that never appears fails the assertion below
    // without waiting out the 60s limit.
    cancel = true;
  });
  const auto t0 = std::chrono::steady_clock::now();
  auto out = smoke_test(io.io(), spec, nullptr, 60s, &cancel);
  // Joined before any ASSERT, which returns from the test on failure: destroying a joinable thread
  // would terminate the program.
  canceller.join();
  ASSERT_FALSE(out);
  EXPECT_EQ(to_string(out.error()), "engine error: canceled");
  // Includes the wait of up to 5s for the pid file, yet stays well below the 60s limit.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, 10s);
  pid_t grandchild = 0;
  std::ifstream(pid_file) >> grandchild;
  ASSERT_GT(grandchild, 0);
  // A killed process doesn't vanish at once, so its end is polled for.
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (!gone(grandchild) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(gone(grandchild)) << "the engine's own child outlived the cancel";
}

TEST(SmokeTest, ModelFileNames) {
  EXPECT_EQ(model_file_name("https://h/x/kata1-b18c384nbt.bin.gz"), "kata1-b18c384nbt.bin.gz");
  EXPECT_EQ(model_file_name("https://h/x/model.bin.gz?sig=abc#frag"), "model.bin.gz");
  EXPECT_EQ(model_file_name("https://h/x/a%20b.bin.gz"), "a b.bin.gz");
  EXPECT_FALSE(model_file_name("https://h/x/record.json"));
  EXPECT_FALSE(model_file_name("https://h/x/part.tmp"));
  EXPECT_FALSE(model_file_name("https://h/x/"));
  // Unescaped, these two are "../../etc" and "..", which would lead out of the models directory.
  EXPECT_FALSE(model_file_name("https://h/x/..%2F..%2Fetc"));
  EXPECT_FALSE(model_file_name("https://h/x/%2E%2E"));
  EXPECT_EQ(models_dir("/d"), std::filesystem::path("/d/models"));
}
