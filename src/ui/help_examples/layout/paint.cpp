/*
 * Paints mock windows, their areas, menus, previews and pointers straight into a painter, from
 * geometry and colours handed in by the caller. A window comes first: miniature or
 * paint_popout_window yields the body rectangle and scale, lay_out turns a dock tree into leaf
 * rectangles in that body, and mock_areas fills them in the same order. The previews and pointers
 * need only a painter, points and rectangles, and go on top when called afterwards. Within a
 * function the order of calls is the stacking order, so shadows and fills precede strokes and
 * text. No state is kept here; whatever a later step needs is returned.
 */
#include "ui/help_examples/layout/paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "i18n/localizer.h"
#include "ui/board/paint.h"
#include "ui/dock/background_math.h"
#include "ui/dock/dock_geometry.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::help_examples::anim {

using docking::AreaKey;
using docking::EditorKind;

namespace {

// Multiplies the three colour channels and leaves alpha alone. The clamp comes before the
// narrowing to eight bits, which a larger value would not fit: 200 at 1.4 gives 280 and is held at
// 255.
toolkit::Color brightened(toolkit::Color c, float k) {
  const auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k, 0.0F, 255.0F));
  };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Takes d off every side, so the result is 2d narrower and lower. A side shorter than 2d would
// come out inverted; small_board is called only for sides above 24 and so keeps more than 16.
toolkit::Rect inset(const toolkit::Rect& r, float d) {
  return {{r.min.x + d, r.min.y + d}, {r.max.x - d, r.max.y - d}};
}

toolkit::Vec2 centre(const toolkit::Rect& r) {
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}

// Empty text counts as zero by zero and never reaches the measure function. The size has to be the
// one the text is then painted at, or the centring done from it is off.
toolkit::Vec2 text_size(const kit::Measure& measure, float size, std::string_view t) {
  return t.empty() ? toolkit::Vec2{0, 0} : measure(toolkit::FontRole::Small, size, t);
}

// A stroke of `width` inside the rectangle's edge.
void inner_stroke(toolkit::Painter& painter, const toolkit::Rect& r, float rounding, float width,
                  toolkit::Color c) {
  // A stroke runs centred on its path, so the path moves in by half the width: a stroke of 2 goes
  // in by 1 and its outer side meets the rectangle's edge.
  painter.rect_stroke(inset(r, width / 2), rounding, width, c);
}

// Resolves a background to one colour and fills the rectangle with it. `fallback` is passed on for
// a background without a colour of its own, `under` for the shade lying beneath, when the caller
// knows it.
void fill_background(toolkit::Painter& painter, const toolkit::Rect& r, float rounding,
                     const docking::Background& bg, toolkit::Color fallback,
                     std::optional<toolkit::Color> under = std::nullopt) {
  if (is_empty(r)) return;
  // Pictures are not read by figures: a background with only a picture shows its colour part.
  const toolkit::Color c = dock::background_color(bg.color, bg.opacity, fallback, under);
  // A fully transparent result paints nothing, so what lies below stays as it was.
  if (c.a == 0) return;
  painter.rect_filled(r, std::min(rounding, dock::corner_radius(r)), c);
}

// A board in a board area.
void small_board(const LayoutScene& s, const toolkit::Rect& area) {
  // The board shows the demo's game at step 20. If that node has no position, or the geometry
  // cannot be made in the inset rectangle, the function returns and the area keeps its plain
  // background.
  const game::Game& game = s.demo.game;
  const game::NodeKey node = demo::node_at_step(s.demo, 20);
  const auto position = game.board_at(node);
  if (!position) return;
  const toolkit::Rect r = inset(area, 4);
  const auto g = game::BoardGeometry::create(r.min.x, r.min.y, r.max.x, r.max.y, position->width(),
                                             position->height(), false);
  if (!g) return;
  const board::BoardStyle& theme = s.context.theme;
  // Below a cell of 8 the board's body is left out and the stones are painted without their
  // detail.
  const bool detailed = g->cell >= 8;
  // Stones are painted with the window's pictures where it has them (a few squares each, as on
  // the real board, rather than discs of many corners).
  if (detailed) board::paint_board_body(s.painter, *g);
  // Bottom to top: the background would cover the grid and star points if it came later, and the
  // stones must hide the lines under them.
  board::paint_background(s.painter, *g, theme, board::ColourFill{1.0F});
  board::paint_grid(s.painter, *g, theme);
  board::paint_star_points(s.painter, *g, theme);
  board::paint_stones(s.painter, *g, theme, *position, detailed, s.context.stones);
}

}  // namespace

