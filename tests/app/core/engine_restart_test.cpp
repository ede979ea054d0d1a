// Against the stand-in engine: it crashes in the middle of a whole-game sweep; the engine layer
// starts it again, the App shows "restarting", analyses the board's position again once the fresh
// engine is ready and the sweep goes on to its end; no answer to a node that left the game is
// stored. A program that is no KataGo, a board too large and a model the engine cannot read are
// each named.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;
using tavro::app::harness::HarnessOptions;

namespace {
HarnessOptions stand_in() { return {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH}; }

// Points the stand-in at a scenario file for the life of the value.
class Scenario {
 public:
  Scenario(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", file.c_str(), 1);
  }
  ~Scenario() { ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO"); }
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;
};

int number_in(const std::filesystem::path& file) {
  std::ifstream in(file);
  int n = 0;
  in >> n;
  return n;
}

std::size_t lines_in(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::size_t n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

bool status_is_ready(const app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Ready>(a.view().engine().status);
}
bool status_is_restarting(const app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Restarting>(a.view().engine().status);
}
}  // namespace

// The start's engine process starts once the first frame is on the screen: the App has its
// engine from the start and shows it starting, and once the process has started it is ready and
// asked for the record's position. An App gone before that frame starts none.
TEST(EngineStart, TheStartsEngineProcessStartsOnceTheFirstFrameIsShown) {
  // The work the App holds for its first frame, run when the test shows that frame.
  struct FirstFrame {
    explicit FirstFrame(Harness& h) {
      h.services.after_first_frame = [held = held](std::function<void()> work) {
        held->push_back(std::move(work));
      };
    }
    void shown() {
      for (auto& work : std::exchange(*held, {})) work();
    }
    std::shared_ptr<std::vector<std::function<void()>>> held =
        std::make_shared<std::vector<std::function<void()>>>();
  };
  tavro::app::harness::Harness h(stand_in());
  h.install_engine();
  h.startup.sgf = h.write_file("game.sgf", app::harness::record_of_moves(20));
  const auto input = h.data_dir / "input.log";
  Scenario scenario(h.data_dir / "scenario.txt", "input_log " + input.string() + "\n");
  FirstFrame first(h);
  auto& a = h.start();
  ASSERT_TRUE(a.view().engine().has_engine);
  for (int i = 0; i < 10; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    h.frame();
  }
  EXPECT_TRUE(std::holds_alternative<app::core::engine_status::Starting>(a.view().engine().status));
  EXPECT_FALSE(std::filesystem::exists(input)) << "no engine process before the first frame";
  ASSERT_FALSE(first.held->empty());
  first.shown();
  ASSERT_TRUE(h.frames_until([&] { return status_is_ready(a); }, std::chrono::seconds(20)));
  // The ready probe, then the record's position.
  ASSERT_TRUE(h.frames_until([&] { return lines_in(input) >= 2; }, std::chrono::seconds(20)));
  EXPECT_EQ(h.launches, 1U);

  const auto gone_input = h.data_dir / "gone-input.log";
  Scenario gone_scenario(h.data_dir / "gone-scenario.txt",
                         "input_log " + gone_input.string() + "\n");
  Harness gone(stand_in());
  gone.install_engine();
  FirstFrame gone_first(gone);
  gone.start();
  gone.stop();
  gone_first.shown();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(std::filesystem::exists(gone_input));
}

TEST(EngineRestart, CrashMidSweepIsRecoveredAndTheSweepGoesOn) {
  tavro::app::harness::Harness h(stand_in());
  h.install_engine();
  h.startup.settings.engine.fast_visits = 2;
  h.startup.settings.engine.max_visits = 6;
  h.startup.sgf = h.write_file("game.sgf", app::harness::record_of_moves(60));
  const auto deaths = h.data_dir / "starts";
  const auto input = h.data_dir / "input.log";
  // The first process dies after 40 answer lines; the second one lives.
  Scenario scenario(h.data_dir / "scenario.txt", "exit_after_answers 40\ndeath_counter " +
                                                     deaths.string() + "\ndie_times 1\ninput_log " +
                                                     input.string() + "\n");
  auto& a = h.start();
  ASSERT_TRUE(a.view().engine().has_engine);
  ASSERT_TRUE(h.frames_until([&] { return status_is_ready(a); }, std::chrono::seconds(20)));

  a.perform(Action::Sweep);
  ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Sweep);
  bool saw_restarting = false;
  std::size_t input_at_restart = 0;
  ASSERT_TRUE(h.frames_until(
      [&] {
        if (!saw_restarting && status_is_restarting(a)) {
          saw_restarting = true;
          input_at_restart = lines_in(input);
        }
        return saw_restarting && a.view().modes().mode == app::core::AnalysisMode::None;
      },
      std::chrono::seconds(60)));

