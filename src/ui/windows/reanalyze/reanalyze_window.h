#pragma once
// ui/windows/reanalyze/reanalyze_window.h: the Re-analyze Game window of the window pass: visits
// per move, only losses, an optional move range, and Start, which hands the request to the App (it
// queues the nodes at the lowest priority) and closes the window. The boxes are the window's own:
// they start from the Max visits setting the first time the window is drawn and keep what was typed
// for the rest of the run.
//
// Not here: the boxes' rules and the request (app/forms/reanalyze.h), the queue (the App).
//
//   auto result = reanalyze::draw(call, states.reanalyze);
#include <optional>

#include "app/core/windows_registry.h"
#include "app/forms/reanalyze.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::reanalyze {

struct ReanalyzeWindowState {
  // Made from the Max visits setting the first time the window is drawn.
  std::optional<app::forms::reanalyze::ReanalyzeState> form;
};

app::core::WindowResult draw(window_kit::WindowCall& call, ReanalyzeWindowState& state);

}  // namespace tavro::ui::windows::reanalyze
