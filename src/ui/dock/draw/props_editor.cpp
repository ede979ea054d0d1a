/*
 * Drops the properties editor's pending edits together with the keyboard focus they hold.
 */
#include "ui/dock/draw/props_editor.h"

namespace tavro::dock_view::props_editor {

void discard_edits(app::PropsPanelState& state, gui::Context& ui) {
  // Focus on any other widget is left alone, because only the remembered box's id matches.
  if (state.focused && ui.focused_widget() == *state.focused) ui.release_text_focus();
  app::node_props::clear(state);
}

}  // namespace tavro::dock_view::props_editor
