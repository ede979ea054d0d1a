/*
 * Draws the layout chapter's animations, each frame computed afresh from a step number and a phase
 * from 0 to 1. scene() picks the figure and its captions, and draw_animation sends the number to
 * one function per animation. Such a function builds a tree, applies the change if its moment has
 * passed, paints the areas, and then paints menus, outlines and the pointer on top. Painting goes
 * mostly through Stage, which records what it paints in a SceneReport, so the picture and its
 * description stay in step. Changes to the tree must come before painting, as the painted leaf
 * rectangles place what follows.
 */
#include "ui/help_examples/layout/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/utf8.h"
#include "docking/drop.h"
#include "help/figures.h"
#include "help/markup.h"
#include "help/references.h"
#include "i18n/localizer.h"
#include "keymap/keys.h"
#include "ui/dock/dock_geometry.h"
#include "ui/help_examples/clock.h"
#include "ui/help_examples/layout/stills.h"
#include "ui/help_examples/runner.h"

namespace tavro::ui::help_examples::anim {

using docking::AreaKey;
using docking::DockTree;
using docking::Editor;
using docking::EditorKind;
using docking::SplitDirection;
using P = SceneReport::Pointer;

namespace {

// The fractions run from 0 at the near edge to 1 at the far edge, so 0.3 of a rectangle 200 wide
// lies 60 in from its left.
toolkit::Vec2 at_in(const toolkit::Rect& r, float fx, float fy) {
  return {r.min.x + fx * r.width(), r.min.y + fy * r.height()};
}

toolkit::Vec2 centre(const toolkit::Rect& r) { return at_in(r, 0.5F, 0.5F); }

toolkit::Vec2 lerp(toolkit::Vec2 a, toolkit::Vec2 b, float s) {
  return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
}

// Half open, so that two windows meeting at the same phase do not both hold there.
bool within(float p, float a, float b) { return p >= a && p < b; }

// The frame every animation with a base layout shares: the miniature over the scene.
struct Stage {
  // Stage keeps references to the scene and the report, so both must outlive it.
  const LayoutScene& s;
  SceneReport& report;
  MiniWindow window;
  Stage(const LayoutScene& scene, SceneReport& r, const toolkit::Rect& frame)
      : s(scene), report(r), window(miniature(scene, frame)) {
    report.window = frame;
  }
  // The answer is where the leaves were really painted, to be used for outlines and hit tests.
  // kinds is rebuilt to match leaves index for index, with a default Editor for a key that has no
  // leaf.
  LeafRects paint(const DockTree& tree, const AreaLook& look = {}) {
    LeafRects leaves = paint_areas(s, window, tree, look);
    report.leaves = leaves;
    report.kinds.clear();
    for (const auto& [k, r] : leaves) {
      const docking::AreaView* v = tree.leaf(k);
      report.kinds.push_back(v != nullptr ? v->editor : Editor{});
    }
    return leaves;
  }
  // Menus are painted in the order of the calls, so a parent must come before its submenu, which
  // overlaps it. menus and lit grow together, one entry each per call.
  void menu(const PlacedMenu& m, std::optional<std::size_t> lit) {
    paint_menu(s, m, lit);
    report.menus.push_back(m);
    report.lit.push_back(lit);
  }
  void arrow(toolkit::Vec2 at, bool pressed) {
    kit::paint_pointer(s.painter, pressed, at);
    report.pointer = P::Arrow;
    report.at = at;
    report.pressed = pressed;
  }
  // Leaves report.pressed alone; of the three pointer kinds the arrow is the one that records a
  // button.
  void crosshair(toolkit::Vec2 at) {
    paint_crosshair(s.painter, at);
    report.pointer = P::Crosshair;
    report.at = at;
  }
  void resize(bool horizontal, toolkit::Vec2 at) {
    paint_resize_pointer(s.painter, horizontal, at);
    report.pointer = P::Resize;
    report.at = at;
  }
  void preview(const DropPreview& d, toolkit::Vec2 at) {
    paint_drop_preview(s.painter, s.colours.accent, d, window.mock.body, at);
    report.preview = d;
  }
  // Outlines add up in the report, but fade holds the last value, so outlines of the same frame
  // should share one fade.
  void outline(const toolkit::Rect& r, float fade) {
    fading_outline(s, r, fade);
    report.outlined.push_back(r);
    report.fade = fade;
  }
  void chip(const std::string& text, bool pressed) {
    corner_key_chip(s, text, pressed);
    report.chip = text;
    report.chip_pressed = pressed;
  }
};

// Gives 1 up to the phase `from` and eases down to 0 at the end of the step. `from` must be below
// 1, because the remainder is the divisor. With 0.2, phase 0.6 is halfway through the fade.
float fade_after(float p, float from) {
  return 1 - smoothstep(std::clamp((p - from) / (1 - from), 0.0F, 1.0F));
}

// ---- 0: an area's panel chosen from its menu -------------------------------------------------

void panel_menu(Stage& st, std::size_t step, float p) {
  // Step 0 opens the area's menu, step 1 moves through the Panel submenu to the force graph, and
  // step 2 clicks it. The tree is new in each frame, so the switch is made again from step and
  // phase instead of being remembered.
  DockTree tree = advanced_layout();
  const AreaKey target = leaf_or_root(tree, Editor::of(EditorKind::comment));
  // The panel changes just after the press, which lasts from 0.08 to 0.18.
  const bool switched = step == 2 && p > 0.2F;
  if (switched)
    if (docking::AreaView* v = tree.leaf(target))
      v->editor = Editor::graph_of(docking::GraphKind::force);
  const LeafRects leaves = st.paint(tree);
  const toolkit::Rect t = rect_of(leaves, target);
  const toolkit::Rect& r = st.s.scene;
  // The target's rectangle is empty if the layout has no comment panel and its root is a split;
  // the menu then opens at the centre of the scene.
  const toolkit::Vec2 p0 = is_empty(t) ? centre(r) : at_in(t, 0.3F, 0.3F);
  const toolkit::Vec2 start = at_in(r, 0.3F, 0.45F);
  // Both menus are laid out in every step, painted or not, because the pointer's path is made from
  // the centres of their rows.
  const PlacedMenu menu = open_menu(st.s.measure, area_menu_rows(), p0, r);
  const std::vector<Editor> kinds = panel_choices();
  // Stays 0, the first row, if the force graph is not among the choices.
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i] == Editor::graph_of(docking::GraphKind::force)) {
      chosen = i;
      break;
    }
  const PlacedMenu panels = open_submenu(
      st.s.measure, panel_menu_rows(kinds, Editor::of(EditorKind::comment)), menu, 0, r);
  toolkit::Vec2 at;
  bool pressed = false;
  if (step == 0) {
    // The pointer rests at p0 from 0.35 to 0.6. The press falls in that pause, and the menu
    // appears at 0.45 while the button is still down.
    const PathKey keys[]{{0, start}, {0.35F, p0}, {0.6F, p0}, {0.85F, menu.row_centre(0)}};
    at = along(keys, p);
    pressed = within(p, 0.38F, 0.48F);
    if (p > 0.45F) st.menu(menu, menu.row_at(at));
  } else if (step == 1) {
    // Starts where step 0's path ended, so the pointer does not jump between steps. It enters the
    // submenu at its first row and then runs down the list.
    const PathKey keys[]{
        {0, menu.row_centre(0)}, {0.25F, panels.row_centre(0)}, {0.8F, panels.row_centre(chosen)}};
    at = along(keys, p);
  } else {
    at = panels.row_centre(chosen);
    pressed = within(p, 0.08F, 0.18F);
  }
  // In step 2 the menus stay up until the switch, then vanish in the same frame that shows the new
  // panel.
  if (step == 1 || (step == 2 && !switched)) {
    st.menu(menu, 0);
    st.menu(panels, panels.row_at(at));
  }
  if (switched) st.outline(t, fade_after(p, 0.2F));
  st.arrow(at, pressed);
}

