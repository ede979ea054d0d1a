#pragma once
// ui/menus/bar.h: the main window's menu bar: the nine menus at its left, the command strip in
// its middle, the document's title at its right end. Drawing reads the App's view and yields a
// MenuBarOutput; nothing runs until the bar is drawn, then the output becomes commands.
//
// Not here: the rows of a menu body (menu_rows.h), the state submenus (state_lists.h), the
// engine status indicator at the bar's right end (ui/status).
//
//   menus::bar_keys(ui, app, focus_mode);        // Alt+letter, F10, Alt alone (before drawing)
//   menus::MenuBarOutput out;
//   menus::draw_bar(ui, app, state, out);
//   menus::apply_output(app, sink, out);
//   menus::open_menu(ui, 8);                     // Help, as from the keyboard

#include <cstddef>

#include "app/core/command.h"
#include "keymap/command_state.h"
#include "ui/menus/bar_output.h"
#include "ui/menus/scene_menu.h"
#include "ui/toolkit/context.h"

namespace tavro::app::core {
class View;
}

namespace tavro::ui::menus {

// The bar's GUI id; "menu_bar_rect" holds where it was laid out this frame.
inline constexpr std::string_view BAR_ID = "menu_bar";
inline constexpr std::string_view BAR_ICONS_ID = "bar_icons";
// The document title's distance from the bar's right end, in points.
inline constexpr float BAR_TITLE_MARGIN = 10.0F;

// Opens the menu at that position of the bar (0 File … 8 Help) when the bar is next drawn, with
// the keyboard focus on its first row unless asked not to. False (and nothing happens) before the
// bar was ever laid out or for a position past Help.
bool open_menu(toolkit::Context& ui, std::size_t index, bool focus_first_row = true);

// The keyboard's part, before the bar is drawn: an access-key press (taken out of the input) opens
// its menu, F10 or Alt alone opens File or closes the open popups. Nothing in Focus Mode.
void bar_keys(toolkit::Context& ui, const app::core::View& app, bool focus_mode);

// Whether the next bar may show a menu: a popup is open, the pointer is on the bar, or a menu is
// about to open from the keyboard (the command state's document part is then filled).
bool menu_may_show(const toolkit::Context& ui);

// Draws the menus and the strip inside the current window's menu bar.
void draw_bar(toolkit::Context& ui, const app::core::View& app, const keymap::CommandState& state,
              MenuBarOutput& out);

// After the bar: the state lists' choices, then each chosen command in order, pushed as commands.
void apply_output(const app::core::View& app, app::core::CommandSink& sink,
                  const MenuBarOutput& out);

// The frame's menu bar pass (menu_bar.cpp): the keys, the menu a documented scene holds open (or
// closes once), the bar drawn with the frame's command state, its output pushed. Nothing in Focus
// Mode, where the bar is hidden.
void menu_bar(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& sink,
              const keymap::CommandState& state, SceneMenu& scene);

}  // namespace tavro::ui::menus
