#pragma once
// ui/shell/passes.h: the drawing step of the main window as passes of registered entries.
//
// The frame draws in fixed passes: on the full road the auxiliary windows, the menu bar, the
// areas and the overlays (notices, popups), in that order, with the frame's own steps (window
// title, Close Window and Full Screen) between them; on the first-run road only the entries of
// the first-run pass. Each entry is a function of its own, in a file of its own, registered by
// one line in passes.cpp; within a pass the entries run in registration order. The entries of
// the menu bar (ui/menus) and the status's overlays (ui/status_draw/overlays.h) live in their own
// folders; their rows hand them the view, the sink and their state.
//
//   FrameScope scope{ui, app, ring, ui_states, sink};
//   passes::run(passes::Pass::MenuBar, scope);

#include <cstdint>
#include <span>
#include <string_view>

#include "app/core/app.h"
#include "base/log_ring.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::shell::passes {

enum class Pass : std::uint8_t { FirstRun, Windows, MenuBar, Areas, Overlays };
std::string_view to_string(Pass pass);

// What an entry draws with: the window's context, the App, the program's log ring, the
// interface's own state and the sink whose commands the App carries out at once.
struct FrameScope {
  toolkit::Context& ui;
  app::core::App& app;
  base::LogRing& log_ring;
  InterfaceStates& ui_states;
  app::core::CommandSink& commands;
};

struct PassEntry {
  Pass pass = Pass::Areas;
  std::string_view name;
  void (*run)(FrameScope& scope) = nullptr;
};

// Every registered entry, in registration order.
std::span<const PassEntry> entries();
// Runs the entries of one pass in order; how many ran.
std::size_t run(Pass pass, FrameScope& scope);
[[nodiscard]] bool has_entries(Pass pass);

// ---- the entries (one file each) -----------------------------------------------------------
// The quit flow's step and the quit question, before the other windows.
void quit(FrameScope& scope);
// The auxiliary windows and questions (App::windows_ui with the interface's rows).
void windows(FrameScope& scope);
// After the windows: the theme previewed by the pointer put in force or taken back.
void theme_preview_step(FrameScope& scope);
// The training entry of the menu bar while contributing is wished for an account.
void training_button(FrameScope& scope);
// The main window's areas: the layout's dock tree with each area's panel.
void main_area(FrameScope& scope);
// The pop-out windows, each with its own dock tree: native windows, else drawn inside the main
// window.
void popouts(FrameScope& scope);
// After the areas: the boards' late-frame bookkeeping (App::board_bookkeeping).
void board_bookkeeping(FrameScope& scope);
// Last: the backdrop beneath an open context menu and the pointer's hand (gui/pointer.h).
void pointer(FrameScope& scope);

}  // namespace tavro::ui::shell::passes
