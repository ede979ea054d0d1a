/*
 * Checks the guard that decides whether a result from background work still matters when it
 * arrives. The work carries a stamp from the time it was started, and the guard compares that
 * stamp with the present state. Depending on the kind of result it looks at a generation, a
 * document, a node, a language, a player or a plain flag. A late result is not always treated
 * alike: it can be dropped, logged, kept as a status or reported as belonging to a forgotten
 * source.
 */
#include "app/analysis/result_guard.h"

#include <gtest/gtest.h>

#include <set>

namespace tavro::app::analysis {
namespace {

// A state in which everything is in progress, so a case has to change only the one thing it is
// about. The counters differ from each other, so comparing a stamp with the wrong counter shows up
// as a wrong verdict.
CurrentState current() {
  CurrentState now;
  now.boot_generation = 3;
  now.resolution_generation = 5;
  now.engine_catalog_generation = 7;
  now.engine_catalog_fetching = true;
  now.model_catalog_generation = 8;
  now.model_catalog_fetching = true;
  now.setup_job = 11;
  now.install_idle = false;
  now.document = 42;
  now.self_update_downloading = true;
  now.file_browser_open = true;
  now.translation_window_language = "de";
  now.coach_request = 9;
  now.server_form_generation = 4;
  now.server_form_selected_player = "alice";
  // Separate from the boot generation: a failed boot stamped 2 matches this value but is still out
  // of date, because boots are compared with 3.
  now.engine_generation = 2;
  return now;
}

// The change is a plain function pointer, so the lambdas in the table must not capture anything.
// Stamp fields that a case does not name keep their defaults.
struct Case {
  const char* name;
  ResultStamp stamp;
  void (*change)(CurrentState&);
  GuardVerdict want;
};

TEST(ResultGuard, Table) {
  auto none = [](CurrentState&) {};
  const std::set<std::uint64_t> nodes{1, 2, 3};
  // Where a result needs several things to match, one case breaks each of them. An analysis answer
  // must have engine generation 2, document 42 and a live node, and is dropped as soon as one is
  // wrong. A catalogue, install or progress result is also dropped when its work is no longer
  // running, even if the generation matches. The model catalogue stamped 7 equals the engine
  // catalogue's counter but not its own, which is 8.
  const Case cases[] = {
      {"boot current",
       {.kind = ResultKind::EngineBootFailed, .generation = 3},
       none,
       GuardVerdict::Current},
      {"boot of a replaced engine",
       {.kind = ResultKind::EngineBootFailed, .generation = 2},
       none,
       GuardVerdict::DebugLogged},
      {"resolution newest",
       {.kind = ResultKind::EngineResolved, .generation = 5},
       none,
       GuardVerdict::Current},
      {"resolution older",
       {.kind = ResultKind::EngineResolved, .generation = 4},
       none,
       GuardVerdict::Dropped},
      {"engine catalogue",
       {.kind = ResultKind::EngineCatalog, .generation = 7},
       none,
       GuardVerdict::Current},
      {"engine catalogue no longer fetched",
       {.kind = ResultKind::EngineCatalog, .generation = 7},
       [](CurrentState& s) { s.engine_catalog_fetching = false; },
       GuardVerdict::Dropped},
      {"model catalogue generation is its own",
       {.kind = ResultKind::ModelCatalog, .generation = 7},
       none,
       GuardVerdict::Dropped},
      {"model catalogue",
       {.kind = ResultKind::ModelCatalog, .generation = 8},
       none,
       GuardVerdict::Current},
      {"install report",
       {.kind = ResultKind::InstallReport, .generation = 11},
       none,
       GuardVerdict::Current},
      {"install report of an older job",
       {.kind = ResultKind::InstallReport, .generation = 10},
       none,
       GuardVerdict::Dropped},
      {"install report while idle",
       {.kind = ResultKind::InstallReport, .generation = 11},
       [](CurrentState& s) { s.install_idle = true; },
       GuardVerdict::Dropped},
      {"save of the open document",
       {.kind = ResultKind::Saved, .document = 42},
       none,
       GuardVerdict::Current},
      {"save of a replaced document",
       {.kind = ResultKind::Saved, .document = 41},
       none,
       GuardVerdict::DebugLogged},
      {"update progress", {.kind = ResultKind::UpdateProgress}, none, GuardVerdict::Current},
      {"update progress after cancel",
       {.kind = ResultKind::UpdateProgress},
       [](CurrentState& s) { s.self_update_downloading = false; },
       GuardVerdict::Dropped},
      {"listing, browser closed",
       {.kind = ResultKind::FolderListed},
       [](CurrentState& s) { s.file_browser_open = false; },
       GuardVerdict::Dropped},
      {"translations same language",
       {.kind = ResultKind::TranslationsSubmitted, .language = "de"},
       none,
       GuardVerdict::Current},
      {"translations other language",
       {.kind = ResultKind::TranslationsSubmitted, .language = "ja"},
       none,
       GuardVerdict::StatusKept},
      {"translations window closed",
       {.kind = ResultKind::TranslationsSubmitted, .language = "de"},
       [](CurrentState& s) { s.translation_window_language.reset(); },
       GuardVerdict::StatusKept},
      {"coach older request on the current node",
       {.kind = ResultKind::CoachAnswered, .generation = 8, .node = 1},
       none,
       GuardVerdict::Dropped},
      {"coach current",
       {.kind = ResultKind::CoachAnswered, .generation = 9},
       none,
       GuardVerdict::Current},
      {"server source removed",
       {.kind = ResultKind::ServerSourceResult, .source_exists = false},
       none,
       GuardVerdict::SourceForgotten},
      {"server details of the selected player",
       {.kind = ResultKind::ServerFormResult, .generation = 4, .player = "alice"},
       none,
       GuardVerdict::Current},
      {"server details of another player",
       {.kind = ResultKind::ServerFormResult, .generation = 4, .player = "bob"},
       none,
       GuardVerdict::Dropped},
      {"server lookup of an older form",
       {.kind = ResultKind::ServerFormResult, .generation = 3},
       none,
       GuardVerdict::Dropped},
      {"answer for a live node",
       {.kind = ResultKind::AnalysisAnswer, .generation = 2, .document = 42, .node = 2},
       none,
       GuardVerdict::Current},
      {"answer for an abandoned node",
       {.kind = ResultKind::AnalysisAnswer, .generation = 2, .document = 42, .node = 9},
       none,
       GuardVerdict::Dropped},
      {"answer for another document",
       {.kind = ResultKind::AnalysisAnswer, .generation = 2, .document = 41, .node = 2},
       none,
       GuardVerdict::Dropped},
      {"answer of a restarted engine",
       {.kind = ResultKind::AnalysisAnswer, .generation = 1, .document = 42, .node = 2},
       none,
       GuardVerdict::Dropped},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh state, so a change made by one case cannot reach the next.
    CurrentState now = current();
    // Set here and not in current() because it refers to the local set of live nodes, which
    // outlives every state built in this loop.
    now.node_exists = [&](std::uint64_t n) { return nodes.contains(n); };
    c.change(now);
    // Comparing the names instead of the values makes a failed case print readable verdicts next
    // to the case's name.
    EXPECT_EQ(to_string(guard_result(c.stamp, now)), to_string(c.want)) << c.name;
  }
}

}  // namespace
}  // namespace tavro::app::analysis
