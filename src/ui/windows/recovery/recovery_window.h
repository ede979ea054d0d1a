#pragma once
// ui/windows/recovery/recovery_window.h: the Restore unsaved game? question of the window pass,
// asked while copies of an earlier run's unsaved game are offered: the prompt for the first copy
// and Restore or Discard, reported as the window's outcome (the App restores or deletes the copy).
//
// Not here: which copies are offered and the prompt's words (app/core/record_windows.h), what the
// answer does (the App).
//
//   auto result = recovery::draw(call);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::recovery {

app::core::WindowResult draw(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::recovery
