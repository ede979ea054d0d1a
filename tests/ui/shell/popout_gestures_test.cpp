// Corner drags that cross windows, with pop-outs in windows of their own (drawn headless as the
// host draws them, each at its own place on the screen): an area dragged from a pop-out into the
// main window, or from the main window into a pop-out, lands where the preview showed, as one
// undo step; Escape or a right click cancels; a window without a screen place is never a target.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "app/layout/area_state.h"
#include "app/layout/gesture_state.h"
#include "keymap/action.h"
#include "support/gui_harness.h"
#include "support/headless_popouts.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::shell {
namespace {

using docking::EditorKind;
using docking::WindowRef;
using gui_testing::GuiHarness;
using gui_testing::HeadlessPopouts;

constexpr toolkit::Vec2 POPOUT_PLACE{1560, 120};

struct Bench {
  GuiHarness g;
  std::unique_ptr<HeadlessPopouts> popouts;
  std::uint64_t id = 0;
  toolkit::Id window = 0;
  // The drop target of the drag's last frame before the release.
  std::optional<docking::DropTarget> preview;

  Bench() {
    g.start();
    g.frame();
    g.ui_states().status.close_popover = true;
    popouts = std::make_unique<HeadlessPopouts>(g);
    g.frames(2);
    auto& windows = g.app().windows();
    const auto key = *windows.main_tree().find_editor(docking::Editor::of(EditorKind::summary));
    id = *windows.duplicate_area({WindowRef::main(), key}, std::nullopt);
    window = toolkit::id(toolkit::id("popout"), id);
    popouts->set_place(window, POPOUT_PLACE);
    g.frames(3);
  }
  app::core::Inside& app() { return g.app(); }
  const dock_draw::DockStates& dock() { return g.ui_states().dock; }
  docking::DockTree& main_tree() { return app().windows().main_tree(); }
  docking::DockTree* popout_tree() { return app().windows().tree_of(WindowRef::popout(id)); }
  // A point of an area's rectangle (its own coordinates) in its window's toolkit coordinates.
  toolkit::Vec2 local(const WindowRef& w, docking::Vec2 d) {
    const auto* e = dock().window_geometry.find(w);
    EXPECT_NE(e, nullptr);
    if (e == nullptr) return {};
    const float s = e->geometry.scale;
    return {(d.x + e->offset.x) * s, (d.y + e->offset.y) * s};
  }
  docking::Rect rect_of(const WindowRef& w, EditorKind kind) {
    const auto* tree = app().windows().tree_of(w);
    const auto* table = dock().frame.rects_of(w);
    if (tree == nullptr || table == nullptr) return {};
    for (const auto& l : table->rects.leaves)
      if (tree->leaf(l.key)->editor.kind == kind) return l.rect;
    return {};
  }
  // A main-window point in the pop-out's coordinates, and back.
  static toolkit::Vec2 main_to_popout(toolkit::Vec2 p) {
    return {p.x - POPOUT_PLACE.x, p.y - POPOUT_PLACE.y};
  }
  static toolkit::Vec2 popout_to_main(toolkit::Vec2 p) {
    return {p.x + POPOUT_PLACE.x, p.y + POPOUT_PLACE.y};
  }

