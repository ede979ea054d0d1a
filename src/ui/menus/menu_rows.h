#pragma once
// ui/menus/menu_rows.h: command rows and menu bodies, drawn through the toolkit. Every menu that
// lists commands (the bar's menus, their submenus, the areas' and the board's menus) draws them
// here: a 14-point slot with the command's icon or check box, the name, the first binding's keys
// at the right, greyed when the command cannot run now, and the command's card on hover.
//
// Not for the menus' contents (keymap/menu.h) nor for running a chosen command: the rows hand
// back what was chosen and their caller answers with commands.
//
//   std::vector<keymap::Action> chosen;
//   if (gui::begin_menu(title)) { menus::items(scope, keymap::menu(id).rows, chosen); ... }

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "keymap/command_state.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::menus {

inline constexpr float SLOT = 14.0F;
inline constexpr float MENU_MIN_WIDTH = 230.0F;
inline constexpr float STATE_MENU_MIN_WIDTH = 170.0F;

// How far a submenu's title is moved in so that it starts where the command rows' texts start: a
// command row writes its text past the icon slot from the left of its highlight, which reaches
// half the item spacing left of the cursor.
float submenu_indent();

// What a row needs besides its command.
struct RowContext {
  toolkit::Context& ui;
  const keymap::CommandState& state;
  std::span<const keymap::KeyBinding> bindings;
  bool apple = false;
};

// The text at a row's right: the first binding's keys; none without a binding.
std::optional<std::string> row_shortcut(std::span<const keymap::KeyBinding> bindings,
                                        keymap::Action action, bool apple);

// One command row; true when it was clicked with the primary button. `keep_open`: the click
// leaves the menu open (Fixed Size).
bool command_row(const RowContext& row, keymap::Action action, bool enabled,
                 bool keep_open = false);

// The next command row drawn takes the keyboard focus (a menu opened from the keyboard).
void focus_next_row(toolkit::Context& ui);

// Moves the cursor past the icon slot, so that a submenu row's title lines up with the names of
// the command rows.
void indent_past_slot();

// Paints the check box of a toggle row into the slot.
void check_box(toolkit::Painter& painter, const toolkit::Rect& slot, bool checked, float opacity,
               toolkit::Color accent);

// A faint label over a group of radio rows; it does not react to the pointer.
void quiet_heading(std::string_view text);

// The rows of one menu body: command rows (clicks appended to `chosen`), separators, named
// submenus and the state submenus.
void items(StateListScope& scope, std::span<const keymap::MenuItem> rows,
           std::vector<keymap::Action>& chosen);

// The width a body's command rows and submenu titles need.
float body_width(std::span<const keymap::MenuItem> rows,
                 std::span<const keymap::KeyBinding> bindings, bool apple);

// Styles a menu body (the hovered row in the accent colour, drawn in white) and makes it at least
// `min_width` wide; every push_body is followed by pop_body.
void push_body(toolkit::Context& ui, float min_width);
void pop_body();

// The command card on hover of the last item (also while it is disabled): the name in strong
// text, the description, and, with `shortcut_line`, the first binding's keys.
void command_card(const RowContext& row, keymap::Action action, bool shortcut_line);
// The same card now, for a control the painter drew without an item of its own.
void command_card_now(const RowContext& row, keymap::Action action, bool shortcut_line);

// The Area submenu of an area's menu (Focus Mode only for a board) and the board's Orientation
// submenu (Reset View greyed until the board is turned or mirrored).
void area_submenu(const RowContext& row, bool shows_board, std::vector<keymap::Action>& chosen);
void orientation_submenu(const RowContext& row, bool turned, std::vector<keymap::Action>& chosen);

}  // namespace tavro::ui::menus
