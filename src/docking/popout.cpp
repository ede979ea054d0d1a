/*
 * Areas are copied, moved and swapped between the main tree and the pop-outs' trees, and the
 * pop-outs are turned into JSON text and back. Cross-window operations first resolve each
 * `AreaRef` to a tree and a leaf, and give up before changing anything if either is gone. When an
 * area leaves its place or its window closes, the callbacks are told, so that state kept elsewhere
 * under its `AreaRef` can be dropped. Restoring judges each stored element by itself, so one bad
 * element does not cost the others.
 */
#include "docking/popout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "docking/layout_json_detail.h"
#include "docking/popout_size.h"

namespace tavro::docking {

namespace {
constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();
// Stays at the largest value instead of wrapping round to 0.
std::uint64_t plus_one(std::uint64_t v) { return v == U64_MAX ? v : v + 1; }
}  // namespace

std::string to_string(const WindowRef& w) {
  return w.popout_id ? fmt::format("Popout({})", *w.popout_id) : std::string("Main");
}

// The pointer goes into the `popouts_` vector: opening or closing a pop-out can invalidate it, so
// look it up again afterwards.
PopoutWindow* Windows::popout(std::uint64_t id) {
  for (PopoutWindow& p : popouts_)
    if (p.id == id) return &p;
  return nullptr;
}

const PopoutWindow* Windows::popout(std::uint64_t id) const {
  for (const PopoutWindow& p : popouts_)
    if (p.id == id) return &p;
  return nullptr;
}

DockTree* Windows::tree_of(const WindowRef& w) {
  if (w.is_main()) return &main_;
  PopoutWindow* p = popout(*w.popout_id);
  return p ? &p->tree : nullptr;
}

// The cast is sound because the non-const overload modifies nothing, and the result is const
// again.
const DockTree* Windows::tree_of(const WindowRef& w) const {
  return const_cast<Windows*>(this)->tree_of(w);
}

const AreaView* Windows::area(const AreaRef& a) const {
  const DockTree* t = tree_of(a.window);
  return t ? t->leaf(a.key) : nullptr;
}

std::optional<std::uint64_t> Windows::duplicate_area(const AreaRef& area,
                                                     std::optional<Vec2> position) {
  const AreaView* leaf = this->area(area);
  if (!leaf) return std::nullopt;
  std::uint64_t largest_plus_one = 1;
  for (const PopoutWindow& p : popouts_)
    largest_plus_one = std::max(largest_plus_one, plus_one(p.id));
  // The open windows are scanned as well as the counter, because `popouts()` lets callers put in
  // windows whose ids the counter has not seen. With ids 3 and 7 open and the counter at 5, the
  // new id is 8; with the counter at 9 it is 9. The counter also keeps the id of a closed pop-out
  // from being given out again.
  const std::uint64_t id = std::max(largest_plus_one, counter_);
  counter_ = plus_one(id);
  PopoutWindow w{DockTree::make(*leaf), std::nullopt,         std::nullopt, id,
                 POPOUT_DEFAULT_WIDTH,  POPOUT_DEFAULT_HEIGHT};
  if (position) {
    w.x = position->x - 24.0f;
    w.y = position->y - 24.0f;
  }
  // `leaf` may point into a pop-out in this vector, which can reallocate here, so the new tree is
  // built from it beforehand.
  popouts_.push_back(std::move(w));
  return id;
}

void Windows::close_popout(std::uint64_t id) {
  auto it = std::find_if(popouts_.begin(), popouts_.end(),
                         [&](const PopoutWindow& p) { return p.id == id; });
  if (it != popouts_.end()) {
    // The window is taken out of the list before the callbacks run. They therefore find it already
    // closed, and the loop walks a tree that changes to `popouts_` cannot disturb.
    PopoutWindow closed = std::move(*it);
    popouts_.erase(it);
    for (AreaKey k : closed.tree.leaves()) forget(AreaRef{WindowRef::popout(id), k});
  }
  if (on_popout_closed) on_popout_closed(id);
  const WindowRef w = WindowRef::popout(id);
  if (targeted && targeted->window == w) targeted.reset();
  if (drag_source && drag_source->window == w) drag_source.reset();
}

// Copies the leaf into the target tree first and takes it out of the source only once that has
// succeeded, so a refused insertion leaves the source as it was. The moved area gets a new key in
// the target tree.
void Windows::move_across(const AreaRef& source, const AreaRef& target, SplitDirection direction,
                          bool new_first, float fraction, float fixed_size, bool beside_leaf) {
  DockTree* from = tree_of(source.window);
  DockTree* to = tree_of(target.window);
  if (!from || !to || from->zoomed() || to->zoomed()) return;
  const AreaView* leaf = from->leaf(source.key);
  if (!leaf) return;
  AreaView copy = *leaf;
  // Asked while the source area is still in its tree, since the answer depends on its place there.
  const std::optional<float> answered = from->fixed_size_of(source.key, direction, fixed_size);
  const std::size_t source_areas = from->leaf_count();
  // The main window must keep at least one area.
  if (source.window.is_main() && source_areas == 1) return;
  auto added = to->insert_beside(target.key, std::move(copy), direction, new_first, fraction);
  if (!added) return;
  // Without an answer from the source tree no fixed size is set. With one, a move beside a leaf
  // takes over the answered size, while a move beside a node takes the caller's `fixed_size`.
  if (answered) to->set_fixed(*added, beside_leaf ? *answered : fixed_size);
  if (!source.window.is_main() && source_areas == 1) {
    // Closing the pop-out forgets its areas too, so this branch needs no `forget` of its own.
    close_popout(*source.window.popout_id);
  } else {
    from->remove_area(source.key);
    forget(source);
  }
  // Set last, because `close_popout` may have cleared the old target and the new key is known only
  // after the insertion.
  targeted = AreaRef{target.window, *added};
}

void Windows::move_beside_node_across(const AreaRef& source, const AreaRef& target,
                                      SplitDirection direction, bool new_first, float fraction,
                                      float fixed_size) {
  move_across(source, target, direction, new_first, fraction, fixed_size, false);
}

void Windows::move_beside_leaf_across(const AreaRef& source, const AreaRef& target,
                                      SplitDirection direction, bool new_first, float fraction,
                                      float fixed_size) {
  move_across(source, target, direction, new_first, fraction, fixed_size, true);
}

void Windows::swap_across_windows(const AreaRef& a, const AreaRef& b) {
  DockTree* ta = tree_of(a.window);
  DockTree* tb = tree_of(b.window);
  if (!ta || !tb || ta->zoomed() || tb->zoomed()) return;
  AreaView* la = ta->leaf(a.key);
  AreaView* lb = tb->leaf(b.key);
  if (!la || !lb || la == lb) return;
  // Only the contents change places; both keys and the shape of both trees stay. State kept under
  // either reference now belongs to the wrong content, hence the two `forget` calls, and the
  // target follows what was in `a` to `b`.
  std::swap(*la, *lb);
  forget(a);
  forget(b);
  targeted = b;
}

std::vector<Editor> Windows::all_editor_kinds() const {
  // One entry per leaf, so an editor shown in two areas appears twice.
  std::vector<Editor> out;
  for (AreaKey k : main_.leaves()) out.push_back(main_.leaf(k)->editor);
  for (const PopoutWindow& p : popouts_)
    for (AreaKey k : p.tree.leaves()) out.push_back(p.tree.leaf(k)->editor);
  return out;
}

BoardView Windows::board_area(const BoardView& defaults) const {
  // The target may be stale; `area` then gives null and the main window is tried. A board in a
  // pop-out counts only while it is targeted.
  if (targeted) {
    const AreaView* a = area(*targeted);
    if (a && a->editor.kind == EditorKind::board) return a->view;
  }
  if (auto k = main_.find_editor(Editor::of(EditorKind::board))) return main_.leaf(*k)->view;
  return defaults;
}

// --- stored pop-outs -------------------------------------------------------------------------

namespace {

// Reads one stored element, as an object or as a list. On failure it answers none and leaves the
// reason in `why` for the caller's warning.
std::optional<PopoutWindow> read_popout(const nlohmann::json& v, std::string& why) {
  using nlohmann::json;
  const json* key = nullptr;
  const json* layout = nullptr;
  const json* width = nullptr;
  const json* height = nullptr;
  const json* x = nullptr;
  const json* y = nullptr;
  if (v.is_object()) {
    auto get = [&](const char* k) -> const json* {
      auto it = v.find(k);
      return it == v.end() ? nullptr : &*it;
    };
    key = get("key");
    layout = get("layout");
    width = get("width");
    height = get("height");
    x = get("x");
    y = get("y");
    // Reports the first missing field in this order; `x` and `y` may be absent. A field holding
    // null counts as present here.
    for (auto [name, p] :
         {std::pair{"key", key}, {"layout", layout}, {"width", width}, {"height", height}})
      if (!p) {
        why = fmt::format("missing field `{}`", name);
        return std::nullopt;
      }
  } else if (v.is_array()) {
    if (v.size() < 2 || v.size() > 6) {
      why = "expected a list of 2 to 6 fields";
      return std::nullopt;
    }
    key = &v[0];
    layout = &v[1];
    if (v.size() > 2) width = &v[2];
    if (v.size() > 3) height = &v[3];
    if (v.size() > 4) x = &v[4];
    if (v.size() > 5) y = &v[5];
  } else {
    why = "expected an object or a list";
    return std::nullopt;
  }
  // Negative numbers and fractions are refused, and so is 7.0, which JSON parsing keeps as a
  // floating-point number.
  if (!key->is_number_unsigned() && !(key->is_number_integer() && key->get<std::int64_t>() >= 0)) {
    why = "`key` is not an unsigned 64-bit integer";
    return std::nullopt;
  }
  // An absent or null value succeeds and leaves `out` empty; only a value of another type is an
  // error.
  auto number = [&](const json* p, const char* name, std::optional<double>& out) {
    if (!p || p->is_null()) return true;
    if (!p->is_number()) {
      why = fmt::format("`{}` is not a number", name);
      return false;
    }
    out = p->get<double>();
    return true;
  };
  std::optional<double> w, h, px, py;
  if (!number(width, "width", w) || !number(height, "height", h) || !number(x, "x", px) ||
      !number(y, "y", py))
    return std::nullopt;
  // Catches a null size in an object. Lists are more lenient: `[7, layout, 800]` gives a width of
  // 800 and the default height of 520.
  if (v.is_object() && (!w || !h)) {
    why = "`width` and `height` must be numbers";
    return std::nullopt;
  }
  auto tree = tree_from_json(*layout);
  if (!tree) {
    why = tree.error().message();
    return std::nullopt;
  }
  PopoutWindow p{std::move(*tree),          std::nullopt,         std::nullopt,
                 key->get<std::uint64_t>(), POPOUT_DEFAULT_WIDTH, POPOUT_DEFAULT_HEIGHT};
  // A value outside the float range is not finite as a float (and must not be cast).
  auto finite = [](std::optional<double> d) -> std::optional<float> {
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max())
      return std::nullopt;
    return static_cast<float>(*d);
  };
  // A size of 0, -5 or 1e39 keeps the default instead of refusing the window. The test is made on
  // the float, because a tiny positive double can become 0 in the conversion.
  if (auto f = finite(w); f && *f > 0.0f) p.width = *f;
  if (auto f = finite(h); f && *f > 0.0f) p.height = *f;
  p.x = finite(px);
  p.y = finite(py);
  return p;
}

}  // namespace

