/*
 * Edits, queries and lays out a binary tree whose inner nodes divide a rectangle and whose leaves
 * carry views. Edits look up the affected parent first, then insert or free nodes and relink them;
 * a node keeps its key for as long as it lives, so untouched subtrees stay addressable. Layout
 * walks down from root_, turning each split into two rectangles and a separator. The zoom is
 * shared state: it blocks insertion beside a node, removal, moves and swaps, and reduces the
 * layout to one leaf.
 */
#include "docking/tree.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "base/log.h"

namespace tavro::docking {

namespace {
std::atomic<std::uint64_t> tree_counter{0};
}  // namespace

std::uint64_t next_tree_id() { return tree_counter.fetch_add(1); }

const char* to_string(SplitDirection d) {
  return d == SplitDirection::horizontal ? "horizontal" : "vertical";
}
const char* to_string(Half h) { return h == Half::first ? "first" : "second"; }

float split_fraction(float extent, float fraction) {
  // The limit is 28 points plus half the gap, because the separator is later cut from both halves.
  // At extent 294, m is 0.1, so a fraction of 0.05 becomes 0.1 and the first half ends up 29.4 -
  // 1.4 = 28 points long.
  const float m = ROOM_LIMIT / extent;
  if (!(m < 0.5f)) return 0.5f;
  return std::clamp(fraction, m, 1.0f - m);
}

float fixed_fraction(Half half, float extent, float size) {
  const float room = extent - MIN_AREA_SIZE - GAP;
  if (room < MIN_AREA_SIZE) return 0.5f;
  const float s = std::clamp(size, MIN_AREA_SIZE, room);
  // Half the gap is added because the fraction marks the separator's middle. At extent 400 and
  // size 100 this gives 101.4 / 400 = 0.2535; a fixed second half gets 0.7465 and starts at 298.6
  // + 1.4 = 300.
  const float f = (s + HALF_GAP) / std::max(extent, 1.0f);
  return half == Half::second ? 1.0f - f : f;
}

DockTree DockTree::empty_for_building() {
  DockTree t;
  t.id_ = next_tree_id();
  return t;
}

DockTree DockTree::make(AreaView view) {
  DockTree t = empty_for_building();
  t.root_ = t.insert_node(std::move(view));
  return t;
}

DockTree DockTree::copy_with_new_identity() const {
  DockTree t = *this;
  t.id_ = next_tree_id();
  return t;
}

AreaKey DockTree::insert_node(DockNode node) {
  // A free_head_ equal to the slot count means an empty free list. slots_ grows only then, so the
  // end mark stored in the last free slot still equals the count when the list runs out.
  if (free_head_ < slots_.size()) {
    const std::uint32_t index = free_head_;
    Slot& slot = slots_[index];
    slot.version += 1;  // even to odd: occupied
    free_head_ = slot.next_free;
    slot.node = std::move(node);
    ++count_;
    return AreaKey{index, slot.version};
  }
  if (slots_.size() >= std::numeric_limits<std::uint32_t>::max()) {
    TAVRO_FATAL("a dock tree holds fewer than 2^32 - 1 slots");
  }
  slots_.push_back(Slot{std::move(node), 0, 1});
  const auto index = static_cast<std::uint32_t>(slots_.size() - 1);
  // Moves the empty-list mark along with the count; otherwise the next insertion would overwrite
  // this occupied slot.
  free_head_ = static_cast<std::uint32_t>(slots_.size());
  ++count_;
  return AreaKey{index, 1};
}

// The version goes from odd to even, which makes existing keys to the slot stale at once. The last
// slot freed is the first one reused.
void DockTree::free_node(AreaKey key) {
  Slot& slot = slots_[key.index];
  slot.node.reset();
  slot.version += 1;
  slot.next_free = free_head_;
  free_head_ = key.index;
  --count_;
}

// An odd version means occupied, so the accessors may dereference the node after this check. Slot
// 0 stays empty at version 0, which makes a default key invalid.
bool DockTree::is_valid(AreaKey key) const {
  return key.index < slots_.size() && key.version != 0 &&
         slots_[key.index].version == key.version && (key.version & 1u) == 1u;
}

const AreaView* DockTree::leaf(AreaKey key) const {
  if (!is_valid(key)) return nullptr;
  return std::get_if<AreaView>(&*slots_[key.index].node);
}
AreaView* DockTree::leaf(AreaKey key) {
  if (!is_valid(key)) return nullptr;
  return std::get_if<AreaView>(&*slots_[key.index].node);
}
const SplitNode* DockTree::split(AreaKey key) const {
  if (!is_valid(key)) return nullptr;
  return std::get_if<SplitNode>(&*slots_[key.index].node);
}
SplitNode* DockTree::split(AreaKey key) {
  if (!is_valid(key)) return nullptr;
  return std::get_if<SplitNode>(&*slots_[key.index].node);
}

const DockNode& DockTree::held(AreaKey key) const {
  if (!is_valid(key)) TAVRO_FATAL("a key held by the dock tree is valid");
  return *slots_[key.index].node;
}

std::size_t DockTree::leaf_count() const {
  std::size_t n = 0;
  for (const Slot& s : slots_)
    if (s.node && std::holds_alternative<AreaView>(*s.node)) ++n;
  return n;
}

// Visits the first half before the second; find_editor relies on this order to pick its match.
void DockTree::collect_leaves(AreaKey node, std::vector<AreaKey>& out) const {
  const DockNode& n = held(node);
  if (const auto* s = std::get_if<SplitNode>(&n)) {
    collect_leaves(s->first, out);
    collect_leaves(s->second, out);
  } else {
    out.push_back(node);
  }
}

std::vector<AreaKey> DockTree::leaves() const {
  std::vector<AreaKey> out;
  collect_leaves(root_, out);
  return out;
}

std::vector<AreaKey> DockTree::visible_leaves() const {
  if (zoomed_ && is_leaf(*zoomed_)) return {*zoomed_};
  return leaves();
}

std::optional<AreaKey> DockTree::find_editor(Editor kind) const {
  for (AreaKey k : leaves())
    if (leaf(k)->editor == kind) return k;
  return std::nullopt;
}

std::optional<std::pair<AreaKey, Half>> DockTree::parent_of(AreaKey key) const {
  for (std::uint32_t i = 1; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.node) continue;
    if (const auto* sp = std::get_if<SplitNode>(&*s.node)) {
      if (sp->first == key) return std::pair{AreaKey{i, s.version}, Half::first};
      if (sp->second == key) return std::pair{AreaKey{i, s.version}, Half::second};
    }
  }
  return std::nullopt;
}

