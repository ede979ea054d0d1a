#pragma once
// ui/help_examples/navigate/walk.h: the walks of the navigation chapter: a board of the sample
// game moving from node to node while a key chip shows the key being pressed, the player with the
// step's caption under it, and a strip of the game's tree; the pieces the chapter's other figures
// reuse on their own (the press schedule inside a step, the key chip, the tree strip).
//
//   WalkStep s{{p[5], p[6], p[7]}, keymap::Action::StepForward};
//   navigate::walk_figure(region, context, demo, state, "line", captions, steps);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/tree_layout/layout.h"
#include "keymap/action.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/navigate/findings.h"

namespace tavro::ui::help_examples::navigate {

// One step of a walk: the nodes it passes (a key press between each two) and the command whose
// key its chip shows (none: no chip).
struct WalkStep {
  std::vector<game::NodeKey> nodes;
  std::optional<keymap::Action> command;
};

// The sample game's tree laid out once, with the place of each node.
struct TreeCache {
  app::tree_layout::TreeLayout layout;
  std::unordered_map<game::NodeKey, std::uint32_t> index;
};
struct WalkFigureState {
  std::optional<TreeCache> tree;
  std::size_t layouts = 0;  // how often the tree was laid out
  FindingsCache findings;   // the line's findings for the Move Controls row
};
// Lays the tree out when it is not yet.
void ensure_tree_layout(WalkFigureState& state, const Demo& demo);

struct StepNode {
  std::size_t index = 0;  // into the step's nodes
  bool pressed = false;   // a key press flashing
};
// The node a step with `count` nodes shows at fraction f, and whether a press is flashing: press
// i at 0.18 + 0.55 i / (count − 1), each flashing from 0.05 before to 0.04 after it.
StepNode step_node(std::size_t count, float f);
// The presses made by fraction f of a step with `count` nodes.
std::size_t presses_made(std::size_t count, float f);

// The command's key cap centred on (x, y) with its name 18 below.
void command_chip(toolkit::Painter& painter, const kit::Measure& measure,
                  const FigureContext& context, keymap::Action command, bool pressed,
                  toolkit::Vec2 centre, toolkit::Color weak);
// The real Tree area of the sample game in a box centred in the rectangle, under an id of the
// region's with the salt, the line through the node lit; a tree larger than the box scrolls to
// keep the node in view. With `live`, a press or a drag on a node returns that node. With
// matches, the tree halos them (the current one filled) and dims the other moves.
std::optional<game::NodeKey> tree_strip(Region& region, const FigureContext& context,
                                        const toolkit::Rect& r, std::string_view salt,
                                        const Demo& demo, const TreeCache& tree, game::NodeKey node,
                                        bool live = false,
                                        std::span<const game::NodeKey> matches = {},
                                        std::optional<game::NodeKey> current = std::nullopt);

inline constexpr float WALK_HEIGHT = 300;
void walk_figure(Region& region, const FigureContext& context, const Demo& demo,
                 WalkFigureState& state, std::string_view name,
                 std::span<const std::string> captions, std::span<const WalkStep> steps);

// ---- the step tables ------------------------------------------------------------------------

// The node and up to three first children after it.
std::vector<game::NodeKey> walk_forward(const game::Game& game, game::NodeKey node);
// The node and the node ten steps on along first children (or back along parents).
std::vector<game::NodeKey> jump_ten(const game::Game& game, game::NodeKey node, bool forward);
// The stepping figure's seven steps.
std::vector<WalkStep> stepping_steps(const Demo& demo);
// The remembered-line figure's five steps and the tree-keys figure's eight.
std::vector<WalkStep> line_steps(const Demo& demo);
std::vector<WalkStep> tree_key_steps(const Demo& demo, const TreeCache& tree);

// ---- autoplay ------------------------------------------------------------------------------

struct AutoplayFrame {
  std::size_t move = 0;  // the main-line index the board shows
  bool lit = false;      // the Autoplay button
  std::optional<keymap::Action> chip;
  bool pressed = false;
};
// The autoplay figure's script at step (0 to 2) and fraction f, moves clamped to `last`; the
// first step's chip only when the reader has a key for Autoplay.
AutoplayFrame autoplay_frame(std::size_t step, float f, std::size_t last, bool has_key);
// The interval in seconds with one decimal, as the interface language writes it.
std::string autoplay_seconds(std::uint64_t interval_ms);

}  // namespace tavro::ui::help_examples::navigate
