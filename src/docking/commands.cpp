/*
 * Runs layout commands on the windows model and turns command values into action names and back. A
 * command goes through run_layout_command, which takes a snapshot, changes the main window's tree
 * itself or hands the work to run_on_area, then gives both snapshots to the history. Area commands
 * act on windows.targeted, while edge and reset commands always act on the main window. Move and
 * split commands change no tree here; they leave an armed gesture in the context.
 */
#include "docking/commands.h"

namespace tavro::docking {

namespace {

// Read in both directions, by action_id and layout_command_for. Keep one row for each command: one
// without a row would be named reset_layout and could not be found by its action.
constexpr std::pair<LayoutCommand, const char*> ACTIONS[] = {
    {LayoutCommand::maximize, "maximize_area"},
    {LayoutCommand::focus, "focus_mode"},
    {LayoutCommand::move_split, "move_split_area"},
    {LayoutCommand::split_horizontal, "split_area_horizontal"},
    {LayoutCommand::split_vertical, "split_area_vertical"},
    {LayoutCommand::close, "close_area"},
    {LayoutCommand::duplicate, "duplicate_area"},
    {LayoutCommand::fixed_size, "toggle_fixed_size"},
    {LayoutCommand::reset, "reset_layout"},
    {LayoutCommand::add_left, "add_left_column"},
    {LayoutCommand::add_right, "add_right_column"},
    {LayoutCommand::add_top, "add_top_row"},
    {LayoutCommand::add_bottom, "add_bottom_row"},
};

// The key may name a leaf or a split. A split has no leaf rectangle, so its full extent is taken
// from its separator entry.
std::optional<Rect> rect_in(const TreeRects& rects, AreaKey key) {
  for (const LeafRect& l : rects.leaves)
    if (l.key == key) return l.rect;
  for (const SeparatorRect& s : rects.separators)
    if (s.key == key) return s.whole;
  return std::nullopt;
}

void run_on_area(Windows& windows, LayoutCommand command, LayoutCommandContext& context) {
  if (!windows.targeted) return;
  // A copy, because closing resets windows.targeted and the key is still needed afterwards.
  const AreaRef target = *windows.targeted;
  DockTree* tree = windows.tree_of(target.window);  // none: the pop-out has closed
  // The target can outlive its area, so the key must still name a leaf before anything is done
  // with it.
  if (!tree || !tree->is_leaf(target.key)) return;
  const std::size_t areas = tree->leaf_count();
  switch (command) {
    case LayoutCommand::maximize:
      if (areas > 1) tree->toggle_maximize(target.key);
      break;
    case LayoutCommand::focus:
      // Does nothing for a lone area or one without a board, which can happen when
      // target_board_area found no board to switch to.
      if (areas > 1 && tree->leaf(target.key)->editor.kind == EditorKind::board)
        tree->toggle_focus(target.key);
      break;
    case LayoutCommand::move_split:
    case LayoutCommand::split_horizontal:
    case LayoutCommand::split_vertical: {
      if (tree->zoomed()) break;
      const GestureMode mode = command == LayoutCommand::move_split ? GestureMode::free
                               : command == LayoutCommand::split_horizontal
                                   ? GestureMode::split_horizontal
                                   : GestureMode::split_vertical;
      // Replaces any gesture already armed. The split itself is not made here, and pointer_drag is
      // false because a command started it.
      context.armed = AreaGesture{target.window, target.key, mode, false};
      break;
    }
    case LayoutCommand::close:
      // When the tree gives up the area, the target and a gesture armed on that same area are
      // dropped too, as their key no longer names a leaf. A gesture on another area stays armed.
      if (tree->remove_area(target.key)) {
        windows.targeted.reset();
        if (context.armed && context.armed->window == target.window &&
            context.armed->key == target.key)
          context.armed.reset();
        if (windows.forget_area_state) windows.forget_area_state(target);
      } else if (!target.window.is_main() && areas == 1 && !tree->zoomed()) {
        windows.close_popout(*target.window.popout_id);
      }
      break;
    case LayoutCommand::duplicate:
      windows.duplicate_area(target, std::nullopt);
      break;
    case LayoutCommand::fixed_size: {
      // Fixing needs real sizes from the last layout pass, so it is skipped when the window was
      // never laid out, the area has no parent split or either rectangle is absent.
      if (tree->zoomed() || !context.last_window_rects) break;
      auto parent = tree->parent_side(target.key);
      if (!parent) break;
      auto rects = context.last_window_rects(target.window);
      if (!rects) break;
      auto area_rect = rect_in(*rects, target.key);
      auto split_rect = rect_in(*rects, parent->first);
      if (!area_rect || !split_rect) break;
      const bool vertical = tree->split(parent->first)->direction == SplitDirection::vertical;
      // Sizes are measured across the split. For an area 300 wide in a side-by-side split 900
      // wide, 300 and 900 are passed; in a stacked split the heights are used.
      tree->toggle_fixed(target.key, vertical ? area_rect->width() : area_rect->height(),
                         vertical ? split_rect->width() : split_rect->height());
      break;
    }
    default:
      break;
  }
}

}  // namespace

const char* action_id(LayoutCommand c) {
  for (const auto& [command, id] : ACTIONS)
    if (command == c) return id;
  return "reset_layout";
}

// The match is exact, and an unknown action gives none.
std::optional<LayoutCommand> layout_command_for(std::string_view action) {
  for (const auto& [command, id] : ACTIONS)
    if (action == id) return command;
  return std::nullopt;
}

void target_board_area(Windows& windows) {
  if (windows.targeted) {
    const AreaView* a = windows.area(*windows.targeted);
    if (a && a->editor.kind == EditorKind::board) return;
  }
  if (auto k = windows.main_tree().find_editor(Editor::of(EditorKind::board)))
    windows.targeted = AreaRef{WindowRef::main(), *k};
}

bool run_layout_command(Windows& windows, LayoutHistory& history, LayoutCommand command,
                        LayoutCommandContext& context) {
  // Done before the first snapshot, so retargeting is not part of the difference between the two.
  if (command == LayoutCommand::focus) target_board_area(windows);
  LayoutSnapshot before = snapshot(windows);
  switch (command) {
    case LayoutCommand::add_left:
      windows.main_tree().add_edge_area(Edge::left);
      break;
    case LayoutCommand::add_right:
      windows.main_tree().add_edge_area(Edge::right);
      break;
    case LayoutCommand::add_top:
      windows.main_tree().add_edge_area(Edge::top);
      break;
    case LayoutCommand::add_bottom:
      windows.main_tree().add_edge_area(Edge::bottom);
      break;
    case LayoutCommand::reset:
      windows.main_tree() = standard_layout(context.experience.value_or(Experience::advanced));
      // The old tree's keys mean nothing in the new one, so a target or gesture in the main window
      // is dropped. Those in pop-outs stay, since their trees are untouched.
      if (windows.targeted && windows.targeted->window.is_main()) windows.targeted.reset();
      if (context.armed && context.armed->window.is_main()) context.armed.reset();
      if (context.main_layout_replaced) context.main_layout_replaced();
      break;
    default:
      run_on_area(windows, command, context);
      break;
  }
  return history.record(std::move(before), snapshot(windows));
}

}  // namespace tavro::docking
