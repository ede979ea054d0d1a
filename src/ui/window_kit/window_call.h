#pragma once
// ui/window_kit/window_call.h: what the window pass hands each auxiliary window or question on
// the frames it is open: the window's context, the App's read-only view, the sink for its
// commands and its row of the window table. The window's own state (what only its drawing needs)
// comes beside it, by reference, from whoever keeps it (the shell's interface states).
//
// A window draws from these and answers with the WindowResult of its frame (closed, keyboard,
// outcome) and the commands it pushed; it never holds the App. The registry of rows (one line a
// window) is the shell's (ui/shell/windows.cpp).
//
// Not here: the window's frame itself (title bar, placement, native or inside: ui/frame's
// aux_window), the table of windows (app/core/windows_registry.h).
//
//   app::WindowResult game_info::draw(WindowCall& call, GameInfoWindowState& state);
#include "app/core/command.h"
#include "app/core/view.h"
#include "app/core/windows_registry.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::window_kit {

struct WindowCall {
  toolkit::Context& ui;
  const app::core::View& app;
  app::core::CommandSink& commands;
  const app::core::WindowSpec& spec;
};

}  // namespace tavro::ui::window_kit