  EXPECT_TRUE(saw_restarting);
  EXPECT_TRUE(status_is_ready(a));
  EXPECT_EQ(number_in(deaths), 2);  // one crash, one fresh start
  // The sweep ended by itself, not for an unanswered or refused query.
  ASSERT_GE(a.view().notices().count("files-mode-stopped"), 1U);
  EXPECT_EQ(a.view().notices().items().back().arg("reason"), "done");
  for (auto n : a.session().line()) EXPECT_GE(a.session().visits_of(n), 6U);
  // The fresh engine was asked about positions again (the board's among them).
  EXPECT_GT(lines_in(input), input_at_restart);
  EXPECT_GT(a.session().visits_of(a.view().current_node()), 0U);

  // Only nodes of the game hold answers.
  for (const auto& [node, analysis] : a.session().store().analyses)
    EXPECT_TRUE(a.view().game().is_attached(node));
}

TEST(EngineRestart, AnswersForARemovedNodeAreNotStored) {
  tavro::app::harness::Harness h(stand_in());
  h.install_engine();
  h.startup.settings.engine.fast_visits = 2;
  h.startup.settings.engine.max_visits = 4;
  h.startup.sgf = h.write_file("game.sgf", app::harness::record_of_moves(20));
  // A slow stand-in, so that the answers for the new node arrive after it is gone.
  Scenario scenario(h.data_dir / "scenario.txt", "visits_per_second 20\n");
  auto& a = h.start();
  ASSERT_TRUE(h.frames_until([&] { return status_is_ready(a); }, std::chrono::seconds(20)));
  const auto parent = a.view().current_node();
  a.play_at(game::Point{18, 18});
  const auto played = a.view().current_node();
  ASSERT_NE(played, parent);
  a.delete_current_node();
  ASSERT_FALSE(a.view().game().is_attached(played));
  // Let every answer in flight come back.
  h.frames_until([&] { return a.session().scheduler().in_flight_count() == 0; },
                 std::chrono::seconds(10));
  h.frames_until([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(a.session().store().analyses.count(played), 0U);
  for (const auto& [node, analysis] : a.session().store().analyses)
    EXPECT_TRUE(a.view().game().is_attached(node));
}

// A program that answers the version question with no version number is not used: it is ended,
// and the status names it; one that answers as KataGo does (a version without its revision, as
// some builds give) runs, and its version is shown without the placeholder.
TEST(EngineRestart, AProgramThatAnswersNoKataGoVersionIsNamedAndEnded) {
  const struct {
    const char* version;
    bool used;
  } cases[] = {{"banana", false}, {"1.17.2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    tavro::app::harness::Harness h(stand_in());
    Scenario s(h.data_dir.parent_path() / ("tavro-version-" + std::to_string(::getpid()) + ".txt"),
               std::string("version ") + c.version + "\n");
    h.install_engine();
    h.start();
    ASSERT_TRUE(h.frames_until([&] {
      const auto& st = h.app().view().engine().status;
      return status_is_ready(h.app()) ||
             (std::holds_alternative<app::core::engine_status::Failed>(st) &&
              !h.app().view().engine().has_engine);
    }));
    EXPECT_EQ(h.app().view().engine().has_engine, c.used);
    if (!c.used) {
      const auto& f = std::get<app::core::engine_status::Failed>(h.app().view().engine().status);
      EXPECT_EQ(f.text, h.app().view().settings().engine.executable->string() +
                            " did not answer as KataGo does");
      EXPECT_TRUE(f.path_problem);
      EXPECT_FALSE(h.app().view().engine().takes_work);
    } else {
      EXPECT_EQ(app::core::engine_stats_view(h.app().view()).version,
                std::optional<std::string>("1.17.2"));
    }
  }
}

// An engine that is ready before the App watches it (a launch that took long to return, as on a
// busy machine whose disk holds up the App's log) is shown ready and asked for the board's
// position, at the start and after a restart; one whose answer was no KataGo's is still named.
TEST(EngineRestart, AnEngineReadyBeforeTheAppWatchesItIsShownReadyAndAsked) {
  const struct {
    const char* version;
    bool used;
  } cases[] = {{"1.17.2", true}, {"banana", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    tavro::app::harness::Harness h(stand_in());
    h.install_engine();
    h.startup.sgf = h.write_file("game.sgf", app::harness::record_of_moves(20));
    const auto input = h.data_dir / "input.log";
    Scenario s(h.data_dir / "scenario.txt",
               "input_log " + input.string() + "\nversion " + c.version + "\n");
    auto launch = h.services.launch_engine;
    h.services.launch_engine = [launch](const app::engine_room::EngineBoot& boot) {
      auto launched = launch(boot);
      if (launched && *launched) {
        EXPECT_EQ(engine::wait_ready(**launched, std::chrono::seconds(60)), std::nullopt);
      }
      return launched;
    };
    auto& a = h.start();
    if (!c.used) {
      ASSERT_TRUE(
          h.frames_until([&] { return !a.view().engine().has_engine; }, std::chrono::seconds(60)));
      EXPECT_TRUE(
          std::get<app::core::engine_status::Failed>(a.view().engine().status).path_problem);
      continue;
    }
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start == 0 ? "the start" : "a restart");
      if (start == 1) {
        std::filesystem::remove(input);
        a.apply(app::engine_room::RestartEngine{});
      }
      ASSERT_TRUE(h.frames_until([&] { return status_is_ready(a); }, std::chrono::seconds(60)));
      // The ready probe, then the board's position.
      EXPECT_TRUE(h.frames_until([&] { return lines_in(input) >= 2; }, std::chrono::seconds(60)));
    }
  }
}

// A board larger than the engine reads: the engine's refusal names its limit, the program says so
// once for the game, and the position is not asked again and again.
TEST(EngineRestart, ABoardLargerThanTheEngineReadsIsSaidOnce) {
  tavro::app::harness::Harness h(stand_in());
  h.install_engine();
  h.startup.sgf = h.write_file("big.sgf", "(;GM[1]FF[4]SZ[21];B[aa];W[bb];B[cc])");
  h.start();
  ASSERT_TRUE(
      h.frames_until([&] { return h.app().view().notices().count("files-board-too-large") > 0; }));
  for (int i = 0; i < 20; ++i) {
    h.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(h.app().view().notices().count("files-board-too-large"), 1U);
  EXPECT_TRUE(h.logs->contains("Must provide an integer from 2 to 19"));
}

// A model file the engine cannot read (random bytes, a gzip of random bytes) ends the stand-in as
// it ends KataGo, at its start: the status names the file with the engine's words for what is
// wrong, not the death of a process, and the engine is not started again and again with it.
TEST(EngineRestart, AModelTheEngineCannotReadIsNamed) {
  std::mt19937 noise(57);
  std::string bytes(4096, '\0');
  for (auto& b : bytes) b = static_cast<char>(noise() & 0xff);
  bytes[0] = '\x07';  // no gzip magic by chance
  const struct {
    const char* name;
    bool gzip;
  } cases[] = {{"random bytes", false}, {"gzip of random bytes", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tavro::app::harness::Harness h(stand_in());
    h.install_engine();
    const auto model = *h.startup.settings.engine.model;
    if (c.gzip) {
      gzFile f = gzopen(model.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      gzwrite(f, bytes.data(), static_cast<unsigned>(bytes.size()));
      gzclose(f);
    } else {
      std::ofstream(model, std::ios::binary | std::ios::trunc) << bytes;
    }
    const auto starts = h.data_dir / "starts";
    Scenario s(h.data_dir / "scenario.txt", "death_counter " + starts.string() + "\n");
    h.start();
    ASSERT_TRUE(h.frames_until([&] { return !h.app().view().engine().has_engine; }));
    const auto* f = std::get_if<app::core::engine_status::Failed>(&h.app().view().engine().status);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->text, model.string() + " could not be read as a model (could not parse the " +
                           "model's header)");
    EXPECT_TRUE(f->path_problem);
    EXPECT_FALSE(h.app().view().engine().takes_work);
    // Later reports of the engine put aside change nothing; it is not started again.
    h.frames_until([] { return false; }, std::chrono::milliseconds(800));
    EXPECT_EQ(std::get<app::core::engine_status::Failed>(h.app().view().engine().status).text,
              f->text);
    EXPECT_LE(number_in(starts), 2);  // its own restart may have begun before it was put aside
    EXPECT_EQ(h.app().view().notices().count("files-engine-failed"), 0U);
  }
}
