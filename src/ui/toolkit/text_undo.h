#pragma once
// ui/toolkit/text_undo.h: forgetting what a text field's editing kept: the toolkit holds a copy of
// the active field's text and its undo memory; for a password field both must go once the
// password was handed on or the field was emptied.
//
//   ImGui::InputText("##password", &password, ImGuiInputTextFlags_Password);
//   const gui::Id field = gui::last_item_id();
//   if (password.empty()) gui::forget_text_field(field);
#include "ui/toolkit/ids.h"

namespace tavro::ui::toolkit {

// Zeroes the toolkit's copies of the field's text and clears its undo memory; a field being
// edited whose text was taken away stops being edited (one the user emptied stays in edit).
// Nothing happens when the toolkit keeps nothing for the field.
void forget_text_field(Id field);

// Whether the toolkit keeps undo memory for the field (for tests).
bool text_field_has_undo(Id field);

}  // namespace tavro::ui::toolkit
