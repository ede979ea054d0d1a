/*
 * Supplies the layout animations with values that need no painter: docking trees, menu rows and
 * rectangles, pointer positions and drop results. Menu data flows one way: keymap rows become
 * MenuRow values, menu_size adds them up, a place function fits that size into the scene, and
 * lay_out gives the rows their rectangles. Drops work in two stages, where drop_preview asks the
 * docking rules what a pointer position means and apply_drop carries that answer out on a tree.
 * The functions keep no state between calls, apart from the advanced layout parsed at first use
 * and the counter beside it.
 */
#include "ui/help_examples/layout/pieces.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "docking/drop.h"
#include "docking/experience.h"
#include "help/references.h"
#include "i18n/localizer.h"
#include "ui/dock/dock_geometry.h"
#include "ui/help_examples/clock.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::anim {

using docking::AreaKey;
using docking::DockTree;
using docking::Editor;
using docking::EditorKind;
using docking::SplitDirection;
using keymap::Action;

// Written as a negation so that a rectangle with a NaN coordinate counts as empty too. Zero width
// or height is empty, and so is NO_RECT, whose min lies beyond its max.
bool is_empty(const toolkit::Rect& r) { return !(r.max.x > r.min.x && r.max.y > r.min.y); }

// Takes an optional key so that the result of a split or a find can be passed straight in; an
// absent key gives the same NO_RECT as an unknown one.
toolkit::Rect rect_of(const LeafRects& leaves, std::optional<AreaKey> key) {
  if (!key) return NO_RECT;
  for (const auto& [k, r] : leaves)
    if (k == *key) return r;
  return NO_RECT;
}

DockTree demo_layout() {
  DockTree tree = DockTree::make(docking::AreaView::of(Editor::of(EditorKind::board)));
  const AreaKey board = tree.root();
  const auto chart = tree.split_leaf(board, SplitDirection::horizontal, false, 0.72F);
  if (chart) tree.leaf(*chart)->editor = Editor::of(EditorKind::chart);
  const auto moves = tree.split_leaf(board, SplitDirection::vertical, false, 0.60F);
  if (moves) tree.leaf(*moves)->editor = Editor::of(EditorKind::moves);
  if (moves) {
    const auto candidates = tree.split_leaf(*moves, SplitDirection::horizontal, false, 0.45F);
    if (candidates) tree.leaf(*candidates)->editor = Editor::of(EditorKind::candidates);
  }
  return tree;
}

namespace {
std::atomic<std::size_t> parses{0};
}  // namespace

DockTree advanced_layout() {
  // A function-local static is initialised once, even when several threads arrive together, so the
  // counter goes up on the first call alone. Callers get a copy and may change it without touching
  // the shared tree.
  static const DockTree parsed = [] {
    ++parses;
    return docking::standard_layout(docking::Experience::advanced);
  }();
  return parsed;
}

std::size_t advanced_layout_parses() { return parses.load(); }

// Gives a key even when no leaf shows the kind. If the root is then a split, it is not in a list
// of leaf rectangles, rect_of answers NO_RECT, and the scenes take their is_empty branches.
AreaKey leaf_or_root(const DockTree& tree, Editor kind) {
  return tree.find_editor(kind).value_or(tree.root());
}

// ---- mock menus -----------------------------------------------------------------------------

MenuRow separator_row() {
  MenuRow r;
  r.kind = MenuRow::Kind::Separator;
  return r;
}

// A separator drops whatever else the display row holds. A check box is drawn unticked, since the
// mock does not carry over a ticked state.
MenuRow from_display(const keymap::MenuDisplayRow& row) {
  if (row.separator) return separator_row();
  MenuRow r;
  r.label = row.label;
  r.chord = row.shortcut;
  r.submenu = row.submenu;
  r.disabled = row.disabled;
  switch (row.look) {
    case keymap::MenuDisplayRow::Look::Icon:
      r.mark = MenuRow::Mark::Icon;
      r.icon = row.icon;
      break;
    case keymap::MenuDisplayRow::Look::CheckBox:
      r.mark = MenuRow::Mark::CheckOff;
      break;
    // Plain keeps the default Mark::None.
    case keymap::MenuDisplayRow::Look::Plain:
      break;
  }
  return r;
}

