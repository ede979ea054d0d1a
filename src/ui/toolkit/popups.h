#pragma once
// ui/toolkit/popups.h: closing one popup of the toolkit by its id (a question that is no longer
// asked), leaving the others open.
//
//   gui::close_popup(ImGui::GetID("question###question quit_unsaved"));
#include "ui/toolkit/context.h"

namespace tavro::ui::toolkit {

// Closes the popup (and those opened above it) when it is open.
void close_popup(Id popup);

}  // namespace tavro::ui::toolkit
