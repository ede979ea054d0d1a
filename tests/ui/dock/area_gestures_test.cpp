// The area gestures through whole frames over a layout of three areas, a board on the left and a
// summary above the engine statistics on the right: the Area menu's Move/Split Area, Split
// Top/Bottom and Split Left/Right followed by a click, and corner drags plain, with Shift and with
// Ctrl. Each gesture shows its preview while it is under way and leaves the tree given as text,
// one step of the layout's history (or none, when it changes nothing).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/layout/gesture_state.h"
#include "docking/labels.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "support/gui_harness.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

namespace tavro::ui::dock {
namespace {
using docking::Editor;
using docking::EditorKind;
using gui_testing::GuiHarness;

constexpr toolkit::KeyCode LEFT_SHIFT = 0x400000E1;
constexpr toolkit::KeyCode LEFT_CTRL = 0x400000E0;

// The tree's shape: `(v A B)` side by side, `(h A B)` one above the other, leaves by editor.
std::string shape(const docking::DockTree& t, docking::AreaKey k) {
  if (const auto* leaf = t.leaf(k)) return leaf->editor.id();
  const auto* s = t.split(k);
  if (s == nullptr) return "?";
  return std::string("(") + (s->direction == docking::SplitDirection::vertical ? "v " : "h ") +
         shape(t, s->first) + " " + shape(t, s->second) + ")";
}

docking::MessageLookup lookup() {
  return [](std::string_view id, const docking::MessageArgs& args) {
    std::vector<i18n::Arg> list;
    for (const auto& [k, v] : args) list.push_back(i18n::Arg{k, v});
    return i18n::lookup(id, std::span<const i18n::Arg>(list));
  };
}

enum class How { SplitLeftRight, SplitTopBottom, MoveSplit, CornerDrag };

struct Gesture {
  std::string name;
  How how;
  EditorKind source;
  // Where the pointer goes: the area and a point of it in fractions of its body (x, y).
  EditorKind over;
  float fx, fy;
  toolkit::Modifiers mods;
  bool escape = false;    // Escape before the click
  std::string preview;    // the kind of drop the preview shows ("" none)
  std::string after;      // the tree afterwards
  std::size_t steps = 1;  // layout history steps it adds
};

class AreaGestures : public ::testing::Test {
 protected:
  GuiHarness g;

