#pragma once
// ui/panels/tree/tree.h: the Tree area's drawing over any game: what it reads (a game, its layout,
// the node it is at and what lights its discs) and what the reader asked of it. The dock's Tree
// panel hands it the App's document (draw.h); the manual's live tree figure hands it a document
// of its own. Nothing here reaches the App.
//
//   dock_view::TreeInput in{.game = &g, .current = at, .layout = &layout, .lit = &lit, ...};
//   dock_view::TreeAnswer answer = dock_view::tree_area(ui, in, rect);
//
// The area is a child region of the current window, under the id stack in force: a caller that
// draws two of them in one window pushes an id of its own first.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/tree_layout/geometry.h"
#include "app/tree_layout/layout.h"
#include "docking/view_options.h"
#include "game/game.h"
#include "keymap/action.h"
#include "review/analysis.h"
#include "ui/board/style.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::panels::tree {

struct TreeInput {
  const game::Game* game = nullptr;
  game::NodeKey current;
  const app::tree_layout::TreeLayout* layout = nullptr;  // of `game` under its folded nodes
  const app::tree_layout::LitLine* lit = nullptr;        // the current line, drawn lit
  const review::Analyses* analyses = nullptr;            // rings by move class; none: plain rings
  std::span<const double> thresholds;                    // the move classes, worst first
  const ui::board::BoardStyle* style = nullptr;          // stone colours and class colours
  app::tree_layout::LineStyle line_style = app::tree_layout::LineStyle::Curved;
  docking::TreeOrientation orientation = docking::TreeOrientation::automatic;
  bool good_colors = false;
  bool mistake_colors = true;
  // The find bar's matches (empty while it is closed), the one it is at, and a node to reveal.
  std::span<const game::NodeKey> hits;
  std::size_t hit = 0;
  std::optional<game::NodeKey> reveal;
  // The moves after the current node keep their class and their move hidden (a quiz).
  bool hide_next_moves = false;
  // Scrolls the current node into the middle on this frame even when it did not move.
  bool centre_current = false;
  // The rows the menu shows under the tree's own (the area's); none: the tree's rows only.
  std::function<void()> more_menu;
};

enum class TreeEdit : std::uint8_t { DeleteBranch, DeleteOtherVariations, PromoteToMainLine };

// What the pointer or the menu asked for this frame (at most one action).
struct TreeAction {
  enum class Tag : std::uint8_t { Select, ToggleCollapse, Edit, Clipboard } tag = Tag::Select;
  game::NodeKey node;
  TreeEdit edit = TreeEdit::DeleteBranch;
  keymap::Action clipboard = keymap::Action::CopySubtree;
};
// One row of a node's menu under the node's name: a command with its message, whether it can run on
// this node now and what choosing it asks; or a separator (no message). The Tree area's menu and
// the manual's pictures of it take their rows from here.
struct NodeMenuRow {
  std::string_view message;
  bool enabled = false;
  std::optional<TreeAction> action;
};
// Collapse (Expand on a collapsed node), Promote to Main Line, Delete Other Variations; the
// branch clipboard rows; Delete Branch.
std::vector<NodeMenuRow> node_menu_rows(const game::Game& game,
                                        const app::tree_layout::TreeLayout& layout,
                                        game::NodeKey key);

struct TreeAnswer {
  std::optional<TreeAction> action;  // on a node of the game it was drawn over
  // The menu's colour switches and orientation rows.
  std::optional<docking::TreeOptions> options;
  std::optional<docking::TreeOrientation> orientation;
};

// Draws the tree of `in.game` in the rectangle (screen coordinates) and answers with what the
// reader asked; it changes nothing itself.
TreeAnswer tree_area(toolkit::Context& ui, const TreeInput& in, const toolkit::Rect& rect);

}  // namespace tavro::ui::panels::tree
