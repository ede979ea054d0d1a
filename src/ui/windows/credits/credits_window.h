#pragma once
// ui/windows/credits/credits_window.h: the Credits window of the window pass: the program's
// version, the projects it thanks and the libraries it is built from, each with its version and
// licence; a link opens its page in the browser.
//
// Not here: the lists and the licence texts' pages (app/forms/credits.h).
//
//   auto result = credits::draw(call);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::credits {

app::core::WindowResult draw(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::credits