MenuRows from_display(std::span<const keymap::MenuDisplayRow> rows) {
  MenuRows out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back(from_display(r));
  return out;
}

// The one source of row heights: menu_size adds them up and menu_row_rects stacks them, so a
// height changed anywhere else would make the rows run past the menu's frame.
float row_height(const MenuRow& row) {
  switch (row.kind) {
    case MenuRow::Kind::Separator:
      return SEPARATOR_HEIGHT;
    case MenuRow::Kind::Heading:
    case MenuRow::Kind::Slider:
      return TALL_HEIGHT;
    case MenuRow::Kind::Item:
      break;
  }
  return ITEM_HEIGHT;
}

// The widest row sets the width. For example, a label 60 wide with a chord 20 wide and a submenu
// arrow needs 60 + 40 + 38 + 14 = 152. The height of two items and a separator is 8 + 16 + 16 + 7
// = 47. With no rows the result is 120 by 8.
toolkit::Vec2 menu_size(const kit::Measure& measure, std::span<const MenuRow> rows) {
  float width = MENU_MIN_WIDTH, height = MENU_PADDING;
  // A measurement that is infinite, NaN or negative counts as 0, so one bad text width cannot
  // spread into the menu's placement.
  const auto text_width = [&](std::string_view t) {
    const float w = measure(toolkit::FontRole::Small, MENU_TEXT, t).x;
    return std::isfinite(w) ? std::max(w, 0.0F) : 0.0F;
  };
  for (const MenuRow& row : rows) {
    switch (row.kind) {
      case MenuRow::Kind::Separator:
        break;
      case MenuRow::Kind::Heading:
        width = std::max(width, text_width(row.label) + 120);
        break;
      case MenuRow::Kind::Slider:
        // The track ends 76 in, the label 10 after it.
        width = std::max(width, 86 + text_width(row.label) + 8 + 8);
        break;
      case MenuRow::Kind::Item: {
        float w = text_width(row.label) + 32 + 8;
        if (row.chord) w += text_width(*row.chord) + 18;
        if (row.submenu) w += 14;
        width = std::max(width, w);
        break;
      }
    }
    height += row_height(row);
  }
  return {width, height};
}

// Rows are stacked without gaps, so the bottom edge of one is the top edge of the next. From y =
// 104 an item takes 104 to 120 and a separator after it 120 to 127, and y is left at 127.
std::vector<toolkit::Rect> menu_row_rects(std::span<const MenuRow> rows, float left, float width,
                                          float& y) {
  std::vector<toolkit::Rect> out;
  out.reserve(rows.size());
  for (const MenuRow& row : rows) {
    const float h = row_height(row);
    out.push_back({{left + 4, y}, {left + width - 4, y + h}});
    y += h;
  }
  return out;
}

// The near corner is applied last, so a menu larger than the scene keeps its top left visible and
// overflows at the far side. In a scene from 0 to 300, a menu 120 wide anchored at 250 moves back
// to 180.
toolkit::Rect place_menu(toolkit::Vec2 anchor, toolkit::Vec2 size, const toolkit::Rect& scene) {
  float x = std::min(anchor.x, scene.max.x - size.x);
  float y = std::min(anchor.y, scene.max.y - size.y);
  x = std::max(x, scene.min.x);
  y = std::max(y, scene.min.y);
  return {{x, y}, {x + size.x, y + size.y}};
}

// The submenu overlaps its parent by 2 on either side. With a menu from 10 to 130 and a submenu
// 120 wide, a scene ending at 300 puts it at 128; one ending at 240 lacks the 250 needed, so it
// would go to -108 and is held at the scene's left edge.
toolkit::Rect place_submenu(const toolkit::Rect& menu, std::optional<toolkit::Rect> row,
                            toolkit::Vec2 size, const toolkit::Rect& scene) {
  const float x = scene.max.x >= menu.max.x + size.x
                      ? menu.max.x - 2
                      : std::max(menu.min.x - size.x + 2, scene.min.x);
  // lay_out starts its rows 4 below the menu's top, so raising the submenu by 4 lines its first
  // row up with the row it opens from: a row at 40 gives a top of 36 and a first row at 40.
  const float top = row ? row->min.y - 4 : menu.min.y;
  const float y = std::max(scene.min.y, std::min(top, scene.max.y - size.y));
  return {{x, y}, {x + size.x, y + size.y}};
}

