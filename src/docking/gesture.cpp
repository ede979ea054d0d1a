/*
 * Works out from the pointer what letting go would do and carries it out on the dock trees.
 * Everything before the drop only reads the windows and their rectangles, so it can run each
 * frame, and the edits themselves are made in apply_target. A drop target is a plain value that
 * names areas by key, and the tree may have changed since it was resolved, so apply_target checks
 * the source key again. GestureState is what lasts between frames, and its two fields are cleared
 * together whenever a gesture ends.
 */
#include "docking/gesture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tavro::docking {

namespace {

// The pointer leads into the caller's span and lasts only as long as that storage. Null means the
// window has no entry from a layout pass.
const WindowAreas* areas_of(std::span<const WindowAreas> areas, const WindowRef& w) {
  for (const auto& a : areas)
    if (a.window == w) return &a;
  return nullptr;
}

std::optional<Rect> rect_of(const WindowAreas& areas, AreaKey key) {
  for (const auto& l : areas.leaves)
    if (l.key == key) return l.rect;
  return std::nullopt;
}

// A window without a pop-out id counts as 0 and so comes before ids from 1 up.
std::uint64_t order_key(const WindowRef& w) { return w.popout_id.value_or(0); }

// The direction is that of the dividing line, not of the row: two areas side by side make a
// vertical split, stacked ones a horizontal split.
SplitDirection direction_of(bool side_by_side) {
  return side_by_side ? SplitDirection::vertical : SplitDirection::horizontal;
}

const char* direction_text(SplitDirection d) {
  return d == SplitDirection::vertical ? "vertical" : "horizontal";
}

std::string key_text(AreaKey k) { return fmt::format("{}v{}", k.index, k.version); }

}  // namespace

// Puts all windows into one list by preference and answers the first whose content holds the
// pointer, so overlapping windows are settled by list order alone.
std::optional<std::pair<WindowRef, Vec2>> window_under_pointer(
    std::span<const WindowGeometry> geometry, std::span<const WindowRef> order, WindowRef source,
    Vec2 pointer) {
  const WindowGeometry* from = nullptr;
  for (const auto& g : geometry)
    if (g.window == source) from = &g;
  // The pointer is given in the source's space; without its geometry it cannot be carried into
  // another window's.
  if (from == nullptr) return std::nullopt;
  // Candidates: the source, the focus order, then the others in key order, each window drawn
  // inside another space before the window owning that space.
  std::vector<const WindowGeometry*> rest;
  for (const auto& g : geometry) rest.push_back(&g);
  std::stable_sort(rest.begin(), rest.end(), [](const auto* a, const auto* b) {
    // A window drawn inside another names that other as its space. It has to come first because it
    // covers part of its host, which would otherwise catch the pointer.
    const bool a_inside = !(a->space == a->window);
    const bool b_inside = !(b->space == b->window);
    if (a_inside != b_inside) return a_inside;
    return order_key(a->window) < order_key(b->window);
  });
  std::vector<const WindowGeometry*> candidates{from};
  // Compares addresses, so a window found both in the focus order and in the rest is tried once,
  // at its earlier place.
  auto add = [&](const WindowGeometry* g) {
    if (std::find(candidates.begin(), candidates.end(), g) == candidates.end())
      candidates.push_back(g);
  };
  // Windows in the focus order that have no geometry this frame drop out here.
  for (const auto& w : order)
    for (const auto& g : geometry)
      if (g.window == w) add(&g);
  for (const auto* g : rest) add(g);
  for (const auto* c : candidates) {
    Vec2 q = pointer;
    // Windows sharing the source's space take the pointer unchanged, which works even where no
    // screen origins are known.
    if (!(c->space == from->space)) {
      // The scale is divided by below. Writing the test as !(scale > 0) turns away NaN along with
      // zero and negative values.
      if (!from->origin || !c->origin || !(c->scale > 0) || !std::isfinite(c->scale)) continue;
      // Goes through screen pixels: with a source origin of 100, scale 2 and pointer 50 the screen
      // point is 200; for a target at 140 with scale 1.5 that gives (200 - 140) / 1.5 = 40 points.
      q = {(from->origin->x + from->scale * pointer.x - c->origin->x) / c->scale,
           (from->origin->y + from->scale * pointer.y - c->origin->y) / c->scale};
    }
    // The source's scale and the pointer are not tested above, so an infinite or NaN result from
    // them is dropped here.
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
    if (c->content.contains(q)) return std::pair{c->window, q};
  }
  return std::nullopt;
}

