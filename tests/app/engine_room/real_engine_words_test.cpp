// The App on the real KataGo (built from its source release by scripts/real-engine, run as a child
// process as a user's is), for what the user reads when the engine refuses something: a record
// whose main line holds moves the rules forbid, a board larger than the engine reads, a network
// it cannot load. Each is checked through the words on the screen (the engine status's popover,
// the notices) and through the queries the program wrote. Skipped, with the reason, where the
// real engine is not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "engine/command.h"
#include "i18n/localizer.h"
#include "support/real_engine.h"
#include "support/temp_dir.h"
#include "ui/status/app_status.h"
#include "ui/status/engine_status.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tavro;
using app::harness::Harness;
using app::harness::HarnessOptions;

namespace {

// The engine the App started, with every line the App wrote to it kept.
class RecordingEngine final : public engine::EngineHandle {
 public:
  explicit RecordingEngine(std::shared_ptr<engine::EngineHandle> inner)
      : inner_(std::move(inner)) {}
  engine::SendResult send(engine::EngineCommand command) override {
    {
      std::lock_guard lock(mutex_);
      lines_.push_back(engine::write_command_line(command));
    }
    return inner_->send(std::move(command));
  }
  engine::EventReceiver subscribe() override { return inner_->subscribe(); }
  [[nodiscard]] engine::EngineState state() const override { return inner_->state(); }
  void shutdown() override { inner_->shutdown(); }
  [[nodiscard]] engine::EngineStats stats() const override { return inner_->stats(); }
  [[nodiscard]] std::optional<engine::EngineVersion> version() const override {
    return inner_->version();
  }
  [[nodiscard]] std::optional<std::uint32_t> pid() const override { return inner_->pid(); }
  [[nodiscard]] std::uint32_t restarts() const override { return inner_->restarts(); }

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::shared_ptr<engine::EngineHandle> inner_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A harness whose engine is the real KataGo with the network given, kept small: one analysis
// thread of two search threads, a small cache, few visits.
struct RealApp {
  Harness h;
  std::vector<std::shared_ptr<RecordingEngine>> engines;

  RealApp(const tavro::testing::RealEngine& real, const fs::path& network)
      : h(HarnessOptions{.use_stand_in = true, .stand_in_program = real.program}) {
    auto& engine = h.startup.settings.engine;
    engine.executable = real.program;
    engine.model = network;
    engine.launch_options = {{"nnCacheSizePowerOfTwo", "16"},
                             {"numAnalysisThreads", "1"},
                             {"numSearchThreadsPerAnalysisThread", "2"}};
    engine.fast_visits = 2;
    engine.max_visits = 8;
    h.services.launch_engine = [this,
                                program = real.program](const app::engine_room::EngineBoot& boot)
        -> std::expected<std::shared_ptr<engine::EngineHandle>, std::string> {
      ++h.launches;
      app::engine_room::EngineBoot b = boot;
      b.program = program;
      auto started = app::engine_room::launch_engine_process(b);
      if (!started) return std::unexpected(started.error());
      auto recording = std::make_shared<RecordingEngine>(*started);
      engines.push_back(recording);
      return std::shared_ptr<engine::EngineHandle>(recording);
    };
  }

  app::core::Inside& app() { return h.app(); }
  bool ready() {
    return std::holds_alternative<app::core::engine_status::Ready>(app().view().engine().status);
  }
  // Every analysis query written to the engines, in order.
  std::vector<std::string> queries() const {
    std::vector<std::string> out;
    for (const auto& e : engines) {
      for (auto& l : e->lines())
        if (l.find("\"analyzeTurns\"") != std::string::npos) out.push_back(l);
    }
    return out;
  }
  // The words of every notice listed now, in the interface language.
  std::vector<std::string> notice_words() {
    std::vector<std::string> out;
    for (const auto& n : app().view().notices().items()) out.push_back(n.text.render());
    return out;
  }
};

bool any_holds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& t : texts) out += "\n  " + t;
  return out;
}

}  // namespace

