#pragma once
// docking/tree.h: the split tree of areas of one window.
// Nodes live in a slot arena and are named by keys that carry the slot's version, so a key kept
// after its node was removed stays invalid even when the slot is reused. Operations that take a
// key from outside check it and answer false/none when it is stale; a stale key held by the tree
// itself is a broken invariant and stops the program.
//   auto tree = DockTree::make(AreaView::of(Editor::of(EditorKind::board)));
//   auto chart = tree.split_leaf(tree.root(), SplitDirection::vertical, false, 0.7f);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "docking/view_options.h"

namespace tavro::docking {

struct AreaKey {
  std::uint32_t index = 0;
  std::uint32_t version = 0;  // never 0 for a key that named a node
  friend bool operator==(const AreaKey&, const AreaKey&) = default;
};

enum class SplitDirection { horizontal, vertical };  // horizontal: first above second
enum class Half { first, second };
enum class Edge { left, right, top, bottom };
enum class GraphKind { force, layered, radial, board };

const char* to_string(SplitDirection d);
const char* to_string(Half h);

struct FixedHalf {
  Half half = Half::first;
  float size = 0;
  friend bool operator==(const FixedHalf&, const FixedHalf&) = default;
};

// The editor kinds an area can show, in declaration order.
enum class EditorKind {
  board,
  moves,
  candidates,
  comment,
  tree,
  chart,
  graph,
  coach,
  tools,
  summary,
  properties,
  game_info,
  engine_stats,
  move_controls,
  players,
  blank
};

struct Editor {
  EditorKind kind = EditorKind::blank;
  GraphKind graph = GraphKind::force;  // meaningful for the graph kind only

  static Editor of(EditorKind k) { return Editor{k, GraphKind::force}; }
  static Editor graph_of(GraphKind g) { return Editor{EditorKind::graph, g}; }
  friend bool operator==(const Editor& a, const Editor& b) {
    return a.kind == b.kind && (a.kind != EditorKind::graph || a.graph == b.graph);
  }
  // The saved id ("board", "graph_force", ...) and the title message id ("areas-board", ...).
  const char* id() const;
  const char* title_message() const;
};

// Every saved id, in declaration order ("coach" included).
const std::vector<Editor>& all_editors();

struct AreaView {
  Editor editor;
  BoardView view;
  ChartView chart;
  TreeOrientation tree_orientation = TreeOrientation::automatic;
  TreeOptions tree;
  CandidatesOptions candidates;
  MovesOptions moves;
  ForceView force;
  std::optional<Background> background;

  static AreaView of(Editor e) {
    AreaView v;
    v.editor = e;
    return v;
  }
  friend bool operator==(const AreaView&, const AreaView&) = default;
};

struct SplitNode {
  AreaKey first;
  AreaKey second;
  SplitDirection direction = SplitDirection::vertical;
  float fraction = 0.5f;
  std::optional<FixedHalf> fixed;
};

using DockNode = std::variant<SplitNode, AreaView>;

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};
struct Rect {
  Vec2 min, max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct LeafRect {
  AreaKey key;
  Rect rect;
};
struct SeparatorRect {
  AreaKey key;
  Rect strip;
  Rect whole;
  SplitDirection direction;
};
struct TreeRects {
  std::vector<LeafRect> leaves;
  std::vector<SeparatorRect> separators;
};

inline constexpr float MIN_AREA_SIZE = 28.0f;
inline constexpr float HALF_GAP = 1.4f;
inline constexpr float GAP = 2.8f;
inline constexpr float ROOM_LIMIT = 29.4f;

// The fraction used for a split without a fixed half: each half keeps at least 29.4 points; a
// split of at most 58.8 points is halved.
float split_fraction(float extent, float fraction);
// The fraction that gives a fixed half its size (clamped to [28, extent − 30.8]).
float fixed_fraction(Half half, float extent, float size);

class DockTree {
 public:
  // A tree of one area, with a fresh identity.
  static DockTree make(AreaView view);

