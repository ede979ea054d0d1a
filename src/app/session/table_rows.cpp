/*
 * Turns one action into either a selection of another node or an edit of the current one.
 * run_table_row sends the moves to navigation_target, which only reads the game, and selects the
 * node it gives; the rest goes to edit_current, whose default answers false. Edits pass through
 * the room, which holds the current node and the history. stay_in_tree stands apart, for use after
 * a change that may have detached the current node.
 */
#include "app/session/table_rows.h"

#include <vector>

#include "describe/describe_errors.h"
#include "game/command.h"
#include "game/node.h"
#include "notices/notices.h"

namespace tavro::app::session {

using keymap::Action;

namespace {
// has_markup and mark_removals both read this list, so whenever the first says true the second
// yields at least one edit.
constexpr const char* MARKS[] = {"TR", "SQ", "CR", "MA", "LB"};

bool has_markup(const game::Node& n) {
  for (const char* id : MARKS) {
    if (n.has(id)) return true;
  }
  return false;
}

// The edits that take the node's marks off.
std::vector<game::Command> mark_removals(const game::Node& n, game::NodeKey key) {
  std::vector<game::Command> steps;
  for (const char* id : MARKS) {
    if (n.has(id)) steps.emplace_back(game::RemoveProperty{key, id});
  }
  return steps;
}

// The edits of the current node; false for an action that is none of them.
bool edit_current(Session& room, Action action, const Needs& needs) {
  auto& g = room.analysis().game();
  // A copy of the key, so the edit and its check name the same node throughout.
  const auto cur = room.current();
  switch (action) {
    case Action::ClearMarks:
      // Without marks no empty batch is applied; the action still counts as handled.
      if (has_markup(g.node(cur)))
        room.apply_edit(game::Batch{mark_removals(g.node(cur), cur)}, needs);
      return true;
    case Action::ClearDrawings:
      if (!g.node(cur).drawings().empty()) room.apply_edit(game::SetDrawings{cur, {}}, needs);
      return true;
    case Action::ClearRegions:
      if (!g.regions().empty() || !g.exclusions().empty()) {
        // Regions are held by the game, not the node, and this edit goes straight to the history.
        // So the case itself must warn on a refusal and, on success, mark the game changed.
        auto r = room.history().apply(g, cur, game::SetRegions{{}, {}, cur});
        if (!r)
          needs.notices.warn(notices::words(describe::command_error(r.error())));
        else
          room.mark_game_changed(needs);
      }
      return true;
    case Action::Pass:
      room.play_at(std::nullopt, needs);
      return true;
    case Action::DeleteNode:
      room.apply_structure_edit(game::DeleteNode{cur}, needs);
      return true;
    case Action::PruneSiblings:
      room.apply_structure_edit(game::DeleteSiblings{cur}, needs);
      return true;
    case Action::PromoteToMain:
      room.apply_structure_edit(game::PromoteLine{cur}, needs);
      return true;
    case Action::ClearDead:
      room.apply_edit(game::SetTerritory{cur, std::nullopt}, needs);
      return true;
    default:
      return false;
  }
}
}  // namespace

std::optional<game::NodeKey> navigation_target(const game::Game& g, game::NodeKey cur,
                                               std::optional<game::NodeKey> followed,
                                               Action action) {
  auto step_forward = [&](game::NodeKey from) { return g.step_toward(from, followed); };
  switch (action) {
    case Action::StepForward:
      return step_forward(cur);
    case Action::StepBack:
      return g.parent(cur);
    case Action::StepForward10:
    case Action::StepBack10: {
      auto k = cur;
      // Stops early where the line ends: with three nodes ahead it gives the third. With none it
      // gives the starting node itself, not an empty result.
      for (int i = 0; i < 10; ++i) {
        auto next = action == Action::StepForward10 ? step_forward(k) : g.parent(k);
        if (!next) break;
        k = *next;
      }
      return k;
    }
    case Action::GoStart:
      return g.root();
    case Action::GoEnd:
      return g.line_end_via(cur, followed);
    case Action::NextSibling:
      return g.next_sibling(cur);
    case Action::PrevSibling:
      return g.prev_sibling(cur);
    case Action::PrevFork:
      return g.fork_above(cur);
    case Action::NextFork:
      // The search starts one step ahead of the current node, along the followed line; where no
      // step is possible there is no fork to look for.
      if (auto next = step_forward(cur)) return g.fork_below(*next);
      return std::nullopt;
    case Action::NextComment:
      return g.next_commented(cur);
    case Action::PrevComment:
      return g.prev_commented(cur);
    case Action::ReturnToMainLine: {
      if (g.is_main_line(cur)) return std::nullopt;
      auto main = g.main_line();
      auto number = g.node(cur).move_number;
      // The main line's last node is the fallback. From move 57 of a variation the target is the
      // first main line node numbered 57, but the last node if the main line ends at move 40.
      game::NodeKey target = main.back();
      for (auto k : main) {
        if (g.node(k).move_number == number) {
          target = k;
          break;
        }
      }
      return target;
    }
    default:
      return std::nullopt;
  }
}

void stay_in_tree(Session& room, const Needs& needs) {
  const auto& g = room.game();
  // While the current node is attached nothing is selected again, so a call after a harmless
  // change has no effect.
  if (!g.is_attached(room.current())) room.select_node(g.root(), needs);
}

bool run_table_row(Session& room, Action action, const Needs& needs) {
  switch (action) {
    case Action::StepForward:
    case Action::StepBack:
    case Action::StepForward10:
    case Action::StepBack10:
    case Action::GoStart:
    case Action::GoEnd:
    case Action::NextSibling:
    case Action::PrevSibling:
    case Action::PrevFork:
    case Action::NextFork:
    case Action::NextComment:
    case Action::PrevComment:
    case Action::ReturnToMainLine:
      if (auto k = navigation_target(room.game(), room.current(), room.viewed_line_end(), action))
        room.select_node(*k, needs);
      // A move without a target is still handled, so false is left to mean an action that is not
      // one of these rows.
      return true;
    default:
      return edit_current(room, action, needs);
  }
}

}  // namespace tavro::app::session
