/*
 * Makes a reviewed record by generating moves, parsing them into a game, attaching an analysis to
 * each node of the main line and writing the result as SGF text. The other two functions save that
 * text to a file and open a record in the GUI harness.
 */
#include "analysed_game.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/harness/harness.h"
#include "base/log.h"
#include "gui_harness.h"
#include "review/analysis.h"
#include "review/sample_analysis.h"
#include "review/sgf/payload.h"
#include "review/sgf/tavro.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"

namespace tavro::gui_testing {
namespace {

constexpr std::uint8_t SIDE = 19;
constexpr std::size_t POINTS = std::size_t(SIDE) * SIDE;

review::NodeAnalysis analysis_of(const std::array<std::uint8_t, POINTS>& board, std::size_t move,
                                 std::size_t moves) {
  return review::sample_analysis(board, SIDE, SIDE, move, moves, ANALYSED_CANDIDATES,
                                 ANALYSED_LINE);
}

}  // namespace

std::string analysed_game(std::size_t moves) {
  const std::string text = app::harness::record_of_moves(moves);
  auto parsed = sgf::parse(text);
  if (!parsed || parsed->games.empty()) throw std::runtime_error("the record did not parse");
  auto game = sgf::game_from_record::load_sgf(parsed->games.front());
  if (!game) throw std::runtime_error("the record is no game");
  review::AnalysisStore store;
  store.models.insert("kata1-b18c384nbt-s9996604416-d4316597426");
  // 0 is an empty point, 1 black and 2 white, row by row: x 3, y 15 is index 15 * 19 + 3 = 288.
  // Stones are only added, so the moves must not capture.
  std::array<std::uint8_t, POINTS> board{};
  std::size_t move = 0;
  for (const auto key : game->main_line()) {
    if (const auto& m = game->node(key).move; m && m->point) {
      board[std::size_t(m->point->y) * SIDE + m->point->x] = m->color == game::Color::Black ? 1 : 2;
    }
    // Stored after the stone is placed, so the analysis sees the position its node shows. Nodes
    // without a stone get one too, on an unchanged board.
    store.analyses.emplace(key, analysis_of(board, move, moves));
    ++move;
  }
  return review::document::to_sgf_text(*game, &store, review::payload::IncludeMaps::Yes);
}

std::filesystem::path write_analysed_game(const std::filesystem::path& folder, std::size_t moves) {
  std::filesystem::create_directories(folder);
  auto path = folder / fmt::format("analysed-{}.sgf", moves);
  // The temporary stream closes at the end of this statement, so the file is written out before
  // its path is returned.
  std::ofstream(path, std::ios::binary) << analysed_game(moves);
  return path;
}

bool start_on_analysed_game(GuiHarness& g, const std::filesystem::path& record, std::size_t move) {
  // The start-up settings have to be in place before start() is called.
  g.harness().startup.sgf = record;
  g.harness().startup.move = move;
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  return g.frames_until(
      [&] {
        return g.app().view().document().path.has_value() &&
               g.app().view().game().node(g.app().view().current_node()).move_number == move;
      },
      5000);
}

}  // namespace tavro::gui_testing
