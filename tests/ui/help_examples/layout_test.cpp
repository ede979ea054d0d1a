// The layout chapter's animations without a display: the mock menus' rows, sizes and places with
// a fixed advance for text, the drop previews asked of the docking code, the captions, and every
// animation's script read from what it reports and what the recording painter holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "i18n/localizer.h"
#include "ui/board/style.h"
#include "ui/dock/background_math.h"
#include "ui/help_examples/layout/pieces.h"
#include "ui/help_examples/layout/scene.h"
#include "ui/toolkit/contrast.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::anim {
namespace {

using docking::Editor;
using docking::EditorKind;
using docking::GraphKind;
using keymap::Action;
using K = MenuRow::Kind;
using Ptr = SceneReport::Pointer;

toolkit::Vec2 fixed(toolkit::FontRole /*role*/, float size, std::string_view text) {
  return {6.0F * static_cast<float>(text.size()), size};
}
const kit::Measure FIXED = &fixed;

class Layout : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

MenuRow item(std::string label, std::optional<std::string> chord = std::nullopt,
             bool submenu = false) {
  MenuRow r;
  r.label = std::move(label);
  r.chord = std::move(chord);
  r.submenu = submenu;
  return r;
}

MenuRow titled(K kind, std::string label) {
  MenuRow r;
  r.kind = kind;
  r.label = std::move(label);
  return r;
}

TEST_F(Layout, MenuSizes) {
  const std::string long_label(30, 'x');  // 180 wide
  struct Case {
    const char* what;
    MenuRows rows;
    toolkit::Vec2 size;
  };
  const std::vector<Case> cases{
      {"no rows", {}, {120, 8}},
      {"one separator", {separator_row()}, {120, 15}},
      {"three separators", {separator_row(), separator_row(), separator_row()}, {120, 29}},
      {"a short label keeps 120", {item("Copy")}, {120, 24}},
      {"a long label widens", {item(long_label)}, {220, 24}},
      {"a chord adds its width and 18", {item(long_label, "Ctrl+K")}, {274, 24}},
      {"a submenu arrow adds 14", {item(long_label, std::nullopt, true)}, {234, 24}},
      {"heading and separator", {titled(K::Heading, "Group"), separator_row()}, {150, 33}},
      {"a slider row is 18 high", {titled(K::Slider, "Margin")}, {138, 26}},
  };
  for (const Case& c : cases) {
    const toolkit::Vec2 s = menu_size(FIXED, c.rows);
    EXPECT_FLOAT_EQ(s.x, c.size.x) << c.what;
    EXPECT_FLOAT_EQ(s.y, c.size.y) << c.what;
  }
}

TEST_F(Layout, RowRectsStackFromTheRunningLine) {
  const MenuRows rows{item("a"), separator_row(), titled(K::Slider, "s")};
  float y = 14;
  const auto r = menu_row_rects(rows, 10, 130, y);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], (toolkit::Rect{{14, 14}, {136, 30}}));
  EXPECT_EQ(r[1], (toolkit::Rect{{14, 30}, {136, 37}}));
  EXPECT_EQ(r[2], (toolkit::Rect{{14, 37}, {136, 55}}));
  EXPECT_FLOAT_EQ(y, 55);
}

TEST_F(Layout, AnUnboundCommandHasNoChordAndNoChordGap) {
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const MenuRows bound = area_submenu_rows(keys.bindings, false, EditorKind::blank);
  std::erase_if(keys.bindings,
                [](const keymap::KeyBinding& b) { return b.action == Action::CloseArea; });
  const MenuRows unbound = area_submenu_rows(keys.bindings, false, EditorKind::blank);
  ASSERT_EQ(unbound.size(), 9u);
  EXPECT_EQ(unbound[8].label, keymap::label(Action::CloseArea).name);
  EXPECT_FALSE(unbound[8].chord);
  const MenuRows alone{unbound[8]};
  EXPECT_FLOAT_EQ(menu_size(FIXED, alone).x,
                  std::max(120.0F, 6.0F * static_cast<float>(unbound[8].label.size()) + 40));
  // Every command unbound: no row has a chord.
  const MenuRows none = area_submenu_rows({}, false, EditorKind::board);
  EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const MenuRow& r) { return r.chord; }));
  (void)bound;
}

