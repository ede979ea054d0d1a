#include "ui/menus/text_menu_rows.h"

#include <string>

#include "i18n/localizer.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/text_menu.h"
#include "ui/toolkit/widgets.h"

namespace tavro::menus {

std::uint8_t text_menu_rows(gui::Context& ui, gui::Id box,
                            std::span<const keymap::KeyBinding> bindings, bool can_undo) {
#if defined(__APPLE__)
  constexpr bool APPLE = true;
#else
  constexpr bool APPLE = false;
#endif
  std::uint8_t chosen = text_menu::NOTHING;
  for (const auto& row :
       text_menu::table(gui::text_menu::has_selection(box), can_undo, bindings, APPLE)) {
    const std::string text = i18n::tr(row.message);
    gui::push_id(row.command);
    if (gui::menu_item(text.c_str(), row.keys ? row.keys->c_str() : nullptr, false, row.enabled))
      chosen = row.command;
    gui::record_last_item(ui, gui::Role::MenuItem, text, row.enabled, row.enabled);
    gui::pop_id();
  }
  if (chosen <= static_cast<std::uint8_t>(gui::text_menu::Command::SelectAll))
    gui::text_menu::queue(ui, box, static_cast<gui::text_menu::Command>(chosen));
  return chosen;
}

}  // namespace tavro::menus
