// The App's side of the areas: the commands an area's body or menu queued.
#include <algorithm>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"

namespace tavro::app::core {

void Core::apply_area_actions(std::vector<keymap::Action> actions) {
  if (actions.empty()) return;
  const bool undoing = std::ranges::any_of(actions, [](keymap::Action a) {
    return a == keymap::Action::Undo || a == keymap::Action::Redo;
  });
  // Undo acts on a settled document: what is being typed is committed first.
  if (undoing) commit_pending_edits();
  trim_layout_redo(history(), layout_.history_mut());
  for (keymap::Action action : actions) {
    // A mode can be switched off while the engine is not ready, but none switched on.
    if (!FrameInputHandler::engine_allows(*this, action)) continue;
    perform(action);
  }
}

}  // namespace tavro::app::core