// ---- 1: a split made from the area's menu ----------------------------------------------------

void split_command(Stage& st, std::size_t step, float p) {
  // Step 0 walks to the command in the Area submenu, step 1 moves the dividing line about, and
  // step 2 clicks to split.
  DockTree tree = demo_layout();
  const AreaKey target = leaf_or_root(tree, Editor::of(EditorKind::board));
  // The board's rectangle before the split. Preview, pointer and click all refer to it, so they
  // stay put when the tree changes below.
  const toolkit::Rect t = rect_of(lay_out(st.window, tree), target);
  const Mini& mini = st.window.mini;
  const toolkit::Vec2 c = at_in(t, 0.45F, 0.35F), sp = at_in(t, 0.34F, 0.5F),
                      start = at_in(t, 0.7F, 0.8F);
  // Both the preview and the real split ask this same rule, so the new area appears where the line
  // was last shown.
  const auto split_at = [&](toolkit::Vec2 at) {
    return docking::split_at_pointer(mini.to_layout(t), docking::GestureMode::split_vertical,
                                     mini.to_layout(at));
  };
  const docking::SplitAtPointer split = split_at(sp);
  std::optional<AreaKey> added;
  // Waits for the click ring, drawn from 0.04 to 0.12, to finish.
  if (step == 2 && p > 0.12F && !is_empty(t))
    added = tree.split_leaf(target, split.orientation, split.new_first, split.fraction);
  const LeafRects leaves = st.paint(tree);
  // Paints the preview directly instead of through st.preview, so it has to fill in the report
  // itself.
  const auto lit_split = [&](toolkit::Vec2 at) {
    const docking::SplitAtPointer s = split_at(at);
    paint_split_preview(st.s.painter, st.s.colours.accent, t,
                        s.orientation == SplitDirection::vertical, s.new_first, s.fraction);
    st.report.preview.kind = DropPreview::Kind::Split;
    st.report.preview.rect = t;
    st.report.preview.new_first = s.new_first;
    st.report.preview.fraction = s.fraction;
  };
  if (step == 0) {
    const PlacedMenu menu = open_menu(st.s.measure, area_menu_rows(), c, st.s.scene);
    const PlacedMenu sub = open_submenu(
        st.s.measure,
        area_submenu_rows(st.s.context.keymap.bindings, st.s.context.mac, EditorKind::blank), menu,
        2, st.s.scene);
    // The pointer stops at row 2, the Area row, while its submenu opens at 0.6, then goes on to
    // the submenu's row 2. These numbers depend on the order of the rows.
    const PathKey keys[]{{0, start},
                         {0.25F, c},
                         {0.4F, c},
                         {0.6F, menu.row_centre(2)},
                         {0.7F, menu.row_centre(2)},
                         {0.9F, sub.row_centre(2)}};
    const toolkit::Vec2 at = along(keys, p);
    // From 0.6 on the lit row is fixed at 2, because the pointer moves off this menu and row_at
    // would find nothing.
    if (p > 0.33F) st.menu(menu, p > 0.6F ? std::optional<std::size_t>(2) : menu.row_at(at));
    if (p > 0.6F) st.menu(sub, sub.row_at(at));
    st.arrow(at, within(p, 0.27F, 0.35F));
  } else if (step == 1) {
    // The line sweeps from 72 % of the width to 24 %, back to 66 %, and settles at sp, at 34 %.
    // The height stays the same, so just the sideways position drives the preview.
    const PathKey keys[]{{0, {t.min.x + 0.72F * t.width(), sp.y}},
                         {0.35F, {t.min.x + 0.24F * t.width(), sp.y}},
                         {0.65F, {t.min.x + 0.66F * t.width(), sp.y}},
                         {0.92F, sp}};
    const toolkit::Vec2 at = along(keys, p);
    if (!is_empty(t)) lit_split(at);
    st.crosshair(at);
  } else if (!added) {
    if (!is_empty(t)) lit_split(sp);
    if (within(p, 0.04F, 0.12F)) paint_click_ring(st.s.painter, sp);
    st.crosshair(sp);
  } else {
    st.outline(rect_of(leaves, added), fade_after(p, 0.12F));
    st.arrow(sp, false);
  }
}

// ---- 2: a panel docked elsewhere by its corner ----------------------------------------------

void corner_drag(Stage& st, std::size_t step, float p) {
  // Step 0 finds the chart's corner, steps 1 and 2 drag it over the board, and step 3 lets go.
  DockTree tree = demo_layout();
  const AreaKey chart = leaf_or_root(tree, Editor::of(EditorKind::chart));
  const AreaKey board = leaf_or_root(tree, Editor::of(EditorKind::board));
  // Laid out before any move, so the pointer's points do not shift once the chart has gone
  // elsewhere.
  const LeafRects before = lay_out(st.window, tree);
  const toolkit::Rect k = rect_of(before, chart), b = rect_of(before, board);
  const toolkit::Vec2 q = at_in(k, 0.2F, 0.5F), g = corner_grip_point(k, 0);
  // Both points are over the board at the same distance across: d is 30 % down, e is 3 % down,
  // close to the top edge.
  const toolkit::Vec2 d = at_in(b, 0.45F, 0.3F), e = at_in(b, 0.45F, 0.03F);
  std::optional<AreaKey> moved;
  if (step == 3 && p > 0.1F) {
    // Takes the same preview that was on show at e and applies it, so the result is what the
    // figure promised. An empty answer leaves the tree as it was, and the preview stays on show.
    const DropPreview drop = drop_preview(tree, before, chart, st.window.mini, e, false);
    moved = apply_drop(tree, chart, drop);
  }
  const LeafRects leaves = st.paint(tree);
  if (moved) st.outline(rect_of(leaves, moved), fade_after(p, 0.1F));
  const auto preview_at = [&](toolkit::Vec2 at) {
    st.preview(drop_preview(tree, leaves, chart, st.window.mini, at, false), at);
  };
  if (step == 0) {
    // The pointer reaches the grip at 0.4, where the arrow gives way to the crosshair.
    const toolkit::Vec2 at = lerp(q, g, smoothstep(std::min(p / 0.4F, 1.0F)));
    // The grip's strength rises from 0 at 0.35 to 1 at 0.55, starting shortly before the pointer
    // arrives.
    paint_corner_grip(st.s.painter, st.s.colours.text, k, 0,
                      smoothstep(std::clamp((p - 0.35F) / 0.2F, 0.0F, 1.0F)));
    if (p <= 0.4F) {
      st.arrow(at, false);
    } else {
      if (p >= 0.75F) preview_at(at);
      st.crosshair(at);
    }
  } else if (step == 1 || step == 2) {
    // The two paths meet at d, and the second ends at e, where step 3 drops, so the drag reads as
    // one movement.
    const PathKey one[]{{0, g}, {0.6F, d}};
    const PathKey two[]{{0, d}, {0.5F, e}};
    const toolkit::Vec2 at = step == 1 ? along(one, p) : along(two, p);
    preview_at(at);
    st.crosshair(at);
  } else if (!moved) {
    preview_at(e);
    st.crosshair(e);
  } else {
    st.arrow(e, false);
  }
}