TEST_F(Layout, TheAreaSubmenuHasFocusModeForABoardOnly) {
  const auto has_focus = [](EditorKind k) {
    const auto e = area_submenu_entries(k);
    return std::find(e.begin(), e.end(), std::optional(Action::FocusMode)) != e.end();
  };
  EXPECT_TRUE(has_focus(EditorKind::board));
  for (EditorKind k : {EditorKind::blank, EditorKind::chart, EditorKind::moves, EditorKind::graph})
    EXPECT_FALSE(has_focus(k));
  const MenuRows rows = area_submenu_rows({}, false, EditorKind::blank);
  EXPECT_EQ(rows[2].label, keymap::label(Action::SplitAreaVertical).name);
  EXPECT_EQ(rows[3].kind, K::Separator);
  EXPECT_EQ(rows[6].mark, MenuRow::Mark::CheckOff);  // Fixed Size
}

TEST_F(Layout, ThePanelSubmenuMarksOnePanel) {
  const auto kinds = panel_choices();
  ASSERT_EQ(kinds.size(), 18u);
  EXPECT_TRUE(std::none_of(kinds.begin(), kinds.end(),
                           [](const Editor& e) { return e.kind == EditorKind::coach; }));
  struct Case {
    Editor current;
    std::optional<std::size_t> marked;
  };
  for (const Case& c :
       {Case{Editor::of(EditorKind::comment), 3}, Case{Editor::graph_of(GraphKind::radial), 8},
        Case{Editor::graph_of(GraphKind::force), 6},
        Case{Editor::of(EditorKind::coach), std::nullopt}}) {
    const MenuRows rows = panel_menu_rows(kinds, c.current);
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].mark == MenuRow::Mark::DotOn) on.push_back(i);
    if (c.marked) {
      EXPECT_EQ(on, std::vector<std::size_t>{*c.marked});
    } else {
      EXPECT_TRUE(on.empty());
    }
  }
  EXPECT_EQ(panel_menu_rows(kinds, Editor::of(EditorKind::board))[0].label, "Board");
}

TEST_F(Layout, MenusStayInsideTheScene) {
  const toolkit::Rect scene{{0, 0}, {300, 280}};
  struct Case {
    const char* what;
    toolkit::Vec2 anchor, size;
    toolkit::Vec2 at;
  };
  for (const Case& c : {Case{"fits", {20, 30}, {120, 60}, {20, 30}},
                        Case{"pushed left and up", {250, 260}, {120, 60}, {180, 220}},
                        Case{"larger than the scene", {50, 50}, {400, 300}, {0, 0}},
                        Case{"above the scene", {-20, -40}, {120, 60}, {0, 0}}}) {
    EXPECT_EQ(place_menu(c.anchor, c.size, scene).min, c.at) << c.what;
  }
  const toolkit::Rect menu{{100, 20}, {220, 100}};
  const toolkit::Rect row{{104, 40}, {216, 56}};
  // Room on the right: 2 over the menu's edge, 4 above the row.
  EXPECT_EQ(place_submenu(menu, row, {60, 50}, scene).min, (toolkit::Vec2{218, 36}));
  // No room: to the left, 2 over the menu's left edge.
  EXPECT_EQ(place_submenu(menu, row, {90, 50}, scene).min, (toolkit::Vec2{12, 36}));
  // Wider than the room on the left too: held on the scene's left edge.
  EXPECT_EQ(place_submenu(menu, row, {190, 50}, scene).min, (toolkit::Vec2{0, 36}));
  // A long submenu moves up to end at the scene's bottom, never above its top.
  EXPECT_EQ(place_submenu(menu, row, {60, 260}, scene).min, (toolkit::Vec2{218, 20}));
  EXPECT_EQ(place_submenu(menu, row, {60, 400}, scene).min, (toolkit::Vec2{218, 0}));
  // Without rows the submenu hangs from the menu's top.
  EXPECT_EQ(place_submenu(menu, std::nullopt, {60, 50}, scene).min, (toolkit::Vec2{218, 20}));
}

struct Laid {
  docking::DockTree tree = demo_layout();
  Mini mini{{10, 30}, MINI_SCALE};
  LeafRects leaves;
  Laid() {
    const docking::TreeRects r = tree.scaled_rects({{10, 30}, {410, 280}}, MINI_SCALE);
    for (const auto& l : r.leaves)
      leaves.emplace_back(
          l.key, toolkit::Rect{{l.rect.min.x, l.rect.min.y}, {l.rect.max.x, l.rect.max.y}});
  }
  docking::AreaKey of(EditorKind k) const { return *tree.find_editor(Editor::of(k)); }
  toolkit::Rect rect(EditorKind k) const { return rect_of(leaves, of(k)); }
};

