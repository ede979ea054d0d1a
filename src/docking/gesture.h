#pragma once
// docking/gesture.h: the area gesture engine. While a gesture is armed (a corner drag, or one of
// the commands Split Top/Bottom, Split Left/Right and Move/Split Area), every frame works out the
// window and area under the pointer and what letting go would do there (the drop target), and a
// drop changes the trees as one undo step. GUI-free: the drawing side passes the windows' area
// rectangles, their geometry on the screen, the pointer and the frame's button and key events.
//
//   auto under = window_under_pointer(geometry, order, source_window, pointer);
//   auto target = resolve_target(windows, areas, gesture, under, modifiers, screen_pointer);
//   switch (gesture_frame(state, frame, target.has_value(), zoomed)) { ... }
//   if (dropped) apply_drop(windows, history, gesture, *target);

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "docking/commands.h"
#include "docking/drop.h"
#include "docking/history.h"
#include "docking/popout.h"
#include "docking/tree.h"

namespace tavro::docking {

// A window's areas as its last layout pass laid them out.
struct WindowAreas {
  WindowRef window;
  Rect laid_out;
  std::vector<LeafRect> leaves;
};

// Where a window lies: the coordinate space its rectangles are in (the window itself, or the main
// window for a pop-out drawn inside it), that space's screen origin (none where the windowing
// system reports no positions), pixels per point, and the rectangle its areas are laid out in.
struct WindowGeometry {
  WindowRef window;
  WindowRef space;
  std::optional<Vec2> origin;
  float scale = 1.0f;
  Rect content;
};

struct GestureModifiers {
  bool shift = false;
  bool command = false;  // Ctrl (Cmd on macOS)
};

namespace drop {
struct Swap {
  WindowRef window;
  AreaKey key;
  Rect rect;
  Rect source_rect;
  bool same_window = true;
};
struct Split {
  WindowRef window;
  AreaKey key;
  Rect rect;
  float fraction = 0.5f;
  SplitDirection orientation = SplitDirection::vertical;
  bool new_first = false;
};
struct Dock {
  WindowRef window;
  AreaKey node;
  Rect rect;
  float fraction = 0.5f;
  float size = 0;
  SplitDirection orientation = SplitDirection::vertical;
  bool new_first = false;
};
struct Join {
  AreaKey neighbour;
  Rect band;
  int arrow = 0;  // 0 left, 1 right, 2 up, 3 down
};
struct PopOut {
  std::optional<Vec2> screen;
  Rect source_rect;
};
}  // namespace drop
using DropTarget = std::variant<drop::Swap, drop::Split, drop::Dock, drop::Join, drop::PopOut>;

// The window a pointer drag is over and the pointer in that window's space: the source first,
// then the windows most recently focused first, then the rest in key order (a window drawn inside
// another is tried before it). A window whose space cannot be reached (no screen origin) is
// skipped.
std::optional<std::pair<WindowRef, Vec2>> window_under_pointer(
    std::span<const WindowGeometry> geometry, std::span<const WindowRef> order, WindowRef source,
    Vec2 pointer);

// What letting go would do. `under` is the target window and the pointer in it; `screen` the
// pointer on the screen, when known (a pop-out opens there).
std::optional<DropTarget> resolve_target(const Windows& windows, std::span<const WindowAreas> areas,
                                         const AreaGesture& gesture,
                                         std::optional<std::pair<WindowRef, Vec2>> under,
                                         GestureModifiers modifiers, std::optional<Vec2> screen);

// Carries the drop out on the trees and sets the targeted area; answers it, when there is one.
// The caller takes the snapshots around it.
std::optional<AreaRef> apply_target(Windows& windows, const AreaGesture& gesture,
                                    const DropTarget& target);
// `apply_target` between two snapshots: one undo step when the layout changed.
std::optional<AreaRef> apply_drop(Windows& windows, LayoutHistory& history,
                                  const AreaGesture& gesture, const DropTarget& target);

// One line describing a target, for logs and tests ("Split Main 1v0 vertical new_first 0.25").
std::string describe(const DropTarget& target);

// The frame's events that end a gesture, as the source window's pass saw them.
struct GestureEvents {
  std::optional<Vec2> pointer;  // in the source window's points
  bool released = false;        // the primary button went up this frame
  bool button_down = false;     // the primary button is down now
  bool clicked = false;         // a primary (or accessibility) click on the gesture's overlay
  bool escape = false;
  bool secondary_click = false;  // a right click or a long touch
  float click_distance = 6.0f;
};

// The armed gesture with the point a corner drag began at.
struct GestureState {
  std::optional<AreaGesture> armed;
  std::optional<Vec2> press_origin;

  void arm_drag(AreaGesture gesture, Vec2 origin) {
    armed = gesture;
    press_origin = origin;
  }
};

enum class GestureEnd : std::uint8_t { Going, Cancelled, Dropped };

// Whether the frame ends the gesture and whether that drops: Escape and a secondary click
// cancel; a corner drag ends on release (a drop when the pointer moved more than the click
// distance from the press, there is a target and the window has no zoomed area) or when the
// button is found up; a command gesture ends on a click, dropping only on a target. An ended
// gesture is disarmed.
GestureEnd gesture_frame(GestureState& state, const GestureEvents& events, bool has_target,
                         bool zoomed);

// Forgets an armed gesture whose source area is gone: its window closed (the only pass that ends
// a gesture is its source window's) or the area left the tree meanwhile. True when it did.
bool disarm_if_source_gone(GestureState& state, const Windows& windows);

}  // namespace tavro::docking
