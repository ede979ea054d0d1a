// A settings change reaches the analysis: the frame's check hands new budgets to the scheduler and
// a new configuration to the session; a change elsewhere leaves both alone; a number that is no
// number goes back to its default instead of into a query or into settings.json.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/core/test_util.h"
#include "app/harness/harness.h"
#include "settings/settings_file.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

namespace {
// Loading a quiet NaN raises no floating-point exception. It also compares unequal to itself,
// which is why a plain old-against-new comparison would report a change on every check.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A running App on a 12-move game with the engine installed. The engine and the record are set
// before start(), and one frame runs before the test body, so the check has already seen the
// start-up settings and what it finds later comes from the test's own change.
struct Started {
  Harness h;
  Started() {
    h.install_engine();
    h.startup.sgf = h.write_file("g.sgf", app::harness::record_of_moves(12));
    h.start();
    h.frame();
  }
  app::core::Inside& a() { return h.app(); }
  // The frame's check of the settings the analysis reads, as the App's frame makes it.
  bool apply_settings_changes() {
    return a().preferences().apply_settings_changes(a().preferences_needs());
  }
  // The queries sent when the board steps back once after the frame has seen the change.
  std::vector<std::string> next_queries() {
    // The frame applies the pending change before the count is taken, so queries sent by the frame
    // itself stay out of the result and the rest come from the step back.
    h.frame();
    const auto from = h.queries().size();
    a().perform(Action::StepBack);
    // The list is copied so that begin() and end() below belong to the same vector.
    auto all = h.queries();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }
};

// Whether some line holds the key and value (a whole JSON value: "1" does not match "100").
bool any_field(const std::vector<std::string>& lines, const std::string& field) {
  for (const auto& l : lines) {
    // A value in the middle of an object is followed by a comma, the last one by a brace. An empty
    // field accepts the first line, yet an empty list still gives false. The match needs JSON
    // written without spaces.
    if (field.empty() || l.find(field + ",") != std::string::npos ||
        l.find(field + "}") != std::string::npos)
      return true;
  }
  return false;
}
}  // namespace