  AreaKey root() const { return root_; }
  std::optional<AreaKey> zoomed() const { return zoomed_; }
  bool focus() const { return focus_; }
  std::uint64_t id() const { return id_; }

  // Key checks and node access. `leaf`/`split` answer null for a stale key or another form.
  bool is_valid(AreaKey key) const;
  bool is_leaf(AreaKey key) const { return leaf(key) != nullptr; }
  const AreaView* leaf(AreaKey key) const;
  AreaView* leaf(AreaKey key);
  const SplitNode* split(AreaKey key) const;
  SplitNode* split(AreaKey key);
  std::size_t slot_count() const { return slots_.size(); }
  std::size_t node_count() const { return count_; }
  std::size_t leaf_count() const;

  void collect_leaves(AreaKey node, std::vector<AreaKey>& out) const;
  std::vector<AreaKey> leaves() const;  // collect_leaves(root)
  std::vector<AreaKey> visible_leaves() const;
  std::optional<AreaKey> find_editor(Editor kind) const;
  // The split holding `key` as a child (any node), found by scanning the slots in index order.
  std::optional<std::pair<AreaKey, Half>> parent_of(AreaKey key) const;
  std::optional<std::pair<AreaKey, Half>> parent_side(AreaKey key) const;  // leaves only
  std::optional<AreaKey> sibling_leaf(AreaKey key) const;

  std::optional<AreaKey> insert_beside(AreaKey target, AreaView view, SplitDirection direction,
                                       bool new_first, float fraction);
  std::optional<AreaKey> split_leaf(AreaKey key, SplitDirection direction, bool new_first,
                                    float fraction);
  bool remove_area(AreaKey key);
  std::optional<AreaKey> move_area(AreaKey area, AreaKey target, SplitDirection direction,
                                   bool new_first, float fraction);
  std::optional<AreaKey> move_beside_leaf(AreaKey area, AreaKey target, SplitDirection direction,
                                          bool new_first, float fraction);
  bool swap_areas(AreaKey a, AreaKey b);
  std::optional<float> fixed_size_of(AreaKey key, SplitDirection direction, float fallback) const;
  void set_fixed(AreaKey key, float size);
  void toggle_fixed(AreaKey key, float size, float extent);
  void toggle_maximize(AreaKey key);
  void toggle_focus(AreaKey key);
  AreaKey add_edge_area(Edge edge);
  void adopt_view_state(const DockTree& from);
  // Clears the zoom and focus mode (for copies kept as saved layouts).
  void clear_zoom() {
    zoomed_.reset();
    focus_ = false;
  }
  // A copy with the same slots and root and a new identity.
  DockTree copy_with_new_identity() const;

  TreeRects leaf_rects(Rect available) const;
  // The layout of a miniature: laid out at 1/scale of the rectangle, then scaled into it.
  TreeRects scaled_rects(Rect rect, float scale) const;

  // The titles of the leaves, first occurrence of each text only, joined with ", ".
  std::string editor_list_text(const std::function<std::string(const Editor&)>& title) const;

  // For building trees from saved layouts: nodes are stored children first.
  static DockTree empty_for_building();
  AreaKey insert_node(DockNode node);
  void set_root(AreaKey key) { root_ = key; }

 private:
  struct Slot {
    std::optional<DockNode> node;
    std::uint32_t next_free = 0;
    std::uint32_t version = 0;
  };

  DockTree() = default;
  void free_node(AreaKey key);
  const DockNode& held(AreaKey key) const;  // a key the tree holds; stale is fatal
  void replace_child(std::optional<std::pair<AreaKey, Half>> parent, AreaKey with);
  void layout_node(AreaKey key, Rect rect, TreeRects& out) const;

  std::vector<Slot> slots_{Slot{}};
  std::uint32_t free_head_ = 1;
  std::uint32_t count_ = 0;
  AreaKey root_;
  std::optional<AreaKey> zoomed_;
  std::uint64_t id_ = 0;
  bool focus_ = false;
};

// A fresh tree identity from the process-wide counter.
std::uint64_t next_tree_id();

}  // namespace tavro::docking