// The cases run from pop-out through other windows, swap, join and split to dock, and the first
// that fits decides. Moving one changes what a pair of modifiers means.
std::optional<DropTarget> resolve_target(const Windows& windows, std::span<const WindowAreas> areas,
                                         const AreaGesture& gesture,
                                         std::optional<std::pair<WindowRef, Vec2>> under,
                                         GestureModifiers modifiers, std::optional<Vec2> screen) {
  const WindowAreas* source_areas = areas_of(areas, gesture.window);
  const std::optional<Rect> source_rect =
      source_areas ? rect_of(*source_areas, gesture.key) : std::nullopt;
  const bool free = gesture.mode == GestureMode::free;
  // Stands before the test of `under`, so an area can be popped out while the pointer is over no
  // window at all.
  if (free && modifiers.shift && modifiers.command) {
    if (!source_rect) return std::nullopt;
    return drop::PopOut{screen, *source_rect};
  }
  if (!under) return std::nullopt;
  const auto& [t, q] = *under;
  const WindowAreas* target_areas = areas_of(areas, t);
  const DockTree* target_tree = windows.tree_of(t);
  const DockTree* source_tree = windows.tree_of(gesture.window);
  if (target_areas == nullptr || target_tree == nullptr || source_tree == nullptr)
    return std::nullopt;
  // The rectangles are those of the last layout pass. A pointer outside them, or between two
  // leaves, has no target.
  if (!target_areas->laid_out.contains(q)) return std::nullopt;
  const LeafRect* h = nullptr;
  for (const auto& l : target_areas->leaves)
    if (l.rect.contains(q)) {
      h = &l;
      break;
    }
  if (h == nullptr) return std::nullopt;

  // Only a free pointer drag may leave its own window; a gesture started by a command stays inside
  // it.
  if (!(t == gesture.window)) {
    if (!gesture.pointer_drag || !free) return std::nullopt;
    if (target_tree->zoomed() || source_tree->zoomed()) return std::nullopt;
    // A swap comes before the last-area rule below because it trades areas instead of taking one
    // away.
    if (modifiers.command)
      return drop::Swap{t, h->key, h->rect, source_rect.value_or(Rect{}), false};
    // The main window may not give up its only area. A pop-out may.
    if (gesture.window.is_main() && source_tree->leaf_count() == 1) return std::nullopt;
    if (modifiers.shift) {
      const auto s = split_at_pointer(h->rect, GestureMode::free, q);
      return drop::Split{t, h->key, h->rect, s.fraction, s.orientation, s.new_first};
    }
    if (!source_rect) return std::nullopt;
    // The dragged area is not part of the target tree, so no key is passed for it; the call for
    // the own window further down passes one.
    const auto d = dock_drop_target(*target_tree, target_areas->laid_out, std::nullopt, q,
                                    source_rect->width(), source_rect->height());
    if (!d) return std::nullopt;
    return drop::Dock{
        t, d->key, d->rect, d->fraction, d->size, direction_of(d->side_by_side), d->new_first};
  }

  if (free && modifiers.command) {
    // An area cannot be swapped with itself.
    if (h->key == gesture.key || !source_rect) return std::nullopt;
    return drop::Swap{t, h->key, h->rect, *source_rect, true};
  }
  // Takes every case but the plain free drag: a drag with Shift, a command gesture, and any mode
  // other than free.
  if (modifiers.shift || !gesture.pointer_drag || !free) {
    if (free) {
      // A join is offered only with the direct sibling, and only in the band between the two.
      // Elsewhere over the sibling the gesture falls through to a split.
      const auto sibling = source_tree->sibling_leaf(gesture.key);
      if (sibling && *sibling == h->key && source_rect) {
        const auto band = join_band(*source_rect, h->rect);
        if (band.band.contains(q)) return drop::Join{h->key, band.band, band.arrow};
      }
    } else if (!(h->key == gesture.key)) {
      // Modes other than free split the source area itself, so the pointer has to be over it.
      return std::nullopt;
    }
    const auto s = split_at_pointer(h->rect, gesture.mode, q);
    return drop::Split{t, h->key, h->rect, s.fraction, s.orientation, s.new_first};
  }
  if (!source_rect) return std::nullopt;
  const auto d = dock_drop_target(*target_tree, target_areas->laid_out, gesture.key, q,
                                  source_rect->width(), source_rect->height());
  if (!d) return std::nullopt;
  return drop::Dock{
      t, d->key, d->rect, d->fraction, d->size, direction_of(d->side_by_side), d->new_first};
}

