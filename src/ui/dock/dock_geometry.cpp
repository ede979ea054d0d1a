/*
 * Works out where corner zones, grab strips and the restore button lie, and what the pointer hits
 * or changes. Hit test, bounding square and grip strokes of a corner all start from
 * corner_triangle, so they follow the same leg length. A gap drag enters at apply_split_drag,
 * which has dragged_split compute the change and then writes it into the tree. Nothing else here
 * modifies a tree, and no state is kept between calls.
 */
#include "ui/dock/dock_geometry.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::dock {

toolkit::Rect to_gui(const docking::Rect& r) { return {{r.min.x, r.min.y}, {r.max.x, r.max.y}}; }
docking::Rect to_docking(const toolkit::Rect& r) {
  return {{r.min.x, r.min.y}, {r.max.x, r.max.y}};
}
toolkit::Vec2 to_gui(docking::Vec2 p) { return {p.x, p.y}; }
bool area_contains(const docking::Rect& r, toolkit::Vec2 p) { return r.contains({p.x, p.y}); }

// A 40 × 100 area gets a leg of 10; once the shorter side reaches 48 the leg stays at 12.
float corner_leg(const docking::Rect& r) {
  // Areas squeezed below their minimum come out of the layout with no room (or less).
  return std::clamp(std::min(r.width(), r.height()) * 0.25F, 0.0F, CORNER_LEG_MAX);
}

std::array<toolkit::Vec2, 3> corner_triangle(const docking::Rect& r, int corner) {
  const float s = corner_leg(r);
  const float x0 = r.min.x, y0 = r.min.y, x1 = r.max.x, y1 = r.max.y;
  switch (corner) {
    case 0:
      return {toolkit::Vec2{x0, y0}, toolkit::Vec2{x0 + s, y0}, toolkit::Vec2{x0, y0 + s}};
    case 1:
      return {toolkit::Vec2{x1, y0}, toolkit::Vec2{x1 - s, y0}, toolkit::Vec2{x1, y0 + s}};
    case 2:
      return {toolkit::Vec2{x1, y1}, toolkit::Vec2{x1 - s, y1}, toolkit::Vec2{x1, y1 - s}};
    // Any number other than 0, 1 or 2 is taken as the bottom-left corner.
    default:
      return {toolkit::Vec2{x0, y1}, toolkit::Vec2{x0 + s, y1}, toolkit::Vec2{x0, y1 - s}};
  }
}

std::optional<int> corner_hit(const docking::Rect& r, toolkit::Vec2 p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  const float s = corner_leg(r);
  for (int c = 0; c < 4; ++c) {
    const auto t = corner_triangle(r, c);
    const float dx = std::abs(p.x - t[0].x) * 1.0F;
    const float dy = std::abs(p.y - t[0].y) * 1.0F;
    // dx and dy are measured into the rectangle from the corner.
    const bool inside_x = (c == 0 || c == 3) ? p.x >= r.min.x : p.x <= r.max.x;
    const bool inside_y = (c == 0 || c == 1) ? p.y >= r.min.y : p.y <= r.max.y;
    // With equal legs, a point lies in the triangle when its two distances add up to at most the
    // leg: with a leg of 12, 5 and 6 hit, 7 and 6 miss. The side tests are needed because dx and
    // dy are absolute and would also accept points outside the rectangle.
    if (inside_x && inside_y && dx + dy <= s) return c;
  }
  return std::nullopt;
}

toolkit::Rect corner_square(const docking::Rect& r, int corner) {
  const auto t = corner_triangle(r, corner);
  // The legs run left or up from some corners, so the points are sorted into a proper min and max.
  const float x0 = std::min({t[0].x, t[1].x, t[2].x}), x1 = std::max({t[0].x, t[1].x, t[2].x});
  const float y0 = std::min({t[0].y, t[1].y, t[2].y}), y1 = std::max({t[0].y, t[1].y, t[2].y});
  return {{x0, y0}, {x1, y1}};
}

std::array<std::array<toolkit::Vec2, 2>, 2> grip_strokes(const docking::Rect& r, int corner) {
  const auto t = corner_triangle(r, corner);
  const toolkit::Vec2 pa{t[1].x - t[0].x, t[1].y - t[0].y};
  const toolkit::Vec2 pb{t[2].x - t[0].x, t[2].y - t[0].y};
  toolkit::Vec2 u{pa.x + pb.x, pa.y + pb.y};
  const float len = std::hypot(u.x, u.y);
  // A leg of 0 leaves u at zero rather than dividing by zero, and both strokes then collapse into
  // the corner point.
  if (len > 0) u = {u.x / len, u.y / len};
  // The strokes start 2.5 points inward along the diagonal, so they do not touch the area's edges.
  const toolkit::Vec2 s{t[0].x + 2.5F * u.x, t[0].y + 2.5F * u.y};
  auto at = [&](float k) {
    return std::array<toolkit::Vec2, 2>{toolkit::Vec2{s.x + k * pa.x, s.y + k * pa.y},
                                        toolkit::Vec2{s.x + k * pb.x, s.y + k * pb.y}};
  };
  return {at(0.45F), at(0.85F)};
}

toolkit::Rect grab_strip(const docking::SeparatorRect& s, float half_width) {
  const auto& g = s.strip;
  // A vertical split has its halves side by side, so its strip runs from top to bottom and the
  // inset applies to y.
  if (s.direction == docking::SplitDirection::vertical) {
    const float c = (g.min.x + g.max.x) * 0.5F;
    return {{c - half_width, g.min.y + GRAB_INSET}, {c + half_width, g.max.y - GRAB_INSET}};
  }
  const float c = (g.min.y + g.max.y) * 0.5F;
  return {{g.min.x + GRAB_INSET, c - half_width}, {g.max.x - GRAB_INSET, c + half_width}};
}