// ---- 3: an area joined into its neighbour ---------------------------------------------------

void join(Stage& st, std::size_t step, float p) {
  // The candidates area is dragged into the moves area above it: step 0 reaches the join band,
  // step 1 strays out over the neighbour and returns, and step 2 lets go.
  DockTree tree = demo_layout();
  const AreaKey a = leaf_or_root(tree, Editor::of(EditorKind::candidates));
  const AreaKey n = leaf_or_root(tree, Editor::of(EditorKind::moves));
  const LeafRects before = lay_out(st.window, tree);
  const toolkit::Rect ra = rect_of(before, a), rn = rect_of(before, n);
  const Mini& mini = st.window.mini;
  // The band is worked out in layout points and brought back to pixels, so that j can be placed at
  // the middle of its height.
  const toolkit::Rect band =
      mini.to_pixels(docking::join_band(mini.to_layout(ra), mini.to_layout(rn)).band);
  const toolkit::Vec2 j{ra.min.x + 0.3F * ra.width(), (band.min.y + band.max.y) / 2};
  const toolkit::Vec2 past = at_in(rn, 0.35F, 0.3F);
  const toolkit::Vec2 g = corner_grip_point(ra, 0);
  const bool joined = step == 2 && p > 0.1F;
  // The same condition as in join_target: the neighbour is removed just when it is the dragged
  // area's sibling leaf, and the dragged area keeps its key.
  if (joined && tree.sibling_leaf(a) == n) (void)tree.remove_area(n);
  const LeafRects leaves = st.paint(tree);
  // Shift is shown held down until the join has happened, matching the `true` that preview_at
  // passes for it.
  st.chip("Shift", !joined);
  const auto preview_at = [&](toolkit::Vec2 at) {
    st.preview(drop_preview(tree, leaves, a, mini, at, true), at);
  };
  if (step == 0) {
    if (p < 0.25F) paint_corner_grip(st.s.painter, st.s.colours.text, ra, 0, 1);
    // The path begins at 0.25, so until then the pointer rests on the grip. While it is over the
    // dragged area itself, the preview is a split of that area.
    const PathKey keys[]{{0.25F, g}, {0.7F, j}};
    const toolkit::Vec2 at = along(keys, p);
    if (p > 0.15F) preview_at(at);
    st.crosshair(at);
  } else if (step == 1) {
    // Between 0.35 and 0.6 the pointer rests on the neighbour, where drop_preview decides again
    // between join and split; at 0.9 it is back in the band.
    const PathKey keys[]{{0, j}, {0.35F, past}, {0.6F, past}, {0.9F, j}};
    const toolkit::Vec2 at = along(keys, p);
    preview_at(at);
    st.crosshair(at);
  } else if (!joined) {
    preview_at(j);
    st.crosshair(j);
  } else {
    st.outline(rect_of(leaves, a), fade_after(p, 0.1F));
    st.arrow(j, false);
  }
}

// ---- 4: swap and pop-out with the modifier keys ---------------------------------------------

void modifiers(Stage& st, std::size_t step, float p) {
  // Steps 0 and 1 drag and release a swap of moves and board; steps 2 and 3 do the same for
  // popping out the chart. The odd steps let go at 0.1.
  DockTree tree = demo_layout();
  const AreaKey board = leaf_or_root(tree, Editor::of(EditorKind::board));
  const AreaKey moves = leaf_or_root(tree, Editor::of(EditorKind::moves));
  const AreaKey chart = leaf_or_root(tree, Editor::of(EditorKind::chart));
  const LeafRects before = lay_out(st.window, tree);
  const bool swap = step < 2, release = step == 1 || step == 3;
  const bool done = release && p > 0.1F;
  // Swapped before painting, while the pointer's points below still come from the layout as it
  // was.
  if (step == 1 && done) (void)tree.swap_areas(moves, board);
  const LeafRects leaves = st.paint(tree);
  const std::string key(command_key(st.s.context.mac));
  st.chip(swap ? key : key + "+Shift", !release || p < 0.1F);
  const toolkit::Rect rb = rect_of(before, board);
  const toolkit::Rect dragged = rect_of(before, swap ? moves : chart);
  const toolkit::Vec2 target = swap ? at_in(rb, 0.5F, 0.45F) : at_in(rb, 0.6F, 0.35F);
  // Moves is held by its corner 0 and the chart by its corner 1, and the grip drawn below uses the
  // same choice.
  const toolkit::Vec2 g = corner_grip_point(dragged, swap ? 0 : 1);
  toolkit::Vec2 at = target;
  if (!release) {
    const PathKey keys[]{{0.2F, g}, {0.85F, target}};
    at = along(keys, p);
  }
  if (!done) {
    if (!release && p < 0.2F)
      paint_corner_grip(st.s.painter, st.s.colours.text, dragged, swap ? 0 : 1, 1);
    if (p > 0.1F || step >= 2) {
      // Filled in by hand, because drop_preview answers with dock, join or split, and not with the
      // two modifier drops.
      DropPreview d;
      if (swap) {
        // The dragged area is left out, so while the pointer is still over it the preview stays
        // None.
        for (const auto& [k, r] : leaves)
          if (k != moves && at.x >= r.min.x && at.x <= r.max.x && at.y >= r.min.y &&
              at.y <= r.max.y) {
            d.kind = DropPreview::Kind::Swap;
            d.rect = rect_of(leaves, moves);
            d.other = r;
            d.target = k;
            break;
          }
      } else {
        d.kind = DropPreview::Kind::PopOut;
        d.rect = rect_of(leaves, chart);
      }
      st.preview(d, at);
    }
    st.crosshair(at);
    return;
  }
  if (step == 1) {
    // One value for both outlines, so the fade in the report is true of each.
    const float f = fade_after(p, 0.1F);
    st.outline(rect_of(leaves, moves), f);
    st.outline(rect_of(leaves, board), f);
    st.arrow(target, false);
    return;
  }
  // The window grows from 60 % to full size between 0.1 and 0.35: at 0.35 the term (0.35 - 0.1) *
  // 4 reaches 1.
  const float grow = 0.6F + 0.4F * smoothstep(std::clamp((p - 0.1F) * 4, 0.0F, 1.0F));
  const toolkit::Rect& sc = st.s.scene;
  // Fitted with the full size, not the size grown so far, so the top left corner stays still while
  // the window grows. If the scene is too small, its near edge wins.
  const float x = std::max(std::min(target.x - 13.92F, sc.max.x - 208.8F), sc.min.x);
  const float y = std::max(std::min(target.y - 13.92F, sc.max.y - 150.8F), sc.min.y);
  const toolkit::Rect w{{x, y}, {x + 208.8F * grow, y + 150.8F * grow}};
  if (const docking::AreaView* view = tree.leaf(chart)) {
    // A tree with the chart as its single leaf, used for both the window's title and its contents.
    const DockTree own = DockTree::make(*view);
    const MiniWindow win = paint_popout_window(st.s, w, popout_title(own));
    (void)paint_areas(st.s, win, own);
  }
  st.report.popout = w;
  st.arrow(target, false);
}

// ---- 5: the gap between areas dragged --------------------------------------------------------