std::optional<AreaRef> apply_drop(Windows& windows, LayoutHistory& history,
                                  const AreaGesture& gesture, const DropTarget& target) {
  // Has to be taken before the edit. If the drop changes nothing, record finds both snapshots
  // equal, adds no step and leaves the redo list alone.
  auto before = snapshot(windows);
  auto targeted = apply_target(windows, gesture, target);
  history.record(std::move(before), snapshot(windows));
  return targeted;
}

// Answers an area only for edits inside the source window. For drops into another window and for
// pop-outs the answer stays empty even when they succeed, and the targeted area is not written
// here.
std::optional<AreaRef> apply_target(Windows& windows, const AreaGesture& gesture,
                                    const DropTarget& target) {
  const AreaRef source{gesture.window, gesture.key};
  std::optional<AreaRef> targeted;
  // The callback is optional. It is told of keys whose area has moved away, vanished or changed
  // its content.
  auto forget = [&](const AreaRef& a) {
    if (windows.forget_area_state) windows.forget_area_state(a);
  };
  DockTree* tree = windows.tree_of(gesture.window);
  // The key may have died since the target was resolved; then the drop does nothing.
  if (tree == nullptr || !tree->is_leaf(gesture.key)) return std::nullopt;
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, drop::Swap>) {
          if (x.window == gesture.window) {
            if (tree->swap_areas(gesture.key, x.key)) {
              // The dragged area is now found under the other key, so that one becomes targeted.
              // State kept for either key is dropped since their contents have changed places.
              targeted = AreaRef{x.window, x.key};
              forget(*targeted);
              forget(source);
            }
          } else {
            windows.swap_across_windows(source, AreaRef{x.window, x.key});
          }
        } else if constexpr (std::is_same_v<T, drop::Split>) {
          // Dropped on itself, the area is split in two. It keeps its key, so no state is
          // forgotten.
          if (x.window == gesture.window && x.key == gesture.key) {
            if (auto k = tree->split_leaf(gesture.key, x.orientation, x.new_first, x.fraction))
              targeted = AreaRef{gesture.window, *k};
          } else {
            const float size = new_area_extent(x.rect, x.orientation, x.new_first, x.fraction);
            if (x.window == gesture.window) {
              // Read before the move, while the source key still names the area. The move answers
              // a new key, and the fixed size is then set on that.
              const auto fixed = tree->fixed_size_of(gesture.key, x.orientation, size);
              if (auto k = tree->move_beside_leaf(gesture.key, x.key, x.orientation, x.new_first,
                                                  x.fraction)) {
                if (fixed) tree->set_fixed(*k, *fixed);
                targeted = AreaRef{gesture.window, *k};
                forget(source);
              }
            } else {
              windows.move_beside_leaf_across(source, AreaRef{x.window, x.key}, x.orientation,
                                              x.new_first, x.fraction, size);
            }
          }
        } else if constexpr (std::is_same_v<T, drop::Dock>) {
          if (x.window == gesture.window) {
            const auto fixed = tree->fixed_size_of(gesture.key, x.orientation, x.size);
            if (auto k =
                    tree->move_area(gesture.key, x.node, x.orientation, x.new_first, x.fraction)) {
              if (fixed) tree->set_fixed(*k, *fixed);
              targeted = AreaRef{gesture.window, *k};
              forget(source);
            }
          } else {
            windows.move_beside_node_across(source, AreaRef{x.window, x.node}, x.orientation,
                                            x.new_first, x.fraction, x.size);
          }
        } else if constexpr (std::is_same_v<T, drop::Join>) {
          // The sibling is looked up again, so a neighbour that is no longer beside the source is
          // not removed. The source keeps its key and stays targeted.
          const auto sibling = tree->sibling_leaf(gesture.key);
          if (sibling && *sibling == x.neighbour && tree->remove_area(x.neighbour)) {
            targeted = source;
            forget(AreaRef{gesture.window, x.neighbour});
          }
        } else {
          (void)windows.duplicate_area(source, x.screen);
        }
      },
      target);
  // A drop that failed leaves the earlier targeted area in place.
  if (targeted) windows.targeted = targeted;
  return targeted;
}