TEST_F(Layout, DropPreviewsComeFromTheDockingRules) {
  const Laid l;
  const auto chart = l.of(EditorKind::chart), candidates = l.of(EditorKind::candidates);
  const toolkit::Rect board = l.rect(EditorKind::board), moves = l.rect(EditorKind::moves);
  using D = DropPreview::Kind;
  struct Case {
    const char* what;
    docking::AreaKey dragged;
    toolkit::Vec2 at;
    bool shift;
    D kind;
  };
  const std::vector<Case> cases{
      {"off every area", chart, {2, 2}, false, D::None},
      {"off every area with Shift", candidates, {500, 500}, true, D::None},
      {"over the board",
       chart,
       {board.min.x + 0.45F * board.width(), board.min.y + 0.3F * board.height()},
       false,
       D::Dock},
      {"Shift over a non-sibling splits it",
       candidates,
       {board.min.x + 30, board.min.y + 40},
       true,
       D::Split},
      {"Shift in the sibling's band joins",
       candidates,
       {moves.min.x + 20, moves.max.y - 3},
       true,
       D::Join},
      {"Shift past the band splits the sibling",
       candidates,
       {moves.min.x + 20, moves.min.y + 10},
       true,
       D::Split},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drop_preview(l.tree, l.leaves, c.dragged, l.mini, c.at, c.shift).kind, c.kind)
        << c.what;
  // A dock near the window's top edge spans the whole window.
  const DropPreview top = drop_preview(
      l.tree, l.leaves, chart, l.mini,
      {board.min.x + 0.45F * board.width(), board.min.y + 0.03F * board.height()}, false);
  ASSERT_EQ(top.kind, D::Dock);
  EXPECT_NEAR(top.rect.width(), 400, 1);
  const DropPreview join =
      drop_preview(l.tree, l.leaves, candidates, l.mini, {moves.min.x + 20, moves.max.y - 3}, true);
  EXPECT_EQ(join.direction, 2);  // up into Moves
}

TEST_F(Layout, APopOutTitleNamesEachPanelOnce) {
  docking::DockTree t =
      docking::DockTree::make(docking::AreaView::of(Editor::of(EditorKind::board)));
  const auto second = t.split_leaf(t.root(), docking::SplitDirection::vertical, false, 0.5F);
  const auto third = t.split_leaf(*second, docking::SplitDirection::horizontal, false, 0.5F);
  t.leaf(*third)->editor = Editor::of(EditorKind::chart);
  EXPECT_EQ(popout_title(t), "Board, Chart");
}

TEST_F(Layout, Captions) {
  const AreaMenuNames names = area_menu_names();
  EXPECT_EQ(names.area, "Area");
  EXPECT_EQ(names.layout, "Layout");
  struct Case {
    std::uint8_t number;
    std::size_t steps;
  };
  for (const Case c : {Case{0, 3}, Case{1, 3}, Case{2, 4}, Case{3, 3}, Case{5, 3}, Case{6, 2},
                       Case{7, 2}, Case{9, 3}, Case{10, 4}, Case{11, 4}, Case{13, 3}}) {
    const auto captions = layout_captions(c.number);
    EXPECT_EQ(captions.size(), c.steps) << int{c.number};
    for (const auto& t : captions) EXPECT_NE(t.front(), '[') << t;
  }
  EXPECT_EQ(layout_captions(4),
            (std::vector<std::string>{i18n::tr("help-layout-modifiers-swapped"),
                                      i18n::tr("help-layout-modifiers-opened")}));
  EXPECT_EQ(layout_captions(8),
            (std::vector<std::string>{i18n::tr("help-layout-maximize-back"),
                                      i18n::tr("help-layout-maximize-focus-back")}));
  EXPECT_EQ(layout_captions(200), layout_captions(0));
  // The join names Shift on every platform; the swap names the platform's command key.
  EXPECT_NE(join_captions()[0].find("Shift"), std::string::npos);
  EXPECT_NE(modifiers_captions(true)[0].find("Cmd"), std::string::npos);
  EXPECT_NE(modifiers_captions(false)[0].find("Ctrl"), std::string::npos);
  EXPECT_NE(split_command_captions(names)[0].find(keymap::label(Action::SplitAreaVertical).name),
            std::string::npos);
}

TEST_F(Layout, PanelTableRows) {
  const auto rows = panel_table_rows(panel_choices());
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[0], (PanelTableRow{"Board", "help-layout-areas-panel-board"}));
  EXPECT_EQ(rows[6].description_id, "help-layout-areas-panel-graph-force");
  EXPECT_EQ(rows[17].description_id, "help-layout-areas-panel-blank");
  for (const auto& r : rows) EXPECT_TRUE(i18n::lookup(r.description_id)) << r.description_id;
}

