#pragma once
// ui/help_examples/layout/pieces.h: what the layout chapter's animations are made of, without
// drawing: the miniature's starting layouts, the rows, sizes and places of the mock menus, the
// step captions, the pointer's paths, and what letting a dragged area go would do (asked of the
// docking code's own drop rules, so the figures cannot disagree with the program).
//
//   docking::DockTree tree = anim::demo_layout();
//   Mini mini{content, 0.58F};
//   DropPreview p = anim::drop_preview(tree, leaves, chart, mini, pointer, false);
//   gui::Vec2 size = anim::menu_size(measure, anim::area_menu_rows());
//
// Everything here is rebuilt every frame from the figure's clock; only the advanced layout is
// parsed once for the run of the program.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "docking/tree.h"
#include "help/layout_captions.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::help_examples::anim {

// ---- the miniature --------------------------------------------------------------------------

inline constexpr float MINI_SCALE = 0.58F;
inline constexpr float MINI_BAR = 16.0F;
inline constexpr float SCENE_HEIGHT = 280.0F;

// Where a miniature's layout lies in the figure: layout points = (pixel − origin) / scale.
struct Mini {
  toolkit::Vec2 origin;
  float scale = MINI_SCALE;
  [[nodiscard]] docking::Vec2 to_layout(toolkit::Vec2 p) const {
    return {(p.x - origin.x) / scale, (p.y - origin.y) / scale};
  }
  [[nodiscard]] toolkit::Vec2 to_pixels(docking::Vec2 p) const {
    return {origin.x + p.x * scale, origin.y + p.y * scale};
  }
  [[nodiscard]] docking::Rect to_layout(const toolkit::Rect& r) const {
    return {to_layout(r.min), to_layout(r.max)};
  }
  [[nodiscard]] toolkit::Rect to_pixels(const docking::Rect& r) const {
    return {to_pixels(r.min), to_pixels(r.max)};
  }
};

// The rectangle nothing is drawn in: what a missing area's rectangle is.
inline constexpr toolkit::Rect NO_RECT{{1e30F, 1e30F}, {-1e30F, -1e30F}};
[[nodiscard]] bool is_empty(const toolkit::Rect& r);

using LeafRects = std::vector<std::pair<docking::AreaKey, toolkit::Rect>>;
// The rectangle of a leaf in the list; NO_RECT when it is not there.
toolkit::Rect rect_of(const LeafRects& leaves, std::optional<docking::AreaKey> key);

// The starting layout of most animations: the board at the top left (60 % of the width, 72 % of
// the height), moves above candidates beside it (45 % / 55 %), the chart across the bottom.
docking::DockTree demo_layout();
// The advanced experience's standard layout, a copy of the one parsed at the first call.
docking::DockTree advanced_layout();
// How often the advanced layout has been parsed (once for the run of the program).
std::size_t advanced_layout_parses();
// The first leaf showing the kind, else the root.
docking::AreaKey leaf_or_root(const docking::DockTree& tree, docking::Editor kind);

// ---- mock menus -----------------------------------------------------------------------------

struct MenuRow {
  enum class Kind : std::uint8_t { Item, Heading, Separator, Slider };
  enum class Mark : std::uint8_t { None, Icon, DotOn, DotOff, CheckOn, CheckOff };
  Kind kind = Kind::Item;
  std::string label;
  std::optional<std::string> chord;
  Mark mark = Mark::None;
  std::string_view icon;  // the icon's name, for Mark::Icon
  bool submenu = false;
  bool disabled = false;
  float value = 0;  // a slider's value, 0 to 1
  bool operator==(const MenuRow&) const = default;
};
using MenuRows = std::vector<MenuRow>;

MenuRow separator_row();
// A real menu's row as the mock draws it.
MenuRow from_display(const keymap::MenuDisplayRow& row);
MenuRows from_display(std::span<const keymap::MenuDisplayRow> rows);

inline constexpr float MENU_MIN_WIDTH = 120;
inline constexpr float MENU_PADDING = 8;  // top and bottom together
inline constexpr float ITEM_HEIGHT = 16, TALL_HEIGHT = 18, SEPARATOR_HEIGHT = 7;
inline constexpr float MENU_TEXT = 11.5F;
float row_height(const MenuRow& row);

// The mock menu's size: at least 120 wide, 8 of padding, each row's height; an item is its label
// + 40, its chord + 18 when it has one, + 14 for the submenu arrow.
toolkit::Vec2 menu_size(const kit::Measure& measure, std::span<const MenuRow> rows);
// The rows' rectangles from the running y (advanced past the last row), `left` + 4 to
// `left` + `width` − 4.
std::vector<toolkit::Rect> menu_row_rects(std::span<const MenuRow> rows, float left, float width,
                                          float& y);

// A menu opened at an anchor: its top left at the anchor, kept inside the scene (limited to the
// scene's far corner less the size, then raised to the scene's near corner).
toolkit::Rect place_menu(toolkit::Vec2 anchor, toolkit::Vec2 size, const toolkit::Rect& scene);
// A submenu beside a row of a menu: right of it when the scene has room, else left of it but
// not past the scene's left edge; its top 4 above the row, within the scene.
toolkit::Rect place_submenu(const toolkit::Rect& menu, std::optional<toolkit::Rect> row,
                            toolkit::Vec2 size, const toolkit::Rect& scene);