// A record whose main line holds a move the rules forbid: a ko taken back at once (KataGo
// replays it inside "moves") and a lone stone's suicide (KataGo refuses every query whose moves
// hold it, "Illegal move 3: A1"). Analyze Whole Game runs to its end on both: every position of
// the line gets its answer, the engine refuses nothing, and the positions after the suicide are
// asked from the position it leaves.
TEST(RealEngineWords, AMoveTheRulesForbidInTheMainLineLeavesTheRestOfTheGameAnalysed) {
  REQUIRE_REAL_ENGINE(real);
  const struct {
    const char* name;
    const char* record;
    // A move no query may hold; empty: every query holds every move up to its position.
    std::string never_sent;
  } cases[] = {
      {"a ko taken back at once",
       "(;GM[1]FF[4]SZ[19]KM[6.5];B[dc];W[ec];B[cd];W[fd];B[de];W[ee];B[ed];W[dd];B[ed];W[pp];"
       "B[dp];W[pd];B[qq];W[qp])",
       ""},
      {"a lone stone's suicide",
       "(;GM[1]FF[4]SZ[19]KM[6.5];B[ar];W[pp];B[bs];W[as];B[dp];W[pd];B[qq];W[qp])",
       "[\"W\",\"A1\"]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealApp r(*real, real->network);
    r.h.startup.sgf = r.h.write_file("g.sgf", c.record);
    auto& a = r.h.start();
    ASSERT_TRUE(r.h.frames_until([&] { return r.ready(); }, 120s));
    a.perform(keymap::Action::Sweep);
    ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Sweep);
    ASSERT_TRUE(r.h.frames_until(
        [&] { return a.view().modes().mode == app::core::AnalysisMode::None; }, 240s));
    const auto words = r.notice_words();
    EXPECT_TRUE(any_holds(words, "Analyze Whole Game stopped: nothing was left to look for"))
        << joined(words);
    EXPECT_FALSE(any_holds(words, "could not answer")) << joined(words);
    for (auto n : a.session().line()) EXPECT_GT(a.session().visits_of(n), 0U);
    for (const auto& l : r.h.engine_log->snapshot()) {
      if (l.stream == engine::LogStream::Stdout) {
        EXPECT_EQ(l.text.find("\"error\""), std::string::npos) << l.text;
      }
    }
    const auto queries = r.queries();
    ASSERT_FALSE(queries.empty());
    if (!c.never_sent.empty()) {
      bool from_the_position = false;
      for (const auto& q : queries) {
        EXPECT_EQ(q.find(c.never_sent), std::string::npos) << q;
        from_the_position = from_the_position || q.find("\"initialStones\"") != std::string::npos;
      }
      EXPECT_TRUE(from_the_position);
    }
  }
}

// A 21x21 record: the program asks, the engine refuses the size in its own words, and the user
// reads once, for the game, the largest board the engine takes.
TEST(RealEngineWords, ABoardLargerThanTheEngineReadsNamesTheLargestItTakes) {
  REQUIRE_REAL_ENGINE(real);
  RealApp r(*real, real->network);
  r.h.startup.sgf = r.h.write_file("big.sgf", "(;GM[1]FF[4]SZ[21]KM[6.5];B[dd];W[pp];B[dq])");
  auto& a = r.h.start();
  ASSERT_TRUE(r.h.frames_until([&] { return r.ready(); }, 120s));
  ASSERT_TRUE(r.h.frames_until(
      [&] { return a.view().notices().count("files-board-too-large") > 0; }, 120s));
  a.perform(keymap::Action::Sweep);
  // Every query sent is answered (refused) and nothing is asked any more.
  ASSERT_TRUE(r.h.frames_until(
      [&] {
        return a.view().modes().mode == app::core::AnalysisMode::None &&
               a.session().in_flight_count() == 0;
      },
      120s));
  std::size_t refusals = 0;
  for (const auto& l : r.h.engine_log->snapshot()) {
    if (l.stream == engine::LogStream::Stdout &&
        l.text.find("\"error\":\"Must provide an integer from 2 to 19\"") != std::string::npos)
      ++refusals;
  }
  const auto queries = r.queries();
  ASSERT_FALSE(queries.empty());
  EXPECT_NE(queries.front().find("\"boardXSize\":21"), std::string::npos) << queries.front();
  EXPECT_EQ(refusals, queries.size());
  EXPECT_EQ(a.view().notices().count("files-board-too-large"), 1U);
  const auto words = r.notice_words();
  EXPECT_TRUE(any_holds(words,
                        "This engine reads boards up to 19×19; this game's 21×21 board is not "
                        "analysed."))
      << joined(words);
  for (auto n : a.session().line()) EXPECT_EQ(a.session().visits_of(n), 0U);
}

