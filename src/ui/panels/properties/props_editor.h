#pragma once
// ui/panels/properties/props_editor.h: the SGF Properties panel's hold on the toolkit.
//
// The panel's buffers live in the App (app/panels/node_props.h); a value box being typed in also
// holds the keyboard. When the editor follows another node the App empties the buffers
// (command::FollowPropsNode) and the box lets go of the keyboard here, so a box never keeps
// showing text for a node it no longer edits.
//
// Not here: the buffers and their edits (app/panels/node_props.h).
//
//   props_editor::release_keyboard(app.panels().props_panel, ui);   // the node changed
#include "app/panels/node_props.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::properties::props_editor {

// Releases the keyboard when the remembered value box still holds it.
void release_keyboard(const app::panels::PropsPanelState& state, toolkit::Context& ui);

}  // namespace tavro::ui::panels::properties::props_editor
