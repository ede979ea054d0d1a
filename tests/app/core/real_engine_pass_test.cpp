// The App with the real KataGo (built from its source release by scripts/real-engine, run as a
// child process as a user's is): a whole-game pass over a real 83-move game gives every move its
// class, and the classes and findings agree with those the program reads from the same game's
// 400-visit answers, recorded beside the engine; and the engine's status names the version the
// engine gave and the network its file holds.
//
// The pass's visits and the engine's search threads can be set for a run:
//   TAVRO_REAL_PASS_VISITS=400 TAVRO_REAL_PASS_THREADS=4 tavro_app_real_engine_tests
// The agreement figures are printed whatever the run.
// Skipped, with the reason, where the real engine is not built or the recorded game is absent.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/analysis/engine_stats_text.h"
#include "app/harness/harness.h"
#include "engine/protocol.h"
#include "i18n/localizer.h"
#include "review/exploration.h"
#include "review/merge.h"
#include "review/report.h"
#include "review/report_parts.h"
#include "support/real_engine.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tavro;
using tavro::app::harness::Harness;
using tavro::app::harness::HarnessOptions;

namespace {

const fs::path SAMPLE_GAME = fs::path(TAVRO_SHARED_ENGINE_DIR) / "sample-game";

#define REQUIRE_SAMPLE_GAME()                                                \
  if (!fs::is_regular_file(SAMPLE_GAME / "game.sgf") ||                      \
      !fs::is_regular_file(SAMPLE_GAME / "analysis.answers.jsonl"))          \
  GTEST_SKIP() << "the recorded game is not there (" << SAMPLE_GAME.string() \
               << "/game.sgf and analysis.answers.jsonl, beside the repository in ../shared)"

// A whole number from the environment, when it is set to one from `least` to `most`.
std::uint32_t setting_from_env(const char* name, std::uint32_t fallback, std::uint32_t least,
                               std::uint32_t most) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  std::uint32_t value = 0;
  const char* end = text + std::char_traits<char>::length(text);
  auto [p, ec] = std::from_chars(text, end, value);
  if (ec != std::errc{} || p != end || value < least || value > most) {
    ADD_FAILURE() << name << "=" << text << " is not a whole number from " << least << " to "
                  << most;
    return fallback;
  }
  return value;
}

// The real engine as the App's engine, as a user sets it up: the program and the network named in
// the settings, one analysis thread of `threads` search threads through the engine options (0:
// the threads of the program's own configuration), and a time limit long enough that the visits
// end every search.
HarnessOptions real_options(const tavro::testing::RealEngine& engine) {
  return {.use_stand_in = true, .stand_in_program = engine.program};
}

void set_up_real_engine(Harness& h, const tavro::testing::RealEngine& engine,
                        const fs::path& network, std::uint32_t threads) {
  auto& e = h.startup.settings.engine;
  e.executable = engine.program;
  e.model = network;
  if (threads > 0)
    e.launch_options = {{"numAnalysisThreads", "1"},
                        {"numSearchThreadsPerAnalysisThread", std::to_string(threads)}};
  e.max_time = 3600;
  e.cache_memory_mb = 64;
}

bool ready(const app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Ready>(a.view().engine().status) &&
         a.view().engine_process() && a.view().engine_process()->version;
}

// The row of `rows` under the name the message `id` gives.
std::optional<app::analysis::engine_stats::StatsRow> row_named(
    const std::vector<app::analysis::engine_stats::StatsRow>& rows, std::string_view id) {
  const std::string name = i18n::tr(id);
  for (const auto& r : rows)
    if (!r.heading && r.name == name) return r;
  return std::nullopt;
}

// ---- The recorded answers read as the program reads an engine's ------------------------------

// The recorded answer to each position of the line, merged into a store of its own the way the
// App merges the engine's answers into the session's: each answer is its node's own, and the
// played move's candidate of the position before it is made from it.
struct Reference {
  review::AnalysisStore store;
  std::size_t answers = 0;
  std::vector<std::string> problems;  // lines that do not fit the line of the game
};

std::optional<std::size_t> position_of(std::string_view id) {
  if (!id.starts_with("pos")) return std::nullopt;
  std::size_t n = 0;
  auto [p, ec] = std::from_chars(id.data() + 3, id.data() + id.size(), n);
  if (ec != std::errc{} || p != id.data() + id.size()) return std::nullopt;
  return n;
}