TEST(SettingsChanges, ClassSettingsReachTheSessionOnTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(settings::AnalysisSection&)> change;
    // Reads the session's configuration, not the settings, so it shows that the value was carried
    // across.
    std::function<bool(const app::session::AnalysisConfig&)> seen;
  };
  // Each new value must differ from what a fresh session holds, because the loop first expects
  // seen to be false.
  const Case cases[] = {
      {"thresholds", [](auto& s) { s.thresholds = {10, 5, 2, 1, 0.5, 0}; },
       [](const auto& c) { return c.classes.thresholds.front() == 10.0; }},
      {"class name", [](auto& s) { s.class_names[0] = "Oops"; },
       [](const auto& c) { return c.classes.names.front() == "Oops"; }},
      {"findings target", [](auto& s) { s.findings_target = 3; },
       [](const auto& c) { return c.findings.findings_target == 3U; }},
      {"floor class", [](auto& s) { s.findings_floor_class = 1; },
       [](const auto& c) { return c.findings.findings_floor_class == 1U; }},
      {"highlight margin", [](auto& s) { s.highlight_margin = 1.25; },
       [](const auto& c) { return c.findings.highlight_margin == 1.25; }},
      {"prior rank", [](auto& s) { s.highlight_prior_rank = 2; },
       [](const auto& c) { return c.findings.highlight_prior_rank == 2U; }},
      {"whole line", [](auto& s) { s.analyze_on_load = false; },
       [](const auto& c) { return !c.analyze_line; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new App for each case, so that no earlier change can satisfy a later one.
    Started s;
    s.a().change_settings([&](auto& st) { c.change(st.analysis); });
    // change_settings alone leaves the session as it was; the configuration moves only when the
    // check runs.
    EXPECT_FALSE(c.seen(s.a().session().config()));
    EXPECT_TRUE(s.apply_settings_changes());
    EXPECT_TRUE(c.seen(s.a().session().config()));
    EXPECT_TRUE(s.a().view().document().view_changed);
    EXPECT_FALSE(s.apply_settings_changes());  // applied once
  }
}

TEST(SettingsChanges, AnUnrelatedChangeLeavesTheAnalysisAlone) {
  Started s;
  // A copy taken before the changes, so the comparison at the end is against the old values.
  const auto budgets = s.a().session().scheduler().budgets();
  s.a().change_settings([](auto& st) { st.display.candidate_count = 7; });
  s.a().change_settings([](auto& st) { st.ui.autoplay_interval_ms = 300; });
  EXPECT_FALSE(s.apply_settings_changes());
  EXPECT_EQ(s.a().session().scheduler().budgets(), budgets);
}

TEST(SettingsChanges, TheRunningModeStaysInTheSessionConfig) {
  Started s;
  // The mode is set by a command, not by a setting. A configuration rebuilt from the settings
  // alone would lose it.
  s.a().perform(Action::Deeper);
  ASSERT_EQ(s.a().view().modes().mode, app::core::AnalysisMode::Deeper);
  s.a().change_settings([](auto& st) { st.analysis.findings_target = 4; });
  s.h.frame();
  // Proves the new configuration did arrive; without this the mode below could be right merely
  // because nothing was applied.
  EXPECT_EQ(s.a().session().config().findings.findings_target, 4U);
  EXPECT_EQ(s.a().session().config().mode, engine::RunningMode::AnalyzeDeeper);
}

TEST(SettingsChanges, BudgetChangesGoWithTheNextQuery) {
  Started s;
  // Two separate changes before a single frame: the next query must carry both.
  s.a().change_settings([](auto& st) { st.engine.max_visits = 77; });
  s.a().change_settings([](auto& st) { st.engine.max_time = 3.5; });
  const auto sent = s.next_queries();
  EXPECT_TRUE(any_field(sent, "\"maxVisits\":77"));
  EXPECT_TRUE(any_field(sent, "\"maxTime\":3.5"));
  EXPECT_EQ(s.a().session().scheduler().budgets().max_visits, 77U);
}

// Values no settings window should produce: the query carries the default or the nearest limit,
// the settings hold a number again, and the file written from them reads back.
TEST(SettingsChanges, NumbersOutOfRangeGiveDefaultsOrLimits) {
  struct Case {
    const char* name;
    // Takes the whole settings, as the cases reach into both the engine and the analysis sections.
    std::function<void(settings::Settings&)> change;
    std::string field;  // in the next query (empty: any query)
    std::function<bool(const settings::Settings&)> kept;
  };
  // Two outcomes are told apart. A NaN or infinity is replaced in the settings too: a max_time of
  // NaN becomes 8.0 in both places. A finite number out of range is limited only on its way out:
  // -3 is sent as 0.1 while the settings keep -3.
  const Case cases[] = {
      {"time NaN", [](auto& s) { s.engine.max_time = NaN; }, "\"maxTime\":8.0",
       [](const auto& s) { return s.engine.max_time == 8.0; }},
      {"time infinite", [](auto& s) { s.engine.max_time = INF; }, "\"maxTime\":8.0",
       [](const auto& s) { return s.engine.max_time == 8.0; }},
      {"time negative", [](auto& s) { s.engine.max_time = -3; }, "\"maxTime\":0.1",
       [](const auto& s) { return s.engine.max_time == -3.0; }},
      {"noise NaN", [](auto& s) { s.engine.wide_root_noise = NaN; }, "\"wideRootNoise\":0.04",
       [](const auto& s) { return s.engine.wide_root_noise == 0.04; }},
      {"noise negative", [](auto& s) { s.engine.wide_root_noise = -1; }, "\"wideRootNoise\":0.0",
       [](const auto& s) { return s.engine.wide_root_noise == -1.0; }},
      {"report interval NaN", [](auto& s) { s.engine.report_every = NaN; },
       "\"reportDuringSearchEvery\":0.2",
       [](const auto& s) { return s.engine.report_every == 0.2; }},
      {"no visits", [](auto& s) { s.engine.max_visits = 0; }, "\"maxVisits\":1",
       [](const auto& s) { return s.engine.max_visits == 0U; }},
      {"threshold NaN", [](auto& s) { s.analysis.thresholds = {12, NaN, 3, 1.5, 0.5, 0}; }, "",
       [](const auto& s) {
         // The defaults are copied into a vector, the type the settings hold, so that the whole
         // lists can be compared.
         return s.analysis.thresholds == std::vector<double>(settings::DEFAULT_THRESHOLDS.begin(),
                                                             settings::DEFAULT_THRESHOLDS.end());
       }},
      {"margin NaN", [](auto& s) { s.analysis.highlight_margin = NaN; }, "",
       [](const auto& s) { return s.analysis.highlight_margin == 3.0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    s.a().change_settings([&](auto& st) { c.change(st); });
    const auto sent = s.next_queries();
    // Needed before the checks below: the loop over the queries would pass on an empty list
    // without testing anything.
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(any_field(sent, c.field));
    EXPECT_TRUE(c.kept(s.a().view().settings()));
    // JSON has no way to write NaN or infinity, so one left in the settings could not make the
    // round trip as a number.
    EXPECT_TRUE(
        settings::from_json_text(settings::to_json_text(s.a().view().settings())).has_value());
    EXPECT_FALSE(s.apply_settings_changes());  // repaired once, not every frame
    // A JSON writer commonly puts null where a number is not finite, so the word must appear
    // nowhere in a query.
    for (const auto& q : sent) EXPECT_EQ(q.find("null"), std::string::npos) << q;
  }
}

TEST(SettingsChanges, ANegativeVisitCountInTheFileGivesTheDefaultsAndANotice) {
  // Started is not used here, since it starts the App before other settings could be put in place.
  tavro::app::harness::Harness h;
  const auto file = h.write_file("settings.json", R"({"engine":{"max_visits":-5}})");
  auto loaded = settings::load(file);
  ASSERT_FALSE(loaded.warnings.empty());
  EXPECT_EQ(loaded.settings.engine.max_visits, 500U);
  // The loaded settings and their warnings are both handed over before start(). The experience is
  // set after this assignment, which would otherwise overwrite it.
  h.startup.settings = loaded.settings;
  h.startup.settings.ui.experience = settings::Experience::Advanced;
  h.startup.warnings = loaded.warnings;
  h.install_engine();
  h.start();
  // The problem is reported once, under the settings' own notice and not the one for files read
  // with warnings.
  EXPECT_EQ(h.app().view().notices().count("files-settings-problems"), 1U);
  EXPECT_EQ(h.app().view().notices().count("files-read-with-warnings"), 0U);
  // The default of 500 reaches the scheduler from start-up alone, with no settings change and no
  // frame run by the test.
  EXPECT_EQ(h.app().session().scheduler().budgets().max_visits, 500U);
}