std::optional<std::pair<AreaKey, Half>> DockTree::parent_side(AreaKey key) const {
  if (!is_leaf(key)) return std::nullopt;
  return parent_of(key);
}

std::optional<AreaKey> DockTree::sibling_leaf(AreaKey key) const {
  auto p = parent_side(key);
  if (!p) return std::nullopt;
  const SplitNode* s = split(p->first);
  AreaKey other = p->second == Half::first ? s->second : s->first;
  if (!is_leaf(other)) return std::nullopt;
  return other;
}

void DockTree::replace_child(std::optional<std::pair<AreaKey, Half>> parent, AreaKey with) {
  if (!parent) {
    root_ = with;
    return;
  }
  SplitNode* s = split(parent->first);
  if (!s) TAVRO_FATAL("a key held by the dock tree is valid");
  (parent->second == Half::first ? s->first : s->second) = with;
}

std::optional<AreaKey> DockTree::insert_beside(AreaKey target, AreaView view,
                                               SplitDirection direction, bool new_first,
                                               float fraction) {
  if (zoomed_ || !is_valid(target)) return std::nullopt;
  // The parent must be found before the new split is stored. That split also holds the target as a
  // child, so a later scan could return it and make it its own child.
  auto parent = parent_of(target);
  AreaKey added = insert_node(std::move(view));
  SplitNode s;
  s.first = new_first ? added : target;
  s.second = new_first ? target : added;
  s.direction = direction;
  s.fraction = fraction;
  AreaKey sk = insert_node(s);
  replace_child(parent, sk);
  return added;
}

// Unlike insert_beside, this also works while an area is zoomed, and the zoom stays as it was. The
// new leaf starts with a copy of the whole view, editor included.
std::optional<AreaKey> DockTree::split_leaf(AreaKey key, SplitDirection direction, bool new_first,
                                            float fraction) {
  const AreaView* v = leaf(key);
  if (!v) return std::nullopt;
  AreaView copy = *v;
  auto parent = parent_of(key);
  AreaKey added = insert_node(std::move(copy));
  SplitNode s;
  s.first = new_first ? added : key;
  s.second = new_first ? key : added;
  s.direction = direction;
  s.fraction = fraction;
  AreaKey sk = insert_node(s);
  replace_child(parent, sk);
  return added;
}

