// The App's side of the board areas: the one click handler of every tool, the board view the key
// board shows, and the board's late-frame bookkeeping.
#include <fmt/format.h>

#include <algorithm>

#include "app/board/board_click.h"
#include "app/board/board_state.h"
#include "app/board/count_score.h"
#include "app/board/count_state.h"
#include "app/core/board_tools.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/region_edits.h"
#include "app/core/states.h"
#include "base/log.h"

namespace tavro::app::core {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::board";
}  // namespace

void Core::board_click(const game::BoardGeometry& geometry, bool shift, game::ScreenPos at) {
  const auto point = geometry.to_point(at);
  const board::Tool tool = active_tool_.value_or(board::Tool::Play);
  if (tool != board::Tool::Play) {
    // Off the board only the drawing tools go on, with the fractional position.
    const auto [fx, fy] = geometry.to_board_f(at);
    board_tools::tool_click(*this, tool, point, game::BoardPos{fx, fy}, shift);
    return;
  }
  if (!point) return;
  switch (tool) {
    case board::Tool::Play: {
      if (modes_.guess_taken()) {
        (void)modes_.take_guess(*point, modes_needs());
        return;
      }
      const auto& g = session().game();
      const auto decision = board::play_click(g, current_node(), *point, shift);
      if (decision.kind == board::PlayClick::Kind::Select) {
        session_room_.select_node(decision.node, session_needs());
        return;
      }
      // While the engine plays a colour, the user's clicks wait for its move.
      if (const auto& vs = modes_.vs_engine(); vs.color && g.to_play(current_node()) == *vs.color)
        return;
      session_room_.play_at(decision.point, session_needs());
      return;
    }
    default:
      return;
  }
}

namespace {
// The view of the key board area's leaf, when that area still shows a board.
template <class Windows>
auto* key_leaf_view(Windows& windows, const std::optional<docking::AreaRef>& key) {
  decltype(&windows.tree_of(key->window)->leaf(key->key)->view) none = nullptr;
  if (!key) return none;
  auto* tree = windows.tree_of(key->window);
  if (tree == nullptr) return none;
  auto* leaf = tree->leaf(key->key);
  if (leaf == nullptr || leaf->editor.kind != docking::EditorKind::board) return none;
  return &leaf->view;
}
}  // namespace

docking::BoardView* Core::key_board_leaf_view() {
  return key_leaf_view(windows(), board_.states().board_area.key_area);
}

const docking::BoardView& Core::board_view() const {
  const docking::Windows& windows = layout_.windows();
  if (const auto* v = key_leaf_view(windows, board_.states().board_area.key_area)) return *v;
  return board_view_;
}

docking::BoardView& Core::key_board_view() {
  if (auto* v = key_board_leaf_view()) return *v;
  return board_view_;
}

namespace {
// Whether a Foresight area is in sight in the main window or an open pop-out (an area hidden by
// another one maximised shows nothing).
bool foresight_in_sight(const docking::Windows& windows) {
  auto in = [](const docking::DockTree& tree) {
    const auto leaves = tree.visible_leaves();
    return std::ranges::any_of(leaves, [&](docking::AreaKey k) {
      const auto* leaf = tree.leaf(k);
      return leaf != nullptr && leaf->editor.kind == docking::EditorKind::graph;
    });
  };
  if (in(windows.main_tree())) return true;
  return std::ranges::any_of(windows.popouts(),
                             [&](const docking::PopoutWindow& p) { return in(p.tree); });
}
}  // namespace

void Core::begin_board_frame() {
  // The Foresight areas show previewed lines: while one is in sight, resting on a candidate
  // previews its line on the key board whatever that board's own hover previews.
  const bool open = foresight_in_sight(windows());
  if (session_room_.line_requests().preview_panel_open != open)
    session_room_.line_requests().preview_panel_open = open;
}

void Core::board_bookkeeping() {
  // The region operations the keys and the shelf asked for this frame.
  board_edits::take_region_ops(*this);
  auto& g = session().game();
  const auto cur = current_node();
  // The Count tool's own guess at the dead stones, once per position it is taken up on (or the
  // end of a line), as soon as the engine has read it well enough. Not after an undo: an undone
  // guess is not made again at once.
  if (active_tool_ == board::Tool::Score && g.is_attached(cur)) {
    auto count = board_.states().count_tool;
    if (!count.anchor) count.anchor = cur;
    const bool marked = g.has_territory(cur);
    const auto counted = [&] {
      return std::find(count.counted.begin(), count.counted.end(), cur) != count.counted.end();
    };
    if (marked && !counted()) count.counted.push_back(cur);
    const auto it = session().store().analyses.find(cur);
    const bool pending = session().planner().scheduler().in_flight_count() != 0;
    const bool read =
        it != session().store().analyses.end() && it->second.root && it->second.ownership &&
        (it->second.root->visits >= 100 || (it->second.root->visits >= 40 && !pending));
    if (!marked && !counted() && (!g.first_child(cur) || *count.anchor == cur) &&
        !history().can_redo() && read) {
      count.counted.push_back(cur);
      auto guess = board::dead_guess(*g.board_at(cur), *it->second.ownership, 0.55F);
      if (!guess.points.empty()) {
        const bool modified = document().modified;
        if (session_room_.apply_edit(game::SetTerritory{cur, guess.points}, session_needs())) {
          document().modified = modified;
          count.last_guess =
              board::CountToolState::Guess{cur, std::move(guess.points), guess.groups};
        }
      }
    }
    {
      board::CountToolState& s = board_.states_mut().count_tool;
      s.anchor = count.anchor;
      s.counted = std::move(count.counted);
      s.last_guess = std::move(count.last_guess);
    }
  } else if (board_.states().count_tool.anchor) {
    board_.states_mut().count_tool.anchor.reset();
  }
  bool request = false;
  const auto mark = [&](board::BoardAreaState& s) {
    // The board-changed mark advances the generation the painters compare with, once a frame.
    if (std::exchange(s.board_changed, false)) ++s.view_generation;
    // A position that changed under the current node (a setup edit, an undo on the same node) is
    // analysed afresh; a move to another node asked for its analysis when it was selected. Not
    // while a stroke is under way: its end asks once.
    if (s.dragging || !g.is_attached(cur)) return;
    auto board = g.board_at(cur);
    const bool same_node = s.position_node && *s.position_node == cur;
    const bool same_board =
        s.position_board && (s.position_board == board || *s.position_board == *board);
    if (same_node && same_board) return;
    request = same_node;
    s.position_node = cur;
    s.position_board = std::move(board);
    s.board_changed = true;
  };
  mark(board_.states_mut().board_area);
  if (!request) return;
  if (auto r = session().request_focus(modes_.mode() != AnalysisMode::None); !r) {
    base::log::warn(TARGET,
                    fmt::format("analysis request not sent: {}", engine::to_string(r.error())));
  }
}

}  // namespace tavro::app::core