std::optional<AreaKey> split_above(const DockTree& tree, AreaKey leaf) {
  // parent_of gives a pair: the split's key, and which half the leaf is. Here just the key is
  // wanted; a leaf without a parent gives nothing.
  if (const auto parent = tree.parent_of(leaf)) return parent->first;
  return std::nullopt;
}

// Step 0 moves the pointer to the gap beside the board, step 1 drags that gap, and step 2 drags
// the gap above the chart. The fraction is set before painting, and the pointer is then put on the
// strip found in the changed tree, so it follows the gap.
void border_drag(Stage& st, std::size_t step, float p) {
  DockTree tree = demo_layout();
  const auto board_gap = split_above(tree, leaf_or_root(tree, Editor::of(EditorKind::board)));
  const auto chart_gap = split_above(tree, leaf_or_root(tree, Editor::of(EditorKind::chart)));
  constexpr float TAU = 2 * std::numbers::pi_v<float>;
  if (step == 1 && board_gap) {
    // One full swing around the 0.60 that demo_layout uses: 0.44 at p = 0.25, 0.76 at p = 0.75,
    // and 0.6 at both ends, so the step starts and ends at rest.
    tree.split(*board_gap)->fraction = 0.6F + 0.16F * std::sin(-TAU * p);
    st.report.fraction = tree.split(*board_gap)->fraction;
  } else if (step == 2 && chart_gap) {
    // Moves between 0.1 and 0.9 and eases in and out. The fraction swings around demo_layout's
    // 0.72, down to 0.58 and up to 0.86.
    const float e = smoothstep(std::clamp((p - 0.1F) / 0.8F, 0.0F, 1.0F));
    tree.split(*chart_gap)->fraction = 0.72F + 0.14F * std::sin(-TAU * e);
    st.report.fraction = tree.split(*chart_gap)->fraction;
  }
  (void)st.paint(tree);
  const auto gap = step < 2 ? board_gap : chart_gap;
  if (!gap) return;
  // Asks the tree for its separators with the painted body and scale, as the leaf rectangles do
  // not include the gaps.
  const docking::TreeRects rects =
      tree.scaled_rects(dock::to_docking(st.window.mock.body), st.window.mini.scale);
  const docking::SeparatorRect* strip = nullptr;
  for (const auto& sep : rects.separators)
    if (sep.key == *gap) strip = &sep;
  // Without a strip there is nowhere to put the pointer, so the frame ends with just the areas
  // painted.
  if (strip == nullptr) return;
  const toolkit::Rect r = dock::to_gui(strip->strip);
  const bool vertical = strip->direction == SplitDirection::vertical;
  // On the middle line of the strip: 40 % down a vertical one, 30 % along a horizontal one.
  const toolkit::Vec2 t = vertical
                              ? toolkit::Vec2{(r.min.x + r.max.x) / 2, r.min.y + 0.4F * r.height()}
                              : toolkit::Vec2{r.min.x + 0.3F * r.width(), (r.min.y + r.max.y) / 2};
  // The arrow travels during the first half of step 0 and turns into the resize pointer once it is
  // on the gap.
  if (step == 0 && p <= 0.5F) {
    const toolkit::Vec2 s0 = at_in(st.s.scene, 0.3F, 0.3F);
    st.arrow(p <= 0 ? s0 : lerp(s0, t, smoothstep(std::min(2 * p, 1.0F))), false);
    return;
  }
  st.resize(vertical, t);
}

// ---- 6: fixed sizes while the window changes ------------------------------------------------

void fixed_size(const LayoutScene& s, SceneReport& report, std::size_t step, float p) {
  // How far the window has shrunk: 0 up to 0.1, rising to 1 at 0.5, held until 0.6, and back to 0
  // at 0.95. The outer max keeps rounding from making it negative.
  const float k = std::max(0.0F, smoothstep(std::clamp((p - 0.1F) / 0.4F, 0.0F, 1.0F)) -
                                     smoothstep(std::clamp((p - 0.6F) / 0.35F, 0.0F, 1.0F)));
  const toolkit::Rect& sc = s.scene;
  toolkit::Rect frame = sc;
  // Step 0 narrows the window to 60 % of its width at the most; the other step lowers it to 70 %
  // of its height.
  if (step == 0)
    frame.max.x = sc.min.x + sc.width() * (1 - 0.4F * k);
  else
    frame.max.y = sc.min.y + sc.height() * (1 - 0.3F * k);
  // Built here because the miniature must fit the changed frame, while draw_animation's shared
  // Stage uses the whole scene.
  Stage st(s, report, frame);
  const DockTree tree = advanced_layout();
  const LeafRects leaves = st.paint(tree);
  for (const auto& [key, r] : leaves) {
    const auto parent = tree.parent_of(key);
    if (!parent) continue;
    const docking::SplitNode* split = tree.split(parent->first);
    // Marks an area if its parent split fixes a size and this area is the half it applies to. Just
    // the direct parent is looked at, so areas grouped inside a fixed half are not marked.
    if (split == nullptr || !split->fixed || split->fixed->half != parent->second) continue;
    s.painter.rect_stroke(r, 6, 2, s.colours.accent);
    report.outlined.push_back(r);
  }
  // The pointer stays 4 inside the moving edge, so it seems to pull the window.
  if (step == 0)
    st.resize(true, {frame.max.x - 4, (frame.min.y + frame.max.y) / 2});
  else
    st.resize(false, {frame.min.x + 0.8F * frame.width(), frame.max.y - 4});
}

// ---- 7: a column added from the Layout menu, an area closed ---------------------------------