// The sibling, leaf or subtree, takes the place of the parent split. With a root split of A and B,
// removing A finds no grandparent, so B becomes the root. An area that is itself the root is
// refused, so the tree keeps at least one.
bool DockTree::remove_area(AreaKey key) {
  if (zoomed_ || !is_leaf(key)) return false;
  auto parent = parent_of(key);
  if (!parent) return false;
  const SplitNode* p = split(parent->first);
  AreaKey sibling = parent->second == Half::first ? p->second : p->first;
  auto grand = parent_of(parent->first);
  replace_child(grand, sibling);
  free_node(parent->first);
  free_node(key);
  return true;
}

std::optional<AreaKey> DockTree::move_area(AreaKey area, AreaKey target, SplitDirection direction,
                                           bool new_first, float fraction) {
  if (area == target || zoomed_ || !is_valid(target) || !is_leaf(area)) return std::nullopt;
  AreaView copy = *leaf(area);
  auto parent = parent_of(area);
  if (!parent) return std::nullopt;
  // The parent split disappears together with the area, so a move beside it becomes a move beside
  // the sibling that replaces it. Otherwise the target would be stale after the removal and the
  // view would be lost.
  if (parent->first == target) {
    const SplitNode* p = split(parent->first);
    target = parent->second == Half::first ? p->second : p->first;
  }
  // The view comes back under a new key: a slot at version 1 goes to 2 on removal and to 3 on
  // reinsertion, so the old key stays invalid.
  remove_area(area);
  return insert_beside(target, std::move(copy), direction, new_first, fraction);
}

std::optional<AreaKey> DockTree::move_beside_leaf(AreaKey area, AreaKey target,
                                                  SplitDirection direction, bool new_first,
                                                  float fraction) {
  if (area == target || !is_leaf(area) || !is_leaf(target)) return std::nullopt;
  AreaView copy = *leaf(area);
  // Inserting before removing means that a refused insertion leaves the area where it was.
  auto added = insert_beside(target, std::move(copy), direction, new_first, fraction);
  if (!added) return std::nullopt;
  remove_area(area);
  return added;
}

// Keys and split sizes stay in place and only the views trade places, so each key then names the
// other view.
bool DockTree::swap_areas(AreaKey a, AreaKey b) {
  if (a == b || zoomed_ || !is_leaf(a) || !is_leaf(b)) return false;
  std::swap(*leaf(a), *leaf(b));
  return true;
}

std::optional<float> DockTree::fixed_size_of(AreaKey key, SplitDirection direction,
                                             float fallback) const {
  auto p = parent_side(key);
  if (!p) return std::nullopt;
  const SplitNode* s = split(p->first);
  if (!s->fixed || s->fixed->half != p->second) return std::nullopt;
  return s->direction == direction ? s->fixed->size : fallback;
}

// A split has room for one fixed half, so this replaces a size fixed on the sibling's side. The
// size is stored unclamped; fixed_fraction limits it at layout.
void DockTree::set_fixed(AreaKey key, float size) {
  auto p = parent_side(key);
  if (!p) return;
  split(p->first)->fixed = FixedHalf{p->second, size};
}

void DockTree::toggle_fixed(AreaKey key, float size, float extent) {
  auto p = parent_side(key);
  if (!p) return;
  SplitNode* s = split(p->first);
  if (s->fixed && s->fixed->half == p->second) {
    // Stores the equivalent fraction so that the separator stays put when the half is released.
    // The extent must be measured along the split's direction: 100 of 400 points in the first half
    // leaves 0.2535.
    s->fraction = fixed_fraction(s->fixed->half, extent, s->fixed->size);
    s->fixed.reset();
  } else {
    s->fixed = FixedHalf{p->second, size};
  }
}

void DockTree::toggle_maximize(AreaKey key) {
  if (zoomed_ && *zoomed_ == key) {
    zoomed_.reset();
    focus_ = false;
  } else if (is_leaf(key)) {
    zoomed_ = key;
  }
}

// On a leaf that is zoomed without focus this adds the focus; a further call clears both.
void DockTree::toggle_focus(AreaKey key) {
  if (zoomed_ && *zoomed_ == key && focus_) {
    zoomed_.reset();
    focus_ = false;
  } else if (is_leaf(key)) {
    zoomed_ = key;
    focus_ = true;
  }
}

