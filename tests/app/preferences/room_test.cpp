// The preferences room on its own: a session over an empty game and a stand-in engine that takes
// nothing, with the needs made here; no App. A change of the budgets is noticed once and asks for
// them in force, a change of the classes reaches the session's configuration with the running
// mode, a number that is not finite goes back to its default, the Zoom step, and the record and
// the keymap replaced.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/preferences/preferences.h"
#include "engine/null_engine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "keymap/keymap.h"

using namespace tavro;
using app::preferences::Preferences;

namespace {

struct Room {
  std::unique_ptr<app::session::AnalysisSession> session;
  app::session::Document document;
  engine::RunningMode running_mode = engine::RunningMode::None;
  // "budgets", "review": what the room asked of the rest, in order.
  std::vector<std::string> asked;
  Preferences prefs;

  Room() {
    auto [scheduler, updates] =
        engine::Scheduler::create_detached(engine::NullEngine::create("no engine here"));
    session = std::make_unique<app::session::AnalysisSession>(
        game::Game::create(9, 9, game::RuleSet{}, 6.5), std::move(scheduler),
        app::session::AnalysisConfig{});
    prefs.start(settings::Settings{});
    prefs.mark_analysis_applied();
  }
  app::preferences::Needs needs() {
    return app::preferences::Needs{
        .session = *session,
        .document = document,
        .running_mode = running_mode,
        .apply_budgets = [this] { asked.emplace_back("budgets"); },
        .mark_review_stale = [this] { asked.emplace_back("review"); },
    };
  }
  bool check() { return prefs.apply_settings_changes(needs()); }
};

}  // namespace

TEST(PreferencesRoom, AChangeTheAnalysisReadsIsTakenOnceWithWhatItAsksFor) {
  struct Case {
    const char* name;
    void (*change)(settings::Settings&);
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"visits", [](auto& s) { s.engine.max_visits = 77; }, {"budgets", "review"}},
      {"time", [](auto& s) { s.engine.max_time = 2.5; }, {"budgets", "review"}},
      {"query options",
       [](auto& s) {
         s.engine.query_options = {{"numSearchThreads", "8"}};
       },
       {"budgets", "review"}},
      {"findings target", [](auto& s) { s.analysis.findings_target = 3; }, {"review"}},
      {"class name", [](auto& s) { s.analysis.class_names[0] = "Oops"; }, {"review"}},
      {"a setting the analysis does not read", [](auto& s) { s.display.candidate_count = 7; }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Room r;
    r.prefs.change_settings(c.change);
    EXPECT_EQ(r.check(), !c.asked.empty());
    EXPECT_EQ(r.asked, c.asked);
    EXPECT_EQ(r.document.view_changed, !c.asked.empty());
    r.asked.clear();
    EXPECT_FALSE(r.check());  // taken once
    EXPECT_TRUE(r.asked.empty());
  }
}

TEST(PreferencesRoom, TheClassesReachTheSessionWithTheRunningMode) {
  Room r;
  r.running_mode = engine::RunningMode::AnalyzeDeeper;
  r.prefs.change_settings([](settings::Settings& s) {
    s.analysis.findings_target = 4;
    s.analysis.analyze_on_load = false;
  });
  ASSERT_TRUE(r.check());
  EXPECT_EQ(r.session->config().findings.findings_target, 4U);
  EXPECT_FALSE(r.session->config().analyze_line);
  EXPECT_EQ(r.session->config().mode, engine::RunningMode::AnalyzeDeeper);
  // Asked again (a change of the running mode): the report is made again even when nothing of the
  // configuration changed.
  r.asked.clear();
  r.document.view_changed = false;
  r.prefs.apply_class_settings(r.needs());
  EXPECT_EQ(r.asked, std::vector<std::string>{"review"});
  EXPECT_TRUE(r.document.view_changed);
  EXPECT_EQ(r.session->config().mode, engine::RunningMode::AnalyzeDeeper);
}

TEST(PreferencesRoom, ANumberThatIsNotFiniteGoesBackToItsDefault) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  {
    Room r;
    r.prefs.change_settings([&](settings::Settings& s) { s.engine.max_time = NaN; });
    // Put back before the comparison: the default again is no change.
    EXPECT_FALSE(r.check());
    EXPECT_EQ(r.prefs.settings().engine.max_time, settings::EngineSection{}.max_time);
  }
  {
    Room r;
    r.prefs.change_settings([&](settings::Settings& s) { s.analysis.thresholds[1] = NaN; });
    EXPECT_FALSE(r.check());
    EXPECT_EQ(r.prefs.settings().analysis.thresholds, settings::AnalysisSection{}.thresholds);
  }
  // A record the App starts with is repaired too.
  settings::Settings start;
  start.analysis.highlight_margin = std::numeric_limits<double>::infinity();
  Preferences prefs;
  prefs.start(start);
  EXPECT_EQ(prefs.settings().analysis.highlight_margin,
            settings::AnalysisSection{}.highlight_margin);
}

TEST(PreferencesRoom, ZoomStepsTheInterfaceScale) {
  Preferences prefs;
  prefs.set_interface_scale(1.02F);
  prefs.zoom(1);
  EXPECT_NEAR(prefs.settings().display.interface_scale, 1.05F, 1e-6);
  prefs.set_interface_scale(std::nanf(""));
  prefs.zoom(-1);
  EXPECT_NEAR(prefs.settings().display.interface_scale, 0.95F, 1e-6);
  for (int i = 0; i < 60; ++i) prefs.zoom(1);
  EXPECT_NEAR(prefs.settings().display.interface_scale, 3.0F, 1e-6);
  prefs.zoom(std::nullopt);
  EXPECT_FLOAT_EQ(prefs.settings().display.interface_scale, 1.0F);
}

TEST(ZoomScale, StepsOfFivePercentWithinLimits) {
  struct Case {
    float scale;
    std::optional<int> step;
    float expected;
  } cases[] = {
      {1.02F, 1, 1.05F},           {3.0F, 1, 3.0F},           {0.5F, -1, 0.5F},  {1.0F, -1, 0.95F},
      {2.37F, std::nullopt, 1.0F}, {std::nanf(""), 1, 1.05F}, {1e30F, -1, 3.0F}, {-4.0F, 1, 0.5F},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(app::preferences::zoom_scale(c.scale, c.step), c.expected, 1e-6) << c.scale;
  }
}

TEST(PreferencesRoom, ReplaceSettingsPutsTheWholeRecordInPlace) {
  Room r;
  settings::Settings next;
  next.display.language = "de";
  next.engine.max_visits = 1234;
  r.prefs.apply(app::preferences::ReplaceSettings{next});
  EXPECT_EQ(r.prefs.settings(), next);
  // The analysis takes it at the frame's check, once.
  EXPECT_TRUE(r.check());
  EXPECT_EQ(r.asked, (std::vector<std::string>{"budgets", "review"}));
  EXPECT_FALSE(r.check());
  // The keymap is the one handed over, not worked out from the record here.
  settings::KeysSection keys;
  keys.custom["zoom_in"] = {"Ctrl+F9"};
  const keymap::Keymap map = keymap::Keymap::from_settings(keys);
  r.prefs.set_keymap(map);
  EXPECT_EQ(r.prefs.keymap().chords_of(keymap::Action::ZoomIn),
            map.chords_of(keymap::Action::ZoomIn));
}