TEST_F(Layout, PathsEaseBetweenKeys) {
  const PathKey keys[]{{0.2F, {0, 0}}, {0.6F, {40, 80}}, {0.8F, {40, 80}}};
  EXPECT_EQ(along(keys, 0), (toolkit::Vec2{0, 0}));
  EXPECT_EQ(along(keys, 0.2F), (toolkit::Vec2{0, 0}));
  EXPECT_NEAR(along(keys, 0.4F).x, 20, 1e-4);
  EXPECT_EQ(along(keys, 0.7F), (toolkit::Vec2{40, 80}));
  EXPECT_EQ(along(keys, 1), (toolkit::Vec2{40, 80}));
  EXPECT_EQ(side_of({{0, 0}, {10, 10}}, {{20, 0}, {30, 10}}), 1);
  EXPECT_EQ(side_of({{0, 0}, {10, 10}}, {{0, 20}, {10, 30}}), 3);
}

// ---- the animations' scripts ----------------------------------------------------------------

struct Bench {
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  Demo demo = demo::sample_game();
  toolkit::RecordingPainter painter;
  SceneColours colours = scene_colours(toolkit::palette(toolkit::InterfaceTheme::BlenderDark));
  toolkit::Rect scene{{20, 20}, {440, 300}};
  bool mac = false;

  SceneReport at(std::uint8_t number, std::size_t step, float phase) {
    painter.clear();
    const FigureContext context{theme, classes, keys, user, mac};
    const LayoutScene s{painter, context, FIXED, scene, colours, demo};
    return draw_animation(number, s, step, phase);
  }
};

bool shows(const SceneReport& r, Editor e) {
  return std::find(r.kinds.begin(), r.kinds.end(), e) != r.kinds.end();
}

TEST_F(Layout, SplitCommandScript) {
  Bench b;
  struct Row {
    std::size_t step;
    float phase;
    std::size_t leaves, menus;
    Ptr pointer;
    bool pressed;
    std::optional<std::size_t> lit;
  };
  for (const Row& r :
       {Row{0, 0.0F, 4, 0, Ptr::Arrow, false, {}}, Row{0, 0.3F, 4, 0, Ptr::Arrow, true, {}},
        Row{0, 0.5F, 4, 1, Ptr::Arrow, false, {}}, Row{0, 0.65F, 4, 2, Ptr::Arrow, false, 2},
        Row{1, 0.5F, 4, 0, Ptr::Crosshair, false, {}},
        Row{2, 0.1F, 4, 0, Ptr::Crosshair, false, {}}, Row{2, 0.13F, 5, 0, Ptr::Arrow, false, {}},
        Row{2, 0.99F, 5, 0, Ptr::Arrow, false, {}}}) {
    const SceneReport s = b.at(1, r.step, r.phase);
    EXPECT_EQ(s.leaves.size(), r.leaves) << r.step << " " << r.phase;
    EXPECT_EQ(s.menus.size(), r.menus) << r.step << " " << r.phase;
    EXPECT_EQ(s.pointer, r.pointer) << r.step << " " << r.phase;
    EXPECT_EQ(s.pressed, r.pressed) << r.step << " " << r.phase;
    if (r.lit) {
      EXPECT_EQ(s.lit.front(), r.lit) << r.step << " " << r.phase;
    }
  }
  // The next cycle starts again from four areas.
  EXPECT_EQ(b.at(1, 0, 0.01F).leaves.size(), 4u);
  // The lit side follows the pointer: the new area first on the left half.
  const SceneReport right = b.at(1, 1, 0.0F), left = b.at(1, 1, 0.35F);
  EXPECT_FALSE(right.preview.new_first);
  EXPECT_TRUE(left.preview.new_first);
  // The flash fades out by the end of the step.
  EXPECT_NEAR(b.at(1, 2, 0.13F).fade, 1, 0.01);
  EXPECT_NEAR(b.at(1, 2, 0.999F).fade, 0, 0.01);
}

TEST_F(Layout, CornerDragScript) {
  Bench b;
  const SceneReport start = b.at(2, 0, 0);
  EXPECT_EQ(start.pointer, Ptr::Arrow);
  EXPECT_EQ(b.at(2, 0, 0.45F).pointer, Ptr::Crosshair);
  EXPECT_EQ(b.at(2, 1, 0.8F).preview.kind, DropPreview::Kind::Dock);
  const SceneReport edge = b.at(2, 2, 0.8F);
  ASSERT_EQ(edge.preview.kind, DropPreview::Kind::Dock);
  EXPECT_NEAR(edge.preview.rect.width(), edge.leaves.empty() ? 0 : b.scene.width() - 4, 1.5);
  const SceneReport dropped = b.at(2, 3, 0.11F);
  ASSERT_EQ(dropped.leaves.size(), 4u);
  // The chart is a full-width row at the top; nothing is left at the bottom.
  const auto chart =
      std::find(dropped.kinds.begin(), dropped.kinds.end(), Editor::of(EditorKind::chart));
  ASSERT_NE(chart, dropped.kinds.end());
  const toolkit::Rect c =
      dropped.leaves[static_cast<std::size_t>(chart - dropped.kinds.begin())].second;
  EXPECT_NEAR(c.width(), b.scene.width() - 4, 1.5);
  for (const auto& [k, r] : dropped.leaves) EXPECT_GE(r.min.y, c.min.y);
  EXPECT_EQ(dropped.pointer, Ptr::Arrow);
  EXPECT_EQ(b.at(2, 0, 0.01F).kinds.back(), Editor::of(EditorKind::chart));
}

