#pragma once
// ui/help_examples/panels/record_more.h: the record panels' figures beside the ones record.cpp
// draws itself: the scripted tree gestures, the tool shelf, the SGF Properties editor, and the
// findings walk of the Move Controls figure. The pointer script of the tree story is toolkit-free
// and tested on its own.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/panels/node_props.h"
#include "app/tree_layout/layout.h"
#include "review/findings_filter.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/panels/record.h"
#include "ui/panels/move_controls/rules.h"

namespace tavro::ui::help_examples::panels::record {

// ---- 21: the tree gestures story ----------------------------------------------------------

using StoryCells = std::unordered_map<game::NodeKey, std::pair<std::uint32_t, std::uint32_t>>;
struct TreeStoryState {
  std::string language;
  bool built = false;
  app::tree_layout::TreeLayout whole;      // nothing folded
  app::tree_layout::TreeLayout collapsed;  // the branch point folded
  StoryCells whole_cells, collapsed_cells;
  app::tree_layout::Collapsed folded;  // {branch point}
  game::NodeKey branch;
};
// Lays the sample game out both ways; stops the program when the variation has no parent.
void build_tree_story(TreeStoryState& state, const Demo& demo);

struct CellPoint {
  float x = 0, y = 0;  // in cells, fractional
  bool operator==(const CellPoint&) const = default;
};
struct TreeStoryFrame {
  CellPoint pointer;
  game::NodeKey board;  // the node the board shows
  bool down = false;
  bool menu_open = false;
  bool collapsed = false;  // drawn from the folded layout
  // While the menu is open: how far the pointer has gone from the branch point to the Collapse
  // row (0 to 1), and whether that row is lit.
  float to_menu = 0;
  bool row_lit = false;
};
TreeStoryFrame tree_story_frame(const TreeStoryState& state, const Demo& demo, std::size_t step,
                                float p);

// The tree's menu as the story paints it: Collapse, Promote to Main Line, Delete Other
// Variations, the branch rows, Delete Branch, the colour switches and the orientation.
struct StoryMenuRow {
  enum class Kind : std::uint8_t { Item, Check, Submenu, Separator } kind = Kind::Item;
  std::string_view message;
  bool enabled = true;
  bool checked = false;
};
// The node's rows are the Tree area's menu rows over the given layout.
std::vector<StoryMenuRow> story_menu_rows(const game::Game& game,
                                          const app::tree_layout::TreeLayout& layout,
                                          game::NodeKey branch);
// What Collapse on the node hides: after the first child on the main line, every child elsewhere.
std::vector<game::NodeKey> collapsible_children(const game::Game& game, game::NodeKey node);

void tree_story(Region& region, const FigureContext& context, ExampleStates& states);

// ---- 23, 24 ------------------------------------------------------------------------------

void shelf_live(Region& region, const FigureContext& context, ExampleStates& states);

struct PropsLiveState {
  RecordExample example;
  std::optional<app::panels::PropsPanelState> editor;
};
// Writes the boxes' pending values to the node they were typed for, through the history, and
// moves the editor to `to` with empty buffers; nothing is written to a node no longer in the game.
void props_follow(kit::FigureDoc& doc, app::panels::PropsPanelState& editor, game::NodeKey to);
void props_live(Region& region, const FigureContext& context, ExampleStates& states);

// ---- 27's findings ------------------------------------------------------------------------

struct ControlsFindings {
  std::vector<game::NodeKey> line;   // the sample game's main line
  std::vector<game::NodeKey> nodes;  // the findings' nodes, in line order
  std::optional<std::uint32_t> at;
  std::uint32_t total = 0;
  std::uint32_t hollow = 0;  // of those, the findings of a search short of the full budget
  bool known = false;        // every position of the line has a score
};
// Builds the line data again when the filter or the language changed, then counts its findings
// about the state's index: the ordinal of the finding on the next move, else on this one.
ControlsFindings controls_findings(const Demo& demo, const FigureContext& context,
                                   ControlsLiveState& state);
// Carries the row's requests out on the figure's own index and autoplay switch.
void controls_apply(ControlsLiveState& state,
                    const ui::panels::move_controls::MoveControlsOutput& out,
                    const ControlsFindings& found, std::uint64_t last, double now);

}  // namespace tavro::ui::help_examples::panels::record
