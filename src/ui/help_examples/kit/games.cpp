/*
 * Loads the figures' embedded SGF texts, stopping the program on a bad one, and prepares what the
 * tree-lines and free-point figures read: a laid-out tree with edges as node places, and a cursor
 * over listed points.
 */
#include "ui/help_examples/kit/games.h"

#include <fmt/format.h>

#include "base/log.h"
#include "sgf/game_from_record.h"
#include "sgf/parser.h"

namespace tavro::ui::help_examples::kit {

game::Game figure_game(std::string_view sgf) {
  auto parsed = sgf::parse(sgf);
  if (!parsed) TAVRO_FATAL("a figure's game parses");
  auto loaded = sgf::game_from_record::load_sgf(parsed->games.front());
  if (!loaded)
    TAVRO_FATAL(fmt::format("a figure's game loads: {}", game::to_string(loaded.error())));
  return std::move(*loaded);
}

TreeLinesState tree_game() {
  game::Game g = figure_game(TREE_GAME);
  const std::vector<game::NodeKey> line = g.main_line();
  if (line.empty()) TAVRO_FATAL("a game has a root");
  TreeLinesState s{std::move(g), {}, {}, {}, {}, line.back()};
  s.layout = app::tree_layout::tree_view(s.game, s.folded);
  // Edges refer to nodes by place in layout.nodes, so that list must keep its order from here on.
  for (std::uint32_t i = 0; i < s.layout.nodes.size(); ++i) s.slots[s.layout.nodes[i].key] = i;
  for (const app::tree_layout::TreeEdge& e : s.layout.edges) {
    const auto p = s.slots.find(e.parent), c = s.slots.find(e.child);
    if (p != s.slots.end() && c != s.slots.end()) s.edges.emplace_back(p->second, c->second);
  }
  return s;
}

std::optional<FreePoint> next_free_point(FreePoints& it) {
  while (it.cursor < it.points.size() && it.cursor < it.numbers.size()) {
    // The cursor moves on before the checks, so neither a skipped nor a returned entry comes up
    // again.
    const std::size_t i = it.cursor++;
    const std::string_view text = it.points[i];
    if (text.size() < 2 || it.width == 0) continue;
    const int x = text[0] - 'a', y = text[1] - 'a';
    // Without the column check a point would slip into the next row: on width 9, "jb" (9, 1) gives
    // cell 18, which is column 0 of row 2. Rows are bounded by the cell count below.
    if (x < 0 || y < 0 || x >= it.width) continue;
    const std::size_t cell = static_cast<std::size_t>(y) * it.width + static_cast<std::size_t>(x);
    if (cell >= it.cells.size() || it.cells[cell] != 0) continue;
    bool used = false;
    for (const auto& t : it.taken) {
      if (t && t->first == x && t->second == y) used = true;
    }
    if (used) continue;
    return FreePoint{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), it.numbers[i]};
  }
  return std::nullopt;
}

}  // namespace tavro::ui::help_examples::kit