// An index past the end falls back to the menu's centre, so the scenes' fixed row numbers still
// give the pointer a place to go when a menu is shorter.
toolkit::Vec2 PlacedMenu::row_centre(std::size_t i) const {
  const toolkit::Rect r = i < row_rects.size() ? row_rects[i] : rect;
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}

std::optional<toolkit::Rect> PlacedMenu::row(std::size_t i) const {
  if (i < row_rects.size()) return row_rects[i];
  return std::nullopt;
}

// Separators are skipped, while headings and sliders can be hit. A point on the edge shared by two
// rows goes to the upper one, unless that is a separator.
std::optional<std::size_t> PlacedMenu::row_at(toolkit::Vec2 p) const {
  // Both lengths are tested because the two vectors are public and nothing in the struct ties them
  // together.
  for (std::size_t i = 0; i < row_rects.size() && i < rows.size(); ++i) {
    const toolkit::Rect& r = row_rects[i];
    if (rows[i].kind == MenuRow::Kind::Separator) continue;
    if (p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y) return i;
  }
  return std::nullopt;
}

namespace {
// Starting 4 down uses half of MENU_PADDING, which leaves the other 4 below the last row.
PlacedMenu lay_out(MenuRows rows, const toolkit::Rect& rect) {
  PlacedMenu m;
  m.rect = rect;
  float y = rect.min.y + 4;
  // Must come before the rows are moved into the result, since it reads them.
  m.row_rects = menu_row_rects(rows, rect.min.x, rect.width(), y);
  m.rows = std::move(rows);
  return m;
}
}  // namespace

PlacedMenu open_menu(const kit::Measure& measure, MenuRows rows, toolkit::Vec2 anchor,
                     const toolkit::Rect& scene) {
  // Measured in a statement of its own: within the call below, the rows could be moved away before
  // the size was taken, as the order of arguments is not fixed.
  const toolkit::Vec2 size = menu_size(measure, rows);
  return lay_out(std::move(rows), place_menu(anchor, size, scene));
}

PlacedMenu open_submenu(const kit::Measure& measure, MenuRows rows, const PlacedMenu& menu,
                        std::size_t beside, const toolkit::Rect& scene) {
  const toolkit::Vec2 size = menu_size(measure, rows);
  // If the parent has no row at this index, row() answers nothing and the submenu lines up with
  // the top of the parent menu.
  return lay_out(std::move(rows), place_submenu(menu.rect, menu.row(beside), size, scene));
}

std::vector<Editor> panel_choices() { return tavro::help::described_panels(); }

// The comparison is between whole Editor values, not just kinds. A current panel that is not in
// the list leaves all the dots off.
MenuRows panel_menu_rows(std::span<const Editor> kinds, Editor current) {
  MenuRows out;
  for (const Editor& e : kinds) {
    MenuRow r;
    r.label = i18n::tr(e.title_message());
    r.mark = e == current ? MenuRow::Mark::DotOn : MenuRow::Mark::DotOff;
    out.push_back(std::move(r));
  }
  return out;
}

// Items that are not commands stay in the list as empty entries, so an index here matches the
// index in keymap::area_submenu_rows.
std::vector<std::optional<Action>> area_submenu_entries(EditorKind kind) {
  std::vector<std::optional<Action>> out;
  for (const keymap::MenuItem& item : keymap::area_submenu_rows(kind == EditorKind::board))
    out.push_back(item.kind == keymap::MenuItem::Kind::Command ? std::optional(item.action)
                                                               : std::nullopt);
  return out;
}

namespace {
MenuRows command_rows(std::span<const keymap::MenuItem> items,
                      std::span<const keymap::KeyBinding> bindings, bool apple, bool saved) {
  return from_display(keymap::display_rows(items, bindings, apple, saved));
}

}  // namespace

MenuRows area_submenu_rows(std::span<const keymap::KeyBinding> bindings, bool apple,
                           EditorKind kind) {
  return command_rows(keymap::area_submenu_rows(kind == EditorKind::board), bindings, apple, false);
}

MenuRows layout_menu_rows(std::span<const keymap::KeyBinding> bindings, bool apple, bool saved) {
  return command_rows(keymap::menu(keymap::MenuId::Layout).rows, bindings, apple, saved);
}