// Reads the colours of the theme now applied to the interface. Several roles share one source:
// weak and dim are the weak text, fill and window_fill the window's fill, and border repeats the
// outline.
SceneColours scene_colours(const toolkit::Context& ui) {
  const toolkit::ThemeChrome chrome = toolkit::theme_chrome(ui);
  const toolkit::ThemeColors c = toolkit::theme_colors(ui);
  SceneColours out;
  out.chrome = chrome;
  out.accent = chrome.accent;
  out.fill = c.window_fill;
  out.text = c.text;
  out.weak = c.weak_text;
  // A theme may have no border colour; the weak text at 0.6 stands in, so menus and areas still
  // get an edge.
  out.outline = chrome.border.value_or(toolkit::scaled(c.weak_text, 0.6F));
  out.dim = c.weak_text;
  out.window_fill = c.window_fill;
  out.panel = c.panel_fill;
  out.bar_fill = chrome.fills[0];
  out.border = out.outline;
  return out;
}

// The same roles taken from a palette, which need not be the applied theme. Here the outline is
// the palette's own border, with no fallback.
SceneColours scene_colours(const toolkit::Palette& p) {
  SceneColours out;
  out.chrome = p.chrome;
  out.accent = p.chrome.accent;
  out.fill = p.window_fill;
  out.text = p.text;
  // The weak shade is derived from the text colour at 0.6, and dim copies it, so this line has to
  // run before dim is set.
  out.weak = toolkit::scaled(p.text, 0.6F);
  out.outline = p.border;
  out.dim = out.weak;
  out.window_fill = p.window_fill;
  out.panel = p.panel_fill;
  out.bar_fill = p.chrome.fills[0];
  out.border = p.border;
  return out;
}

// Titles are stored under the menu's number, hence the cast before comparing; the first match is
// returned.
toolkit::Rect MiniWindow::title(keymap::MenuId menu) const {
  for (const auto& [m, r] : mock.titles)
    if (m == static_cast<std::uint8_t>(menu)) return r;
  return NO_RECT;
}

// The mini's origin is the top left corner of the body, below the bar, so layout coordinates
// scaled by MINI_SCALE start where the areas do.
MiniWindow miniature(const LayoutScene& s, const toolkit::Rect& frame, float bar, bool titles) {
  const kit::MenuPalette palette{s.colours.window_fill, s.colours.border, s.colours.bar_fill,
                                 s.colours.text, s.colours.weak};
  MiniWindow w;
  w.mock = kit::menu_mock(s.painter, s.measure, palette, frame, titles, bar, 0);
  w.mini = Mini{w.mock.body.min, MINI_SCALE};
  return w;
}

// Keeps the order of the tree's leaves and pairs each key with its rectangle in screen
// coordinates. The tree gets the mini's scale along with the body.
LeafRects lay_out(const MiniWindow& window, const docking::DockTree& tree) {
  const toolkit::Rect& body = window.mock.body;
  LeafRects out;
  // Written as a negated test so that a NaN size fails it too; a body of one point or less gives
  // an empty list and nothing is painted.
  if (!(body.width() > 1 && body.height() > 1)) return out;
  const docking::TreeRects rects = tree.scaled_rects(dock::to_docking(body), window.mini.scale);
  out.reserve(rects.leaves.size());
  for (const auto& l : rects.leaves) out.emplace_back(l.key, dock::to_gui(l.rect));
  return out;
}

