// Against the stand-in engine: a change of an analysis setting (or of the game's rules) made while
// the App runs shows in the next query the engine reads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/harness/harness.h"
#include "test_util.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;
using tavro::app::harness::HarnessOptions;

namespace {
HarnessOptions stand_in() { return {.use_stand_in = true, .stand_in_program = FAKE_KATAGO_PATH}; }

class Scenario {
 public:
  Scenario(const std::filesystem::path& file, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the variable points to it.
    std::ofstream(file) << text;
    ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", file.c_str(), 1);
  }
  ~Scenario() { ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO"); }
  // A copy's destructor would unset the variable while the first object still needs it.
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;
};

// The query lines the stand-in has read so far.
std::vector<std::string> queries_in(const std::filesystem::path& log) {
  // Reads the log from its start at each call, so an earlier result's size marks where the newer
  // queries begin. A log that does not exist yet gives an empty list.
  std::vector<std::string> out;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"analyzeTurns\"") != std::string::npos) out.push_back(line);
  }
  return out;
}

// Whether a line from `from` on holds the key and value (a whole JSON value: 37 is not 370).
bool any_field(const std::vector<std::string>& lines, std::size_t from, const std::string& field) {
  // The match is on text, so the field must be written as the engine receives it, with no space
  // after the colon. A start at or past the end finds nothing.
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].find(field + ",") != std::string::npos ||
        lines[i].find(field + "}") != std::string::npos)
      return true;
  }
  return false;
}
}  // namespace

TEST(SettingsReachTheEngine, AChangeShowsInTheNextQuery) {
  struct Case {
    const char* name;
    std::function<void(app::core::Inside&)> change;
    std::string field;  // in a query read after the change, in none before it
  };
  const Case cases[] = {
      {"max visits",
       [](app::core::Inside& a) { a.change_settings([](auto& st) { st.engine.max_visits = 37; }); },
       "\"maxVisits\":37"},
      {"time",
       [](app::core::Inside& a) { a.change_settings([](auto& st) { st.engine.max_time = 2.5; }); },
       "\"maxTime\":2.5"},
      {"report interval",
       [](app::core::Inside& a) {
         a.change_settings([](auto& st) { st.engine.report_every = 1.5; });
       },
       "\"reportDuringSearchEvery\":1.5"},
      {"wide root noise",
       [](app::core::Inside& a) {
         a.change_settings([](auto& st) { st.engine.wide_root_noise = 0.25; });
       },
       "\"wideRootNoise\":0.25"},
      {"per-query engine option",
       [](app::core::Inside& a) {
         a.change_settings([](auto& st) {
           // The option is stored as text, yet the query must carry it as a bare number: 0.5
           // without quotes.
           st.engine.query_options = {{"playoutDoublingAdvantage", "0.5"}};
         });
       },
       "\"playoutDoublingAdvantage\":0.5"},
      {"the game's rules",
       [](app::core::Inside& a) {
         game::SetGameInfo info;
         info.rules = game::RuleSet{game::RuleSetKind::Chinese};
         // The assertion returns from this lambda alone, so a refused edit is recorded as a
         // failure and the test still goes on.
         ASSERT_TRUE(a.apply_edit(info));
       },
       "\"rules\":\"chinese\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tavro::app::harness::Harness h(stand_in());
    const auto log = h.data_dir / "input.log";
    Scenario scenario(h.data_dir / "scenario", "input_log " + log.string() + "\n");
    h.install_engine();
    h.startup.settings.engine.fast_visits = 2;
    h.startup.settings.engine.max_visits = 4;
    h.startup.sgf = h.write_file("g.sgf", app::harness::record_of_moves(12));
    auto& a = h.start();
    ASSERT_TRUE(a.view().engine().has_engine);
    // With at most 4 visits allowed, reaching 4 means the first position has had its full search
    // before the log is read.
    ASSERT_TRUE(h.frames_until([&] { return a.session().visits_of(a.view().current_node()) >= 4; },
                               std::chrono::seconds(20)));
    const auto before = queries_in(log);
    ASSERT_FALSE(before.empty());
    // The field must be missing up to here, or finding it later would prove nothing about the
    // change.
    ASSERT_FALSE(any_field(before, 0, c.field));

    c.change(a);
    h.frame();  // the frame's check takes the change over
    // Stepping back shows other positions, which gives the App a reason to send new queries.
    a.perform(Action::StepBack);
    a.perform(Action::StepBack);
    ASSERT_TRUE(h.frames_until([&] { return any_field(queries_in(log), before.size(), c.field); },
                               std::chrono::seconds(10)));
  }
}