void add_close(Stage& st, std::size_t step, float p) {
  // Step 0 adds a column at the right from the Layout menu, and step 1 closes it from its own
  // menu. The column is there from 0.78 of step 0 and is added again for step 1.
  DockTree tree = demo_layout();
  std::optional<AreaKey> column;
  if (step == 1 || p > 0.78F) column = tree.add_edge_area(docking::Edge::right);
  // Follows the click, which lasts from 0.76 to 0.82.
  const bool closed = step == 1 && p > 0.82F;
  if (closed) (void)tree.remove_area(*column);
  const LeafRects leaves = st.paint(tree);
  const auto& ctx = st.s.context;
  const toolkit::Rect& sc = st.s.scene;
  if (step == 0 && p <= 0.78F) {
    // The title's rectangle can be empty, and the menu then opens at the scene's top left and the
    // pointer aims at the scene's centre.
    const toolkit::Rect title = st.window.title(keymap::MenuId::Layout);
    const toolkit::Vec2 anchor =
        is_empty(title) ? sc.min : toolkit::Vec2{title.min.x - 4, title.max.y + 2};
    const PlacedMenu menu =
        open_menu(st.s.measure, layout_menu_rows(ctx.keymap.bindings, ctx.mac, false), anchor, sc);
    const PlacedMenu sub =
        open_submenu(st.s.measure, layout_area_rows(ctx.keymap.bindings, ctx.mac), menu, 0, sc);
    const toolkit::Vec2 tc = is_empty(title) ? centre(sc) : centre(title);
    // Rests on the title for the first click, enters the Area submenu by row 0, and stays on its
    // row 1 from 0.68. The second click ends at 0.78, when the column appears.
    const PathKey keys[]{{0, centre(sc)},
                         {0.2F, tc},
                         {0.3F, tc},
                         {0.45F, menu.row_centre(0)},
                         {0.52F, sub.row_centre(0)},
                         {0.68F, sub.row_centre(1)}};
    const toolkit::Vec2 at = along(keys, p);
    // Before 0.45 the pointer is still between the title and the row, so no row is lit; after that
    // the Area row stays lit for its open submenu.
    if (p > 0.26F) st.menu(menu, p > 0.45F ? std::optional<std::size_t>(0) : std::nullopt);
    if (p > 0.45F) st.menu(sub, sub.row_at(at));
    st.arrow(at, within(p, 0.22F, 0.30F) || within(p, 0.72F, 0.78F));
    return;
  }
  if (step == 0) {
    st.outline(rect_of(leaves, column), fade_after(p, 0.78F));
    st.arrow(at_in(sc, 0.9F, 0.5F), false);
    return;
  }
  if (!closed) {
    const toolkit::Rect c = rect_of(leaves, column);
    const toolkit::Vec2 k = at_in(c, 0.3F, 0.3F);
    const PlacedMenu menu = open_menu(st.s.measure, area_menu_rows(), k, sc);
    const PlacedMenu sub = open_submenu(
        st.s.measure, area_submenu_rows(ctx.keymap.bindings, ctx.mac, EditorKind::blank), menu, 2,
        sc);
    // Ends on row 8 of the Area submenu and rests there for the click. The number is fixed, so it
    // relies on the order of keymap::area_submenu_rows.
    const PathKey keys[]{{0, at_in(c, 0.5F, 0.7F)},
                         {0.2F, k},
                         {0.3F, k},
                         {0.45F, menu.row_centre(2)},
                         {0.52F, sub.row_centre(0)},
                         {0.72F, sub.row_centre(8)}};
    const toolkit::Vec2 at = along(keys, p);
    if (p > 0.26F) st.menu(menu, p > 0.45F ? std::optional<std::size_t>(2) : menu.row_at(at));
    if (p > 0.45F) st.menu(sub, sub.row_at(at));
    st.arrow(at, within(p, 0.22F, 0.30F) || within(p, 0.76F, 0.82F));
    return;
  }
  // Equal to fade_after(p, 0.82F), as 0.18 is what remains of the step.
  const float f = 1 - smoothstep(std::clamp((p - 0.82F) / 0.18F, 0.0F, 1.0F));
  st.outline(rect_of(leaves, tree.find_editor(Editor::of(EditorKind::moves))), f);
  st.outline(rect_of(leaves, tree.find_editor(Editor::of(EditorKind::board))), f);
  st.arrow(at_in(sc, 0.9F, 0.5F), false);
}

// ---- 8: Maximize Area and Focus Mode ---------------------------------------------------------

std::string chip_text(const FigureContext& ctx, keymap::Action a) {
  // Just the first binding for the action counts. If it has no chord, the search stops and the
  // action's name is shown instead of a key.
  for (const keymap::KeyBinding& b : ctx.keymap.bindings)
    if (b.action == a) {
      if (b.chord) return keymap::binding_text(*b.chord, ctx.mac);
      break;
    }
  return keymap::label(a).name;
}

// Steps 0 and 1 maximize the board and bring it back; steps 2 and 3 do the same with Focus Mode,
// which also takes the menu bar away. The bar's height varies, so the miniature is built here
// without a Stage, and the report has to be filled in by hand.
void maximize(const LayoutScene& s, SceneReport& report, std::size_t step, float p) {
  // g is how far the board has grown: 0 up to 0.3 and 1 from 0.6. The odd steps run it backwards,
  // so step 1 begins with the full size that step 0 ended with.
  float g = smoothstep(std::clamp((p - 0.3F) / 0.3F, 0.0F, 1.0F));
  if (step == 1 || step == 3) g = 1 - g;
  const float bar = step < 2 ? MINI_BAR : MINI_BAR * (1 - g);
  report.window = s.scene;
  const MiniWindow window = miniature(s, s.scene, bar);
  const DockTree tree = advanced_layout();
  const LeafRects leaves = paint_areas(s, window, tree);
  report.leaves = leaves;
  const AreaKey board = leaf_or_root(tree, Editor::of(EditorKind::board));
  const toolkit::Rect b = rect_of(leaves, board);
  const toolkit::Rect& c = window.mock.body;
  // At g = 0 the ordinary layout is shown as painted, with nothing laid over it.
  if (g > 0 && !is_empty(b)) {
    // The corners slide from the board's own place to the whole body. The filled margin of 2
    // covers the layout behind before the single board is painted on top.
    const toolkit::Rect r{lerp(b.min, c.min, g), lerp(b.max, c.max, g)};
    s.painter.rect_filled({{r.min.x - 2, r.min.y - 2}, {r.max.x + 2, r.max.y + 2}}, 0,
                          s.colours.fill);
    if (const docking::AreaView* v = tree.leaf(board)) {
      const DockTree alone = DockTree::make(*v);
      mock_areas(s, {}, alone, {{alone.root(), r}}, r);
    }
    report.popout = r;
  }
  const keymap::Action a = step < 2 ? keymap::Action::MaximizeArea : keymap::Action::FocusMode;
  const std::string chip = chip_text(s.context, a);
  // The key goes down at 0.15 and is still held when the growth starts at 0.3.
  const bool pressed = within(p, 0.15F, 0.32F);
  corner_key_chip(s, chip, pressed);
  report.chip = chip;
  report.chip_pressed = pressed;
  report.fraction = g;
  // Taken from the board's place in the ordinary layout and not from the growing rectangle, so the
  // pointer does not travel with the growth.
  const toolkit::Vec2 at = is_empty(b) ? centre(s.scene) : at_in(b, 0.62F, 0.62F);
  kit::paint_pointer(s.painter, false, at);
  report.pointer = P::Arrow;
  report.at = at;
}

// ---- 9: a copy of an area in a window of its own ---------------------------------------------

void duplicate(Stage& st, std::size_t step, float p) {
  // Step 0 picks the command from the chart's menu, step 1 opens the window with the copy, and
  // step 2 splits inside that window.
  const DockTree tree = demo_layout();
  const AreaKey chart = leaf_or_root(tree, Editor::of(EditorKind::chart));
  const LeafRects leaves = st.paint(tree);
  const toolkit::Rect c = rect_of(leaves, chart);
  const toolkit::Rect& sc = st.s.scene;
  const auto& ctx = st.s.context;
  if (step == 0) {
    const toolkit::Vec2 k = at_in(c, 0.2F, 0.4F);
    const PlacedMenu menu = open_menu(st.s.measure, area_menu_rows(), k, sc);
    const PlacedMenu sub = open_submenu(
        st.s.measure, area_submenu_rows(ctx.keymap.bindings, ctx.mac, EditorKind::chart), menu, 2,
        sc);
    // Ends on row 5 of the Area submenu at 0.75, well before the click from 0.85 to 0.95. The
    // number relies on the order of the rows.
    const PathKey keys[]{{0, centre(c)},
                         {0.2F, k},
                         {0.3F, k},
                         {0.45F, menu.row_centre(2)},
                         {0.52F, sub.row_centre(0)},
                         {0.75F, sub.row_centre(5)}};
    const toolkit::Vec2 at = along(keys, p);
    if (p > 0.26F) st.menu(menu, p > 0.45F ? std::optional<std::size_t>(2) : menu.row_at(at));
    if (p > 0.45F) st.menu(sub, sub.row_at(at));
    st.arrow(at, within(p, 0.22F, 0.30F) || within(p, 0.85F, 0.95F));
    return;
  }
  docking::AreaView copy = docking::AreaView::of(Editor::of(EditorKind::chart));
  // The copy lives in a tree of its own, so the split in step 2 leaves the main layout unchanged.
  DockTree own = DockTree::make(copy);
  std::optional<AreaKey> tree_leaf;
  if (step == 2 && p > 0.3F) {
    // Done before the window is painted, so that both its contents and its title take in the new
    // panel.
    tree_leaf = own.split_leaf(own.root(), SplitDirection::vertical, false, 0.5F);
    if (tree_leaf) own.leaf(*tree_leaf)->editor = Editor::of(EditorKind::tree);
  }
  // In step 1 the window grows from 60 % to full size in the first quarter; in step 2 it is
  // already full size.
  const float m = step == 1 ? 0.6F + 0.4F * smoothstep(std::clamp(4 * p, 0.0F, 1.0F)) : 1.0F;
  const float left = (sc.min.x + sc.max.x) / 2 - 18, top = sc.min.y + 22;
  const toolkit::Rect w{{left, top}, {left + 0.5F * sc.width() * m, top + 0.52F * sc.height() * m}};
  const MiniWindow win = paint_popout_window(st.s, w, popout_title(own));
  const LeafRects inside = paint_areas(st.s, win, own);
  st.report.popout = w;
  // Outlines the original chart, fading over the whole step, to show where the copy came from.
  if (step == 1) st.outline(c, 1 - smoothstep(std::clamp(p, 0.0F, 1.0F)));
  if (tree_leaf) st.outline(rect_of(inside, tree_leaf), fade_after(p, 0.3F));
}