// A komi the engine does not take: it refuses every query of the game, and the user reads its
// reason, in its own words, once.
TEST(RealEngineWords, AKomiTheEngineRefusesIsSaidInItsOwnWords) {
  REQUIRE_REAL_ENGINE(real);
  const struct {
    const char* name;
    const char* komi;
  } cases[] = {{"beyond 400 points", "1000"}, {"not a whole or half point", "3.75"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealApp r(*real, real->network);
    r.h.startup.sgf = r.h.write_file(
        "komi.sgf", std::string("(;GM[1]FF[4]SZ[19]KM[") + c.komi + "];B[pd];W[dp];B[pp])");
    auto& a = r.h.start();
    ASSERT_TRUE(r.h.frames_until([&] { return r.ready(); }, 120s));
    ASSERT_TRUE(r.h.frames_until(
        [&] { return a.view().notices().count("files-engine-refused") > 0; }, 120s));
    a.perform(keymap::Action::Sweep);
    ASSERT_TRUE(r.h.frames_until(
        [&] {
          return a.view().modes().mode == app::core::AnalysisMode::None &&
                 a.session().in_flight_count() == 0;
        },
        120s));
    const auto queries = r.queries();
    ASSERT_FALSE(queries.empty());
    EXPECT_NE(queries.front().find(std::string("\"komi\":") + c.komi), std::string::npos)
        << queries.front();
    const auto words = r.notice_words();
    EXPECT_EQ(a.view().notices().count("files-engine-refused"), 1U) << joined(words);
    EXPECT_TRUE(any_holds(words,
                          "The engine refused to analyse a position of this game: komi: Must be "
                          "a integer or half-integer from -400.0 to 400.0"))
        << joined(words);
    EXPECT_TRUE(any_holds(words, "Analyze Whole Game stopped: the engine could not answer"))
        << joined(words);
  }
}

// A network the engine cannot load: the engine status says which file, and why in the engine's
// own words where it has any; the engine is not started again and again with it. A folder never
// reaches the engine (it would only say "basic_string::_M_replace_aux"): the program names it.
TEST(RealEngineWords, ANetworkTheEngineCannotLoadIsNamedWithTheReason) {
  REQUIRE_REAL_ENGINE(real);
  tavro::testing::TempDir dir;
  const auto bad = tavro::testing::make_bad_networks(dir.path());
  const fs::path &garbage = bad.garbage, &random_gzip = bad.random_gzip, &folder = bad.folder;
  const auto unreadable = [](const fs::path& p) {
    return p.string() + " could not be read as a model (Error while ungzipping file, " +
           "Z_DATA_ERROR. Invalid file? File: " + p.string() + ")";
  };
  const struct {
    const char* name;
    fs::path network;
    std::string status;
    std::uint32_t launches;
  } cases[] = {
      {"a text file", garbage, unreadable(garbage), 1},
      {"random bytes behind a gzip header", random_gzip, unreadable(random_gzip), 1},
      {"a folder", folder, folder.string() + " is a folder, not a model file", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealApp r(*real, c.network);
    auto& a = r.h.start();
    const auto failed = [&]() -> const app::core::engine_status::Failed* {
      return std::get_if<app::core::engine_status::Failed>(&a.view().engine().status);
    };
    ASSERT_TRUE(
        r.h.frames_until([&] { return failed() != nullptr && failed()->path_problem; }, 120s));
    EXPECT_EQ(failed()->text, c.status);
    EXPECT_FALSE(a.view().engine().has_engine);
    // What the engine status's popover says.
    const auto state = ui::status::engine_state_of(a.view());
    const auto banner =
        ui::status::banner_text(state, ui::status::engine_lines_of(a.view()), false);
    ASSERT_TRUE(banner.has_value());
    EXPECT_NE(banner->message.find(c.status), std::string::npos) << banner->message;
    EXPECT_EQ(banner->message.find('['), std::string::npos) << banner->message;
    // Frames go on; the engine is not started again with the same network.
    for (int i = 0; i < 50; ++i) r.h.frame();
    EXPECT_EQ(r.h.launches, c.launches);
  }
}
