/*
 * Turns a finished count and the engine's ownership into edits of the open game's current node.
 * Both functions check their input first and leave the game alone when it falls short, then hand
 * one command to the session's apply_edit. Only the result path selects a node afterwards and
 * tells the user about success; the guess reports back through its return value.
 */
#include "app/board/table_rows.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/board/count_score.h"
#include "game/command.h"
#include "notices/notices.h"

namespace tavro::app::board {

namespace {
// The limit is inclusive: a root with 40 visits is enough, one with 39 gets the warning.
constexpr std::uint32_t DEAD_STONE_VISITS = 40;
constexpr float DEAD_STONE_THRESHOLD = 0.55F;
}  // namespace

void set_result_from_count(const Board& board, const Needs& needs) {
  const auto& g = needs.session.game();
  auto cur = needs.session.current();
  const auto score = count_score(g, cur, board.states().count_tool.choice);
  if (!score) return;
  auto text = score->result_text();
  game::SetGameInfo info;
  info.texts[8] = game::TextChange::set(text);  // RE
  std::vector<game::Command> steps{game::Command(std::move(info))};
  // Marks already on the node are left out of the batch, so writing the result can't overwrite
  // them.
  if (!g.has_territory(cur))
    steps.emplace_back(game::SetTerritory{cur, std::vector<game::Point>{}});
  if (needs.session.apply_edit(game::Batch{std::move(steps)}, needs.session_needs)) {
    // The result lives on the root; the board stays on the counted position.
    needs.session.select_node(cur, needs.session_needs);
    needs.notices.show_info(notices::message("files-result-set", {{"result", text}}));
  }
}

bool guess_dead_stones(const Needs& needs) {
  const auto& g = needs.session.game();
  auto cur = needs.session.current();
  const auto& analyses = needs.session.analysis().store().analyses;
  auto it = analyses.find(cur);
  const auto& w = g.width();
  const auto& h = g.height();
  // The order matters: the iterator and both optionals are tested before they are read. Ownership
  // needs one value per point, so a 19 by 19 board takes exactly 361.
  if (it == analyses.end() || !it->second.root || it->second.root->visits < DEAD_STONE_VISITS ||
      !it->second.ownership || it->second.ownership->size() != static_cast<std::size_t>(w) * h) {
    needs.notices.warn(notices::message("board-notice-too-little-for-dead"));
    return false;
  }
  auto position = g.board_at(cur);
  auto dead = dead_guess(*position, *it->second.ownership, DEAD_STONE_THRESHOLD).points;
  // The same marks again are no edit, but still the guess the user asked for.
  (void)needs.session.apply_edit(game::SetTerritory{cur, dead}, needs.session_needs);
  return true;
}

}  // namespace tavro::app::board