AreaKey DockTree::add_edge_area(Edge edge) {
  zoomed_.reset();
  focus_ = false;
  AreaKey added = insert_node(AreaView{});
  SplitNode s;
  const bool new_first = edge == Edge::left || edge == Edge::top;
  s.direction = (edge == Edge::left || edge == Edge::right) ? SplitDirection::vertical
                                                            : SplitDirection::horizontal;
  s.first = new_first ? added : root_;
  s.second = new_first ? root_ : added;
  // The fraction is the first half's share, so the new area gets a quarter on either side: at
  // width 1000 the separator is centred at 250 or 750.
  s.fraction = new_first ? 0.25f : 0.75f;
  root_ = insert_node(s);
  return added;
}

void DockTree::adopt_view_state(const DockTree& from) {
  // Keys match only between copies that share an identity; in another tree the same index and
  // version can name an unrelated area.
  if (from.id_ != id_) {
    zoomed_.reset();
    focus_ = false;
    return;
  }
  for (AreaKey k : leaves()) {
    const AreaView* theirs = from.leaf(k);
    AreaView* mine = leaf(k);
    if (theirs && theirs->editor == mine->editor) {
      // Editors that compare equal can still differ in graph, which is ignored for the other
      // kinds, so this tree's own value is put back.
      const Editor keep = mine->editor;
      *mine = *theirs;
      mine->editor = keep;
    }
  }
  if (from.zoomed_ && is_leaf(*from.zoomed_)) {
    zoomed_ = from.zoomed_;
    focus_ = from.focus_;
  } else {
    zoomed_.reset();
    focus_ = false;
  }
}

void DockTree::layout_node(AreaKey key, Rect rect, TreeRects& out) const {
  const DockNode& n = held(key);
  const auto* s = std::get_if<SplitNode>(&n);
  if (!s) {
    out.leaves.push_back(LeafRect{key, rect});
    return;
  }
  const bool vertical = s->direction == SplitDirection::vertical;
  const float lo = vertical ? rect.min.x : rect.min.y;
  const float hi = vertical ? rect.max.x : rect.max.y;
  const float extent = hi - lo;
  const float e = s->fixed ? fixed_fraction(s->fixed->half, extent, s->fixed->size)
                           : split_fraction(extent, s->fraction);
  // This is the middle of the gap. From 0 to 400 with a fraction of 0.25 it is 100, so the first
  // half ends at 98.6 and the second begins at 101.4.
  const float p = lo + e * (hi - lo);
  Rect first = rect, second = rect, strip = rect;
  if (vertical) {
    first.max.x = p - HALF_GAP;
    second.min.x = p + HALF_GAP;
    strip.min.x = p - HALF_GAP;
    strip.max.x = p + HALF_GAP;
  } else {
    first.max.y = p - HALF_GAP;
    second.min.y = p + HALF_GAP;
    strip.min.y = p - HALF_GAP;
    strip.max.y = p + HALF_GAP;
  }
  out.separators.push_back(SeparatorRect{key, strip, rect, s->direction});
  layout_node(s->first, first, out);
  layout_node(s->second, second, out);
}

TreeRects DockTree::leaf_rects(Rect available) const {
  TreeRects out;
  if (zoomed_ && is_leaf(*zoomed_)) {
    out.leaves.push_back(LeafRect{*zoomed_, available});
    return out;
  }
  layout_node(root_, available, out);
  return out;
}

TreeRects DockTree::scaled_rects(Rect rect, float scale) const {
  // Minimum sizes and gaps shrink with the miniature: a width of 200 at scale 0.25 is laid out as
  // 800, and a 28-point side ends up as 7. The scale must not be zero.
  TreeRects out = leaf_rects(Rect{{0, 0}, {rect.width() / scale, rect.height() / scale}});
  auto map = [&](Rect& r) {
    r.min = Vec2{r.min.x * scale + rect.min.x, r.min.y * scale + rect.min.y};
    r.max = Vec2{r.max.x * scale + rect.min.x, r.max.y * scale + rect.min.y};
  };
  for (auto& l : out.leaves) map(l.rect);
  for (auto& s : out.separators) {
    map(s.strip);
    map(s.whole);
  }
  return out;
}

std::string DockTree::editor_list_text(
    const std::function<std::string(const Editor&)>& title) const {
  std::vector<std::string> seen;
  std::string out;
  for (AreaKey k : leaves()) {
    std::string t = title(leaf(k)->editor);
    if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
    if (!out.empty()) out += ", ";
    out += t;
    seen.push_back(std::move(t));
  }
  return out;
}

}  // namespace tavro::docking
