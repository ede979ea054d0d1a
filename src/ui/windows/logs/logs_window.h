#pragma once
// ui/windows/logs/logs_window.h: the Logs window (Help › Logs) over the in-memory log ring: an
// intro line, Clear and Copy buttons, and the records of this run as a grid of time (UTC), level
// and message, oldest at the top, scrolled to the newest.
//
// Not here: the ring and its records (base/log_ring.h), which the shell keeps for the program.
//
//   auto result = logs::draw(call, ring);          // the window pass's row
//   logs::log_window(ui, *ring, logs_open);        // every frame; draws nothing when closed

#include <functional>
#include <vector>

#include "app/core/windows_registry.h"
#include "base/log_ring.h"
#include "ui/frame/aux_window_rules.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/context.h"
#include "ui/windows/kit/window_call.h"

namespace tavro::logs {

inline constexpr std::string_view WINDOW_KEY = "logs";
inline constexpr float DEFAULT_WIDTH = 720.0F;
inline constexpr float DEFAULT_HEIGHT = 420.0F;
inline constexpr gui::Color INFO_GREEN = gui::rgb(90, 160, 90);

// The window pass's row: the window, open until its shell closes it.
app::WindowResult draw(windows::WindowCall& call, app::LogRing& ring);
// Shows the window through the auxiliary-window shell while `open` is set (centred and kept on
// screen on its first appearance; it takes the keyboard as it opens).
void log_window(gui::Context& ui, app::LogRing& ring, bool& open,
                shell::Placement placement = shell::Placement::Kind::CentredOnScreen,
                bool claims_keyboard = true);

// The window's content: the header with the Clear and Copy buttons, then the list.
void body(gui::Context& ui, app::LogRing& ring);
// The intro line, then the button row the caller draws.
void header(gui::Context& ui, const std::function<void()>& buttons);
// Clear (empties the ring) and Copy (puts the ring's lines on the clipboard).
void buttons(gui::Context& ui, app::LogRing& ring);
// The records as a grid, or the empty text.
void list(gui::Context& ui, const std::vector<app::LogRecord>& records);
void row(gui::Context& ui, const app::LogRecord& record);

// The colour of a level's name in the list.
gui::Color level_color(const gui::Context& ui, log::Level level);

}  // namespace tavro::logs