std::string describe(const DropTarget& target) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, drop::Swap>) {
          return fmt::format("Swap {} {}{}", to_string(x.window), key_text(x.key),
                             x.same_window ? "" : " across");
        } else if constexpr (std::is_same_v<T, drop::Split>) {
          return fmt::format("Split {} {} {}{} {:.3f}", to_string(x.window), key_text(x.key),
                             direction_text(x.orientation), x.new_first ? " new_first" : "",
                             x.fraction);
        } else if constexpr (std::is_same_v<T, drop::Dock>) {
          return fmt::format("Dock {} {} {}{} {:.3f} size {:.1f}", to_string(x.window),
                             key_text(x.node), direction_text(x.orientation),
                             x.new_first ? " new_first" : "", x.fraction, x.size);
        } else if constexpr (std::is_same_v<T, drop::Join>) {
          static constexpr const char* ARROWS[] = {"left", "right", "up", "down"};
          // An arrow outside 0 to 3 is pulled to the nearer end so the table is not overrun: 7
          // reads "down".
          return fmt::format("Join {} {}", key_text(x.neighbour),
                             ARROWS[std::clamp(x.arrow, 0, 3)]);
        } else {
          if (!x.screen) return "PopOut";
          return fmt::format("PopOut at {:.0f},{:.0f}", x.screen->x, x.screen->y);
        }
      },
      target);
}

// Cancelling events are looked at first, so Escape in the same frame as the release still cancels.
GestureEnd gesture_frame(GestureState& state, const GestureEvents& events, bool has_target,
                         bool zoomed) {
  // With nothing armed the answer is Cancelled, not Going, so a caller does not wait for an end
  // that never comes.
  if (!state.armed) return GestureEnd::Cancelled;
  // Clears the press point too, so that a later gesture cannot measure its distance from an old
  // press.
  auto end = [&](GestureEnd how) {
    state.armed.reset();
    state.press_origin.reset();
    return how;
  };
  if (events.escape || events.secondary_click) return end(GestureEnd::Cancelled);
  if (state.armed->pointer_drag) {
    // Must come before the test of button_down: in the frame of the release the button is already
    // up, and the other order would cancel every drop.
    if (events.released) {
      const auto origin = state.press_origin;
      bool far = false;
      if (origin && events.pointer) {
        const float dx = events.pointer->x - origin->x;
        const float dy = events.pointer->y - origin->y;
        // With the default distance of 6, a move of (3, 4) is 5 long and cancels, while (6, 8) is
        // 10 long and can drop. Exactly 6 cancels. A missing press point or pointer counts as not
        // moved.
        far = std::sqrt(dx * dx + dy * dy) > events.click_distance;
      }
      return end(far && has_target && !zoomed ? GestureEnd::Dropped : GestureEnd::Cancelled);
    }
    // The button is up but its release was not seen, so where the user let go is unknown.
    if (!events.button_down) return end(GestureEnd::Cancelled);
    return GestureEnd::Going;
  }
  if (events.clicked)
    return end(has_target && !zoomed ? GestureEnd::Dropped : GestureEnd::Cancelled);
  return GestureEnd::Going;
}

bool disarm_if_source_gone(GestureState& state, const Windows& windows) {
  if (!state.armed) return false;
  const DockTree* tree = windows.tree_of(state.armed->window);
  // A closed window has no tree, and a key that is not a live leaf counts as gone as well.
  if (tree != nullptr && tree->is_leaf(state.armed->key)) return false;
  state.armed.reset();
  state.press_origin.reset();
  return true;
}

}  // namespace tavro::docking