float clamp_fixed_size(float v, float extent) {
  using docking::GAP;
  using docking::MIN_AREA_SIZE;
  // Without room for two minimum areas the wanted size is ignored: an extent of 50 gives (50 −
  // 2.8) / 2 = 23.6. This return also keeps the lower bound of the clamp below from exceeding its
  // upper one, which std::clamp does not allow.
  if (extent - MIN_AREA_SIZE - GAP < MIN_AREA_SIZE) return std::max(0.0F, (extent - GAP) * 0.5F);
  if (!std::isfinite(v)) v = MIN_AREA_SIZE;
  return std::clamp(v, MIN_AREA_SIZE, extent - MIN_AREA_SIZE - GAP);
}

SplitChange dragged_split(const docking::SplitNode& split, const docking::Rect& whole,
                          float pointer) {
  SplitChange out;
  if (!std::isfinite(pointer)) return out;
  const bool side_by_side = split.direction == docking::SplitDirection::vertical;
  const float start = side_by_side ? whole.min.x : whole.min.y;
  const float extent = side_by_side ? whole.width() : whole.height();
  if (!(extent > 0)) return out;
  const float along = pointer - start;
  if (!split.fixed) {
    const float next = docking::split_fraction(extent, along / extent);
    // The change is measured in points, not as a fraction: at an extent of 800 a step of 0.001 is
    // 0.8 points and is dropped. The comparison is with the stored fraction, so a slow drag is
    // written once it adds up to more than a point.
    if (std::abs(extent * (next - split.fraction)) > 1.0F) out.fraction = next;
    return out;
  }
  // The pointer marks the middle of the gap, so the fixed half ends HALF_GAP before it. A fixed
  // second half is measured from the far end of the extent.
  const float v = split.fixed->half == docking::Half::first ? along - docking::HALF_GAP
                                                            : extent - along - docking::HALF_GAP;
  const float size = clamp_fixed_size(v, extent);
  if (std::abs(size - split.fixed->size) > 1.0F) out.fixed_size = size;
  return out;
}

bool apply_split_drag(docking::DockTree& tree, docking::AreaKey key, const docking::Rect& whole,
                      float pointer) {
  docking::SplitNode* split = tree.split(key);
  if (split == nullptr) return false;
  const SplitChange change = dragged_split(*split, whole, pointer);
  if (change.fraction) {
    split->fraction = *change.fraction;
    return true;
  }
  if (change.fixed_size && split->fixed) {
    split->fixed->size = *change.fixed_size;
    return true;
  }
  return false;
}

toolkit::Rect restore_button(const toolkit::Rect& window, toolkit::Vec2 label) {
  const toolkit::Vec2 size{label.x + RESTORE_PADDING.x, label.y + RESTORE_PADDING.y};
  return {{window.max.x - size.x, window.min.y}, {window.max.x, window.min.y + size.y}};
}

toolkit::Rect below_restore_strip(const toolkit::Rect& window, const toolkit::Rect& button) {
  // The strip takes the full width of the window, not just the part under the button.
  return {{window.min.x, button.max.y + docking::GAP}, window.max};
}

std::vector<docking::LeafRect> drawing_order(const docking::DockTree& tree,
                                             std::vector<docking::LeafRect> leaves,
                                             std::optional<toolkit::Vec2> pointer) {
  if (leaves.size() < 2 || !pointer) return leaves;
  // On a shared edge two boards can both hold the pointer; both then move to the front and keep
  // their layout order. A key that is no longer a leaf stays with the rest.
  std::stable_partition(leaves.begin(), leaves.end(), [&](const docking::LeafRect& l) {
    const docking::AreaView* v = tree.leaf(l.key);
    return v != nullptr && v->editor.kind == docking::EditorKind::board &&
           area_contains(l.rect, *pointer);
  });
  return leaves;
}

std::optional<docking::AreaKey> area_under(std::span<const docking::LeafRect> leaves,
                                           toolkit::Vec2 pointer) {
  // On a shared edge the earlier entry wins, so the answer depends on the order of the leaves
  // passed in.
  for (const auto& l : leaves) {
    if (area_contains(l.rect, pointer)) return l.key;
  }
  return std::nullopt;
}

bool may_retarget(bool gesture_active, bool popup_open, bool secondary_click) {
  // A gesture under way blocks retargeting even on a secondary click.
  return !gesture_active && (!popup_open || secondary_click);
}

bool covers_body(const toolkit::Rect& widget, const toolkit::Rect& body) {
  constexpr float SLACK = 1.0F;
  return widget.min.x <= body.min.x + SLACK && widget.min.y <= body.min.y + SLACK &&
         widget.max.x >= body.max.x - SLACK && widget.max.y >= body.max.y - SLACK;
}

std::uint8_t faded_channel(std::uint8_t channel, float t) {
  // NaN would pass through std::clamp, and converting it to an integer is undefined, so it is
  // replaced before the arithmetic.
  if (!std::isfinite(t)) t = 0;
  const float v = static_cast<float>(channel) * t + 0.5F;
  return static_cast<std::uint8_t>(std::clamp(v, 0.0F, 255.0F));
}

}  // namespace tavro::ui::dock
