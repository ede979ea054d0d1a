// The board room's side in the Core: what the room is handed (the open game's room, the notices,
// the settings, the guess quiz and the game against the engine), the board view the key board
// shows, and the board areas' frame steps.
#include <algorithm>

#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

board::Needs Core::board_needs() {
  const auto& vs = modes_.vs_engine();
  return board::Needs{
      .session = session_room_,
      .session_needs = session_needs(),
      .notices = notice_board_.list(),
      .settings = settings(),
      .take_guess =
          [this](game::Point point) {
            if (!modes_.guess_taken()) return false;
            (void)modes_.take_guess(point, modes_needs());
            return true;
          },
      .engine_color = vs.color,
      .mode_running = modes_.mode() != AnalysisMode::None,
  };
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

void Core::board_bookkeeping() { board_.bookkeeping(board_needs()); }

}  // namespace tavro::app::core