Reference read_reference(const game::Game& game, const std::vector<game::NodeKey>& line,
                         const fs::path& answers) {
  Reference ref;
  std::ifstream in(answers);
  for (std::string text; std::getline(in, text);) {
    if (text.empty()) continue;
    auto parsed = engine::parse_response_line(text);
    if (!parsed) {
      ref.problems.push_back("a line that does not read: " + text.substr(0, 60));
      continue;
    }
    const auto* answer = std::get_if<engine::AnalysisResponse>(&*parsed);
    if (answer == nullptr || !answer->has_results()) {
      ref.problems.push_back("a line without results: " + engine::response_id(*parsed));
      continue;
    }
    const auto n = position_of(answer->id);
    if (!n || *n >= line.size()) {
      ref.problems.push_back("an answer to no position of the line: " + answer->id);
      continue;
    }
    const game::NodeKey node = line[*n];
    review::AnswerRequest req;
    req.node = node;
    req.answer = review::answer_from_engine(*answer);
    req.visits = answer->root_info->visits;
    req.parent = game.parent(node);
    if (const auto& m = game.node(node).move) req.move = review::vertex_of(*m);
    req.width = game.width();
    req.height = game.height();
    req.origin = review::AnalysisOrigin::Engine;
    if (auto up = review::apply_answer(ref.store, req))
      ref.store.insert_candidate(up->parent, up->candidate);
    ++ref.answers;
  }
  return ref;
}

// ---- Agreement between two reviews of the same line -----------------------------------------

struct Agreement {
  std::size_t moves = 0;          // moves of the line
  std::size_t classed = 0;        // moves the pass gave a class
  std::size_t same_class = 0;     // moves of the same class in both
  std::size_t near_class = 0;     // moves at most one class apart
  double mean_loss_error = 0;     // points, over the moves classed in both
  double worst_loss_error = 0;    // points
  double mean_lead_error = 0;     // points of the positions' own score lead
  std::size_t findings_both = 0;  // findings on the same move in both
  std::size_t findings_pass = 0;
  std::size_t findings_reference = 0;
  std::string findings_text;  // the findings' move numbers: "12 30* 41" (* in both)

  double share(std::size_t n) const {
    return moves == 0 ? 0.0 : static_cast<double>(n) / static_cast<double>(moves);
  }
};

Agreement compare(const review::GameLine& line, const review::Analyses& pass,
                  const review::Analyses& reference, const review::MoveClasses& classes,
                  const review::FindingSettings& findings) {
  Agreement a;
  double error_sum = 0;
  std::size_t both = 0;
  for (const auto& node : line.nodes) {
    if (!node.move) continue;
    ++a.moves;
    const auto mine = review::move_tally(pass, classes, node);
    const auto theirs = review::move_tally(reference, classes, node);
    if (mine.counted) ++a.classed;
    if (!mine.counted || !theirs.counted) continue;
    ++both;
    if (mine.move_class == theirs.move_class) ++a.same_class;
    const auto apart = mine.move_class > theirs.move_class ? mine.move_class - theirs.move_class
                                                           : theirs.move_class - mine.move_class;
    if (apart <= 1) ++a.near_class;
    const double error = std::abs(mine.loss - theirs.loss);
    error_sum += error;
    a.worst_loss_error = std::max(a.worst_loss_error, error);
  }
  a.mean_loss_error = both == 0 ? 0.0 : error_sum / static_cast<double>(both);
  double lead_sum = 0;
  std::size_t leads = 0;
  for (const auto& node : line.nodes) {
    const auto mine = pass.find(node.node);
    const auto theirs = reference.find(node.node);
    if (mine == pass.end() || theirs == reference.end() || !mine->second.root ||
        !theirs->second.root)
      continue;
    lead_sum += std::abs(mine->second.root->score_lead - theirs->second.root->score_lead);
    ++leads;
  }
  a.mean_lead_error = leads == 0 ? 0.0 : lead_sum / static_cast<double>(leads);
  auto found = [&](const review::Analyses& analyses) {
    std::unordered_set<game::NodeKey> nodes;
    for (const auto& f :
         review::select_findings(line, analyses, classes, findings, review::COLOUR_EITHER).kept)
      nodes.insert(f.node);
    return nodes;
  };
  const auto in_pass = found(pass);
  const auto in_reference = found(reference);
  a.findings_pass = in_pass.size();
  a.findings_reference = in_reference.size();
  for (auto n : in_pass) a.findings_both += in_reference.count(n);
  auto listed = [&](const std::unordered_set<game::NodeKey>& nodes, bool mark) {
    std::string text;
    for (const auto& node : line.nodes) {
      if (!nodes.contains(node.node)) continue;
      if (!text.empty()) text += ' ';
      text += std::to_string(node.move_number);
      if (mark && in_reference.contains(node.node)) text += '*';
    }
    return text.empty() ? std::string("none") : text;
  };
  a.findings_text = "pass " + listed(in_pass, true) + "; reference " + listed(in_reference, false);
  return a;
}

}  // namespace