// A placed menu: its rectangle, rows and their rectangles.
struct PlacedMenu {
  toolkit::Rect rect = NO_RECT;
  MenuRows rows;
  std::vector<toolkit::Rect> row_rects;
  // The centre of row i; the menu's centre when it has no such row.
  [[nodiscard]] toolkit::Vec2 row_centre(std::size_t i) const;
  [[nodiscard]] std::optional<toolkit::Rect> row(std::size_t i) const;
  // The first item row whose rectangle holds the point (edges included).
  [[nodiscard]] std::optional<std::size_t> row_at(toolkit::Vec2 p) const;
};
PlacedMenu open_menu(const kit::Measure& measure, MenuRows rows, toolkit::Vec2 anchor,
                     const toolkit::Rect& scene);
PlacedMenu open_submenu(const kit::Measure& measure, MenuRows rows, const PlacedMenu& menu,
                        std::size_t beside, const toolkit::Rect& scene);

// The Panel submenu's kinds in its order, without the coach panel (18): the panels the manual
// describes.
std::vector<docking::Editor> panel_choices();
// One dotted row per kind, the dot filled on the kind the area shows.
MenuRows panel_menu_rows(std::span<const docking::Editor> kinds, docking::Editor current);
// The Area submenu's commands for an area showing the kind (none: a separator); Focus Mode for a
// board only.
std::vector<std::optional<keymap::Action>> area_submenu_entries(docking::EditorKind kind);
MenuRows area_submenu_rows(std::span<const keymap::KeyBinding> bindings, bool apple,
                           docking::EditorKind kind);
// The menu bar's Layout menu (Restore Layout greyed: nothing is saved) and its Area submenu.
MenuRows layout_menu_rows(std::span<const keymap::KeyBinding> bindings, bool apple, bool saved);
MenuRows layout_area_rows(std::span<const keymap::KeyBinding> bindings, bool apple);

using tavro::help::layout_figures::area_menu_names;
using tavro::help::layout_figures::AreaMenuNames;
// The area's right-click menu: Panel, Theme, Area (submenus), a separator, Help on This Panel.
MenuRows area_menu_rows();

// A row of the Areas page's table of panels: the title and the description message's id.
struct PanelTableRow {
  std::string title;
  std::string description_id;
  bool operator==(const PanelTableRow&) const = default;
};
std::vector<PanelTableRow> panel_table_rows(std::span<const docking::Editor> kinds);

// ---- captions (help/layout_captions.h) -------------------------------------------------------

using tavro::help::layout_figures::add_close_captions;
using tavro::help::layout_figures::animation_name;
using tavro::help::layout_figures::area_background_captions;
using tavro::help::layout_figures::areas_menu_captions;
using tavro::help::layout_figures::border_drag_captions;
using tavro::help::layout_figures::command_key;
using tavro::help::layout_figures::corner_dock_captions;
using tavro::help::layout_figures::duplicate_captions;
using tavro::help::layout_figures::fixed_size_captions;
using tavro::help::layout_figures::join_captions;
using tavro::help::layout_figures::layout_captions;
using tavro::help::layout_figures::maximize_captions;
using tavro::help::layout_figures::modifiers_captions;
using tavro::help::layout_figures::saved_layouts_captions;
using tavro::help::layout_figures::split_command_captions;

// ---- paths and drops ------------------------------------------------------------------------

struct PathKey {
  float phase;
  toolkit::Vec2 point;
};
// The point of a keyed path at a phase: eased between neighbouring keys, held before the first
// and after the last.
toolkit::Vec2 along(std::span<const PathKey> keys, float phase);
// Where the second rectangle lies seen from the first: 0 left, 1 right, 2 top, 3 bottom.
std::uint8_t side_of(const toolkit::Rect& a, const toolkit::Rect& b);
// The centroid of an area's corner triangle (0 top left .. 3 bottom left).
toolkit::Vec2 corner_grip_point(const toolkit::Rect& area, int corner);

// What letting a dragged area go would do, in the miniature's pixels.
struct DropPreview {
  enum class Kind : std::uint8_t {
    Dock = 0,
    Split = 1,
    Join = 2,
    Swap = 3,
    PopOut = 4,
    None = 255
  };
  Kind kind = Kind::None;
  toolkit::Rect rect =
      NO_RECT;  // the docked part's, the split area's, the neighbour's, the dragged
  toolkit::Rect other = NO_RECT;  // a swap's target
  docking::SplitDirection orientation = docking::SplitDirection::vertical;
  bool new_first = false;
  float fraction = 0.5F;
  int direction = 0;                       // a join's arrow: 0 left, 1 right, 2 up, 3 down
  std::optional<docking::AreaKey> target;  // the leaf or group the drop changes
};
// The leaf a join can take over: the dragged area's sibling leaf, when it is the target.
std::optional<docking::AreaKey> join_target(const docking::DockTree& tree, docking::AreaKey dragged,
                                            docking::AreaKey target);
// Dock beside (the docking code's drop target) without Shift; with Shift a join into the
// sibling's band, else a split of the area under the pointer. Nothing off every area.
DropPreview drop_preview(const docking::DockTree& tree, const LeafRects& leaves,
                         docking::AreaKey dragged, const Mini& mini, toolkit::Vec2 pointer,
                         bool shift);
// Carries a preview out on the tree; answers the area now showing the dragged panel.
std::optional<docking::AreaKey> apply_drop(docking::DockTree& tree, docking::AreaKey dragged,
                                           const DropPreview& drop);

// The title of a window of its own showing the tree: every panel once.
std::string popout_title(const docking::DockTree& tree);

}  // namespace tavro::ui::help_examples::anim