// Paints the areas one after another, each complete with background, board, label and border
// before the next begins. The leaves should come from lay_out on the same tree, since the keys are
// looked up in it.
void mock_areas(const LayoutScene& s, const AreaLook& look, const docking::DockTree& tree,
                const LeafRects& leaves, const toolkit::Rect& figure) {
  if (look.window_background)
    fill_background(s.painter, figure, 0, *look.window_background, s.colours.window_fill);
  // Lives outside the loop because `bg` may point at it during any pass.
  const docking::Background panel_default{std::nullopt, std::nullopt, false, 0.75F};
  for (const auto& [key, r] : leaves) {
    const docking::AreaView* view = tree.leaf(key);
    // A key the tree does not know, or an area squeezed to nothing, is skipped.
    if (view == nullptr || is_empty(r)) continue;
    // The background is chosen from the most specific to the most general: an override for this
    // key, the area's own, the look's area background, then the panel default. The override loop
    // does not stop at a match, so of two entries for one key the later wins.
    const docking::Background* bg = nullptr;
    for (const auto& [k, b] : look.overrides)
      if (k == key) bg = &b;
    if (bg == nullptr && view->background) bg = &*view->background;
    if (bg == nullptr && look.area_background) bg = &*look.area_background;
    if (bg == nullptr) bg = &panel_default;
    // Without a background of the figure's own, the areas lie on the window's fill.
    fill_background(s.painter, r, 6, *bg, s.colours.panel,
                    look.window_background ? std::nullopt
                                           : std::optional<toolkit::Color>(s.colours.window_fill));
    // Both sides must exceed 24; a smaller board area keeps its background and may still get a
    // label.
    const bool board = view->editor.kind == EditorKind::board;
    if (board && r.width() > 24 && r.height() > 24) small_board(s, r);
    if (look.labels) {
      std::string label = i18n::tr(view->editor.title_message());
      // A blank area shows the longer hint in place of its title, but only where the hint is
      // narrower than the area less 8: in an area 120 wide it must measure under 112.
      if (view->editor.kind == EditorKind::blank) {
        std::string hint = i18n::tr("board-blank-hint");
        if (text_size(s.measure, look.label_size, hint).x < r.width() - 8) label = std::move(hint);
      }
      const toolkit::Vec2 t = text_size(s.measure, look.label_size, label);
      // A label that does not fit is dropped whole, not cut: an area 100 wide takes text up to 96.
      if (t.x <= r.width() - 4 && t.y <= r.height()) {
        const float cx = (r.min.x + r.max.x) / 2;
        // Over a board the label sits near the top on a dark patch, white, so that stones and
        // lines do not swallow it. In other areas it is centred both ways in the text colour.
        if (board) {
          const toolkit::Vec2 at{cx - t.x / 2, r.min.y + 5};
          s.painter.rect_filled({{at.x - 3, at.y - 3}, {at.x + t.x + 3, at.y + t.y + 3}}, 3,
                                {0, 0, 0, 130});
          s.painter.text(at, toolkit::FontRole::Small, look.label_size, label, toolkit::WHITE);
        } else {
          s.painter.text({cx - t.x / 2, (r.min.y + r.max.y) / 2 - t.y / 2},
                         toolkit::FontRole::Small, look.label_size, label, s.colours.text);
        }
      }
    }
    // The border follows the contents so that nothing covers it, and the highlight follows the
    // border to lie on top. The radius shrinks from 6 for areas too small for it.
    s.painter.rect_stroke(r, std::min(6.0F, dock::corner_radius(r)), 1,
                          toolkit::scaled(s.colours.border, 0.8F));
    if (look.highlight) s.painter.rect_stroke(r, 6, 1, *look.highlight);
  }
}

// The body serves as the figure rectangle, so a window background fills the space under the areas
// and leaves the menu bar alone.
LeafRects paint_areas(const LayoutScene& s, const MiniWindow& window, const docking::DockTree& tree,
                      const AreaLook& look) {
  LeafRects leaves = lay_out(window, tree);
  mock_areas(s, look, tree, leaves, window.mock.body);
  return leaves;
}