  void SetUp() override {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    g.frame();
    g.ui_states().status.close_popover = true;
    auto t = docking::DockTree::make(docking::AreaView::of(Editor::of(EditorKind::board)));
    const auto right =
        t.split_leaf(t.root(), docking::SplitDirection::vertical, false, 0.5F).value();
    t.leaf(right)->editor = Editor::of(EditorKind::summary);
    const auto below =
        t.split_leaf(right, docking::SplitDirection::horizontal, false, 0.5F).value();
    t.leaf(below)->editor = Editor::of(EditorKind::engine_stats);
    app().windows().main_tree() = std::move(t);
    g.frames(3);
  }
  app::core::Inside& app() { return g.app(); }
  docking::DockTree& tree() { return app().windows().main_tree(); }
  std::string text() { return shape(tree(), tree().root()); }
  std::size_t steps() { return app().view().layout_history().undo_size(); }
  toolkit::Rect body_of(EditorKind kind) {
    const auto* node =
        g.find(toolkit::Role::Group, docking::area_label(Editor::of(kind), lookup()));
    EXPECT_NE(node, nullptr) << docking::Editor::of(kind).id();
    return node ? node->bounds : toolkit::Rect{};
  }
  toolkit::Vec2 point_of(EditorKind kind, float fx, float fy) {
    const toolkit::Rect r = body_of(kind);
    return {r.min.x + r.width() * fx, r.min.y + r.height() * fy};
  }
  std::string preview_kind() {
    const auto& p = app().view().layout().states().area_gesture.preview;
    if (!p) return "";
    static const char* const NAMES[] = {"Swap", "Split", "Dock", "Join", "PopOut"};
    return NAMES[p->index()];
  }
  // Fixed Size keeps the menu open: a click on another area closes it.
  void close_menu() {
    g.click_at(point_of(EditorKind::engine_stats, 0.9F, 0.9F));
    g.frames(2);
  }
  // Right-click in the area, Area, then the row.
  void area_row(EditorKind kind, keymap::Action row) {
    g.click_at(point_of(kind, 0.5F, 0.5F), toolkit::PointerButton::Secondary);
    g.frame();
    ASSERT_TRUE(g.click_text(i18n::tr("board-menu-area"))) << g.painter_text();
    g.frames(2);
    ASSERT_TRUE(g.click(toolkit::Role::MenuItem, keymap::label(row).name)) << g.painter_text();
    g.frames(2);
  }
};

TEST_F(AreaGestures, EachGestureLeavesItsTreeInOneStep) {
  const toolkit::Modifiers none{};
  toolkit::Modifiers shift;
  shift.shift = true;
  toolkit::Modifiers ctrl;
  ctrl.ctrl = true;
  ctrl.command = true;
  const std::string start = "(v board (h summary engine_stats))";
  const std::vector<Gesture> cases{
      {"Split Left/Right, a click in the left of the area", How::SplitLeftRight,
       EditorKind::summary, EditorKind::summary, 0.3F, 0.5F, none, false, "Split",
       "(v board (h (v summary summary) engine_stats))"},
      {"Split Top/Bottom, a click low in the board", How::SplitTopBottom, EditorKind::board,
       EditorKind::board, 0.5F, 0.8F, none, false, "Split",
       "(v (h board board) (h summary engine_stats))"},
      {"Split Top/Bottom on the board, a click on another area cancels", How::SplitTopBottom,
       EditorKind::board, EditorKind::summary, 0.5F, 0.5F, none, false, "", start, 0},
      {"Move/Split Area, a click by the board's left edge moves the panel there", How::MoveSplit,
       EditorKind::summary, EditorKind::board, 0.1F, 0.5F, none, false, "Split",
       "(v (v summary board) engine_stats)"},
      {"Move/Split Area, a click in the sibling's strip joins the two", How::MoveSplit,
       EditorKind::summary, EditorKind::engine_stats, 0.5F, 0.03F, none, false, "Join",
       "(v board summary)"},
      {"Split Left/Right, Escape cancels", How::SplitLeftRight, EditorKind::summary,
       EditorKind::summary, 0.3F, 0.5F, none, true, "Split", start, 0},
      {"a plain corner drag to the board's top docks above it", How::CornerDrag,
       EditorKind::engine_stats, EditorKind::board, 0.5F, 0.1F, none, false, "Dock",
       "(v (h engine_stats board) summary)"},
      {"a plain corner drag over its own area changes nothing", How::CornerDrag,
       EditorKind::engine_stats, EditorKind::engine_stats, 0.5F, 0.5F, none, false, "", start, 0},
      {"a Shift corner drag over its own area splits it", How::CornerDrag, EditorKind::summary,
       EditorKind::summary, 0.5F, 0.8F, shift, false, "Split",
       "(v board (h (h summary summary) engine_stats))"},
      {"a Shift corner drag into the sibling's strip joins", How::CornerDrag, EditorKind::summary,
       EditorKind::engine_stats, 0.5F, 0.03F, shift, false, "Join", "(v board summary)"},
      {"a Ctrl corner drag swaps the two areas", How::CornerDrag, EditorKind::board,
       EditorKind::summary, 0.5F, 0.5F, ctrl, false, "Swap", "(v summary (h board engine_stats))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    ASSERT_EQ(text(), start);
    const auto before = steps();
    const toolkit::Vec2 to = point_of(c.over, c.fx, c.fy);
    std::string shown;
    if (c.how == How::CornerDrag) {
      const toolkit::Rect from_body = body_of(c.source);
      const toolkit::Vec2 corner{from_body.min.x + 2, from_body.min.y + 2};
      g.move(corner);
      g.frames(2);
      // The keys are held from before the press to after the release, as a user holds them.
      const toolkit::KeyCode held = c.mods.ctrl ? LEFT_CTRL : LEFT_SHIFT;
      const bool any = c.mods.shift || c.mods.ctrl;
      if (any) g.push(toolkit::KeyEvent{held, true, false, c.mods});
      g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, corner, c.mods});
      g.frame();
      for (int s = 1; s <= 6; ++s) {
        const float t = static_cast<float>(s) / 6.0F;
        g.push(toolkit::PointerMoved{
            {corner.x + (to.x - corner.x) * t, corner.y + (to.y - corner.y) * t}});
        g.frame();
      }
      ASSERT_TRUE(app().view().layout().states().area_gesture.gesture.armed);
      shown = preview_kind();
      g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, to, c.mods});
      g.frame();
      if (any) g.push(toolkit::KeyEvent{held, false, false, {}});
      g.frames(2);
    } else {
      area_row(c.source, c.how == How::SplitLeftRight   ? keymap::Action::SplitAreaVertical
                         : c.how == How::SplitTopBottom ? keymap::Action::SplitAreaHorizontal
                                                        : keymap::Action::MoveSplitArea);
      ASSERT_TRUE(app().view().layout().states().area_gesture.gesture.armed)
          << "the row armed nothing";
      g.move(to);
      g.frames(2);
      shown = preview_kind();
      if (c.escape) {
        g.press("Escape");
        g.frames(2);
        EXPECT_FALSE(app().view().layout().states().area_gesture.gesture.armed);
      }
      g.click_at(to);
      g.frames(2);
    }
    EXPECT_EQ(shown, c.preview);
    EXPECT_EQ(text(), c.after);
    EXPECT_EQ(steps(), before + c.steps);
    EXPECT_FALSE(app().view().layout().states().area_gesture.gesture.armed);
    // Each step undoes to the three areas it started from.
    if (c.steps == 1) {
      app().perform(keymap::Action::Undo);
      g.frames(2);
      EXPECT_EQ(text(), start);
    }
  }
}

