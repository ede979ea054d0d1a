#pragma once
// ui/help_examples/kit/rows.h: the small pieces of interface the figures draw inside the
// toolkit's tooltips, menus and rows: a mock button's tooltip with its key, a board tool's
// tooltip, the blank area's hint, the coordinate styles block, the view rows of the board's menu,
// the controls under a live board and the choices over the clipboard figure. Each draws at the
// toolkit's cursor and changes only the figure's own values it is handed.
//
//   kit::key_tooltip(ui, box, title, description, context.keymap, Action::Sweep, context.mac);
//   kit::board_view_rows(ui, state.view);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "docking/view_options.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "settings/settings.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::kit {

// The "Shortcut: …" line of a command: its first binding's chord, or its name.
std::string shortcut_line(const keymap::Keymap& keys, keymap::Action action, bool mac);

// Title (strong), description, and the command's shortcut (weak), at most the box's width − 16.
void key_tooltip(toolkit::Context& ui, const toolkit::Rect& box, std::string_view title,
                 std::string_view description, const keymap::Keymap& keys, keymap::Action action,
                 bool mac);
// The same tooltip painted in its box (pixels) as the bordered child window key_tooltip is drawn
// in shows it, for a story that paints it; and its texts for assistive technology, given after
// the story as key_tooltip's labels give them.
void paint_key_tooltip(toolkit::Painter& painter, const toolkit::Context& ui,
                       const toolkit::Rect& box, std::string_view title,
                       std::string_view description, std::string_view shortcut);
void key_tooltip_nodes(toolkit::Context& ui, std::string_view title, std::string_view description,
                       std::string_view shortcut);
// A tool's tooltip: at most 280 wide, the keys text given.
void tool_tooltip(toolkit::Context& ui, std::string_view title, std::string_view description,
                  std::string_view keys);
// "Right-click to set the panel type", weak.
void blank_hint(toolkit::Context& ui);
// The three coordinate styles of the display settings, indented, bound to the figure's copy.
void coordinate_styles(toolkit::Context& ui, bool enabled,
                       ::tavro::settings::DisplaySection& display);
// The move numbers slider, seven layer check boxes named as their commands and three more rows.
void board_view_rows(toolkit::Context& ui, docking::BoardView& view);
// The board's right-click menu as the Board panel figure shows it: the chrome's colours, at least
// 200 wide, then the rows.
void board_view_menu(toolkit::Context& ui, docking::BoardView& view);
// One row: a check box per action while there is a flag for it, 12 of space, the move slider
// with its label. The row ends at the screen x `right` (none: the window's content edge): a check
// box that would pass it starts a line of its own, and so does the slider when fewer than 120
// points are left for it beside its label.
void figure_controls(toolkit::Context& ui, std::span<const keymap::Action> actions,
                     std::vector<bool>& flags, std::uint32_t& move, std::uint32_t moves,
                     std::optional<float> right = std::nullopt);
// Two selectable buttons bound to the choice (0 or 1), then the clipboard figure's hint.
void clip_choices(toolkit::Context& ui, std::string_view first, std::string_view second,
                  std::uint8_t& choice);

}  // namespace tavro::ui::help_examples::kit
