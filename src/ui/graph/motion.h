#pragma once
// ui/graph/motion.h: how the nodes of a Foresight area move from frame to frame, without the
// toolkit. Each area keeps one ForesightMotion: a record per node keyed by the node's path, the
// simulation's heat, the arranged targets and the view (pan and zoom). Every frame the records
// are carried over to the rebuilt map, then stepped: a force simulation for Foresight Nodes, a
// glide toward arranged places for the other three layouts. When the board moves forward into
// the map, the state is re-rooted at the new position so the nodes that remain keep their place.
//
// Not here: growing the map (graph_tree.h), the state each area keeps (ui/panels/graph/state.h),
// the drawing.
//
//   graph_motion::carry_over(motion, graph, radii);
//   const bool moving = graph_motion::step(motion, graph, radii, frame);
//   auto fit = graph_motion::fit_view(motion, bounds, anchored, w, h);
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/node.h"
#include "ui/graph/graph_tree.h"

namespace tavro::ui::graph {

using graph::ForesightGraph;
using graph::Path;

// The four arrangements, numbered as the editor kinds are.
enum class Layout : std::uint8_t { Force = 0, Layered = 1, Radial = 2, Board = 3 };

struct MotionRecord {
  float x = 0, y = 0;    // graph units
  float vx = 0, vy = 0;  // graph units per frame
  bool pinned = false;   // dragged by the user, stays put
};

struct DragState {
  enum class Kind : std::uint8_t { None, Background, Node } kind = Kind::None;
  Path node;           // the dragged node's path (Kind::Node)
  bool moved = false;  // the pointer went past the drag threshold (a press alone is a click)
};

struct ForesightMotion {
  std::vector<Path> paths;  // the node paths the records belong to, in node order
  std::vector<MotionRecord> records;
  float heat = 1.0F;
  float heat_target = 0.0F;
  std::uint64_t signature = 0;
  std::vector<std::pair<float, float>> targets;
  DragState drag;
  float pan_x = 0, pan_y = 0;  // offset of the graph origin from the panel centre, points
  std::optional<game::NodeKey> position_key;
  float zoom = 1.0F;  // points per graph unit
  bool needs_fit = true;
  bool applied_pull = false;
  bool applied_whole_board = false;
  std::uint8_t applied_layout = 255;
  // The view has been fitted once: the first fit of an area puts the view in place at once,
  // later ones glide.
  bool fitted = false;
};

inline constexpr float MIN_ZOOM = 0.15F, MAX_ZOOM = 6.0F, MAX_FIT_ZOOM = 1.6F;
inline constexpr std::size_t MAX_REROOT_STEPS = 64;

// Link distance and column step of a node by its kind.
float link_distance(graph::NodeKind kind);
float column_step(graph::NodeKind kind);

// Records follow the rebuilt map by path; new nodes are placed beside their parent, fanned
// around the parent's own direction. Nothing happens when the paths are unchanged.
void carry_over(ForesightMotion& m, const ForesightGraph& g);

// Releases every pinned node; warms the simulation to 0.3 when any was pinned.
void release_all(ForesightMotion& m);
// Back to a fresh simulation (no records, heat 1).
void reset(ForesightMotion& m);

// Re-roots the records at the node at `path` (relative to the old root): its subtree is kept,
// shifted so the node is the new origin; the rest is dropped. Not found: reset. Returns the heat.
float find_by_path(ForesightMotion& m, const Path& path);
std::pair<std::vector<Path>, std::vector<MotionRecord>> carry_positions(
    const std::vector<Path>& paths, const std::vector<MotionRecord>& records, const Path& prefix,
    std::pair<float, float> origin);

struct StepInput {
  Layout layout = Layout::Force;
  bool board_pull = false;
  std::uint8_t columns = 19, rows = 19;
};
// One frame of motion for the layout; true while something still moves (another frame wanted).
bool step(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
          const StepInput& in);

// Puts every node of an arranged layout on its target at once (a map that starts afresh has
// nothing on screen to glide from); nothing for Foresight Nodes.
void place_at_targets(ForesightMotion& m, const ForesightGraph& g, const std::vector<float>& radii,
                      const StepInput& in);

// The shape signature the arranged targets are kept for.
std::uint64_t signature(const ForesightGraph& g, const std::vector<float>& radii,
                        std::uint8_t columns, std::uint8_t rows);

// ---- the view ----
struct Bounds {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};
// The squares of half-side radius + 12 around the first min(records, nodes) nodes.
Bounds node_bounds(const ForesightMotion& m, const std::vector<float>& radii);
// The whole board with half a cell of margin.
Bounds board_bounds(std::uint8_t columns, std::uint8_t rows);
// The zoom and pan a fit aims for in a panel of the size (anchored: the origin at 20 % from
// the left, in the middle).
struct View {
  float zoom = 1, pan_x = 0, pan_y = 0;
};
View fit_target(const Bounds& b, bool anchored, float width, float height);
// One glide step of the view toward the target; true while it still moves.
bool glide_view(ForesightMotion& m, const View& target);
// Zoom by a factor keeping the point p (relative to the panel centre) in place.
void zoom_about(ForesightMotion& m, float factor, float px, float py);

// ---- pointer ----
// The node hit at a screen point (shortest path first, then earlier in the map), given the
// screen centres.
std::optional<std::uint32_t> hit_node(const ForesightGraph& g,
                                      const std::vector<std::pair<float, float>>& centres,
                                      const std::vector<float>& radii, float zoom, float px,
                                      float py);
// Every link as (upper end, lower end): the parent links in node order, then the extra links.
std::vector<std::pair<std::uint32_t, std::uint32_t>> collect_links(const ForesightGraph& g);
// The line a hovered link lights: the line to its upper end, then the best line from its lower
// end, stopping before a node already on the line.
std::vector<std::uint32_t> link_line(const ForesightGraph& g, std::uint32_t upper,
                                     std::uint32_t lower);
// The moves of a list of nodes, the position left out.
Path line_moves(const ForesightGraph& g, const std::vector<std::uint32_t>& line);

// The corner note's message id: hidden 0 (guess), 1 (play against the engine), 2 shown.
// Empty when no note; "reason" when the caller's reason text stands.
const char* note_id(std::uint8_t hidden, bool only_position, bool has_reason);

}  // namespace tavro::ui::graph