TEST_F(Layout, JoinScript) {
  Bench b;
  struct Row {
    std::size_t step;
    float phase;
    std::size_t leaves;
    bool chip_pressed;
    DropPreview::Kind preview;
  };
  using D = DropPreview::Kind;
  for (const Row& r : {Row{0, 0.8F, 4, true, D::Join}, Row{1, 0.5F, 4, true, D::Split},
                       Row{1, 0.95F, 4, true, D::Join}, Row{2, 0.05F, 4, true, D::Join},
                       Row{2, 0.11F, 3, false, D::None}}) {
    const SceneReport s = b.at(3, r.step, r.phase);
    EXPECT_EQ(s.leaves.size(), r.leaves) << r.step << " " << r.phase;
    EXPECT_EQ(s.chip, "Shift");
    EXPECT_EQ(s.chip_pressed, r.chip_pressed) << r.step << " " << r.phase;
    EXPECT_EQ(s.preview.kind, r.preview) << r.step << " " << r.phase;
  }
  EXPECT_FALSE(shows(b.at(3, 2, 0.5F), Editor::of(EditorKind::moves)));
}

TEST_F(Layout, ModifiersScript) {
  for (const bool mac : {false, true}) {
    Bench b;
    b.mac = mac;
    const std::string key = mac ? "Cmd" : "Ctrl";
    EXPECT_EQ(b.at(4, 0, 0.5F).chip, key);
    EXPECT_EQ(b.at(4, 2, 0.5F).chip, key + "+Shift");
  }
  Bench b;
  EXPECT_EQ(b.at(4, 0, 0.9F).preview.kind, DropPreview::Kind::Swap);
  const SceneReport before = b.at(4, 1, 0.05F), after = b.at(4, 1, 0.15F);
  EXPECT_EQ(before.kinds[0], Editor::of(EditorKind::board));
  EXPECT_EQ(after.kinds[0], Editor::of(EditorKind::moves));
  EXPECT_EQ(after.outlined.size(), 2u);
  EXPECT_EQ(b.at(4, 2, 0).kinds[0], Editor::of(EditorKind::board));
  EXPECT_EQ(b.at(4, 2, 0.5F).preview.kind, DropPreview::Kind::PopOut);
  EXPECT_NEAR(b.at(4, 3, 0.1001F).popout.width(), 0.6F * 208.8F, 0.2);
  EXPECT_NEAR(b.at(4, 3, 0.35F).popout.width(), 208.8F, 0.01);
  EXPECT_TRUE(shows(b.at(4, 3, 0.5F), Editor::of(EditorKind::chart)));  // the chart stays
  // A scene too small for the window keeps its corner on the scene's.
  b.scene = {{20, 20}, {140, 140}};
  EXPECT_EQ(b.at(4, 3, 0.5F).popout.min, (toolkit::Vec2{20, 20}));
}

TEST_F(Layout, BorderDragScript) {
  Bench b;
  struct Row {
    std::size_t step;
    float phase;
    std::optional<float> fraction;
    Ptr pointer;
  };
  for (const Row& r : {Row{0, 0.0F, {}, Ptr::Arrow}, Row{0, 0.51F, {}, Ptr::Resize},
                       Row{1, 0.0F, 0.6F, Ptr::Resize}, Row{1, 0.25F, 0.44F, Ptr::Resize},
                       Row{1, 0.75F, 0.76F, Ptr::Resize}, Row{2, 0.05F, 0.72F, Ptr::Resize},
                       Row{2, 0.36108F, 0.58F, Ptr::Resize}, Row{2, 0.63892F, 0.86F, Ptr::Resize},
                       Row{2, 0.95F, 0.72F, Ptr::Resize}}) {
    const SceneReport s = b.at(5, r.step, r.phase);
    EXPECT_EQ(s.pointer, r.pointer) << r.step << " " << r.phase;
    ASSERT_EQ(s.fraction.has_value(), r.fraction.has_value()) << r.step << " " << r.phase;
    if (r.fraction) {
      EXPECT_NEAR(*s.fraction, *r.fraction, 1e-3) << r.step << " " << r.phase;
    }
  }
  // Halfway along its eased path at a quarter of step 0.
  const SceneReport quarter = b.at(5, 0, 0.25F), there = b.at(5, 0, 0.5F);
  const toolkit::Vec2 s0{20 + 0.3F * b.scene.width(), 20 + 0.3F * b.scene.height()};
  EXPECT_NEAR(quarter.at.x, (s0.x + there.at.x) / 2, 0.01);
}