// Looks the submenu up by its title, so the Layout menu may be reordered. Without such a submenu
// the result is empty, which open_submenu turns into a bare frame.
MenuRows layout_area_rows(std::span<const keymap::KeyBinding> bindings, bool apple) {
  for (const keymap::MenuItem& item : keymap::menu(keymap::MenuId::Layout).rows)
    if (item.kind == keymap::MenuItem::Kind::Submenu && item.title == keymap::SubmenuTitle::Area)
      return command_rows(item.rows, bindings, apple, false);
  return {};
}

// The scenes refer to these rows by number: 0 Panel, 1 Theme, 2 Area. Changing the order means
// changing those indexes as well.
MenuRows area_menu_rows() {
  MenuRows out;
  for (const char* id : {"board-menu-panel", "board-menu-theme", "menu-group-area"}) {
    MenuRow r;
    r.label = i18n::tr(id);
    r.submenu = true;
    out.push_back(std::move(r));
  }
  out.push_back(separator_row());
  MenuRow help;
  help.label = i18n::tr("areas-menu-help");
  help.mark = MenuRow::Mark::Icon;
  help.icon = "Help";
  out.push_back(std::move(help));
  return out;
}

std::vector<PanelTableRow> panel_table_rows(std::span<const Editor> kinds) {
  std::vector<PanelTableRow> out;
  for (const Editor& e : kinds) {
    // The coach panel gets no line in the table, so the result can be shorter than the input.
    if (e.kind == EditorKind::coach) continue;
    out.push_back({i18n::tr(e.title_message()), tavro::help::panel_line_message(e)});
  }
  return out;
}

// ---- paths and drops ------------------------------------------------------------------------

toolkit::Vec2 along(std::span<const PathKey> keys, float phase) {
  // The keys must be in ascending order of phase. Two neighbouring keys with the same point make
  // the pointer rest there, which the scenes use for clicks.
  if (keys.empty()) return {0, 0};
  // The negated test sends a NaN phase to the first point as well.
  if (!(phase > keys.front().phase)) return keys.front().point;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const PathKey& a = keys[i - 1];
    const PathKey& b = keys[i];
    if (phase <= b.phase) {
      // The floor of 0.001 keeps the divisor above zero for keys that lie very close together. For
      // keys at 0 and 0.5, phase 0.25 gives a share of 0.5 before easing.
      const float s = smoothstep((phase - a.phase) / std::max(b.phase - a.phase, 0.001F));
      return {a.point.x + (b.point.x - a.point.x) * s, a.point.y + (b.point.y - a.point.y) * s};
    }
  }
  return keys.back().point;
}

// Compares the centres, and the larger offset decides. With centres at (50, 50) and (120, 60) the
// offsets are 70 and 10, so the answer is 1. A tie counts as vertical, and equal centres give 2.
std::uint8_t side_of(const toolkit::Rect& a, const toolkit::Rect& b) {
  const float dx = (b.min.x + b.max.x - a.min.x - a.max.x) / 2;
  const float dy = (b.min.y + b.max.y - a.min.y - a.max.y) / 2;
  if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? 1 : 0;
  return dy > 0 ? 3 : 2;
}

