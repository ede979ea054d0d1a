// The frame's step after the windows: a picture the image dialog answered with (from the Settings
// window or a board's menu) is stored, then the theme the pointer previews is put in force or
// taken back; a drag of the interface scale whose Settings window was not drawn ends.
#include "ui/dock/image_dialog.h"
#include "ui/shell/passes.h"
#include "ui/windows/settings/settings_window.h"

namespace tavro::ui::shell::passes {

void theme_preview_step(FrameScope& scope) {
  if (dock::take_image_answers(scope.commands, scope.ui_states.dock.image_dialog))
    scope.ui.request_repaint();
  windows::settings::theme_preview_step(scope.ui, scope.app.view(), scope.commands);
  windows::settings::end_unguarded_scale_drag(scope.ui);
}

}  // namespace tavro::ui::shell::passes
