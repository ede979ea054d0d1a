#pragma once
// tests/support/analysed_game.h: a long 19x19 record reviewed on every node, as the program saves
// one: each node's TVA holds 30 candidates with 10-move lines, the ownership map and the policy.
//
//   std::string sgf = gui_testing::analysed_game(300);
//   auto path = gui_testing::write_analysed_game(folder, 300);   // folder/"analysed-300.sgf"
//   if (!gui_testing::start_on_analysed_game(g, path)) ...       // g open at move 150
//
// The moves are app::testing::record_of_moves (no stone is ever captured); the analysis is made
// up but plausible (win rates drifting, candidates on empty points, ranked by visits) and the
// same on every call. It is written through the program's own record writer.

#include <cstddef>
#include <filesystem>
#include <string>

namespace tavro::gui_testing {

inline constexpr std::size_t ANALYSED_CANDIDATES = 30;
inline constexpr std::size_t ANALYSED_LINE = 10;

std::string analysed_game(std::size_t moves);
std::filesystem::path write_analysed_game(const std::filesystem::path& folder, std::size_t moves);

class GuiHarness;
// Starts `g` on `record` at move `move` (its options and start-up settings as the caller set them),
// quiets the log to warnings and draws frames until the record is open at that move: the set-up of
// every benchmark frame of the reviewed game. False when it did not open within 5,000 frames.
bool start_on_analysed_game(GuiHarness& g, const std::filesystem::path& record,
                            std::size_t move = 150);

}  // namespace tavro::gui_testing