  // Input for the window a drag runs in: the main window's goes to the harness, the pop-out's
  // to its own window (the window system keeps sending a drag's pointer to where it began).
  void pointer_event(bool in_popout, toolkit::InputEvent e) {
    if (in_popout) {
      popouts->push(window, std::move(e));
    } else {
      g.push(std::move(e));
    }
  }
  // A corner drag from `from` to `to`, both in the coordinates of the window it starts in;
  // `midway` runs with the pointer halfway along the path's last stretch.
  void drag(bool in_popout, toolkit::Vec2 from, toolkit::Vec2 to, toolkit::Modifiers at_release,
            const std::function<void()>& midway = {}) {
    pointer_event(in_popout, toolkit::PointerMoved{from});
    g.frames(2);
    pointer_event(in_popout,
                  toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, from, {}});
    g.frame();
    for (int s = 1; s <= 8; ++s) {
      const float t = static_cast<float>(s) / 8.0F;
      pointer_event(in_popout, toolkit::PointerMoved{
                                   {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
      g.frame();
      preview = app().view().layout().states().area_gesture.preview;
      if (s == 6 && midway) midway();
    }
    pointer_event(in_popout, toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, to,
                                                         at_release});
    g.frames(3);
  }
};

toolkit::Modifiers with(bool shift, bool ctrl) {
  toolkit::Modifiers m;
  m.shift = shift;
  m.ctrl = ctrl;
  m.command = ctrl;
  return m;
}

TEST(PopoutGestures, CornerDragsAcrossWindows) {
  struct Case {
    std::string name;
    bool from_popout;
    toolkit::Modifiers mods;
    // What happens halfway (a key in the dragging window, a right click), or nothing.
    std::string midway_key;
    bool midway_right_click = false;
    bool popout_unplaced = false;  // the pop-out's window system tells no window place
    // Expected afterwards.
    bool changed;
    int main_leaves_delta;            // areas the main window gains (loses, when negative)
    int popout_leaves;                // areas left in the pop-out, -1 closed
    bool popout_shows_board = false;  // the pop-out's area shows a board instead
    // The main window's area a drag from it takes (a board's corner is the frame's, not the
    // board's).
    EditorKind dragged = EditorKind::summary;
  };
  const std::vector<Case> cases{
      {"the pop-out's only area dragged back into the main window docks there and closes it",
       true,
       {},
       "",
       false,
       false,
       true,
       1,
       -1},
      {"with Shift it splits the main window's board area", true, with(true, false), "", false,
       false, true, 1, -1},
      {"Escape in the middle cancels it", true, {}, "Escape", false, false, false, 0, 1},
      {"a right click in the middle cancels it", true, {}, "", true, false, false, 0, 1},
      {"a main window area dragged with Shift into the pop-out splits the pop-out's area", false,
       with(true, false), "", false, false, true, -1, 2},
      {"with Ctrl the two areas swap and each window keeps its areas", false, with(false, true), "",
       false, false, true, 0, 1, true},
      {"a pop-out without a screen place is never a target", false, with(true, false), "", false,
       true, false, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    ASSERT_NE(b.popout_tree(), nullptr);
    if (c.popout_unplaced) b.popouts->unplace(b.window);
    if (c.popout_shows_board) {
      auto* tree = b.popout_tree();
      tree->leaf(tree->leaves().front())->editor = docking::Editor::of(EditorKind::board);
    }
    b.g.frames(2);
    const auto main_leaves = b.main_tree().leaf_count();
    const auto steps = b.app().view().layout_history().undo_size();
    const auto board = b.rect_of(WindowRef::main(), EditorKind::board);
    const auto summary_in_popout = b.rect_of(
        WindowRef::popout(b.id), c.popout_shows_board ? EditorKind::board : EditorKind::summary);
    const auto moves = b.rect_of(WindowRef::main(), c.dragged);
    toolkit::Vec2 from, to;
    if (c.from_popout) {
      from = b.local(WindowRef::popout(b.id),
                     {summary_in_popout.min.x + 2, summary_in_popout.min.y + 2});
      // Over the main window's board, left of its middle.
      const auto over = b.local(
          WindowRef::main(), {board.min.x + board.width() * 0.2F, (board.min.y + board.max.y) / 2});
      to = Bench::main_to_popout(over);
    } else {
      from = b.local(WindowRef::main(), {moves.max.x - 2, moves.max.y - 2});
      const auto over = b.local(WindowRef::popout(b.id),
                                {summary_in_popout.min.x + summary_in_popout.width() * 0.2F,
                                 (summary_in_popout.min.y + summary_in_popout.max.y) / 2});
      to = Bench::popout_to_main(over);
    }
    b.drag(c.from_popout, from, to, c.mods, [&] {
      if (!c.midway_key.empty()) {
        if (c.from_popout) {
          b.popouts->press(b.window, c.midway_key);
        } else {
          b.g.press(c.midway_key);
        }
        b.g.frame();
      }
      if (c.midway_right_click) {
        b.pointer_event(c.from_popout, toolkit::PointerButtonEvent{
                                           toolkit::PointerButton::Secondary, true, to, {}});
        b.g.frame();
        b.pointer_event(c.from_popout, toolkit::PointerButtonEvent{
                                           toolkit::PointerButton::Secondary, false, to, {}});
        b.g.frame();
      }
      if (!c.midway_key.empty() || c.midway_right_click) {
        EXPECT_FALSE(b.app().view().layout().states().area_gesture.gesture.armed);
      }
    });
    EXPECT_FALSE(b.app().view().layout().states().area_gesture.gesture.armed);
    // The preview showed the drop before the release (none once cancelled).
    EXPECT_EQ(b.preview.has_value(), c.changed)
        << (b.preview ? docking::describe(*b.preview) : "no preview");
    EXPECT_EQ(static_cast<int>(b.main_tree().leaf_count()),
              static_cast<int>(main_leaves) + c.main_leaves_delta);
    if (c.popout_leaves < 0) {
      EXPECT_EQ(b.popout_tree(), nullptr);
    } else {
      ASSERT_NE(b.popout_tree(), nullptr);
      EXPECT_EQ(static_cast<int>(b.popout_tree()->leaf_count()), c.popout_leaves);
    }
    EXPECT_EQ(b.app().view().layout_history().undo_size(), steps + (c.changed ? 1 : 0));
    if (c.changed && c.mods.ctrl) {
      ASSERT_NE(b.popout_tree(), nullptr);
      EXPECT_EQ(b.popout_tree()->leaf(b.popout_tree()->leaves().front())->editor.kind,
                EditorKind::summary);
      EXPECT_TRUE(b.main_tree().find_editor(docking::Editor::of(EditorKind::board)));
    }
    if (c.changed) {
      // One step: Undo puts both windows back as they were.
      b.app().perform(keymap::Action::Undo);
      b.g.frames(2);
      EXPECT_EQ(b.main_tree().leaf_count(), main_leaves);
      ASSERT_EQ(b.app().windows().popouts().size(), 1U);
      EXPECT_EQ(b.app().windows().popouts().front().tree.leaf_count(), 1U);
    }
  }
}

// The preview's marks in a window's last frame: the vertices of its foreground shapes in the
// accent colour and the box they cover, in the window's toolkit coordinates.
struct Marks {
  int vertices = 0;
  toolkit::Rect box{{1e9F, 1e9F}, {-1e9F, -1e9F}};
};
Marks preview_marks(const toolkit::Context& ui, toolkit::Color accent) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ui.make_current();
  Marks m;
  const ImU32 colour = toolkit::to_imgui(accent);
  for (const ImDrawVert& v : ImGui::GetForegroundDrawList()->VtxBuffer) {
    if (v.col != colour) continue;
    ++m.vertices;
    m.box.min = {std::min(m.box.min.x, v.pos.x), std::min(m.box.min.y, v.pos.y)};
    m.box.max = {std::max(m.box.max.x, v.pos.x), std::max(m.box.max.y, v.pos.y)};
  }
  ImGui::SetCurrentContext(previous);
  return m;
}

// A drag from one window held over the other: the drop's preview is painted in the window the
// drop would change, over the area it targets, and not in the window the drag began in; Escape
// takes it away.
TEST(PopoutGestures, ThePreviewOfADropIntoAnotherWindowIsPaintedThere) {
  for (const bool from_popout : {false, true}) {
    SCOPED_TRACE(from_popout ? "from the pop-out over the main window"
                             : "from the main window over the pop-out");
    Bench b;
    b.g.frames(2);
    const toolkit::Color accent = toolkit::theme_chrome(b.g.ui()).accent;
    toolkit::Context& popout_ui = *b.popouts->window(b.window)->ui;
    toolkit::Context& source_ui = from_popout ? popout_ui : b.g.ui();
    toolkit::Context& target_ui = from_popout ? b.g.ui() : popout_ui;
    const int source_before = preview_marks(source_ui, accent).vertices;
    ASSERT_EQ(preview_marks(target_ui, accent).vertices, 0);
    const auto board = b.rect_of(WindowRef::main(), EditorKind::board);
    const auto summary_in_popout = b.rect_of(WindowRef::popout(b.id), EditorKind::summary);
    const auto summary = b.rect_of(WindowRef::main(), EditorKind::summary);
    // The area under the pointer at the end, in the target window's toolkit coordinates.
    toolkit::Vec2 from, to;
    toolkit::Rect over;
    if (from_popout) {
      from = b.local(WindowRef::popout(b.id),
                     {summary_in_popout.min.x + 2, summary_in_popout.min.y + 2});
      const toolkit::Vec2 at = b.local(
          WindowRef::main(), {board.min.x + board.width() * 0.2F, (board.min.y + board.max.y) / 2});
      to = Bench::main_to_popout(at);
      over = {b.local(WindowRef::main(), board.min), b.local(WindowRef::main(), board.max)};
    } else {
      from = b.local(WindowRef::main(), {summary.max.x - 2, summary.max.y - 2});
      const toolkit::Vec2 at = b.local(WindowRef::popout(b.id),
                                       {summary_in_popout.min.x + summary_in_popout.width() * 0.2F,
                                        (summary_in_popout.min.y + summary_in_popout.max.y) / 2});
      to = Bench::popout_to_main(at);
      over = {b.local(WindowRef::popout(b.id), summary_in_popout.min),
              b.local(WindowRef::popout(b.id), summary_in_popout.max)};
    }
    b.pointer_event(from_popout, toolkit::PointerMoved{from});
    b.g.frames(2);
    b.pointer_event(from_popout,
                    toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, from, {}});
    b.g.frame();
    for (int s = 1; s <= 8; ++s) {
      const float t = static_cast<float>(s) / 8.0F;
      b.pointer_event(from_popout, toolkit::PointerMoved{{from.x + (to.x - from.x) * t,
                                                          from.y + (to.y - from.y) * t}});
      b.g.frame();
    }
    // The pointer held still: the preview of the last frame is the target's.
    b.g.frames(2);
    ASSERT_TRUE(b.app().view().layout().states().area_gesture.gesture.armed);
    const auto preview = b.app().view().layout().states().area_gesture.preview;
    ASSERT_TRUE(preview);
    const Marks there = preview_marks(target_ui, accent);
    EXPECT_GT(there.vertices, 0) << docking::describe(*preview);
    EXPECT_GE(there.box.min.x, over.min.x - 3);
    EXPECT_GE(there.box.min.y, over.min.y - 3);
    EXPECT_LE(there.box.max.x, over.max.x + 3);
    EXPECT_LE(there.box.max.y, over.max.y + 3);
    EXPECT_EQ(preview_marks(source_ui, accent).vertices, source_before);
    // Escape in the dragging window ends it, and the preview with it.
    if (from_popout) {
      b.popouts->press(b.window, "Escape");
    } else {
      b.g.press("Escape");
    }
    b.g.frames(3);
    EXPECT_FALSE(b.app().view().layout().states().area_gesture.gesture.armed);
    EXPECT_EQ(preview_marks(target_ui, accent).vertices, 0);
    b.pointer_event(from_popout,
                    toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, to, {}});
    b.g.frames(2);
  }
}