// The window's fill is opaque: each area's translucent background is painted as the colour it
// makes over it, in one opaque shape (the window's drawing then skips what lies under it). The same
// pixels: the two colours blended.
TEST_F(Layout, AreasArePaintedInTheOpaqueColourTheirBackgroundMakesOverTheWindow) {
  Bench b;
  ASSERT_EQ(b.colours.window_fill.a, 255);
  const toolkit::Color translucent = dock::background_color(std::nullopt, 0.75F, b.colours.panel);
  ASSERT_LT(translucent.a, 255);
  const toolkit::Color want = toolkit::over(translucent, b.colours.window_fill);
  EXPECT_EQ(want.a, 255);
  for (const float phase : {0.0F, 0.3F, 0.8F}) {
    const SceneReport s = b.at(5, 1, phase);
    ASSERT_FALSE(s.leaves.empty());
    const auto fills = b.painter.all<toolkit::paint::RectFilled>();
    for (const auto& [key, r] : s.leaves) {
      const auto it =
          std::find_if(fills.begin(), fills.end(),
                       [&](const toolkit::paint::RectFilled& f) { return f.rect == r; });
      ASSERT_NE(it, fills.end()) << phase;
      EXPECT_EQ(it->fill, want) << phase;
    }
  }
}

TEST_F(Layout, FixedSizeOutlinesTheFixedAreas) {
  Bench b;
  for (const auto& [step, phase] :
       {std::pair<std::size_t, float>{0, 0.0F}, {0, 0.55F}, {1, 0.55F}}) {
    const SceneReport s = b.at(6, step, phase);
    std::vector<Editor> outlined;
    for (const toolkit::Rect& r : s.outlined)
      for (std::size_t i = 0; i < s.leaves.size(); ++i)
        if (s.leaves[i].second == r) outlined.push_back(s.kinds[i]);
    std::sort(outlined.begin(), outlined.end(), [](const Editor& a, const Editor& c) {
      return static_cast<int>(a.kind) < static_cast<int>(c.kind);
    });
    EXPECT_EQ(outlined, (std::vector<Editor>{Editor::of(EditorKind::tools),
                                             Editor::of(EditorKind::move_controls),
                                             Editor::of(EditorKind::players)}))
        << step << " " << phase;
    EXPECT_EQ(s.pointer, Ptr::Resize);
  }
  EXPECT_EQ(b.at(6, 0, 0.05F).window, b.scene);
  EXPECT_NEAR(b.at(6, 0, 0.55F).window.width(), 0.6F * b.scene.width(), 0.01);
  EXPECT_NEAR(b.at(6, 1, 0.55F).window.height(), 0.7F * b.scene.height(), 0.01);
  EXPECT_EQ(b.at(6, 1, 0.96F).window, b.scene);
}

TEST_F(Layout, AddCloseScript) {
  Bench b;
  struct Row {
    std::size_t step;
    float phase;
    std::size_t leaves, menus;
    bool pressed;
  };
  for (const Row& r :
       {Row{0, 0.25F, 4, 0, true}, Row{0, 0.5F, 4, 2, false}, Row{0, 0.75F, 4, 2, true},
        Row{0, 0.78F, 4, 2, false}, Row{0, 0.79F, 5, 0, false}, Row{1, 0.0F, 5, 0, false},
        Row{1, 0.5F, 5, 2, false}, Row{1, 0.8F, 5, 2, true}, Row{1, 0.83F, 4, 0, false}}) {
    const SceneReport s = b.at(7, r.step, r.phase);
    EXPECT_EQ(s.leaves.size(), r.leaves) << r.step << " " << r.phase;
    EXPECT_EQ(s.menus.size(), r.menus) << r.step << " " << r.phase;
    EXPECT_EQ(s.pressed, r.pressed) << r.step << " " << r.phase;
  }
  EXPECT_NEAR(b.at(7, 0, 0.79F).fade, 1, 0.01);
  const SceneReport after = b.at(7, 1, 0.9F);
  EXPECT_EQ(after.outlined.size(), 2u);  // Moves and the board took the room
  EXPECT_NEAR(after.at.x, 20 + 0.9F * b.scene.width(), 0.01);
  // The Area submenu of the Layout menu lies beside its first row.
  const SceneReport open = b.at(7, 0, 0.6F);
  ASSERT_EQ(open.menus.size(), 2u);
  EXPECT_EQ(open.menus[1].rows[1].label, keymap::label(Action::AddRightColumn).name);
  EXPECT_TRUE(open.menus[0].rows[4].disabled);  // Restore Layout: nothing saved
}