// ---- 10: a layout saved, reset and restored --------------------------------------------------

void layouts_window(Stage& st, float p, const std::string& name) {
  // Plays one step by itself: the name is typed from 0.08 to 0.45, the first button is clicked
  // from 0.74 to 0.80, and the saved entry is listed after 0.8. The window is laid out from top to
  // bottom, with y carried from one part to the next.
  const LayoutScene& s = st.s;
  toolkit::Painter& g = s.painter;
  const std::string save = i18n::tr("files-layouts-save"),
                    import = i18n::tr("files-layouts-import"),
                    export_current = i18n::tr("files-layouts-export-current");
  const float w1 = button_size(s.measure, save).x, w2 = button_size(s.measure, import).x,
              w3 = button_size(s.measure, export_current).x;
  // Never wider than the scene, even when the scene is narrower than the window's least width.
  const float width = std::min(std::max(w1 + w2 + w3 + 3 * 6 + 20, 330.0F), s.scene.width());
  const toolkit::Vec2 c = centre(s.scene);
  const toolkit::Rect w{{c.x - width / 2, c.y - 100}, {c.x + width / 2, c.y + 100}};
  st.report.popout = w;
  // The shadow, offset downwards, is painted first so that the window's fill covers all but its
  // rim.
  g.rect_filled({{w.min.x - 2, w.min.y + 2}, {w.max.x + 2, w.max.y + 6}}, 8, {0, 0, 0, 90});
  g.rect_filled(w, 6, s.colours.fill);
  g.rect_stroke(w, 6, 1, s.colours.outline);
  const std::string title = i18n::tr("files-layouts-title");
  const toolkit::Vec2 tt = s.measure(toolkit::FontRole::Small, 12.5F, title);
  g.text({c.x - tt.x / 2, w.min.y + 11 - tt.y / 2}, toolkit::FontRole::Small, 12.5F, title,
         s.colours.text);
  g.line({w.min.x, w.min.y + 22}, {w.max.x, w.min.y + 22}, 1, s.colours.outline);
  const std::string intro = i18n::tr("files-layouts-intro");
  toolkit::TextLayout wrap;
  // At least 1, because the line count below divides by it.
  wrap.width = std::max(1.0F, w.width() - 20);
  wrap.wrap = true;
  g.text({w.min.x + 10, w.min.y + 28}, toolkit::FontRole::Small, 11, intro, s.colours.weak, wrap);
  const toolkit::Vec2 it = s.measure(toolkit::FontRole::Small, 11, intro);
  // Estimates the number of lines from the unwrapped width: a text 700 wide in 310 gives 2.26, so
  // 3 lines are kept free. Even an empty text keeps one.
  const float lines = std::max(1.0F, std::ceil(it.x / wrap.width));
  float y = w.min.y + 28 + lines * it.y + 8;
  const std::string label = i18n::tr("files-layouts-name");
  const toolkit::Vec2 lt = s.measure(toolkit::FontRole::Small, 11, label);
  g.text({w.min.x + 10, y + 3}, toolkit::FontRole::Small, 11, label, s.colours.text);
  // The right edge never lies left of the left edge, even when a long translated label uses up the
  // width.
  const toolkit::Rect field{{w.min.x + 10 + lt.x + 8, y},
                            {std::max(w.min.x + 10 + lt.x + 8, w.max.x - 10), y + 18}};
  g.rect_filled(field, 3, toolkit::scaled(s.colours.fill, 0.6F));
  g.rect_stroke(field, 3, 1, s.colours.accent);
  // Characters, not bytes.
  const std::size_t count = tavro::base::text::count_code_points(name);
  // Rounds down to whole characters: with a name of 10, an eased share of 0.57 shows 5.
  const auto typed_chars = static_cast<std::size_t>(
      smoothstep(std::clamp((p - 0.08F) / 0.37F, 0.0F, 1.0F)) * static_cast<float>(count));
  // Turns the number of characters into a byte offset, so a character of several bytes in UTF-8 is
  // not cut in two.
  const std::string typed(name.substr(0, tavro::base::text::code_point_start(name, typed_chars)));
  // Before the first character there is nothing to measure; width 0 puts the caret at the start of
  // the field.
  const toolkit::Vec2 ty =
      typed.empty() ? toolkit::Vec2{0, 11} : s.measure(toolkit::FontRole::Small, 11, typed);
  if (!typed.empty())
    g.text({field.min.x + 5, (field.min.y + field.max.y) / 2 - ty.y / 2}, toolkit::FontRole::Small,
           11, typed, s.colours.text);
  const float caret = field.min.x + 5 + ty.x + 1;
  g.line({caret, field.min.y + 3}, {caret, field.max.y - 3}, 1, s.colours.text);
  // In this scene the report's chip carries the text typed so far.
  st.report.chip = typed;
  y = field.max.y + 6;
  float x = w.min.x + 10;
  toolkit::Rect first = NO_RECT;
  // The buttons are as wide as their translated text, so each starts 6 after the one before. The
  // first, Save, is kept as the pointer's target.
  for (const std::string* t : {&save, &import, &export_current}) {
    const toolkit::Rect r = paint_button(g, s.measure, s.colours.text, s.colours.dim, *t, {x, y});
    if (is_empty(first)) first = r;
    x = r.max.x + 6;
  }
  g.line({w.min.x + 10, y + 26}, {w.max.x - 10, y + 26}, 1, s.colours.outline);
  const float list = y + 26 + 6;
  // The entry and its three buttons replace the notice that nothing is saved as soon as the click
  // is over. A fraction of 1 in the report marks this state.
  if (p > 0.8F) {
    const toolkit::Vec2 nt =
        name.empty() ? toolkit::Vec2{0, 11} : s.measure(toolkit::FontRole::Small, 11, name);
    g.text({w.min.x + 10, list + 9 - nt.y / 2}, toolkit::FontRole::Small, 11, name, s.colours.text);
    float bx = w.min.x + 100;
    for (const char* id : {"files-layouts-use", "files-layouts-export", "files-layouts-delete"})
      bx = paint_button(g, s.measure, s.colours.text, s.colours.dim, i18n::tr(id), {bx, list})
               .max.x +
           6;
    st.report.fraction = 1;
  } else {
    const std::string none = i18n::tr("files-layouts-none");
    const toolkit::Vec2 nt = s.measure(toolkit::FontRole::Small, 11, none);
    g.text({w.min.x + 10, list + 9 - nt.y / 2}, toolkit::FontRole::Small, 11, none, s.colours.weak);
  }
  const toolkit::Vec2 b = centre(first);
  // The pointer waits 40 right of and below the button until 0.5 and is on it by 0.72, just before
  // the click.
  const PathKey keys[]{{0.5F, {b.x + 40, b.y + 40}}, {0.72F, b}};
  st.arrow(along(keys, p), within(p, 0.74F, 0.80F));
}

