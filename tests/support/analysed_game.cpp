#include "analysed_game.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/app/harness.h"
#include "review/analysis.h"
#include "review/sgf/payload.h"
#include "review/sgf/tavro.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"

namespace tavro::gui_testing {
namespace {

constexpr std::uint8_t SIDE = 19;
constexpr std::size_t POINTS = std::size_t(SIDE) * SIDE;

// A small fixed-sequence generator (the same numbers on every run and platform).
class Numbers {
 public:
  explicit Numbers(std::uint64_t seed)
      : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next()) / 2147483648.0; }

 private:
  std::uint64_t state_;
};

review::NodeAnalysis analysis_of(const std::array<std::uint8_t, POINTS>& board, std::size_t move,
                                 std::size_t moves) {
  Numbers n(move + 1);
  review::NodeAnalysis a;
  const double drift =
      static_cast<double>(move) / static_cast<double>(std::max<std::size_t>(moves, 1));
  review::RootInfo root;
  root.visits = 1000 + n.next() % 500;
  root.winrate = std::clamp(0.45 + 0.3 * drift + (n.unit() - 0.5) * 0.1, 0.01, 0.99);
  root.score_lead = -2.0 + 12.0 * drift + (n.unit() - 0.5) * 3.0;
  root.score_stdev = 8.0 + n.unit() * 4.0;
  a.root = root;
  std::vector<float> ownership(POINTS);
  for (std::size_t i = 0; i < POINTS; ++i) {
    const float side = board[i] == 1 ? 0.8F : board[i] == 2 ? -0.8F : 0.0F;
    ownership[i] = std::clamp(side + static_cast<float>(n.unit() - 0.5) * 0.4F, -1.0F, 1.0F);
  }
  a.ownership = std::move(ownership);
  // The policy: spread over the empty points, illegal (negative) on the stones, a little on pass.
  std::vector<float> policy(POINTS + 1, -1.0F);
  std::vector<std::uint32_t> empty;
  for (std::size_t i = 0; i < POINTS; ++i) {
    if (board[i] == 0) empty.push_back(static_cast<std::uint32_t>(i));
  }
  double total = 0;
  for (auto i : empty) {
    policy[i] = static_cast<float>(n.unit() * n.unit());
    total += policy[i];
  }
  policy[POINTS] = 0.001F;
  for (auto i : empty) policy[i] = static_cast<float>(policy[i] / (total + 0.001));
  a.policy = std::move(policy);
  // Thirty candidates on distinct empty points, best first, each with a 10-move line from it.
  const std::size_t count = std::min(ANALYSED_CANDIDATES, empty.size());
  std::uint32_t visits = root.visits / 2;
  for (std::size_t c = 0; c < count; ++c) {
    const std::size_t pick = c + n.next() % (empty.size() - c);
    std::swap(empty[c], empty[pick]);
    const auto at = empty[c];
    review::Candidate cand;
    cand.move = review::Vertex::at(static_cast<std::uint8_t>(at % SIDE),
                                   static_cast<std::uint8_t>(at / SIDE));
    cand.visits = visits;
    visits = std::max<std::uint32_t>(1, visits * 3 / 4);
    cand.winrate = std::clamp(root.winrate - 0.004 * static_cast<double>(c), 0.0, 1.0);
    cand.score_lead = root.score_lead - 0.3 * static_cast<double>(c);
    cand.prior = (*a.policy)[at];
    cand.order = static_cast<std::uint32_t>(c);
    cand.pv.push_back(cand.move);
    for (std::size_t m = 1; m < ANALYSED_LINE; ++m) {
      const auto p = empty[n.next() % empty.size()];
      cand.pv.push_back(review::Vertex::at(static_cast<std::uint8_t>(p % SIDE),
                                           static_cast<std::uint8_t>(p / SIDE)));
    }
    a.candidates.emplace(cand.move, std::move(cand));
  }
  a.visits_requested = 1000;
  a.completed = true;
  a.origin = review::AnalysisOrigin::Engine;
  return a;
}

}  // namespace

std::string analysed_game(std::size_t moves) {
  const std::string text = app::testing::record_of_moves(moves);
  auto parsed = sgf::parse(text);
  if (!parsed || parsed->games.empty()) throw std::runtime_error("the record did not parse");
  auto game = sgf::game_from_record::load_sgf(parsed->games.front());
  if (!game) throw std::runtime_error("the record is no game");
  review::AnalysisStore store;
  store.models.insert("kata1-b18c384nbt-s9996604416-d4316597426");
  std::array<std::uint8_t, POINTS> board{};
  std::size_t move = 0;
  for (const auto key : game->main_line()) {
    if (const auto& m = game->node(key).move; m && m->point) {
      board[std::size_t(m->point->y) * SIDE + m->point->x] = m->color == game::Color::Black ? 1 : 2;
    }
    store.analyses.emplace(key, analysis_of(board, move, moves));
    ++move;
  }
  return review::document::to_sgf_text(*game, &store, review::payload::IncludeMaps::Yes);
}

std::filesystem::path write_analysed_game(const std::filesystem::path& folder, std::size_t moves) {
  std::filesystem::create_directories(folder);
  auto path = folder / fmt::format("analysed-{}.sgf", moves);
  std::ofstream(path, std::ios::binary) << analysed_game(moves);
  return path;
}

}  // namespace tavro::gui_testing
