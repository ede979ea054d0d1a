// The engine's events and every other background result reach the App's handlers; late results of
// a replaced boot or resolution are dropped; a restart shows "restarting" and plans the board again
// only once the fresh engine is ready.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using tavro::app::harness::Harness;
namespace ue = runtime::ui_event;
namespace es = engine::state;

namespace {

bool is_restarting(const app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Restarting>(a.view().engine().status);
}
bool is_ready(const app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Ready>(a.view().engine().status);
}

struct Started {
  Harness h;
  explicit Started(std::size_t moves = 20) {
    h.install_engine();
    h.startup.sgf = h.write_file("g.sgf", app::harness::record_of_moves(moves));
    h.start();
  }
  app::core::Inside& a() { return h.app(); }
};

// The panel's command for a sample; true when one was taken (the history grew by it).
bool sampled(app::core::Inside& a) {
  const auto before = a.view().engine().stats.history().size();
  a.apply(app::engine_room::SampleEngineStats{});
  return a.view().engine().stats.history().size() == before + 1;
}

// The log lines written while one event was handled.
std::vector<std::string> lines_for(tavro::app::harness::Harness& h, runtime::UiEvent e) {
  const auto before = h.logs->lines().size();
  if (auto* saved = std::get_if<ue::RecordSaved>(&e)) saved->path = h.data_dir / "saved.sgf";
  h.post(std::move(e));
  std::vector<std::string> out;
  const auto all = h.logs->lines();
  for (auto i = before; i < all.size(); ++i) out.push_back(all[i].second);
  return out;
}

bool any_has(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

// Results whose jobs nothing in the App starts yet: they are dropped with that reason. Every other
// variant must reach a handler of its own.
const std::set<std::string> NO_JOB_YET = {"SetupLaneTwo",       "SetupJobReport", "SetupProgress",
                                          "SmokeTestResult",    "SetupCheck",     "RemovalDone",
                                          "ServerRecordLoaded", "CoachAnswered",  "ServerUpdate"};

template <std::size_t... I>
void post_each(tavro::app::harness::Harness& h, std::index_sequence<I...>) {
  auto one = [&](runtime::UiEvent e) {
    const std::string name(runtime::event_name(e));
    SCOPED_TRACE(name);
    const auto lines = lines_for(h, std::move(e));
    EXPECT_FALSE(any_has(lines, "left to its handler"));
    const bool dropped = any_has(
        lines, "background result dropped event=" + name + " reason=no job of the App posts it");
    EXPECT_EQ(dropped, NO_JOB_YET.contains(name));
  };
  (one(runtime::UiEvent(std::in_place_index<I>)), ...);
}

}  // namespace

TEST(EngineDispatch, EveryEventReachesAHandler) {
  Started s;
  post_each(s.h, std::make_index_sequence<std::variant_size_v<runtime::UiEvent>>{});
  s.h.frame();
  // UpdateCheckDone: even an answer without results counts as a check made.
  EXPECT_TRUE(s.a().view().settings().update.last_check.has_value());
  EXPECT_FALSE(s.h.logs->contains("EngineRestarting"));
  EXPECT_TRUE(s.a().view().questions().requests().raise_window);  // LaunchReceived: Show
  EXPECT_TRUE(s.a().view().game().is_attached(s.a().view().current_node()));
}

TEST(EngineDispatch, RecordFileResultsShowTheirNotices) {
  struct Case {
    const char* name;
    runtime::UiEvent event;
    const char* notice;  // nullptr: none
    tavro::notices::NoticeKind level;
    const char* arg;  // the notice's argument and its value
    const char* value;
    const char* log;  // a log line the handler writes, or nullptr
  };
  const Case cases[] = {
      {"copied", ue::GameCopied{runtime::Outcome<std::size_t>(1234), {}, false},
       "files-game-copied", tavro::notices::NoticeKind::Info, "bytes", "1234", nullptr},
      {"copy failed", ue::GameCopied{std::unexpected(std::string("disk full")), {}, false},
       "files-game-copy-failed", tavro::notices::NoticeKind::Error, "error", "disk full", nullptr},
      {"settings written", ue::SettingsSaved{}, nullptr, {}, nullptr, nullptr, nullptr},
      {"settings not written", ue::SettingsSaved{std::unexpected(std::string("read-only"))},
       "files-settings-save-failed", tavro::notices::NoticeKind::Error, "error", "read-only",
       nullptr},
      {"feedback game not written",
       ue::FeedbackGameWritten{std::unexpected(std::string("no space"))},
       "files-feedback-game-failed", tavro::notices::NoticeKind::Error, "error", "no space",
       nullptr},
      {"feedback game written",
       ue::FeedbackGameWritten{std::string("(;)")},
       nullptr,
       {},
       nullptr,
       nullptr,
       "event=FeedbackGameWritten reason=nothing waits for it"},
      {"listing",
       ue::FolderListed{3, nullptr},
       nullptr,
       {},
       nullptr,
       nullptr,
       "event=FolderListed reason=its window is closed"},
      {"preview",
       ue::PreviewLoaded{"/tmp/a.sgf", nullptr},
       nullptr,
       {},
       nullptr,
       nullptr,
       "event=PreviewLoaded reason=its window is closed"},
      {"another lane",
       ue::SetupLaneOne{7, std::string()},
       nullptr,
       {},
       nullptr,
       nullptr,
       "event=SetupLaneOne reason=a lane the App did not open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    const auto before = s.a().view().notices().items().size();
    const auto lines = lines_for(s.h, c.event);
    if (c.log) {
      EXPECT_TRUE(any_has(lines, c.log));
    }
    if (!c.notice) {
      EXPECT_EQ(s.a().view().notices().items().size(), before);
      continue;
    }
    ASSERT_EQ(s.a().view().notices().items().size(), before + 1);
    const auto& n = s.a().view().notices().items().back();
    EXPECT_EQ(n.text.message, c.notice);
    EXPECT_EQ(n.kind, c.level);
    EXPECT_EQ(n.arg(c.arg), c.value);
  }
  // A bug report whose game could not be written keeps its window open.
  Started s;
  s.h.post(ue::FeedbackGameWritten{std::unexpected(std::string("no space"))});
  EXPECT_TRUE(s.a().view().questions().flags().feedback);
}

TEST(EngineDispatch, BootReportsAreGuardedByGeneration) {
  struct Case {
    const char* name;
    bool current_generation;
    bool after_death;  // a time-out that follows a death of the same boot
    std::size_t notices;
    bool failed;
  };
  const Case cases[] = {
      {"current boot fails", true, false, 1, true},
      {"replaced boot", false, false, 0, false},
      {"time-out after a death", true, true, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    const auto gen = s.a().view().engine().boot_generation;
    s.h.engine_state(es::Ready{});
    s.h.frame();
    ASSERT_TRUE(is_ready(s.a()));
    if (c.after_death) s.h.post(ue::EngineBootTimeout{"engine died (exit status: 1)", gen});
    s.h.post(
        ue::EngineBootTimeout{"engine did not become ready in time (Starting { phase: Tuning })",
                              c.current_generation ? gen : gen + 7});
    EXPECT_EQ(s.a().view().notices().count("files-engine-failed"), c.notices);
    EXPECT_EQ(
        std::holds_alternative<app::core::engine_status::Failed>(s.a().view().engine().status),
        c.failed);
    if (!c.current_generation) {
      EXPECT_TRUE(s.h.logs->contains("boot report for a replaced engine ignored: "));
    }
  }
}

TEST(EngineDispatch, StartLinesKeepTheNewestTwenty) {
  Started s;
  s.h.post(ue::EnginePhase{"LoadingModel"});  // a phase, not a line of output
  for (int i = 0; i < 25; ++i) s.h.post(ue::EnginePhase{"line " + std::to_string(i)});
  const auto& lines = s.a().view().engine().start_lines;
  ASSERT_EQ(lines.size(), 20U);
  EXPECT_EQ(lines.front(), "line 5");
  EXPECT_EQ(lines.back(), "line 24");
}

TEST(EngineDispatch, NewestResolutionWins) {
  Started s;
  s.a().apply(app::engine_room::BeginResolution{});
  const auto first = s.a().view().engine().resolution_generation;
  s.a().apply(app::engine_room::BeginResolution{});
  const auto second = s.a().view().engine().resolution_generation;
  ASSERT_NE(first, second);
  s.h.post(ue::EngineResolved{std::string("newest"), second});
  s.h.post(ue::EngineResolved{std::string("older"), first});
  ASSERT_TRUE(s.a().view().engine().resolution.has_value());
  EXPECT_EQ(**s.a().view().engine().resolution, "newest");
}

TEST(EngineDispatch, RestartNoticeShowsRestartingAndReplansOnReady) {
  Started s;
  s.h.engine_state(es::Ready{});
  s.h.frame();
  s.h.answer_all(30);
  s.h.frame();
  const auto board = s.a().view().current_node();

  // The engine layer reports the death, restarts the process and says so.
  s.h.engine->set_state(es::Starting{engine::StartPhase::Launching});
  s.h.post(ue::EngineRestarting{});
  EXPECT_TRUE(is_restarting(s.a()));
  s.a().session().scheduler().on_engine_event(engine::event::Restarted{});
  const auto sent_before_ready = s.h.queries().size();
  s.h.frame();
  s.h.post(ue::EngineReady{});  // the watcher's report may come first: status only
  s.h.engine->set_state(es::Starting{engine::StartPhase::LoadingModel});
  s.h.post(ue::EnginePhase{"LoadingModel"});
  EXPECT_TRUE(is_restarting(s.a()));
  EXPECT_EQ(s.h.queries().size(), sent_before_ready);

  // Ready through the scheduler, after its reset: the board is planned again.
  s.h.engine_state(es::Ready{});
  s.h.frame();
  EXPECT_TRUE(is_ready(s.a()));
  ASSERT_GT(s.h.queries().size(), sent_before_ready);
  EXPECT_EQ(s.a().view().current_node(), board);
  EXPECT_FALSE(s.h.in_flight_ids().empty());
}

TEST(EngineDispatch, SweepWaitsWhileTheEngineStartsAgain) {
  Started s(30);
  s.h.engine_state(es::Ready{});
  s.h.frame();
  s.a().perform(keymap::Action::Sweep);
  ASSERT_EQ(s.a().view().modes().mode, app::core::AnalysisMode::Sweep);
  const auto asked = s.h.in_flight_ids();
  ASSERT_FALSE(asked.empty());
  s.h.engine->set_state(es::Starting{engine::StartPhase::Launching});
  s.a().session().scheduler().on_engine_event(engine::event::Restarted{});
  const auto sent = s.h.queries().size();
  for (int i = 0; i < 3; ++i) s.h.frame();
  EXPECT_EQ(s.h.queries().size(), sent);  // nothing sent to a process that is not there
  EXPECT_EQ(s.a().view().modes().mode, app::core::AnalysisMode::Sweep);
  // The engine layer sends the sweep's queries to the fresh process again: they stay in flight
  // and their answers, when they come, carry the sweep on.
  EXPECT_EQ(s.h.in_flight_ids(), asked);
  s.h.engine_state(es::Ready{});
  s.h.frame();
  s.h.answer_all(30);
  s.h.frame();
  EXPECT_GT(s.h.queries().size(), sent);
  EXPECT_EQ(s.a().view().modes().mode, app::core::AnalysisMode::Sweep);
  EXPECT_EQ(s.a().view().notices().count("files-mode-stopped"), 0U);
}

TEST(EngineDispatch, RestartEngineBootsAgainWithTheNextGeneration) {
  Started s;
  s.h.engine_state(es::Ready{});
  s.h.frame();
  const auto gen = s.a().view().engine().boot_generation;
  const auto launches = s.h.launches;
  const auto board = s.a().view().current_node();
  s.a().apply(app::engine_room::RestartEngine{});
  EXPECT_EQ(s.h.launches, launches + 1);
  EXPECT_EQ(s.a().view().engine().boot_generation, gen + 1);
  EXPECT_EQ(s.a().view().current_node(), board);
  EXPECT_FALSE(s.h.in_flight_ids().empty());
  // A report of the first boot no longer counts.
  s.h.post(ue::EngineBootTimeout{"engine died (signal 9)", gen});
  EXPECT_EQ(s.a().view().notices().count("files-engine-failed"), 0U);
}

TEST(EngineBoot, LaunchCarriesTheTunedConfiguration) {
  tavro::app::harness::Harness h;
  h.install_engine();
  h.startup.settings.engine.cache_memory_mb = 512;  // below the floor: 1 GiB, power 18
  h.startup.settings.engine.launch_options = {{"numSearchThreads", "4"}, {"nnMaxBatchSize", "8"}};
  std::optional<app::engine_room::EngineBoot> seen;
  auto inner = h.services.launch_engine;
  h.services.launch_engine = [&](const app::engine_room::EngineBoot& b) {
    seen = b;
    return inner(b);
  };
  h.start();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->cache_power, 18U);
  ASSERT_EQ(seen->launch_options.size(), 2U);
  EXPECT_EQ(seen->launch_options.front().first, "nnMaxBatchSize");  // key order
  EXPECT_EQ(seen->program, *h.startup.settings.engine.executable);
  EXPECT_EQ(h.app().view().engine().launch_config.cache_power, 18U);
  // Once ready, the engine in use is described for the crash reports: the settings name it.
  h.engine_state(es::Ready{});
  h.frame();
  ASSERT_TRUE(h.app().view().engine().description);
  EXPECT_EQ(h.app().view().engine().description->origin, "custom");
  EXPECT_EQ(h.app().view().engine().description->model,
            std::optional<std::string>("test-model.bin.gz"));
}

TEST(EngineBoot, NothingInstalledGivesTheNullEngineAndNoNotice) {
  tavro::app::harness::Harness h;
  h.start();
  EXPECT_FALSE(h.app().view().engine().has_engine);
  // The First Run prompt (or, after Not now, the indicator) says so: no notice besides.
  EXPECT_EQ(h.app().view().notices().count("wizard-no-engine-available"), 0U);
  EXPECT_EQ(h.launches, 0U);
}

TEST(EngineBoot, AnUnreadableBundleIsReportedOnceAndRecordedAsTried) {
  tavro::app::harness::Harness h;
  auto program = h.write_file("opt/tavro/tavro", "");
  h.write_file(
      "opt/tavro/bundled/bundle.json",
      R"({"channel":"stable","katago_tag":"v1.16.0-tavro.1","engines":[],"model":"kata1-b18"})");
  h.services.program_path = program;
  std::vector<std::string> reports;
  h.services.engine_failure = [&](app::analysis::EngineFailure f) {
    reports.emplace_back(f.stage);
  };
  h.start();
  EXPECT_TRUE(h.logs->contains("the bundled engine could not be read: "));
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports.front(), "verify");
  EXPECT_EQ(h.app().view().settings().update.bundle_tried,
            std::optional<std::string>("v1.16.0-tavro.1"));
  EXPECT_EQ(h.app().view().engine().flow, app::core::EngineFlow::EngineSetup);
}

TEST(EngineStats, SamplesAtMostEvery250msAndStartAfreshWithAFreshEngine) {
  Started s;
  s.h.engine_state(es::Ready{});
  s.h.frame();
  EXPECT_TRUE(sampled(s.a()));
  EXPECT_FALSE(sampled(s.a()));  // a second caller in the same frame
  s.h.advance(std::chrono::milliseconds(250));
  EXPECT_TRUE(sampled(s.a()));
  ASSERT_EQ(s.a().view().engine().stats.history().size(), 2U);
  const auto& newest = s.a().view().engine().stats.history().back();
  EXPECT_EQ(newest.in_flight, s.a().session().scheduler().in_flight_count());
  EXPECT_GT(newest.in_flight, 0U);
  EXPECT_EQ(newest.queued, 0U);  // the whole short line is in flight
  EXPECT_EQ(engine_stats_view(s.a().view()).state, "Ready");
  // Ready again (a restart): the history of the old process is dropped.
  s.h.engine_state(es::Ready{});
  s.h.frame();
  EXPECT_TRUE(s.a().view().engine().stats.history().empty());
}

// An engine ended for answering nothing is worded as such, in the failed status and in the
// restarting status that follows, not in the engine layer's own words.
TEST(EngineDispatch, AnEngineThatStoppedAnsweringIsSaidSo) {
  const std::string words = "it answered nothing for a long time and was ended";
  {
    Started s;
    s.h.engine_state(es::Ready{});
    s.h.frame();
    const es::Dead dead{"engine stopped answering", engine::DeathCause::NotAnswering};
    s.h.engine->set_state(dead);
    s.h.engine_state(dead);
    s.h.frame();
    const auto* failed =
        std::get_if<app::core::engine_status::Failed>(&s.a().view().engine().status);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->text, words);
  }
  {
    // Dead and at once starting again: the restart's reason is the silence.
    Started s;
    s.h.engine_state(es::Ready{});
    s.h.frame();
    s.h.engine_state(es::Dead{"engine stopped answering", engine::DeathCause::NotAnswering});
    s.h.engine->set_state(es::Starting{engine::StartPhase::Launching});
    s.h.engine_state(es::Starting{engine::StartPhase::Launching});
    s.a().session().scheduler().on_engine_event(engine::event::Restarted{});
    s.h.frame();
    const auto* restarting =
        std::get_if<app::core::engine_status::Restarting>(&s.a().view().engine().status);
    ASSERT_NE(restarting, nullptr);
    EXPECT_EQ(restarting->earlier, words);
  }
}