// Step 0 opens the Layout menu, step 1 saves under a name, step 2 resets and step 3 restores.
void saved_layouts(Stage& st, std::size_t step, float p) {
  // Step 2 changes to the advanced layout when its click ends at 0.8, and step 3 begins with that
  // layout and goes back to the demo one at 0.8.
  const bool advanced = (step == 2 && p > 0.8F) || (step == 3 && p <= 0.8F);
  const DockTree tree = advanced ? advanced_layout() : demo_layout();
  (void)st.paint(tree);
  const std::string name = i18n::tr("help-layout-saved-sample-name");
  if (step == 1) {
    layouts_window(st, p, name);
    return;
  }
  const auto& ctx = st.s.context;
  const toolkit::Rect& sc = st.s.scene;
  const toolkit::Rect title = st.window.title(keymap::MenuId::Layout);
  const toolkit::Vec2 anchor =
      is_empty(title) ? sc.min : toolkit::Vec2{title.min.x - 4, title.max.y + 2};
  // From step 2 on a layout counts as saved, which is passed to the menu rows.
  const PlacedMenu menu = open_menu(
      st.s.measure, layout_menu_rows(ctx.keymap.bindings, ctx.mac, step >= 2), anchor, sc);
  const toolkit::Vec2 start = at_in(sc, 0.5F, 0.6F),
                      tc = is_empty(title) ? centre(sc) : centre(title);
  if (step != 3) {
    // Steps 1 and 3 do not come here, so the choice is between step 0, which goes to row 3, and
    // step 2, which goes to row 1.
    const PathKey keys[]{
        {0, start}, {0.2F, tc}, {0.3F, tc}, {0.6F, menu.row_centre(step == 0 ? 3 : 1)}};
    const toolkit::Vec2 at = along(keys, p);
    // The menu closes at 0.8, as the second click ends.
    if (p >= 0.26F && p < 0.8F) st.menu(menu, menu.row_at(at));
    st.arrow(at, within(p, 0.22F, 0.30F) || within(p, 0.72F, 0.80F));
    return;
  }
  // The submenu of saved layouts is made up here with the sample name as its single row, beside
  // row 4 of the menu.
  MenuRow saved;
  saved.label = name;
  const PlacedMenu sub = open_submenu(st.s.measure, {saved}, menu, 4, sc);
  const PathKey keys[]{{0, start},
                       {0.15F, tc},
                       {0.25F, tc},
                       {0.45F, menu.row_centre(4)},
                       {0.55F, sub.row_centre(0)}};
  const toolkit::Vec2 at = along(keys, p);
  if (p >= 0.2F && p < 0.8F)
    st.menu(menu, p > 0.45F ? std::optional<std::size_t>(4) : menu.row_at(at));
  // Shown from the moment the pointer reaches row 4, and painted after the menu so that it lies on
  // top.
  if (p >= 0.45F && p < 0.8F) st.menu(sub, sub.row_at(at));
  st.arrow(at, within(p, 0.18F, 0.25F) || within(p, 0.72F, 0.80F));
}

// ---- 13: one area's own background -----------------------------------------------------------

struct BackgroundRow {
  MenuRow row;
  // Empty for rows that set no background by themselves, such as separators, the file chooser and
  // the slider.
  std::optional<docking::Background> value;
};

// Row and value are kept together so that the index of a hovered row leads straight to the
// background it previews.
std::vector<BackgroundRow> background_rows() {
  // Without a colour this is still a Background, which is not the same as an empty value: hovering
  // over such a row does override the area. The opacity is the 0.75 that the slider row shows.
  const auto value = [](std::optional<std::string_view> colour) {
    docking::Background b;
    if (colour) b.color = std::string(*colour);
    b.opacity = 0.75F;
    return b;
  };
  std::vector<BackgroundRow> out;
  MenuRow def;
  def.label = i18n::tr("board-menu-panel-default");
  def.mark = MenuRow::Mark::DotOn;
  out.push_back({def, value(std::nullopt)});
  out.push_back({separator_row(), std::nullopt});
  const std::vector<std::string> labels =
      tavro::help::background_preset_labels(tavro::help::BACKGROUND_PRESETS);
  for (std::size_t i = 0; i < tavro::help::BACKGROUND_PRESETS.size(); ++i) {
    MenuRow r;
    // Uses the preset's own name when there are fewer labels than presets.
    r.label = i < labels.size() ? labels[i] : std::string(tavro::help::BACKGROUND_PRESETS[i].name);
    r.mark = help::BACKGROUND_PRESETS[i].color ? MenuRow::Mark::DotOff : MenuRow::Mark::DotOn;
    out.push_back({r, value(tavro::help::BACKGROUND_PRESETS[i].color)});
  }
  MenuRow custom;
  custom.label = i18n::tr("board-menu-custom-color");
  custom.submenu = true;
  out.push_back({custom, std::nullopt});
  out.push_back({separator_row(), std::nullopt});
  MenuRow file;
  file.label = i18n::tr("board-menu-choose-file");
  out.push_back({file, std::nullopt});
  out.push_back({separator_row(), std::nullopt});
  MenuRow tile;
  tile.label = i18n::tr("board-menu-tile");
  tile.mark = MenuRow::Mark::CheckOff;
  out.push_back({tile, std::nullopt});
  MenuRow opacity;
  opacity.kind = MenuRow::Kind::Slider;
  opacity.label = i18n::tr("board-menu-opacity");
  opacity.value = 0.75F;
  out.push_back({opacity, std::nullopt});
  return out;
}