RestoredPopouts restore_popouts(std::string_view stored_json) {
  RestoredPopouts out;
  auto warn = [&](std::string text) {
    base::log::warn("docking::window", text);
    out.warnings.push_back(std::move(text));
  };
  auto parsed = strict_parse(stored_json, false);
  if (!parsed || !parsed->is_array()) {
    warn("stored popouts are not a list; none restored");
    return out;
  }
  // Largest id among the windows accepted so far; skipped elements do not count. It is set
  // whenever `taken` is true, since a clash needs an earlier window.
  std::optional<std::uint64_t> largest;
  for (const nlohmann::json& element : *parsed) {
    std::string why;
    auto p = read_popout(element, why);
    if (!p) {
      warn(fmt::format("stored popout ignored: {}", why));
      continue;
    }
    const bool taken = std::any_of(out.windows.begin(), out.windows.end(),
                                   [&](const PopoutWindow& w) { return w.id == p->id; });
    // Keys 3, 9, 3 become 3, 9, 10; a stored 10 after them becomes 11.
    if (taken) p->id = plus_one(*largest);
    largest = largest ? std::max(*largest, p->id) : p->id;
    out.windows.push_back(std::move(*p));
  }
  return out;
}

std::string popouts_json_text(const std::vector<PopoutWindow>& windows) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PopoutWindow& w : windows) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["key"] = w.id;
    j["layout"] = layout_node_to_ordered_json(w.tree, w.tree.root());
    j["width"] = static_cast<double>(w.width);
    j["height"] = static_cast<double>(w.height);
    if (w.x) j["x"] = static_cast<double>(*w.x);
    if (w.y) j["y"] = static_cast<double>(*w.y);
    list.push_back(std::move(j));
  }
  // Writes compact text; the `replace` handler puts a replacement character for invalid UTF-8,
  // where the default handler would throw.
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Vec2 popout_shown_size(const PopoutWindow& p) {
  // An infinite or non-positive side gets the default, not the maximum. The stored size itself is
  // left unchanged.
  auto side = [](float v, float fallback) {
    if (!std::isfinite(v) || v <= 0.0f) return fallback;
    return std::min(v, POPOUT_MAX_EXTENT);
  };
  return {side(p.width, POPOUT_DEFAULT_WIDTH), side(p.height, POPOUT_DEFAULT_HEIGHT)};
}

bool position_on_monitor(const std::vector<MonitorRect>& monitors, float x, float y) {
  if (monitors.empty()) return true;
  // Tests a point slightly inside the window, not its corner. On a monitor starting at 0, an `x`
  // of -24 still counts as on it and -30 does not.
  const float px = x + 24.0f, py = y + 24.0f;
  return std::any_of(monitors.begin(), monitors.end(), [&](const MonitorRect& m) {
    return px >= m.x && px <= m.x + m.width && py >= m.y && py <= m.y + m.height;
  });
}

std::optional<Vec2> stored_window_position(std::optional<Vec2> position,
                                           const std::vector<MonitorRect>& monitors, float scale) {
  if (!position) return std::nullopt;
  if (!monitors.empty() && !position_on_monitor(monitors, position->x, position->y))
    return std::nullopt;
  // The monitor test comes before this division because the rectangles are in pixels too. At a
  // scale of 1.5, pixel 300 becomes point 200; the lower bound prevents dividing by zero or a
  // negative scale.
  const float s = std::max(scale, std::numeric_limits<float>::epsilon());
  return Vec2{position->x / s, position->y / s};
}

}  // namespace tavro::docking