// `lit` is an index into the rows, separators and headings included. Rectangles are taken as
// placed beforehand; nothing is laid out here.
void paint_menu(const LayoutScene& s, const PlacedMenu& menu, std::optional<std::size_t> lit) {
  if (is_empty(menu.rect)) return;
  toolkit::Painter& p = s.painter;
  const toolkit::Rect& m = menu.rect;
  // The shadow is the menu grown by 1.5 on each side and moved down by 3: a menu from 10 to 50
  // casts one from 11.5 to 54.5.
  p.rect_filled({{m.min.x - 1.5F, m.min.y + 3 - 1.5F}, {m.max.x + 1.5F, m.max.y + 3 + 1.5F}}, 6,
                {0, 0, 0, 80});
  p.rect_filled(m, 4, s.colours.fill);
  p.rect_stroke(m, 4, 1, s.colours.outline);
  // Rows and rectangles are paired by index, so the shorter list sets how many are painted.
  const std::size_t n = std::min(menu.rows.size(), menu.row_rects.size());
  for (std::size_t i = 0; i < n; ++i) {
    const MenuRow& row = menu.rows[i];
    const toolkit::Rect& r = menu.row_rects[i];
    const float cy = (r.min.y + r.max.y) / 2;
    // Separators, sliders and headings each end with `continue`, so they never get the highlight,
    // a mark or a chord, even when `lit` names them.
    if (row.kind == MenuRow::Kind::Separator) {
      p.line({r.min.x, cy}, {r.max.x, cy}, 1, brightened(s.colours.outline, 1.4F));
      continue;
    }
    if (row.kind == MenuRow::Kind::Slider) {
      const float x0 = r.min.x + 6, x1 = r.min.x + 76;
      p.rect_filled({{x0, cy - 2}, {x1, cy + 2}}, 2, s.colours.dim);
      // NaN would pass through the clamp, so a value that is not finite becomes 0 first. The track
      // is 70 long: 0.5 puts the knob 35 along it, 41 from the row's left edge.
      const float v = std::clamp(std::isfinite(row.value) ? row.value : 0.0F, 0.0F, 1.0F);
      const float xv = x0 + (x1 - x0) * v;
      p.rect_filled({{x0, cy - 2}, {xv, cy + 2}}, 2, s.colours.accent);
      p.circle_filled({xv, cy}, 5, s.colours.text);
      const toolkit::Vec2 t = text_size(s.measure, MENU_TEXT, row.label);
      p.text({x1 + 10, cy - t.y / 2}, toolkit::FontRole::Small, MENU_TEXT, row.label,
             s.colours.text);
      continue;
    }
    if (row.kind == MenuRow::Kind::Heading) {
      const toolkit::Vec2 t = text_size(s.measure, MENU_TEXT, row.label);
      p.text({r.min.x + 6, cy - t.y / 2}, toolkit::FontRole::Small, MENU_TEXT, row.label,
             s.colours.weak);
      continue;
    }
    // A disabled row is never lit, whatever `lit` says, and its label is dimmed.
    const bool on = lit && *lit == i && !row.disabled;
    if (on) p.rect_filled(r, 3, s.colours.accent);
    const toolkit::Color label_colour = on             ? toolkit::WHITE
                                        : row.disabled ? toolkit::scaled(s.colours.dim, 0.6F)
                                                       : s.colours.text;
    // Marks reach from 5 to 17 across and every label starts at 24, so labels line up whether or
    // not a row has a mark.
    const toolkit::Vec2 mark{r.min.x + 11, cy};
    switch (row.mark) {
      case MenuRow::Mark::None:
        break;
      case MenuRow::Mark::DotOn:
        p.circle_filled(mark, 6, s.colours.accent);
        p.circle_filled(mark, 2.5F, toolkit::WHITE);
        break;
      case MenuRow::Mark::DotOff:
        p.circle_filled(mark, 6, toolkit::rgb(29, 29, 29));
        p.circle_stroke(mark, 6, 1, toolkit::rgb(90, 90, 90));
        break;
      case MenuRow::Mark::CheckOn:
      case MenuRow::Mark::CheckOff: {
        const toolkit::Rect box{{mark.x - 6, mark.y - 6}, {mark.x + 6, mark.y + 6}};
        if (row.mark == MenuRow::Mark::CheckOn) {
          p.rect_filled(box, 3, s.colours.accent);
        } else {
          p.rect_filled(box, 3, toolkit::rgb(29, 29, 29));
          p.rect_stroke(box, 3, 1, toolkit::rgb(90, 90, 90));
        }
        break;
      }
      case MenuRow::Mark::Icon:
        // A name that matches no icon leaves the mark's place empty; the label is painted all the
        // same.
        if (const auto icon = widgets::icon_from_name(row.icon))
          widgets::icons::paint(p, {{mark.x - 6, mark.y - 6}, {mark.x + 6, mark.y + 6}}, *icon,
                                label_colour);
        break;
    }
    const toolkit::Vec2 t = text_size(s.measure, MENU_TEXT, row.label);
    p.text({r.min.x + 24, cy - t.y / 2}, toolkit::FontRole::Small, MENU_TEXT, row.label,
           label_colour);
    // Runs leftwards as things are placed. In a row ending at 200 it starts at 196, the submenu
    // arrow fills 192 to 196, and a chord then ends at 188 instead of under the arrow.
    float right = r.max.x - 4;
    if (row.submenu) {
      const std::array<toolkit::Vec2, 3> tri{toolkit::Vec2{right - 4, cy - 3.5F},
                                             toolkit::Vec2{right, cy},
                                             toolkit::Vec2{right - 4, cy + 3.5F}};
      p.convex_filled(tri, on ? toolkit::WHITE : s.colours.text);
      right -= 8;
    }
    if (row.chord) {
      const toolkit::Vec2 c = text_size(s.measure, MENU_TEXT, *row.chord);
      p.text({right - c.x, cy - c.y / 2}, toolkit::FontRole::Small, MENU_TEXT, *row.chord,
             on ? toolkit::WHITE : s.colours.weak);
    }
  }
}

