#pragma once
// ui/windows/layouts/layouts_window.h: the Layouts window of the window pass (Layout › Layouts…):
// the name field with Save or Replace, Import and Export current layout, then a row per saved
// layout with Use layout, Export… and Delete, and the error line. The name field is the App's (a
// save reads it); the buttons only make requests, which the App carries out once the window is
// drawn.
//
// Not here: the requests and what carrying them out does (app/layout/layouts_window_state.h,
// the layout room, app/layout/layout_dialogs.cpp).
//
//   auto result = layouts::draw(call);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::layouts {

app::core::WindowResult draw(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::layouts
