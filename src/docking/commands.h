#pragma once
// docking/commands.h: the commands of the Layout menu and of an area's own menu, executed on the
// windows model and recorded as one layout step when they change the saved form.

#include <functional>
#include <optional>
#include <string_view>

#include "docking/drop.h"
#include "docking/experience.h"
#include "docking/history.h"
#include "docking/popout.h"

namespace tavro::docking {

enum class LayoutCommand {
  maximize,
  focus,
  move_split,
  split_horizontal,
  split_vertical,
  close,
  duplicate,
  fixed_size,
  reset,
  add_left,
  add_right,
  add_top,
  add_bottom
};

// The bindable command behind each layout command ("maximize_area", "add_left_column", ...).
const char* action_id(LayoutCommand c);
std::optional<LayoutCommand> layout_command_for(std::string_view action);

// An armed area gesture (moving or splitting an area chosen by a command or a drag).
struct AreaGesture {
  WindowRef window;
  AreaKey key;
  GestureMode mode = GestureMode::free;
  bool pointer_drag = false;
};

struct LayoutCommandContext {
  std::optional<AreaGesture> armed;
  std::optional<Experience> experience;  // none: Reset puts back the advanced layout
  // The rectangles of a window's last layout pass; none for a window never laid out.
  std::function<std::optional<TreeRects>(const WindowRef&)> last_window_rects;
  // Housekeeping after the main window's whole layout was replaced.
  std::function<void()> main_layout_replaced;
};

// When the targeted area does not show a board, the main window's first board area becomes the
// targeted area (Focus Mode acts on a board).
void target_board_area(Windows& windows);

// Executes one command between two snapshots; answers whether an undo step was recorded.
// Focus Mode is first retargeted with `target_board_area`.
bool run_layout_command(Windows& windows, LayoutHistory& history, LayoutCommand command,
                        LayoutCommandContext& context);

}  // namespace tavro::docking