TEST_F(Layout, PanelMenuScript) {
  Bench b;
  const Editor nodes = Editor::graph_of(GraphKind::force);
  struct Row {
    std::size_t step;
    float phase;
    std::size_t menus;
    bool pressed, switched;
  };
  for (const Row& r : {Row{0, 0.4F, 0, true, false}, Row{0, 0.46F, 1, true, false},
                       Row{1, 0.5F, 2, false, false}, Row{2, 0.1F, 2, true, false},
                       Row{2, 0.2F, 2, false, false}, Row{2, 0.21F, 0, false, true}}) {
    const SceneReport s = b.at(0, r.step, r.phase);
    EXPECT_EQ(s.menus.size(), r.menus) << r.step << " " << r.phase;
    EXPECT_EQ(s.pressed, r.pressed) << r.step << " " << r.phase;
    EXPECT_EQ(shows(s, nodes), r.switched) << r.step << " " << r.phase;
  }
  EXPECT_NEAR(b.at(0, 2, 0.2001F).fade, 1, 0.01);
  EXPECT_EQ(b.at(0, 1, 0.99F).lit.back(), 6u);  // Foresight Nodes lit, the dot on Comment
}

TEST_F(Layout, MaximizeScript) {
  Bench b;
  struct Row {
    std::size_t step;
    float phase;
    float grown;
    bool chip_pressed;
  };
  for (const Row& r : {Row{0, 0.2F, 0, true}, Row{0, 0.31F, 0.0F, true},
                       Row{0, 0.32F, 0.01F, false}, Row{0, 0.7F, 1, false}, Row{1, 0.1F, 1, false},
                       Row{1, 0.7F, 0, false}, Row{2, 0.7F, 1, false}, Row{3, 0.7F, 0, false}}) {
    const SceneReport s = b.at(8, r.step, r.phase);
    ASSERT_TRUE(s.fraction);
    EXPECT_NEAR(*s.fraction, r.grown, 0.01) << r.step << " " << r.phase;
    EXPECT_EQ(s.chip_pressed, r.chip_pressed) << r.step << " " << r.phase;
  }
  EXPECT_TRUE(is_empty(b.at(8, 1, 0.7F).popout));  // nothing of the maximized board is left
  EXPECT_FALSE(is_empty(b.at(8, 0, 0.7F).popout));
  // Unbound, Focus Mode is named in the chip and placed in the menus in the caption.
  const auto captions = maximize_captions({}, false);
  ASSERT_EQ(captions.size(), 4u);
  EXPECT_NE(captions[2].find(keymap::label(Action::FocusMode).name), std::string::npos);
  EXPECT_NE(captions[2].find(keymap::menu_title(keymap::MenuId::View)), std::string::npos);
}

TEST_F(Layout, DuplicateScript) {
  Bench b;
  EXPECT_EQ(b.at(9, 0, 0.5F).menus.size(), 2u);
  EXPECT_TRUE(b.at(9, 0, 0.9F).pressed);
  EXPECT_EQ(b.at(9, 0, 0.9F).menus[1].rows[5].label, keymap::label(Action::DuplicateArea).name);
  const SceneReport opening = b.at(9, 1, 0), grown = b.at(9, 1, 0.25F);
  EXPECT_NEAR(opening.popout.width(), 0.6F * 0.5F * b.scene.width(), 0.01);
  EXPECT_NEAR(grown.popout.width(), 0.5F * b.scene.width(), 0.01);
  EXPECT_TRUE(shows(grown, Editor::of(EditorKind::chart)));  // the chart's area stays
  EXPECT_EQ(b.at(9, 2, 0.2F).outlined.size(), 0u);
  EXPECT_EQ(b.at(9, 2, 0.31F).outlined.size(), 1u);
  EXPECT_EQ(b.at(9, 2, 0.31F).pointer, Ptr::None);
}