// Step 0 opens three levels of menus, step 1 hovers over colours, and step 2 clicks one. Menus and
// pointer are worked out before painting, because the colour the chart is painted in depends on
// the row under the pointer.
void area_background(Stage& st, std::size_t step, float p) {
  const DockTree tree = demo_layout();
  const AreaKey chart = leaf_or_root(tree, Editor::of(EditorKind::chart));
  const toolkit::Rect a = rect_of(lay_out(st.window, tree), chart);
  const toolkit::Rect& sc = st.s.scene;
  const toolkit::Vec2 p0 = is_empty(a) ? centre(sc) : at_in(a, 0.06F, 0.30F);
  const PlacedMenu menu = open_menu(st.s.measure, area_menu_rows(), p0, sc);
  MenuRow bg_row;
  bg_row.label = i18n::tr("board-menu-background");
  bg_row.submenu = true;
  // Theme is row 1 of the area's menu, and its submenu is reduced here to the single row
  // Background.
  const PlacedMenu theme = open_submenu(st.s.measure, {bg_row}, menu, 1, sc);
  const std::vector<BackgroundRow> values = background_rows();
  MenuRows rows;
  // Copied in order, so row i of the menu is values[i]; the look below relies on this.
  for (const auto& v : values) rows.push_back(v.row);
  const PlacedMenu backgrounds = open_submenu(st.s.measure, std::move(rows), theme, 0, sc);
  // Falls back to row 0, the default entry, if no row has the colour. The explicit std::size_t
  // gives both returns the same type, which a lambda with a deduced return type requires.
  const auto row_of = [&](std::string_view colour) {
    for (std::size_t i = 0; i < values.size(); ++i)
      if (values[i].value && values[i].value->color && *values[i].value->color == colour) return i;
    return std::size_t{0};
  };
  const toolkit::Vec2 slate = backgrounds.row_centre(row_of("#2e3440")),
                      gray = backgrounds.row_centre(row_of("#d8d8d8")),
                      black = backgrounds.row_centre(row_of("#000000"));
  toolkit::Vec2 at;
  if (step == 0) {
    const PathKey keys[]{{0, centre(a)},
                         {0.2F, p0},
                         {0.3F, p0},
                         {0.5F, menu.row_centre(1)},
                         {0.62F, theme.row_centre(0)},
                         {0.8F, theme.row_centre(0)},
                         {0.95F, backgrounds.row_centre(0)}};
    at = along(keys, p);
  } else if (step == 1) {
    const PathKey keys[]{{0, backgrounds.row_centre(0)},
                         {0.15F, slate},
                         {0.35F, slate},
                         {0.5F, gray},
                         {0.7F, gray},
                         {0.85F, black}};
    at = along(keys, p);
  } else {
    // Carries on from black, where step 1 ended, and reaches slate at a quarter of the step, in
    // time for the press at 0.32.
    at = p > 0 ? lerp(black, slate, smoothstep(std::min(1.0F, 4 * p))) : black;
  }
  const bool pressed =
      (step == 0 && within(p, 0.22F, 0.30F)) || (step == 2 && within(p, 0.32F, 0.40F));
  const auto hovered = backgrounds.row_at(at);
  // From the end of the click the menus are gone and the chosen colour stays while the outline
  // fades.
  const bool fading = step == 2 && p > 0.4F;
  AreaLook look;
  if (fading) {
    // Even the fallback row 0 holds a value, so there is something to dereference if the colour is
    // not found.
    look.overrides.emplace_back(chart, *values[row_of("#2e3440")].value);
  } else if (hovered && values[*hovered].value && (step != 0 || p > 0.9F)) {
    // row_at works on the geometry alone and can hit a row of a menu that is not painted yet,
    // hence the wait until 0.9 in step 0.
    look.overrides.emplace_back(chart, *values[*hovered].value);
  }
  // The report has no field for an overridden area, so its rectangle is given as a preview of kind
  // Split, although no split is drawn.
  if (!look.overrides.empty())
    st.report.preview.rect = a, st.report.preview.kind = DropPreview::Kind::Split;
  (void)st.paint(tree, look);
  // The chip carries the colour on show, or an empty text for a background without one.
  if (!look.overrides.empty()) st.report.chip = look.overrides.front().second.color.value_or("");
  if (fading) {
    st.outline(a, fade_after(p, 0.4F));
  } else if (step != 0 || p > 0.26F) {
    // Steps 1 and 2 show all three menus from the start; step 0 opens them one after another at
    // 0.26, 0.5 and 0.8.
    const bool later = step != 0 || p > 0.5F;
    st.menu(menu, later ? std::optional<std::size_t>(1) : menu.row_at(at));
    if (later)
      st.menu(theme, step != 0 || p > 0.62F ? std::optional<std::size_t>(0) : std::nullopt);
    if (step != 0 || p > 0.8F) st.menu(backgrounds, hovered);
  }
  st.arrow(at, pressed);
}

}  // namespace

std::vector<std::string> captions_for(std::uint8_t number, const AreaMenuNames& names,
                                      const FigureContext& context) {
  // The cases listed need menu names or key names to write their captions; the other numbers need
  // nothing but the number.
  switch (number) {
    case 0:
      return areas_menu_captions(names);
    case 1:
      return split_command_captions(names);
    case 4:
      return modifiers_captions(context.mac);
    case 7:
      return add_close_captions(names);
    case 8:
      return maximize_captions(context.keymap.bindings, context.mac);
    case 9:
      return duplicate_captions(names);
    case 10:
      return saved_layouts_captions(names);
    case 13:
      return area_background_captions(names);
    default:
      return layout_captions(number);
  }
}

// Must agree with the switch in draw_animation. Figures 11 and 12 are left out because scene()
// paints them without steps.
bool has_animation(std::uint8_t number) { return number <= 10 || number == 13; }

// For a number without an animation nothing is painted and `drawn` stays false. Needs no Region,
// so a frame can be made from a LayoutScene, a step and a phase alone.
SceneReport draw_animation(std::uint8_t number, const LayoutScene& s, std::size_t step,
                           float phase) {
  SceneReport report;
  if (!has_animation(number)) return report;
  report.drawn = true;
  // Animations 6 and 8 come before the shared Stage, whose constructor would already make a
  // miniature of the whole scene with its usual bar.
  if (number == 6) {
    fixed_size(s, report, step, phase);
    return report;
  }
  if (number == 8) {
    maximize(s, report, step, phase);
    return report;
  }
  Stage st(s, report, s.scene);
  switch (number) {
    case 0:
      panel_menu(st, step, phase);
      break;
    case 1:
      split_command(st, step, phase);
      break;
    case 2:
      corner_drag(st, step, phase);
      break;
    case 3:
      join(st, step, phase);
      break;
    case 4:
      modifiers(st, step, phase);
      break;
    case 5:
      border_drag(st, step, phase);
      break;
    case 7:
      add_close(st, step, phase);
      break;
    case 9:
      duplicate(st, step, phase);
      break;
    case 10:
      saved_layouts(st, step, phase);
      break;
    // After the test above, 13 is the one number left for this branch.
    default:
      area_background(st, step, phase);
      break;
  }
  return report;
}

void scene(std::uint8_t number, Region& region, const FigureContext& context,
           ExampleStates& states) {
  // Figures 11 and 12 return early, and a number with no animation gets a placeholder instead of
  // an empty region.
  if (number == 11) {
    paint_theme_grid(region, context, states, THEMES_HEIGHT);
    return;
  }
  if (number == 12) {
    paint_background_cells(region, context, states, BACKGROUNDS_HEIGHT);
    return;
  }
  if (!has_animation(number)) {
    placeholder_figure(9, number, region);
    return;
  }
  const std::vector<std::string> captions = captions_for(number, area_menu_names(), context);
  // Combines the region's id with the animation's name, so that different animations in one region
  // have different keys.
  const toolkit::Id key = toolkit::id(region.id, animation_name(number));
  const Demo& demo = shared_demo(states);
  const kit::Measure measure = kit::measure_of(region.ui);
  const SceneColours colours = scene_colours(region.ui);
  (void)animated_figure(
      region, key, SCENE_HEIGHT * region.zoom, captions,
      [&](toolkit::Painter& painter, const toolkit::Rect& scene, std::size_t step, float phase) {
        // Put together for each frame, because the painter and the scene's rectangle arrive with
        // the call while the rest is shared.
        const LayoutScene s{painter, context, measure, scene, colours, demo};
        (void)draw_animation(number, s, step, phase);
      },
      DrawOrder::BeforeBadge, Drawing::PainterOnly);
}

}  // namespace tavro::ui::help_examples::anim