// The program's review over the recorded answers is what the comparison leans on: every position
// of the line is answered, and every move gets its class from them.
TEST(RealEnginePass, TheRecordedAnswersGiveEveryMoveOfTheGameItsClass) {
  REQUIRE_SAMPLE_GAME();
  Harness h;
  h.startup.sgf = SAMPLE_GAME / "game.sgf";
  auto& a = h.start();
  const auto& session = a.session();
  const auto& line = session.line();
  ASSERT_EQ(line.size(), 84U) << "the empty board and 83 moves";
  const auto ref = read_reference(session.game(), line, SAMPLE_GAME / "analysis.answers.jsonl");
  EXPECT_TRUE(ref.problems.empty()) << ref.problems.front();
  EXPECT_EQ(ref.answers, 84U);
  const auto gl = review::line_of(session.game(), line);
  std::size_t classed = 0;
  for (const auto& node : gl.nodes) {
    if (!node.move) continue;
    const auto t = review::move_tally(ref.store.analyses, session.config().classes, node);
    EXPECT_TRUE(t.counted) << "move " << node.move_number;
    classed += t.counted;
    const auto it = ref.store.analyses.find(node.node);
    ASSERT_NE(it, ref.store.analyses.end());
    EXPECT_GE(it->second.root->visits, 400U) << "move " << node.move_number;
  }
  EXPECT_EQ(classed, 83U);
}

TEST(RealEnginePass, AWholeGamePassAgreesWithTheDeepAnswersRecordedForTheGame) {
  REQUIRE_REAL_ENGINE(engine);
  REQUIRE_SAMPLE_GAME();
  const std::uint32_t visits = setting_from_env("TAVRO_REAL_PASS_VISITS", 100, 1, 100000);
  const std::uint32_t threads = setting_from_env("TAVRO_REAL_PASS_THREADS", 2, 0, 256);

  Harness h(real_options(*engine));
  set_up_real_engine(h, *engine, engine->network, threads);
  // The pass itself searches every position: nothing is searched in advance when the game opens.
  h.startup.settings.analysis.analyze_on_load = false;
  h.startup.settings.engine.fast_visits = visits;
  h.startup.settings.engine.max_visits = visits;
  h.startup.sgf = SAMPLE_GAME / "game.sgf";
  auto& a = h.start();
  ASSERT_TRUE(a.view().engine().has_engine);
  ASSERT_TRUE(h.frames_until([&] { return ready(a); }, 300s)) << "the engine did not become ready";
  const auto started = std::chrono::steady_clock::now();
  a.perform(keymap::Action::Sweep);
  ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Sweep);
  // What the pass has done so far, for a pass that does not end.
  auto progress = [&] {
    std::size_t short_of = 0;
    for (auto n : a.session().line()) short_of += a.session().visits_of(n) < visits;
    const auto process = a.view().engine_process();
    return fmt::format(
        "{} positions short of {} visits, {} queries in flight, round {}; the engine was written "
        "{} lines and gave {} answers",
        short_of, visits, a.session().in_flight_count(), a.view().modes().pass_counter,
        process ? process->stats.lines_written : 0, process ? process->stats.answers : 0);
  };
  // The last guard only (ten minutes a hundred visits): the pass ends when its last answer is in.
  const auto guard = std::chrono::minutes(10) * std::max<std::uint32_t>(1, visits / 100);
  ASSERT_TRUE(
      h.frames_until([&] { return a.view().modes().mode == app::core::AnalysisMode::None; }, guard))
      << "the pass did not end: " << progress();
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_FALSE(a.view().notices().items().empty());
  EXPECT_EQ(a.view().notices().items().back().arg("reason"), "done");

  const auto& session = a.session();
  const auto& line = session.line();
  ASSERT_EQ(line.size(), 84U);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto it = session.store().analyses.find(line[i]);
    ASSERT_NE(it, session.store().analyses.end()) << "position " << i << " has no answer";
    ASSERT_TRUE(it->second.root) << "position " << i;
    EXPECT_TRUE(it->second.completed) << "position " << i;
    EXPECT_GE(it->second.root->visits, visits) << "position " << i;
  }

  const auto ref = read_reference(session.game(), line, SAMPLE_GAME / "analysis.answers.jsonl");
  ASSERT_TRUE(ref.problems.empty()) << ref.problems.front();
  const auto gl = review::line_of(session.game(), line);
  const std::string threads_text =
      threads > 0 ? "1 x " + std::to_string(threads) : std::string("the configuration's");
  const auto agreement = compare(gl, session.store().analyses, ref.store.analyses,
                                 session.config().classes, session.config().findings);
  std::printf(
      "[ pass     ] %u visits, %s search threads, %.1f s: %zu of %zu moves classed; "
      "same class %.1f %%, within one class %.1f %%, mean loss difference %.2f points (worst "
      "%.2f), mean lead difference %.2f points; findings in both %zu (pass %zu, reference %zu: "
      "%s); %s\n",
      visits, threads_text.c_str(), seconds, agreement.classed, agreement.moves,
      100 * agreement.share(agreement.same_class), 100 * agreement.share(agreement.near_class),
      agreement.mean_loss_error, agreement.worst_loss_error, agreement.mean_lead_error,
      agreement.findings_both, agreement.findings_pass, agreement.findings_reference,
      agreement.findings_text.c_str(), progress().c_str());

  EXPECT_EQ(agreement.moves, 83U);
  EXPECT_EQ(agreement.classed, 83U) << "every move gets its class";
  // The engine's own noise (a randomized network, a search on several threads, fewer visits
  // than the reference's 400): at 100 visits on 2 threads, 48 runs, two or four side by side on
  // a loaded machine, gave 79.5 to 94 % of the moves the same class, 97.6 to 100 % within one
  // class, 0.14 to 0.22 points of mean loss difference (1.0 to 2.6 at worst), 0.27 to 0.37
  // points of mean lead difference and 3 to 5 of the reference's 5 findings. A position searched
  // for another (a move out of place, the wrong side's view) moves the losses by points and the
  // classes with them (one visit a position gives 34 %, 71 %, 1.6 and 8.7 points); another komi
  // or other rules move every position's lead.
  const char* why = "the engine's noise at 100 visits or more stays within this";
  EXPECT_GE(agreement.share(agreement.same_class), 0.72) << why;
  EXPECT_GE(agreement.share(agreement.near_class), 0.95) << why;
  EXPECT_LE(agreement.mean_loss_error, 0.30) << why;
  EXPECT_LE(agreement.worst_loss_error, 4.0) << why;
  EXPECT_LE(agreement.mean_lead_error, 1.0) << why;
  EXPECT_GT(agreement.findings_reference, 0U);
  EXPECT_GE(5 * agreement.findings_both, 2 * agreement.findings_reference)
      << "at least 40 % of the reference's findings are found by the pass; " << why;
}

