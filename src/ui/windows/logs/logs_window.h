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
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::logs {

inline constexpr std::string_view WINDOW_KEY = "logs";
inline constexpr float DEFAULT_WIDTH = 720.0F;
inline constexpr float DEFAULT_HEIGHT = 420.0F;
inline constexpr toolkit::Color INFO_GREEN = toolkit::rgb(90, 160, 90);

// The window pass's row: the window, open until its shell closes it.
app::core::WindowResult draw(window_kit::WindowCall& call, base::LogRing& ring);
// Shows the window through the auxiliary-window shell while `open` is set (centred and kept on
// screen on its first appearance; it takes the keyboard as it opens).
void log_window(toolkit::Context& ui, base::LogRing& ring, bool& open,
                frame::Placement placement = frame::Placement::Kind::CentredOnScreen,
                bool claims_keyboard = true);

// The window's content: the header with the Clear and Copy buttons, then the list.
void body(toolkit::Context& ui, base::LogRing& ring);
// The intro line, then the button row the caller draws.
void header(toolkit::Context& ui, const std::function<void()>& buttons);
// Clear (empties the ring) and Copy (puts the ring's lines on the clipboard).
void buttons(toolkit::Context& ui, base::LogRing& ring);
// The records as a grid, or the empty text.
void list(toolkit::Context& ui, const std::vector<base::LogRecord>& records);
void row(toolkit::Context& ui, const base::LogRecord& record);

// The colour of a level's name in the list.
toolkit::Color level_color(const toolkit::Context& ui, base::log::Level level);

}  // namespace tavro::ui::windows::logs
