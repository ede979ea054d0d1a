#pragma once
// docking/popout.h: windows of their own holding a copy of an area, and the model of all windows
// of the program (the main window's tree and the open pop-outs). GUI-free: the application shows
// each pop-out as a native window and feeds back its size and place.
//   Windows w{standard_layout(Experience::advanced)};
//   auto id = w.duplicate_area(AreaRef{WindowRef::main(), key}, std::nullopt);
//   if (DockTree* t = w.tree_of(WindowRef::popout(*id))) ...   // null once the window closed

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "docking/tree.h"

namespace tavro::docking {

// Which window an area lives in: the main window, or a pop-out by its id.
struct WindowRef {
  std::optional<std::uint64_t> popout_id;  // none: the main window
  static WindowRef main() { return WindowRef{}; }
  static WindowRef popout(std::uint64_t id) { return WindowRef{id}; }
  bool is_main() const { return !popout_id; }
  friend bool operator==(const WindowRef&, const WindowRef&) = default;
};
std::string to_string(const WindowRef& w);  // "Main", "Popout(7)"

struct AreaRef {
  WindowRef window;
  AreaKey key;
  friend bool operator==(const AreaRef&, const AreaRef&) = default;
};

inline constexpr float POPOUT_DEFAULT_WIDTH = 720.0f;
inline constexpr float POPOUT_DEFAULT_HEIGHT = 520.0f;

struct PopoutWindow {
  DockTree tree;
  std::optional<float> x;
  std::optional<float> y;
  std::uint64_t id = 0;
  float width = POPOUT_DEFAULT_WIDTH;
  float height = POPOUT_DEFAULT_HEIGHT;
};

// The main window's tree, the pop-outs in the order they were opened, and the area bookkeeping
// that moves across windows. Operations across windows never fail loudly: a closed or zoomed
// window, a stale key or a refused insertion makes them do nothing.
class Windows {
 public:
  explicit Windows(DockTree main) : main_(std::move(main)) {}

  DockTree& main_tree() { return main_; }
  const DockTree& main_tree() const { return main_; }
  std::vector<PopoutWindow>& popouts() { return popouts_; }
  const std::vector<PopoutWindow>& popouts() const { return popouts_; }
  std::uint64_t next_popout_id() const { return counter_; }

  // The window's tree; null for a pop-out that is not open (it may have closed this frame).
  DockTree* tree_of(const WindowRef& w);
  const DockTree* tree_of(const WindowRef& w) const;
  PopoutWindow* popout(std::uint64_t id);
  const PopoutWindow* popout(std::uint64_t id) const;
  // The area's leaf when it names a live leaf of an open window.
  const AreaView* area(const AreaRef& a) const;

  // The area last under the pointer, on which area commands act.
  std::optional<AreaRef> targeted;
  // The area a corner drag started from.
  std::optional<AreaRef> drag_source;
  // Called for every area whose per-area display state is to be dropped.
  std::function<void(const AreaRef&)> forget_area_state;
  // Called for every pop-out closed, so that per-window state can be dropped.
  std::function<void(std::uint64_t)> on_popout_closed;

  // Opens a pop-out showing a copy of the area; ids only grow. Placed 24 points left of and above
  // `position` when given. Answers the new id, or none when the area is not a live leaf.
  std::optional<std::uint64_t> duplicate_area(const AreaRef& area, std::optional<Vec2> position);
  // Closes a pop-out: forgets its areas' state, clears a targeted or drag-source area in it.
  void close_popout(std::uint64_t id);
  // Moves an area beside a node (or a leaf) of another window; see the implementation for the
  // rule on fixed sizes. The main window never loses its last area; a pop-out that loses its last
  // area closes.
  void move_beside_node_across(const AreaRef& source, const AreaRef& target,
                               SplitDirection direction, bool new_first, float fraction,
                               float fixed_size);
  void move_beside_leaf_across(const AreaRef& source, const AreaRef& target,
                               SplitDirection direction, bool new_first, float fraction,
                               float fixed_size);
  void swap_across_windows(const AreaRef& a, const AreaRef& b);

  // The kinds of every leaf of the main tree, then of each pop-out in list order.
  std::vector<Editor> all_editor_kinds() const;
  // The board options a command should use: the targeted area's when it is a live board leaf,
  // else the main window's first board area's, else `defaults`.
  BoardView board_area(const BoardView& defaults) const;

 private:
  void move_across(const AreaRef& source, const AreaRef& target, SplitDirection direction,
                   bool new_first, float fraction, float fixed_size, bool beside_leaf);
  void forget(const AreaRef& a) {
    if (forget_area_state) forget_area_state(a);
  }

  DockTree main_;
  std::vector<PopoutWindow> popouts_;
  std::uint64_t counter_ = 1;
};

// Stored pop-outs read back at start: a JSON list of {key, layout, width, height, x?, y?}
// (objects, or lists of the fields in that order). Elements that cannot be read are skipped
// with a warning; a repeated key becomes the largest id so far plus 1.
struct RestoredPopouts {
  std::vector<PopoutWindow> windows;
  std::vector<std::string> warnings;
};
RestoredPopouts restore_popouts(std::string_view stored_json);
// The JSON text of the stored pop-outs (fields in the order above, x and y left out when absent).
std::string popouts_json_text(const std::vector<PopoutWindow>& windows);

// A monitor rectangle in pixels.
struct MonitorRect {
  float x = 0, y = 0, width = 0, height = 0;
};
// True when no monitor is known or (x + 24, y + 24) lies on one (edges included).
bool position_on_monitor(const std::vector<MonitorRect>& monitors, float x, float y);
// A stored position in pixels turned into points, when it lies on a known monitor.
std::optional<Vec2> stored_window_position(std::optional<Vec2> position,
                                           const std::vector<MonitorRect>& monitors, float scale);

}  // namespace tavro::docking