// A command gesture (Move/Split Area) armed in one window never reaches another: a click there,
// with either button (its press and release in one batch), or Escape there, ends it without a
// drop, and the click reaches no area of that window.
TEST(PopoutGestures, AClickInAnotherWindowCancelsACommandGesture) {
  enum class In { Left, Right, Escape };
  for (const bool from_popout : {false, true}) {
    for (const In how : {In::Left, In::Right, In::Escape}) {
      SCOPED_TRACE(
          std::string(from_popout ? "armed in the pop-out, " : "armed in the main window, ") +
          (how == In::Left    ? "a click"
           : how == In::Right ? "a right click"
                              : "Escape"));
      Bench b;
      b.g.frames(2);
      const WindowRef source = from_popout ? WindowRef::popout(b.id) : WindowRef::main();
      const auto summary = b.rect_of(source, EditorKind::summary);
      const toolkit::Vec2 inside = b.local(
          source, {(summary.min.x + summary.max.x) / 2, (summary.min.y + summary.max.y) / 2});
      b.pointer_event(from_popout, toolkit::PointerMoved{inside});
      b.g.frames(2);
      b.app().perform(keymap::Action::MoveSplitArea);
      b.g.frames(2);
      ASSERT_TRUE(b.app().view().layout().states().area_gesture.gesture.armed);
      ASSERT_EQ(b.app().view().layout().states().area_gesture.gesture.armed->window, source);
      const auto steps = b.app().view().layout_history().undo_size();
      const std::size_t main_leaves = b.main_tree().leaves().size();
      const std::size_t popout_leaves = b.popout_tree()->leaves().size();
      // The other window's board or summary, where a drop would land if the click went through.
      const WindowRef other = from_popout ? WindowRef::main() : WindowRef::popout(b.id);
      const auto target = b.rect_of(other, EditorKind::summary);
      const toolkit::Vec2 at =
          b.local(other, {target.min.x + target.width() * 0.2F, (target.min.y + target.max.y) / 2});
      const bool in_popout = !from_popout;
      if (how == In::Escape) {
        if (in_popout) {
          b.popouts->press(b.window, "Escape");
        } else {
          b.g.press("Escape");
        }
      } else {
        const auto button =
            how == In::Left ? toolkit::PointerButton::Primary : toolkit::PointerButton::Secondary;
        if (in_popout) {
          // The pop-out's window splits a batch as the main window's input queue does: the
          // release follows in the next frame.
          b.popouts->push(b.window, toolkit::PointerMoved{at});
          b.popouts->push(b.window, toolkit::PointerButtonEvent{button, true, at, {}});
          b.popouts->push(b.window, toolkit::PointerButtonEvent{button, false, at, {}}, 1);
        } else {
          b.g.batch({toolkit::PointerMoved{at}, toolkit::PointerButtonEvent{button, true, at, {}},
                     toolkit::PointerButtonEvent{button, false, at, {}}});
        }
      }
      b.g.frames(3);
      EXPECT_FALSE(b.app().view().layout().states().area_gesture.gesture.armed);
      EXPECT_FALSE(b.app().view().layout().states().area_gesture.preview.has_value());
      EXPECT_EQ(b.app().view().layout_history().undo_size(), steps);
      EXPECT_EQ(b.main_tree().leaves().size(), main_leaves);
      ASSERT_NE(b.popout_tree(), nullptr);
      EXPECT_EQ(b.popout_tree()->leaves().size(), popout_leaves);
      // The next frames leave it so: nothing re-arms.
      b.g.frames(2);
      EXPECT_FALSE(b.app().view().layout().states().area_gesture.gesture.armed);
    }
  }
}