toolkit::Vec2 corner_grip_point(const toolkit::Rect& area, int corner) {
  const auto t = dock::corner_triangle(dock::to_docking(area), corner);
  return {(t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3};
}

// A sibling that is not a single leaf cannot be taken over. In the demo layout, candidates and
// moves can join each other.
std::optional<AreaKey> join_target(const DockTree& tree, AreaKey dragged, AreaKey target) {
  const auto sibling = tree.sibling_leaf(dragged);
  if (sibling && *sibling == target) return target;
  return std::nullopt;
}

// Pointer and leaves are in pixels, while the docking rules work in layout points, so inputs pass
// through mini.to_layout and resulting rectangles come back through to_pixels. The leaves must
// have been laid out from this same tree, because their keys are looked up in it.
DropPreview drop_preview(const DockTree& tree, const LeafRects& leaves, AreaKey dragged,
                         const Mini& mini, toolkit::Vec2 pointer, bool shift) {
  DropPreview out;
  const std::pair<AreaKey, toolkit::Rect>* hit = nullptr;
  for (const auto& l : leaves) {
    const toolkit::Rect& r = l.second;
    if (pointer.x >= r.min.x && pointer.x <= r.max.x && pointer.y >= r.min.y &&
        pointer.y <= r.max.y) {
      hit = &l;
      break;
    }
  }
  if (hit == nullptr) return out;
  const docking::Vec2 at = mini.to_layout(pointer);
  const toolkit::Rect dragged_rect = rect_of(leaves, dragged);
  if (!shift) {
    // The layout's whole rectangle: the union of its areas.
    toolkit::Rect whole = leaves.front().second;
    // The hit found above means the list has at least one entry to start the union from.
    for (const auto& [k, r] : leaves) {
      whole.min = {std::min(whole.min.x, r.min.x), std::min(whole.min.y, r.min.y)};
      whole.max = {std::max(whole.max.x, r.max.x), std::max(whole.max.y, r.max.y)};
    }
    const docking::Rect source = mini.to_layout(dragged_rect);
    const auto dock = docking::dock_drop_target(tree, mini.to_layout(whole), dragged, at,
                                                source.width(), source.height());
    if (!dock) return out;
    out.kind = DropPreview::Kind::Dock;
    out.rect = mini.to_pixels(dock->rect);
    // Vertical names the dividing line, not the way the parts are stacked: parts side by side have
    // a vertical line between them.
    out.orientation = dock->side_by_side ? SplitDirection::vertical : SplitDirection::horizontal;
    out.new_first = dock->new_first;
    out.fraction = dock->fraction;
    out.target = dock->key;
    return out;
  }
  // The join is tried first, but holds just inside the band; elsewhere over the sibling the drop
  // becomes a split.
  if (join_target(tree, dragged, hit->first)) {
    const docking::JoinBand band =
        docking::join_band(mini.to_layout(dragged_rect), mini.to_layout(hit->second));
    if (band.band.contains(at)) {
      out.kind = DropPreview::Kind::Join;
      out.rect = mini.to_pixels(band.band);
      out.direction = band.arrow;
      out.target = hit->first;
      return out;
    }
  }
  const docking::SplitAtPointer split =
      docking::split_at_pointer(mini.to_layout(hit->second), docking::GestureMode::free, at);
  out.kind = DropPreview::Kind::Split;
  // For a split this is the whole area being divided, whereas a dock reports the docked part
  // alone.
  out.rect = hit->second;
  out.orientation = split.orientation;
  out.new_first = split.new_first;
  out.fraction = split.fraction;
  out.target = hit->first;
  return out;
}

// An empty answer means that no area has been given the dragged panel. A pop-out ends that way
// too, as it changes nothing in this tree.
std::optional<AreaKey> apply_drop(DockTree& tree, AreaKey dragged, const DropPreview& drop) {
  if (!drop.target) return std::nullopt;
  switch (drop.kind) {
    case DropPreview::Kind::Dock:
      return tree.move_area(dragged, *drop.target, drop.orientation, drop.new_first, drop.fraction);
    case DropPreview::Kind::Split:
      // An area cannot be moved beside itself, although drop_preview offers this split while the
      // pointer is over the dragged area.
      if (*drop.target == dragged) return std::nullopt;
      return tree.move_beside_leaf(dragged, *drop.target, drop.orientation, drop.new_first,
                                   drop.fraction);
    case DropPreview::Kind::Join:
      // The sibling rule is checked again on the tree as it is now. Removing the target leaves the
      // dragged area under its own key.
      if (join_target(tree, dragged, *drop.target) && tree.remove_area(*drop.target))
        return dragged;
      return std::nullopt;
    case DropPreview::Kind::Swap:
      // After a swap the dragged panel shows under the target's key, so that key is the answer.
      if (tree.swap_areas(dragged, *drop.target)) return *drop.target;
      return std::nullopt;
    case DropPreview::Kind::PopOut:
    case DropPreview::Kind::None:
      break;
  }
  return std::nullopt;
}

std::string popout_title(const DockTree& tree) {
  const std::string panels =
      tree.editor_list_text([](const Editor& e) { return i18n::tr(e.title_message()); });
  return i18n::tr("help-layout-popout-title", {{"panels", panels}});
}

}  // namespace tavro::ui::help_examples::anim