// `fraction` places the line from the left or top edge, whichever side the new part takes;
// `new_first` picks that side.
void paint_split_preview(toolkit::Painter& painter, toolkit::Color accent, const toolkit::Rect& r,
                         bool vertical, bool new_first, float fraction) {
  if (is_empty(r)) return;
  // A fraction that is not finite falls back to the middle.
  const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0F, 1.0F) : 0.5F;
  toolkit::Rect part = r, band = r;
  if (vertical) {
    // In a rectangle from 0 to 200, a fraction of 0.25 puts the line at 50 and the band from 48.6
    // to 51.4. The new part is then 0 to 48.6 when it comes first, else 51.4 to 200.
    const float x = r.min.x + f * r.width();
    band = {{x - 1.4F, r.min.y}, {x + 1.4F, r.max.y}};
    part = new_first ? toolkit::Rect{r.min, {x - 1.4F, r.max.y}}
                     : toolkit::Rect{{x + 1.4F, r.min.y}, r.max};
  } else {
    const float y = r.min.y + f * r.height();
    band = {{r.min.x, y - 1.4F}, {r.max.x, y + 1.4F}};
    part = new_first ? toolkit::Rect{r.min, {r.max.x, y - 1.4F}}
                     : toolkit::Rect{{r.min.x, y + 1.4F}, r.max};
  }
  // Near either end the new part can shrink to nothing; the band is still painted, so the split
  // stays visible.
  if (!is_empty(part)) {
    painter.rect_filled(part, 0, toolkit::scaled(accent, 0.25F));
    inner_stroke(painter, part, 0, 2, accent);
  }
  painter.rect_filled(band, 0, accent);
}