// A pop-out closed while a drag from it is under way (its window gone with the button still
// held): the gesture ends, Escape is the program's again, and the next corner drag in the main
// window arms.
TEST(PopoutGestures, APopoutClosedMidDragEndsItsGesture) {
  Bench b;
  b.g.frames(2);
  const auto summary_in_popout = b.rect_of(WindowRef::popout(b.id), EditorKind::summary);
  const toolkit::Vec2 from =
      b.local(WindowRef::popout(b.id), {summary_in_popout.min.x + 2, summary_in_popout.min.y + 2});
  b.pointer_event(true, toolkit::PointerMoved{from});
  b.g.frames(2);
  b.pointer_event(true,
                  toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, from, {}});
  b.g.frame();
  b.pointer_event(true, toolkit::PointerMoved{{from.x - 300, from.y + 100}});
  b.g.frame();
  ASSERT_TRUE(b.app().view().layout().states().area_gesture.gesture.armed);
  const auto steps = b.app().view().layout_history().undo_size();
  b.popouts->close(b.window);
  b.g.frames(3);
  EXPECT_EQ(b.popout_tree(), nullptr);
  EXPECT_FALSE(b.app().view().layout().states().area_gesture.gesture.armed);
  EXPECT_FALSE(b.app().view().layout().states().area_gesture.holds_escape(b.g.ui().frame_number()));
  EXPECT_EQ(b.app().view().layout_history().undo_size(), steps + 1);  // the close, nothing else
  // A corner drag in the main window arms as before.
  const auto summary = b.rect_of(WindowRef::main(), EditorKind::summary);
  const toolkit::Vec2 corner = b.local(WindowRef::main(), {summary.max.x - 2, summary.max.y - 2});
  b.g.move(corner);
  b.g.frames(2);
  b.g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, corner, {}});
  b.g.frame();
  b.g.move({corner.x - 200, corner.y - 100});
  b.g.frame();
  EXPECT_TRUE(b.app().view().layout().states().area_gesture.gesture.armed);
  b.g.push(toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, corner, {}});
  b.g.frames(2);
}

}  // namespace
}  // namespace tavro::ui::shell