TEST_F(Layout, SavedLayoutsScript) {
  Bench b;
  const std::string name = i18n::tr("help-layout-saved-sample-name");
  EXPECT_EQ(b.at(10, 1, 0.05F).chip, "");
  EXPECT_EQ(b.at(10, 1, 0.45F).chip, name);
  EXPECT_EQ(b.at(10, 1, 0.8F).fraction, std::nullopt);
  EXPECT_EQ(b.at(10, 1, 0.81F).fraction, 1.0F);  // the saved row listed
  // The areas: the advanced layout from the Reset click to the Restore click.
  EXPECT_EQ(b.at(10, 2, 0.8F).leaves.size(), 4u);
  EXPECT_GT(b.at(10, 2, 0.81F).leaves.size(), 4u);
  EXPECT_GT(b.at(10, 3, 0.8F).leaves.size(), 4u);
  EXPECT_EQ(b.at(10, 3, 0.81F).leaves.size(), 4u);
  // Restore Layout is greyed only before anything is saved.
  EXPECT_TRUE(b.at(10, 0, 0.5F).menus[0].rows[4].disabled);
  EXPECT_FALSE(b.at(10, 2, 0.5F).menus[0].rows[4].disabled);
  // A scene narrower than the window's least width holds the window inside it.
  for (const float w : {300.0F, 120.0F}) {
    b.scene = {{20, 20}, {20 + w, 300}};
    const toolkit::Rect win = b.at(10, 1, 0.5F).popout;
    EXPECT_GE(win.min.x, b.scene.min.x - 0.01F);
    EXPECT_LE(win.max.x, b.scene.max.x + 0.01F);
  }
}

TEST_F(Layout, AreaBackgroundScript) {
  Bench b;
  struct Row {
    std::size_t step;
    float phase;
    std::optional<std::string> preview;
    std::size_t menus;
  };
  for (const Row& r :
       {Row{0, 0.26F, {}, 0}, Row{0, 0.27F, {}, 1}, Row{0, 0.6F, {}, 2}, Row{0, 0.85F, {}, 3},
        Row{1, 0.25F, "#2e3440", 3}, Row{1, 0.6F, "#d8d8d8", 3}, Row{1, 0.95F, "#000000", 3},
        Row{2, 0.41F, "#2e3440", 0}, Row{2, 0.99F, "#2e3440", 0}}) {
    const SceneReport s = b.at(13, r.step, r.phase);
    EXPECT_EQ(s.chip, r.preview) << r.step << " " << r.phase;
    EXPECT_EQ(s.menus.size(), r.menus) << r.step << " " << r.phase;
  }
  EXPECT_TRUE(b.at(13, 2, 0.35F).pressed);
  // The opacity slider and the Tile box stay as they are.
  const SceneReport open = b.at(13, 1, 0.5F);
  EXPECT_EQ(open.menus[2].rows[13].kind, K::Slider);
  EXPECT_FLOAT_EQ(open.menus[2].rows[13].value, 0.75F);
  EXPECT_EQ(open.menus[2].rows[12].mark, MenuRow::Mark::CheckOff);
}

TEST_F(Layout, NarrowScenesKeepMenusInside) {
  Bench b;
  b.keys.bindings.clear();  // every command unbound: menus without chords, chips with names
  EXPECT_EQ(b.at(8, 2, 0.5F).chip, keymap::label(Action::FocusMode).name);
  for (const float w : {120.0F, 300.0F}) {
    b.scene = {{20, 20}, {20 + w, 300}};
    for (std::uint8_t n = 0; n <= 13; ++n)
      for (std::size_t step = 0; step < 4; ++step)
        for (const float p : {0.0F, 0.3F, 0.5F, 0.7F, 0.9F}) {
          const SceneReport s = b.at(n, step, p);
          for (const PlacedMenu& m : s.menus) {
            EXPECT_GE(m.rect.min.x, b.scene.min.x) << int{n};
            EXPECT_GE(m.rect.min.y, b.scene.min.y) << int{n};
          }
        }
  }
}

TEST_F(Layout, AFrameOfEachAnimation) {
  Bench b;
  for (std::uint8_t n = 0; n <= 13; ++n) {
    if (!has_animation(n)) continue;
    const auto start = std::chrono::steady_clock::now();
    constexpr int FRAMES = 200;
    for (int i = 0; i < FRAMES; ++i)
      (void)b.at(n, static_cast<std::size_t>(i % 4), static_cast<float>(i % 50) / 50);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        FRAMES;
    std::printf("layout animation %d: %.3f ms a frame (recording painter)\n", int{n}, ms);
  }
}

TEST_F(Layout, TheAdvancedLayoutIsParsedOnce) {
  Bench b;
  for (int i = 0; i < 1000; ++i) (void)b.at(i % 2 == 0 ? 0 : 6, 0, 0.001F * static_cast<float>(i));
  EXPECT_EQ(advanced_layout_parses(), 1u);
}

}  // namespace
}  // namespace tavro::ui::help_examples::anim