// Each kind reads its own fields of the preview; `miniature` and `pointer` matter to the pop-out
// alone.
void paint_drop_preview(toolkit::Painter& painter, toolkit::Color accent,
                        const DropPreview& preview, const toolkit::Rect& miniature,
                        toolkit::Vec2 pointer) {
  switch (preview.kind) {
    case DropPreview::Kind::None:
      return;
    case DropPreview::Kind::Dock:
    case DropPreview::Kind::Split:
      paint_split_preview(painter, accent, preview.rect,
                          preview.orientation == docking::SplitDirection::vertical,
                          preview.new_first, preview.fraction);
      return;
    case DropPreview::Kind::Join: {
      const toolkit::Rect& r = preview.rect;
      if (is_empty(r)) return;
      painter.rect_filled(r, 0, {0, 0, 0, 110});
      inner_stroke(painter, r, 0, 2, accent);
      const toolkit::Vec2 c = centre(r);
      // Half the arrow's extent, taken from the shorter side so that it fits both ways: 100 gives
      // 18, an arrow 36 across.
      const float sz = 0.18F * std::min(r.width(), r.height());
      std::array<toolkit::Vec2, 3> t{};
      // With y growing downwards, 0 points left, 1 right, 2 up, and every other value down.
      switch (preview.direction) {
        case 0:
          t = {toolkit::Vec2{c.x - sz, c.y}, toolkit::Vec2{c.x + sz, c.y - sz},
               toolkit::Vec2{c.x + sz, c.y + sz}};
          break;
        case 1:
          t = {toolkit::Vec2{c.x + sz, c.y}, toolkit::Vec2{c.x - sz, c.y + sz},
               toolkit::Vec2{c.x - sz, c.y - sz}};
          break;
        case 2:
          t = {toolkit::Vec2{c.x, c.y - sz}, toolkit::Vec2{c.x + sz, c.y + sz},
               toolkit::Vec2{c.x - sz, c.y + sz}};
          break;
        default:
          t = {toolkit::Vec2{c.x, c.y + sz}, toolkit::Vec2{c.x - sz, c.y - sz},
               toolkit::Vec2{c.x + sz, c.y - sz}};
          break;
      }
      painter.convex_filled(t, accent);
      return;
    }
    case DropPreview::Kind::Swap: {
      if (is_empty(preview.rect) || is_empty(preview.other)) return;
      inner_stroke(painter, preview.rect, 0, 2, accent);
      inner_stroke(painter, preview.other, 0, 2, accent);
      const toolkit::Vec2 c1 = centre(preview.rect), c2 = centre(preview.other);
      const float dx = c1.x - c2.x, dy = c1.y - c2.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Centres a point or less apart, or a NaN distance, give no usable direction and would spoil
      // the division below; the two outlines stay without an arrow.
      if (!(d > 1)) return;
      const toolkit::Vec2 u{dx / d, dy / d}, n{-u.y, u.x};
      // Half the width of an arrowhead, 0.08 of the distance held between 6 and 18: 100 apart
      // gives 8, and from 225 on it stays 18.
      const float h = std::min(18.0F, std::max(6.0F, 0.08F * d));
      // The shaft stops h short of both centres. The heads are 2h long and painted afterwards, so
      // they cover its ends and their tips stay sharp.
      painter.line({c2.x + h * u.x, c2.y + h * u.y}, {c1.x - h * u.x, c1.y - h * u.y}, 3, accent);
      // Sets the base 2h behind the tip and spreads it by h to both sides along the normal; `dir`
      // says whether the head points along u or against it.
      const auto head = [&](toolkit::Vec2 tip, float dir) {
        const toolkit::Vec2 b{tip.x - dir * 2 * h * u.x, tip.y - dir * 2 * h * u.y};
        const std::array<toolkit::Vec2, 3> t{tip, toolkit::Vec2{b.x + h * n.x, b.y + h * n.y},
                                             toolkit::Vec2{b.x - h * n.x, b.y - h * n.y}};
        painter.convex_filled(t, accent);
      };
      // u runs from the second centre to the first, so the head at c1 points along it and the one
      // at c2 is reversed.
      head(c1, 1);
      head(c2, -1);
      return;
    }
    case DropPreview::Kind::PopOut: {
      if (!is_empty(preview.rect)) painter.rect_filled(preview.rect, 0, {0, 0, 0, 110});
      const float w = 104.4F, h = 75.4F;
      float x = pointer.x - w / 2, y = pointer.y - h / 2;
      // The far limit is applied before the near one, so in a miniature smaller than the window
      // the left and top edges win. In one from 0 to 300, a pointer at 290 asks for 237.8 and gets
      // 195.6.
      x = std::max(std::min(x, miniature.max.x - w), miniature.min.x);
      y = std::max(std::min(y, miniature.max.y - h), miniature.min.y);
      const toolkit::Rect win{{x, y}, {x + w, y + h}};
      painter.rect_filled(win, 4, toolkit::scaled(accent, 0.25F));
      inner_stroke(painter, win, 4, 2, accent);
      painter.rect_filled({win.min, {win.max.x, win.min.y + 6}}, 4, accent, toolkit::Corners::Top);
      return;
    }
  }
}

