#pragma once
// ui/dock/dock_geometry.h: the arithmetic of the dock drawing, without the toolkit.
//
// Not here: the layout tree and its arithmetic (docking/), the drawing (ui/dock_draw).
//
// The docking component lays areas out in closed rectangles (an edge belongs to both areas that
// share it); the toolkit's rectangles are half-open. `to_gui` and `to_docking` are the one place
// the two meet: the numbers are the same, only the edge rule differs, so every hit test of an
// area, a corner or the targeted area goes through `area_contains` (edges inclusive).
//
//   auto rects = tree.leaf_rects(dock_view::to_docking(region));
//   float s = dock_view::corner_leg(rects.leaves[0].rect);
//   auto size = dock_view::dragged_split(split, whole, pointer);   // none: leave the split alone

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "docking/popout.h"
#include "docking/tree.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::dock {

toolkit::Rect to_gui(const docking::Rect& r);
docking::Rect to_docking(const toolkit::Rect& r);
toolkit::Vec2 to_gui(docking::Vec2 p);
// Edges inclusive, as the layout means them (a point on a shared edge is in both areas).
bool area_contains(const docking::Rect& r, toolkit::Vec2 p);

// ---- corner zones ---------------------------------------------------------------------------
inline constexpr float CORNER_LEG_MAX = 12.0F;
// The leg of an area's corner triangles: min(min(width, height) / 4, 12).
float corner_leg(const docking::Rect& r);
// Corner 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left: the corner point P, then A
// (along the horizontal edge) and B (along the vertical edge).
std::array<toolkit::Vec2, 3> corner_triangle(const docking::Rect& r, int corner);
// The first corner (0..3) whose triangle holds the point, or none.
std::optional<int> corner_hit(const docking::Rect& r, toolkit::Vec2 p);
// The bounding square of a corner's triangle (the interaction rectangle).
toolkit::Rect corner_square(const docking::Rect& r, int corner);
// The grip's two strokes for a corner, each a pair of points.
std::array<std::array<toolkit::Vec2, 2>, 2> grip_strokes(const docking::Rect& r, int corner);

// ---- separators -----------------------------------------------------------------------------
inline constexpr float GRAB_INSET = 12.0F;
// The grab strip centred on a gap's middle line: `half_width` to each side, 12 points short of
// both ends.
toolkit::Rect grab_strip(const docking::SeparatorRect& s, float half_width);
// The fixed-size clamp: with room for two areas, v kept within [28, extent − 30.8]; else half of
// what the gap leaves.
float clamp_fixed_size(float v, float extent);

// What a gap drag writes into its split: a new fraction, a new fixed size, or nothing.
struct SplitChange {
  std::optional<float> fraction;
  std::optional<float> fixed_size;
};
// The split as the pointer at `pointer` (along the split axis, in window points) leaves it; none
// fields when the change is under a point or the split no longer has the half it had.
SplitChange dragged_split(const docking::SplitNode& split, const docking::Rect& whole,
                          float pointer);
// Writes a drag into the window's tree: the split is looked up again by its key, so a stale key
// or a key that is no longer a split writes nothing. True when the tree changed.
bool apply_split_drag(docking::DockTree& tree, docking::AreaKey split, const docking::Rect& whole,
                      float pointer);

// ---- the restore strip ----------------------------------------------------------------------
inline constexpr toolkit::Vec2 RESTORE_PADDING{12.0F, 4.0F};
// The button at the top right of the window rectangle for a label of `label` size.
toolkit::Rect restore_button(const toolkit::Rect& window, toolkit::Vec2 label);
// The rectangle the areas are laid out in below the strip.
toolkit::Rect below_restore_strip(const toolkit::Rect& window, const toolkit::Rect& button);

// ---- drawing order and targeting ------------------------------------------------------------
// Layout order, with the board area under the pointer (if any) first; a stable reorder.
std::vector<docking::LeafRect> drawing_order(const docking::DockTree& tree,
                                             std::vector<docking::LeafRect> leaves,
                                             std::optional<toolkit::Vec2> pointer);
// The first area whose rectangle holds the pointer (edges inclusive).
std::optional<docking::AreaKey> area_under(std::span<const docking::LeafRect> leaves,
                                           toolkit::Vec2 pointer);
// Whether the targeted area may follow the pointer this frame: no gesture under way, and either
// no popup open or a secondary click happened this frame.
bool may_retarget(bool gesture_active, bool popup_open, bool secondary_click);

// Whether a widget drawn by an area's body covers the whole body (to a point on each side): such
// a widget takes the body's pointer input and chooses its own pointer shape, so the frame marks
// it as a pointer surface and the hand is left for the buttons drawn over it.
bool covers_body(const toolkit::Rect& widget, const toolkit::Rect& body);

// Colour factor of the hover animations: every channel × t + 0.5, truncated, clamped.
std::uint8_t faded_channel(std::uint8_t channel, float t);

}  // namespace tavro::ui::dock
