#pragma once
// ui/help_examples/layout/paint.h: the painters of the layout chapter's animations: the miniature
// window with its areas (a real board in board areas), the mock menus, the drop previews, the
// corner grip, the crosshair and resize pointers, the key chip in the scene's corner, the small
// buttons and a window of its own. They keep nothing between frames.
//
//   LayoutScene s{painter, context, measure, scene, scene_colours(ui), demo};
//   MiniWindow w = miniature(s, scene);
//   LeafRects leaves = paint_areas(s, w, tree, {});
//   paint_menu(s, menu, 2);

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "docking/tree.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/layout/pieces.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::anim {

// The chrome of the applied theme and the visuals the menus are painted in.
struct SceneColours {
  toolkit::ThemeChrome chrome;
  toolkit::Color accent, fill, text, weak, outline, dim;
  toolkit::Color window_fill, panel, bar_fill, border;
};
SceneColours scene_colours(const toolkit::Context& ui);
SceneColours scene_colours(const toolkit::Palette& palette);

// What every helper of an animation draws with.
struct LayoutScene {
  toolkit::Painter& painter;
  const FigureContext& context;
  const kit::Measure& measure;
  toolkit::Rect scene;
  SceneColours colours;
  const Demo& demo;
};

// The miniature main window, its menu bar's titles and where its layout lies.
struct MiniWindow {
  kit::MenuMock mock;
  Mini mini;
  // The rectangle of a menu title in the bar; NO_RECT when the bar has none.
  [[nodiscard]] toolkit::Rect title(keymap::MenuId menu) const;
};
MiniWindow miniature(const LayoutScene& s, const toolkit::Rect& frame, float bar = MINI_BAR,
                     bool titles = true);

// How the areas of a miniature are painted.
struct AreaLook {
  std::optional<docking::Background> window_background;  // none: the window's fill
  std::optional<docking::Background> area_background;    // none: the panel shade at 0.75
  std::vector<std::pair<docking::AreaKey, docking::Background>> overrides;
  bool labels = true;
  float label_size = 11;
  std::optional<toolkit::Color> highlight;
};
// Paints every laid-out area (background, a board in a board area larger than 24 × 24, its
// panel's title) over the window's background; answers the areas' rectangles.
void mock_areas(const LayoutScene& s, const AreaLook& look, const docking::DockTree& tree,
                const LeafRects& leaves, const toolkit::Rect& figure);
// Lays the tree out in the window's content at real size (scale 0.58) and paints it.
LeafRects paint_areas(const LayoutScene& s, const MiniWindow& window, const docking::DockTree& tree,
                      const AreaLook& look = {});
// The leaf rectangles of a tree laid out in a window, without painting.
LeafRects lay_out(const MiniWindow& window, const docking::DockTree& tree);

// A mock pop-up menu: shadow, body, rows; the highlighted row lit in the accent.
void paint_menu(const LayoutScene& s, const PlacedMenu& menu, std::optional<std::size_t> lit);

// The lit new part and the line of a split.
void paint_split_preview(toolkit::Painter& painter, toolkit::Color accent, const toolkit::Rect& r,
                         bool vertical, bool new_first, float fraction);
void paint_drop_preview(toolkit::Painter& painter, toolkit::Color accent,
                        const DropPreview& preview, const toolkit::Rect& miniature,
                        toolkit::Vec2 pointer);
// The two strokes of a corner grip, in the text colour times the fade.
void paint_corner_grip(toolkit::Painter& painter, toolkit::Color text, const toolkit::Rect& area,
                       int corner, float fade);
// The double arrow over a gap: left and right when `horizontal`, else up and down.
void paint_resize_pointer(toolkit::Painter& painter, bool horizontal, toolkit::Vec2 at);
// The crosshair of an aimed split or drag.
void paint_crosshair(toolkit::Painter& painter, toolkit::Vec2 at);
// The ring of a click at the point.
void paint_click_ring(toolkit::Painter& painter, toolkit::Vec2 at);
// A key chip near the scene's top right corner.
void corner_key_chip(const LayoutScene& s, std::string_view text, bool pressed);
// The outline of what a command just changed, the accent times `fade`.
void fading_outline(const LayoutScene& s, const toolkit::Rect& r, float fade);

// A small mock button: the text at 11 plus 12 wide, plus 5 high.
toolkit::Vec2 button_size(const kit::Measure& measure, std::string_view text);
toolkit::Rect paint_button(toolkit::Painter& painter, const kit::Measure& measure,
                           toolkit::Color text_colour, toolkit::Color fill, std::string_view text,
                           toolkit::Vec2 at);
// A window of its own: shadow, body, a 16-point title bar with the title.
MiniWindow paint_popout_window(const LayoutScene& s, const toolkit::Rect& w,
                               std::string_view title);

}  // namespace tavro::ui::help_examples::anim
