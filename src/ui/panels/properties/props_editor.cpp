/*
 * Drops the toolkit's text focus only when the remembered value box holds it, leaving typing
 * elsewhere undisturbed.
 */
#include "ui/panels/properties/props_editor.h"

namespace tavro::ui::panels::properties::props_editor {

void release_keyboard(const app::panels::PropsPanelState& state, toolkit::Context& ui) {
  if (state.focused && ui.focused_widget() == *state.focused) ui.release_text_focus();
}

}  // namespace tavro::ui::panels::properties::props_editor
