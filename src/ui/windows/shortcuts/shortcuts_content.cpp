/*
 * Turns a keymap into what the shortcuts window lists: grouped rows from its bindings, plus a
 * translated Esc note that stays unset when `escape_command` yields nothing.
 */
#include "i18n/localizer.h"
#include "ui/windows/shortcuts/shortcuts_window.h"

namespace tavro::ui::windows::shortcuts {

Content content(const keymap::Keymap& keymap, bool apple) {
  Content c;
  c.groups = keymap::shortcut_groups(keymap.bindings, apple);
  if (auto esc = keymap::escape_command(keymap)) {
    c.escape_note = i18n::tr("menu-shortcuts-escape", {{"command", keymap::label(*esc).name}});
  }
  return c;
}

}  // namespace tavro::ui::windows::shortcuts
