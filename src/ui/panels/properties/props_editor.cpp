#include "ui/panels/properties/props_editor.h"

namespace tavro::dock_view::props_editor {

void release_keyboard(const app::PropsPanelState& state, gui::Context& ui) {
  if (state.focused && ui.focused_widget() == *state.focused) ui.release_text_focus();
}

}  // namespace tavro::dock_view::props_editor