// Both strokes run parallel to the far side of the corner triangle, at 0.45 and 0.85 of the way
// from its first point.
void paint_corner_grip(toolkit::Painter& painter, toolkit::Color text, const toolkit::Rect& area,
                       int corner, float fade) {
  if (is_empty(area)) return;
  // A fade that is not finite counts as 0, which hides the grip.
  const float f = std::isfinite(fade) ? std::clamp(fade, 0.0F, 1.0F) : 0.0F;
  const auto t = dock::corner_triangle(dock::to_docking(area), corner);
  const toolkit::Vec2 p = t[0];
  const toolkit::Vec2 a{t[1].x - p.x, t[1].y - p.y}, b{t[2].x - p.x, t[2].y - p.y};
  // The sum of the two legs points into the triangle. Its length divides the offset below, so a
  // triangle without one is dropped first.
  const float dx = a.x + b.x, dy = a.y + b.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0)) return;
  // Moves the strokes 2.5 inwards from the corner. With legs of 10 along the axes, q lies about
  // 1.77 in on both, and the nearer stroke joins (6.27, 1.77) to (1.77, 6.27).
  const toolkit::Vec2 q{p.x + 2.5F * dx / len, p.y + 2.5F * dy / len};
  const toolkit::Color c = toolkit::scaled(text, f);
  for (const float k : {0.45F, 0.85F})
    painter.line({q.x + k * a.x, q.y + k * a.y}, {q.x + k * b.x, q.y + k * b.y}, 1.5F, c);
}

void paint_resize_pointer(toolkit::Painter& painter, bool horizontal, toolkit::Vec2 at) {
  // Drawn upright, then turned a quarter for the horizontal one.
  const std::array<toolkit::Vec2, 10> up{
      {{0, -11}, {6, -5}, {2, -5}, {2, 5}, {6, 5}, {0, 11}, {-6, 5}, {-2, 5}, {-2, -5}, {-6, -5}}};
  std::array<toolkit::Vec2, 10> pts{};
  // Swapping x and y does the turn: (6, -5) becomes (-5, 6). The arrow is symmetric, so the
  // mirroring this brings does not show.
  for (std::size_t i = 0; i < up.size(); ++i)
    pts[i] = horizontal ? toolkit::Vec2{at.x + up[i].y, at.y + up[i].x}
                        : toolkit::Vec2{at.x + up[i].x, at.y + up[i].y};
  // The outline as a whole is not convex, so it is filled as head, shaft and head, each convex.
  // The indices depend on the order of the points above.
  painter.convex_filled(std::array<toolkit::Vec2, 3>{pts[0], pts[1], pts[9]}, toolkit::WHITE);
  painter.convex_filled(std::array<toolkit::Vec2, 4>{pts[2], pts[3], pts[7], pts[8]},
                        toolkit::WHITE);
  painter.convex_filled(std::array<toolkit::Vec2, 3>{pts[4], pts[5], pts[6]}, toolkit::WHITE);
  // The closed dark outline comes last and follows all ten points, hiding the seams between the
  // three fills and keeping the arrow visible on light ground.
  painter.polyline(pts, true, 1.2F, toolkit::rgb(20, 20, 20));
}

void paint_crosshair(toolkit::Painter& painter, toolkit::Vec2 at) {
  // The dark, wider cross goes first and the white one over it, leaving a rim of 1 on either side
  // that shows on light and dark boards alike.
  for (const auto& [w, c] :
       {std::pair{3.5F, toolkit::Color{0, 0, 0, 190}}, std::pair{1.5F, toolkit::WHITE}}) {
    painter.line({at.x - 9, at.y}, {at.x + 9, at.y}, w, c);
    painter.line({at.x, at.y - 9}, {at.x, at.y + 9}, w, c);
  }
}

