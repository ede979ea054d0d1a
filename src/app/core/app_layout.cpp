// The layout room's side in the Core: what the room is handed at each call, and its commands.
#include "app/core/core.h"
#include "app/core/core_access.h"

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
  };
}

void Core::apply_layout(const layout::Command& command) { layout_.apply(command, layout_needs()); }

}  // namespace tavro::app::core
