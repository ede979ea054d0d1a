// Keeping a line as a variation: the middle click on a candidate, the board's menu and the panels
// that offer a line.
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "describe/describe_errors.h"

namespace tavro::app::core {

// Walks the line down from `node`, stepping into children that already hold a move and adding the
// rest. With A already a child, the line A, B adds only B below it.
void Core::add_line_as_variation(game::NodeKey node, std::span<const review::Vertex> line) {
  if (line.empty() || !session().game().is_attached(node)) return;
  trim_layout_redo(history(), layout_.history_mut());
  game::NodeKey at = node;
  bool changed = false;
  for (const review::Vertex& v : line) {
    const auto& g = session().game();
    // The colour comes from the position reached, since the line carries only points.
    const game::Color colour = g.to_play(at);
    std::optional<game::Point> point;
    // A pass keeps `point` empty, so it matches an existing pass below.
    if (!v.is_pass()) point = game::Point{v.x, v.y};
    std::optional<game::NodeKey> existing;
    for (game::NodeKey child : g.node(at).children) {
      const auto& m = g.node(child).move;
      if (m && m->color == colour && m->point == point) {
        existing = child;
        break;
      }
    }
    if (existing) {
      at = *existing;
      continue;
    }
    auto r = history().apply(session().game(), at, game::PlayMove{at, colour, point});
    if (!r) {
      notices_.warn(notices::message("files-variation-failed",
                                     {{"reason", describe::command_error(r.error())}}));
      // Moves added before the failure stay: if the third fails, the second ends up selected.
      break;
    }
    at = *r;
    changed = true;
  }
  // A line already wholly in the tree only moves the selection.
  if (changed) session_room_.mark_game_changed(session_needs());
  session_room_.select_node(at, session_needs());
}

}  // namespace tavro::app::core