void paint_click_ring(toolkit::Painter& painter, toolkit::Vec2 at) {
  painter.circle_stroke(at, 9.0F, 2.0F, {170, 170, 170, 170});
}

void corner_key_chip(const LayoutScene& s, std::string_view text, bool pressed) {
  // The width is needed before the chip is painted, because the label is placed by its centre.
  // Text 30 wide makes 44, so the centre lies 34 + 22 = 56 from the scene's right edge; 26 is the
  // least width reckoned with.
  const float w = text.empty() ? 0 : s.measure(toolkit::FontRole::Mono, 13, text).x;
  const float cx = s.scene.max.x - 34 - std::max(w + 14, 26.0F) / 2;
  (void)kit::paint_label(s.painter, s.measure, text, pressed, {cx, s.scene.min.y + 30});
}

void fading_outline(const LayoutScene& s, const toolkit::Rect& r, float fade) {
  if (is_empty(r)) return;
  kit::change_outline(s.painter, r, s.colours.accent, fade);
}

// Without text the height of an "M" is used, so an empty button is 12 wide but as high as its
// neighbours.
toolkit::Vec2 button_size(const kit::Measure& measure, std::string_view text) {
  const toolkit::Vec2 t = text.empty()
                              ? toolkit::Vec2{0, measure(toolkit::FontRole::Small, 11, "M").y}
                              : measure(toolkit::FontRole::Small, 11, text);
  return {t.x + 12, t.y + 5};
}

// `at` is the top left corner. The size comes from button_size, so a caller can lay buttons out
// before painting and get the same rectangle back from here.
toolkit::Rect paint_button(toolkit::Painter& painter, const kit::Measure& measure,
                           toolkit::Color text_colour, toolkit::Color fill, std::string_view text,
                           toolkit::Vec2 at) {
  const toolkit::Vec2 size = button_size(measure, text);
  const toolkit::Rect r{at, {at.x + size.x, at.y + size.y}};
  painter.rect_filled(r, 4, fill);
  if (!text.empty()) {
    const toolkit::Vec2 t = measure(toolkit::FontRole::Small, 11, text);
    painter.text({r.min.x + (size.x - t.x) / 2, r.min.y + (size.y - t.y) / 2},
                 toolkit::FontRole::Small, 11, text, text_colour);
  }
  return r;
}

// The result can go to lay_out and paint_areas like a miniature's. Only frame, body and mini are
// filled in; no menu titles are added, so title() finds none.
MiniWindow paint_popout_window(const LayoutScene& s, const toolkit::Rect& w,
                               std::string_view title) {
  toolkit::Painter& p = s.painter;
  p.rect_filled({{w.min.x - 2, w.min.y - 2 + 4}, {w.max.x + 2, w.max.y + 2 + 4}}, 7, {0, 0, 0, 70});
  p.rect_filled(w, 5, s.colours.window_fill);
  inner_stroke(p, w, 5, 1, s.colours.border);
  // The bar lies 1 inside the frame to leave the border visible, and the body starts 18 down, 3
  // below the bar's end.
  const toolkit::Rect bar{{w.min.x + 1, w.min.y + 1}, {w.max.x - 1, w.min.y + 15}};
  p.rect_filled(bar, 4, s.colours.bar_fill, toolkit::Corners::Top);
  const toolkit::Vec2 t = text_size(s.measure, 10, title);
  toolkit::TextLayout layout;
  // A title wider than the bar stays centred and is cut at both ends instead of running over the
  // frame.
  layout.clip = bar;
  p.text({(bar.min.x + bar.max.x) / 2 - t.x / 2, (bar.min.y + bar.max.y) / 2 - t.y / 2},
         toolkit::FontRole::Small, 10, title, s.colours.text, layout);
  MiniWindow out;
  out.mock.frame = w;
  out.mock.body = {{w.min.x + 2, w.min.y + 18}, {w.max.x - 2, w.max.y - 2}};
  out.mini = Mini{out.mock.body.min, MINI_SCALE};
  return out;
}

}  // namespace tavro::ui::help_examples::anim
