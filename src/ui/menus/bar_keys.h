#pragma once
// ui/menus/bar_keys.h: what the keyboard does to the menu bar, decided without the toolkit.
//
// Alt with a menu's access letter opens that menu unless a binding in force takes the same chord;
// F10 opens the first menu unless a binding takes a bare F10; Alt pressed and let go alone opens
// the first menu, or closes the popups when one is open. In Focus Mode and on Apple platforms the
// keyboard opens no menu.
//
// Not here: reading the frame's presses and opening the menu (bar.h), the bindings themselves
// (keymap/keymap.h).
//
//   auto key = menus::access_key_code(keymap::MenuId::Game);        // Key::M in English
//   if (menus::access_chord_taken(bindings, *key)) ...              // a command runs instead
//   auto act = menus::bar_key_decision({.menu = chosen, .alone = tapped, .popup_open = open});

#include <cstdint>
#include <optional>
#include <span>

#include "keymap/keymap.h"
#include "keymap/menu.h"

namespace tavro::ui::menus {

// The key of the menu's access letter in the interface language (the letter upper-cased and read
// as a key name); none when the menu has no letter or the letter names no key.
std::optional<keymap::Key> access_key_code(keymap::MenuId menu);

// Whether a binding in force matches a press of the key with Alt alone: the chord then belongs to
// its command and opens no menu.
bool access_chord_taken(std::span<const keymap::KeyBinding> bindings, keymap::Key key);
// Whether a binding takes a bare F10.
bool f10_taken(std::span<const keymap::KeyBinding> bindings);

// Whether a press opens the menu with that access key: Alt held, neither Ctrl nor the command key
// (Shift may be held).
bool is_access_press(const keymap::KeyChord& press, keymap::Key key);
// Whether a press is a menu key: F10 with neither Ctrl nor the command key.
bool is_menu_key_press(const keymap::KeyChord& press);

// The menu of the first access-key press among a frame's presses, in menu order: for each menu
// whose letter is free, the first matching press. The index of the press comes with it.
struct AccessPress {
  keymap::MenuId menu = keymap::MenuId::File;
  std::size_t press = 0;
};
std::optional<AccessPress> find_access_press(std::span<const keymap::KeyChord> presses,
                                             std::span<const keymap::KeyBinding> bindings);

struct BarKeys {
  std::optional<keymap::MenuId> menu;  // an access key chose this menu
  bool alone = false;                  // Alt alone or F10 was pressed
  bool popup_open = false;             // a popup or menu is open in the window
  bool focus_mode = false;
  bool apple = false;
};
struct BarKeyAction {
  enum class Kind : std::uint8_t { None, Open, CloseAll };
  Kind kind = Kind::None;
  std::uint8_t menu = 0;  // for Open: the position in the bar
  bool operator==(const BarKeyAction&) const = default;
};
BarKeyAction bar_key_decision(const BarKeys& keys);

}  // namespace tavro::ui::menus
