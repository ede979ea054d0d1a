#pragma once
// ui/dock/draw/props_editor.h: the SGF Properties panel's hold on the toolkit.
//
// The panel's buffers live in the App (app/core/node_props.h); a value box being typed in also
// holds the keyboard. Discarding the edits lets go of both, so a box never keeps showing text for
// a node it no longer edits.
//
//   props_editor::discard_edits(state, ui);   // the node changed under the editor
#include "app/core/node_props.h"
#include "ui/toolkit/context.h"

namespace tavro::dock_view::props_editor {

// Releases the keyboard when the remembered value box still holds it, then empties the buffers
// and the areas' entries.
void discard_edits(app::PropsPanelState& state, gui::Context& ui);

}  // namespace tavro::dock_view::props_editor
