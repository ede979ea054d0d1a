// The layout room's side in the Core: what the room is handed at each call (with the Core's steps
// an area's outcome and the Count window's commands ask for), and its commands.
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"

namespace tavro::app::core {

layout::Needs Core::layout_needs() {
  return layout::Needs{
      .settings = settings(),
      .notices = notice_board_.list(),
      .runtime = runtime_.get(),
      .dialogs = services_.dialogs.get(),
      .wake = services_.repaint,
      .repaint = [this] { repaint(); },
      .now = [this] { return now(); },
      .change_settings =
          [this](const std::function<void(settings::Settings&)>& edit) { change_settings(edit); },
      .show_help =
          [this] {
            if (!window_open(WindowId::Help)) perform(keymap::Action::ShowHelp);
          },
      .commit_pending_edits = [this] { commit_pending_edits(); },
      .keep_undo_linear = [this] { trim_layout_redo(history(), layout_.history_mut()); },
      .engine_allows =
          [this](keymap::Action action) { return FrameInputHandler::engine_allows(*this, action); },
      .perform = [this](keymap::Action action) { perform(action); },
      .frame = frame_,
  };
}

void Core::apply_layout(const layout::Command& command) { layout_.apply(command, layout_needs()); }

}  // namespace tavro::app::core
