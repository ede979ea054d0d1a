#pragma once
// ui/menus/text_menu_rows.h: the editing rows drawn at the top of an area's right-click menu when
// the click was on a text box.
//
// Not here: the rows' texts and rules (text_menu_table.h), the rest of the area's menu (the dock).
//
//   const std::uint8_t chosen = menus::text_menu_rows(ui, box, bindings, can_undo);
//   if (chosen == menus::text_menu::UNDO) actions.push_back(keymap::Action::Undo);
//   if (chosen != menus::text_menu::NOTHING) gui::close_current_popup();

#include <cstdint>
#include <span>

#include "keymap/keymap.h"
#include "ui/menus/text_menu_table.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::menus {

// Draws the six rows for the box (inside an open menu) and returns the command chosen: a text
// command (queued for the box, gui/text_menu.h), text_menu::UNDO, or text_menu::NOTHING.
std::uint8_t text_menu_rows(toolkit::Context& ui, toolkit::Id box,
                            std::span<const keymap::KeyBinding> bindings, bool can_undo);

}  // namespace tavro::ui::menus