// The engine's status as the user reads it, in the status's popover and the Engine Stats panel:
// the version the engine answered (its build names no revision: "<omitted>", never shown) and the
// network's name from the file's own header, here under another file name.
TEST(RealEnginePass, TheStatusNamesTheEnginesVersionAndTheNetworkInItsFile) {
  REQUIRE_REAL_ENGINE(engine);
  Harness h(real_options(*engine));
  const fs::path renamed = h.data_dir / "model.bin.gz";
  fs::create_symlink(engine->network, renamed);
  set_up_real_engine(h, *engine, renamed, 1);
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[19];B[pd];W[dp])");
  auto& a = h.start();
  ASSERT_TRUE(h.frames_until([&] { return ready(a); }, 300s)) << "the engine did not become ready";

  const auto process = a.view().engine_process();
  ASSERT_TRUE(process && process->version);
  EXPECT_EQ(process->version->version, "1.17.2");
  const auto view = app::core::engine_stats_view(a.view());
  EXPECT_EQ(view.version, "1.17.2");
  EXPECT_EQ(view.model, "g170-b6c96-s175395328-d26788732");

  namespace es = app::analysis::engine_stats;
  const auto& history = a.view().engine().stats.history();
  const std::pair<const char*, std::vector<es::StatsRow>> places[] = {
      {"the status's popover", es::summary_rows(history, view, 0)},
      {"the Engine Stats panel", es::panel_rows(history, view)},
  };
  for (const auto& [place, rows] : places) {
    const auto version = row_named(rows, "board-stats-version");
    const auto model = row_named(rows, "board-stats-model");
    ASSERT_TRUE(version && model) << place;
    EXPECT_EQ(es::shown(*version), "1.17.2") << place;
    EXPECT_EQ(es::shown(*model), "g170-b6c96-s175395328-d26788732") << place;
    for (const auto& row : rows)
      EXPECT_EQ(es::shown(row).find("omitted"), std::string::npos) << place << ": " << row.name;
  }
}
