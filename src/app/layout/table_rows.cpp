/*
 * Carries out commands on a board's view and on the area tree, and steps the layout's history back
 * and forth. View changes edit the given view in place and touch no history here. Area commands go
 * to the docking library with a context built from the room's state, and a changed gesture is
 * copied back afterwards. Undo and redo exchange whole snapshots of the windows with the history.
 */
#include "app/layout/table_rows.h"

#include <cstdint>
#include <utility>

#include "docking/commands.h"
#include "docking/history.h"
#include "docking/tree.h"

namespace tavro::app::layout {

using keymap::Action;

// An empty result means the action is not a view change and the view is untouched. Otherwise the
// change is made, and the value is true for ownership, policy and death marks and false for the
// rest.
std::optional<bool> change_view(docking::BoardView& view, Action action) {
  switch (action) {
    case Action::ToggleCandidates:
      view.candidates = !view.candidates;
      return false;
    case Action::ToggleEvalDots:
      view.eval_dots = !view.eval_dots;
      return false;
    case Action::ToggleCoordinates:
      view.coordinates = !view.coordinates;
      return false;
    case Action::ToggleVariationLetters:
      view.variation_letters = !view.variation_letters;
      return false;
    case Action::ToggleOwnership:
      view.ownership = !view.ownership;
      return true;
    case Action::TogglePolicy:
      view.policy = !view.policy;
      return true;
    case Action::ToggleDeathMarks:
      view.death_marks = !view.death_marks;
      return true;
    case Action::ToggleMoveNumbers:
      // Cycles Off, Last, All and back to Off.
      view.numbers = view.numbers == docking::MoveNumbers::Off    ? docking::MoveNumbers::Last
                     : view.numbers == docking::MoveNumbers::Last ? docking::MoveNumbers::All
                                                                  : docking::MoveNumbers::Off;
      return false;
    case Action::RotateView:
      // Turns stay in 0 to 3, so 3 goes back to 0.
      view.orientation.turns = static_cast<std::uint8_t>((view.orientation.turns + 1) % 4);
      return false;
    case Action::FlipView:
      view.orientation.mirrored = !view.orientation.mirrored;
      // A mirror after a turn equals the opposite turn after the mirror, so the turns are negated
      // modulo 4: 1 becomes 3, 2 stays 2. The outer remainder brings 4 back to 0, and flipping
      // twice restores the view.
      view.orientation.turns = static_cast<std::uint8_t>((4 - view.orientation.turns % 4) % 4);
      return false;
    case Action::ResetView:
      view.orientation = {};
      return false;
    default:
      return std::nullopt;
  }
}

void run_area_command(Layout& layout, actions::AreaCommand command, const Needs& needs) {
  AreaGestureState& gesture = layout.states_mut().area_gesture;
  docking::LayoutCommandContext ctx;
  ctx.experience = layout.experience();
  ctx.armed = gesture.gesture.armed;
  // Gives no rectangles when the window has no tree or was not laid out. It refers to the layout,
  // so it must not outlive this call.
  ctx.last_window_rects =
      [&layout](const docking::WindowRef& w) -> std::optional<docking::TreeRects> {
    const docking::DockTree* tree = layout.windows().tree_of(w);
    if (tree == nullptr) return std::nullopt;
    for (const auto& [window, rect] : layout.states().area_frame.laid_out)
      if (window == w) return tree->leaf_rects(rect);
    return std::nullopt;
  };
  const auto before = ctx.armed;
  docking::run_layout_command(layout.windows_mut(), layout.history_mut(),
                              actions::to_layout_command(command), ctx);
  const auto same = [](const std::optional<docking::AreaGesture>& x,
                       const std::optional<docking::AreaGesture>& y) {
    // Two empty gestures are equal; an empty and a set one differ.
    if (!x || !y) return x.has_value() == y.has_value();
    return x->window == y->window && x->key == y->key && x->mode == y->mode &&
           x->pointer_drag == y->pointer_drag;
  };
  // The press origin and preview belong to the previous gesture, so they go when it changes. An
  // unchanged gesture keeps them.
  if (!same(before, ctx.armed)) {
    gesture.gesture.armed = ctx.armed;
    gesture.gesture.press_origin.reset();
    gesture.preview.reset();
    needs.repaint();
  }
}

// The current windows are handed over so that redo can return to them. With nothing to undo, the
// windows stay as they are.
void undo_layout_change(Layout& layout) {
  auto current = docking::snapshot(layout.windows());
  if (auto snap = layout.history_mut().undo(std::move(current)))
    docking::apply_snapshot(layout.windows_mut(), std::move(*snap));
}

void redo_layout_change(Layout& layout) {
  auto current = docking::snapshot(layout.windows());
  if (auto snap = layout.history_mut().redo(std::move(current)))
    docking::apply_snapshot(layout.windows_mut(), std::move(*snap));
}

}  // namespace tavro::app::layout
