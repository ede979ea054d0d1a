// The candidates the real KataGo gives the empty board, as the candidates table and the board
// read them, with the move that was played there searched on its own as well: the shares are
// those of one search and match the recorded search of the same position, and the played move's
// row keeps what that search gave it. Skipped, with the reason, where the real engine is not
// built or the recording is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/harness/harness.h"
#include "engine/protocol.h"
#include "review/merge.h"
#include "support/real_engine.h"
#include "support/shared_data.h"
#include "ui/board_area/analysis_view.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tavro;

namespace {

// The best move's share of the recorded real search of the empty board (201 visits).
std::optional<double> recorded_best_share() {
  std::ifstream in(tavro::testing::shared_dir("engine") / "real-empty19.jsonl");
  std::optional<double> share;
  for (std::string line; std::getline(in, line);) {
    auto read = engine::parse_response_line(line);
    if (!read) continue;
    const auto* r = std::get_if<engine::AnalysisResponse>(&*read);
    if (!r || r->is_during_search) continue;
    review::NodeAnalysis a;
    review::merge_move_infos(a, review::answer_from_engine(*r), 19, 19, true);
    const auto rows = ui::board_area::candidate_records(a, game::Color::Black, 19, 19, {});
    if (rows.empty()) continue;
    share = static_cast<double>(rows.front().record.visits) /
            static_cast<double>(review::search_total(a));
  }
  return share;
}

}  // namespace

TEST(RealEngineCandidates, ThePlayedMovesRowAndTheSharesAreThoseOfOneSearch) {
  REQUIRE_REAL_ENGINE(engine);
  const auto recorded = recorded_best_share();
  if (!recorded)
    GTEST_SKIP() << "no recorded empty-board search under " << tavro::testing::shared_dir("engine");

  app::harness::Harness h({.use_stand_in = true, .stand_in_program = engine->program});
  h.startup.settings.engine.executable = engine->program;
  h.startup.settings.engine.model = engine->network;
  h.startup.settings.engine.fast_visits = 200;
  h.startup.settings.engine.max_visits = 200;
  // The recording's search: two threads, so that the comparison holds on any machine.
  h.startup.settings.engine.launch_options["numSearchThreadsPerAnalysisThread"] = "2";
  // Q16 played; the board stays on the empty board before it.
  h.startup.sgf = h.write_file("q16.sgf", "(;GM[1]FF[4]SZ[19]KM[6.5]RU[Japanese];B[pd])");
  h.startup.move = 0;
  auto& a = h.start();
  const auto& g = a.view().game();
  const auto root = g.root();
  const auto child = *g.first_child(root);
  const auto analysed = [&](game::NodeKey n, std::uint32_t visits) {
    const auto& all = a.session().store().analyses;
    auto it = all.find(n);
    return it != all.end() && it->second.completed && it->second.root &&
           it->second.root->visits >= visits;
  };
  ASSERT_TRUE(h.frames_until([&] { return analysed(root, 150) && analysed(child, 150); }, 240s))
      << "the engine did not answer both positions";

  const review::NodeAnalysis& before = a.session().store().analyses.at(root);
  const review::NodeAnalysis& after = a.session().store().analyses.at(child);
  const auto rows = ui::board_area::candidate_records(before, game::Color::Black, 19, 19, {});
  ASSERT_FALSE(rows.empty());
  const std::uint64_t total = ui::board_area::total_visits(before);
  std::uint64_t shown = 0;
  std::uint32_t last_order = 0;
  for (const auto& r : rows) {
    if (!r.in_search) continue;
    shown += r.record.visits;
    const std::uint32_t order = before.candidates.at(r.move).order;
    EXPECT_GE(order, last_order) << "rows in the engine's order";
    last_order = order;
  }
  EXPECT_EQ(shown, total);
  EXPECT_LE(total, before.root->visits) << "shares of one search sum to at most its visits";

  const review::Vertex q16 = *review::Vertex::from_gtp("Q16", 19, 19);
  const auto played =
      std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.move == q16; });
  ASSERT_NE(played, rows.end()) << "the played move has a row";
  const review::Candidate& stored = before.candidates.at(q16);
  EXPECT_EQ(played->record.visits, review::own_visits(stored))
      << "the row shows what the empty board's search gave the move";
  EXPECT_LE(played->record.visits, before.root->visits);
  if (after.root->visits > review::own_visits(stored)) {
    // Its win rate and score are the deeper search's of the position after it, and say so.
    EXPECT_EQ(played->after_move_visits, after.root->visits);
  }
  const double best_share =
      static_cast<double>(rows.front().record.visits) / static_cast<double>(total);
  std::printf(
      "[ figures  ] best move %.1f %% of %llu visits (recorded search: %.1f %%); "
      "Q16 %u own visits, %u after the move\n",
      100 * best_share, static_cast<unsigned long long>(total), 100 * *recorded,
      played->record.visits, after.root->visits);
  EXPECT_NEAR(best_share, *recorded, 0.2) << "within the engine's own noise";
}