// A panel whose body scrolls in a child window of its own (the Moves table) still gives its corner
// to the drag: a Shift corner drag over the area splits it.
TEST_F(AreaGestures, APanelThatScrollsKeepsItsCornerForTheDrag) {
  auto* leaf = tree().leaf(*tree().find_editor(Editor::of(EditorKind::engine_stats)));
  leaf->editor = Editor::of(EditorKind::moves);
  g.frames(3);
  const auto before = steps();
  const toolkit::Rect body = body_of(EditorKind::moves);
  const toolkit::Vec2 corner{body.min.x + 2, body.min.y + 2};
  const toolkit::Vec2 to{body.center().x, body.min.y + body.height() * 0.8F};
  toolkit::Modifiers shift;
  shift.shift = true;
  g.move(corner);
  g.frames(2);
  g.push(toolkit::KeyEvent{LEFT_SHIFT, true, false, shift});
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, corner, shift});
  g.frame();
  for (int s = 1; s <= 6; ++s) {
    const float t = static_cast<float>(s) / 6.0F;
    g.push(toolkit::PointerMoved{
        {corner.x + (to.x - corner.x) * t, corner.y + (to.y - corner.y) * t}});
    g.frame();
  }
  EXPECT_EQ(preview_kind(), "Split");
  g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, to, shift});
  g.frame();
  g.push(toolkit::KeyEvent{LEFT_SHIFT, false, false, {}});
  g.frames(2);
  EXPECT_EQ(text(), "(v board (h summary (h moves moves)))");
  EXPECT_EQ(steps(), before + 1);
}

// Fixed Size keeps the area's height as it is now when the window or its neighbours change, one
// step; chosen again, the split shares by fraction once more.
TEST_F(AreaGestures, FixedSizeFixesTheAreasHalfAtItsPresentSize) {
  const auto summary = *tree().find_editor(Editor::of(EditorKind::summary));
  const float height = body_of(EditorKind::summary).height();
  const auto before = steps();
  area_row(EditorKind::summary, keymap::Action::ToggleFixedSize);
  close_menu();
  const auto parent = tree().parent_side(summary);
  ASSERT_TRUE(parent);
  const auto* split = tree().split(parent->first);
  ASSERT_NE(split, nullptr);
  ASSERT_TRUE(split->fixed.has_value());
  EXPECT_NEAR(split->fixed->size, height, 1.0F);
  EXPECT_EQ(steps(), before + 1);
  area_row(EditorKind::summary, keymap::Action::ToggleFixedSize);
  close_menu();
  EXPECT_FALSE(tree().split(parent->first)->fixed.has_value());
  EXPECT_EQ(steps(), before + 2);
}

}  // namespace
}  // namespace tavro::ui::dock
