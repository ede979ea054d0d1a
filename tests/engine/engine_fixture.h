/*
 * Keeps an io_context running on background threads while a test lasts, turns a scenario text into
 * a launch spec, and gathers events from a receiver under a deadline. The scenario reaches the
 * child as a file path in an environment variable, so the TempDir must outlive the child's reading
 * of it.
 */
#pragma once
// Shared pieces of the engine tests: a running io_context, the stand-in engine's launch spec with
// a scenario, and helpers that collect broadcast events.
#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/process.h"
#include "support/temp_dir.h"

namespace tavro::engine::testing {

using tavro::testing::TempDir;

// Two threads run the context, so handlers that are not on a strand may run at the same time.
class IoRunner {
 public:
  IoRunner() : guard_(io_.get_executor()) {
    for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { io_.run(); });
  }
  ~IoRunner() {
    guard_.reset();
    // stop() makes run() return even with timers or reads still pending, so the joins below do not
    // wait for them.
    io_.stop();
    for (auto& t : threads_) t.join();
  }
  boost::asio::io_context& io() { return io_; }

 private:
  boost::asio::io_context io_;
  // Declared after io_, whose executor it takes; it keeps run() from returning while there is no
  // work yet.
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
  std::vector<std::thread> threads_;
};

#ifdef FAKE_KATAGO_PATH
inline LaunchSpec fake_spec(const TempDir& dir, const std::string& scenario) {
  auto path = dir / "scenario.txt";
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // child can open it.
  std::ofstream(path) << scenario;
  LaunchSpec spec;
  spec.program = FAKE_KATAGO_PATH;
  spec.args = {"analysis", "-config", "/nonexistent/analysis.cfg", "-model",
               "/nonexistent/model.bin.gz"};
  spec.env = {{"TAVRO_FAKE_KATAGO_SCENARIO", path.string()}};
  return spec;
}
#endif

inline std::vector<std::string> read_lines(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::vector<std::string> out;
  std::string l;
  while (std::getline(f, l)) out.push_back(l);
  return out;
}

// Receives events until `pred` holds for one of them or the time runs out; returns all received.
template <class Pred>
std::vector<EngineEvent> collect_until(EventReceiver& rx, Pred pred,
                                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  std::vector<EngineEvent> got;
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    // The time left is worked out anew on each pass, so the limit covers the whole wait, not each
    // event.
    auto r = rx.recv_for(deadline - std::chrono::steady_clock::now());
    if (auto* ev = std::get_if<EngineEvent>(&r)) {
      got.push_back(*ev);
      if (pred(got.back())) return got;
    } else if (std::holds_alternative<Closed>(r)) {
      break;
    }
  }
  // A non-fatal failure: the caller still gets the events received so far and goes on.
  ADD_FAILURE() << "the awaited event did not come";
  return got;
}

inline bool is_state(const EngineEvent& e, auto pred) {
  const auto* s = std::get_if<event::State>(&e);
  return s && pred(s->state);
}

}  // namespace tavro::engine::testing
