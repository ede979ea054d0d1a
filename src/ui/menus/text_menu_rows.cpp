/*
 * Draws the rows that the table builds for a text box, queues a chosen text command for that box
 * and returns the choice to the caller.
 */
#include "ui/menus/text_menu_rows.h"

#include <string>

#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::menus {

std::uint8_t text_menu_rows(toolkit::Context& ui, toolkit::Id box,
                            std::span<const keymap::KeyBinding> bindings, bool can_undo) {
#if defined(__APPLE__)
  constexpr bool APPLE = true;
#else
  constexpr bool APPLE = false;
#endif
  std::uint8_t chosen = text_menu::NOTHING;
  for (const auto& row :
       text_menu::table(toolkit::text_menu::has_selection(box), can_undo, bindings, APPLE)) {
    const std::string text = i18n::tr(row.message);
    // The command number is unique per row, so it also serves as the id.
    toolkit::push_id(row.command);
    if (toolkit::menu_item(text.c_str(), row.keys ? row.keys->c_str() : nullptr, false,
                           row.enabled))
      chosen = row.command;
    toolkit::record_last_item(ui, toolkit::Role::MenuItem, text, row.enabled, row.enabled);
    toolkit::pop_id();
  }
  // UNDO (255) and NOTHING (254) lie above the text commands 0 to 4, so neither is queued; the
  // caller handles them from the return value.
  if (chosen <= static_cast<std::uint8_t>(toolkit::text_menu::Command::SelectAll))
    toolkit::text_menu::queue(ui, box, static_cast<toolkit::text_menu::Command>(chosen));
  return chosen;
}

}  // namespace tavro::ui::menus
